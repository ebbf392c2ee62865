/*
 * Keeps a form's bound edit texts and memos in step with the front end's controls. A click copies
 * the shown texts into the bound values, runs the button's handler, which can call ShowState to
 * push values out, and then refocuses the button. Memos the user changed are tracked in
 * edited_memos_. Their text is read from the view, while the text of the others comes from the
 * bound memo. Memo changes reported while ShowState writes are not counted as edits.
 */
#include "app/window_session.h"

#include <algorithm>

#include "app/focus_rules.h"

namespace optics::app {
namespace {

template <class Pairs>
auto FindNamed(Pairs& pairs, const std::string& name) {
  return std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == name; });
}

}  // namespace

WindowSession::WindowSession(form::FormModel& form, WindowView& view, Application& app)
    : form_(form), view_(view), app_(app), binding_(form.Bind()) {
  form::LoadInitialContents(form_);
  // The front end builds its controls with the same initial texts.
  for (auto& [name, memo] : binding_.memos) memo->MarkShown();
}

void WindowSession::Start() {
  const auto first = FirstFocus(form_.Description());
  // A form with no focusable control gets no initial focus.
  if (first) FocusOn(*first, FocusCause::Start);
}

void WindowSession::MemoChanged(const std::string& memo) {
  if (!showing_state_) edited_memos_.insert(memo);
}

void WindowSession::Click(const std::string& button) {
  const auto handler = FindNamed(binding_.buttons, button);
  // An unknown button name is ignored, and nothing is copied or run.
  if (handler == binding_.buttons.end()) return;
  CopyTextsIn();
  app_.RunClickHandler(handler->second, [this] { ShowState(); });
  FocusOn(button, FocusCause::Program);
}

bool WindowSession::PressKey(const std::string& focused, WindowKey key) {
  const form::ControlDescription* c = form_.Description().Find(focused);
  const KeyAction action = ActionFor(key, c != nullptr ? std::optional(c->kind) : std::nullopt);
  switch (action) {
    // Control returns false so the front end lets the control handle the key; every other action
    // reports the key as used.
    case KeyAction::Control: return false;
    case KeyAction::Nothing: break;
    case KeyAction::NextControl:
    case KeyAction::PreviousControl:
      // A control outside the tab cycle still gets a next control from NextInTabOrder.
      if (const auto next =
              NextInTabOrder(form_.Description(), focused, action == KeyAction::NextControl)) {
        FocusOn(*next, FocusCause::Keyboard);
      }
      break;
    case KeyAction::Click: Click(focused); break;
  }
  return true;
}

void WindowSession::FocusOn(const std::string& control, FocusCause cause) {
  const form::ControlDescription* c = form_.Description().Find(control);
  view_.Focus(control, cause, c != nullptr && SelectsAllOnFocus(c->kind, cause));
}

std::string WindowSession::Text(const std::string& control) const {
  // An unedited memo's bound text is current, so the view need not be read.
  if (const auto memo = FindNamed(binding_.memos, control);
      memo != binding_.memos.end() && edited_memos_.count(control) == 0) {
    return memo->second->Text();
  }
  const form::ControlDescription* c = form_.Description().Find(control);
  if (c != nullptr && c->kind == form::ControlKind::Memo) return view_.ReadMemoText(control);
  return view_.ReadEditText(control);
}

std::string WindowSession::ControlText(const std::string& control,
                                       const std::function<std::string()>& caption) const {
  const form::ControlDescription* c = form_.Description().Find(control);
  if (c != nullptr && (c->kind == form::ControlKind::Edit || c->kind == form::ControlKind::Memo)) {
    return Text(control);
  }
  return caption();
}

void WindowSession::CopyTextsIn() {
  for (auto& [name, text] : binding_.edits) *text = view_.ReadEditText(name);
  for (auto& [name, memo] : binding_.memos) {
    // Only edited memos are copied back. Clearing the set afterwards makes later reads use the
    // bound memo until the user edits again.
    if (edited_memos_.count(name) != 0) *memo = MemoText(view_.ReadMemoText(name));
  }
  edited_memos_.clear();
}

void WindowSession::ShowState() {
  // Sets showing_state_ for this scope and resets it on every exit, so edits reported by the view
  // while it is written are ignored.
  struct Showing {
    bool& flag;
    explicit Showing(bool& f) : flag(f) { flag = true; }
    ~Showing() { flag = false; }
  } showing(showing_state_);
  for (auto& [name, text] : binding_.edits) view_.ShowEditText(name, *text);
  for (auto& [name, memo] : binding_.memos) {
    // If the memo only grew since it was last shown, just the new tail is appended, and nothing is
    // appended when that tail is empty; otherwise the whole text is replaced.
    if (const auto appended = memo->AppendedSinceShown()) {
      if (!appended->empty()) view_.AppendMemoText(name, std::string(*appended));
    } else {
      view_.ShowMemoText(name, memo->Text());
    }
    // MarkShown sets the baseline against which AppendedSinceShown measures the next growth.
    memo->MarkShown();
  }
}

}  // namespace optics::app
