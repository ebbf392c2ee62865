#include "app/run_program.h"

#include "qt/calculator_window.h"
#include "qt/startup.h"

namespace optics::app {

int RunProgram(int argc, char** argv, std::unique_ptr<form::FormModel> (*make)()) {
  qt::Startup start(argc, argv);
  const std::unique_ptr<form::FormModel> form = make();
  // The launcher entry's id, so that a desktop shell finds the entry and its
  // icon:  "Vandrel" -> "io.github.opticalcalculators.vandrel"
  QGuiApplication::setDesktopFileName(
      QString::fromStdString(std::string(OPTICAL_DESKTOP_ID_PREFIX) + "." + form->Description().caption)
          .toLower());
  qt::CalculatorWindow window(*form, start.App());
  window.ShowAtDesignedPlace();
  return QApplication::exec();
}

}  // namespace optics::app
