// The monitor a window appears on: its work area (the monitor less the task
// bar and other docked bars) and its resolution, in device pixels, as a
// per-monitor aware program sees them.
#pragma once

#include <optional>

#include <windows.h>

#include "form/form_description.h"

namespace optics::win32 {

struct MonitorScreen {
  form::Rect work_area;
  int ppi = 96;
};

// The monitor nearest to the point (in device pixels): the one that holds
// it, or the nearest. Where the system does not tell a monitor's own
// resolution (before Windows 8.1), the system's.
MonitorScreen MonitorAt(POINT point);

// The monitor of window, as MonitorAt.
MonitorScreen MonitorOf(HWND window);

// The screen a window takes its place and scale from, where a driver plays
// another one than its monitor's; what is not given comes from the monitor.
struct ScreenChoice {
  std::optional<form::Rect> work_area;
  std::optional<int> ppi;
};

}  // namespace optics::win32
