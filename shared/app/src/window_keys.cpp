/*
 * Turns raw key presses into window keys and window keys into actions, and maps key names to keys.
 * Only plain Tab and Shift+Tab become window keys. Enter clicks a focused button, is left to a
 * focused memo, and otherwise does nothing.
 */
#include "app/window_keys.h"

namespace optics::app {

std::optional<WindowKey> WindowKeyOf(const KeyPress& press) {
  switch (press.key) {
    case PressedKey::Tab:
      // Tab with Ctrl, Alt or Meta is not a window key, so it is not used to move the focus.
      if (press.ctrl || press.alt || press.meta) return std::nullopt;
      return press.shift ? WindowKey::ShiftTab : WindowKey::Tab;
    case PressedKey::Enter: return WindowKey::Enter;
    case PressedKey::Escape: return WindowKey::Escape;
    case PressedKey::Other: return std::nullopt;
  }
  return std::nullopt;
}

KeyAction ActionFor(WindowKey key, std::optional<form::ControlKind> focused) {
  switch (key) {
    case WindowKey::Tab: return KeyAction::NextControl;
    case WindowKey::ShiftTab: return KeyAction::PreviousControl;
    case WindowKey::Escape: return KeyAction::Nothing;
    case WindowKey::Enter:
      // focused is compared as an optional, so an empty focus matches neither kind and Enter falls
      // through to Nothing.
      if (focused == form::ControlKind::Button) return KeyAction::Click;
      if (focused == form::ControlKind::Memo) return KeyAction::Control;
      return KeyAction::Nothing;
  }
  return KeyAction::Control;
}

std::optional<WindowKey> KeyNamed(std::string_view name) {
  // Only these four exact, case-sensitive names are known; any other name gives no key.
  if (name == "Enter") return WindowKey::Enter;
  if (name == "Tab") return WindowKey::Tab;
  if (name == "Shift+Tab") return WindowKey::ShiftTab;
  if (name == "Escape") return WindowKey::Escape;
  return std::nullopt;
}

}  // namespace optics::app
