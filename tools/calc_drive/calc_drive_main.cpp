// The window driver: reads one JSON scenario per line on stdin and answers
// one JSON line each, in order, flushing each. Plays the scenarios on the Qt
// front end, on Qt's offscreen platform unless another is chosen.
#include <iostream>
#include <string>

#include "driver/scenario.h"
#include "json_lines/json_lines.h"
#include "programs.h"
#include "qt/startup.h"
#include "qt_driver/qt_window_driver.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  optics::qt::InstallQuietOffscreenMessages();
  optics::qt::Startup start(argc, argv, "calc-drive");  // as the programs start
  const optics::driver::DriverFactory windows =
      optics::qt::QtDriverFactory(start.App(), optics::drive::FindProgram);

  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    optics::json_lines::Json answer;
    try {
      answer = optics::driver::PlayScenario(windows, optics::json_lines::ReadJsonLine(line));
    } catch (const std::exception& e) {
      answer["error"] = std::string("bad request: ") + e.what();
    }
    std::cout << optics::json_lines::WriteJsonLine(answer) << '\n' << std::flush;
  }
  return 0;
}
