// JSON text written by the module's exports without a JSON library (the
// module carries none; shared/json_lines is for the tools that read it).
// A string is quoted with every character JSON does not allow as it is
// escaped: the quote, the backslash, and the control characters below
// U+0020 (the short escapes where JSON has one, \u00XX for the rest).
// Other bytes pass as they are, so UTF-8 text stays UTF-8.
//   JsonString("nd")        -> "\"nd\""
//   JsonString("a\"b\\c")   -> "\"a\\\"b\\\\c\""
//   JsonString("x\ny\x01")  -> "\"x\\ny\\u0001\""
//   JsonString("傾角２")     -> "\"傾角２\""
#pragma once

#include <string>
#include <string_view>

namespace optics::web {

inline std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

}  // namespace optics::web
