/*
 * Measures the room a one-line field gives its text and narrows a widget's font by QFont stretch
 * until a text fits that room; app::FittedStep picks the stretch, re-measuring the text at each
 * step it tries.
 */
#include "qt/text_fit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "app/text_fit.h"

namespace optics::qt {

int FieldTextRoom(const QLineEdit& edit) {
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.rect = edit.rect();
  frame.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit);
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
  constexpr int kFieldMargin = 2;  // QLineEdit keeps 2 pixels each side of its text
  // With the text margins of -2 that the calculator window sets, a 100-pixel contents rectangle
  // gives 100 + 2 + 2 - 4 = 100 pixels of room.
  return contents.width() - edit.textMargins().left() - edit.textMargins().right() - 2 * kFieldMargin;
}

// The stretch is a percentage of the designed width.
void NarrowToFit(QWidget& widget, const QString& text, int room) {
  constexpr int kDesignedStretch = 100;
  QFont narrow = widget.font();
  const int stretch = app::FittedStep(kDesignedStretch, QFontMetrics(narrow).horizontalAdvance(text), room,
                                      [&](int step) {
                                        narrow.setStretch(step);
                                        return QFontMetrics(narrow).horizontalAdvance(text);
                                      });
  // An unchanged stretch means the text fits at the designed width, so the widget's font is not
  // set again.
  if (stretch == kDesignedStretch) return;
  narrow.setStretch(stretch);
  widget.setFont(narrow);
}

}  // namespace optics::qt
