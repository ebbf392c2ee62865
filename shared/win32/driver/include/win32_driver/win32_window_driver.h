// The window driver (driver/window_driver.h) on the Win32 front end: real
// window messages to the real controls (mouse button messages for a click,
// key messages through the window's message loop for a key), the failure box
// read from the real message box and dismissed with its OK button. Needs a
// win32::Application and the start-up steps in the thread that drives.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "driver/window_driver.h"
#include "form/form_binding.h"
#include "win32/application.h"
#include "win32/calculator_window.h"

namespace optics::win32 {

class Win32WindowDriver : public driver::WindowDriver {
 public:
  // Creates the program's window fresh, in its start state, shown at its
  // designed place, and returns once the window system has placed it (no
  // message for 50 ms; 2 s at most); the application title becomes the
  // program's name. The screen stands in for the monitor's work area and
  // resolution (by default the designed 1280 x 1024 at 96 per inch).
  Win32WindowDriver(Application& app, const app::Startup& startup, const form::ProgramEntry& program,
                    const driver::Screen& screen = {});
  ~Win32WindowDriver() override;

  void Set(const std::string& control, const std::string& text) override;
  void Click(const std::string& control) override;
  void Key(const std::string& key) override;

  std::string Caption() const override;
  form::Rect WindowRect() const override;
  std::vector<driver::ControlSnapshot> Layout() const override;
  driver::StateSnapshot State() const override;

  CalculatorWindow& Window() { return *window_; }

 private:
  void BeginStep();
  void Pump();
  void PumpUntilQuiet();
  void PressKey(unsigned virtual_key, bool shift);

  Application& app_;
  std::unique_ptr<form::FormModel> form_;
  std::unique_ptr<CalculatorWindow> window_;
  std::optional<driver::BoxSnapshot> box_;
};

// The factory of the driver interface: a Win32WindowDriver for every program
// that find_program knows.
driver::DriverFactory Win32DriverFactory(Application& app, const app::Startup& startup,
                                         const form::ProgramEntry* (*find_program)(std::string_view));

// What a message box shows: caption, text, icon and buttons.
driver::BoxSnapshot ReadMessageBox(HWND box);

}  // namespace optics::win32
