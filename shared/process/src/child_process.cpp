#include "process/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace optics::process {
namespace {

std::system_error SystemError(int error, const std::string& what) {
  return std::system_error(error, std::generic_category(), what);
}

// A connected pair of stream sockets, both ends closed on exec.
void SocketPair(int (&ends)[2]) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw SystemError(errno, "socketpair");
  }
}

bool ChildHasGone(int error) { return error == EPIPE || error == ECONNRESET; }

// Starts args[0] (on PATH) with in and out as its stdin and stdout; 0, or
// the errno of what failed. Not posix_spawnp: where a vfork is emulated by
// a fork (qemu-user, which runs the aarch64 tests), it starts a program that
// does not exist as a child that exits with 127. Here the child writes the
// failed exec's errno into a pipe that closes on a successful exec.
int Spawn(char* const* args, int in, int out, pid_t& pid) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  pid = fork();
  if (pid == 0) {
    // dup2 leaves the copies open across the exec; the originals close
    if (dup2(in, STDIN_FILENO) >= 0 && dup2(out, STDOUT_FILENO) >= 0) execvp(args[0], args);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
    _exit(127);
  }
  const int forked = errno;
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    return forked;
  }
  int error = 0;
  ssize_t n;
  while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (n != static_cast<ssize_t>(sizeof error)) return 0;  // closed by the exec
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return error;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  if (argv.empty()) throw SystemError(EINVAL, "cannot start a program without a name");
  int in[2], out[2];
  SocketPair(in);
  try {
    SocketPair(out);
  } catch (...) {
    close(in[0]);
    close(in[1]);
    throw;
  }
  std::vector<std::string> words = argv;
  std::vector<char*> args;
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = Spawn(args.data(), in[1], out[1], pid);
  close(in[1]);
  close(out[1]);
  if (spawned != 0) {
    close(in[0]);
    close(out[0]);
    throw SystemError(spawned, "cannot start " + argv[0]);
  }
  pid_ = pid;
  in_ = in[0];
  out_ = out[0];
}

ChildProcess::~ChildProcess() {
  CloseInput();
  if (out_ >= 0) close(out_);
  Wait();
}

bool ChildProcess::Send(std::string_view text) {
  while (!text.empty()) {
    if (in_ < 0) return false;
    const ssize_t n = send(in_, text.data(), text.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && ChildHasGone(errno)) return false;
    if (n < 0) throw SystemError(errno, "cannot write to the child");
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void ChildProcess::CloseInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

bool ChildProcess::ReadMore() {
  char buf[65536];
  for (;;) {
    const ssize_t n = out_ < 0 ? 0 : read(out_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffered_.append(buf, static_cast<std::size_t>(n));
    return true;
  }
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::size_t searched = 0;
  std::size_t end;
  while ((end = buffered_.find('\n', searched)) == std::string::npos) {
    searched = buffered_.size();
    if (!ReadMore()) return std::nullopt;
  }
  std::string line = buffered_.substr(0, end);
  buffered_.erase(0, end + 1);
  return line;
}

std::string ChildProcess::ReadToEnd() {
  while (ReadMore()) {
  }
  return std::exchange(buffered_, {});
}

std::string ChildProcess::Exchange(std::string_view input) {
  // poll on both: the input goes in as the child reads it, so that neither
  // side waits for the other with a full buffer.
  if (input.empty()) CloseInput();
  while (out_ >= 0) {
    pollfd fds[2] = {{out_, POLLIN, 0}, {in_, POLLOUT, 0}};
    const int ready = poll(fds, in_ >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) throw SystemError(errno, "poll");
    if (in_ >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = send(in_, input.data(), input.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) input.remove_prefix(static_cast<std::size_t>(n));
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || input.empty()) CloseInput();
    }
    if ((fds[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0 && !ReadMore()) break;
  }
  CloseInput();
  return std::exchange(buffered_, {});
}

int ChildProcess::Wait() {
  if (pid_ > 0) {
    while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  return status_;
}

bool ExitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

}  // namespace optics::process
