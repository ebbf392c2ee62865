// The JSON of the probes (the conversion probe, the window driver): one JSON
// text per line in, one per line out, read and written with nlohmann::json.
// A line that is no JSON gets nlohmann's own reason and the byte where its
// parser stopped; the writing keeps the form the answers have always had.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace optics::json_lines {

// Members keep the order of the text (or of their insertion).
using Json = nlohmann::ordered_json;

// A line that is no JSON. what() is "<reason> at byte <offset>", the offset
// counted in bytes of the line from 0.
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
// a single value of any kind with optional space, tab, LF or CR around it;
// no comments, trailing commas, single quotes, leading zeros, NaN. As
// nlohmann reads it, a leading byte order mark is skipped, an escaped
// surrogate without its partner is no JSON, and neither is a number beyond
// the double range. Beyond nlohmann:
//  - an object keeps every member in the order of the text, a name given
//    twice included; find() and operator[] reach the first;
//  - a number is held as an integer when its text denotes one exactly in
//    the int64 range (7, 7.0, 70e-1), as an unsigned integer when it is
//    written as one above that range and below 2^64, else as its nearest
//    double (7.0000000000000000001 -> 7.0);
//  - a line that is not UTF-8, or holds a NUL byte (to nlohmann the end of
//    the text), is refused before it is parsed.
// The offset of a LineError is that of the first byte that is not UTF-8,
// of the NUL, of the bracket one level too deep, or else of the byte the
// parser read last: the last byte of the token it refused, or the length of
// the line when the line ended too soon. The reason is nlohmann's message
// without its "[json.exception...] parse error at line 1, column N: ".
// Time and memory are linear in the length of the line.
//   "[1, \"a\"]"       -> [1,"a"]
//   "{\"a\":1,\"a\":2}" -> both members, find("a") -> 1
//   "[1,]"  -> LineError "syntax error while parsing value - unexpected ']';
//              expected '[', '{', or a literal at byte 3"
//   "{"     -> LineError "syntax error while parsing object key - unexpected
//              end of input; expected string literal at byte 1"
//   "[1e400]"        -> LineError "number overflow parsing '1e400' at byte 5"
//   "[\"a\xff\"]"    -> LineError "the line is not UTF-8 at byte 3"
//   "[1]\0"          -> LineError "unexpected NUL at byte 3"
//   ""               -> LineError "empty line at byte 0"
//   257 times "["    -> LineError "arrays and objects nested deeper than 256 at byte 256"
// Throws LineError.
Json ReadJsonLine(std::string_view line);

// Compact JSON on one line, members in their order. In strings, '"' and '\'
// are escaped with a backslash, U+0000-U+001F, U+007F and U+0080-U+009F as
// \u00xx (lower-case hex), and everything else is written as UTF-8; bytes
// that are not UTF-8 become U+FFFD (one for each ill-formed sequence, as
// nlohmann replaces them). The answers hold no floating-point numbers
// (values travel as hex bit patterns); one would be written the way nlohmann
// writes it (2.0 -> "2.0"). Never throws but for memory.
//   {"a":[1,true,null],"b":"x\ny\u00e9\u007f"} -> {"a":[1,true,null],"b":"x\u000ayé\u007f"}
std::string WriteJsonLine(const Json& value);

}  // namespace optics::json_lines
