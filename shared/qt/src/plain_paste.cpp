/*
 * Plain-text paste for the one-line field and the multi-line memo: text arriving by the paste
 * shortcut, the context menu, a mime-data insertion, the X11 middle-button selection or a drop
 * goes through Accepts, that is Application::AcceptsPaste, and a refused text leaves the control
 * unchanged. The context menu is Qt's standard one with its Paste entry reconnected to the
 * widget's own PasteText, so menu and shortcut share one path. With no Application instance, no
 * text is refused.
 */
#include "qt/plain_paste.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <string_view>

#include "qt/application.h"

namespace optics::qt {
namespace {

// The standard menu's Paste entry, rewired to the widget's own paste.
template <typename Widget, typename Paste>
void ShowMenuWithOwnPaste(Widget* widget, QContextMenuEvent* event, Paste paste) {
  QPointer<QMenu> menu = widget->createStandardContextMenu();
  // Without a menu, no menu is shown.
  if (menu.isNull()) return;
  // The text control names its Paste entry; the line edit's entry is known
  // by the shortcut its text shows.
  const QString paste_shortcut =
      QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("edit-paste") || action->text().endsWith(paste_shortcut)) {
      // Removing all of the entry's connections drops Qt's own paste, so the entry reaches only
      // the widget's checked paste.
      action->disconnect();
      QString text;
      // The clipboard is read when the menu opens: the entry is enabled only for a writable widget
      // with non-empty clipboard text.
      action->setEnabled(!widget->isReadOnly() && ClipboardText(text));
      QObject::connect(action, &QAction::triggered, widget, paste);
    }
  }
  // The menu deletes itself once closed, so popup need not block.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// Whether text may come in: a line longer than the controls lay out in time
// is refused with a box, and the control keeps its text.
bool Accepts(const QString& text) {
  Application* app = Application::Instance();
  // The QString's UTF-16 units are passed as a view over its own buffer.
  return app == nullptr ||
         app->AcceptsPaste(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<std::size_t>(text.size())));
}

}  // namespace

bool ClipboardText(QString& text) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  if (data == nullptr || !data->hasText()) return false;
  text = data->text();
  // Empty clipboard text counts as none, so no caller inserts an empty string.
  return !text.isEmpty();
}

bool PlainMemo::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

void PlainMemo::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  const QString text = source->text();
  if (!text.isEmpty() && Accepts(text)) insertPlainText(text);
}

void PlainMemo::keyPressEvent(QKeyEvent* event) {
  // The shortcut is handled here completely: on a read-only memo it is swallowed with nothing
  // inserted, and it never reaches QPlainTextEdit's own paste.
  if (event->matches(QKeySequence::Paste)) {
    if (!isReadOnly()) PasteText();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void PlainMemo::contextMenuEvent(QContextMenuEvent* event) {
  ShowMenuWithOwnPaste(this, event, [this] { PasteText(); });
}

void PlainMemo::PasteText() {
  QString text;
  if (ClipboardText(text) && Accepts(text)) insertPlainText(text);
}

void PlainEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    if (!isReadOnly()) PasteText();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void PlainEdit::contextMenuEvent(QContextMenuEvent* event) {
  ShowMenuWithOwnPaste(this, event, [this] { PasteText(); });
}

void PlainEdit::PasteText() {
  QString text;
  if (ClipboardText(text) && Accepts(text)) insert(text);
}

void PlainEdit::mouseReleaseEvent(QMouseEvent* event) {
  // the middle button pastes the selection of X11
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // Only a refused selection stops the release; an accepted one goes on to QLineEdit, which pastes
  // it.
  if (event->button() == Qt::MiddleButton && clipboard != nullptr && clipboard->supportsSelection() &&
      !isReadOnly() && !Accepts(clipboard->text(QClipboard::Selection))) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void PlainEdit::dropEvent(QDropEvent* event) {
  if (event->mimeData() != nullptr && !Accepts(event->mimeData()->text())) {
    // Ignoring the drop ends the drag with nothing inserted.
    event->ignore();
    return;
  }
  QLineEdit::dropEvent(event);
}

}  // namespace optics::qt
