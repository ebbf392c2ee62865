// The window of a calculator page: app::WindowView over the page's controls
// (page_imports.h). The session (app/window_session.h) holds the behaviour;
// this only carries texts and the focus across to the page.
//   ShowMemoText("Memo1", "a\r\nb\r\n") -> the textarea shows "a\nb\n"
//   Focus("Edit1", Keyboard, true)      -> focused, its text selected
//   Focus("Edit1", Mouse, false)        -> focused, selection untouched
#pragma once

#include <string>

#include "app/window_view.h"

namespace optics::web {

class WebView : public app::WindowView {
 public:
  std::string ReadEditText(const std::string& edit) const override;
  std::string ReadMemoText(const std::string& memo) const override;
  void ShowEditText(const std::string& edit, const std::string& text) override;
  void ShowMemoText(const std::string& memo, const std::string& text) override;
  void AppendMemoText(const std::string& memo, const std::string& appended) override;
  void Focus(const std::string& control, app::FocusCause cause, bool select_all) override;
};

}  // namespace optics::web
