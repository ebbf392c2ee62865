// The system's window classes a calculator's window is made of: the
// window's own (its procedure, the program's icon, the button-face colour)
// and, for each kind of control, the standard control class and styles that
// show it.
//   Label -> STATIC, left-aligned, no & prefix    Edit -> EDIT with a sunken edge
#pragma once

#include <windows.h>

#include "form/form_description.h"

namespace optics::win32 {

// The class name of the calculators' windows.
inline constexpr wchar_t kWindowClass[] = L"OpticalCalculatorWindow";

// Registers kWindowClass with procedure, once for the process; loads the
// RichEdit control's library first.
void RegisterWindowClass(WNDPROC procedure);

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

// The standard control class and styles of a control of kind.
ControlClass ClassOf(form::ControlKind kind);

}  // namespace optics::win32
