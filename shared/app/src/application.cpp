/*
 * Runs a button's click handler and reports any failure in a message box titled with the
 * application's title. RunClickHandler keeps the first failure, from the handler or else from
 * show_state, and passes it to HandleException only after the state is shown; ReportEscaped uses
 * the same report for failures caught elsewhere.
 */
#include "app/application.h"

#include "app/long_text.h"

#include "numeric/exceptions.h"
#include "numeric/fpu_environment.h"
#include "numeric/report.h"

namespace optics::app {

void Application::RunClickHandler(const std::function<void()>& handler,
                                  const std::function<void()>& show_state) {
  std::exception_ptr failure;
  try {
    EstablishArithmeticEnvironment();
    handler();
  } catch (...) {
    failure = std::current_exception();
    // Established again so that show_state and the report run in it even when the handler stopped
    // midway.
    EstablishArithmeticEnvironment();
  }
  try {
    show_state();
  } catch (...) {
    // The handler's failure wins; a failure of show_state is reported only when the handler
    // succeeded.
    if (!failure) failure = std::current_exception();
  }
  if (failure) HandleException(failure);
}

void Application::HandleException(std::exception_ptr failure) {
  try {
    try {
      // Released before rethrowing, so every failure releases it, including the silent EAbort.
      CancelMouseCapture();
      std::rethrow_exception(failure);
    } catch (const EAbort&) {
      // the silent exception
    } catch (const Exception& e) {
      ShowException(e);
    } catch (const std::exception& e) {
      ShowException(std::string(e.what()));
    } catch (...) {
      ShowException(std::string("Unknown failure"));
    }
  } catch (...) {
    // The report itself failed (no memory for the box): nothing is left that
    // could show it, and the window carries on.
  }
}

void Application::ReportEscaped(Application* app, std::exception_ptr failure) {
  EstablishArithmeticEnvironment();
  // With a null app the environment is still established, but nothing is reported.
  if (app != nullptr) app->HandleException(failure);
}

void Application::ShowException(const Exception& e) { ShowException(e.Message()); }

void Application::ShowException(const std::string& message) {
  // BoxText keeps at most kBoxTextLimit characters of the report, both ends around " … ".
  MessageBox(BoxText(ReportText(message)), title_);
}

bool Application::AcceptsPaste(std::u16string_view text) {
  return AcceptsPasteOfLongestLine(LongestLine(text));
}

bool Application::AcceptsPasteOfLongestLine(std::size_t longest) {
  // A line of exactly kLongestPastedLine characters is accepted; a longer one shows the refusal
  // box and returns false.
  if (longest <= kLongestPastedLine) return true;
  MessageBox(PasteRefusedMessage(longest), title_);
  return false;
}

}  // namespace optics::app
