/*
 * Starts a tool as a child process and talks to it for the tests. StartTool builds the command,
 * with any emulator words placed before the program, and turns a failure to start into a test
 * failure and nullptr. RunWithInput builds on StartTool: it feeds the whole input, collects the
 * output and then waits for the exit status. ChildRun then splits that output into lines and
 * judges the exit.
 */
#include "tool_run.h"

#include <algorithm>
#include <system_error>

#include <gtest/gtest.h>

namespace optics::testing {
namespace {

// A cross build runs its programs through the emulator
// (OPTICAL_CHILD_EMULATOR, its words separated by spaces), the tool too.
std::vector<std::string> ToolCommand(const char* program) {
  std::vector<std::string> words;
#ifdef OPTICAL_CHILD_EMULATOR
  const std::string emulator = OPTICAL_CHILD_EMULATOR;
  std::size_t start = 0;
  while (start < emulator.size()) {
    // When no space follows, find gives npos, which min clamps to the string's size. The end >
    // start test skips the empty words that repeated spaces leave, so "a  b" yields only "a" and
    // "b".
    const std::size_t end = std::min(emulator.find(' ', start), emulator.size());
    if (end > start) words.push_back(emulator.substr(start, end - start));
    start = end + 1;
  }
#endif
  words.emplace_back(program);
  return words;
}

}  // namespace

std::unique_ptr<process::ChildProcess> StartTool(const char* program) {
  try {
    return std::make_unique<process::ChildProcess>(ToolCommand(program));
  } catch (const std::system_error& e) {
    ADD_FAILURE() << e.what();
    return nullptr;
  }
}

std::vector<std::string> ChildRun::Lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(output.substr(start, end - start));
  }
  EXPECT_EQ(start, output.size()) << "the output does not end with a line feed";
  return lines;
}

bool ChildRun::ExitedCleanly() const { return process::ExitedWith(status, 0); }

ChildRun RunWithInput(const char* program, const std::string& input) {
  ChildRun run;
  const std::unique_ptr<process::ChildProcess> tool = StartTool(program);
  // If the tool cannot start, the output stays empty and the status stays -1.
  if (tool == nullptr) return run;
  run.output = tool->Exchange(input);
  run.status = tool->Wait();
  return run;
}

}  // namespace optics::testing
