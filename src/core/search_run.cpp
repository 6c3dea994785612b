#include "core/search_run.h"

#include <utility>

#include "platform/ui_seam.h"
#include "services/user_abort.h"

namespace nvk {

RunOutcome ExecuteRun(TFunc& func) {
  RunOutcome outcome;
  CurrentFunc = &func;
  std::function<void(TFunc&)> show = func.ShowList;
  bool running = true;
  // The run is over when its list is shown: the list window is no part of it.
  auto end = [&running] {
    if (running) Ui().RunEnded();
    running = false;
  };
  func.ShowList = [&outcome, &show, &end](TFunc& f) {
    end();
    outcome.ListShown = true;
    if (show) show(f);
  };
  Ui().RunStarted();
  func.Execute();
  end();
  func.ShowList = std::move(show);
  outcome.Aborted = UserAbort;
  outcome.Skipped = func.Walker.Skipped;
  return outcome;
}

}  // namespace nvk
