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

bool EventDrain::Drain() {
  const Clock::time_point now = Reading();
  if (now - last_ < kInterval) return false;
  // The interval counts from the end of the turn, so slow painting cannot eat the run.
  QCoreApplication::processEvents();
  last_ = Reading();
  return true;
}

void EventDrain::DrainNow() {
  QCoreApplication::processEvents();
  last_ = Reading();
}

}  // namespace nvk::gui
