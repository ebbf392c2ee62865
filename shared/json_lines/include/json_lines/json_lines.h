// The JSON of the probes (the conversion probe, the window driver): one JSON
// text per line in, one per line out, with nlohmann::json. Ours is what it
// leaves to its user: a NUL, a depth cap, names given twice, the byte of a fault.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace optics::json_lines {

// Members keep the order of the text (or of their insertion).
using Json = nlohmann::ordered_json;

// A line that is no JSON line. what() is "<reason> at byte <offset>", the
// offset counted in bytes of the line from 0.
class LineError : public std::runtime_error {
 public:
  LineError(const std::string& reason, std::size_t offset);
  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

// Arrays and objects nested deeper than this make no JSON line, so that
// what copies, compares or writes a value read (recursively, as nlohmann
// does) stays far from the end of the stack.
inline constexpr std::size_t kMaxDepth = 256;

// Reads one line as one JSON text (RFC 8259) with nlohmann's strict parser:
// one value, space around it, UTF-8, a leading byte order mark skipped; an
// integer text gives an integer (int64, or uint64 up to 2^64 - 1), any other
// number a double (7.0 too), none beyond the double range. Refused beyond
// nlohmann: a NUL (to nlohmann the end of the text), nesting deeper than
// kMaxDepth, two members of one name. The offset of a LineError is that of
// the NUL, or else of the byte the parser read last: the last byte of the
// token refused (the bracket one level too deep, the closing quote of the
// name given again), or the line's length when it ended too soon. The reason
// is nlohmann's message without "[json.exception...] parse error at line 1,
// column N: ". Time and memory are linear in the length of the line.
//   "[1,]"  -> "syntax error while parsing value - unexpected ']'; expected
//              '[', '{', or a literal at byte 3"
//   "[1e400]"      -> "number overflow parsing '1e400' at byte 5"
//   "{\"a\":1,\"a\":2}" -> "member \"a\" given twice at byte 9"
//   "[1]\0" -> "unexpected NUL at byte 3"    "" -> "empty line at byte 0"
//   257 times "["  -> "arrays and objects nested deeper than 256 at byte 256"
// Throws LineError.
Json ReadJsonLine(std::string_view line);

// Compact JSON on one line as nlohmann's dump() writes it, members in their
// order; bytes that are not UTF-8 become U+FFFD (one for each ill-formed
// sequence). Never throws but for memory.
//   {"a":[1,true,null],"b":"x\ny\u00e9\u007f"} -> {"a":[1,true,null],"b":"x\nyé<U+007F>"}
std::string WriteJsonLine(const Json& value);

// The integer v holds when it is one (read from an integer text, not 7.0)
// from least to most; nullopt for any other value.
std::optional<int> IntegerIn(const Json& v, int least, int most);

}  // namespace optics::json_lines
