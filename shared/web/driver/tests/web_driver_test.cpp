// What the browser driver does when the pages cannot be had: it says why,
// at once, instead of waiting for an answer that never comes.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "form/program_list.h"
#include "web_driver/web_window_driver.h"

namespace optics::web {
namespace {

// Keeps the environment's script but replaces node and site, so each failure can be produced on
// purpose.
PageProcessOptions With(std::string node, std::string site) {
  PageProcessOptions o = PageProcessOptions::FromEnvironment();
  o.node = std::move(node);
  o.site = std::move(site);
  return o;
}

// The process starts only with the first window, so the failure must come from this call, as a
// runtime_error whose message contains the reason.
void ExpectOpenFails(const PageProcessOptions& options, const std::string& reason) {
  const driver::DriverFactory make = WebDriverFactory(options, form::FindProgram);
  try {
    make("Vandrel", {});
    ADD_FAILURE() << "a window without a site";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
  }
}

// With a working node and a missing site, the message must name the folder that is missing.
TEST(WebDriver, WithoutTheSiteTheFirstWindowFailsSayingWhere) {
  ExpectOpenFails(With(PageProcessOptions::FromEnvironment().node, "/nonexistent/site"),
                  "no site at /nonexistent/site");
}

TEST(WebDriver, WithoutNodeTheFirstWindowFailsSayingWhatCannotStart) {
  ExpectOpenFails(With("/nonexistent/node", "/nonexistent/site"),
                  "page driver: cannot start /nonexistent/node: No such file or directory");
}

// The factory returns null for an unknown name before starting anything, so the node that does not
// exist is never tried and nothing throws.
TEST(WebDriver, AnUnknownProgramStartsNothing) {
  EXPECT_EQ(WebDriverFactory(With("/nonexistent/node", "/nonexistent/site"), form::FindProgram)("Nope", {}),
            nullptr);
}

// Exact bits, not tolerances: 0x3ff8… is 1.5, the sign bit alone gives -0.0, the last bit alone
// gives the smallest subnormal, and a short string or one with a non-hex digit throws.
TEST(WebDriver, FieldsComeFromTheirExactBits) {
  EXPECT_EQ(DoubleFromHexOrThrow("3ff8000000000000"), 1.5);
  EXPECT_TRUE(std::signbit(DoubleFromHexOrThrow("8000000000000000")));
  EXPECT_EQ(DoubleFromHexOrThrow("0000000000000001"), 4.9406564584124654e-324);
  EXPECT_THROW(DoubleFromHexOrThrow("3ff8"), std::runtime_error);
  EXPECT_THROW(DoubleFromHexOrThrow("3ff800000000000g"), std::runtime_error);
}

}  // namespace
}  // namespace optics::web
