/*
 * Drives a calculator window through Qt as a user would, and reads back what it shows. Each step
 * first forgets the last recorded message box and brings the window to the front, then acts on the
 * real widget (typed text, a QTest mouse click or key press) and processes the pending events, so
 * the window has reacted before the step returns. The constructor installs a message-box observer
 * that records any box shown during a step and closes it from inside its modal loop, so a step
 * never blocks; State reports that record. Rectangles and font sizes read from Qt's
 * device-independent pixels are turned into the screen's device pixels with the resolution the
 * constructor fixes in ppi_.
 */
#include "qt_driver/qt_window_driver.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "app/display_scale.h"
#include "app/scaling.h"

namespace optics::qt {
namespace {

std::string IconName(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Critical: return "stop";
    case QMessageBox::Warning: return "warning";
    case QMessageBox::Information: return "information";
    case QMessageBox::Question: return "question";
    case QMessageBox::NoIcon: return "none";
  }
  // Reached only for a value outside the listed enumerators.
  return "none";
}

std::string ButtonText(const QAbstractButton* b) {
  QString t = b->text();
  // Every '&' is removed, so a caption such as "&OK" reads "OK".
  t.remove(QLatin1Char('&'));
  return t.toStdString();
}

// Runs only the events queued so far; the steps call it so that a click's or key's effects are
// visible before the driver reads the window.
void Settle() { QApplication::processEvents(); }

form::Rect RectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The two notes are matched by prefix; any other message is printed, and a fatal one still ends
// the process.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support")) ||
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
    return;
  }
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

void InstallQuietOffscreenMessages() { qInstallMessageHandler(QuietOffscreenNotes); }

void UseDesignedOffscreenScreen() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // Only the offscreen platform is reconfigured; any other chosen platform keeps its own screens.
  if (!platform.isEmpty() && platform != "offscreen") return;
  // The same text whoever writes it; written whole, then renamed into place.
  const QString path = QDir::temp().filePath(QStringLiteral("optical-offscreen-1280x1024.json"));
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(R"({"screens":[{"name":"designed","x":0,"y":0,"width":1280,"height":1024,)"
               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1.0}]})");
    // QSaveFile writes to a temporary file and renames it into place on commit. The variable is
    // changed only after that succeeds; otherwise Qt keeps its default offscreen screen.
    if (file.commit()) qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
  }
}

namespace {

// The process's resolution: Qt's device-independent pixels times the
// primary screen's device pixel ratio.
int ProcessPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the designed resolution is used; a device pixel ratio of 2 gives
  // twice the designed value.
  return screen == nullptr ? app::kDesignedPixelsPerInch
                           : qRound(app::kDesignedPixelsPerInch * screen->devicePixelRatio());
}

}  // namespace

QtWindowDriver::QtWindowDriver(Application& app, const form::ProgramEntry& program,
                               const driver::Screen& screen)
    : app_(app), ppi_(ProcessPixelsPerInch()), form_(program.make()) {
  // The scale comes from the process, so a mismatch cannot be corrected per window. For example, a
  // process at 96 asked for a 144 screen is told to use QT_SCALE_FACTOR=1.5.
  if (screen.ppi != ppi_) {
    char factor[32];
    std::snprintf(factor, sizeof factor, "%g", screen.ppi / 96.0);
    throw std::invalid_argument("the Qt windows take their scale from the display, " + std::to_string(ppi_) +
                                " per inch here: start calc-drive with QT_SCALE_FACTOR=" + factor + " for " +
                                std::to_string(screen.ppi));
  }
  app_.SetTitle(program.name);
  // The observer captures this, which is why the destructor removes it before anything else.
  app_.SetMessageBoxObserver([this](QMessageBox& box) {
    driver::BoxSnapshot snap;
    snap.caption = box.windowTitle().toStdString();
    snap.text = box.text().toStdString();
    snap.icon = IconName(box.icon());
    for (const QAbstractButton* b : box.buttons()) snap.buttons.push_back(ButtonText(b));
    box_ = std::move(snap);
    // A box with an OK button is closed through that button, as a user would; any other box is
    // rejected. Either one ends its modal loop.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box.reject();
    }
  });
  window_ = std::make_unique<CalculatorWindow>(*form_, app_);
  const form::Rect area = screen.WorkArea();
  // The work area arrives in device pixels and is converted to Qt units; it must be set before
  // ShowAtDesignedPlace places the window.
  window_->SetWorkArea({app::FromDevice(area.left, ppi_), app::FromDevice(area.top, ppi_),
                        app::FromDevice(area.width, ppi_), app::FromDevice(area.height, ppi_)});
  window_->ShowAtDesignedPlace();
  Settle();
}

QtWindowDriver::~QtWindowDriver() {
  app_.SetMessageBoxObserver({});
  window_.reset();
  Settle();
}

void QtWindowDriver::BeginStep() {
  box_.reset();
  // Activation is needed only when another window is active, so that keys and focus reach this
  // one.
  if (QApplication::activeWindow() != window_.get()) {
    window_->activateWindow();
    Settle();
  }
}

void QtWindowDriver::Set(const std::string& control, const std::string& text) {
  BeginStep();
  driver::StepTarget(window_->Description(), control, driver::StepKind::Set);
  QWidget* w = window_->Control(control);
  // selectAll followed by an insert replaces the whole text through the widget's editing path. A
  // control that is neither an edit nor a memo is left unchanged.
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    edit->insert(QString::fromStdString(text));
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    memo->setFocus(Qt::OtherFocusReason);
    memo->selectAll();
    memo->insertPlainText(QString::fromStdString(MemoText(text).DisplayText()));
  }
  Settle();
}

void QtWindowDriver::Click(const std::string& control) {
  BeginStep();
  driver::StepTarget(window_->Description(), control, driver::StepKind::Click);
  QWidget* w = window_->Control(control);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    // A memo takes mouse input on its viewport; edits are clicked 5 px in at mid-height, and other
    // controls at QTest's default point, their centre.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  } else if (qobject_cast<QLineEdit*>(w) != nullptr) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
  } else {
    QTest::mouseClick(w, Qt::LeftButton);
  }
  Settle();
}

void QtWindowDriver::Key(const std::string& key) {
  BeginStep();
  const app::WindowKey parsed = driver::ParseKey(key);
  QWidget* target = QApplication::focusWidget();
  // Keys go to the focused widget, or to the window when nothing has focus.
  if (target == nullptr) target = window_.get();
  switch (parsed) {
    case app::WindowKey::Enter: QTest::keyClick(target, Qt::Key_Return); break;
    case app::WindowKey::Tab: QTest::keyClick(target, Qt::Key_Tab); break;
    case app::WindowKey::ShiftTab: QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case app::WindowKey::Escape: QTest::keyClick(target, Qt::Key_Escape); break;
  }
  Settle();
}

std::string QtWindowDriver::Caption() const { return window_->windowTitle().toStdString(); }

// Qt's device-independent rectangles in the screen's device pixels, as the
// designed ones scale (app/display_scale.h): the window by place and size,
// a control by its edges.
form::Rect QtWindowDriver::WindowRect() const {
  return app::OuterAtScale(RectOf(window_->frameGeometry()), ppi_);
}

std::vector<driver::ControlSnapshot> QtWindowDriver::Layout() const {
  return driver::LayoutOf(window_->Description(), [this](const form::ControlDescription& c) {
    const QWidget* w = window_->Control(c.name);
    return driver::ShownControl{app::ControlAtScale(RectOf(w->geometry()), ppi_),
                                app::ToDevice(w->font().pixelSize(), ppi_), w->isEnabled(),
                                window_->ControlText(c.name)};
  });
}

driver::StateSnapshot QtWindowDriver::State() const {
  driver::StateSnapshot s = driver::ControlsAndFields(
      window_->Description(), window_->Binding(),
      [this](const std::string& name) { return window_->ControlText(name); });
  s.box = box_;
  if (const QWidget* f = QApplication::focusWidget()) {
    s.focus = f->objectName().toStdString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(f)) {
      s.selection = edit->selectedText().toStdString();
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(f)) {
      // A plain-text selection marks line breaks with U+2029, so these become '\n' before the
      // display text is converted back to the form's text.
      s.selection = MemoText::FromDisplayText(memo->textCursor().selectedText().replace(
          QChar::ParagraphSeparator, QLatin1Char('\n')).toStdString());
    }
  }
  return s;
}

driver::DriverFactory QtDriverFactory(Application& app,
                                      const form::ProgramEntry* (*find_program)(std::string_view)) {
  // app is captured by reference, so it must outlive the factory and every driver the factory
  // makes.
  return driver::FactoryOver(find_program, [&app](const form::ProgramEntry& program, const driver::Screen& screen) {
    return std::make_unique<QtWindowDriver>(app, program, screen);
  });
}

}  // namespace optics::qt
