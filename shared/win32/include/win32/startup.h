// The start of every process that shows a calculator window on Windows: the
// three programs, calc-drive and the window tests all begin with one Startup.
//   1. the arithmetic environment, and the decimal separator of the user's
//      locale, before any window exists (app::Startup);
//   2. the common controls;
//   3. the arithmetic environment again;
//   4. the application object with the application title (from the program
//      file's name unless given).
// A window reads the separator again when Windows announces a change of the
// user's settings (WM_SETTINGCHANGE "intl"), through Steps().
#pragma once

#include <string>

#include "app/startup.h"
#include "win32/application.h"

namespace optics::win32 {

class Startup {
 public:
  //   started as C:\...\OSTRINE.EXE with "" -> title "Ostrine"
  explicit Startup(std::string title = {});
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;

  Application& App() { return app_; }
  const app::Startup& Steps() const { return steps_; }

 private:
  std::string AfterToolkit(std::string title) const;

  app::Startup steps_;
  Application app_;
};

}  // namespace optics::win32
