// A calculator's window with the Windows API: the system's standard controls
// (STATIC, EDIT, BUTTON, RichEdit) at the places of the form description;
// the frame with caption, system menu, minimize, maximize, close and sizing
// border at exactly the designed outer rectangle, kept within the monitor's
// work area (app/on_screen.h); the whole window scaled by the monitor's
// resolution (per-monitor aware: again when it is dragged to a monitor of
// another); scroll bars when the client area is smaller than the controls.
// What a click does is the session's (app/window_session.h); this is its
// Windows side.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <windows.h>

#include "app/startup.h"
#include "app/window_frame.h"
#include "app/window_session.h"
#include "app/window_view.h"
#include "form/form_binding.h"
#include "win32/application.h"
#include "win32/screen.h"

namespace optics::win32 {

class CalculatorWindow : public app::WindowView {
 public:
  // quit_on_close: closing the window ends the message loop (the programs);
  // the tests and the driver make windows that do not. screen: what a driver
  // plays in place of the monitor's work area and resolution.
  CalculatorWindow(form::FormModel& model, Application& app, const app::Startup& startup,
                   bool quit_on_close, const ScreenChoice& screen = {});
  ~CalculatorWindow() override;
  CalculatorWindow(const CalculatorWindow&) = delete;
  CalculatorWindow& operator=(const CalculatorWindow&) = delete;

  // Shows the window (show_command: SW_SHOWDEFAULT for a program, so that a
  // launcher's request for a minimized or maximized start holds) with the
  // focus on the control with the lowest tab order.
  void Show(int show_command);

  HWND Handle() const { return window_; }
  HWND Control(const std::string& name) const;
  std::string NameOf(HWND control) const;  // "" for no control of this window
  const form::FormDescription& Description() const { return session_.Description(); }
  const form::FormBinding& Binding() const { return session_.Binding(); }

  // The character height in pixels of the font the control was given (a
  // rich-text box does not tell it through WM_GETFONT).
  int FontHeight(const std::string& name) const;

  // The text of a control as the form sees it (memos in CR LF).
  std::string ControlText(const std::string& name) const;

  // The keys the window handles before its controls see them: Tab and
  // Shift+Tab move the focus in tab order; Enter on a focused button clicks
  // it; Enter in an edit field and Escape anywhere do nothing; Enter in a
  // memo is left to the memo (a line break). Returns true when msg was one
  // of these; the message loop then neither translates nor dispatches it.
  bool TranslateKey(const MSG& msg);

  // app::WindowView
  std::string ReadEditText(const std::string& edit) const override;
  std::string ReadMemoText(const std::string& memo) const override;
  void ShowEditText(const std::string& edit, const std::string& text) override;
  void ShowMemoText(const std::string& memo, const std::string& text) override;
  void AppendMemoText(const std::string& memo, const std::string& appended) override;
  void Focus(const std::string& control, app::FocusCause cause, bool select_all) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Build();
  void LayOut();  // fonts and places at ppi_
  HFONT Narrowed(HFONT font, const form::ControlDescription& c, int room);
  form::Rect PlacedOuter(const form::Rect& work_area) const;
  void OnCommand(WORD id, WORD code, HWND control);
  void UpdateScrollBars();
  void Scroll(int bar, WORD request);

  Application& app_;
  const app::Startup& startup_;
  app::WindowSession session_;
  bool quit_on_close_;
  ScreenChoice screen_;
  int ppi_ = 96;  // the resolution the window is laid out at
  HWND window_ = nullptr;
  std::vector<HFONT> fonts_;
  std::map<std::string, HWND> controls_;
  std::map<std::string, int> font_heights_;
  std::vector<std::string> names_by_id_;  // control id - kFirstId -> name
  app::ClientSize extent_;  // the controls' right and bottom
  int scroll_x_ = 0, scroll_y_ = 0;
  HWND last_focus_ = nullptr;  // the focused control when the window was left
  bool minimized_ = false;  // meanwhile its text is the application title
};

}  // namespace optics::win32
