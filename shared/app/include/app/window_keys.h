// The keys a calculator window handles itself, before the focused control
// sees them, and what it does with each: one rule for every toolkit. A front
// end turns its key event into a WindowKey (a plain Tab, Shift+Tab, Enter or
// Escape; any other key, or Tab with Ctrl or Alt, is the control's own) and
// hands it to the session (WindowSession::PressKey).
//   (Tab, any control)       -> NextControl      (Shift+Tab, none) -> PreviousControl
//   (Enter, Button)          -> Click            (Enter, Memo)     -> Control (a line break)
//   (Enter, Edit)            -> Nothing          (Escape, Memo)    -> Nothing
#pragma once

#include <optional>
#include <string_view>

#include "form/form_description.h"

namespace optics::app {

enum class WindowKey { Enter, Tab, ShiftTab, Escape };

enum class KeyAction {
  Control,          // the focused control handles the key as its own
  Nothing,          // the key is swallowed
  NextControl,      // the focus moves on in the tab order, cycling
  PreviousControl,  // the focus moves back in the tab order, cycling
  Click,            // the focused button is clicked
};

// focused: the kind of the control that has the focus, nullopt when none.
KeyAction ActionFor(WindowKey key, std::optional<form::ControlKind> focused);

// The key of a name as the drivers and the page write it, or nullopt.
//   "Enter" -> Enter   "Shift+Tab" -> ShiftTab   "Esc" -> nullopt
std::optional<WindowKey> KeyNamed(std::string_view name);

}  // namespace optics::app
