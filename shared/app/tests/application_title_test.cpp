// The application title from the program's file name, or a page's.
#include <ostream>
#include <gtest/gtest.h>

#include "app/application_title.h"
#include "test_support.h"

namespace optics::app {
namespace {

struct TitleCase {
  const char* name;
  const char* path;
  const char* title;
};

// A failing row prints as its name.
void PrintTo(const TitleCase& row, std::ostream* os) { *os << row.name; }

class TitleFromFileName : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleFromFileName, DropsDirectoryAndEverythingFromTheFirstDot) {
  EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleFromFileName,
    ::testing::Values(TitleCase{"Plain", "Ostrine", "Ostrine"},
                      TitleCase{"WithDirectory", "/usr/local/bin/Vandrel", "Vandrel"},
                      TitleCase{"UpperCaseWithExtension", "OSTRINE.EXE", "Ostrine"},
                      TitleCase{"TwoDots", "ostrine.old.exe", "ostrine"},
                      TitleCase{"MixedCase", "/opt/CorVale", "Corvale"},
                      TitleCase{"DotInDirectoryOnly", "/home/a.b/Corvale", "Corvale"},
                      TitleCase{"LatinOne", "ÉCLAIR", "Éclair"},
                      TitleCase{"FullWidth", "ＡＢＣ", "Ａｂｃ"},
                      TitleCase{"Japanese", "計算ＡＢ.exe", "計算ａｂ"},
                      TitleCase{"LeadingDot", ".hidden", ""}),
    testing::RowName());

// A page's file name gives the title as a program file's does; a path that
// names no file gives the program's name.
TEST(TitleOfPage, TakesThePagesFileNameElseTheProgramsName) {
  EXPECT_EQ(PageTitle("/site/Vandrel.html", "Vandrel"), "Vandrel");
  EXPECT_EQ(PageTitle("/calc/OSTRINE.HTML", "Vandrel"), "Ostrine");
  EXPECT_EQ(PageTitle("/site/", "Vandrel"), "Vandrel");
  EXPECT_EQ(PageTitle("/", "Vandrel"), "Vandrel");
  EXPECT_EQ(PageTitle("/site/.html", "Vandrel"), "Vandrel");
}

}  // namespace
}  // namespace optics::app
