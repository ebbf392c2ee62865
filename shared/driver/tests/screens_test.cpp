// Every window on the screens people have besides the one it was designed
// for: a laptop's, a scaled one, a work area with a panel. The window keeps
// its designed place where that lies inside the work area, moves the least
// distance where it crosses an edge, is cut to the work area where it is
// larger; a display at another resolution grows the whole window by one
// factor. A front end that takes its scale from the display for the whole
// process (Qt) refuses a screen of another scale (OpenWindow throws
// std::invalid_argument, and the row is skipped): it runs each scaled
// screen in a process of that scale of its own (shared/qt/tests).
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/display_scale.h"
#include "app/on_screen.h"
#include "app/scaling.h"
#include "behaviour_support.h"

namespace optics::driver::behaviour {
namespace {

struct ScreenRow {
  const char* name;
  Screen screen;
};

void PrintTo(const ScreenRow& row, std::ostream* os) { *os << row.name; }

// The programs crossed with the screens.
using ScreenCase = std::tuple<std::string, ScreenRow>;

class EveryWindowOnAScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(EveryWindowOnAScreen, LiesWithinTheWorkAreaAndScalesAsAWhole) {
  const auto& [program, row] = GetParam();
  const Screen& screen = row.screen;
  std::unique_ptr<WindowDriver> window;
  try {
    window = OpenWindow(program, screen);
  } catch (const std::invalid_argument& e) {
    GTEST_SKIP() << e.what();
  }
  const form::FormDescription& d = DescriptionOf(program);
  const form::Rect area = screen.WorkArea();
  const form::Rect placed = window->WindowRect();
  const form::Rect expected = app::OnScreen(app::OuterAtScale(d.outer, screen.ppi), area);
  // At a fractional scale a toolkit that places the window in its own
  // device-independent pixels (a page's CSS pixels) may round the other way,
  // and one that reports the frame in those units, rounded (Qt), sizes the
  // client for the widest frame they could stand for (app::ClientSizeFor):
  // the window may end two device pixels short, never beyond.
  const int slack = screen.ppi % app::kDesignedPixelsPerInch == 0 ? 0 : 2;
  EXPECT_NEAR(placed.left, expected.left, slack);
  EXPECT_NEAR(placed.top, expected.top, slack);
  EXPECT_NEAR(placed.width, expected.width, slack);
  EXPECT_NEAR(placed.height, expected.height, slack);
  const int rounding = slack == 0 ? 0 : 1;  // the other way, at the edges
  EXPECT_GE(placed.left + rounding, area.left);
  EXPECT_GE(placed.top + rounding, area.top);
  EXPECT_LE(placed.left + placed.width, area.left + area.width + rounding);
  EXPECT_LE(placed.top + placed.height, area.top + area.height + rounding);

  const form::FormDescription scaled = app::AtScale(d, screen.ppi);
  const std::vector<ControlSnapshot> layout = window->Layout();
  ASSERT_EQ(layout.size(), scaled.controls.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const form::ControlDescription& c = scaled.controls[i];
    EXPECT_EQ(layout[i].rect, c.rect) << c.name;
    EXPECT_EQ(layout[i].font_px, c.font_px == 0 ? scaled.font_px : c.font_px) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryWindowOnAScreen,
    ::testing::Combine(
        ::testing::ValuesIn(ProgramNames()),
        ::testing::Values(
            // A 1366x768 laptop with a 30-pixel panel at the bottom.
            ScreenRow{"Laptop1366x768", {1366, 768, form::Rect{0, 0, 1366, 738}, 96}},
            // A panel on the left: windows that would start under it move right.
            ScreenRow{"PanelOnTheLeft", {1280, 1024, form::Rect{300, 0, 980, 1024}, 96}},
            // 1920x1200 at 150 % and 3840x2160 at 200 %, each with a task bar.
            ScreenRow{"At150Percent", {1920, 1200, form::Rect{0, 0, 1920, 1140}, 144}},
            ScreenRow{"At200Percent", {3840, 2160, form::Rect{0, 0, 3840, 2080}, 192}})),
    [](const auto& row) { return std::get<0>(row.param) + std::get<1>(row.param).name; });

}  // namespace
}  // namespace optics::driver::behaviour
