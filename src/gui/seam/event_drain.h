// Lets pending window events run, but at most once per interval: the engine asks for it
// per file and per block, and a full turn of the event loop costs far more than a check
// of the clock.
#pragma once

#include <chrono>
#include <functional>

namespace nvk::gui {

class EventDrain {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  static constexpr std::chrono::milliseconds kInterval{15};

  // now: the clock to read (tests pass their own); when empty, the monotonic clock at the
  // kernel tick's resolution, which is read for a fraction of the steady clock's cost.
  explicit EventDrain(Now now = {});

  // Runs the event loop once when kInterval has passed since it last ran here.
  // Returns whether it ran.
  bool Drain();
  // Whether Drain would run the event loop now.
  bool Due() const { return DueAt(Reading()); }
  bool DueAt(Clock::time_point now) const { return now - last_ >= kInterval; }
  // The clock's reading.
  Clock::time_point Reading() const { return now_ ? now_() : CoarseNow(); }
  // Runs the event loop now and restarts the interval.
  void DrainNow();

 private:
  static Clock::time_point CoarseNow();

  Now now_;
  Clock::time_point last_{};
};

}  // namespace nvk::gui
