/*
 * Keeps the live Application reachable from a static hook procedure and shows the program's
 * stop-icon message boxes. MessageBox notes the active window and hooks this thread for the span
 * of the blocking MessageBoxW. It then unhooks and gives activation back. The hook acts on the
 * first dialog-class window whose WM_INITDIALOG has returned: it centres that window on the
 * previously active window's monitor and passes it to the observer.
 */
#include "win32/application.h"

#include "win32/wide_text.h"

namespace optics::win32 {
namespace {
// Each constructor sets it, and the destructor clears it only while it still names that object, so
// an older Application's end never clears a newer one.
Application* g_instance = nullptr;

bool IsDialogBox(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return std::wstring_view(name) == L"#32770";
}

// Centres the box on the work area of the monitor that shows owner.
void CentreOnMonitorOf(HWND box, HWND owner) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  RECT r{};
  GetWindowRect(box, &r);
  const RECT& area = monitor.rcWork;
  // A work area 1920 wide from 0 and a box 400 wide give x = 0 + (1920 - 400) / 2 = 760.
  const int x = area.left + ((area.right - area.left) - (r.right - r.left)) / 2;
  const int y = area.top + ((area.bottom - area.top) - (r.bottom - r.top)) / 2;
  SetWindowPos(box, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

Application::Application(std::string title) : app::Application(std::move(title)) { g_instance = this; }

Application::~Application() {
  if (g_instance == this) g_instance = nullptr;
}

Application* Application::Instance() { return g_instance; }

void Application::CancelMouseCapture() { ReleaseCapture(); }

// The box is ready when its WM_INITDIALOG returns: its texts are set and
// its size is final, and it is not shown yet.
LRESULT CALLBACK Application::BoxHook(int code, WPARAM wparam, LPARAM lparam) {
  Application* app = g_instance;
  // box_seen_ keeps the hook to the first box of each MessageBox call; later messages only pass
  // through.
  if (code == HC_ACTION && app != nullptr && !app->box_seen_) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
    if (call->message == WM_INITDIALOG && IsDialogBox(call->hwnd)) {
      app->box_seen_ = true;
      if (app->active_before_box_ != nullptr) CentreOnMonitorOf(call->hwnd, app->active_before_box_);
      if (app->observer_) app->observer_(call->hwnd);
    }
  }
  return CallNextHookEx(app != nullptr ? app->box_hook_ : nullptr, code, wparam, lparam);
}

void Application::MessageBox(const std::string& text, const std::string& caption) {
  active_before_box_ = GetActiveWindow();
  box_seen_ = false;
  box_hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, BoxHook, nullptr, GetCurrentThreadId());
  ::MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  if (box_hook_ != nullptr) UnhookWindowsHookEx(box_hook_);
  box_hook_ = nullptr;
  // The window may have been destroyed while the box was up, hence the IsWindow test.
  if (active_before_box_ != nullptr && IsWindow(active_before_box_)) {
    SetActiveWindow(active_before_box_);
  }
  active_before_box_ = nullptr;
}

}  // namespace optics::win32
