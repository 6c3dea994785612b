#include "gui/seam/event_drain.h"

#include <QCoreApplication>

namespace nvk::gui {

EventDrain::EventDrain(Now now) : now_(std::move(now)) {}

bool EventDrain::Drain() {
  const Clock::time_point now = Read();
  if (now - last_ < kInterval) return false;
  // The interval counts from the end of the turn, so slow painting cannot eat the run.
  QCoreApplication::processEvents();
  last_ = Read();
  return true;
}

void EventDrain::DrainNow() {
  QCoreApplication::processEvents();
  last_ = Read();
}

}  // namespace nvk::gui
