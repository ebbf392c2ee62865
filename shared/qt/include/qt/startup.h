// The start of every process that shows a calculator window with Qt: the
// three programs, calc-drive and the window tests all begin with one Startup.
//   1. the arithmetic environment, and the separator of the user's locale,
//      before anything of the toolkit exists (app::Startup);
//   2. the guarded toolkit application;
//   3. the arithmetic environment again, whatever the toolkit's start-up did
//      to it, and the calculators' icon for every window;
//   4. the toolkit's own texts (the context menus of edits and memos) in
//      Japanese, as every text of the windows is, whatever the user's
//      locale: Qt's qtbase_ja translation, where it is installed;
//   5. the application object with the application title; it reads the
//      separator again whenever the user's locale changes.
#pragma once

#include <string>

#include <QTranslator>

#include "app/startup.h"
#include "qt/application.h"

namespace optics::qt {

class Startup {
 public:
  // title: the application title; empty takes it from the program file's
  // name (ApplicationTitle), as the programs do.
  //   "/usr/bin/Ostrine" started with "" -> title "Ostrine"
  Startup(int& argc, char** argv, std::string title = {});
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;

  Application& App() { return app_; }

 private:
  std::string AfterToolkit(std::string title);

  app::Startup steps_;
  GuardedQApplication qt_;
  QTranslator toolkit_texts_;
  Application app_;
};

}  // namespace optics::qt
