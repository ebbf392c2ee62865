// The calculators' font.
#pragma once

#include <QFont>

namespace optics::qt {

// The calculators' face (app/calculator_font.h: "ＭＳ Ｐゴシック", else the
// first of its stand-ins that is installed, else the sans-serif face) at a
// character height of pixel_height pixels.
QFont CalculatorFont(int pixel_height);

}  // namespace optics::qt
