// icon_export: writes one file of the calculators' icon, rendered from the
// window icon's design (form/window_icon.h), at build time:
//   icon_export png FILE SIZE         the icon at SIZE x SIZE pixels (RenderIcon)
//   icon_export svg FILE [crisp]      the design as SVG; "crisp": whole pixels when scaled
//   icon_export ico FILE SIZE...      the Windows icon with a picture of each size (1 to 256)
// Exits 1 when the file cannot be written, 2 for anything else.
//   icon_export png build/icons/icon-48.png 48 -> a 48 x 48 PNG
//   icon_export ico calculator.ico 16 32       -> a 16 px and a 32 px picture
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "icon/ico_file.h"
#include "icon/icon_image.h"
#include "icon/png_file.h"
#include "icon/svg_file.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: icon_export png FILE SIZE | icon_export svg FILE [crisp] | "
               "icon_export ico FILE SIZE...\n");
  return 2;
}

// SIZE as a number from 1 to `most`, or 0.
int Size(const char* text, int most) {
  char* end = nullptr;
  const long size = std::strtol(text, &end, 10);
  return *text != '\0' && *end == '\0' && size >= 1 && size <= most ? static_cast<int>(size) : 0;
}

int Write(const char* path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (out) return 0;
  std::fprintf(stderr, "icon_export: cannot write %s\n", path);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string kind = argv[1];
  const char* path = argv[2];
  using namespace optics::icon;
  const Image design = DesignImage(optics::form::CalculatorIconPicture());
  if (kind == "png" && argc == 4) {
    const int size = Size(argv[3], 4096);
    if (size == 0) return Usage();
    const Bytes png = PngFile(RenderIcon(design, size));
    return Write(path, png.data(), png.size());
  }
  if (kind == "svg" && (argc == 3 || (argc == 4 && std::string(argv[3]) == "crisp"))) {
    const std::string svg = IconSvg(design, argc == 4 ? SvgEdges::kCrisp : SvgEdges::kSmooth);
    return Write(path, svg.data(), svg.size());
  }
  if (kind == "ico" && argc >= 4) {
    std::vector<Image> images;
    for (int i = 3; i < argc; ++i) {
      const int size = Size(argv[i], 256);
      if (size == 0) return Usage();
      images.push_back(RenderIcon(design, size));
    }
    const Bytes ico = IcoFile(images);
    return Write(path, ico.data(), ico.size());
  }
  return Usage();
}
