// The writing: nlohmann's compact dump, bytes that are not UTF-8 replaced by
// it, with its short escapes (\n) and raw U+007F-U+009F put in the \u00xx
// form the answers have always used.
#include "json_lines/json_lines.h"

namespace optics::json_lines {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// nlohmann writes \b \f \n \r \t for five control characters and U+007F to
// U+009F as they are; the answers have \u00xx for all of them. Outside
// strings the dump has neither a backslash nor a byte above 0x7E, and
// inside them a backslash always begins an escape.
//   ["a\tb<U+007F><U+0085>é"] -> ["a\u0009b\u007f\u0085é"]
std::string LongEscapes(std::string_view dumped) {
  std::string out;
  out.reserve(dumped.size());
  const auto escape = [&](unsigned char c) {
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  };
  for (std::size_t i = 0; i < dumped.size(); ++i) {
    const auto c = static_cast<unsigned char>(dumped[i]);
    const unsigned char next = i + 1 < dumped.size() ? static_cast<unsigned char>(dumped[i + 1]) : 0;
    if (c == '\\') {
      static constexpr std::string_view kShort = "bfnrt";
      static constexpr unsigned char kCode[] = {0x08, 0x0C, 0x0A, 0x0D, 0x09};
      const std::size_t k = kShort.find(static_cast<char>(next));
      if (k != std::string_view::npos) {
        escape(kCode[k]);
      } else {
        out += '\\';
        out += static_cast<char>(next);  // \\, \" or \u00xx
      }
      ++i;
    } else if (c == 0x7F) {
      escape(c);
    } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080-U+009F
      escape(next);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

std::string WriteJsonLine(const Json& value) {
  return LongEscapes(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace optics::json_lines
