// The Windows side of the application object (app/application.h): the
// failure report in the system's message box (MessageBoxW: stop icon, one OK
// button, application-modal), shown on the monitor of the window that was
// active, which is active again afterwards; the mouse capture released
// before it.
#pragma once

#include <functional>
#include <string>

#include <windows.h>

#include "app/application.h"  // takes back the name MessageBox from windows.h

namespace optics::win32 {

class Application : public app::Application {
 public:
  explicit Application(std::string title);
  ~Application() override;

  // MB_TASKMODAL without an owner: Windows disables every enabled top-level
  // window of the thread, the main window included, while the box shows.
  void MessageBox(const std::string& text, const std::string& caption) override;

  // Called with every box when it is ready, before it shows, inside its
  // modal loop.
  // Tests and the window driver read the real box there and press its button.
  void SetMessageBoxObserver(std::function<void(HWND box)> observer) {
    observer_ = std::move(observer);
  }

  // The application object of the process, if one exists.
  static Application* Instance();

 protected:
  void CancelMouseCapture() override;

 private:
  static LRESULT CALLBACK BoxHook(int code, WPARAM wparam, LPARAM lparam);

  std::function<void(HWND)> observer_;
  HWND active_before_box_ = nullptr;
  HHOOK box_hook_ = nullptr;
  bool box_seen_ = false;
};

}  // namespace optics::win32
