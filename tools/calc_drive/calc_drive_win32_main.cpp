// The window driver on the Win32 front end: reads one JSON scenario per line
// on stdin and answers one JSON line each (driver/scenario.h), playing them
// on the real Windows controls.
#include <iostream>

#include "driver/scenario.h"
#include "form/program_list.h"
#include "win32/startup.h"
#include "win32_driver/win32_window_driver.h"

int main() {
  optics::win32::Startup start("calc-drive");  // as the programs start
  optics::driver::ServeScenarios(
      std::cin, std::cout,
      optics::win32::Win32DriverFactory(start.App(), start.Steps(), optics::form::FindProgram));
  return 0;
}
