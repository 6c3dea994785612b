#include "gui/seam/wrap_label.h"

#include <QPainter>
#include <QTextOption>
#include <algorithm>

namespace nvk::gui {

WrapLabel::WrapLabel(int lines, QWidget* parent) : QLabel(parent), lines_(std::max(lines, 1)) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setTextFormat(Qt::PlainText);
}

QSize WrapLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.averageCharWidth() * 40, metrics.lineSpacing() * lines_};
}

QSize WrapLabel::minimumSizeHint() const {
  return {0, QFontMetrics(font()).lineSpacing() * lines_};
}

void WrapLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const QRect area = contentsRect();
  // Text beyond the label's lines is clipped, never drawn over the next control.
  painter.setClipRect(area);
  // Breaks at a blank where one fits, else anywhere.
  QTextOption option(alignment());
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  painter.drawText(QRectF(area), text(), option);
}

}  // namespace nvk::gui
