// What the calculators read of the user's Windows settings and of the
// running program.
#pragma once

#include <string>

namespace optics::win32 {

// The decimal separator of the user's locale (LOCALE_SDECIMAL of
// LOCALE_NAME_USER_DEFAULT): its first character, "." when it cannot be read.
//   en-US -> U'.'    de-DE -> U','
char32_t ReadUserDecimalSeparator();

// The running program file's name without its directory, from
// GetModuleFileNameW: the input of the application title.
//   C:\Program Files\Optical Calculators\OSTRINE.EXE -> "OSTRINE.EXE"
std::string ProgramFileName();

}  // namespace optics::win32
