// A tool started for its test, talked to through its stdin and stdout
// (process/child_process.h); in a cross build through the emulator, as the
// test itself runs. Its stderr is the test's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "process/child_process.h"

namespace optics::testing {

// Starts program without arguments; nullptr, with a test failure saying
// why, when it cannot start.
std::unique_ptr<process::ChildProcess> StartTool(const char* program);

// What a tool wrote and how it ended.
struct ChildRun {
  std::string output;
  int status = -1;  // as waitpid reports it

  // The output split into lines; adds a test failure when the output does
  // not end with '\n'.
  std::vector<std::string> Lines() const;
  // Whether the tool exited with status 0.
  bool ExitedCleanly() const;
};

// Runs program with input on its stdin while its output is read
// (ChildProcess::Exchange: neither side can block the other).
ChildRun RunWithInput(const char* program, const std::string& input);

}  // namespace optics::testing
