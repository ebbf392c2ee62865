// A person's steps on each program and what the window then shows: the
// digits in the memos and edits, the failure box with its caption, and where
// the focus stands. The same rows run on every front end.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "behaviour_support.h"

namespace optics::driver::behaviour {
namespace {

// For kSet and kClick, `control_or_key` is a control name; for kKey it is a key name. Only kSet
// uses `text`.
struct Step {
  enum Kind { kSet, kClick, kKey } kind;
  std::string control_or_key;
  std::string text{};
};
Step Set(std::string control, std::string text) { return {Step::kSet, std::move(control), std::move(text)}; }
// `text` keeps its empty default.
Step Click(std::string control) { return {Step::kClick, std::move(control)}; }
Step Key(std::string key) { return {Step::kKey, std::move(key)}; }

// `texts`, `box` and `focus` are checked only against the state after the last step. A nullopt
// `box` means no box may be showing. `also` receives every state for checks on earlier steps.
struct ScenarioRow {
  const char* name;
  const char* program;
  std::vector<Step> steps;
  std::vector<std::pair<std::string, std::string>> texts;  // after the last step
  std::optional<std::string> box;                          // its text; the caption is the program
  std::string focus;
  std::function<void(const std::vector<StateSnapshot>&)> also{};  // the states after each step
};

// Lets gtest print a row by its name instead of dumping its bytes.
void PrintTo(const ScenarioRow& row, std::ostream* os) { *os << row.name; }

class ProgramScenario : public ::testing::TestWithParam<ScenarioRow> {};

TEST_P(ProgramScenario, ShowsTheDigitsTheBoxAndTheFocus) {
  const ScenarioRow& row = GetParam();
  // Each row gets a fresh window on the default Screen, so no state carries over between rows.
  const std::unique_ptr<WindowDriver> window = OpenWindow(row.program);
  std::vector<StateSnapshot> states;
  for (const Step& step : row.steps) {
    switch (step.kind) {
      case Step::kSet: window->Set(step.control_or_key, step.text); break;
      case Step::kClick: window->Click(step.control_or_key); break;
      case Step::kKey: window->Key(step.control_or_key); break;
    }
    // One state per step: states[0] follows the first step, not the start. Every row therefore
    // needs at least one step for states.back() below.
    states.push_back(window->State());
  }
  const StateSnapshot& s = states.back();
  for (const auto& [control, text] : row.texts) EXPECT_EQ(TextIn(s, control), text) << control;
  // ASSERT stops the test here, so the box members below are read only when both sides agree that
  // a box is showing.
  ASSERT_EQ(s.box.has_value(), row.box.has_value());
  if (s.box) {
    EXPECT_EQ(s.box->text, *row.box);
    // The box caption must equal the program name.
    EXPECT_EQ(s.box->caption, row.program);
    EXPECT_EQ(s.box->icon, "stop");
    EXPECT_EQ(s.box->buttons, std::vector<std::string>{"OK"});
  }
  EXPECT_EQ(s.focus, row.focus);
  if (row.also) row.also(states);
}

constexpr const char* kVandrelResult =
    "nC = 1.51385015094625\r\nnF = 1.52189894284025\r\nng = 1.52617319431426\r\n";
constexpr const char* kNotANumber = "' は浮動小数点数ではありません.";
constexpr const char* kZeroDivide = "0 による浮動小数点数除算.";

// A failure after a good result leaves that result and the focus on the button.
ScenarioRow VandrelFailure(const char* name, const char* nd, const char* vd, std::string box) {
  return {name, "Vandrel",
          {Click("Button1"), Set("Edit1", nd), Set("Edit2", vd), Click("Button1")},
          {{"Memo1", kVandrelResult}}, std::move(box), "Button1"};
}

INSTANTIATE_TEST_SUITE_P(
    Vandrel, ProgramScenario,
    ::testing::Values(
        ScenarioRow{"ButtonComputesTheDefaultGlass", "Vandrel", {Click("Button1")},
                    {{"Memo1", kVandrelResult}}, std::nullopt, "Button1"},
        ScenarioRow{"EnterOnTheFocusedButtonRepeatsIt", "Vandrel", {Click("Button1"), Key("Enter")},
                    {{"Memo1", kVandrelResult}}, std::nullopt, "Button1"},
        ScenarioRow{"EnterAndEscapeInAnEditDoNothing", "Vandrel", {Key("Enter"), Key("Escape")},
                    {{"Memo1", "\r\n"}}, std::nullopt, "Edit1"},
        VandrelFailure("AbbeNotANumber", "1.5", "abc", std::string("'abc") + kNotANumber),
        VandrelFailure("BothNotNumbers", "x", "y", std::string("'y") + kNotANumber),
        VandrelFailure("IndexWithSpaces", " 1,5 ", "60", std::string("' 1,5 ") + kNotANumber),
        VandrelFailure("AbbeZero", "1.6", "0", kZeroDivide),
        VandrelFailure("ZeroOverZero", "1", "0", "不正な浮動小数点数演算命令."),
        VandrelFailure("SquareOverflows", "1.5", "1e200", "浮動小数点数のオーバーフロー."),
        ScenarioRow{"AfterAFailureTheSameInputsGiveTheSameDigits", "Vandrel",
                    {Set("Edit2", "0"), Click("Button1"), Set("Edit2", "64.15"), Click("Button1")},
                    {{"Memo1", kVandrelResult}}, std::nullopt, "Button1",
                    [](const std::vector<StateSnapshot>& s) { EXPECT_TRUE(s[1].box.has_value()); }},
        ScenarioRow{"WhatTheUserTypedIntoTheMemoIsReplaced", "Vandrel",
                    {Set("Memo1", "notes\r\nmore"), Click("Button1")}, {{"Memo1", kVandrelResult}},
                    std::nullopt, "Button1",
                    [](const std::vector<StateSnapshot>& s) {
                      // s[0] follows the Set, so the memo still holds the typed text. The click
                      // then replaces it.
                      EXPECT_EQ(TextIn(s[0], "Memo1"), "notes\r\nmore");
                    }}),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    Corvale, ProgramScenario,
    ::testing::Values(
        ScenarioRow{"EnterAtStartComputesTheConicConstants", "Corvale", {Key("Enter")},
                    {{"Edit7", "-0.136448"}, {"Edit8", "-5.550891"}}, std::nullopt, "Button1"},
        ScenarioRow{"LowerButtonFirstReportsTheDivisionAndKeepsItsMemo", "Corvale",
                    {Click("Button2")}, {{"Memo2", "多項式の係数\r\n"}}, kZeroDivide, "Button2"},
        ScenarioRow{"AFailureInTheThirdSetShowsTheFirstTwoBlocks", "Corvale",
                    {Set("Edit9", "0"), Click("Button1")},
                    {{"Memo1",
                      "Vostralの式\r\n主鏡の円錐係数 = -0.136448\r\n副鏡の円錐係数 = -5.550891\r\n"
                      "\r\n"
                      "Teskarの式\r\n主鏡の円錐係数 = -0.136448\r\n副鏡の円錐係数 = -5.550891\r\n"},
                     {"Edit7", "-0.13644"}},
                    kZeroDivide, "Button1"},
        ScenarioRow{"TheUsersNoteEditsStay", "Corvale", {Set("Memo3", "my note"), Click("Button1")},
                    {{"Memo3", "my note"}}, std::nullopt, "Button1"}),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    Ostrine, ProgramScenario,
    ::testing::Values(
        ScenarioRow{"EachPressAppendsTheSameBlock", "Ostrine", {Click("Button1"), Key("Enter")}, {},
                    std::nullopt, "Button1",
                    [](const std::vector<StateSnapshot>& s) {
                      // `once` is the memo after the first press and begins with "\r\n". After the
                      // second press the memo is `once` plus `once` without those two characters.
                      // For once = "\r\nA", that gives "\r\nAA".
                      const std::string once = TextIn(s[0], "Memo1");
                      EXPECT_TRUE(once.starts_with("\r\n解Ａ\r\nr1=0.159054762494397\r\n")) << once;
                      EXPECT_EQ(TextIn(s[1], "Memo1"), once + once.substr(2));
                    }},
        ScenarioRow{"AFailureLeavesTheMemoAndReturnsToTheButton", "Ostrine",
                    {Click("Button1"), Set("Edit4", "1.51385"), Set("Edit5", "1.51633"),
                     Set("Edit6", "1.5219"), Click("Button1")},
                    {}, kZeroDivide, "Button1",
                    [](const std::vector<StateSnapshot>& s) {
                      // The failing second press must leave the memo exactly as the first press
                      // wrote it.
                      EXPECT_EQ(TextIn(s.back(), "Memo1"), TextIn(s[0], "Memo1"));
                    }}),
    RowName());

}  // namespace
}  // namespace optics::driver::behaviour
