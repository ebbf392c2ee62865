// The programs by name, with the factory of each one's form: for what makes
// a program's form without its own main(), such as the window driver and the
// benchmarks. The list is programs.txt at the top of the project; the
// library optical_program_list (optical_program_list_other on the back end
// not chosen) defines these from it.
#pragma once

#include <string_view>
#include <vector>

#include "form/form_binding.h"

namespace optics::form::inline OPTICAL_EXTENDED_NAMESPACE {

// Every program, in the order of programs.txt.
const std::vector<ProgramEntry>& Programs();

// The program of that name, or nullptr.
//   "Vandrel" -> its entry    "vandrel" -> nullptr    "" -> nullptr
const ProgramEntry* FindProgram(std::string_view name);

}  // namespace optics::form::inline OPTICAL_EXTENDED_NAMESPACE
