// A label's caption narrowed to its designed width by the font's stretch:
// just enough where it is a little wider, never below half the designed
// width where it is far wider (app/text_fit.h).
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include "qt/font.h"
#include "qt/text_fit.h"
#include "test_support.h"

namespace optics::qt {
namespace {

struct FitCase {
  const char* name;
  double room;  // the room, as a fraction of the width the caption needs
  bool fits;    // the narrowed caption fits the room
};

class NarrowToFitOf : public ::testing::TestWithParam<FitCase> {};

TEST_P(NarrowToFitOf, NarrowsJustEnoughButNotBelowHalf) {
  QLabel label(QStringLiteral("主鏡円錐係数"));
  label.setFont(CalculatorFont(12));
  const int needed = QFontMetrics(label.font()).horizontalAdvance(label.text());
  const int room = static_cast<int>(needed * GetParam().room);
  NarrowToFit(label, label.text(), room);
  const int narrowed = QFontMetrics(label.font()).horizontalAdvance(label.text());
  EXPECT_EQ(narrowed <= room, GetParam().fits) << narrowed << " px in " << room << " px";
  if (GetParam().room >= 1) {
    EXPECT_EQ(label.font().stretch(), CalculatorFont(12).stretch()) << "a caption that fits is left as it is";
  } else if (GetParam().fits) {
    EXPECT_GT(label.font().stretch(), 50);
    EXPECT_LT(label.font().stretch(), 100);
  } else {
    EXPECT_EQ(label.font().stretch(), 50) << "narrowed as far as it may be";
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, NarrowToFitOf,
                         ::testing::Values(FitCase{"Fits", 1.0, true}, FitCase{"SlightlyWider", 0.9, true},
                                           // half the room or less: the caption is clipped
                                           FitCase{"ThreeTimesWider", 0.33, false}),
                         testing::RowName());

}  // namespace
}  // namespace optics::qt
