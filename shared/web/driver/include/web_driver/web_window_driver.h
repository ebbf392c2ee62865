// The window driver (driver/window_driver.h) on the browser front end: each
// window is a fresh page of the site (build/web) in the browser
// OPTICAL_BROWSER names (Chromium by default, Firefox or WebKit), one
// browser for the whole process (PageProcess). The steps are real input: a
// mouse click at the control's centre; for Set a click into the field,
// Ctrl+A and typing; key presses for Enter, Tab, Shift+Tab and Escape. A
// failure box (dialog#box) that a step brings up is read and dismissed with
// a click on its OK button. Layout and State read the DOM and the page's
// test hook (window.optical.fields(), hex bits -> exact doubles). The
// controls a step may reach are checked against the program's description
// before anything is sent.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "driver/window_driver.h"
#include "form/form_binding.h"
#include "form/program_list.h"
#include "web_driver/page_process.h"

namespace optics::web {

class WebWindowDriver : public driver::WindowDriver {
 public:
  // Opens the program's page and returns once its window has started (the
  // ready signal). Throws std::runtime_error when the page does not come.
  // The page opens in a browser window whose viewport is the screen's work
  // area, at the screen's resolution (CSS pixels times ppi / 96); the
  // rectangles come back in the screen's device pixels. A work area that
  // does not start at the screen's corner throws std::invalid_argument: a
  // page knows only its viewport.
  WebWindowDriver(std::shared_ptr<PageProcess> pages, const form::ProgramEntry& program,
                  const driver::Screen& screen = {});
  ~WebWindowDriver() override;  // closes the page

  void Set(const std::string& control, const std::string& text) override;
  void Click(const std::string& control) override;
  void Key(const std::string& key) override;

  std::string Caption() const override;
  form::Rect WindowRect() const override;
  std::vector<driver::ControlSnapshot> Layout() const override;
  driver::StateSnapshot State() const override;

 private:
  void Step(json_lines::Json request);
  json_lines::Json Read() const;

  std::shared_ptr<PageProcess> pages_;
  std::unique_ptr<form::FormModel> form_;
  long long page_ = 0;
  driver::Screen screen_;
  std::optional<driver::BoxSnapshot> box_;
};

// A WebWindowDriver for every program find_program knows. The page process
// starts with the first window and serves every window the factory makes.
driver::DriverFactory WebDriverFactory(const PageProcessOptions& options,
                                       const form::ProgramEntry* (*find_program)(std::string_view));

// A field's value from the 16 hex digits of its bits the page answered
// (numeric/bit_patterns.h's DoubleFromHex), throwing where they are none:
// the page's answer is the driver's failure, not an absent value.
//   "3ff8000000000000" -> 1.5   "8000000000000000" -> -0.0   "xyz" -> throws std::runtime_error
double DoubleFromHexOrThrow(const std::string& hex);

}  // namespace optics::web
