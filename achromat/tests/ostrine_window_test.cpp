// What the Qt widgets of Ostrine's window add to the behaviour every front end
// shares (shared/driver/tests): fitting captions and what a screen reader hears.
#include <gtest/gtest.h>

#include "gui_test_support.h"
#include "ostrine_form.h"

namespace optics::ostrine {
namespace {

const form::ProgramEntry kOstrine{"Ostrine", MakeOstrineForm};

class OstrineWindow : public testing::WindowTest {
 protected:
  OstrineWindow() : WindowTest(kOstrine) {}
};

TEST_F(OstrineWindow, CaptionsAndInitialTextsFitTheirControls) {
  ExpectTextsFit(OstrineForm().Description());
}

TEST_F(OstrineWindow, ScreenReadersHearEachFieldWithItsGlass) {
  ExpectEveryFocusableControlNamedApart(OstrineForm().Description());
  EXPECT_EQ(Accessible("Edit1", QAccessible::Name), "硝材\u30001 nC=");
  EXPECT_EQ(Accessible("Edit3", QAccessible::Name), "硝材\u30001 nF=");
  EXPECT_EQ(Accessible("Edit4", QAccessible::Name), "硝材\u30002 nC=");
  EXPECT_EQ(Accessible("Edit6", QAccessible::Description), "硝材2のF線屈折率");
  EXPECT_EQ(Accessible("Button1", QAccessible::Name), "曲率半径を計算");
  EXPECT_EQ(Accessible("Memo1", QAccessible::Name), "計算結果");
}

}  // namespace
}  // namespace optics::ostrine
