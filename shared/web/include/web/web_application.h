// The application object of a calculator page. A browser cannot block on a
// box: MessageBox opens the page's modal dialog and returns at once; the
// focus the window gives afterwards is applied by the page when the dialog
// closes, and the page takes no input while it shows.
//   MessageBox("0 による浮動小数点数除算.", "Vandrel") -> dialog open, returns
#pragma once

#include <string>

#include "app/application.h"

namespace optics::web {

class Application : public app::Application {
 public:
  using app::Application::Application;

  void MessageBox(const std::string& text, const std::string& caption) override;

 protected:
  // A page holds no mouse capture of its own: the browser ends a press
  // before it delivers the click.
  void CancelMouseCapture() override {}
};

}  // namespace optics::web
