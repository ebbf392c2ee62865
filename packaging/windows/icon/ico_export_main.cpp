// ico_export OUTPUT.ico SIZE...: writes the Windows programs' icon, the
// designed window icon rendered at each size as the Linux launcher icons are
// (RenderIcon). Exits 1 when the file cannot be written.
//   ico_export packaging/windows/calculator.ico 16 32 -> a 16 px and a 32 px picture
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "icon/ico_file.h"
#include "icon/icon_renders.h"
#include "qt/icon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ico_export OUTPUT.ico SIZE...\n");
    return 2;
  }
  const QImage design = optics::qt::CalculatorIconImage();
  std::vector<QImage> images;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > 256) {
      std::fprintf(stderr, "ico_export: bad size '%s' (1 to 256)\n", argv[i]);
      return 2;
    }
    images.push_back(optics::packaging::RenderIcon(design, size));
  }
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  const QByteArray bytes = optics::packaging::IcoFile(images);
  return out.write(bytes) == bytes.size() ? 0 : 1;
}
