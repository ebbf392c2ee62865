// A text wider than its control: a label's caption or a field's initial
// text that the face standing in for the designed one sets wider than the
// designed room. Its glyphs are narrowed just enough to fit, their height
// kept as designed, but never below half their designed width: narrower
// glyphs are no longer read as the characters they are, and a clipped text
// that can be read is better than a whole one that cannot.
#pragma once

#include <functional>

namespace optics::app {

// The narrowest a text is set, as a fraction of its designed width.
inline constexpr double kNarrowestWidth = 0.5;

// The width a text is set to, as a fraction of its designed width, where
// the text needs needed pixels and the control has available: 1 where it
// fits (or is empty), else available / needed, never below kNarrowestWidth.
//   needed 80, available 100  -> 1
//   needed 125, available 100 -> 0.8
//   needed 300, available 100 -> 0.5 (the text is clipped)
//   needed 0, available 0     -> 1
double FittedWidth(double needed, double available);

// For a toolkit that narrows glyphs in whole steps and whose narrowed text
// is not exactly proportionally narrower (Qt's font stretch in percent, the
// system's average glyph width in pixels): the step the text is set at.
// designed is the designed font's step, width_at(step) the text's width at
// a step. designed where the text fits as designed; else the widest step
// from designed * FittedWidth down to designed * kNarrowestWidth (rounded
// up) at which it fits, or that last one when none does.
//   designed 100, needed 125, available 100, width_at(s) = 1.25 s -> 80
//   designed 100, needed 125, available 100, width_at(s) = 1.25 s + 2 -> 78
//   designed 100, needed 300, available 100 -> 50
//   designed 7, needed 90, available 100 -> 7
int FittedStep(int designed, int needed, int available, const std::function<int(int step)>& width_at);

}  // namespace optics::app
