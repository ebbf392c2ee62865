// The programs the window driver can play, by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/form_binding.h"

namespace optics::drive {

const std::vector<form::ProgramEntry>& Programs();
const form::ProgramEntry* FindProgram(std::string_view name);

}  // namespace optics::drive
