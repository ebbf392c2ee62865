#include "win32/run_program.h"

#include "app/run_program.h"
#include "win32/calculator_window.h"
#include "win32/startup.h"

namespace optics::win32 {

void DispatchToWindow(CalculatorWindow& window, MSG& message) {
  if (window.TranslateKey(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace optics::win32

namespace optics::app {

// The arguments are not used: the calculators have no command line, and the
// application title comes from GetModuleFileNameW.
int RunProgram(int, char**, std::unique_ptr<form::FormModel> (*make)()) {
  win32::Startup start;
  const std::unique_ptr<form::FormModel> form = make();
  win32::CalculatorWindow window(*form, start.App(), start.Steps(), true);
  window.Show(SW_SHOWDEFAULT);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) win32::DispatchToWindow(window, message);
  return static_cast<int>(message.wParam);
}

}  // namespace optics::app
