// The calculators' face: the one list of faces every front end asks for, in
// order of preference, so that a window sets its texts in the same face
// wherever that face is installed. The windows were designed in
// "ＭＳ Ｐゴシック", and their labels, fields and buttons are sized to its
// metrics, hence the order:
//   1. the designed face, under both of its names (Windows names it in
//      Japanese or in English by the system's language);
//   2. IPA P Gothic, under both of its names: made to set Japanese in the
//      designed face's metrics, and installed with the Debian packages
//      (fonts-ipafont-gothic), so a window on Linux keeps its layout;
//   3. the Japanese faces one of the systems brings with it, whose metrics
//      differ (the front ends narrow a caption that comes out wider):
//      Windows' Meiryo and Yu Gothic, Linux's Noto Sans CJK JP and Noto
//      Sans JP, and macOS's Hiragino and Yu Gothic (under its name there).
// Where none is installed the toolkit takes its sans-serif face.
// Each front end reads this list: Qt hands it over whole
// (QFont::setFamilies), Win32 takes the first installed face, and the web
// pages set the list as their font-family (the stylesheet site_export
// writes).
//   kCalculatorFaces.front() -> "ＭＳ Ｐゴシック"
#pragma once

#include <array>
#include <string_view>

namespace optics::app {

// UTF-8 family names, the most preferred first; no name holds a quote or a
// backslash.
inline constexpr std::array<std::string_view, 11> kCalculatorFaces = {
    "ＭＳ Ｐゴシック",  // the designed face
    "MS PGothic",
    "IPAPGothic",       // the designed face's metrics
    "IPA Pゴシック",
    "Meiryo",           // the systems' own Japanese faces
    "Yu Gothic",
    "Noto Sans CJK JP",
    "Noto Sans JP",
    "Hiragino Kaku Gothic ProN",
    "Hiragino Sans",
    "YuGothic",
};

}  // namespace optics::app
