/*
 * Sets the arithmetic environment and the decimal separator when built, sets the environment again
 * after the toolkit starts and re-reads the separator when settings change, and chooses the window
 * title.
 */
#include "app/startup.h"

#include "app/application_title.h"
#include "numeric/decimal.h"
#include "numeric/fpu_environment.h"

namespace optics::app {

Startup::Startup(SeparatorReader read_separator) : read_separator_(read_separator) {
  EstablishArithmeticEnvironment();
  // read_separator_ is called once here and again on each SettingsChanged, so its result is read
  // again after every change.
  SetDecimalSeparator(read_separator_());
}

void Startup::AfterToolkit() const { EstablishArithmeticEnvironment(); }

void Startup::SettingsChanged() const { SetDecimalSeparator(read_separator_()); }

std::string Startup::Title(std::string_view program_path, std::string given) {
  // A non-empty given title is returned as it stands; an empty one falls back to the title made
  // from the program path.
  if (!given.empty()) return given;
  return ApplicationTitle(program_path);
}

}  // namespace optics::app
