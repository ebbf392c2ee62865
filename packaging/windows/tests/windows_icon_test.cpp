// The committed Windows icon against the window icon's design: every size the
// programs carry, each picture the render the Linux launcher icons are, so a
// change of the design that was not carried into calculator.ico fails here.
#include <QFile>

#include <gtest/gtest.h>

#include "icon/ico_file.h"
#include "icon/icon_renders.h"
#include "qt/icon.h"

namespace optics::packaging {
namespace {

QImage Render(int size) { return RenderIcon(qt::CalculatorIconImage(), size); }

TEST(CommittedIcon, HoldsTheRenderOfTheDesignAtEverySize) {
  QFile file(QStringLiteral(OPTICAL_WINDOWS_ICON));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << OPTICAL_WINDOWS_ICON;
  const std::vector<QImage> images = ReadIcoFile(file.readAll());
  const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256};
  ASSERT_EQ(images.size(), sizes.size())
      << "calculator.ico is not the icon of these sizes: packaging/windows/update_icon.sh";
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(images[i], Render(sizes[i]))
        << sizes[i] << " px differs from the design: packaging/windows/update_icon.sh";
  }
}

// Both kinds of picture, at the sizes where the kind changes and where the
// directory writes 256 as 0; and 24 px, whose bitmap rows are no whole DWORD of mask.
TEST(IcoFile, ReadsBackWhatItWrites) {
  const std::vector<QImage> images{Render(24), Render(kIcoPngFromSize - 1),
                                   Render(kIcoPngFromSize), Render(256)};
  const QByteArray file = IcoFile(images);
  EXPECT_TRUE(file.mid(6 + 16 * 4).startsWith(QByteArray("\x28\0\0\0", 4)));  // a bitmap first
  EXPECT_EQ(ReadIcoFile(file), images);
}

TEST(IcoFile, RefusesATruncatedFile) {
  const QByteArray file = IcoFile({Render(16), Render(64)});
  EXPECT_TRUE(ReadIcoFile(file.left(file.size() - 1)).empty());
  EXPECT_TRUE(ReadIcoFile(file.left(20)).empty());
}

}  // namespace
}  // namespace optics::packaging
