/*
 * Reads two facts of the running process: the user's decimal separator and the program's file name
 * without its directory.
 */
#include "win32/user_settings.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace optics::win32 {

char32_t ReadUserDecimalSeparator() {
  wchar_t text[8] = {};
  const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
  // n counts the terminating null, so below 2 no character was read and a point is used.
  if (n < 2 || text[0] == L'\0') return U'.';
  // A surrogate pair becomes one code point: D835 DFD8 gives 0x10000 + (0x35 << 10) + 0x3D8 =
  // 0x1D7D8.
  if (text[0] >= 0xD800 && text[0] < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000) {
    return 0x10000 + ((static_cast<char32_t>(text[0]) - 0xD800) << 10) +
           (static_cast<char32_t>(text[1]) - 0xDC00);
  }
  return static_cast<char32_t>(text[0]);
}

std::string ProgramFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    // A result equal to the buffer size means the path was cut, so the buffer doubles and the call
    // repeats.
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  return Utf8(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

}  // namespace optics::win32
