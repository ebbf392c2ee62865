/*
 * Narrows text that needs more room than it has: FittedWidth gives a width factor, and FittedStep
 * searches downward for the largest step whose measured width fits. Neither goes below
 * kNarrowestWidth of the designed size.
 */
#include "app/text_fit.h"

#include <algorithm>
#include <cmath>

namespace optics::app {

double FittedWidth(double needed, double available) {
  if (needed <= available || needed <= 0) return 1.0;
  // For example, needed 200 with available 150 gives 0.75, unless that is below kNarrowestWidth.
  return std::max(available / needed, kNarrowestWidth);
}

int FittedStep(int designed, int needed, int available, const std::function<int(int step)>& width_at) {
  if (needed <= available || needed <= 0) return designed;
  const int narrowest = static_cast<int>(std::ceil(designed * kNarrowestWidth));
  // designed * available / needed in whole numbers, without the rounding
  // of a fraction.
  int step = static_cast<int>(static_cast<long long>(designed) * std::max(available, 0) / needed);
  // Each pass calls width_at with one step less. For example, designed 10, needed 200 and
  // available 150 start at 7, since 7.5 is truncated.
  for (; step > narrowest; --step) {
    if (width_at(step) <= available) return step;
  }
  return narrowest;
}

}  // namespace optics::app
