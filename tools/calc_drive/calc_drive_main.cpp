// The window driver on the Qt front end: reads one JSON scenario per line on
// stdin and answers one JSON line each (driver/scenario.h). Runs on Qt's
// offscreen platform unless another is chosen.
#include <iostream>

#include "driver/scenario.h"
#include "form/program_list.h"
#include "qt/startup.h"
#include "qt_driver/qt_window_driver.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  optics::qt::InstallQuietOffscreenMessages();
  optics::qt::Startup start(argc, argv, "calc-drive");  // as the programs start
  optics::driver::ServeScenarios(std::cin, std::cout,
                                 optics::qt::QtDriverFactory(start.App(), optics::form::FindProgram));
  return 0;
}
