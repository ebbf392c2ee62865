// The Qt side of the application object (app/application.h): the failure
// report in a QMessageBox, application-modal, on the monitor of the window
// that was active; the mouse grab released before it; the separator read
// again when the user's locale changes.
#pragma once

#include <functional>
#include <string>

#include <QApplication>
#include <QObject>

#include "app/application.h"
#include "app/startup.h"

class QMessageBox;

namespace optics::qt {

class Application : public QObject, public app::Application {
 public:
  // title: the application title, the caption of every report. startup is
  // told of every change of the user's locale.
  Application(std::string title, const app::Startup& startup);
  ~Application() override;

  void MessageBox(const std::string& text, const std::string& caption) override;

  // Called with every box right after it is shown, inside its modal loop.
  // Tests and the window driver read the real box there and press its button.
  void SetMessageBoxObserver(std::function<void(QMessageBox&)> observer) {
    observer_ = std::move(observer);
  }

  // The application object of the process, if one exists.
  static Application* Instance();

 protected:
  void CancelMouseCapture() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const app::Startup& startup_;
  std::function<void(QMessageBox&)> observer_;
};

// A QApplication that routes an exception escaping any event handler to
// Application::HandleException instead of letting it cross Qt's event loop.
class GuardedQApplication : public QApplication {
 public:
  GuardedQApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace optics::qt
