// Text at the Windows API: UTF-8 inside the programs, UTF-16 at every W
// function. No ANSI code page anywhere, so the Japanese texts show on every
// language of Windows.
//   Wide("計算") -> L"\u8a08\u7b97"     Utf8(L"\u8a08\u7b97") -> "計算"
// Ill-formed input becomes U+FFFD.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace optics::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

// A window's text (a control's, a caption), as the system holds it.
std::wstring TextOf(HWND window);

}  // namespace optics::win32
