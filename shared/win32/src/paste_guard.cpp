/*
 * Subclasses an edit or memo control, keeping its previous procedure and the app as window
 * properties and installing GuardedProcedure. Each WM_PASTE to a writable control first passes the
 * clipboard's text to app->AcceptsPaste. A refused paste returns 0 and never reaches the original
 * procedure. Shift+Insert alone is turned into a WM_PASTE, so it takes the same route. On
 * WM_NCDESTROY the original procedure and properties are removed before the message is passed on.
 */
#include "win32/paste_guard.h"

#include <string>
#include <string_view>

namespace optics::win32 {
namespace {

constexpr wchar_t kOriginalProcedure[] = L"OpticalPasteGuardProcedure";
constexpr wchar_t kApplication[] = L"OpticalPasteGuardApplication";

// The clipboard's text, copied out so that the clipboard is closed again
// before any box; empty when it holds none.
std::u16string ClipboardText(HWND owner) {
  std::u16string text;
  if (!OpenClipboard(owner)) return text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // GlobalSize may exceed the text, so the count stops at the first zero within the block, or
      // at the block's end.
      const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
      std::size_t n = 0;
      while (n < room && chars[n] != L'\0') ++n;
      text.assign(reinterpret_cast<const char16_t*>(chars), n);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

LRESULT CALLBACK GuardedProcedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto original = reinterpret_cast<WNDPROC>(GetPropW(control, kOriginalProcedure));
  if (message == WM_PASTE) {
    auto* app = static_cast<app::Application*>(GetPropW(control, kApplication));
    // A read-only control is left to its original procedure unchecked.
    if (app != nullptr && (GetWindowLongW(control, GWL_STYLE) & ES_READONLY) == 0 &&
        !app->AcceptsPaste(ClipboardText(control))) {
      return 0;
    }
  } else if (message == WM_KEYDOWN && wparam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 &&
             GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
    // Wine's edit control pastes on Shift+Insert without a WM_PASTE
    SendMessageW(control, WM_PASTE, 0, 0);
    return 0;
  } else if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    RemovePropW(control, kOriginalProcedure);
    RemovePropW(control, kApplication);
  }
  return CallWindowProcW(original, control, message, wparam, lparam);
}

}  // namespace

void GuardPastes(HWND control, app::Application& app) {
  SetPropW(control, kApplication, &app);
  // The old procedure is read before the new one is installed; in the other order GuardedProcedure
  // would be stored as its own original.
  SetPropW(control, kOriginalProcedure, reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
  SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GuardedProcedure));
}

}  // namespace optics::win32
