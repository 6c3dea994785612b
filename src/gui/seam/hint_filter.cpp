#include "gui/seam/hint_filter.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

namespace nvk::gui {

void HintFilter::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  // Filtering only while hints are off keeps the usual case free of cost.
  if (shown) {
    qApp->removeEventFilter(this);
  } else {
    qApp->installEventFilter(this);
    QToolTip::hideText();
  }
}

bool HintFilter::eventFilter(QObject*, QEvent* event) {
  return event->type() == QEvent::ToolTip || event->type() == QEvent::StatusTip;
}

}  // namespace nvk::gui
