// Where a window stands on screens of every size: exactly at its designed
// place where it fits, moved the least distance where only its place
// crosses an edge, and cut to the work area where it is larger; on the
// screen that holds its middle.
#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "app/display_scale.h"
#include "app/on_screen.h"
#include "test_support.h"

namespace optics::app {
namespace {

// The designed outer rectangles.
constexpr form::Rect kVandrel{325, 128, 499, 531};
constexpr form::Rect kCorvale{238, 189, 875, 778};
constexpr form::Rect kOstrine{350, 171, 641, 687};

struct PlaceRow {
  const char* name;
  form::Rect outer;
  form::Rect work_area;
  form::Rect placed;
};

void PrintTo(const PlaceRow& row, std::ostream* os) { *os << row.name; }

class OnScreenRule : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(OnScreenRule, PlacesTheWindowWithinTheWorkArea) {
  const PlaceRow& row = GetParam();
  EXPECT_EQ(OnScreen(row.outer, row.work_area), row.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OnScreenRule,
    ::testing::Values(
        // The screen the windows were designed for: nothing moves.
        PlaceRow{"Vandrel1280x1024Unchanged", kVandrel, {0, 0, 1280, 1024}, kVandrel},
        PlaceRow{"Corvale1280x1024Unchanged", kCorvale, {0, 0, 1280, 1024}, kCorvale},
        PlaceRow{"Ostrine1280x1024Unchanged", kOstrine, {0, 0, 1280, 1024}, kOstrine},
        // A window that just fits, edge to edge, stays.
        PlaceRow{"FitsExactlyStays", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        // A 1366x768 laptop with a 30-pixel panel at the bottom: Corvale is
        // taller than the work area, so it starts at the top and is cut to it;
        // across it fits and keeps its place.
        PlaceRow{"Corvale1366x768", kCorvale, {0, 0, 1366, 738}, {238, 0, 875, 738}},
        // Ostrine fits in height but its bottom (858) crosses 738: moved up
        // the least distance, to 51.
        PlaceRow{"Ostrine1366x768", kOstrine, {0, 0, 1366, 738}, {350, 51, 641, 687}},
        // A 1920x1080 laptop at 150 % offers 1280x720 device-independent pixels.
        PlaceRow{"Corvale1280x720", kCorvale, {0, 0, 1280, 720}, {238, 0, 875, 720}},
        PlaceRow{"Vandrel1280x720", kVandrel, {0, 0, 1280, 720}, {325, 128, 499, 531}},
        // 3840x2160 at 200 %: the window at twice its designed rectangle fits.
        PlaceRow{"Corvale3840x2160At200", OuterAtScale(kCorvale, 192), {0, 0, 3840, 2160},
                 {476, 378, 1750, 1556}},
        // A work area that does not start at the origin: a panel on the left
        // or top, or a second monitor.
        PlaceRow{"PanelOnTheLeftMovesRight", kVandrel, {400, 0, 1000, 800}, {400, 128, 499, 531}},
        PlaceRow{"SecondMonitorAbove", kVandrel, {0, -1080, 1920, 1080}, {325, -531, 499, 531}},
        // An 800x600 browser window: moved in, both ways.
        PlaceRow{"Vandrel800x600", kVandrel, {0, 0, 800, 600}, {301, 69, 499, 531}},
        // A phone's 390x844 viewport: as wide as the viewport from its left
        // edge; in height Vandrel fits where it stands.
        PlaceRow{"Vandrel390x844", kVandrel, {0, 0, 390, 844}, {0, 128, 390, 531}},
        PlaceRow{"Corvale390x844", kCorvale, {0, 0, 390, 844}, {0, 66, 390, 778}}),
    testing::RowName());

struct ScreenRow {
  const char* name;
  form::Rect outer;
  std::vector<form::Rect> screens;
  std::optional<std::size_t> chosen;
};

void PrintTo(const ScreenRow& row, std::ostream* os) { *os << row.name; }

class ScreenOfAWindow : public ::testing::TestWithParam<ScreenRow> {};

TEST_P(ScreenOfAWindow, IsTheOneHoldingItsMiddleElseTheNearest) {
  EXPECT_EQ(ScreenOf(GetParam().outer, GetParam().screens), GetParam().chosen);
}

// A 1280x1024 monitor with a 1920x1080 one on its right.
const std::vector<form::Rect> kTwoMonitors{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenOfAWindow,
    ::testing::Values(
        ScreenRow{"DesignedPlaceOnTheFirst", kCorvale, kTwoMonitors, 0},
        // The middle on the second monitor, though the left edge is on the first.
        ScreenRow{"MiddleDecidesNotTheCorner", {1100, 100, 499, 531}, kTwoMonitors, 1},
        // The middle's column 1279 is the first's last, 1280 the second's first.
        ScreenRow{"LastColumnIsTheFirsts", {1030, 0, 499, 531}, kTwoMonitors, 0},
        ScreenRow{"FirstColumnIsTheSeconds", {1031, 0, 499, 531}, kTwoMonitors, 1},
        // Off every screen: the nearest, not the first listed.
        ScreenRow{"OffToTheLeftTakesTheNearest", {-900, 100, 499, 531}, kTwoMonitors, 0},
        ScreenRow{"BelowTheSecondTakesTheNearest", {2000, 1500, 499, 531}, kTwoMonitors, 1},
        ScreenRow{"NoScreenNone", kVandrel, {}, std::nullopt}),
    testing::RowName());

struct ScaleRow {
  const char* name;
  int ppi;
  int percent;
  form::Rect corvale;  // Corvale's outer rectangle
  form::Rect edit;     // Corvale's Edit1, {32, 24, 121, 23}
  int edit_font;       // its own font, 15
};

void PrintTo(const ScaleRow& row, std::ostream* os) { *os << row.name; }

class DisplayScale : public ::testing::TestWithParam<ScaleRow> {};

// Sizes are those of the designed window times the factor; controls scale
// by their edges, as the window's own scaling does, so at 125 % Edit1's
// width is 182 - 40 = 151 though 121 * 1.25 is 151.25.
TEST_P(DisplayScale, ScalesTheWholeWindowByOneFactor) {
  const ScaleRow& row = GetParam();
  form::FormDescription d{.caption = "Corvale", .outer = kCorvale, .font_px = 12,
                          .controls = {{"Edit1", form::ControlKind::Edit, {32, 24, 121, 23}, 15, 2, {"-1500"}},
                                       {"Label1", form::ControlKind::Label, {32, 8, 78, 13}, 0, {}, {"主鏡曲率半径"}}}};
  const form::FormDescription scaled = AtScale(d, row.ppi);
  EXPECT_EQ(ScalePercent(row.ppi), row.percent);
  EXPECT_EQ(scaled.outer, row.corvale);
  EXPECT_EQ(scaled.controls[0].rect, row.edit);
  EXPECT_EQ(scaled.controls[0].font_px, row.edit_font);
  EXPECT_EQ(scaled.font_px, ToDevice(12, row.ppi));
  EXPECT_EQ(scaled.controls[1].font_px, 0) << "still the window's font";
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, DisplayScale,
    ::testing::Values(
        ScaleRow{"At96Unchanged", 96, 100, kCorvale, {32, 24, 121, 23}, 15},
        ScaleRow{"At120", 120, 125, {298, 236, 1094, 973}, {40, 30, 151, 29}, 19},
        ScaleRow{"At144", 144, 150, {357, 284, 1313, 1167}, {48, 36, 182, 35}, 23},
        ScaleRow{"At168", 168, 175, {417, 331, 1531, 1362}, {56, 42, 212, 40}, 26},
        ScaleRow{"At192", 192, 200, {476, 378, 1750, 1556}, {64, 48, 242, 46}, 30}),
    testing::RowName());

TEST(DisplayScale, DeviceLengthsReadBackInDesignedPixels) {
  EXPECT_EQ(FromDevice(1200, 144), 800);
  EXPECT_EQ(FromDevice(1080, 144), 720) << "a 1920x1080 laptop at 150 %";
  EXPECT_EQ(FromDevice(ToDevice(875, 120), 120), 875);
}

}  // namespace
}  // namespace optics::app
