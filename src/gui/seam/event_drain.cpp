#include "gui/seam/event_drain.h"

#include <time.h>

#include <QCoreApplication>

namespace nvk::gui {

EventDrain::EventDrain(Now now) : now_(std::move(now)) {}

EventDrain::Clock::time_point EventDrain::CoarseNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return Clock::time_point(std::chrono::seconds(now.tv_sec) +
                           std::chrono::nanoseconds(now.tv_nsec));
}

void EventDrain::DrainNow() {
  QCoreApplication::processEvents();
  last_ = Reading();
}

}  // namespace nvk::gui
