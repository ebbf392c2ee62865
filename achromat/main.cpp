/*
 * Starts the program, handing RunProgram the factory of Ostrine's form.
 */
#include "ostrine_form.h"
#include "app/run_program.h"

int main(int argc, char** argv) {
  return optics::app::RunProgram(argc, argv, optics::ostrine::MakeOstrineForm);
}
