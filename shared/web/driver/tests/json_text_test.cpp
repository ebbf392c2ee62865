// The module's JSON strings, read back by the JSON library the page driver
// uses: whatever the text, the reader gets it back unchanged.
#include <gtest/gtest.h>

#include <string>

#include "json_lines/json_lines.h"
#include "web/json_text.h"

namespace optics::web {
namespace {

struct TextRow {
  const char* name;
  std::string text;
  std::string json;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class JsonStringOf : public testing::TestWithParam<TextRow> {};

TEST_P(JsonStringOf, QuotesAndEscapesWhatJsonForbidsAndReadsBackTheSame) {
  const std::string json = JsonString(GetParam().text);
  EXPECT_EQ(json, GetParam().json);
  EXPECT_EQ(json_lines::Json::parse(json).get<std::string>(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringOf,
    testing::Values(TextRow{"Plain", "nd", "\"nd\""}, TextRow{"Empty", "", "\"\""},
                    TextRow{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                    TextRow{"ShortEscapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                    TextRow{"OtherControls", std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
                    TextRow{"DeleteAndSlashPass", "\x7f/", "\"\x7f/\""},
                    TextRow{"Utf8Passes", "傾角２", "\"傾角２\""}),
    [](const testing::TestParamInfo<TextRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace optics::web
