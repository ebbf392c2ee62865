// Where a window stands on a screen. A window is described at its designed
// outer rectangle; a screen offers a work area (the monitor less its task
// bars and panels; a page's viewport). The window keeps its designed place
// wherever that lies inside the work area, so that on the screens it was
// designed for nothing moves; elsewhere every control stays within reach:
//   - where the rectangle fits inside the work area it stays exactly there;
//   - where it fits in size but its place crosses an edge, it moves by the
//     least distance that brings it inside;
//   - where it is larger than the work area in a dimension, it starts at the
//     work area's edge there and takes the work area's size; the window's
//     scroll bars reach the rest.
// Each dimension is decided on its own. All values are in one unit, the
// screen's (device pixels, or a toolkit's device-independent pixels).
//   {238, 189, 875, 778} in {0, 0, 1280, 1024}  -> {238, 189, 875, 778}
//   {238, 189, 875, 778} in {0, 0, 1366, 738}   -> {238, 0, 875, 738}
//   {325, 128, 499, 531} in {0, 0, 800, 600}    -> {301, 69, 499, 531}
//   {325, 128, 499, 531} in {0, 0, 390, 844}    -> {0, 128, 390, 531}
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "form/form_description.h"

namespace optics::app {

form::Rect OnScreen(const form::Rect& outer, const form::Rect& work_area);

// Which of the screens (their whole rectangles, in one unit) a window
// appears on: the one that holds the middle of its outer rectangle, or else
// the one nearest to that middle (the least distance from it to a screen's
// edge; the first of equals); nullopt where there is no screen. The
// system's own monitor lookup on Windows follows the same rule.
//   {238, 189, 875, 778} on {0, 0, 1280, 1024}, {1280, 0, 1920, 1080} -> 0
//   {1500, 100, 499, 531} on the same                                -> 1
//   {-900, 100, 499, 531} on the same                                -> 0 (nearest)
std::optional<std::size_t> ScreenOf(const form::Rect& outer, const std::vector<form::Rect>& screens);

// The middle of outer, the point ScreenOf looks for:
//   {238, 189, 875, 778} -> {675, 578}
struct ScreenPoint {
  int x, y;
};
ScreenPoint MiddleOf(const form::Rect& outer);

}  // namespace optics::app
