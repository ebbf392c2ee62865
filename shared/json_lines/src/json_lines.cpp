// nlohmann's SAX parser builds the value over the line's bytes, counted as it
// reads them, and is stopped at a level too deep or a name given twice.
#include "json_lines/json_lines.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace optics::json_lines {
namespace {

// The line's bytes as nlohmann takes them, one at a time, counting in *read
// how many it has taken: in the SAX call for a bracket or a name, up to the
// last byte of that token.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using reference = const char&;

  reference operator*() const { return *at; }
  CountingIterator& operator++() {
    ++at;
    ++*read;
    return *this;
  }
  bool operator==(const CountingIterator& other) const { return at == other.at; }

  const char* at;
  std::size_t* read;
};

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

// nlohmann's SAX interface: builds the value, or notes why the parse stopped.
struct Builder {
  bool null() { return Put(nullptr); }
  bool boolean(bool b) { return Put(b); }
  bool number_integer(std::int64_t i) { return Put(i); }
  bool number_unsigned(std::uint64_t u) { return Put(u); }
  bool number_float(double d, const std::string&) { return Put(d); }
  bool string(std::string& s) { return Put(std::move(s)); }
  bool binary(Json::binary_t&) { return true; }  // no JSON text holds one
  bool key(std::string& k) {
    if (!open.back().names.insert(k).second) {
      return Stop("member \"" + k + "\" given twice", read - 1);  // at its closing quote
    }
    name = std::move(k);
    return true;
  }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  // position: the count of bytes the parser has read, the end counting as one.
  bool parse_error(std::size_t position, const std::string&, const Json::exception& e) {
    return Stop(Reason(e.what()), std::min(position - (position > 0 ? 1 : 0), size));
  }

  // Places v in the innermost open array or object (as the root when none
  // is open); the reference holds while v is the innermost open one.
  Json& Place(Json v) {
    if (open.empty()) return root = std::move(v);
    Json& parent = *open.back().value;
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return parent.back();
    }
    auto& members = parent.get_ref<Json::object_t&>();
    members.emplace_back(std::move(name), std::move(v));  // a new name (key()): no search
    return members.back().second;
  }

  bool Put(Json v) {
    Place(std::move(v));
    return true;
  }

  bool Open(Json empty) {
    if (open.size() == kMaxDepth) {
      return Stop("arrays and objects nested deeper than " + std::to_string(kMaxDepth),
                  read - 1);  // at the bracket
    }
    open.push_back({&Place(std::move(empty)), {}});
    return true;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  bool Stop(const std::string& reason, std::size_t at) {
    error.emplace(reason, at);
    return false;
  }

  const std::size_t size;  // of the line
  const std::size_t& read;  // the bytes nlohmann has taken (CountingIterator)
  Json root{};
  struct Level {
    Json* value;
    std::unordered_set<std::string> names;  // of an object's members so far
  };
  std::vector<Level> open{};
  std::string name{};  // of the member whose value comes next
  std::optional<LineError> error{};
};

}  // namespace

LineError::LineError(const std::string& reason, std::size_t offset)
    : std::runtime_error(reason + " at byte " + std::to_string(offset)), offset_(offset) {}

Json ReadJsonLine(std::string_view line) {
  if (line.empty()) throw LineError("empty line", 0);
  if (const std::size_t at = line.find('\0'); at != line.npos) throw LineError("unexpected NUL", at);
  std::size_t read = 0;
  Builder builder{line.size(), read};
  const CountingIterator first{line.data(), &read}, last{line.data() + line.size(), &read};
  if (!Json::sax_parse(first, last, &builder)) throw *builder.error;
  return std::move(builder.root);
}

std::string WriteJsonLine(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<int> IntegerIn(const Json& v, int least, int most) {
  if (!v.is_number_integer()) return std::nullopt;  // a double, however whole
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX) return std::nullopt;
  const auto i = v.get<std::int64_t>();
  if (i < least || i > most) return std::nullopt;
  return static_cast<int>(i);
}

}  // namespace optics::json_lines
