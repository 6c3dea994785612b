// Answers modal windows in tests: a queued callback waits for the window to be shown and
// hands it over, so a test never sleeps.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace nvk::test {

namespace detail {
inline void PollModal(std::shared_ptr<std::function<void(QWidget*)>> answer, int left) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->isVisible()) {
    (*answer)(modal);
    return;
  }
  if (left > 0) QTimer::singleShot(1, [answer, left] { PollModal(answer, left - 1); });
}
}  // namespace detail

// Calls answer with the next modal window that becomes active (a QDialog or QMessageBox
// opened by exec()). The check repeats on the event loop, so call it before the code
// that opens the window. It gives up after about tries event-loop turns.
inline void WhenModal(std::function<void(QWidget*)> answer, int tries = 2000) {
  auto shared = std::make_shared<std::function<void(QWidget*)>>(std::move(answer));
  QTimer::singleShot(0, [shared, tries] { detail::PollModal(shared, tries); });
}

// The child of w with that object name, of type T (nullptr when there is none).
template <class T>
T* Child(QWidget* w, const char* name) {
  return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace nvk::test
