/*
 * Turns the calculator's indexed icon picture into a Qt image and icon: each palette entry becomes
 * a colour of an 8-bit indexed image, and each pixel keeps its index into that palette.
 */
#include "qt/icon.h"

#include <QPixmap>

#include "form/window_icon.h"

namespace optics::qt {

QImage CalculatorIconImage() {
  const form::IconPicture picture = form::CalculatorIconPicture();
  QImage image(form::IconPicture::kSize, form::IconPicture::kSize, QImage::Format_Indexed8);
  image.setColorCount(static_cast<int>(picture.palette.size()));
  for (int i = 0; i < image.colorCount(); ++i) {
    // Setting the top byte makes every colour fully opaque, whatever the entry holds there.
    image.setColor(i, 0xff000000u | picture.palette[static_cast<std::size_t>(i)]);
  }
  for (int y = 0; y < form::IconPicture::kSize; ++y) {
    for (int x = 0; x < form::IconPicture::kSize; ++x) {
      image.setPixel(x, y, picture.pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    }
  }
  return image;
}

QIcon CalculatorIcon() { return QIcon(QPixmap::fromImage(CalculatorIconImage())); }

}  // namespace optics::qt
