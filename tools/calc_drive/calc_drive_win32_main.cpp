// The window driver on the Win32 front end: reads one JSON scenario per line
// on stdin and answers one JSON line each (driver/scenario.h), playing them
// on the real Windows controls. The streams are binary, as on Linux: the
// answer lines end in a bare LF, and a Ctrl+Z in a line is a byte like any.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "driver/scenario.h"
#include "form/program_list.h"
#include "win32/startup.h"
#include "win32_driver/win32_window_driver.h"

int main() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  optics::win32::Startup start("calc-drive");  // as the programs start
  optics::driver::ServeScenarios(
      std::cin, std::cout,
      optics::win32::Win32DriverFactory(start.App(), start.Steps(), optics::form::FindProgram));
  return 0;
}
