// The calculators' faces: the list every front end reads.
#include <set>
#include <string_view>
#include <gtest/gtest.h>

#include "app/calculator_font.h"

namespace optics::app {
namespace {

// Each face once (a second entry would only cost a front end a search), and
// every name fit to be quoted as the web pages' stylesheet quotes it.
TEST(CalculatorFaces, NameEachFaceOnceAndQuotably) {
  std::set<std::string_view> seen;
  for (const std::string_view face : kCalculatorFaces) {
    EXPECT_FALSE(face.empty());
    EXPECT_TRUE(seen.insert(face).second) << face << " twice";
    EXPECT_EQ(face.find_first_of("\"\\"), std::string_view::npos) << face;
  }
}

}  // namespace
}  // namespace optics::app
