#include "app/on_screen.h"

#include <algorithm>

namespace optics::app {
namespace {

struct Span {
  int start, size;
};

// One dimension of the rule: a span of the window within a span of the area.
Span Within(Span window, Span area) {
  if (window.size > area.size) return area;
  const int last = area.start + area.size - window.size;
  return {std::clamp(window.start, area.start, last), window.size};
}

}  // namespace

form::Rect OnScreen(const form::Rect& outer, const form::Rect& work_area) {
  const Span x = Within({outer.left, outer.width}, {work_area.left, work_area.width});
  const Span y = Within({outer.top, outer.height}, {work_area.top, work_area.height});
  return {x.start, y.start, x.size, y.size};
}

}  // namespace optics::app
