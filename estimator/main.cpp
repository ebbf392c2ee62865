/*
 * Starts the program, handing RunProgram the factory of Vandrel's form.
 */
#include "app/run_program.h"
#include "vandrel_form.h"

int main(int argc, char** argv) {
  return optics::app::RunProgram(argc, argv, optics::vandrel::MakeVandrelForm);
}
