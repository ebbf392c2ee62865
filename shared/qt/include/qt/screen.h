// The screens as Qt sees them, in form rectangles.
#pragma once

#include <optional>

#include "form/form_description.h"

namespace optics::qt {

// The work area of the screen a window would appear on: the one that holds
// the middle of its designed outer rectangle, or else the primary one;
// nullopt where there is no screen at all.
std::optional<form::Rect> ScreenWorkArea(const form::Rect& outer);

}  // namespace optics::qt
