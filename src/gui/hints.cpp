#include "gui/hints.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace nvk::gui {

namespace {

// Swallows tool-tip and status-tip events while hints are off.
class HintFilter : public QObject {
 public:
  using QObject::QObject;
  bool shown = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (!shown && (type == QEvent::ToolTip || type == QEvent::StatusTip)) return true;
    return QObject::eventFilter(watched, event);
  }
};

// The filter lives on the application object, so it ends with it.
HintFilter* Filter() {
  static QPointer<HintFilter> filter;
  if (!filter && qApp) {
    filter = new HintFilter(qApp);
    qApp->installEventFilter(filter);
  }
  return filter;
}

QString Lines(QString text) {
  return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

QString ShortHint(const QString& hint) {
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

void SetHintsShown(bool on) {
  if (HintFilter* f = Filter()) f->shown = on;
}

bool HintsShown() {
  HintFilter* f = Filter();
  return !f || f->shown;
}

}  // namespace nvk::gui
