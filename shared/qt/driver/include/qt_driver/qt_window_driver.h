// The window driver (driver/window_driver.h) on the Qt front end: real mouse
// clicks and key presses through QTest on the real widgets, the failure box
// read from the real QMessageBox and dismissed with its OK button. Needs a
// running qt::Startup; the window tests run it on the offscreen platform.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "driver/window_driver.h"
#include "form/form_binding.h"
#include "qt/application.h"
#include "qt/calculator_window.h"

namespace optics::qt {

class QtWindowDriver : public driver::WindowDriver {
 public:
  // Creates the program's window fresh, in its start state, shown at its
  // designed place within the screen's work area; the application title
  // becomes the program's name. Qt scales the windows by the display's
  // resolution itself, for the whole process: a screen of another
  // resolution than the process's throws std::invalid_argument.
  QtWindowDriver(Application& app, const form::ProgramEntry& program, const driver::Screen& screen = {});
  ~QtWindowDriver() override;

  void Set(const std::string& control, const std::string& text) override;
  void Click(const std::string& control) override;
  void Key(const std::string& key) override;

  std::string Caption() const override;
  form::Rect WindowRect() const override;
  std::vector<driver::ControlSnapshot> Layout() const override;
  driver::StateSnapshot State() const override;

  CalculatorWindow& Window() { return *window_; }
  const CalculatorWindow& Window() const { return *window_; }

 private:
  void BeginStep();

  Application& app_;
  int ppi_;
  std::unique_ptr<form::FormModel> form_;
  std::unique_ptr<CalculatorWindow> window_;
  std::optional<driver::BoxSnapshot> box_;
};

// The factory of the driver interface: a QtWindowDriver for every program
// that FindProgram knows.
driver::DriverFactory QtDriverFactory(Application& app,
                                      const form::ProgramEntry* (*find_program)(std::string_view));

// Gives Qt's offscreen platform, where it is chosen (QT_QPA_PLATFORM unset
// or "offscreen"), the screen the windows were designed for, 1280 x 1024 at
// 96 per inch, in place of its own 800 x 800. Before the QApplication.
void UseDesignedOffscreenScreen();

// Keeps Qt's notes about window-manager requests that the offscreen platform
// cannot honour (and about a missing runtime directory) out of the output;
// every other message still goes to stderr.
void InstallQuietOffscreenMessages();

}  // namespace optics::qt
