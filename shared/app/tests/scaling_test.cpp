// The window's scaling to the screen: the window font by the resolution, the
// controls by the measured height of "0" in that font.
#include <ostream>

#include <gtest/gtest.h>

#include "app/scaling.h"
#include "test_support.h"

namespace optics::app {
namespace {

using form::ControlKind;

// Vandrel's nd field (a font of its own) and a label on the window font.
const form::FormDescription kForm{
    .caption = "Vandrel",
    .outer = {325, 128, 499, 531},
    .font_px = 12,
    .controls = {{"Edit1", ControlKind::Edit, {80, 60, 125, 28}, 20, 0, {"1.51633"}},
                 {"Label3", ControlKind::Label, {30, 16, 386, 15}, 0, {}, {"..."}}}};

struct ScaleRow {
  const char* name;
  int ppi;
  int zero_height;  // as the front end measures it in the scaled font
  int window_font;
  form::Rect edit;
  int edit_font;
  form::Rect label;
};

void PrintTo(const ScaleRow& row, std::ostream* os) { *os << row.name; }

class ScaledForm : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(ScaledForm, ScalesFontsAndEdgesButNotTheOuterSize) {
  const ScaleRow& row = GetParam();
  const form::FormDescription d = Scaled(kForm, row.ppi, row.zero_height);
  EXPECT_EQ(d.font_px, row.window_font);
  EXPECT_EQ(d.controls[0].rect, row.edit);
  EXPECT_EQ(d.controls[0].font_px, row.edit_font);
  EXPECT_EQ(d.controls[1].rect, row.label);
  EXPECT_EQ(d.controls[1].font_px, 0) << "follows the window font";
  EXPECT_EQ(d.outer, kForm.outer);
}

// Edges scale, not sizes: at 5/4 Label3's left edge 30 becomes 37.5 -> 38 and
// its right edge 416 becomes 520, so its width is 482 (386 * 5/4 = 482.5 would
// round to 483); at 13/12 its top 16 -> 17 and bottom 31 -> 34 make it 17 high.
INSTANTIATE_TEST_SUITE_P(
    Resolutions, ScaledForm,
    ::testing::Values(
        ScaleRow{"At96Unchanged", 96, 12, 12, {80, 60, 125, 28}, 20, {30, 16, 386, 15}},
        ScaleRow{"At120", 120, 15, 15, {100, 75, 156, 35}, 25, {38, 20, 482, 19}},
        ScaleRow{"At144", 144, 18, 18, {120, 90, 188, 42}, 30, {45, 24, 579, 23}},
        ScaleRow{"At192", 192, 24, 24, {160, 120, 250, 56}, 40, {60, 32, 772, 30}},
        ScaleRow{"At120WhereZeroStillMeasures12", 120, 12, 15, {80, 60, 125, 28}, 20,
                 {30, 16, 386, 15}},
        ScaleRow{"At96WithAWiderStandInFace", 96, 13, 12, {87, 65, 135, 30}, 22,
                 {33, 17, 418, 17}}),
    testing::RowName());

TEST(MulDivRounded, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDivRounded(6, 1, 4), 2);    // 1.5
  EXPECT_EQ(MulDivRounded(-5, 1, 2), -3);  // -2.5
  EXPECT_EQ(MulDivRounded(205, 15, 12), 256);
  EXPECT_EQ(MulDivRounded(1000000000, 2, 1000), 2000000) << "the product does not overflow int";
}

}  // namespace
}  // namespace optics::app
