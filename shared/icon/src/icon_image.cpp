#include "icon/icon_image.h"

#include <algorithm>
#include <utility>

namespace optics::icon {
namespace {

// The overlap of output pixel `out` with design pixel `in` along one axis, in
// units of 1 / (design * size) of the picture's width: the output pixel spans
// [out * design, (out + 1) * design), the design pixel [in * size, (in + 1) * size).
long long Overlap(int out, int in, int design, int size) {
  const long long lo = std::max<long long>(1LL * out * design, 1LL * in * size);
  const long long hi = std::min<long long>(1LL * (out + 1) * design, 1LL * (in + 1) * size);
  return hi > lo ? hi - lo : 0;
}

// Per output index, the design indices it covers with their weights (the
// weights of one output index sum to `design`).
std::vector<std::vector<std::pair<int, long long>>> Weights(int design, int size) {
  std::vector<std::vector<std::pair<int, long long>>> weights(static_cast<std::size_t>(size));
  for (int out = 0; out < size; ++out) {
    for (int in = 0; in < design; ++in) {
      const long long w = Overlap(out, in, design, size);
      if (w > 0) weights[static_cast<std::size_t>(out)].emplace_back(in, w);
    }
  }
  return weights;
}

}  // namespace

Image DesignImage(const form::IconPicture& picture) {
  constexpr int n = form::IconPicture::kSize;
  Image image{n, n, {}};
  image.pixels.reserve(std::size_t{n} * n);
  for (const auto& row : picture.pixels) {
    for (const unsigned char index : row) image.pixels.push_back(0xff000000u | picture.palette[index]);
  }
  return image;
}

Image RenderIcon(const Image& design, int size) {
  const auto wx = Weights(design.width, size);
  const auto wy = Weights(design.height, size);
  const long long total = 1LL * design.width * design.height;
  auto level = [total](long long sum) {
    return static_cast<std::uint32_t>((2 * sum + total) / (2 * total));  // nearest, halves up
  };
  Image out{size, size, {}};
  out.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      long long r = 0, g = 0, b = 0;
      for (const auto& [sy, wgy] : wy[static_cast<std::size_t>(y)]) {
        for (const auto& [sx, wgx] : wx[static_cast<std::size_t>(x)]) {
          const std::uint32_t c = design.At(sx, sy);
          const long long w = wgx * wgy;
          r += w * Red(c), g += w * Green(c), b += w * Blue(c);
        }
      }
      out.pixels.push_back(Opaque(level(r), level(g), level(b)));
    }
  }
  return out;
}

}  // namespace optics::icon
