/*
 * Qt's side of the program's application object: the last one constructed is kept in g_instance so
 * that static code such as notify and the paste checks can reach it, error boxes are shown modally
 * on the active window's screen, and a locale change on qApp is passed on to the start-up
 * settings. The locale watch is installed only if a QApplication already exists when the object is
 * constructed. GuardedQApplication::notify catches any exception an event handler lets escape and
 * reports it instead of letting it leave the event loop.
 */
#include "qt/application.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>


namespace optics::qt {
namespace {
Application* g_instance = nullptr;
}

Application::Application(std::string title, const app::Startup& startup)
    : app::Application(std::move(title)), startup_(startup) {
  g_instance = this;
  if (qApp != nullptr) qApp->installEventFilter(this);
}

Application::~Application() {
  // Cleared only while it still points here, so Instance() returns nullptr once the registered
  // object is gone.
  if (g_instance == this) g_instance = nullptr;
}

Application* Application::Instance() { return g_instance; }

void Application::CancelMouseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

void Application::MessageBox(const std::string& text, const std::string& caption) {
  QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.setTextFormat(Qt::PlainText);
  if (active) box.setScreen(active->screen());  // the monitor of the active window
  // The queued call runs once exec() has started the box's event loop; the QPointer turns it into
  // nothing if the box is gone by then.
  if (observer_) {
    QPointer<QMessageBox> shown(&box);
    QMetaObject::invokeMethod(
        &box, [this, shown] { if (shown) observer_(*shown); }, Qt::QueuedConnection);
  }
  box.exec();
  // Gives the activation back to the window that was active before, if it still exists.
  if (active) active->activateWindow();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::LocaleChange) startup_.SettingsChanged();
  return QObject::eventFilter(watched, event);
}

bool GuardedQApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    app::Application::ReportEscaped(Application::Instance(), std::current_exception());
    // Instance() may be null here; false leaves the event counted as unhandled.
    return false;
  }
}

}  // namespace optics::qt
