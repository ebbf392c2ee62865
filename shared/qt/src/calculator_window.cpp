#include "qt/calculator_window.h"

#include <limits>
#include <vector>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "app/focus_rules.h"
#include "app/window_frame.h"
#include "qt/accessibility.h"
#include "qt/font.h"
#include "qt/icon.h"
#include "qt/plain_paste.h"
#include "qt/scroll_area.h"
#include "qt/text_fit.h"
#include "qt/window_keys.h"
#include "qt/window_placement.h"

namespace optics::qt {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QRect ToQRect(const form::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

void SetUpMemo(QPlainTextEdit* memo) {
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setTabChangesFocus(true);
  memo->setFrameShape(QFrame::StyledPanel);
  memo->setFrameShadow(QFrame::Sunken);
  memo->document()->setDocumentMargin(2);
}

}  // namespace

CalculatorWindow::CalculatorWindow(form::FormModel& model, Application& app)
    : app_(app), session_(model, *this, app), placement_(Description().outer) {
  Build();
}

QWidget* CalculatorWindow::MakeControl(const form::ControlDescription& c) {
  const QString text = Q(form::InitialText(c));
  switch (c.kind) {
    case form::ControlKind::Label: {
      auto* label = new QLabel(text, client_);
      label->setAutoFillBackground(false);  // the client's colour shows through
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case form::ControlKind::Edit: {
      auto* edit = new PlainEdit(text, client_);
      // The classic edit control keeps one pixel between frame and text;
      // Qt's style keeps more, which the designed widths do not allow for.
      edit->setTextMargins(-2, 0, -2, 0);
      edit->setMaxLength(std::numeric_limits<int>::max());  // no limit of the program's own
      return edit;
    }
    case form::ControlKind::Memo: {
      auto* memo = new PlainMemo(client_);
      SetUpMemo(memo);
      memo->setPlainText(Q(MemoText::DisplayTextOf(form::InitialText(c))));
      const std::string name = c.name;
      connect(memo, &QPlainTextEdit::textChanged, this, [this, name] { session_.MemoChanged(name); });
      return memo;
    }
    case form::ControlKind::Button: {
      auto* button = new QPushButton(text, client_);
      button->setAutoDefault(true);  // drawn as the default button while focused
      button->setDefault(false);
      const std::string name = c.name;
      connect(button, &QPushButton::clicked, this, [this, name] { session_.Click(name); });
      return button;
    }
    case form::ControlKind::RichEdit: {
      auto* rich = new QTextEdit(client_);
      rich->setPlainText(Q(MemoText::DisplayTextOf(form::InitialText(c))));
      rich->setLineWrapMode(QTextEdit::WidgetWidth);
      rich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      rich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      rich->setReadOnly(true);
      DrawDisabledTextInNormalColours(*rich);  // a note to read, not grey on grey
      return rich;
    }
  }
  return nullptr;
}

void CalculatorWindow::Build() {
  const form::FormDescription& d = Description();
  setWindowTitle(Q(d.caption));
  setWindowIconText(Q(app_.Title()));
  setWindowIcon(CalculatorIcon());
  setFont(CalculatorFont(d.font_px));
  setAttribute(Qt::WA_QuitOnClose, true);

  scroll_ = new ClientScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(false);
  client_ = new QWidget;
  client_->setAutoFillBackground(true);
  client_->setBackgroundRole(QPalette::Button);  // the button-face colour

  for (const form::ControlDescription& c : d.controls) {
    QWidget* w = MakeControl(c);
    w->setObjectName(Q(c.name));
    ApplyAccessibleText(*w, c);
    if (c.font_px != 0) w->setFont(CalculatorFont(c.font_px));
    w->setGeometry(ToQRect(c.rect));
    // A label keeps its designed rectangle, and a field shows its whole
    // initial text.
    if (auto* label = qobject_cast<QLabel*>(w)) NarrowToFit(*label, label->text(), c.rect.width);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) NarrowToFit(*edit, edit->text(), FieldTextRoom(*edit));
    w->setEnabled(app::ShownEnabled(c));
    w->setFocusPolicy(app::TakesFocus(c) ? Qt::StrongFocus : Qt::NoFocus);
    w->installEventFilter(this);  // the window's keys first (eventFilter)
    controls_[c.name] = w;
  }
  // A label that grew must not hide the frame of a field beside it.
  for (const form::ControlDescription& c : d.controls) {
    if (c.kind == form::ControlKind::Label) controls_[c.name]->lower();
  }
  const app::ClientSize extent = app::ControlsExtent(d);
  client_->resize(extent.width, extent.height);
  scroll_->setWidget(client_);
  scroll_->viewport()->setBackgroundRole(QPalette::Button);

  installEventFilter(this);  // keys while no control has the focus
  // The tab order also for the toolkit (its accessibility), though the
  // session moves the focus on Tab.
  const std::vector<std::string> order = app::TabOrder(d);
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(controls_.at(order[i - 1]), controls_.at(order[i]));
  }

  // Until the window manager has framed it, the client takes the whole outer
  // rectangle.
  setGeometry(ToQRect(placement_.Outer()));
  scroll_->setGeometry(rect());
}

void CalculatorWindow::SetWorkArea(const form::Rect& work_area) {
  placement_.SetWorkArea(work_area);
  setGeometry(ToQRect(placement_.Outer()));
}

void CalculatorWindow::ShowAtDesignedPlace() {
  const form::Rect outer = placement_.Outer();
  move(outer.left, outer.top);
  show();
  activateWindow();
  session_.Start();
}

void CalculatorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placement_.Placed()) placement_.FitOuterSize(*this);
}

// A window manager frames the window only after it is shown, and the frame's
// size reaches the toolkit later still: the window fits its outer size on
// the first event after the frame is known.
bool CalculatorWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (!placement_.Placed() && isVisible()) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate:
      case QEvent::UpdateRequest:
        placement_.FitOuterSize(*this);
        break;
      default:
        break;
    }
  }
  return handled;
}

void CalculatorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (scroll_ != nullptr) scroll_->setGeometry(rect());
}

QWidget* CalculatorWindow::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

std::string CalculatorWindow::ControlText(const std::string& name) const {
  return session_.ControlText(name, [w = Control(name)]() -> std::string {
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
    if (auto* rich = qobject_cast<QTextEdit*>(w)) {
      return MemoText::FromDisplayText(rich->toPlainText().toStdString());
    }
    return {};
  });
}

// The window's keys go to the session before the focused control sees them.
bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (const auto key = WindowKeyOf(*static_cast<QKeyEvent*>(event))) {
      const std::string focused = watched == this ? std::string() : watched->objectName().toStdString();
      if (session_.PressKey(focused, *key)) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

std::string CalculatorWindow::ReadEditText(const std::string& edit) const {
  return qobject_cast<QLineEdit*>(controls_.at(edit))->text().toStdString();
}

std::string CalculatorWindow::ReadMemoText(const std::string& memo) const {
  const auto* widget = qobject_cast<QPlainTextEdit*>(controls_.at(memo));
  return MemoText::FromDisplayText(widget->toPlainText().toStdString());
}

void CalculatorWindow::ShowEditText(const std::string& edit, const std::string& text) {
  auto* widget = qobject_cast<QLineEdit*>(controls_.at(edit));
  const QString shown = Q(text);
  if (widget->text() != shown) widget->setText(shown);
}

void CalculatorWindow::ShowMemoText(const std::string& memo, const std::string& text) {
  auto* widget = qobject_cast<QPlainTextEdit*>(controls_.at(memo));
  const QString shown = Q(MemoText::DisplayTextOf(text));
  if (widget->toPlainText() != shown) widget->setPlainText(shown);
}

// Only the appended lines go in, at the end, so an append costs the same
// however much the memo holds. Like a whole new text, they leave no step for
// the user's undo.
void CalculatorWindow::AppendMemoText(const std::string& memo, const std::string& appended) {
  auto* widget = qobject_cast<QPlainTextEdit*>(controls_.at(memo));
  QTextDocument* document = widget->document();
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  QTextCursor end(document);
  end.movePosition(QTextCursor::End);
  end.insertText(Q(MemoText::DisplayTextOf(appended)));
  document->setUndoRedoEnabled(undo);
}

void CalculatorWindow::Focus(const std::string& control, app::FocusCause cause, bool select_all) {
  QWidget* w = controls_.at(control);
  switch (cause) {
    case app::FocusCause::Start:
    case app::FocusCause::Keyboard: w->setFocus(Qt::TabFocusReason); break;
    case app::FocusCause::Mouse: w->setFocus(Qt::MouseFocusReason); break;
    case app::FocusCause::Program: w->setFocus(Qt::OtherFocusReason); break;
  }
  // Also when the window manager activates the window only later.
  if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && select_all) edit->selectAll();
}

}  // namespace optics::qt
