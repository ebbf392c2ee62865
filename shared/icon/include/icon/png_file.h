// A picture as a PNG file: 8-bit RGBA (colour type 6), no interlace, each
// row unfiltered, the rows in one zlib stream (zlib_stream.h) that refers
// back one pixel and one row; the chunks IHDR, IDAT and IEND alone, so the
// same pixels always give the same bytes.
//   a 1 x 1 image 0xff102030 -> 89 50 4e 47 0d 0a 1a 0a, IHDR (1, 1, 8, 6, 0, 0, 0),
//                              IDAT of the row 00 10 20 30 ff, IEND
#pragma once

#include "icon/icon_image.h"
#include "icon/zlib_stream.h"

namespace optics::icon {

Bytes PngFile(const Image& image);

}  // namespace optics::icon
