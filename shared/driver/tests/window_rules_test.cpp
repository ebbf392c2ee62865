// What every calculator window does, checked on each program: the designed
// layout, the focus at start, the tab cycle, AutoSelect, the keys that do
// nothing, and that every button shows exactly what its calculation writes.
#include <cstring>

#include <gtest/gtest.h>

#include "app/focus_rules.h"
#include "behaviour_support.h"
#include "numeric/exceptions.h"
#include "numeric/fpu_environment.h"
#include "numeric/report.h"
#include "form/program_list.h"

namespace optics::driver::behaviour {
namespace {

// Members are initialised in declaration order for each test: the cached description first, then a
// fresh window. An exception from OpenWindow fails that test before its body runs.
class EveryWindow : public ::testing::TestWithParam<std::string> {
 protected:
  const form::FormDescription& d_ = DescriptionOf(GetParam());
  std::unique_ptr<WindowDriver> window_ = OpenWindow(GetParam());
};

TEST_P(EveryWindow, ShowsItsDesignedLayout) {
  EXPECT_EQ(window_->Caption(), d_.caption);
  // No Screen is given, so the window is compared with the designed outer rectangle itself.
  EXPECT_EQ(window_->WindowRect(), d_.outer) << "exactly the designed outer rectangle";
  const std::vector<ControlSnapshot> layout = window_->Layout();
  ASSERT_EQ(layout.size(), d_.controls.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const form::ControlDescription& c = d_.controls[i];
    EXPECT_EQ(layout[i].name, c.name);
    EXPECT_EQ(layout[i].kind, KindName(c.kind)) << c.name;
    EXPECT_EQ(layout[i].rect, c.rect) << c.name;
    // A font_px of 0 in the description means the form's own font size.
    EXPECT_EQ(layout[i].font_px, c.font_px == 0 ? d_.font_px : c.font_px) << c.name;
    EXPECT_EQ(layout[i].tab, c.tab_order) << c.name;
    // A rich edit must report itself disabled whatever its description says.
    EXPECT_EQ(layout[i].enabled, c.enabled && c.kind != form::ControlKind::RichEdit) << c.name;
    EXPECT_EQ(layout[i].text, form::InitialText(c)) << c.name;
  }
}

TEST_P(EveryWindow, StartsOnTheFirstControlOfTheTabOrderWithAnEditsTextSelected) {
  const StateSnapshot s = window_->State();
  ASSERT_TRUE(app::FirstFocus(d_).has_value());
  EXPECT_EQ(s.focus, *app::FirstFocus(d_));
  const form::ControlDescription* first = d_.Find(s.focus);
  ASSERT_NE(first, nullptr);
  // An edit starting with the focus has all its text selected. Any other first control has an
  // empty selection.
  EXPECT_EQ(s.selection, first->kind == form::ControlKind::Edit ? TextIn(s, s.focus) : "");
  EXPECT_FALSE(s.box.has_value());
}

TEST_P(EveryWindow, TabAndShiftTabCycleThroughTheTabOrder) {
  const std::vector<std::string> order = app::TabOrder(d_);
  // The window starts at order[0], so Tab number i lands on order[i % size]. With three controls,
  // Tabs 1, 2 and 3 reach order[1], order[2] and order[0].
  for (std::size_t i = 1; i <= order.size(); ++i) {
    window_->Key("Tab");
    EXPECT_EQ(window_->State().focus, order[i % order.size()]) << "Tab number " << i;
  }
  // After the Tab loop the focus is back on order[0], so Shift+Tab number k reaches order[size -
  // k]. With three controls, that is order[2], order[1], then order[0].
  for (std::size_t k = 1; k <= order.size(); ++k) {
    window_->Key("Shift+Tab");
    EXPECT_EQ(window_->State().focus, order[order.size() - k]) << "Shift+Tab number " << k;
  }
}

TEST_P(EveryWindow, AnEditReachedByTabHasItsTextSelectedAndAClickOnlyPlacesTheCaret) {
  for (const std::string& name : app::TabOrder(d_)) {
    if (d_.Find(name)->kind != form::ControlKind::Edit) continue;
    while (window_->State().focus != name) window_->Key("Tab");
    StateSnapshot s = window_->State();
    EXPECT_EQ(s.selection, TextIn(s, name)) << name;
    window_->Click(name);
    s = window_->State();
    EXPECT_EQ(s.focus, name);
    EXPECT_EQ(s.selection, "") << name;
  }
}

TEST_P(EveryWindow, EnterInAnEditAndEscapeAnywhereDoNothing) {
  for (const std::string& name : app::TabOrder(d_)) {
    const form::ControlKind kind = d_.Find(name)->kind;
    if (kind == form::ControlKind::Memo) continue;  // Enter is a line break there
    while (window_->State().focus != name) window_->Key("Tab");
    const StateSnapshot before = window_->State();
    window_->Key("Escape");
    // Enter is pressed only in edits, since on a focused button it would click the button.
    if (kind == form::ControlKind::Edit) window_->Key("Enter");
    const StateSnapshot after = window_->State();
    EXPECT_EQ(after.controls, before.controls) << name;
    EXPECT_EQ(after.fields, before.fields) << name;
    EXPECT_EQ(after.focus, name);
    EXPECT_FALSE(after.box.has_value()) << name;
  }
}

// The window shows what the form computes without any window, field for
// field and line for line, and a failure's box says what the form threw.
TEST_P(EveryWindow, EachButtonShowsWhatItsCalculationWrites) {
  // A window-less form with its initial contents is driven through the same buttons, in binding
  // order, as the window. Both sides therefore carry the results of earlier buttons into later
  // ones.
  const std::unique_ptr<form::FormModel> bare = form::FindProgram(GetParam())->make();
  form::LoadInitialContents(*bare);
  const form::FormBinding b = bare->Bind();
  for (const auto& [button, handler] : b.buttons) {
    std::optional<std::string> failure;
    try {
      // The arithmetic environment is set before each handler and set again after a failure, so
      // the next handler starts from the same environment.
      EstablishArithmeticEnvironment();
      handler();
    } catch (const Exception& e) {
      failure = ReportText(e.Message());
      EstablishArithmeticEnvironment();
    }
    window_->Click(button);
    const StateSnapshot s = window_->State();
    for (const auto& [name, text] : b.edits) EXPECT_EQ(TextIn(s, name), *text) << button;
    for (const auto& [name, memo] : b.memos) EXPECT_EQ(TextIn(s, name), memo->Text()) << button;
    ASSERT_EQ(s.fields.size(), b.fields.size());
    for (std::size_t i = 0; i < b.fields.size(); ++i) {
      EXPECT_EQ(s.fields[i].first, b.fields[i].first);
      const double expected = b.fields[i].second->value();
      // memcmp compares the bytes, so it tells -0.0 from 0.0 and compares NaNs by their bits,
      // where == would not.
      EXPECT_EQ(std::memcmp(&s.fields[i].second, &expected, sizeof expected), 0)
          << button << ": " << b.fields[i].first;
    }
    EXPECT_EQ(s.box.has_value(), failure.has_value()) << button;
    if (s.box && failure) {
      EXPECT_EQ(s.box->text, *failure);
      EXPECT_EQ(s.box->caption, GetParam()) << "the application title";
      EXPECT_EQ(s.box->icon, "stop");
      EXPECT_EQ(s.box->buttons, std::vector<std::string>{"OK"});
    }
    EXPECT_EQ(s.focus, button) << "a clicked button keeps the focus";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryWindow, ::testing::ValuesIn(ProgramNames()),
                         [](const auto& program) { return program.param; });

}  // namespace
}  // namespace optics::driver::behaviour
