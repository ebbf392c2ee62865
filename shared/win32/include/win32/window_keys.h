// The window's own keys (app/window_keys.h) as the system reports them.
#pragma once

#include <optional>

#include <windows.h>

#include "app/window_keys.h"

namespace optics::win32 {

// The window's own key of a key message, if it is one (app::WindowKeyOf's
// rule), with the modifiers held as the message is read.
//   WM_KEYDOWN VK_TAB with Shift held -> Tab with Shift
//   WM_KEYDOWN 'A'                   -> nullopt
//   WM_CHAR                          -> nullopt
std::optional<app::WindowKey> WindowKeyOf(const MSG& msg);

}  // namespace optics::win32
