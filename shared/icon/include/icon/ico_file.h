// The Windows icon file (.ico) of the programs: several square pictures of
// one icon in one file, from which Windows picks the size it draws.
#pragma once

#include <vector>

#include "icon/icon_image.h"
#include "icon/zlib_stream.h"

namespace optics::icon {

// Pictures from this size up are stored as PNG (png_file.h, 8-bit RGBA, the
// kind Windows Vista and later read; they stay small); smaller ones as
// 32-bit device-independent bitmaps with an all-opaque mask, which every
// Windows reads.
inline constexpr int kIcoPngFromSize = 64;

// The .ico holding `images` (square, 1 to 256 pixels, opaque) in this order.
//   {16 x 16, 256 x 256} -> directory of 2; a 40-byte header, 16 x 16 BGRA
//                           rows bottom up and a 64-byte mask; then a PNG
Bytes IcoFile(const std::vector<Image>& images);

}  // namespace optics::icon
