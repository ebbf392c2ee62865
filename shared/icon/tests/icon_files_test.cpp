// The icon's files read back by Qt, the reader the Linux desktop's own
// programs share: each PNG decodes to the pixels it was written from, the
// .ico's pictures are the renders, and the design is the window icon's.
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "ico_reader.h"
#include "icon/ico_file.h"
#include "icon/icon_image.h"
#include "icon/png_file.h"
#include "qt/icon.h"
#include "test_support.h"

namespace optics::icon {
namespace {

const Image& Design() {
  static const Image design = DesignImage(form::CalculatorIconPicture());
  return design;
}

Image Render(int size) { return RenderIcon(Design(), size); }

TEST(Design, IsTheQtWindowIcon) {
  EXPECT_EQ(FromQImage(qt::CalculatorIconImage()), Design());
}

// Every byte value in every channel, in no order: literals of both code
// lengths and no repeats to refer back to.
Image Noise(int width, int height) {
  Image image{width, height, {}};
  std::uint32_t state = 12345;
  for (int i = 0; i < width * height; ++i) {
    state = state * 1103515245u + 12345u;
    image.pixels.push_back(0xff000000u | (state >> 8 & 0xffffffu));
  }
  return image;
}

struct PngCase {
  const char* name;
  Image image;
};

class Png : public ::testing::TestWithParam<PngCase> {};

TEST_P(Png, DecodesToTheSamePixels) {
  const Image& image = GetParam().image;
  const Bytes png = PngFile(image);
  const QImage read = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
  ASSERT_FALSE(read.isNull());
  EXPECT_TRUE(read.hasAlphaChannel());
  EXPECT_EQ(FromQImage(read), image);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Png,
    ::testing::Values(PngCase{"Design", Design()}, PngCase{"Reduced16", Render(16)},
                      PngCase{"Fractional22", Render(22)}, PngCase{"Launcher256", Render(256)},
                      PngCase{"Web512", Render(512)}, PngCase{"OnePixel", Image{1, 1, {0xff102030u}}},
                      PngCase{"Noise", Noise(61, 37)},
                      // a row of more than 32 KiB: no reference a row back
                      PngCase{"WiderThanTheWindow", Noise(9000, 2)}),
    optics::testing::RowName());

// Repeated pixels and rows, as in every render, shrink to a fraction.
TEST(Png, CompressesARender) {
  EXPECT_LT(PngFile(Render(512)).size(), 512u * 512u * 4u / 50u);
}

TEST(BuiltIcon, HoldsTheRenderOfTheDesignAtEverySize) {
  QFile file(QStringLiteral(OPTICAL_WINDOWS_ICON));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << OPTICAL_WINDOWS_ICON;
  const QByteArray bytes = file.readAll();
  const std::vector<Image> images = ReadIcoFile(Bytes(bytes.begin(), bytes.end()));
  const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256};
  ASSERT_EQ(images.size(), sizes.size()) << "calculator.ico is not the icon of these sizes";
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(images[i], Render(sizes[i])) << sizes[i] << " px differs from the design";
  }
}

// Both kinds of picture, at the sizes where the kind changes and where the
// directory writes 256 as 0; and 24 px, whose bitmap rows are no whole DWORD of mask.
TEST(IcoFile, ReadsBackWhatItWrites) {
  const std::vector<Image> images{Render(24), Render(kIcoPngFromSize - 1), Render(kIcoPngFromSize),
                                  Render(256)};
  const Bytes file = IcoFile(images);
  EXPECT_EQ(Bytes(file.begin() + 6 + 16 * 4, file.begin() + 6 + 16 * 4 + 4),
            (Bytes{0x28, 0, 0, 0}));  // a bitmap first
  EXPECT_EQ(ReadIcoFile(file), images);
}

TEST(IcoFile, RefusesATruncatedFile) {
  const Bytes file = IcoFile({Render(16), Render(64)});
  EXPECT_TRUE(ReadIcoFile(Bytes(file.begin(), file.end() - 1)).empty());
  EXPECT_TRUE(ReadIcoFile(Bytes(file.begin(), file.begin() + 20)).empty());
}

}  // namespace
}  // namespace optics::icon
