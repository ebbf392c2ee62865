// What a calculator window does, written once for every toolkit: the form's
// state behind the controls, and the click session that runs a handler.
//
// Before a click the session copies the texts of the edit fields into the
// form, and of the memos the user has edited since they were last shown; a
// memo the user has not touched is never read back, so its text stays
// exactly as the form holds it. The handler runs inside
// Application::RunClickHandler; afterwards, also after a failure and before
// its report, the view shows every text the handler changed (only the
// appended lines where an append is all that changed). Then the focus goes
// back to the clicked button.
//   Vandrel, Click("Button1") with Edit2 "0":
//     Memo1 keeps its text, box "0 による浮動小数点数除算." under the title,
//     focus on Button1
#pragma once

#include <functional>
#include <set>
#include <string>

#include "app/application.h"
#include "app/window_keys.h"
#include "app/window_view.h"
#include "form/form_binding.h"

namespace optics::app {

class WindowSession {
 public:
  // Loads the description's initial texts into the form (the window shows
  // them at start).
  WindowSession(form::FormModel& form, WindowView& view, Application& app);
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  const form::FormDescription& Description() const { return form_.Description(); }
  const form::FormBinding& Binding() const { return binding_; }

  // The focus at start: the first control of the tab order (focus_rules.h).
  void Start();

  // The front end tells that the user changed a memo's text (typing,
  // pasting, dropping). Changes that the session itself shows are no edits.
  void MemoChanged(const std::string& memo);

  // A click on a button by any means (mouse, Enter on the focused button).
  // A control without a click handler does nothing.
  void Click(const std::string& button);

  // A window key pressed while focused ("" when no control of the window
  // has it) has the focus: does what the window's key rule says
  // (window_keys.h) and returns true, or returns false when the key is the
  // control's own.
  //   Vandrel: PressKey("Button1", Tab)   -> Edit1 focused, its text selected; true
  //            PressKey("Button1", Enter) -> Click("Button1"); true
  //            PressKey("Memo1", Enter)   -> false
  bool PressKey(const std::string& focused, WindowKey key);

  // The text of an edit field or memo as the form sees it (a memo in CR LF).
  //   Vandrel at start: Text("Memo1") -> "\r\n", Text("Edit1") -> "1.51633"
  std::string Text(const std::string& control) const;

  // The text any control shows: Text() for an edit field or memo, and for
  // the others what caption() reads from the toolkit (a note in CR LF).
  std::string ControlText(const std::string& control, const std::function<std::string()>& caption) const;

 private:
  void FocusOn(const std::string& control, FocusCause cause);
  void CopyTextsIn();
  void ShowState();

  form::FormModel& form_;
  WindowView& view_;
  Application& app_;
  form::FormBinding binding_;
  std::set<std::string> edited_memos_;
  bool showing_state_ = false;
};

}  // namespace optics::app
