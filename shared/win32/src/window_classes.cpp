/*
 * Registers the single window class of the calculator windows and maps each form control kind to
 * the Win32 class name, styles and extended styles used to create it.
 */
#include "win32/window_classes.h"

#include <richedit.h>

namespace optics::win32 {

constexpr WORD kIconResource = 1;

void RegisterWindowClass(WNDPROC procedure) {
  // The static initialiser runs once per process, so a later call with another procedure registers
  // nothing.
  static const bool registered = [procedure] {
    // Must happen before any RichEdit control is created.
    LoadLibraryW(L"Msftedit.dll");  // the RichEdit control's class
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = procedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hIcon = LoadIconW(c.hInstance, MAKEINTRESOURCEW(kIconResource));
    c.hIconSm = static_cast<HICON>(LoadImageW(c.hInstance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), 0));
    c.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);  // the button-face colour
    c.lpszClassName = kWindowClass;
    return RegisterClassExW(&c) != 0;
  }();
  (void)registered;
}

ControlClass ClassOf(form::ControlKind kind) {
  switch (kind) {
    case form::ControlKind::Label: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case form::ControlKind::Edit: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case form::ControlKind::Memo:
      return {L"EDIT", ES_LEFT | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE};
    case form::ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0};
    // Read-only and multi-line, so it only shows text.
    case form::ControlKind::RichEdit: return {MSFTEDIT_CLASS, ES_MULTILINE | ES_READONLY, WS_EX_CLIENTEDGE};
  }
  // A kind outside the switch becomes a plain static with no styles.
  return {L"STATIC", 0, 0};
}

}  // namespace optics::win32
