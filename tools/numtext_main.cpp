// numtext_probe: the conversion probe. Reads request lines on stdin (LF or
// CR LF), writes one answer line per request line on stdout, in order, and
// flushes after each; see numtext_request.h for the requests. On Windows
// too the lines end in a bare LF, and every byte of a request counts (the
// streams are binary, so a Ctrl+Z is no end of input).
#include <cstdio>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "numeric/fpu_environment.h"
#include "numtext_request.h"

int main() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  optics::EstablishArithmeticEnvironment();
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::cout << optics::numtext::AnswerLine(line) << '\n' << std::flush;
    if (!std::cout) return 1;
  }
  return 0;
}
