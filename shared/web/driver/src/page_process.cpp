#include "web_driver/page_process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace optics::web {
namespace {

std::string EnvironmentOr(const char* name, const std::string& otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : otherwise;
}

std::runtime_error SystemError(const std::string& what) {
  return std::runtime_error(what + ": " + std::strerror(errno));
}

std::runtime_error ProcessEnded() {
  return std::runtime_error("page driver: the process ended (is Node.js with tools/web's "
                            "node_modules there? its stderr says more)");
}

}  // namespace

PageProcessOptions PageProcessOptions::FromEnvironment() {
  return {EnvironmentOr("OPTICAL_NODE", "node"), OPTICAL_PAGE_DRIVER_SCRIPT,
          EnvironmentOr("OPTICAL_WEB_SITE", OPTICAL_WEB_SITE_DEFAULT)};
}

// Sockets rather than pipes: a write to a child that has gone fails with
// EPIPE (MSG_NOSIGNAL) instead of a SIGPIPE for the whole process.
PageProcess::PageProcess(const PageProcessOptions& options) {
  int in[2], out[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) throw SystemError("socketpair");
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, out) != 0) {
    close(in[0]);
    close(in[1]);
    throw SystemError("socketpair");
  }
  std::vector<std::string> args = {options.node, options.script, options.site};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[1], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[1]);
  close(out[1]);
  if (pid_ < 0) {
    close(in[0]);
    close(out[0]);
    throw SystemError("fork");
  }
  to_child_ = in[0];
  from_child_ = out[0];
}

PageProcess::~PageProcess() {
  close(to_child_);
  close(from_child_);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

std::string PageProcess::ReadLine() {
  for (;;) {
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    char buffer[65536];
    const ssize_t n = recv(from_child_, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw ProcessEnded();
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

json_lines::Json PageProcess::Ask(const json_lines::Json& request) {
  const std::string line = json_lines::WriteJsonLine(request) + '\n';
  for (std::size_t sent = 0; sent < line.size();) {
    const ssize_t n = send(to_child_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    // A process that has ended, however soon, is told as such.
    if (n < 0 && (errno == EPIPE || errno == ECONNRESET)) throw ProcessEnded();
    if (n < 0) throw SystemError("page driver: cannot write to the process");
    sent += static_cast<std::size_t>(n);
  }
  json_lines::Json answer = json_lines::ReadJsonLine(ReadLine());
  const auto error = answer.find("error");
  if (error != answer.end()) {
    throw std::runtime_error("page driver: " + (error->is_string() ? error->get<std::string>() : error->dump()));
  }
  return answer;
}

}  // namespace optics::web
