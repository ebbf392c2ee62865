// The whole run of a calculator program: the start-up, the one window at its
// designed place, the loop until the window is closed. Each front end
// defines it (shared/qt, shared/win32); a program links the one it runs on,
// so that its main() names no toolkit:
//   int main(int argc, char** argv) {
//     return optics::app::RunProgram(argc, argv, optics::vandrel::MakeVandrelForm);
//   }
#pragma once

#include <memory>

#include "form/form_binding.h"

namespace optics::app {

// Returns the exit code.
int RunProgram(int argc, char** argv, std::unique_ptr<form::FormModel> (*make)());

}  // namespace optics::app
