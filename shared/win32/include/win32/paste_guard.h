// The pastes an edit or memo control takes: every WM_PASTE, which the
// system's edit control also sends itself for Ctrl+V and its context menu's
// Paste (Shift+Insert is turned into one here), first asks app (app::Application::AcceptsPaste). A
// text with a line longer than app::kLongestPastedLine is refused with a
// box, and the control keeps its text: the system's edit control under Wine
// lays out such a line in time that grows with the square of its length.
//   clipboard "1.5"            -> pasted as always
//   clipboard 10,000,000 x "1" -> the box, the control unchanged
#pragma once

#include <windows.h>

#include "app/application.h"

namespace optics::win32 {

// Subclasses control for the life of the control; app must outlive it.
void GuardPastes(HWND control, app::Application& app);

}  // namespace optics::win32
