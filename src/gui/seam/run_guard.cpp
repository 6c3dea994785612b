#include "gui/seam/run_guard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "services/user_abort.h"

namespace nvk::gui {

namespace {

bool Holds(const std::vector<QPointer<QWidget>>& list, const QWidget* window) {
  return std::any_of(list.begin(), list.end(),
                     [window](const QPointer<QWidget>& w) { return w == window; });
}

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

// The window a widget belongs to; a menu belongs to the window it drops from.
const QWidget* WindowOf(const QWidget* widget) {
  const QWidget* window = widget->window();
  while (window->windowType() == Qt::Popup && window->parentWidget())
    window = window->parentWidget()->window();
  return window;
}

// The window an event is meant for: the widget's own; for an action's or a shortcut's
// key, the window of a widget it belongs to (an application-wide shortcut fires whatever
// window is active); else the active window.
const QWidget* TargetWindow(QObject* watched) {
  if (watched->isWidgetType()) return WindowOf(static_cast<QWidget*>(watched));
  if (auto* action = qobject_cast<QAction*>(watched)) {
    for (QObject* owner : action->associatedObjects())
      if (owner->isWidgetType()) return WindowOf(static_cast<QWidget*>(owner));
  }
  if (auto* owner = qobject_cast<QWidget*>(watched->parent())) return WindowOf(owner);
  return QApplication::activeWindow();
}

}  // namespace

void RunGuard::Start() {
  if (depth_++ > 0) return;
  blocked_.clear();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && !IsAllowed(window)) blocked_.emplace_back(window);
  qApp->installEventFilter(this);
}

void RunGuard::End() {
  if (depth_ == 0 || --depth_ > 0) return;
  qApp->removeEventFilter(this);
  blocked_.clear();
  // Closed only once the engine is back in an event loop, never in the middle of the run.
  for (const QPointer<QWidget>& window : closeLater_)
    if (window)
      QTimer::singleShot(0, window, [w = window] {
        if (w) w->close();
      });
  closeLater_.clear();
}

void RunGuard::Allow(QWidget* window) {
  if (!IsAllowed(window)) allowed_.emplace_back(window);
}

bool RunGuard::DeferClose(QWidget* window) {
  if (!Active()) return false;
  UserAbort = true;
  if (!Holds(closeLater_, window)) closeLater_.emplace_back(window);
  return true;
}

bool RunGuard::IsBlocked(const QWidget* window) const {
  return window && Holds(blocked_, window);
}

bool RunGuard::IsAllowed(const QWidget* window) const {
  return Holds(allowed_, window);
}

QWidget* RunGuard::BlockedWindowOf(QObject* watched) const {
  if (watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    return widget->isWindow() && IsBlocked(widget) ? widget : nullptr;
  }
  for (const QPointer<QWidget>& window : blocked_)
    if (window && window->windowHandle() == watched) return window;
  return nullptr;
}

bool RunGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The title bar's close box reaches the widget's native window first.
  if (type == QEvent::Close && event->spontaneous()) {
    QWidget* window = BlockedWindowOf(watched);
    if (!window || !DeferClose(window)) return false;
    event->ignore();
    return true;
  }
  if (!IsInput(type) || !IsBlocked(TargetWindow(watched))) return false;
  // An accepted override keeps a blocked window's shortcuts from firing.
  if (type == QEvent::ShortcutOverride) event->accept();
  return true;
}

}  // namespace nvk::gui
