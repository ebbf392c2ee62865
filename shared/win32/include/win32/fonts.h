// The calculators' font on Windows: "ＭＳ Ｐゴシック" in the Shift-JIS
// character set at a character height in pixels; where that face is not
// installed, the first Japanese face of the system that is (MS PGothic's
// other names, Meiryo, Yu Gothic, IPA P Gothic, Noto Sans CJK JP).
#pragma once

#include <string>

#include <windows.h>

namespace optics::win32 {

// The face that stands for "ＭＳ Ｐゴシック" on this system.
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
