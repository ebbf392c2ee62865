// What the Win32 window tests share with their main(): the start-up steps of
// the process, so that a test can make windows as the programs do.
#pragma once

#include "app/startup.h"

namespace optics::win32::testing {

const app::Startup& Steps();

}  // namespace optics::win32::testing
