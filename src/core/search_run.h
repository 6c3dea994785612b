// One search run, the same for both front ends: the function becomes current, the user
// interface hears that a run starts and ends (Cancel and Ctrl+C are live in between), and
// the outcome says whether a list was shown and what was skipped.
#pragma once

#include <cstdint>

#include "core/search_function.h"

namespace nvk {

struct RunOutcome {
  bool ListShown = false;    // the run handed a list to ShowList
  bool Aborted = false;      // the user cancelled it
  std::int64_t Skipped = 0;  // entries whose paths cannot be stored whole
};

// Runs func.Execute() with CurrentFunc set to func. func.ShowList is called as the run
// decides (the front end installs it); the outcome notes whether it was.
RunOutcome ExecuteRun(TFunc& func);

}  // namespace nvk
