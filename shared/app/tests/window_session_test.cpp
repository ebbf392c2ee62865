// The click session with a fake view and a fake application object: what a
// window does around a click, without any toolkit.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/window_session.h"
#include "numeric/exceptions.h"
#include "test_support.h"

namespace optics::app {
namespace {

// A window with an edit, a bound memo that starts with one empty line, a
// note memo the form does not bind, a button and a label.
class TestForm : public form::FormModel {
 public:
  // Holds the description's "1.5" as soon as the session is constructed, before Start, as the
  // first test checks.
  std::string Edit1;
  optics::MemoText Memo1;
  // Does nothing by default; each test replaces it to act on the form when Button1's handler runs.
  std::function<void(TestForm&)> on_click = [](TestForm&) {};

  const form::FormDescription& Description() const override {
    // Static, so the reference returned stays valid on every call. Label1 has no tab number, which
    // leaves the tab order Button1 (0), Edit1, Memo1, Memo2 (3).
    static const form::FormDescription d{
        .caption = "Test",
        .outer = {0, 0, 200, 100},
        .font_px = 12,
        .controls = {
            {"Label1", form::ControlKind::Label, {0, 0, 10, 10}, 0, {}, {"x ="}},
            {"Edit1", form::ControlKind::Edit, {0, 0, 10, 10}, 0, 1, {"1.5"}},
            {"Memo1", form::ControlKind::Memo, {0, 0, 10, 10}, 0, 2, {""}},
            {"Memo2", form::ControlKind::Memo, {0, 0, 10, 10}, 0, 3, {"note"}},
            {"Button1", form::ControlKind::Button, {0, 0, 10, 10}, 0, 0, {"計算"}},
        }};
    return d;
  }
  // Hands the session pointers into this object, and the button's handler captures this, so the
  // form must outlive the session; Memo2 is left unbound.
  form::FormBinding Bind() override {
    return {.edits = {{"Edit1", &Edit1}},
            .memos = {{"Memo1", &Memo1}},
            .buttons = {{"Button1", [this] { on_click(*this); }}},
            .fields = {}};
  }
};

// Shows texts in maps and logs every call; a change it shows tells the
// session, as a toolkit's change signal does.
class FakeView : public WindowView {
 public:
  WindowSession* session = nullptr;
  std::map<std::string, std::string> texts;
  std::vector<std::string> log;

  // at throws for a control the fixture never filled, so a read of an unknown control fails
  // loudly.
  std::string ReadEditText(const std::string& edit) const override { return texts.at(edit); }
  std::string ReadMemoText(const std::string& memo) const override { return texts.at(memo); }
  // An unchanged text is neither stored nor logged, so the log shows only real changes; unlike
  // memos, edits do not notify the session.
  void ShowEditText(const std::string& edit, const std::string& text) override {
    if (texts[edit] == text) return;
    texts[edit] = text;
    log.push_back("edit " + edit + "=" + text);
  }
  // Notifies the session as a toolkit's change signal would, so the tests can check that the
  // session's own showing is not taken for a user's edit.
  void ShowMemoText(const std::string& memo, const std::string& text) override {
    if (texts[memo] == text) return;
    texts[memo] = text;
    log.push_back("memo " + memo + "=" + text);
    session->MemoChanged(memo);
  }
  // Logs and notifies on every call, even when nothing new is appended.
  void AppendMemoText(const std::string& memo, const std::string& appended) override {
    texts[memo] += appended;
    log.push_back("append " + memo + "+" + appended);
    session->MemoChanged(memo);
  }
  // Logged as "focus <control>", followed by " at start" and " selected" when they apply.
  void Focus(const std::string& control, FocusCause cause, bool select_all) override {
    log.push_back("focus " + control + (cause == FocusCause::Start ? " at start" : "") +
                  (select_all ? " selected" : ""));
  }
  // What a person types into a control.
  void Type(const std::string& control, const std::string& text) {
    // Stored without a log entry; only a memo notifies the session, since edits are read on every
    // click anyway.
    texts[control] = text;
    if (control.starts_with("Memo")) session->MemoChanged(control);
  }
};

// Writes into the view's log, so a test sees the capture, the box and the focus in the order they
// happened.
class FakeApplication : public Application {
 public:
  // "Test" is the title that becomes the caption of every box, as in "box Test|...".
  explicit FakeApplication(std::vector<std::string>& log) : Application("Test"), log_(log) {}
  void MessageBox(const std::string& text, const std::string& caption) override {
    log_.push_back("box " + caption + "|" + text);
  }

 protected:
  void CancelMouseCapture() override { log_.push_back("capture cancelled"); }

 private:
  // Refers to view_.log; view_ is declared before app_, so the log exists before and after this
  // object.
  std::vector<std::string>& log_;
};

class WindowSessionTest : public ::testing::Test {
 protected:
  // The texts the view starts with mirror the description, with every memo line ended by CR LF.
  WindowSessionTest() {
    view_.session = &session_;
    view_.texts = {{"Edit1", "1.5"}, {"Memo1", "\r\n"}, {"Memo2", "note\r\n"}};
  }

  TestForm form_;
  FakeView view_;
  FakeApplication app_{view_.log};
  // Declared last, so the form, the view and the application it refers to are built before it and
  // destroyed after it.
  WindowSession session_{form_, view_, app_};
};

// Start focuses Button1 because its tab number, 0, is the first.
TEST_F(WindowSessionTest, StartsWithTheDescriptionsTextsAndTheFirstControlOfTheTabOrder) {
  EXPECT_EQ(form_.Edit1, "1.5");
  EXPECT_EQ(form_.Memo1.Text(), "\r\n");
  session_.Start();
  EXPECT_EQ(view_.log, std::vector<std::string>{"focus Button1 at start"});
}

// Memo1 is changed without MemoChanged, so the click still reads the form's "\r\n"; the edit is
// read from the view on every click.
TEST_F(WindowSessionTest, ReadsTheEditsAndOnlyTheMemosTheUserEdited) {
  std::vector<std::string> seen;
  form_.on_click = [&](TestForm& f) { seen = {f.Edit1, f.Memo1.Text()}; };
  view_.texts["Edit1"] = "2.5";
  view_.texts["Memo1"] = "changed behind the session's back\r\n";
  session_.Click("Button1");
  EXPECT_EQ(seen, (std::vector<std::string>{"2.5", "\r\n"})) << "an untouched memo is the form's";
  view_.Type("Memo1", "typed");
  session_.Click("Button1");
  EXPECT_EQ(seen[1], "typed");
  EXPECT_EQ(session_.Text("Memo1"), "typed");
  EXPECT_EQ(session_.Text("Memo2"), "note\r\n") << "a memo the form does not bind is the view's";
}

// Add ends the text with CR LF, and only the addition reaches the view; after two clicks the form
// holds "\r\nA\r\nA\r\n".
TEST_F(WindowSessionTest, ShowsOnlyWhatWasAppendedAndItsOwnShowingIsNoEdit) {
  form_.on_click = [](TestForm& f) { f.Memo1.Add("A"); };
  session_.Click("Button1");
  session_.Click("Button1");
  EXPECT_EQ(view_.log, (std::vector<std::string>{"append Memo1+A\r\n", "focus Button1",
                                                 "append Memo1+A\r\n", "focus Button1"}));
  EXPECT_EQ(form_.Memo1.Text(), "\r\nA\r\nA\r\n");
}

// The changed edit is shown before the memo, the replaced memo is shown whole, and the focus
// returns to the button last.
TEST_F(WindowSessionTest, ShowsAReplacedTextWholeAndAChangedEdit) {
  form_.on_click = [](TestForm& f) {
    f.Memo1.Replace("x\r\n");
    f.Edit1 = "-0.13";
  };
  session_.Click("Button1");
  EXPECT_EQ(view_.log,
            (std::vector<std::string>{"edit Edit1=-0.13", "memo Memo1=x\r\n", "focus Button1"}));
}

// What the handler wrote before the throw is shown first; then the capture is cancelled, the box
// shows the exception's message with a full stop added, and the button takes the focus.
TEST_F(WindowSessionTest, AFailureShowsWhatWasWrittenThenTheBoxThenFocusesTheButton) {
  form_.on_click = [](TestForm& f) {
    f.Memo1.Add("first block");
    throw EZeroDivide();
  };
  session_.Click("Button1");
  EXPECT_EQ(view_.log, (std::vector<std::string>{"append Memo1+first block\r\n",
                                                 "capture cancelled",
                                                 "box Test|0 による浮動小数点数除算.",
                                                 "focus Button1"}));
}

// Edit1 has no entry among the binding's buttons and "Nothing" is no control, so neither click
// logs anything, not even a focus.
TEST_F(WindowSessionTest, AControlWithoutHandlerDoesNothing) {
  session_.Click("Edit1");
  session_.Click("Nothing");
  EXPECT_TRUE(view_.log.empty());
}

// log holds the entries expected after the click and before the focus, which the test appends.
struct ReportRow {
  const char* name;
  std::function<void()> fail;
  std::vector<std::string> log;  // after the click, before the focus
};

// Lets the test framework print a row by its name.
void PrintTo(const ReportRow& row, std::ostream* os) { *os << row.name; }

class FailureReport : public WindowSessionTest, public ::testing::WithParamInterface<ReportRow> {};

// GetParam is static, so the handler can reach the row without capturing anything.
TEST_P(FailureReport, ShowsTheMessageWithItsFullStopUnderTheTitle) {
  form_.on_click = [](TestForm&) { GetParam().fail(); };
  session_.Click("Button1");
  std::vector<std::string> expected = GetParam().log;
  expected.push_back("focus Button1");
  EXPECT_EQ(view_.log, expected);
}

// focused is "" for a window with nothing focused; handled is false only when the key is left to
// the control, as a memo's Enter is.
struct KeyRow {
  const char* name;
  const char* focused;
  WindowKey key;
  bool handled;
  std::vector<std::string> log;
};

void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

class WindowKeys : public WindowSessionTest, public ::testing::WithParamInterface<KeyRow> {};

// The tab order is Button1, Edit1, Memo1, Memo2.
TEST_P(WindowKeys, MoveTheFocusClickOrAreSwallowedUnlessTheControlsOwn) {
  // The handler logs "clicked", so Enter on the button shows up before the focus entry.
  form_.on_click = [this](TestForm&) { view_.log.push_back("clicked"); };
  EXPECT_EQ(session_.PressKey(GetParam().focused, GetParam().key), GetParam().handled);
  EXPECT_EQ(view_.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeys,
    ::testing::Values(
        KeyRow{"TabSelectsTheNextEditsText", "Button1", WindowKey::Tab, true, {"focus Edit1 selected"}},
        KeyRow{"TabOnTheLastCycles", "Memo2", WindowKey::Tab, true, {"focus Button1"}},
        KeyRow{"ShiftTabGoesBack", "Memo1", WindowKey::ShiftTab, true, {"focus Edit1 selected"}},
        KeyRow{"ShiftTabOnTheFirstCycles", "Button1", WindowKey::ShiftTab, true, {"focus Memo2"}},
        KeyRow{"TabWithNoFocusTakesTheFirst", "", WindowKey::Tab, true, {"focus Button1"}},
        KeyRow{"EnterClicksTheFocusedButton", "Button1", WindowKey::Enter, true, {"clicked", "focus Button1"}},
        KeyRow{"EnterInAnEditDoesNothing", "Edit1", WindowKey::Enter, true, {}},
        KeyRow{"EnterInAMemoIsItsLineBreak", "Memo1", WindowKey::Enter, false, {}},
        KeyRow{"EnterWithNoFocusDoesNothing", "", WindowKey::Enter, true, {}},
        KeyRow{"EscapeDoesNothingAnywhere", "Memo1", WindowKey::Escape, true, {}}),
    testing::RowName());

// press is given as the key, then shift, ctrl, alt and meta; key is nullopt where the press is
// left to the control or the desktop.
struct KeyPressRow {
  const char* name;
  KeyPress press;
  std::optional<WindowKey> key;
};

void PrintTo(const KeyPressRow& row, std::ostream* os) { *os << row.name; }

class KeyPresses : public ::testing::TestWithParam<KeyPressRow> {};

// Tab with ctrl, alt or meta is never the window's, while Enter and Escape stay the window's under
// any modifier.
TEST_P(KeyPresses, AreTheWindowsOnlyWhereTheRuleSays) {
  EXPECT_EQ(WindowKeyOf(GetParam().press), GetParam().key);
}

// Every toolkit's key events reach the session through this one rule.
INSTANTIATE_TEST_SUITE_P(
    WindowKeyOf, KeyPresses,
    ::testing::Values(
        KeyPressRow{"PlainTab", {PressedKey::Tab}, WindowKey::Tab},
        KeyPressRow{"ShiftTab", {PressedKey::Tab, true}, WindowKey::ShiftTab},
        KeyPressRow{"CtrlTabIsTheControls", {PressedKey::Tab, false, true}, std::nullopt},
        KeyPressRow{"CtrlShiftTabIsTheControls", {PressedKey::Tab, true, true}, std::nullopt},
        KeyPressRow{"AltTabIsTheDesktops", {PressedKey::Tab, false, false, true}, std::nullopt},
        KeyPressRow{"MetaTabIsTheDesktops", {PressedKey::Tab, false, false, false, true}, std::nullopt},
        KeyPressRow{"ShiftEnterIsEnter", {PressedKey::Enter, true}, WindowKey::Enter},
        KeyPressRow{"CtrlEnterIsEnter", {PressedKey::Enter, false, true}, WindowKey::Enter},
        KeyPressRow{"AltEscapeIsEscape", {PressedKey::Escape, false, false, true}, WindowKey::Escape},
        KeyPressRow{"AnyOtherKeyIsTheControls", {PressedKey::Other}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Names are matched exactly and case-sensitively, so "Esc" and "tab" give nullopt.
TEST(WindowKeyNames, AreTheDriversAndThePagesNames) {
  EXPECT_EQ(KeyNamed("Enter"), WindowKey::Enter);
  EXPECT_EQ(KeyNamed("Tab"), WindowKey::Tab);
  EXPECT_EQ(KeyNamed("Shift+Tab"), WindowKey::ShiftTab);
  EXPECT_EQ(KeyNamed("Escape"), WindowKey::Escape);
  EXPECT_EQ(KeyNamed("Esc"), std::nullopt);
  EXPECT_EQ(KeyNamed("tab"), std::nullopt);
}

// An edit's text comes from the view, an untouched memo's from the form, and a label's from the
// toolkit callback.
TEST_F(WindowSessionTest, ReadsACaptionFromTheToolkitAndAFieldsTextFromTheSession) {
  view_.texts["Edit1"] = "2.5";
  const auto caption = [] { return std::string("shown"); };
  EXPECT_EQ(session_.ControlText("Edit1", caption), "2.5");
  EXPECT_EQ(session_.ControlText("Memo1", caption), "\r\n") << "untouched: the form's";
  EXPECT_EQ(session_.ControlText("Label1", caption), "shown");
}

// The last guard of a toolkit's event loop reports like a failed click,
// and with no application object left it reports nothing and still returns.
TEST_F(WindowSessionTest, AFailureThatEscapedAHandlerIsReportedByTheLastGuard) {
  // ReportEscaped is static and takes the exception as a pointer; it reports as a failed click
  // does but moves no focus, and with nullptr it adds nothing to the log.
  Application::ReportEscaped(&app_, std::make_exception_ptr(std::runtime_error("lost")));
  EXPECT_EQ(view_.log, (std::vector<std::string>{"capture cancelled", "box Test|lost."}));
  Application::ReportEscaped(nullptr, std::make_exception_ptr(std::runtime_error("lost")));
  EXPECT_EQ(view_.log.size(), 2u);
}

// EAbort brings up no box; a full stop is added only to a message that lacks one, and a thrown
// value that is no exception class reads "Unknown failure.".
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureReport,
    ::testing::Values(
        ReportRow{"AbortIsSilent", [] { throw EAbort("stop"); }, {"capture cancelled"}},
        ReportRow{"ConversionError",
                  [] { throw EConvertError("'x' は浮動小数点数ではありません"); },
                  {"capture cancelled", "box Test|'x' は浮動小数点数ではありません."}},
        ReportRow{"MessageEndingInAFullStop", [] { throw EConvertError("Done."); },
                  {"capture cancelled", "box Test|Done."}},
        ReportRow{"AnyStandardException", [] { throw std::runtime_error("disk on fire"); },
                  {"capture cancelled", "box Test|disk on fire."}},
        ReportRow{"NoExceptionClassAtAll", [] { throw 42; },
                  {"capture cancelled", "box Test|Unknown failure."}}),
    testing::RowName());

}  // namespace
}  // namespace optics::app
