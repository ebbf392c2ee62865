// The start-up steps without a toolkit: the separator read before anything
// else and again on every change of the user's settings; the title.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "numeric/decimal.h"
#include "numeric/fpu_environment.h"

namespace optics::app {
namespace {

char32_t g_users_separator = U',';
char32_t UsersSeparator() { return g_users_separator; }

TEST(Startup, ReadsTheSeparatorAtStartAndAgainOnASettingsChange) {
  g_users_separator = U',';
  const Startup start(UsersSeparator);
  EXPECT_EQ(DecimalSeparator(), U',');
  EXPECT_EQ(X87ControlWord(), kCalculationControlWord);
  g_users_separator = U'\u066B';  // the Arabic decimal separator
  EXPECT_EQ(DecimalSeparator(), U',') << "read only when announced";
  start.SettingsChanged();
  EXPECT_EQ(DecimalSeparator(), U'\u066B');
  SetDecimalSeparator(U'.');
}

TEST(Startup, TitleIsGivenOrTakenFromTheProgramFile) {
  EXPECT_EQ(Startup::Title("/usr/bin/Ostrine", ""), "Ostrine");
  EXPECT_EQ(Startup::Title("/opt/OSTRINE.EXE", ""), "Ostrine");
  EXPECT_EQ(Startup::Title("/usr/bin/Ostrine", "calc-drive"), "calc-drive");
}

}  // namespace
}  // namespace optics::app
