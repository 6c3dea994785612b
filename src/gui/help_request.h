// How a window asks for help: by topic name ("list") or by help context number. The
// application installs the handler that opens the help window; until then asking does
// nothing, so windows work alone in tests.
#pragma once

#include <functional>
#include <string>

namespace nvk::gui {

struct HelpHandler {
  std::function<void(const std::string& topic)> Topic;
  std::function<void(int context)> Context;
};

void RequestHelp(const std::string& topic);
void RequestHelpContext(int context);
// Installs handler; an empty one restores "do nothing" (tests).
void SetHelpHandler(HelpHandler handler);

}  // namespace nvk::gui
