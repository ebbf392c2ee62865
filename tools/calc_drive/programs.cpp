/*
 * Lists the three programs the window driver can play, each with the function that makes its form,
 * and finds one by exact name.
 */
#include "programs.h"

#include "corvale_form.h"
#include "ostrine_form.h"
#include "vandrel_form.h"

namespace optics::drive {

const std::vector<form::ProgramEntry>& Programs() {
  // Built at the first call; FindProgram's pointers point into it.
  static const std::vector<form::ProgramEntry> programs = {
      {"Vandrel", vandrel::MakeVandrelForm},
      {"Corvale", corvale::MakeCorvaleForm},
      {"Ostrine", ostrine::MakeOstrineForm},
  };
  return programs;
}

const form::ProgramEntry* FindProgram(std::string_view name) {
  for (const form::ProgramEntry& p : Programs()) {
    if (name == p.name) return &p;
  }
  return nullptr;
}

}  // namespace optics::drive
