// A label's caption or a field's initial text that the face standing in for
// the designed one sets wider than its control: the widget's glyphs
// narrowed by the font's stretch as app/text_fit.h decides.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace optics::qt {

// The width a one-line field gives its text: its contents less the frame,
// the text margins and the field's own margin.
int FieldTextRoom(const QLineEdit& edit);

// Narrows the glyphs of widget's font just enough that text fits room
// pixels (never below app::kNarrowestWidth); the character height stays as
// designed. A text that fits leaves the font as it is.
void NarrowToFit(QWidget& widget, const QString& text, int room);

}  // namespace optics::qt
