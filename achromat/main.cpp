#include "ostrine_form.h"
#include "qt/run_program.h"

int main(int argc, char** argv) {
  return optics::qt::RunProgram(argc, argv, optics::ostrine::MakeOstrineForm);
}
