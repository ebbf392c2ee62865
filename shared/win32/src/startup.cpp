/*
 * Builds the Win32 start-up: the common controls are initialised before the application object,
 * whose title is derived from the program's file name.
 */
#include "win32/startup.h"

#include <windows.h>
#include <commctrl.h>

#include "win32/user_settings.h"

namespace optics::win32 {

std::string Startup::AfterToolkit(std::string title) const {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  steps_.AfterToolkit();
  return app::Startup::Title(ProgramFileName(), std::move(title));
}

// AfterToolkit uses steps_, so steps_ has to be declared before app_.
Startup::Startup(std::string title)
    : steps_(ReadUserDecimalSeparator), app_(AfterToolkit(std::move(title))) {}

}  // namespace optics::win32
