// The conversion probe as the tests use it: request lines into the built
// program through one pipe, answer lines out through another, compared
// byte for byte.
#include <ostream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_run.h"

namespace {

using namespace std::string_literals;
using optics::testing::ChildRun;

// Each call starts a fresh probe process, so nothing carries over between calls. The whole input
// goes to its stdin, then the output is collected and the exit status read.
ChildRun RunProbe(const std::string& input) {
  return optics::testing::RunWithInput(NUMTEXT_PROBE_PATH, input);
}

// One megabyte of spaces before "1.5" shows that leading blanks of any length are skipped. The
// same length of letters comes back whole in the error message, so neither the reading nor the
// answer truncates a long text.
const std::string kMegabyte(1 << 20, ' ');
const std::string kLetters(1 << 20, 'x');

// Closes the quoted text of an EConvertError message, then adds the fixed message tail and closes
// the answer object. Rows write the opening quote and the text themselves and concatenate this
// after them.
#define NOT_A_NUMBER "' は浮動小数点数ではありません\"}"
// The opening of every bad request answer, up to the first character of the message. Each row
// supplies the message and the closing "}. Backslashes in those messages are JSON escapes, such as
// \" for a quote inside the reason.
#define BAD R"({"error":"bad request","message":")"

// One row pairs a request line with the exact answer line expected for it. Its name serves both as
// the gtest parameter name and as the key into answers_. A repeated name would let the later
// answer overwrite the earlier one in the map.
struct Exchange {
  const char* name;
  // Sent without its line ending, because SetUpTestSuite adds '\n'. It must hold no raw line feed
  // of its own, or it would split into two requests and the answer count would no longer match the
  // row count. A \n inside a JSON string here is a backslash and a letter.
  std::string request;
  // The answer line without its '\n', as ChildRun::Lines returns it.
  std::string answer;
};

// Sent as one batch, in this order: every bad line is followed by others.
const std::vector<Exchange> kExchanges = {
    // parse
    {"ParseRoundsOnTheStore", R"({"op":"parse","text":"5.876471"})",
     R"({"extended":"4001bc0c0ce91c8eac00","double":"401781819d2391d6"})"},
    {"ParseNegativeZero", R"({"op":"parse","text":"-0"})",
     R"({"extended":"80000000000000000000","double":"8000000000000000"})"},
    {"ParseCommaSeparator", R"({"op":"parse","text":"1,5","sep":","})",
     R"({"extended":"3fffc000000000000000","double":"3ff8000000000000"})"},
    {"ParseFullWidthCommaSeparator", R"({"op":"parse","text":"1，5","sep":"，"})",
     R"({"extended":"3fffc000000000000000","double":"3ff8000000000000"})"},
    {"ParsePointIsNoCommaSeparator", R"({"op":"parse","text":"1.5","sep":","})",
     R"({"error":"EConvertError","message":"'1.5)" NOT_A_NUMBER},
    {"ParseStoreOverflows", R"({"op":"parse","text":"1e400"})",
     R"({"extended":"452fda763fc8cb9ff9e5","double_error":"EOverflow","message":"浮動小数点数のオーバーフロー"})"},
    {"ParseEmptyText", R"({"op":"parse","text":""})",
     R"({"error":"EConvertError","message":"'' は浮動小数点数ではありません"})"},
    {"ParseFullWidthDigits", R"({"op":"parse","text":"１２"})",
     R"({"error":"EConvertError","message":"'１２)" NOT_A_NUMBER},
    {"ParseControlCharactersEscapedBack", R"({"op":"parse","text":"\u0001\u007f\n"})",
     R"({"error":"EConvertError","message":"'\u0001)" "\x7f" R"(\n)" NOT_A_NUMBER},
    {"ParseMegabyteOfSpaces", R"({"op":"parse","text":")" + kMegabyte + R"(1.5"})",
     R"({"extended":"3fffc000000000000000","double":"3ff8000000000000"})"},
    {"ParseMegabyteOfLetters", R"({"op":"parse","text":")" + kLetters + R"("})",
     R"({"error":"EConvertError","message":"')" + kLetters + NOT_A_NUMBER},
    {"ParseIgnoresOtherMembers", R"({"id":17,"op":"parse","text":"2","sep":"."})",
     R"({"extended":"40008000000000000000","double":"4000000000000000"})"},
    {"ParseRefusesOtherMembersGivenTwice",
     R"({"x":1,"op":"parse","x":[1e308,-1e-999],"text":"2"})",
     BAD R"(not valid JSON: member \"x\" given twice at byte 22"})"},
    {"ParseNestingAtTheDepthLimit",
     R"({"op":"parse","text":"2","x":)" + std::string(255, '[') + std::string(255, ']') + "}",
     R"({"extended":"40008000000000000000","double":"4000000000000000"})"},
    // U+10FFFD as it is and as an escaped pair.
    {"ParseLastPrivateUseCharacter",
     "{\"op\":\"parse\",\"text\":\"\xf4\x8f\xbf\xbd\\udbff\\udffd\"}",
     "{\"error\":\"EConvertError\",\"message\":\"'\xf4\x8f\xbf\xbd\xf4\x8f\xbf\xbd" NOT_A_NUMBER},
    {"ParseC1AsUtf8AndTabEscapedBack", R"({"op":"parse","text":"\u0085\t\u009f\u00a0"})",
     R"({"error":"EConvertError","message":"')" "\xc2\x85" R"(\t)" "\xc2\x9f\xc2\xa0" NOT_A_NUMBER},
    // format
    {"FormatAtPrecision7", R"({"op":"format","double":"3fe5555555555555","precision":7})",
     R"({"text":"0.6666667"})"},
    {"FormatWithoutPrecision", R"({"op":"format","double":"3FE5555555555555"})",
     R"({"text":"0.666666666666667"})"},
    {"FormatPrecisionClampedUp", R"({"op":"format","double":"3fe5555555555555","precision":0})",
     R"({"text":"0.67"})"},
    {"FormatPrecisionIntMin",
     R"({"op":"format","double":"3fe5555555555555","precision":-2147483648})",
     R"({"text":"0.67"})"},
    {"FormatPrecisionWithZeroFraction",
     R"({"op":"format","double":"3fe5555555555555","precision":7.0})",
     BAD R"(member \"precision\" must be an integer, written without a point or an exponent"})"},
    {"FormatPrecisionWithExponent",
     R"({"op":"format","double":"3fe5555555555555","precision":70e-1})",
     BAD R"(member \"precision\" must be an integer, written without a point or an exponent"})"},
    {"FormatPrecisionWithALongFraction",
     R"({"op":"format","double":"3fe5555555555555","precision":7.0000000000000000001})",
     BAD R"(member \"precision\" must be an integer, written without a point or an exponent"})"},
    {"FormatPrecisionBeyondTheDoubleRange",
     R"({"op":"format","double":"3fe5555555555555","precision":1e400})",
     BAD R"(not valid JSON: number overflow parsing '1e400' at byte 59"})"},
    {"FormatCommaSeparator", R"({"op":"format","double":"3ff8000000000000","sep":","})",
     R"({"text":"1,5"})"},
    // One third in extended has 18 digits of threes; as a double it would not.
    {"FormatExtendedKeepsItsDigits",
     R"({"op":"format","extended":"3ffdaaaaaaaaaaaaaaab","precision":18})",
     R"({"text":"0.333333333333333333"})"},
    {"FormatNegativeInfinity", R"({"op":"format","double":"fff0000000000000"})",
     R"({"text":"-INF"})"},
    {"FormatNaN", R"({"op":"format","double":"7ff8000000000000"})", R"({"text":"NAN"})"},
    {"FormatUnnormal", R"({"op":"format","extended":"40000000000000000001"})",
     R"({"text":"NAN"})"},
    // power
    {"PowerTwoCubed", R"({"op":"power","base":"40008000000000000000","exponent":"4000C000000000000000"})",
     R"({"extended":"40028000000000000000"})"},
    {"PowerZeroToZero", R"({"op":"power","base":"00000000000000000000","exponent":"00000000000000000000"})",
     R"({"extended":"3fff8000000000000000"})"},
    {"PowerZeroDivide", R"({"op":"power","base":"00000000000000000000","exponent":"bfff8000000000000000"})",
     R"({"error":"EZeroDivide","message":"0 による浮動小数点数除算"})"},
    {"PowerInvalidOp", R"({"op":"power","base":"c0028000000000000000","exponent":"3ffdaaaaaaaaaaaaaaab"})",
     R"({"error":"EInvalidOp","message":"不正な浮動小数点数演算命令"})"},
    {"PowerOverflow", R"({"op":"power","base":"40008000000000000000","exponent":"400d9c40000000000000"})",
     R"({"error":"EOverflow","message":"浮動小数点数のオーバーフロー"})"},
    // bad requests
    {"NotJson", "{",
     BAD R"(not valid JSON: syntax error while parsing object key - unexpected end of input; expected string literal at byte 1"})"},
    {"EmptyLine", "", BAD R"(empty line: expected a JSON object with an \"op\""})"},
    {"NotAnObject", R"(["parse"])", BAD R"(a request must be a JSON object"})"},
    {"RawControlCharacter", "{\"op\":\"parse\",\"text\":\"\x01\"}",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: control character U+0001 (SOH) must be escaped to \\u0001; last read: '\"<U+0001>' at byte 22"})"},
    {"NulAfterTheObject", "{\"op\":\"parse\",\"text\":\"1\"}\0"s,
     BAD R"(not valid JSON: unexpected NUL at byte 25"})"},
    {"ByteOrderMarkIsSkipped", "\xef\xbb\xbf{\"op\":\"parse\",\"text\":\"2\"}",
     R"({"extended":"40008000000000000000","double":"4000000000000000"})"},
    {"TrailingComma", R"({"op":"parse",})",
     BAD R"(not valid JSON: syntax error while parsing object key - unexpected '}'; expected string literal at byte 14"})"},
    {"MissingColon", R"({"op" "parse"})",
     BAD R"(not valid JSON: syntax error while parsing object separator - unexpected string literal; expected ':' at byte 12"})"},
    {"EndInsideAnArray", R"({"op":[1,)",
     BAD R"(not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal at byte 9"})"},
    {"ValuesWithoutComma", R"({"op":[1 2]})",
     BAD R"(not valid JSON: syntax error while parsing array - unexpected number literal; expected ']' at byte 9"})"},
    {"BrokenLiteral", R"({"op":tru})",
     BAD R"(not valid JSON: syntax error while parsing value - invalid literal; last read: '\"op\":tru}' at byte 9"})"},
    {"LeadingZero", R"({"op":"format","precision":07})",
     BAD R"(not valid JSON: syntax error while parsing object - unexpected number literal; expected '}' at byte 28"})"},
    {"NoDigitAfterThePoint", R"({"precision":1.})",
     BAD R"(not valid JSON: syntax error while parsing value - invalid number; expected digit after '.'; last read: '1.}' at byte 15"})"},
    {"NoDigitInTheExponent", R"({"precision":1e+})",
     BAD R"(not valid JSON: syntax error while parsing value - invalid number; expected digit after exponent sign; last read: '1e+}' at byte 16"})"},
    {"UnterminatedString", R"({"op":"parse)",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: missing closing quote; last read: '\"parse' at byte 12"})"},
    {"InvalidEscape", R"({"op":"\x"})",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: forbidden character after backslash; last read: '\"\\x' at byte 8"})"},
    {"ShortUnicodeEscape", R"({"op":"\u12"})",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex digits; last read: '\"\\u12\"' at byte 11"})"},
    {"LoneSurrogateEscape", R"({"op":"parse","text":"1\udc00"})",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF; last read: '\"1\\udc00' at byte 28"})"},
    {"HighSurrogateEscapeWithoutItsPair", R"({"op":"parse","text":"\ud800\u0041\ud800"})",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last read: '\"\\ud800\\u0041' at byte 33"})"},
    // A line that is not UTF-8 is refused where nlohmann's reading finds it;
    // the bytes of its reason that are not UTF-8 are written as U+FFFD.
    {"BytesThatAreNotUtf8InAString", "{\"op\":\"parse\",\"text\":\"\xff" "1\xc3\"}",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\")" "\xef\xbf\xbd" R"(' at byte 22"})"},
    {"CutUtf8Sequence", "{\"op\":\"parse\",\"text\":\"\xe2\x82\"}",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\")" "\xef\xbf\xbd" R"(\"' at byte 24"})"},
    {"ByteThatIsNotUtf8OutsideAString", "{\"op\":\"\xff\xff\" \xff}",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\")" "\xef\xbf\xbd" R"(' at byte 7"})"},
    {"NestedTooDeep", "{\"op\":" + std::string(300, '['),
     BAD R"(not valid JSON: arrays and objects nested deeper than 256 at byte 261"})"},
    {"MissingOp", R"({"text":"1"})", BAD R"(missing member \"op\""})"},
    {"OpNotAString", R"({"op":1})", BAD R"(member \"op\" must be a string"})"},
    {"UnknownOp", R"({"op":"Parse"})",
     BAD R"x(unknown op \"Parse\" (expected \"parse\", \"format\" or \"power\")"})x"},
    {"DuplicateMember", R"({"op":"parse","text":"1","text":"2"})",
     BAD R"(not valid JSON: member \"text\" given twice at byte 30"})"},
    {"MissingText", R"({"op":"parse"})", BAD R"(missing member \"text\""})"},
    {"TextNotAString", R"({"op":"parse","text":1.5})", BAD R"(member \"text\" must be a string"})"},
    {"SepEmpty", R"({"op":"parse","text":"1","sep":""})",
     BAD R"(member \"sep\" must be exactly one character"})"},
    {"SepTwoCharacters", R"({"op":"parse","text":"1","sep":".."})",
     BAD R"(member \"sep\" must be exactly one character"})"},
    {"SepByteThatIsNotUtf8", "{\"op\":\"parse\",\"text\":\"1\",\"sep\":\"\xff\"}",
     BAD R"(not valid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\")" "\xef\xbf\xbd" R"(' at byte 32"})"},
    {"DoubleHexTooShort", R"({"op":"format","double":"3fe555555555555"})",
     BAD R"x(member \"double\" must be exactly 16 hex digits (the bits of a double)"})x"},
    {"DoubleHexWithNonHexDigit", R"({"op":"format","double":"3fe555555555555g"})",
     BAD R"(member \"double\" has a character that is not a hex digit"})"},
    {"ExtendedHexTooLong", R"({"op":"format","extended":"3fffc0000000000000000"})",
     BAD R"x(member \"extended\" must be exactly 20 hex digits (sign and exponent, then the significand)"})x"},
    {"ExtendedHexWithPrefix", R"({"op":"format","extended":"0x3fc000000000000000"})",
     BAD R"(member \"extended\" has a character that is not a hex digit"})"},
    {"DoubleAndExtended",
     R"({"op":"format","double":"3ff8000000000000","extended":"3fffc000000000000000"})",
     BAD R"(give either member \"double\" or member \"extended\", not both"})"},
    {"NeitherDoubleNorExtended", R"({"op":"format","precision":7})",
     BAD R"(missing member \"double\" or \"extended\""})"},
    {"PrecisionWithFraction", R"({"op":"format","double":"3ff8000000000000","precision":7.5})",
     BAD R"(member \"precision\" must be an integer, written without a point or an exponent"})"},
    {"PrecisionBeyondInt", R"({"op":"format","double":"3ff8000000000000","precision":2147483648})",
     BAD R"(member \"precision\" must be an integer in the int range"})"},
    {"PrecisionAsString", R"({"op":"format","double":"3ff8000000000000","precision":"7"})",
     BAD R"(member \"precision\" must be a number"})"},
    {"PowerMissingExponent", R"({"op":"power","base":"40008000000000000000"})",
     BAD R"(missing member \"exponent\""})"},
    {"AfterBadLinesTheProbeGoesOn", R"({"op":"parse","text":"2"})",
     R"({"extended":"40008000000000000000","double":"4000000000000000"})"},
};

// A failing row prints as its name.
void PrintTo(const Exchange& row, std::ostream* os) { *os << row.name; }

// All rows share one probe run, and each parameterized test only looks up its row's answer in
// answers_.
class Exchanges : public ::testing::TestWithParam<Exchange> {
 protected:
  // Runs once, before any test of the suite. If an ASSERT fails here, the function returns before
  // answers_ is filled, and every row then fails with "no answer" instead of being compared
  // against a wrong line.
  static void SetUpTestSuite() {
    std::string input;
    // Every request, the last one included, ends with '\n'.
    for (const Exchange& e : kExchanges) input += e.request + '\n';
    // One process serves the whole batch, which is why the order of kExchanges matters. A bad line
    // must leave the probe able to answer the next one.
    const ChildRun run = RunProbe(input);
    ASSERT_TRUE(run.ExitedCleanly()) << run.status;
    const std::vector<std::string> lines = run.Lines();
    // Answers are paired with rows by position, so one lost or extra line would shift every later
    // pairing. The counts must therefore match before anything is stored.
    ASSERT_EQ(lines.size(), kExchanges.size());
    // For example, the first answer line is stored under "ParseRoundsOnTheStore" and the last
    // under "AfterBadLinesTheProbeGoesOn".
    for (std::size_t i = 0; i < lines.size(); ++i) answers_[kExchanges[i].name] = lines[i];
  }

  // Static so that the one batch run by the static SetUpTestSuite serves every parameter instance.
  // It is filled only there.
  static std::map<std::string, std::string> answers_;
};

// The out-of-class definition that this static data member needs.
std::map<std::string, std::string> Exchanges::answers_;

TEST_P(Exchanges, AnswerExactly) {
  const auto found = answers_.find(GetParam().name);
  ASSERT_NE(found, answers_.end()) << "no answer";
  // The request is cut to 200 characters in the failure message, because some rows hold a megabyte
  // of text.
  EXPECT_EQ(found->second, GetParam().answer) << GetParam().request.substr(0, 200);
}

// Uses each row's name as the test's parameter name, as in
// Probe/Exchanges.AnswerExactly/ParseNegativeZero. gtest accepts only letters, digits and
// underscores there and refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Probe, Exchanges, ::testing::ValuesIn(kExchanges),
    [](const ::testing::TestParamInfo<Exchange>& row) { return std::string(row.param.name); });

// The answer to parsing "2". In the extended pattern, the exponent field 0x4000 is the bias 0x3fff
// plus one, and the significand 0x8000000000000000 is 1.0 with its explicit integer bit. In the
// double, the exponent field 0x400 is the bias 0x3ff plus one, with no fraction bits set.
constexpr const char* kTwo = R"({"extended":"40008000000000000000","double":"4000000000000000"})";

// Five lines go in, and five answers must come out in the same order.
TEST(Probe, AnswersEveryLineOfAnyEndingInOrder) {
  // CR LF, LF, an empty line, and a last line without its line feed.
  const ChildRun run = RunProbe(
      "{\"op\":\"parse\",\"text\":\"2\"}\r\n"
      "\r\n"
      "{\"op\":\"parse\",\"text\":\"1,5\",\"sep\":\",\"}\n"
      "\n"
      "{\"op\":\"parse\",\"text\":\"2\"}");
  // EXPECT rather than ASSERT, so the answer lines are still compared when the exit status is off.
  EXPECT_TRUE(run.ExitedCleanly()) << run.status;
  // The "\r\n" line is empty once its carriage return is dropped, so it gets the same answer as
  // the bare "\n" line.
  const std::string empty = BAD R"(empty line: expected a JSON object with an \"op\""})";
  // The last request has no line feed and still gets an answer. Lines would add a failure if that
  // answer lacked its own '\n'.
  EXPECT_EQ(run.Lines(),
            (std::vector<std::string>{
                kTwo, empty, R"({"extended":"3fffc000000000000000","double":"3ff8000000000000"})",
                empty, kTwo}));
}

// The separator is not remembered between requests: the second request gives no "sep" and so uses
// ".", under which "2,0" is no number.
TEST(Probe, SeparatorHoldsForItsRequestOnly) {
  // Both requests go to the same process, so any state the first one left behind would show in the
  // second answer.
  const ChildRun run = RunProbe(
      "{\"op\":\"parse\",\"text\":\"2,0\",\"sep\":\",\"}\n"
      "{\"op\":\"parse\",\"text\":\"2,0\"}\n");
  // With "," as its separator, the first request reads "2,0" as 2 and gets the same patterns as
  // kTwo.
  EXPECT_EQ(run.Lines(),
            (std::vector<std::string>{
                kTwo, R"({"error":"EConvertError","message":"'2,0)" NOT_A_NUMBER}));
}

// A driver waits for each answer before it sends the next request.
TEST(Probe, AnswersEachLineBeforeTheNextArrives) {
  // Started directly rather than through RunWithInput, so requests can be sent one at a time while
  // the input stays open.
  const auto probe = optics::testing::StartTool(NUMTEXT_PROBE_PATH);
  // nullptr means the start failed; StartTool has already added the reason as a test failure.
  ASSERT_NE(probe, nullptr);
  ASSERT_TRUE(probe->Send("{\"op\":\"parse\",\"text\":\"2\"}\n"));
  // The answer is expected while stdin is still open, so the probe must write out each answer as
  // soon as its line is complete, not only at the end of input.
  EXPECT_EQ(probe->ReadLine(), kTwo);
  // A CR LF ending works in this back-and-forth use too. Formatting the double 2.0 without a
  // precision gives "2", with no decimal point.
  ASSERT_TRUE(probe->Send("{\"op\":\"format\",\"double\":\"4000000000000000\"}\r\n"));
  EXPECT_EQ(probe->ReadLine(), R"({"text":"2"})");
  // Closing the probe's stdin marks its end of input.
  probe->CloseInput();
  // After the last answer the output ends, and ReadLine reports that as nullopt.
  EXPECT_EQ(probe->ReadLine(), std::nullopt);
  // A status of 0 means a normal exit with code 0.
  EXPECT_EQ(probe->Wait(), 0);
}

// With empty input there is no request, so nothing is written, not even a line feed, and the exit
// is still clean.
TEST(Probe, ExitsQuietlyOnEmptyInput) {
  const ChildRun run = RunProbe("");
  EXPECT_TRUE(run.ExitedCleanly()) << run.status;
  // The raw output is compared rather than its lines, so even a single stray byte would fail the
  // test.
  EXPECT_EQ(run.output, "");
}

}  // namespace
