// The behaviour suite of the windows on the browser front end: the real
// pages of the site in the browser OPTICAL_BROWSER names (Chromium, Firefox
// or WebKit), driven by mouse clicks, key presses and typing (web_driver/web_window_driver.h).
#include <gtest/gtest.h>

#include "form/program_list.h"
#include "web_driver/web_window_driver.h"
#include "window_behaviour.h"

namespace {

class WebFrontEnd : public ::testing::Environment {
 public:
  void SetUp() override {
    optics::driver::behaviour::UseFrontEnd(optics::web::WebDriverFactory(
        optics::web::PageProcessOptions::FromEnvironment(), optics::form::FindProgram));
  }
};

[[maybe_unused]] ::testing::Environment* const kWebFrontEnd =
    ::testing::AddGlobalTestEnvironment(new WebFrontEnd);

}  // namespace
