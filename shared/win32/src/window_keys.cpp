/*
 * Turns a WM_KEYDOWN of Tab, Enter or Escape into the shared app::WindowKey, with the modifiers as
 * they stand now; any other message gives nullopt.
 */
#include "win32/window_keys.h"

namespace optics::win32 {

std::optional<app::WindowKey> WindowKeyOf(const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return std::nullopt;
  app::KeyPress press{app::PressedKey::Other};
  switch (msg.wParam) {
    case VK_TAB: press.key = app::PressedKey::Tab; break;
    case VK_RETURN: press.key = app::PressedKey::Enter; break;
    case VK_ESCAPE: press.key = app::PressedKey::Escape; break;
    default: return std::nullopt;
  }
  // GetKeyState is negative while the key is down.
  press.shift = GetKeyState(VK_SHIFT) < 0;
  press.ctrl = GetKeyState(VK_CONTROL) < 0;
  press.alt = GetKeyState(VK_MENU) < 0;
  press.meta = GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0;
  return app::WindowKeyOf(press);
}

}  // namespace optics::win32
