// The client area from the outer rectangle, and what the controls reach.
#include <gtest/gtest.h>

#include <cmath>

#include "app/window_frame.h"

namespace optics::app {
namespace {

TEST(ClientSizeFor, SubtractsTheFrameOnceTheFrameIsKnown) {
  EXPECT_EQ(ClientSizeFor({325, 128, 499, 531}, {1, 24, 1, 1}), (ClientSize{497, 506}));
  EXPECT_EQ(ClientSizeFor({325, 128, 499, 531}, {1, 24, 1, 1}, 1.0), (ClientSize{497, 506}));
  EXPECT_EQ(ClientSizeFor({325, 128, 499, 531}, {}), std::nullopt);
  EXPECT_EQ(ClientSizeFor({325, 128, 499, 531}, {}, 1.5), std::nullopt);
}

// Corvale cut to a 1920x1080 screen at 150 % under openbox: a frame of
// 1, 26, 1, 5 device pixels, read as 1, 17, 1, 3. The subtraction alone
// gave 700 units, 1050 device pixels, and a frame 1081 tall.
TEST(ClientSizeFor, AtAFractionalRatioTheFrameAndClientFitTheScreen) {
  // 699 units are 1048 or 1049 device pixels (1048.5, the edges rounded
  // where they stand), 1079 or 1080 with the frame; across, 872 are 1308,
  // 1310 with the frame of the 1312 (a margin read as 1 may be 2).
  EXPECT_EQ(ClientSizeFor({0, 0, 875, 720}, {1, 17, 1, 3}, 1.5), (ClientSize{872, 699}));
}

// Every frame a window manager may draw, at the ratios people set: the
// toolkit reads each margin rounded to its units, and places the client's
// edges each rounded to device pixels, so that its device height depends on
// where it stands; the frame with its client never exceeds the outer size
// and falls short of it by at most a few pixels.
TEST(ClientSizeFor, NeverExceedsTheOuterSizeInDevicePixels) {
  const auto round = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 3.0}) {
    for (const int outer_units : {531, 720, 738, 864}) {
      const int device_outer = static_cast<int>(std::floor(outer_units * ratio));
      for (int a = 0; a <= 40; ++a) {
        for (int b = 0; b <= 12; ++b) {
          const auto client = ClientSizeFor({0, 0, 100, outer_units}, {1, round(a / ratio), 1, round(b / ratio)}, ratio);
          ASSERT_TRUE(client.has_value());
          for (const int top : {0, 1, 17, 24}) {
            const int device_total = round((top + client->height) * ratio) - round(top * ratio) + a + b;
            EXPECT_LE(device_total, device_outer) << "ratio " << ratio << ", frame " << a << " + " << b;
            EXPECT_GE(device_total, device_outer - 2 * std::ceil(ratio)) << "ratio " << ratio << ", frame " << a << " + " << b;
          }
        }
      }
    }
  }
}

// The scroll bars cover the controls' right and bottom edges, whichever
// control reaches them, and nothing of the margin beyond.
TEST(ControlsExtent, IsTheRightmostAndLowestEdgeOfAnyControl) {
  form::FormDescription d;
  d.controls = {{"Wide", form::ControlKind::Label, {10, 20, 100, 30}, 0, {}, {}},
                {"Low", form::ControlKind::Edit, {200, 5, 50, 10}, 0, {}, {}},
                {"Deep", form::ControlKind::Memo, {0, 40, 5, 60}, 0, {}, {}}};
  EXPECT_EQ(ControlsExtent(d), (ClientSize{250, 100}));
  EXPECT_EQ(ControlsExtent(form::FormDescription{}), (ClientSize{0, 0}));
}

}  // namespace
}  // namespace optics::app
