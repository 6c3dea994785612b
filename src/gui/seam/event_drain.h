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

  // now: the clock to read (tests pass their own); the steady clock when empty.
  explicit EventDrain(Now now = {});

  // Runs the event loop once when kInterval has passed since it last ran here.
  // Returns whether it ran.
  bool Drain();
  // Runs the event loop now and restarts the interval.
  void DrainNow();

 private:
  Clock::time_point Read() const { return now_ ? now_() : Clock::now(); }

  Now now_;
  Clock::time_point last_{};
};

}  // namespace nvk::gui
