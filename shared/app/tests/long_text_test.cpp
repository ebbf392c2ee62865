#include "app/long_text.h"

#include <gtest/gtest.h>

#include "test_support.h"

#include <string>

namespace optics::app {
namespace {

const std::string kNoNumber = "' は浮動小数点数ではありません.";

std::string Report(const std::string& text) { return "'" + text + kNoNumber; }

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

std::size_t Characters(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(BoxText, KeepsEveryReportUpToTheLimitWhole) {
  const std::string at_limit = Report(std::string(kBoxTextLimit - Characters(Report("")), '1'));
  ASSERT_EQ(Characters(at_limit), kBoxTextLimit);
  EXPECT_EQ(BoxText(at_limit), at_limit);
  EXPECT_EQ(BoxText("0 による浮動小数点数除算."), "0 による浮動小数点数除算.");
}

// A whole document pasted into a field: the box keeps the start of the text
// and the sentence after it, and shows no more than the limit.
TEST(BoxText, ShowsTheStartAndTheEndOfALongerReport) {
  const std::string shown = BoxText(Report(std::string(10'000'000, '1')));
  EXPECT_EQ(shown, "'" + std::string(998, '1') + " \u2026 " + std::string(982, '1') + kNoNumber);
  EXPECT_EQ(Characters(shown), kBoxTextLimit + 1);
}

// Japanese texts are cut between characters, never inside one.
TEST(BoxText, CutsBetweenCharacters) {
  const std::string shown = BoxText(Report(Repeat("屈", 3000)));
  EXPECT_EQ(shown, "'" + Repeat("屈", 998) + " \u2026 " + Repeat("屈", 982) + kNoNumber);
}

struct LineCase {
  const char* name;
  std::u16string text;
  std::size_t longest;
};

class LongestLineOf : public ::testing::TestWithParam<LineCase> {};

TEST_P(LongestLineOf, CountsUnitsBetweenLineBreaks) {
  EXPECT_EQ(LongestLine(GetParam().text), GetParam().longest);
}

// The same text handed over in two parts, cut at the start, the end and
// places between (inside a line, and inside a CR LF for the row that has one).
TEST_P(LongestLineOf, CountsTheSameInParts) {
  const std::u16string_view text = GetParam().text;
  for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{3}, text.size() / 2,
                                text.size() - 1, text.size()}) {
    if (cut > text.size()) continue;
    LineMeter meter;
    meter.Add(text.substr(0, cut));
    meter.Add(text.substr(cut));
    EXPECT_EQ(meter.Longest(), GetParam().longest) << "cut at " << cut;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongestLineOf,
    ::testing::Values(LineCase{"Empty", u"", 0}, LineCase{"OneLine", u"1.5", 3},
                    LineCase{"CrLfCrAndLfEachEndALine", u"12\r\n345\r6\n78", 3},
                    LineCase{"LineBreaksOnly", u"\r\n\r\n", 0},
                    LineCase{"TheLastLineCounts", u"1\n" + std::u16string(40000, u'1'), 40000},
                    LineCase{"JapaneseIsOneUnitEach", u"屈折率", 3},
                    LineCase{"AstralCharactersAreTwoUnitsEach", u"𝟙𝟙\n1", 4}),
    testing::RowName());

TEST(PasteRefusedMessage, NamesTheLineAndTheLimit) {
  EXPECT_EQ(PasteRefusedMessage(40000),
            "貼り付けようとしたテキストには 40000 文字の行があります。"
            "1 行 4096 文字までのテキストを貼り付けてください。");
}

}  // namespace
}  // namespace optics::app
