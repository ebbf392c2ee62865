// A child program with its stdin and stdout connected to us, for what talks
// to a program line by line (the tools' tests, the page driver's Node.js).
// POSIX only; never linked into the programs.
//
// The child's stdin and stdout are sockets rather than pipes: a write to a
// child that has gone fails (Send returns false) instead of raising SIGPIPE
// in the whole process, and no signal's disposition is changed. Its stderr
// is ours; it inherits our environment.
//   ChildProcess cat({"cat"});
//   cat.Send("a\n");             -> true
//   cat.ReadLine();              -> "a"
//   cat.CloseInput();
//   cat.ReadLine();              -> nullopt (it ended its output)
//   cat.Wait();                  -> 0 (waitpid's status)
//   ChildProcess({"/nonexistent"}) throws std::system_error
//     ("cannot start /nonexistent: No such file or directory")
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace optics::process {

class ChildProcess {
 public:
  // Starts argv[0] (found on PATH where it has no '/') with argv as its
  // arguments. Throws std::system_error when it cannot: no such program, not
  // executable (told also under an emulator such as qemu-user), or no
  // sockets or process to be had.
  explicit ChildProcess(const std::vector<std::string>& argv);
  // Closes the child's stdin and our end of its stdout, then waits for it:
  // a child that goes on after both closed keeps the destructor waiting.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Writes all of text to the child's stdin, waiting while it is full.
  // False when the child has closed its stdin (it ended) or ours is closed;
  // throws std::system_error on any other failure.
  bool Send(std::string_view text);
  // Closes the child's stdin: the end of its input. Again does nothing.
  void CloseInput();

  // The next line of the child's stdout without its '\n', waiting for it;
  // nullopt at the end of its output (a last line without '\n' is lost).
  std::optional<std::string> ReadLine();
  // Everything the child writes until it closes its stdout, after what
  // ReadLine read ahead.
  std::string ReadToEnd();
  // Writes all of input to the child's stdin and closes it, while reading
  // everything the child writes until it closes its stdout: one thread,
  // whatever the sizes on either side. A child that ends without reading
  // all of its input just ends.
  std::string Exchange(std::string_view input);

  // Waits for the child to end; its status as waitpid reports it (again,
  // the same status).
  int Wait();

 private:
  // Reads what the child has written into buffered_, waiting for it; false
  // at the end of its output.
  bool ReadMore();

  pid_t pid_ = -1;
  int in_ = -1;   // the child's stdin, our end
  int out_ = -1;  // the child's stdout, our end
  std::string buffered_;  // read past the last line ReadLine gave
  int status_ = -1;
};

// Whether a status Wait gave says the child exited with code.
bool ExitedWith(int status, int code);

}  // namespace optics::process
