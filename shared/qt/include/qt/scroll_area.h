// The scroll area that holds a window's client: its arrows and pages scroll
// as every front end's do (app/window_scroll.h). QScrollArea resets its
// steps after every resize, so they are set again after each of its own
// updates.
#pragma once

#include <QScrollArea>

namespace optics::qt {

class ClientScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetSteps();
};

}  // namespace optics::qt
