/*
 * Draws the program icon with QPainter on a 32-unit grid scaled to each requested pixel size, and
 * bundles several sizes into one QIcon.
 */
#include "gui/shell/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace nvk::gui {

QPixmap ProgramPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps the 32-unit design onto size pixels: 16 gives a factor of 0.5 and 64 a factor of 2.
  p.scale(size / 32.0, size / 32.0);
  // The page.
  p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
  p.setBrush(QColor(0xfa, 0xfa, 0xf4));
  p.drawRect(QRectF(4.5, 2.5, 17, 23));
  p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1.2));
  // Draws text lines at y 7, 11, 15 and 19.
  for (int y = 7; y <= 19; y += 4) p.drawLine(QPointF(7, y), QPointF(18, y));
  // The glass and its handle.
  p.setPen(QPen(QColor(0x1d, 0x4f, 0x91), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(22, 22), QPointF(29, 29));
  p.setPen(QPen(QColor(0x1d, 0x4f, 0x91), 2.5));
  p.setBrush(QColor(0xa8, 0xd0, 0xf0, 0xb0));
  // Drawn after the handle so the semi-transparent lens covers the handle's inner end.
  p.drawEllipse(QPointF(17, 17), 6.5, 6.5);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(ProgramPixmap(size));
  return icon;
}

}  // namespace nvk::gui
