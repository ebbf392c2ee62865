/*
 * Answers one request line of the conversion probe: the line is read as a JSON object, its "op"
 * picks parse, format or power, and the result goes back as one JSON line. Small helpers check
 * each member and throw BadRequest with a reason, which AnswerLine turns into a "bad request"
 * answer. A failure of the numeric library comes back as the name of its class with its message,
 * and after each one the arithmetic environment is set up again so the next line starts from the
 * same state.
 */
#include "numtext_request.h"

#include <limits>
#include <optional>
#include <typeinfo>

#include "numeric/bit_patterns.h"
#include "json_lines/json_lines.h"
#include "numeric/decimal.h"
#include "numeric/exceptions.h"
#include "numeric/extended.h"
#include "numeric/fpu_environment.h"
#include "numeric/power.h"
#include "numeric/utf8.h"

namespace optics::numtext {
namespace {

using json_lines::Json;

// A line that is no valid request; message says why.
struct BadRequest {
  std::string message;
};

std::string Quoted(std::string_view name) { return "member \"" + std::string(name) + "\""; }

// The member named name, or nullptr when absent (the reading refuses a name
// given twice).
const Json* Optional(const Json& request, std::string_view name) {
  const auto found = request.find(name);
  return found == request.end() ? nullptr : &*found;
}

const Json& Required(const Json& request, std::string_view name) {
  const Json* v = Optional(request, name);
  // The member is named in the reason, e.g. missing member "text".
  if (!v) throw BadRequest{"missing " + Quoted(name)};
  return *v;
}

const std::string& AsString(const Json& v, std::string_view name) {
  if (!v.is_string()) throw BadRequest{Quoted(name) + " must be a string"};
  return v.get_ref<const std::string&>();
}

Extended ExtendedMember(const Json& v, std::string_view name) {
  const std::string& hex = AsString(v, name);
  // The length is checked before the digits, so each fault gets its own message.
  if (hex.size() != kExtendedHexDigits) {
    throw BadRequest{Quoted(name) +
                     " must be exactly 20 hex digits (sign and exponent, then the significand)"};
  }
  const auto value = ExtendedFromHex(hex);
  if (!value) throw BadRequest{Quoted(name) + " has a character that is not a hex digit"};
  return *value;
}

double DoubleMember(const Json& v, std::string_view name) {
  const std::string& hex = AsString(v, name);
  if (hex.size() != kDoubleHexDigits) {
    throw BadRequest{Quoted(name) + " must be exactly 16 hex digits (the bits of a double)"};
  }
  const auto value = DoubleFromHex(hex);
  if (!value) throw BadRequest{Quoted(name) + " has a character that is not a hex digit"};
  return *value;
}

char32_t Separator(const Json& request) {
  const Json* v = Optional(request, "sep");
  // Without "sep" the separator is a point.
  if (!v) return U'.';
  const std::string& s = AsString(*v, "sep");
  std::size_t i = 0;
  char32_t c = 0;
  // utf8::Next must read one character and end at the string's end, so an empty or two-character
  // string is refused while a two-byte é passes.
  if (s.empty() || !utf8::Next(s, i, c) || i != s.size()) {
    throw BadRequest{Quoted("sep") + " must be exactly one character"};
  }
  return c;
}

// An integer written as one (7, not 7.0 or 70e-1) in the int range.
std::optional<int> Precision(const Json& request) {
  const Json* v = Optional(request, "precision");
  if (!v) return std::nullopt;
  if (!v->is_number()) throw BadRequest{Quoted("precision") + " must be a number"};
  // The JSON reader keeps 7.0 and 70e-1 as floating values, so they fail here though their value
  // is whole.
  if (!v->is_number_integer()) {
    throw BadRequest{Quoted("precision") +
                     " must be an integer, written without a point or an exponent"};
  }
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Anything outside the int range, e.g. 3000000000, gives nothing here.
  const auto p = json_lines::IntegerIn(*v, kLeast, std::numeric_limits<int>::max());
  if (!p) throw BadRequest{Quoted("precision") + " must be an integer in the int range"};
  return p;
}

// The name of the failure class, most derived first.
const char* ClassName(const Exception& e) {
  if (dynamic_cast<const EZeroDivide*>(&e)) return "EZeroDivide";
  if (dynamic_cast<const EInvalidOp*>(&e)) return "EInvalidOp";
  if (dynamic_cast<const EOverflow*>(&e)) return "EOverflow";
  if (dynamic_cast<const EUnderflow*>(&e)) return "EUnderflow";
  if (dynamic_cast<const EMathError*>(&e)) return "EMathError";
  if (dynamic_cast<const EExternal*>(&e)) return "EExternal";
  if (dynamic_cast<const EConvertError*>(&e)) return "EConvertError";
  if (dynamic_cast<const EAbort*>(&e)) return "EAbort";
  // A class not listed above is named Exception.
  return "Exception";
}

// The error answer has two members, error and message.
Json Failure(std::string error, std::string message) {
  Json answer;
  answer["error"] = std::move(error);
  answer["message"] = std::move(message);
  return answer;
}

Json ParseOp(const Json& request) {
  const std::string& text = AsString(Required(request, "text"), "text");
  const char32_t separator = Separator(request);
  // An Exception from the conversion reaches the handler in Answer.
  const Extended v = StrToFloat(text, separator);
  Json answer;
  answer["extended"] = ExtendedHex(v);
  // An overflow when narrowing keeps the extended result: double_error and message take the place
  // of double, and the environment is restored for later lines.
  try {
    answer["double"] = DoubleHex(Double::Store(v));
  } catch (const EOverflow& e) {
    EstablishArithmeticEnvironment();
    answer["double_error"] = "EOverflow";
    answer["message"] = e.Message();
  }
  return answer;
}

Json FormatOp(const Json& request) {
  const Json* as_double = Optional(request, "double");
  const Json* as_extended = Optional(request, "extended");
  // Exactly one of "double" and "extended" must be given.
  if (as_double && as_extended) {
    throw BadRequest{"give either member \"double\" or member \"extended\", not both"};
  }
  if (!as_double && !as_extended) throw BadRequest{"missing member \"double\" or \"extended\""};
  // Both inputs become an Extended, so the formatting has one path.
  const Extended v = as_double ? Extended(DoubleMember(*as_double, "double"))
                               : Extended(ExtendedMember(*as_extended, "extended"));
  const std::optional<int> precision = Precision(request);
  const char32_t separator = Separator(request);
  Json answer;
  // With a precision the general format is used with that precision and 0 digits; without,
  // FloatToStr's own form.
  answer["text"] = precision ? FloatToStrF(v, FloatFormat::ffGeneral, *precision, 0, separator)
                             : FloatToStr(v, separator);
  return answer;
}

Json PowerOp(const Json& request) {
  // base is read first, so when both are bad the base is reported.
  const Extended base = ExtendedMember(Required(request, "base"), "base");
  const Extended exponent = ExtendedMember(Required(request, "exponent"), "exponent");
  Json answer;
  answer["extended"] = ExtendedHex(Power(base, exponent));
  return answer;
}

Json Answer(std::string_view line) {
  // Refused before parsing, so an empty line gets its own reason.
  if (line.empty()) throw BadRequest{"empty line: expected a JSON object with an \"op\""};
  Json request;
  try {
    request = json_lines::ReadJsonLine(line);
  } catch (const json_lines::LineError& e) {
    // The reader's reason is kept after the prefix.
    throw BadRequest{std::string("not valid JSON: ") + e.what()};
  }
  // Arrays, strings and numbers are refused before any member is looked up.
  if (!request.is_object()) throw BadRequest{"a request must be a JSON object"};
  const std::string& op = AsString(Required(request, "op"), "op");
  // BadRequest is no Exception, so one thrown by an op passes this handler and reaches AnswerLine.
  try {
    if (op == "parse") return ParseOp(request);
    if (op == "format") return FormatOp(request);
    if (op == "power") return PowerOp(request);
  } catch (const Exception& e) {
    // Restored so the next request runs in the same arithmetic environment.
    EstablishArithmeticEnvironment();
    return Failure(ClassName(e), e.Message());
  }
  // Reached when op names none of the three.
  throw BadRequest{"unknown op \"" + op + "\" (expected \"parse\", \"format\" or \"power\")"};
}

}  // namespace

// A BadRequest becomes a "bad request" answer and any other std::exception an "internal error"
// naming its type, so a bad line still gets one JSON line.
std::string AnswerLine(std::string_view line) {
  Json answer;
  try {
    answer = Answer(line);
  } catch (const BadRequest& e) {
    answer = Failure("bad request", e.message);
  } catch (const std::exception& e) {
    EstablishArithmeticEnvironment();
    // typeid's name is implementation-defined text and may be mangled.
    answer = Failure("internal error", std::string(typeid(e).name()) + ": " + e.what());
  }
  return json_lines::WriteJsonLine(answer);
}

}  // namespace optics::numtext
