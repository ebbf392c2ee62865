// The Windows icon file (.ico) of the programs: several square pictures of
// one icon in one file, from which Windows picks the size it draws.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace optics::packaging {

// Pictures from this size up are stored as PNG (Windows Vista and later read
// them, and they stay small); smaller ones as 32-bit device-independent
// bitmaps with an all-opaque mask, which every Windows reads.
inline constexpr int kIcoPngFromSize = 64;

// The .ico holding `images` (square, 1 to 256 pixels, opaque) in this order.
//   {16 x 16, 256 x 256} -> directory of 2; a 40-byte header, 16 x 16 BGRA
//                           rows and a 64-byte mask; then a PNG
QByteArray IcoFile(const std::vector<QImage>& images);

// The pictures of an .ico as IcoFile writes them (32-bit bitmaps or PNG), in
// the file's order, as Format_RGB32; empty when the file is not such an .ico.
std::vector<QImage> ReadIcoFile(const QByteArray& file);

}  // namespace optics::packaging
