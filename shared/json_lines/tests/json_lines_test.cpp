// The probes' JSON lines, read and written in process: what a valid line
// reads as and is written back as, byte for byte; the reason and byte for
// a line that is refused; and, on lines broken in every way near valid
// ones, only answers or LineError.
#include <climits>
#include <clocale>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comma_locale.h"
#include "json_lines/json_lines.h"

namespace {

using namespace std::string_literals;
using optics::json_lines::IntegerIn;
using optics::json_lines::Json;
using optics::json_lines::LineError;
using optics::json_lines::ReadJsonLine;
using optics::json_lines::WriteJsonLine;

// One case of a table-driven test: the name becomes the test's name, the line is fed to
// ReadJsonLine.
struct Row {
  const char* name;
  std::string line;
  std::string expected;  // the line written back, or the error's what()
};

// gtest finds this PrintTo by argument-dependent lookup and prints only the name of a failing row,
// so a row such as the megabyte of brackets is never dumped.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }
// gtest builds each test's name from this, so row names must be unique and made of letters, digits
// and underscores.
std::string RowName(const ::testing::TestParamInfo<Row>& row) { return row.param.name; }

// Exactly kMaxDepth brackets: these alone are the deepest line that reads, and one "[]" more
// inside makes the bracket at byte 256 the one refused.
const std::string k256Open(256, '[');
const std::string k256Close(256, ']');

// Each line is paired with the exact text WriteJsonLine gives for what ReadJsonLine made of it;
// the float rows show that a number written with a point or an exponent stays a double however
// whole (70e-1 comes back as 7.0), and that 18446744073709551616, one past 2^64 - 1, becomes a
// double.
const std::vector<Row> kValidLines = {
    {"CompactStaysAsItIs", R"({"a":[1,-2,true,false,null],"b":{"c":"d"},"e":[]})",
     R"({"a":[1,-2,true,false,null],"b":{"c":"d"},"e":[]})"},
    {"SpaceAroundTokensGoes", " \t{ \"a\" : [ 1 , 2 ] }\r ", R"({"a":[1,2]})"},
    {"MembersKeepTheirOrder", R"({"z":1,"a":2,"m":3})", R"({"z":1,"a":2,"m":3})"},
    {"OneNameInTwoObjects", R"({"a":{"a":1},"b":[{"a":2}]})", R"({"a":{"a":1},"b":[{"a":2}]})"},
    {"AnyValueAtTheTop", R"("x")", R"("x")"},
    {"ShortEscapesStayShort", R"("\b\f\n\r\t")", R"("\b\f\n\r\t")"},
    {"ControlCharactersLowerCaseHex", R"("\u0000\u001F\u001b")", R"("\u0000\u001f\u001b")"},
    {"DeleteAndC1ControlsAsUtf8", "\"~\x7f\xc2\x80\xc2\x9f\xc2\xa0\"",
     "\"~\x7f\xc2\x80\xc2\x9f\xc2\xa0\""},
    {"EscapedDeleteAndC1AsUtf8", R"("\u007f\u0085\u00a0")", "\"\x7f\xc2\x85\xc2\xa0\""},
    {"QuoteAndBackslashEscapedSolidusNot", R"("\"\\\/")", R"("\"\\/")"},
    {"OtherCharactersAsUtf8", R"("\u00e9\u20ac\ud83d\ude00")", "\"é€\xf0\x9f\x98\x80\""},
    {"Utf8StaysAsItIs", "\"é€\xf0\x9f\x98\x80\xf4\x8f\xbf\xbd\"", "\"é€\xf0\x9f\x98\x80\xf4\x8f\xbf\xbd\""},
    {"FloatTextsOfIntegersStayFloats", "[7.0,70e-1,-0.0,1E2,0.07e2,-9223372036854775808.0]",
     "[7.0,7.0,-0.0,100.0,7.0,-9.223372036854776e+18]"},
    {"OtherFloatsStayFloats", "[7.5,7.0000000000000000001,9223372036854775808.0,1e-400]",
     "[7.5,7.0,9.223372036854776e+18,0.0]"},
    {"IntegersUpTo2To64", "[9223372036854775807,-9223372036854775808,18446744073709551615,18446744073709551616]",
     "[9223372036854775807,-9223372036854775808,18446744073709551615,1.8446744073709552e+19]"},
    {"NestingAtTheDepthLimit", k256Open + k256Close, k256Open + k256Close},
    {"ByteOrderMarkSkipped", "\xef\xbb\xbf[1]", "[1]"},
};

class ValidLine : public ::testing::TestWithParam<Row> {};

// The round trip is one expression, so a LineError from ReadJsonLine fails the test as an uncaught
// exception.
TEST_P(ValidLine, IsWrittenBackExactly) {
  EXPECT_EQ(WriteJsonLine(ReadJsonLine(GetParam().line)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(JsonLines, ValidLine, ::testing::ValuesIn(kValidLines), RowName);

// The expected text is the whole what(), the reason and " at byte N": in "[1,]" the ']' at offset
// 3 is the token refused, and "{" ended too soon, so its offset is the line's length, 1.
const std::vector<Row> kBadLines = {
    {"Empty", "", "empty line at byte 0"},
    {"OnlySpace", "  ",
     "syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal at byte 2"},
    {"EndInsideAnObject", "{",
     "syntax error while parsing object key - unexpected end of input; expected string literal at byte 1"},
    {"TrailingComma", "[1,]",
     "syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal at byte 3"},
    // At the last byte of the token refused.
    {"ValuesWithoutComma", "[1 23]",
     "syntax error while parsing array - unexpected number literal; expected ']' at byte 4"},
    {"TextAfterTheValue", "{} {}",
     "syntax error while parsing value - unexpected '{'; expected end of input at byte 3"},
    {"RawControlCharacter", "\"a\x01\"",
     "syntax error while parsing value - invalid string: control character U+0001 (SOH) must be "
     "escaped to \\u0001; last read: '\"a<U+0001>' at byte 2"},
    {"LoneSurrogateEscape", R"(["\udc00"])",
     "syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF must follow "
     "U+D800..U+DBFF; last read: '\"\\udc00' at byte 7"},
    {"NumberBeyondTheDoubleRange", "[0,-1e400]", "number overflow parsing '-1e400' at byte 8"},
    // nlohmann's own checks of UTF-8, at the byte where the sequence went
    // wrong; the reason quotes the bytes read as they are.
    {"NotUtf8InAString", "[\"a\xff\"]",
     "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
     "'\"a\xff' at byte 3"},
    {"NotUtf8OutsideStrings", "[1,\xc3]",
     "syntax error while parsing value - invalid literal; last read: '1,\xc3' at byte 3"},
    {"CutSequenceAtTheEnd", "\"\xe2\x82",
     "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
     "'\"\xe2\x82' at byte 3"},
    {"OverlongSlash", "\"\xc0\xaf\"",
     "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
     "'\"\xc0' at byte 1"},
    {"EncodedSurrogate", "\"\xed\xa0\x80\"",
     "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
     "'\"\xed\xa0' at byte 2"},
    {"BeyondU10FFFF", "\"\xf4\x90\x80\x80\"",
     "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
     "'\"\xf4\x90' at byte 2"},
    {"NameGivenTwice", R"({"a":1,"b":2,"a":3})", "member \"a\" given twice at byte 15"},
    {"NameGivenTwiceInANestedObject", R"([{"x":{"a":[],"a":{}}}])",
     "member \"a\" given twice at byte 16"},
    {"NulAfterTheValue", "[1]\0x"s, "unexpected NUL at byte 3"},
    {"NulInAString", "\"a\0\""s, "unexpected NUL at byte 2"},
    {"NestedTooDeep", k256Open + "[]" + k256Close,
     "arrays and objects nested deeper than 256 at byte 256"},
    {"NestedTooDeepBracketsInStringsDoNotCount", "[\"[{\\\"\"," + k256Open,
     "arrays and objects nested deeper than 256 at byte 263"},
    {"MegabyteOfOpenBrackets", std::string(1 << 20, '['),
     "arrays and objects nested deeper than 256 at byte 256"},
};

class BadLine : public ::testing::TestWithParam<Row> {};

TEST_P(BadLine, GetsTheReasonAndTheByte) {
  // Only LineError is caught, so any other exception fails the row, and a line that reads fails it
  // with the value it read.
  try {
    const Json v = ReadJsonLine(GetParam().line);
    ADD_FAILURE() << "read as " << v.dump();
  } catch (const LineError& e) {
    EXPECT_EQ(e.what(), GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(JsonLines, BadLine, ::testing::ValuesIn(kBadLines), RowName);

// An integer member: written as an integer, within the bounds.
TEST(JsonLines, IntegerInTakesIntegerTextsOnly) {
  // Two integer texts in the int range, then integers written as floats, integers beyond int, a
  // string and null, each of which must give nullopt.
  const Json v = ReadJsonLine(R"([7,-3,7.0,70e-1,7.5,2147483648,18446744073709551615,"7",null])");
  const std::vector<std::optional<int>> expected = {7, -3, {}, {}, {}, {}, {}, {}, {}};
  ASSERT_EQ(v.size(), expected.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(IntegerIn(v[i], INT_MIN, INT_MAX), expected[i]) << v[i];
  }
  // The bounds are inclusive: 4 lies in [1, 4], while 5 and 0 fall outside.
  EXPECT_EQ(IntegerIn(Json(4), 1, 4), 4);
  EXPECT_EQ(IntegerIn(Json(5), 1, 4), std::nullopt);
  EXPECT_EQ(IntegerIn(Json(0), 1, 4), std::nullopt);
  EXPECT_EQ(IntegerIn(v[6], -10, -1), std::nullopt);  // 2^64 - 1 is no -1
}

// nlohmann reads numbers with the C library's decimal point, and writes
// them with its own.
TEST(JsonLines, NumbersReadAndWrittenAlikeInACommaLocale) {
  // The current name is copied because the string setlocale returns may be overwritten by its next
  // call.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // A machine without the comma locale cannot show the effect, so the test is skipped rather than
  // failed.
  if (std::setlocale(LC_ALL, optics::testing::kCommaLocale) == nullptr) {
    GTEST_SKIP() << "the locale " << optics::testing::kCommaLocale << " is not on this machine";
  }
  const std::string written = WriteJsonLine(ReadJsonLine("[7.0,70e-1,7.5]"));
  // The saved locale comes back before the check, so the tests after this one run in it.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(written, "[7.0,7.0,7.5]");
}

// What the program puts in an answer, which no reading made valid UTF-8.
TEST(JsonLines, WritesBytesThatAreNotUtf8AsReplacementCharacters) {
  // Built in code, not read, so the key and the string hold bytes ReadJsonLine would refuse: the
  // lone 0xff, the cut 0xe2 0x82 and the trailing 0xc3 each become one EF BF BD.
  Json v;
  v["a\xff"] = "x\xe2\x82y\xc3";
  // A whole double stays a double on output, 2.0 and not 2.
  v["f"] = 2.0;
  EXPECT_EQ(WriteJsonLine(v), "{\"a\xef\xbf\xbd\":\"x\xef\xbf\xbdy\xef\xbf\xbd\",\"f\":2.0}");
}

// Every line one edit away from a valid one (a byte dropped, replaced or
// put in, or the line cut) is read or refused, never more: when read, it
// is written as a line that reads back to an equal value.
TEST(JsonLines, LinesOneEditFromValidOnesAreReadOrRefused) {
  // The seeds hold escapes, a surrogate pair, -0.0, an exponent, 2^64, a byte order mark and
  // multibyte characters, so edits land inside every kind of token.
  const std::vector<std::string> seeds = {
      R"({"op":"parse","text":"-1.5e-3","sep":",","x":[true,false,null,{}]})",
      R"(["\u00e9\ud83d\ude00\n\\\"",0,-0.0,1E+2,18446744073709551616])",
      "\xef\xbb\xbf{\"é\":\"€\xf0\x9f\x98\x80\x7f\xc2\x85\"}",
  };
  // The s suffix keeps the leading NUL in the string; the bytes mix JSON punctuation with ones
  // that start, continue or break a UTF-8 sequence.
  const std::string bytes = "\0 \"\\/[]{}:,-+.0eEtu\x01\x7f\x80\xbf\xc3\xed\xef\xf4\xff"s;
  std::vector<std::string> lines;
  for (const std::string& seed : seeds) {
    // At each position i: the cut to i bytes, byte i dropped, byte i replaced, and a byte put in
    // before it; at i equal to the length only the cut, the seed itself, is made, as substr(i + 1)
    // past the end would throw.
    for (std::size_t i = 0; i <= seed.size(); ++i) {
      lines.push_back(seed.substr(0, i));
      if (i == seed.size()) break;
      lines.push_back(seed.substr(0, i) + seed.substr(i + 1));
      for (const char b : bytes) {
        lines.push_back(seed.substr(0, i) + b + seed.substr(i + 1));
        lines.push_back(seed.substr(0, i) + b + seed.substr(i));
      }
    }
  }
  std::size_t read = 0;
  for (const std::string& line : lines) {
    try {
      const Json value = ReadJsonLine(line);
      ++read;
      // A line that reads must survive its own writing, so reading the written text gives an equal
      // value.
      EXPECT_EQ(ReadJsonLine(WriteJsonLine(value)), value) << line;
    } catch (const LineError& e) {
      // A refused line's offset may reach the line's length (input ended too soon) but never pass
      // it.
      EXPECT_LE(e.offset(), line.size()) << line;
    }
  }
  // Both counts are sure to be nonzero: each seed's full-length cut reads, and its empty cut is
  // refused.
  EXPECT_GT(read, 0u);
  EXPECT_LT(read, lines.size());
}

}  // namespace
