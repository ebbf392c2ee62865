/*
 * Chooses, creates and measures the calculators' font on the screen's device context.
 * CalculatorFace enumerates the listed faces once per process and keeps the first one found.
 * CreateCalculatorFont builds a normal-weight Shift-JIS font of that face. CreateNarrowedFont
 * copies an existing font's LOGFONTW and lets app::FittedStep pick an lfWidth, measuring each
 * trial. ZeroHeight and PixelsPerInch give the numbers the layout scales by. Every measurement
 * borrows the screen context and puts its previous object back.
 */
#include "win32/fonts.h"

#include <string_view>

#include "app/calculator_font.h"
#include "app/text_fit.h"
#include "win32/wide_text.h"

namespace optics::win32 {
namespace {

// Returning zero ends the enumeration at the first matching face.
int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const std::wstring& face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  // Copies at most LF_FACESIZE - 1 characters, so the zeroed last element stays the terminator.
  face.copy(query.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &query, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

const std::wstring& CalculatorFace() {
  // Worked out once per process, so a face installed later is not seen.
  static const std::wstring face = [] {
    for (const std::string_view name : app::kCalculatorFaces) {
      std::wstring f = Wide(name);
      if (FaceInstalled(f)) return f;
    }
    return Wide(app::kCalculatorFaces.front());
  }();
  return face;
}

HFONT CreateCalculatorFont(int pixel_height) {
  LOGFONTW font{};
  // A negative height asks for the character height without internal leading: 12 becomes -12.
  font.lfHeight = -pixel_height;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  CalculatorFace().copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

namespace {

// The metrics of font as the screen sets it.
TEXTMETRICW MetricsOf(HFONT font) {
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return metrics;
}

int TextWidth(HFONT font, const std::wstring& text) {
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  SIZE size{};
  GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return size.cx;
}

}  // namespace

// The average glyph width (lfWidth) is the step of the narrowing; the font
// mapper's glyphs are not exactly proportionally narrower, so each step is
// measured.
HFONT CreateNarrowedFont(HFONT font, const std::wstring& text, int width) {
  LOGFONTW narrow{};
  GetObjectW(font, sizeof narrow, &narrow);
  // The font's own average width is the unnarrowed step; a fitted step equal to it means the text
  // fits already, and no font is made.
  const int designed = MetricsOf(font).tmAveCharWidth;
  // Each trial width gets a font of its own, which is measured on text and deleted at once.
  const int average = app::FittedStep(designed, TextWidth(font, text), width, [&](int step) {
    narrow.lfWidth = step;
    const HFONT candidate = CreateFontIndirectW(&narrow);
    const int narrowed = TextWidth(candidate, text);
    DeleteObject(candidate);
    return narrowed;
  });
  if (average == designed) return nullptr;
  narrow.lfWidth = average;
  return CreateFontIndirectW(&narrow);
}

int ZeroHeight(HFONT font) {
  const TEXTMETRICW metrics = MetricsOf(font);
  // A tmHeight of 15 with a tmInternalLeading of 3 gives 12.
  return metrics.tmHeight - metrics.tmInternalLeading;
}

int PixelsPerInch(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  // Looked up at run time, so the program still starts where user32 has no such export; the
  // pointer is then null.
  static const auto get_dpi_for_window = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (get_dpi_for_window != nullptr && window != nullptr) {
    const UINT dpi = get_dpi_for_window(window);
    if (dpi != 0) return static_cast<int>(dpi);
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A result that is not positive falls back to 96.
  return dpi > 0 ? dpi : 96;
}

}  // namespace optics::win32
