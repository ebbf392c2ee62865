// The window driver as its users see it: scenario lines in, one JSON answer
// line each out, in order; a bad line answers an error and the driver goes on.
#include <cstdlib>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "json_lines/json_lines.h"
#include "tool_run.h"

namespace {

using Value = optics::json_lines::Json;

// Runs the driver once with the whole input and parses each output line as JSON, in order; a line
// that is no JSON makes parse throw and the test fail.
std::vector<Value> Play(const std::string& input) {
  const optics::testing::ChildRun run = optics::testing::RunWithInput(CALC_DRIVE_PATH, input);
  std::vector<Value> answers;
  for (const std::string& line : run.Lines()) answers.push_back(Value::parse(line));
  return answers;
}

// Follows the member names in order; a missing member throws runtime_error naming it, so the test
// fails with that name.
const Value& At(const Value& v, std::initializer_list<const char*> path) {
  const Value* p = &v;
  for (const char* key : path) {
    const auto found = p->find(key);
    if (found == p->end()) throw std::runtime_error(std::string("no member ") + key);
    p = &*found;
  }
  return *p;
}

TEST(CalcDrive, ReadsTheSeparatorOfTheUsersLocaleAsTheProgramsDo) {
  // Set before Play so the driver runs under the German locale, whose decimal separator is a
  // comma, for the texts set as for the memo.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const auto answers = Play(
      R"({"program":"Vandrel","steps":[{"set":"Edit1","text":"1,51633"},{"set":"Edit2","text":"64,15"},{"click":"Button1"}]})"
      "\n");
  // Cleared again so the locale does not reach the other tests of this process.
  unsetenv("LC_ALL");
  ASSERT_EQ(answers.size(), 1u);
  // The states hold the initial one and one after each step, so index 3 is after the click.
  EXPECT_EQ(At(At(answers[0], {"states"})[3], {"controls", "Memo1"}),
            "nC = 1,51385015094625\r\nnF = 1,52189894284025\r\nng = 1,52617319431426\r\n");
}

TEST(CalcDrive, EditTextsHaveNoLengthLimit) {
  // 100000 zeros before 64.15; the stored text has 5 more characters than the zeros, the length of
  // 64.15.
  const std::string digits(100000, '0');
  const auto answers = Play(R"({"program":"Vandrel","steps":[{"set":"Edit2","text":")" + digits +
                            R"(64.15"},{"click":"Button1"}]})" "\n");
  ASSERT_EQ(answers.size(), 1u);
  const auto& states = At(answers[0], {"states"});
  EXPECT_EQ(At(states[1], {"controls", "Edit2"}).get_ref<const std::string&>().size(), digits.size() + 5);
  // states[2] is after the click; the field is compared by its bits written as hex.
  EXPECT_EQ(At(states[2], {"fields", "Vd"}), "405009999999999a");
}

TEST(CalcDrive, PlaysEveryProgramAndGoesOnAfterABadLine) {
  // LC_ALL cleared and LANG set to C, so the separator is a point whatever the machine's locale.
  unsetenv("LC_ALL");
  setenv("LANG", "C", 1);
  const auto answers = Play(
      R"({"program":"Vandrel","steps":[{"click":"Button1"},{"set":"Edit2","text":"0"},{"click":"Button1"}]})"
      "\n{not json\n"
      R"({"program":"Corvale","steps":[{"key":"Enter"}]})"
      "\n"
      R"({"program":"Ostrine","steps":[{"click":"Nothing"}]})"
      "\n"
      R"({"program":"Ostrine"})"
      "\n");
  // Five lines in, five answers out: the bad line at index 1 gets an error and the lines after it
  // are still played.
  ASSERT_EQ(answers.size(), 5u);

  const Value& vandrel = answers[0];
  EXPECT_EQ(At(vandrel, {"window", "caption"}), "Vandrel");
  EXPECT_EQ(At(vandrel, {"window", "rect"}).dump(), "[325,128,499,531]");
  EXPECT_EQ(At(vandrel, {"layout", "Edit1"}).dump(),
            R"({"kind":"edit","rect":[80,60,125,28],"font_px":20,"tab":0,"enabled":true,"text":"1.51633"})");
  const auto& states = At(vandrel, {"states"});
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(At(states[0], {"focus"}), "Edit1");
  // box is null while no message box is shown.
  EXPECT_TRUE(At(states[0], {"box"}).is_null());
  EXPECT_EQ(At(states[1], {"fields", "nC"}), "3ff838baef95bdb9");
  EXPECT_EQ(At(states[1], {"controls", "Memo1"}),
            "nC = 1.51385015094625\r\nnF = 1.52189894284025\r\nng = 1.52617319431426\r\n");
  // Setting Edit2 to 0 and clicking again shows a stop box captioned with the program name.
  EXPECT_EQ(At(states[3], {"box"}).dump(),
            R"({"caption":"Vandrel","text":"0 による浮動小数点数除算.","icon":"stop","buttons":["OK"]})");

  EXPECT_TRUE(answers[1].contains("error"));

  const auto& corvale = At(answers[2], {"states"});
  // states[1] is after the single Enter step.
  EXPECT_EQ(At(corvale[1], {"controls", "Edit7"}), "-0.136448");
  EXPECT_EQ(At(corvale[1], {"fields"}).size(), 24u);
  EXPECT_EQ(At(corvale[1], {"fields"}).begin().key(), "R1");
  EXPECT_EQ(std::prev(At(corvale[1], {"fields"}).end()).key(), "coefS4");

  EXPECT_TRUE(answers[3].contains("error")) << "no control Nothing";
  // A request with no steps answers only the initial state.
  EXPECT_EQ(At(answers[4], {"states"}).size(), 1u);
  EXPECT_EQ(At(At(answers[4], {"states"})[0], {"fields"}).size(), 30u);
}

// The answer lines byte for byte: strings as nlohmann writes them (\r\n),
// a line with a member name given twice refused, and a line that is no JSON
// (or no UTF-8, or empty) gets the parser's reason and the byte where it
// stopped.
TEST(CalcDrive, AnswersInTheFormItAlwaysHas) {
  // Same locale setting as the test above, so the answer text has a point.
  unsetenv("LC_ALL");
  setenv("LANG", "C", 1);
  // Five lines: a good request, one naming program twice, one that is no JSON, one with a byte
  // that is no UTF-8, and an empty one.
  const optics::testing::ChildRun run = optics::testing::RunWithInput(
      CALC_DRIVE_PATH,
      R"({"program":"Vandrel","steps":[{"click":"Button1"}]})"
      "\n"
      R"({"program":"Vandrel","program":"Nope","steps":[{"click":"Button1"}]})"
      "\n{not json\n{\"program\":\"\xff\"}\n\n");
  const std::vector<std::string> lines = run.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[0].find(R"("Memo1":"nC = 1.51385015094625\r\nnF = )"), std::string::npos);
  // Counting from 0, byte 29 is the closing quote of the second "program".
  EXPECT_EQ(lines[1], R"({"error":"bad request: member \"program\" given twice at byte 29"})");
  EXPECT_EQ(lines[2],
            R"({"error":"bad request: syntax error while parsing object key - invalid literal; )"
            R"(last read: '{no'; expected string literal at byte 2"})");
  // The byte that is not UTF-8, quoted in the reason, written as U+FFFD.
  EXPECT_EQ(lines[3],
            R"({"error":"bad request: syntax error while parsing value - invalid string: )"
            R"(ill-formed UTF-8 byte; last read: '\")" "\xef\xbf\xbd" R"(' at byte 12"})");
  // An empty line is answered at byte 0, not skipped, so every input line gets its answer.
  EXPECT_EQ(lines[4], R"({"error":"bad request: empty line at byte 0"})");
}

}  // namespace
