/*
 * Keeps a window within a screen's work area and picks the screen a window belongs to. OnScreen
 * clamps each axis on its own. ScreenOf picks the screen nearest the window's middle.
 */
#include "app/on_screen.h"

#include <algorithm>

namespace optics::app {
namespace {

struct Span {
  int start, size;
};

// One dimension of the rule: a span of the window within a span of the area.
Span Within(Span window, Span area) {
  // A window larger than the area in this dimension shrinks to the area and starts at its start.
  if (window.size > area.size) return area;
  const int last = area.start + area.size - window.size;
  // Window at 900, 200 wide, area 0 to 1000: last is 800, so it starts at 800.
  return {std::clamp(window.start, area.start, last), window.size};
}

}  // namespace

form::Rect OnScreen(const form::Rect& outer, const form::Rect& work_area) {
  const Span x = Within({outer.left, outer.width}, {work_area.left, work_area.width});
  const Span y = Within({outer.top, outer.height}, {work_area.top, work_area.height});
  return {x.start, y.start, x.size, y.size};
}

ScreenPoint MiddleOf(const form::Rect& outer) {
  return {outer.left + outer.width / 2, outer.top + outer.height / 2};
}

std::optional<std::size_t> ScreenOf(const form::Rect& outer, const std::vector<form::Rect>& screens) {
  const ScreenPoint middle = MiddleOf(outer);
  // How far the middle lies outside a span [start, start + size); 0 inside.
  const auto outside = [](int point, int start, int size) -> long long {
    if (point < start) return static_cast<long long>(start) - point;
    // long long, so start + size and the squared distances cannot overflow int.
    const long long last = static_cast<long long>(start) + size - 1;
    return point > last ? point - last : 0;
  };
  std::optional<std::size_t> nearest;
  long long least = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const form::Rect& s = screens[i];
    const long long dx = outside(middle.x, s.left, s.width);
    const long long dy = outside(middle.y, s.top, s.height);
    const long long distance = dx * dx + dy * dy;
    // A tie keeps the earlier screen; an empty list gives nullopt.
    if (!nearest || distance < least) {
      nearest = i;
      least = distance;
    }
  }
  return nearest;
}

}  // namespace optics::app
