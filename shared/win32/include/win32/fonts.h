// The calculators' font on Windows: the first installed face of
// app::kCalculatorFaces ("ＭＳ Ｐゴシック" where it is installed) in the
// Shift-JIS character set at a character height in pixels.
#pragma once

#include <string>

#include <windows.h>

namespace optics::win32 {

// The first face of app::kCalculatorFaces installed on this system, or the
// first of the list when none is (the font mapper then picks the nearest).
const std::wstring& CalculatorFace();

// A new font of that face whose characters are pixel_height high (a
// negative lfHeight). The caller deletes it.
HFONT CreateCalculatorFont(int pixel_height);

// A font of the same face and height whose glyphs are narrowed just enough
// that text fits width pixels, never below app::kNarrowestWidth
// (app/text_fit.h), or nullptr when it fits already: a label keeps its
// designed rectangle, and a field shows its initial text, where the face
// that stands in for the designed one sets it wider. The caller deletes it.
HFONT CreateNarrowedFont(HFONT font, const std::wstring& text, int width);

// The character height of the text "0" in font: its cell height less the
// internal leading, as the designed window font measures 12 at 12 pixels.
int ZeroHeight(HFONT font);

// The screen's resolution in pixels per inch for window: the monitor's where
// the system tells it (GetDpiForWindow), else the system's.
int PixelsPerInch(HWND window);

}  // namespace optics::win32
