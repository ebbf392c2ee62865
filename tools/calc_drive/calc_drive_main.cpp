// The window driver on the Qt front end: reads one JSON scenario per line on
// stdin and answers one JSON line each (driver/scenario.h). Runs on Qt's
// offscreen platform, with the designed 1280 x 1024 screen, unless another
// platform is chosen.
#include <iostream>

#include "driver/scenario.h"
#include "form/program_list.h"
#include "qt/startup.h"
#include "qt_driver/qt_window_driver.h"

int main(int argc, char** argv) {
  optics::qt::UseDesignedOffscreenScreen();
  optics::qt::InstallQuietOffscreenMessages();
  optics::qt::Startup start(argc, argv, "calc-drive");  // as the programs start
  optics::driver::ServeScenarios(std::cin, std::cout,
                                 optics::qt::QtDriverFactory(start.App(), optics::form::FindProgram));
  return 0;
}
