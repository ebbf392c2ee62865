// The keys a calculator window handles itself, before the focused control
// sees them, and what it does with each: one rule for every toolkit. A front
// end reports its key event as a KeyPress, WindowKeyOf says which WindowKey
// it is (a plain Tab, Shift+Tab, Enter or Escape; any other key, or Tab with
// Ctrl, Alt or Meta, is the control's own), and the front end hands that to
// the session (WindowSession::PressKey).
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

// A key press as a toolkit reports it: the key, and the modifiers held.
enum class PressedKey { Tab, Enter, Escape, Other };
struct KeyPress {
  PressedKey key;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;  // the Windows key, Super, Command
};

// The window key a press is, or nullopt when it is the focused control's
// own. A Tab is the window's only when plain, with none of Ctrl, Alt and
// Meta (Ctrl+Tab, Alt+Tab and the like are the system's and the desktop's
// shortcuts); Shift makes it Shift+Tab. Enter and Escape are the window's
// whatever is held.
//   {Tab} -> Tab   {Tab, shift} -> ShiftTab   {Tab, ctrl} -> nullopt   {Tab, meta} -> nullopt
//   {Enter, shift} -> Enter   {Escape, alt} -> Escape   {Other} -> nullopt
std::optional<WindowKey> WindowKeyOf(const KeyPress& press);

// focused: the kind of the control that has the focus, nullopt when none.
KeyAction ActionFor(WindowKey key, std::optional<form::ControlKind> focused);

// The key of a name as the drivers and the page write it, or nullopt.
//   "Enter" -> Enter   "Shift+Tab" -> ShiftTab   "Esc" -> nullopt
std::optional<WindowKey> KeyNamed(std::string_view name);

}  // namespace optics::app
