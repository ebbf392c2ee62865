// Where a Qt window stands: its designed outer rectangle kept within the
// work area of its screen (app/on_screen.h), and, once the window manager
// has framed it, its client sized so that client and frame make that outer
// rectangle (app/window_frame.h).
#pragma once

#include <optional>

#include "form/form_description.h"

class QWidget;

namespace optics::qt {

class WindowPlacement {
 public:
  explicit WindowPlacement(const form::Rect& designed_outer) : designed_(designed_outer) {}

  // The work area to keep the window in, in place of its screen's available
  // geometry (a driver that plays another screen).
  void SetWorkArea(const form::Rect& work_area) { work_area_ = work_area; }

  // The outer rectangle within the work area: of the screen that holds the
  // designed rectangle's middle, or the one SetWorkArea gave.
  form::Rect Outer() const;

  // Sizes window's client for its frame and moves it to Outer(); false
  // while the window manager has not framed it yet. Once it has, Placed().
  bool FitOuterSize(QWidget& window);
  bool Placed() const { return placed_; }

 private:
  form::Rect designed_;
  std::optional<form::Rect> work_area_;
  bool placed_ = false;
};

}  // namespace optics::qt
