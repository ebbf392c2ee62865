// A window dragged to a monitor of another scale. Windows sends it
// WM_DPICHANGED with the new resolution and the outer rectangle it suggests;
// Wine sends none, so the test sends it as Windows would. The window takes
// the suggested rectangle and lays itself out as a window opened on a monitor
// of that scale: every control's place and size, every font's height.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/display_scale.h"
#include "form/program_list.h"
#include "win32/application.h"
#include "win32_driver/win32_window_driver.h"
#include "win32_test_support.h"

namespace optics::win32 {
namespace {

constexpr UINT kDpiChanged = 0x02E0;  // WM_DPICHANGED
constexpr int kFrom = 96, kTo = 144;

struct Shown {
  std::string name;
  form::Rect rect;
  int font_px = 0;
  LONG font_height = 0;  // the control's own font, as the system has it
};

// Each control as it stands in the client area, with its font.
std::vector<Shown> ShownControls(Win32WindowDriver& driver) {
  std::vector<Shown> out;
  for (const driver::ControlSnapshot& c : driver.Layout()) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HGDIOBJ>(SendMessageW(driver.Window().Control(c.name), WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof font, &font);
    out.push_back({c.name, c.rect, c.font_px, font.lfHeight});
  }
  return out;
}

// A screen large enough for every window at either scale, so that neither
// is cut to it.
driver::Screen LargeScreen(int ppi) { return {3840, 2160, std::nullopt, ppi}; }

TEST(Win32Scale, AMonitorOfAnotherScaleLaysTheWindowOutAsIfOpenedThere) {
  for (const form::ProgramEntry& program : form::Programs()) {
    SCOPED_TRACE(program.name);
    std::vector<Shown> opened;
    {
      Win32WindowDriver there(*Application::Instance(), testing::Steps(), program, LargeScreen(kTo));
      opened = ShownControls(there);
    }
    Win32WindowDriver moved(*Application::Instance(), testing::Steps(), program, LargeScreen(kFrom));
    const HWND window = moved.Window().Handle();
    RECT before{};
    GetWindowRect(window, &before);
    const LONG left = before.left + 40, top = before.top + 30;  // where the monitor change put it
    RECT suggested{left, top, left + app::ToDevice(before.right - before.left, kTo),
                   top + app::ToDevice(before.bottom - before.top, kTo)};
    SendMessageW(window, kDpiChanged, MAKEWPARAM(kTo, kTo), reinterpret_cast<LPARAM>(&suggested));

    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_EQ(after.left, suggested.left);
    EXPECT_EQ(after.top, suggested.top);
    EXPECT_EQ(after.right - after.left, suggested.right - suggested.left);
    EXPECT_EQ(after.bottom - after.top, suggested.bottom - suggested.top);
    const std::vector<Shown> shown = ShownControls(moved);
    ASSERT_EQ(shown.size(), opened.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].rect, opened[i].rect) << shown[i].name;
      EXPECT_EQ(shown[i].font_px, opened[i].font_px) << shown[i].name;
      EXPECT_EQ(shown[i].font_height, opened[i].font_height) << shown[i].name;
    }
    const form::ControlDescription& first = moved.Window().Description().controls.front();
    EXPECT_NE(shown.front().rect, first.rect) << "laid out at the new scale, not the designed one";
  }
}

}  // namespace
}  // namespace optics::win32
