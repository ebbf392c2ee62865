/*
 * Builds a font at an exact pixel height that tries app::kCalculatorFaces in their order, then any
 * sans-serif face.
 */
#include "qt/font.h"

#include <QStringList>

#include "app/calculator_font.h"

namespace optics::qt {

QFont CalculatorFont(int pixel_height) {
  QStringList families;
  for (const std::string_view face : app::kCalculatorFaces) {
    families.append(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
  }
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixel_height);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace optics::qt
