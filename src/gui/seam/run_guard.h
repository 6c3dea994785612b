// While a run is active the windows that were open when it started take no input (so the
// user starts nothing else), and closing one of them from its title bar is put off: it
// asks the run to stop and closes the window once the run has ended. Windows shown during
// the run (progress windows, questions, message boxes) work as usual, and every window
// can still be moved and resized.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace nvk::gui {

class RunGuard : public QObject {
  Q_OBJECT
 public:
  // Runs may nest; the guard is up from the first start to the last end.
  void Start();
  void End();
  bool Active() const { return depth_ > 0; }

  // A window that always takes input during runs (the progress windows).
  void Allow(QWidget* window);

  // For a window's close handler: during a run, sets UserAbort, remembers the window and
  // gives true (the caller ignores the close; the window is closed again after the run).
  // Outside a run gives false and does nothing.
  bool DeferClose(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsBlocked(const QWidget* window) const;
  bool IsAllowed(const QWidget* window) const;
  // The blocked top-level widget that watched is, or whose native window it is.
  QWidget* BlockedWindowOf(QObject* watched) const;

  int depth_ = 0;
  std::vector<QPointer<QWidget>> allowed_;
  std::vector<QPointer<QWidget>> blocked_;
  std::vector<QPointer<QWidget>> closeLater_;
};

}  // namespace nvk::gui
