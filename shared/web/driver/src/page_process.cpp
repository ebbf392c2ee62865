/*
 * Runs the page driver as a child process started with node, script and site as its arguments,
 * exchanging one JSON line each way per request. FromEnvironment fills the options from
 * environment variables or build-time defaults. The constructor turns a start failure into a
 * runtime_error prefixed "page driver: ", and Ask throws for a process that has ended or an answer
 * carrying "error".
 */
#include "web_driver/page_process.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace optics::web {
namespace {

// An unset variable and an empty one both give the default.
std::string EnvironmentOr(const char* name, const std::string& otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : otherwise;
}

// Built and returned rather than thrown here, so each caller throws it at its own point.
std::runtime_error ProcessEnded() {
  return std::runtime_error("page driver: the process ended (is Node.js with tools/web's "
                            "node_modules there? its stderr says more)");
}

process::ChildProcess Start(const PageProcessOptions& options) {
  try {
    return process::ChildProcess({options.node, options.script, options.site});
  } catch (const std::system_error& e) {
    throw std::runtime_error(std::string("page driver: ") + e.what());
  }
}

}  // namespace

PageProcessOptions PageProcessOptions::FromEnvironment() {
  return {EnvironmentOr("OPTICAL_NODE", "node"), OPTICAL_PAGE_DRIVER_SCRIPT,
          EnvironmentOr("OPTICAL_WEB_SITE", OPTICAL_WEB_SITE_DEFAULT)};
}

PageProcess::PageProcess(const PageProcessOptions& options) : child_(Start(options)) {}

json_lines::Json PageProcess::Ask(const json_lines::Json& request) {
  // A process that has ended, however soon, is told as such.
  if (!child_.Send(json_lines::WriteJsonLine(request) + '\n')) throw ProcessEnded();
  // No line back means the child's stdout has closed, which is an ended process just like a failed
  // send.
  const std::optional<std::string> line = child_.ReadLine();
  if (!line) throw ProcessEnded();
  json_lines::Json answer = json_lines::ReadJsonLine(*line);
  const auto error = answer.find("error");
  // A string error is shown as it is; any other JSON value is shown as its dump.
  if (error != answer.end()) {
    throw std::runtime_error("page driver: " + (error->is_string() ? error->get<std::string>() : error->dump()));
  }
  return answer;
}

}  // namespace optics::web
