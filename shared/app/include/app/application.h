// The application object of a calculator, without any toolkit: the guard
// around every click and the failure report. A front end derives from it and
// supplies the two services that need a toolkit: the message box and the
// cancelling of a mouse capture.
//
// A click runs like this (RunClickHandler):
//   1. the arithmetic environment is established;
//   2. the handler runs;
//   3. after a failure the environment is established again;
//   4. the window shows what the handler wrote (show_state), also what it
//      wrote before it failed;
//   5. only then the failure is reported (HandleException).
// No exception leaves RunClickHandler or HandleException.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// windows.h makes MessageBox a macro for its MessageBoxW: here it is the
// application object's own.
#ifdef MessageBox
#undef MessageBox
#endif

namespace optics {
class Exception;
}

namespace optics::app {

class Application {
 public:
  // title: the application title, the caption of every report.
  explicit Application(std::string title) : title_(std::move(title)) {}
  virtual ~Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  void RunClickHandler(const std::function<void()>& handler,
                       const std::function<void()>& show_state);

  // Reports a failure that left the handling of a message: cancels any mouse
  // capture, then shows nothing for EAbort and ShowException for every other
  // failure. A failure that is no Exception shows its what(), and one that is
  // no std::exception either shows "Unknown failure".
  //   EZeroDivide under "Ostrine" -> box "0 による浮動小数点数除算." captioned "Ostrine"
  //   EAbort                      -> no box
  void HandleException(std::exception_ptr failure);

  // The last guard of a toolkit's event handling, for whatever escaped a
  // handler: the arithmetic environment is established again, then app
  // (when there is one) reports the failure as HandleException does.
  static void ReportEscaped(Application* app, std::exception_ptr failure);

  // A box with BoxText(ReportText(message)) captioned with the title.
  void ShowException(const Exception& e);
  void ShowException(const std::string& message);

  // Whether a paste of text into an edit or memo keeps within the longest
  // line it may bring (app/long_text.h); when it does not, a box captioned
  // with the title says so and the control is to keep its text.
  //   u"1.5" -> true      40,000 x u"1" -> box, false
  bool AcceptsPaste(std::u16string_view text);
  // The same for a paste whose longest line (LongestLine) is known.
  bool AcceptsPasteOfLongestLine(std::size_t longest);

  // Shows text in an application-modal box with the stop icon and one OK
  // button, captioned caption, until the user dismisses it; the window that
  // was active before is active again afterwards.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;

 protected:
  // Tells the window that holds the mouse capture, if any, to leave its
  // mouse mode.
  virtual void CancelMouseCapture() = 0;

 private:
  std::string title_;
};

}  // namespace optics::app
