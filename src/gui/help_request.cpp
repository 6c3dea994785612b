/*
 * Keeps one process-wide HelpHandler in a function-local static; each request is forwarded only
 * when the matching callback is set.
 */
#include "gui/help_request.h"

#include <utility>

namespace nvk::gui {

namespace {
HelpHandler& Handler() {
  static HelpHandler handler;
  return handler;
}
}  // namespace

void RequestHelp(const std::string& topic) {
  if (Handler().Topic) Handler().Topic(topic);
}

void RequestHelpContext(int context) {
  if (Handler().Context) Handler().Context(context);
}

void SetHelpHandler(HelpHandler handler) {
  Handler() = std::move(handler);
}

}  // namespace nvk::gui
