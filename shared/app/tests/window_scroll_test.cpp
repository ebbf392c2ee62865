/*
 * Checks the scroll arithmetic of a window whose controls reach beyond its client area: the page
 * step, and the position each scroll request leads to. ScrolledPosition takes the request, the
 * current position, the controls' extent, the client size and the thumb's position, and every row
 * expects a result clamped between 0 and extent minus client.
 */
#include "app/window_scroll.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace optics::app {
namespace {

// The step is rounded down: 37 × 0.9 = 33.3 gives 33, and a client of zero or less gives a step of
// 0, never a negative one.
TEST(PageScrollStep, IsNineTenthsOfTheClient) {
  EXPECT_EQ(PageScrollStep(500), 450);
  EXPECT_EQ(PageScrollStep(37), 33);
  EXPECT_EQ(PageScrollStep(0), 0);
  EXPECT_EQ(PageScrollStep(-5), 0);  // a client area not laid out yet
}

// thumb is read only by the Thumb request; the other rows pass 0. An arrow moves 8 pixels and a
// page moves 450 for a client of 500.
struct ScrollCase {
  const char* name;
  ScrollRequest request;
  int position, extent, client, thumb;
  int scrolled;
};

class ScrolledPositionOf : public ::testing::TestWithParam<ScrollCase> {};

// With extent 800 and client 500, ArrowForward from 296 would reach 304, so it is clamped to 300.
TEST_P(ScrolledPositionOf, StaysBetweenTheFirstAndTheLastPosition) {
  const ScrollCase& c = GetParam();
  EXPECT_EQ(ScrolledPosition(c.request, c.position, c.extent, c.client, c.thumb), c.scrolled);
}

// Controls reaching 800 pixels in a client area of 500: the last position
// is 300.
INSTANTIATE_TEST_SUITE_P(
    Requests, ScrolledPositionOf,
    ::testing::Values(ScrollCase{"ArrowForward", ScrollRequest::ArrowForward, 0, 800, 500, 0, 8},
                      ScrollCase{"ArrowBack", ScrollRequest::ArrowBack, 100, 800, 500, 0, 92},
                      ScrollCase{"ArrowBackStopsAtTheFirst", ScrollRequest::ArrowBack, 4, 800, 500, 0, 0},
                      ScrollCase{"ArrowForwardStopsAtTheLast", ScrollRequest::ArrowForward, 296, 800, 500, 0, 300},
                      ScrollCase{"PageForwardStopsAtTheLast", ScrollRequest::PageForward, 0, 800, 500, 0, 300},
                      ScrollCase{"PageForward", ScrollRequest::PageForward, 0, 2000, 500, 0, 450},
                      ScrollCase{"PageBack", ScrollRequest::PageBack, 1000, 2000, 500, 0, 550},
                      ScrollCase{"Top", ScrollRequest::Top, 250, 800, 500, 0, 0},
                      ScrollCase{"BottomIsTheLast", ScrollRequest::Bottom, 0, 800, 500, 0, 300},
                      ScrollCase{"Thumb", ScrollRequest::Thumb, 0, 800, 500, 120, 120},
                      ScrollCase{"ThumbBeyondTheLast", ScrollRequest::Thumb, 0, 800, 500, 799, 300},
                      // A window grown larger than its controls does not scroll.
                      ScrollCase{"NothingToScroll", ScrollRequest::PageForward, 0, 400, 500, 0, 0},
                      ScrollCase{"BottomWithNothingToScroll", ScrollRequest::Bottom, 0, 400, 500, 0, 0}),
    testing::RowName());

}  // namespace
}  // namespace optics::app
