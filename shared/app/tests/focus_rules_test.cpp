// Which controls take the focus and in which order, and AutoSelect.
#include <ostream>

#include <gtest/gtest.h>

#include "app/focus_rules.h"
#include "test_support.h"

namespace optics::app {
namespace {

using form::ControlKind;

// Declared out of tab order, with controls that never take the focus: a
// label, a disabled note with a tab order, and an edit without one.
const form::FormDescription kForm{
    .caption = "Test",
    .outer = {},
    .font_px = 12,
    .controls = {
        {"Label1", ControlKind::Label, {}, 0, {}, {"x ="}},
        {"Button1", ControlKind::Button, {}, 0, 3, {"計算"}},
        {"Edit2", ControlKind::Edit, {}, 0, 1, {"2"}},
        {"Note", ControlKind::RichEdit, {}, 0, 0, {"formula"}, false},
        {"Edit1", ControlKind::Edit, {}, 0, 0, {"1"}},
        {"Hidden", ControlKind::Edit, {}, 0, {}, {"-"}},
        {"Memo1", ControlKind::Memo, {}, 0, 2, {""}},
    }};

// Edit1 is declared fifth but has tab order 0, so it comes first. Label1, Hidden without a tab
// order and the disabled Note are left out.
TEST(TabOrder, HoldsTheFocusableControlsByTabOrderNotByDeclaration) {
  EXPECT_EQ(TabOrder(kForm), (std::vector<std::string>{"Edit1", "Edit2", "Memo1", "Button1"}));
  EXPECT_EQ(FirstFocus(kForm), "Edit1");
  // A form with no controls has nothing to focus.
  EXPECT_EQ(FirstFocus(form::FormDescription{}), std::nullopt);
}

TEST(TabOrder, TabAndShiftTabCycle) {
  EXPECT_EQ(NextInTabOrder(kForm, "Edit1", true), "Edit2");
  // Tab from Button1, the last in order, wraps to Edit1, and Shift+Tab from Edit1 wraps back to
  // Button1.
  EXPECT_EQ(NextInTabOrder(kForm, "Button1", true), "Edit1");
  EXPECT_EQ(NextInTabOrder(kForm, "Edit1", false), "Button1");
  // Starting from a control outside the cycle, Tab goes to the first control and Shift+Tab to the
  // last.
  EXPECT_EQ(NextInTabOrder(kForm, "Label1", true), "Edit1") << "from outside the cycle";
  EXPECT_EQ(NextInTabOrder(kForm, "Label1", false), "Button1");
}

TEST(ShownEnabled, AsDescribedExceptTheNoteWhichIsAlwaysDisabled) {
  EXPECT_TRUE(ShownEnabled(*kForm.Find("Edit1")));
  EXPECT_FALSE(ShownEnabled(*kForm.Find("Note")));
  // A copy of the note with enabled set is still shown disabled, while a button follows its own
  // enabled flag.
  form::ControlDescription note = *kForm.Find("Note");
  note.enabled = true;
  EXPECT_FALSE(ShownEnabled(note));
  form::ControlDescription button = *kForm.Find("Button1");
  button.enabled = false;
  EXPECT_FALSE(ShownEnabled(button));
}

struct AutoSelectRow {
  const char* name;
  ControlKind kind;
  FocusCause cause;
  bool selects_all;
};

// Lets a failing row print as its name.
void PrintTo(const AutoSelectRow& row, std::ostream* os) { *os << row.name; }

class AutoSelect : public ::testing::TestWithParam<AutoSelectRow> {};

TEST_P(AutoSelect, SelectsAnEditsTextOnKeyboardFocusOrAtStartOnly) {
  EXPECT_EQ(SelectsAllOnFocus(GetParam().kind, GetParam().cause), GetParam().selects_all);
}

// Only an edit focused at start or by the keyboard selects all its text; focus by mouse or by the
// program does not, and a memo never does.
INSTANTIATE_TEST_SUITE_P(
    Causes, AutoSelect,
    ::testing::Values(AutoSelectRow{"EditAtStart", ControlKind::Edit, FocusCause::Start, true},
                      AutoSelectRow{"EditByTab", ControlKind::Edit, FocusCause::Keyboard, true},
                      AutoSelectRow{"EditByClick", ControlKind::Edit, FocusCause::Mouse, false},
                      AutoSelectRow{"EditByProgram", ControlKind::Edit, FocusCause::Program, false},
                      AutoSelectRow{"MemoByTab", ControlKind::Memo, FocusCause::Keyboard, false}),
    testing::RowName());

}  // namespace
}  // namespace optics::app
