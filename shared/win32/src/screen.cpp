/*
 * Finds the monitor nearest a point or a window and reports its work area and pixels per inch as a
 * MonitorScreen. Both public lookups go through ScreenOf, which falls back to the primary screen's
 * size and the default resolution when no monitor information can be had.
 */
#include "win32/screen.h"

#include "win32/fonts.h"

namespace optics::win32 {
namespace {

// GetDpiForMonitor of shcore.dll (Windows 8.1 and later), looked up at run
// time so that the programs still start where it is missing.
int MonitorPixelsPerInch(HMONITOR monitor) {
  using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  // Looked up once per process, at the first call, and the library stays loaded for later calls.
  static const auto get_dpi_for_monitor = [] {
    const HMODULE shcore = LoadLibraryW(L"shcore.dll");
    return shcore == nullptr ? nullptr
                             : reinterpret_cast<GetDpiForMonitorFunction>(
                                   reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
  }();
  UINT x = 0, y = 0;
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  if (get_dpi_for_monitor != nullptr && get_dpi_for_monitor(monitor, kEffectiveDpi, &x, &y) == S_OK && y != 0) {
    return static_cast<int>(y);
  }
  return PixelsPerInch(nullptr);
}

MonitorScreen ScreenOf(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // Without a monitor the whole primary screen is used, at the default resolution.
  if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) {
    return {{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, PixelsPerInch(nullptr)};
  }
  const RECT& r = info.rcWork;
  return {{r.left, r.top, r.right - r.left, r.bottom - r.top}, MonitorPixelsPerInch(monitor)};
}

}  // namespace

MonitorScreen MonitorAt(POINT point) { return ScreenOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST)); }

MonitorScreen MonitorOf(HWND window) {
  MonitorScreen screen = ScreenOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
  // The window's own resolution replaces the monitor's, so it matches what PixelsPerInch reports
  // for that window.
  screen.ppi = PixelsPerInch(window);
  return screen;
}

}  // namespace optics::win32
