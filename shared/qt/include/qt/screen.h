// The screens as Qt sees them, in form rectangles.
#pragma once

#include <optional>

#include "form/form_description.h"

namespace optics::qt {

// The work area of the screen a window would appear on (app::ScreenOf's
// choice among Qt's screens, for its designed outer rectangle); nullopt
// where there is no screen at all.
std::optional<form::Rect> ScreenWorkArea(const form::Rect& outer);

}  // namespace optics::qt
