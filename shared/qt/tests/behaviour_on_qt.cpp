// The behaviour suite of the windows on the Qt front end: the real widgets on
// Qt's offscreen platform, driven by QTest's mouse clicks and key presses.
#include <gtest/gtest.h>

#include "form/program_list.h"
#include "qt_driver/qt_window_driver.h"
#include "window_behaviour.h"

namespace {

class QtFrontEnd : public ::testing::Environment {
 public:
  void SetUp() override {
    optics::driver::behaviour::UseFrontEnd(
        optics::qt::QtDriverFactory(*optics::qt::Application::Instance(), optics::form::FindProgram));
  }
};

[[maybe_unused]] ::testing::Environment* const kQtFrontEnd =
    ::testing::AddGlobalTestEnvironment(new QtFrontEnd);

}  // namespace
