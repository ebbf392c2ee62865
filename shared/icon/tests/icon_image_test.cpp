// The renders against the designed 32 x 32 picture: whole-number sizes repeat
// pixels, reductions and fractional sizes weigh by area, and the SVG paints
// exactly the design.
#include <string>

#include <gtest/gtest.h>

#include "icon/icon_image.h"
#include "icon/svg_file.h"
#include "test_support.h"

namespace optics::icon {
namespace {

// Built on first use and shared by every test in this file.
const Image& Design() {
  static const Image design = DesignImage(form::CalculatorIconPicture());
  return design;
}

TEST(Design, IsThePaletteColourOfEachIndex) {
  const form::IconPicture picture = form::CalculatorIconPicture();
  ASSERT_EQ(Design().width, 32);
  ASSERT_EQ(Design().height, 32);
  EXPECT_EQ(Design().At(5, 0), 0xff808080u);   // the frame
  EXPECT_EQ(Design().At(28, 16), 0xff800000u);  // the focus
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Checks every pixel, not only the two spot colours, against its palette entry with alpha
      // forced to 0xff.
      ASSERT_EQ(Design().At(x, y), 0xff000000u | picture.palette[picture.pixels[y][x]]) << x << "," << y;
    }
  }
}

struct SizeCase {
  const char* name;
  int size;
};

class WholeMultiple : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WholeMultiple, RepeatsEveryDesignPixel) {
  const int size = GetParam().size;
  const Image out = RenderIcon(Design(), size);
  ASSERT_EQ(out.width, size);
  ASSERT_EQ(out.height, size);
  ASSERT_EQ(out.pixels.size(), static_cast<std::size_t>(size * size));
  // k is the enlargement factor: size 64 gives 2, so output pixel (5, 3) must equal design pixel
  // (2, 1); size 32 gives 1, the design itself.
  const int k = size / 32;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      ASSERT_EQ(out.At(x, y), Design().At(x / k, y / k)) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeMultiple,
                         ::testing::Values(SizeCase{"Design", 32}, SizeCase{"Double", 64},
                                           SizeCase{"Octuple", 256}),
                         optics::testing::RowName());

TEST(Reduction, HalfSizeAveragesEach2x2Block) {
  const Image out = RenderIcon(Design(), 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The expected channel value, computed independently of RenderIcon from the four design
      // pixels of the block.
      auto mean = [&](std::uint32_t (*channel)(std::uint32_t)) {
        std::uint32_t sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) sum += channel(Design().At(2 * x + dx, 2 * y + dy));
        }
        // Rounds to nearest with halves up, as RenderIcon does: a sum of 6 gives (6 + 2) / 4 = 2,
        // and a sum of 5 gives 1.
        return (sum + 2) / 4;
      };
      const std::uint32_t c = out.At(x, y);
      ASSERT_EQ(Red(c), mean(Red)) << x << "," << y;
      ASSERT_EQ(Green(c), mean(Green)) << x << "," << y;
      ASSERT_EQ(Blue(c), mean(Blue)) << x << "," << y;
      ASSERT_EQ(c >> 24, 0xffu) << x << "," << y;
    }
  }
}

class FractionalSize : public ::testing::TestWithParam<SizeCase> {};

// An output pixel inside one design pixel takes its colour; every other is a
// blend, and the picture as a whole keeps the design's mean colour.
TEST_P(FractionalSize, KeepsPurePixelsAndTheMeanColour) {
  const int size = GetParam().size;
  const Image out = RenderIcon(Design(), size);
  // Output pixel i spans design [i*32/size, (i+1)*32/size). It is pure when its first and last
  // design index match. At 48, pixel 0 spans [0, 0.67) and is pure, while pixel 1 spans [0.67,
  // 1.33) and is a blend. At 22 and 24 each output pixel is wider than a design pixel, so only the
  // mean check applies.
  auto design_index = [size](int i) { return i * 32 / size; };
  auto last_index = [size](int i) { return ((i + 1) * 32 - 1) / size; };
  double out_red = 0, design_red = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      out_red += Red(out.At(x, y));
      if (design_index(x) == last_index(x) && design_index(y) == last_index(y)) {
        ASSERT_EQ(out.At(x, y), Design().At(design_index(x), design_index(y))) << x << "," << y;
      }
    }
  }
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) design_red += Red(Design().At(x, y));
  }
  // The area weights of all output pixels cover the design evenly, so the mean red survives except
  // for each pixel's rounding, which is at most half a level.
  EXPECT_NEAR(out_red / (size * size), design_red / (32 * 32), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FractionalSize,
                         ::testing::Values(SizeCase{"Menu22", 22}, SizeCase{"Toolbar24", 24},
                                           SizeCase{"Launcher48", 48}),
                         optics::testing::RowName());

// The rects of an SVG painted in document order onto a black picture. (The
// rects are read with sscanf: std::regex draws a false maybe-uninitialized
// warning from GCC 12 under the sanitizers.)
Image Painted(const std::string& svg, int* rects) {
  // Starts opaque black, so a pixel no rect covers passes only where the design itself is black.
  Image painted{32, 32, std::vector<std::uint32_t>(32 * 32, 0xff000000u)};
  *rects = 0;
  for (std::size_t at = svg.find("<rect "); at != std::string::npos; at = svg.find("<rect ", at + 1)) {
    int x = 0, y = 0, w = 0, h = 0, end = 0;
    unsigned rgb = 0;
    // %n is stored only when the whole pattern through the closing "/>" matched, so end == 0 flags
    // a rect cut short after its fill.
    if (std::sscanf(svg.c_str() + at, R"(<rect x="%d" y="%d" width="%d" height="%d" fill="#%6x"/>%n)", &x,
                    &y, &w, &h, &rgb, &end) != 5 || end == 0) {
      // A rect that fails to parse is not counted, so the test's comparison with the count of all
      // rect tags catches it.
      continue;
    }
    const auto colour = 0xff000000u | static_cast<std::uint32_t>(rgb);
    // Rects paint in document order, so each later run overwrites the background rect beneath it.
    for (int py = y; py < y + h; ++py) {
      for (int px = x; px < x + w; ++px) painted.pixels[static_cast<std::size_t>(py * 32 + px)] = colour;
    }
    ++*rects;
  }
  return painted;
}

struct SvgCase {
  const char* name;
  SvgEdges edges;
  bool crisp;
};

class Svg : public ::testing::TestWithParam<SvgCase> {};

TEST_P(Svg, PaintsExactlyTheDesign) {
  const std::string svg = IconSvg(Design(), GetParam().edges);
  EXPECT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
  // Crisp output must carry the attribute, and smooth output must not.
  EXPECT_EQ(svg.find("shape-rendering=\"crispEdges\"") != std::string::npos, GetParam().crisp);
  int rects = 0;
  const Image painted = Painted(svg, &rects);
  std::size_t all = 0;
  // Counts every rect tag, parsed or not, to compare with the number Painted understood.
  for (std::size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1)) ++all;
  EXPECT_EQ(static_cast<std::size_t>(rects), all);
  EXPECT_EQ(painted, Design());
}

INSTANTIATE_TEST_SUITE_P(Edges, Svg,
                         ::testing::Values(SvgCase{"Smooth", SvgEdges::kSmooth, false},
                                           SvgCase{"Crisp", SvgEdges::kCrisp, true}),
                         optics::testing::RowName());

}  // namespace
}  // namespace optics::icon
