#include "app/text_fit.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "test_support.h"

namespace optics::app {
namespace {

struct WidthCase {
  const char* name;
  double needed, available;
  double fitted;
};

class FittedWidthOf : public ::testing::TestWithParam<WidthCase> {};

TEST_P(FittedWidthOf, NarrowsJustEnoughButNotBelowTheFloor) {
  EXPECT_DOUBLE_EQ(FittedWidth(GetParam().needed, GetParam().available), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FittedWidthOf,
    ::testing::Values(WidthCase{"Fits", 80, 100, 1.0}, WidthCase{"FitsExactly", 100, 100, 1.0},
                      WidthCase{"SlightlyWider", 125, 100, 0.8}, WidthCase{"FractionalPixels", 100.5, 100, 100 / 100.5},
                      WidthCase{"TwiceAsWide", 200, 100, 0.5}, WidthCase{"BeyondTheFloorIsClipped", 300, 100, 0.5},
                      WidthCase{"NoRoomAtAll", 40, 0, 0.5}, WidthCase{"EmptyText", 0, 0, 1.0}),
    testing::RowName());

// A toolkit whose narrowed text is not exactly proportional: each step
// narrows the text by 1.25 pixels, and the text carries a fixed part.
struct StepCase {
  const char* name;
  int designed, needed, available, fixed;
  int step;
};

class FittedStepOf : public ::testing::TestWithParam<StepCase> {};

TEST_P(FittedStepOf, IsTheWidestStepThatFits) {
  const StepCase& c = GetParam();
  const auto width_at = [&](int step) { return c.fixed + step * c.needed / c.designed; };
  EXPECT_EQ(FittedStep(c.designed, c.needed, c.available, width_at), c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FittedStepOf,
    ::testing::Values(StepCase{"FitsAsDesigned", 100, 90, 100, 0, 100},
                      StepCase{"Proportional", 100, 125, 100, 0, 80},
                      StepCase{"NotProportionalStepsFurther", 100, 125, 100, 3, 78},
                      StepCase{"StopsAtHalfTheDesigned", 100, 125, 100, 60, 50},
                      StepCase{"FarTooWideTakesHalfTheDesigned", 100, 300, 100, 0, 50},
                      StepCase{"HalfOfAnOddStepRoundsUp", 7, 300, 100, 0, 4},
                      StepCase{"GlyphWidthInPixels", 6, 130, 100, 0, 4},
                      StepCase{"EmptyText", 100, 0, 0, 0, 100}),
    testing::RowName());

// The measure is asked only for the steps between the proportional one and
// the floor, which a toolkit may have to make a font for each.
TEST(FittedStep, MeasuresNoStepWiderThanTheProportionalOne) {
  int widest_asked = 0;
  FittedStep(100, 125, 100, [&](int step) {
    widest_asked = std::max(widest_asked, step);
    return 1000;
  });
  EXPECT_EQ(widest_asked, 80);
}

}  // namespace
}  // namespace optics::app
