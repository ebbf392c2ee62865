// The window's own keys (app/window_keys.h) as Qt reports them.
#pragma once

#include <optional>

#include "app/window_keys.h"

class QKeyEvent;

namespace optics::qt {

// The window's own key of a key press, if it is one (app::WindowKeyOf's
// rule); Qt reports Shift+Tab as Backtab.
//   Key_Backtab -> Tab with Shift     Key_Enter (keypad) -> Enter     Key_A -> nullopt
std::optional<app::WindowKey> WindowKeyOf(const QKeyEvent& key);

}  // namespace optics::qt
