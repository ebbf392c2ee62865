// Reads back the .ico files IcoFile writes, for the tests: the PNG pictures
// through Qt's own reader, the bitmaps by their layout.
#pragma once

#include <QImage>
#include <vector>

#include "icon/icon_image.h"
#include "icon/zlib_stream.h"

namespace optics::icon {

// A picture as plain pixels; a null or wrongly sized QImage gives an empty Image.
//   QImage 2 x 1 red, blue (RGB32) -> {2, 1, {0xffff0000, 0xff0000ff}}
Image FromQImage(const QImage& image);

// The pictures of an .ico as IcoFile writes them (32-bit bitmaps or PNG), in
// the file's order; empty when the file is not such an .ico.
std::vector<Image> ReadIcoFile(const Bytes& file);

}  // namespace optics::icon
