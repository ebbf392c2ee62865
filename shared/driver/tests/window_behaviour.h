// The behaviour suite of the calculator windows, written once against the
// driver interface (driver/window_driver.h). A front end's test program
// links the suite and, before RUN_ALL_TESTS, tells it how to make a window:
//   optics::driver::behaviour::UseFrontEnd(QtDriverFactory(app, FindProgram));
// Every test then runs on that front end's real windows, with its own input.
#pragma once

#include "driver/window_driver.h"

namespace optics::driver::behaviour {

void UseFrontEnd(DriverFactory make_window);

}  // namespace optics::driver::behaviour
