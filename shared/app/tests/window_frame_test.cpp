// The client area from the outer rectangle, and what the controls reach.
#include <gtest/gtest.h>

#include "app/window_frame.h"

namespace optics::app {
namespace {

TEST(ClientSizeFor, SubtractsTheFrameOnceTheFrameIsKnown) {
  EXPECT_EQ(ClientSizeFor({325, 128, 499, 531}, {1, 24, 1, 1}), (ClientSize{497, 506}));
  EXPECT_EQ(ClientSizeFor({325, 128, 499, 531}, {}), std::nullopt);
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
