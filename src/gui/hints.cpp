/*
 * Splits hint text at its first bar and turns each carriage return into a line feed.
 */
#include "gui/hints.h"

namespace nvk::gui {

namespace {

QString Lines(QString text) {
  return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

QString ShortHint(const QString& hint) {
  // Example: "Open|Opens a file" gives "Open" and "Opens a file"; "a|b|c" gives "a" and "b|c".
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  return Lines(bar < 0 ? hint : hint.left(bar));
}

QString LongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  return Lines(bar < 0 ? hint : hint.mid(bar + 1));
}

void SetHint(QWidget* w, const QString& hint) {
  w->setToolTip(ShortHint(hint));
  w->setStatusTip(LongHint(hint));
}

void SetHint(QAction* a, const QString& hint) {
  a->setToolTip(ShortHint(hint));
  a->setStatusTip(LongHint(hint));
}

}  // namespace nvk::gui
