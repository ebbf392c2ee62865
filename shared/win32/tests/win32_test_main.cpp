// main() of the window tests on the Win32 front end: the start-up as the
// programs make it, the behaviour suite told to make Win32 windows; a box
// that no driver expects fails the running test instead of blocking it.
#include <gtest/gtest.h>

#include "form/program_list.h"
#include "win32/startup.h"
#include "win32_driver/win32_window_driver.h"
#include "win32_test_support.h"
#include "window_behaviour.h"

namespace {
optics::win32::Startup* g_start = nullptr;
}

const optics::app::Startup& optics::win32::testing::Steps() { return g_start->Steps(); }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  optics::win32::Startup start("WindowTest");  // as the programs start
  g_start = &start;
  start.App().SetMessageBoxObserver([](HWND box) {
    ADD_FAILURE() << "unexpected message box: " << optics::win32::ReadMessageBox(box).text;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  optics::driver::behaviour::UseFrontEnd(
      optics::win32::Win32DriverFactory(start.App(), start.Steps(), optics::form::FindProgram));
  return RUN_ALL_TESTS();
}
