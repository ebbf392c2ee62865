/*
 * Keeps the scroll area's arrow and page steps in line with its viewport: the arrow step is fixed
 * at app::kArrowScrollStep, and each page step follows from the viewport's width or height. The
 * steps are set again after a resize of the area, a layout request, and any resize that reaches
 * the area's event filter.
 */
#include "qt/scroll_area.h"

#include <QEvent>
#include <QScrollBar>

#include "app/window_scroll.h"

namespace optics::qt {

void ClientScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  SetSteps();
}

bool ClientScrollArea::event(QEvent* event) {
  const bool handled = QScrollArea::event(event);
  if (event->type() == QEvent::LayoutRequest) SetSteps();
  return handled;
}

bool ClientScrollArea::eventFilter(QObject* watched, QEvent* event) {
  const bool handled = QScrollArea::eventFilter(watched, event);
  // The base filter runs first, so the viewport already has its new size when the steps are set.
  if (event->type() == QEvent::Resize) SetSteps();
  return handled;
}

void ClientScrollArea::SetSteps() {
  const QSize view = viewport()->size();
  horizontalScrollBar()->setSingleStep(app::kArrowScrollStep);
  verticalScrollBar()->setSingleStep(app::kArrowScrollStep);
  horizontalScrollBar()->setPageStep(app::PageScrollStep(view.width()));
  verticalScrollBar()->setPageStep(app::PageScrollStep(view.height()));
}

}  // namespace optics::qt
