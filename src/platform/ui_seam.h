// The one way the engine reaches the user: message boxes, questions, progress windows,
// pickers and the event queue. Qt, console and scripted (tests) implementations exist.
#pragma once

#include <string>

namespace nvk {

class UiSeam {
 public:
  virtual ~UiSeam() = default;

  // Lets pending window events run (where Cancel is seen).
  virtual void ProcessEvents() {}
};

// The implementation in force; a do-nothing one until SetUi installs another.
UiSeam& Ui();
// Installs ui (not owned); nullptr restores the do-nothing one.
void SetUi(UiSeam* ui);

}  // namespace nvk
