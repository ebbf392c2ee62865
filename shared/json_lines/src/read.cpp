// The reading: the bytes checked, then nlohmann's SAX parser building the
// value with every member kept and exact integers taken from number texts.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "json_lines/json_lines.h"
#include "numeric/utf8.h"

namespace optics::json_lines {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Refuses a line that is not UTF-8, or holds a NUL: nlohmann's parser takes
// NUL for the end of the text, and would read "[1]\0x" as [1].
//   "[\"\xe2\x82\"]" -> LineError at 2    "1\0" -> LineError at 1
void CheckBytes(std::string_view line) {
  if (line.empty()) throw LineError("empty line", 0);
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t at = i;
    char32_t c = 0;
    if (!utf8::Next(line, i, c)) throw LineError("the line is not UTF-8", at);
    if (c == 0) throw LineError("unexpected NUL", at);
  }
}

// The integer a number text denotes exactly, when it is one in the int64
// range; judged from the digits, never through a double. The decimal point
// may be any character but a digit or an exponent mark: nlohmann hands the
// text over with the C library's point ("," in some locales).
//   "7.0" -> 7    "70e-1" -> 7    "-0.0" -> 0    "1E2" -> 100
//   "-9223372036854775808.0" -> INT64_MIN
//   "7.5" -> nullopt    "7.0000000000000000001" -> nullopt    "1e19" -> nullopt
std::optional<std::int64_t> ExactInteger(std::string_view text) {
  const bool negative = text.starts_with('-');
  std::string digits;      // the significant digits, no leading or trailing '0'
  std::int64_t point = 0;  // |value| = 0.<digits> * 10^point
  bool after_point = false;
  std::size_t i = negative ? 1 : 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (!IsDigit(text[i])) {
      after_point = true;
    } else if (!digits.empty() || text[i] != '0') {
      digits += text[i];
      if (!after_point) ++point;
    } else if (after_point) {
      --point;  // a zero between the point and the first significant digit
    }
  }
  constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;  // far beyond any int64
  const bool exponent_negative = i + 1 < text.size() && text[i + 1] == '-';
  std::int64_t exponent = 0;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return 0;
  point += exponent_negative ? -exponent : exponent;
  const auto n = static_cast<std::int64_t>(digits.size());
  if (point < n || point > 19) return std::nullopt;  // a fraction, or 10^19 or more
  std::uint64_t u = 0;                               // below 10^19: it fits
  for (const char c : digits) u = u * 10 + static_cast<std::uint64_t>(c - '0');
  for (std::int64_t k = n; k < point; ++k) u *= 10;
  constexpr auto kMax = static_cast<std::uint64_t>(INT64_MAX);
  if (u > kMax + (negative ? 1 : 0)) return std::nullopt;
  return negative ? static_cast<std::int64_t>(0 - u) : static_cast<std::int64_t>(u);
}

// nlohmann's message without the "[json.exception.parse_error.101] parse
// error at line 1, column 4: " in front of it, which the offset says better.
//   "[json.exception.out_of_range.406] number overflow parsing '1e400'"
//     -> "number overflow parsing '1e400'"
std::string Reason(std::string_view what) {
  if (const std::size_t at = what.find("] "); what.starts_with('[') && at != what.npos) {
    what.remove_prefix(at + 2);
  }
  if (const std::size_t at = what.find(": "); what.starts_with("parse error") && at != what.npos) {
    what.remove_prefix(at + 2);
  }
  return std::string(what);
}

// Where the bracket stands that opens level kMaxDepth + 1, in a line that
// the parser has read without fault up to there.
//   "[\"[\"," + 256 times "[" -> 261
std::size_t TooDeepAt(std::string_view line) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (in_string) {
      if (c == '\\') ++i;
      if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
      return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return line.size();
}

// nlohmann's SAX interface: builds the value and notes why the parse stopped.
class Builder {
 public:
  bool null() { return Put(nullptr); }
  bool boolean(bool b) { return Put(b); }
  bool number_integer(std::int64_t i) { return Put(i); }
  bool number_unsigned(std::uint64_t u) { return Put(u); }
  bool number_float(double value, const std::string& text) {
    const auto i = ExactInteger(text);
    return i ? Put(*i) : Put(value);
  }
  bool string(std::string& s) { return Put(std::move(s)); }
  bool binary(Json::binary_t&) { return true; }  // no JSON text holds one
  bool key(std::string& k) {
    key_ = std::move(k);
    return true;
  }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  // position: the count of bytes the parser has read, the end counting as one.
  bool parse_error(std::size_t position, const std::string&, const Json::exception& e) {
    reason_ = Reason(e.what());
    position_ = position;
    return false;
  }

  LineError Error(std::string_view line) const {
    if (too_deep_) {
      return LineError("arrays and objects nested deeper than " + std::to_string(kMaxDepth),
                       TooDeepAt(line));
    }
    return LineError(reason_, std::min(position_ - (position_ > 0 ? 1 : 0), line.size()));
  }

  Json& Result() { return root_; }

 private:
  bool Put(Json v) {
    Place(std::move(v));
    return true;
  }

  // Places v in the innermost open array or object (as the root when none
  // is open); the reference holds while v is the innermost open one.
  Json& Place(Json v) {
    if (open_.empty()) return root_ = std::move(v);
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return parent.back();
    }
    auto& members = parent.get_ref<Json::object_t&>();
    members.emplace_back(std::move(key_), std::move(v));  // not emplace: a name twice stays twice
    return members.back().second;
  }

  bool Open(Json empty) {
    if (open_.size() == kMaxDepth) {
      too_deep_ = true;
      return false;
    }
    open_.push_back(&Place(std::move(empty)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Json root_;
  std::vector<Json*> open_;
  std::string key_;
  bool too_deep_ = false;
  std::string reason_;
  std::size_t position_ = 0;
};

}  // namespace

LineError::LineError(const std::string& reason, std::size_t offset)
    : std::runtime_error(reason + " at byte " + std::to_string(offset)), offset_(offset) {}

Json ReadJsonLine(std::string_view line) {
  CheckBytes(line);
  Builder builder;
  if (!Json::sax_parse(line.begin(), line.end(), &builder)) throw builder.Error(line);
  return std::move(builder.Result());
}

}  // namespace optics::json_lines
