// The message loop of a calculator window on Windows (app/run_program.h is
// the whole run).
#pragma once

#include <windows.h>

namespace optics::win32 {

// The message loop's step for one message: the window's own keys first
// (CalculatorWindow::TranslateKey), then the controls'.
class CalculatorWindow;
void DispatchToWindow(CalculatorWindow& window, MSG& message);

}  // namespace optics::win32
