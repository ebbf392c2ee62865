// main() of the window tests: the offscreen platform with the designed
// 1280 x 1024 screen, the guarded
// application, the application object; a box that no driver expects fails
// the running test instead of blocking it.
#include <QMessageBox>

#include <gtest/gtest.h>

#include "qt/application.h"
#include "qt/startup.h"
#include "qt_driver/qt_window_driver.h"

int main(int argc, char** argv) {
  optics::qt::InstallQuietOffscreenMessages();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  optics::qt::UseDesignedOffscreenScreen();
  ::testing::InitGoogleTest(&argc, argv);
  optics::qt::Startup start(argc, argv, "WindowTest");  // as the programs start
  start.App().SetMessageBoxObserver([](QMessageBox& box) {
    ADD_FAILURE() << "unexpected message box: " << box.text().toStdString();
    box.reject();
  });
  return RUN_ALL_TESTS();
}
