// What a calculator window's click session needs of the controls on screen.
// A front end (Qt widgets, Win32 controls, a web page) implements it; the
// session (window_session.h) holds the behaviour. Controls are named as in
// the form description ("Edit1", "Memo1", "Button1"); texts are UTF-8, a
// memo's text in CR LF as the form holds it (memo/memo_text.h).
#pragma once

#include <string>

namespace optics::app {

// How a control came to have the focus.
enum class FocusCause { Start, Keyboard, Mouse, Program };

class WindowView {
 public:
  virtual ~WindowView() = default;

  // The text the user sees in an edit field or memo now.
  virtual std::string ReadEditText(const std::string& edit) const = 0;
  virtual std::string ReadMemoText(const std::string& memo) const = 0;

  // Shows text as the whole text of the control. When the control already
  // shows exactly that text nothing happens: caret, selection and view stay.
  virtual void ShowEditText(const std::string& edit, const std::string& text) = 0;
  virtual void ShowMemoText(const std::string& memo, const std::string& text) = 0;

  // Adds appended (CR LF text) at the end of what the memo shows, leaving
  // no step for the user's undo, at a cost that does not grow with what the
  // memo already holds.
  virtual void AppendMemoText(const std::string& memo, const std::string& appended) = 0;

  // Gives control the focus; with select_all, the whole text of the edit
  // field is selected (the session decides: focus_rules.h), otherwise its
  // caret and selection stay as they are.
  virtual void Focus(const std::string& control, FocusCause cause, bool select_all) = 0;
};

}  // namespace optics::app
