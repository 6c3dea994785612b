/*
 * Turns text typed in the list windows into engine paths or own file names after trimming, and
 * builds the message for a path that no drive holds.
 */
#include "gui/list/typed_paths.h"

#include "platform/paths.h"

namespace nvk::gui {

std::optional<std::string> TypedToEngine(const QString& typed) {
  const QString t = typed.trimmed();
  // Empty input gives an engaged empty string, not nullopt, so a caller can tell "nothing typed"
  // from "no drive".
  if (t.isEmpty()) return std::string();
  return ToWinPath(t.toStdString());
}

QString NoDriveMessage(const QString& typed) {
  return QObject::tr("%1\rlies on no drive that Norvalek knows.").arg(typed.trimmed());
}

std::string OwnFileName(const QString& typed) {
  return typed.trimmed().toStdString();
}

}  // namespace nvk::gui
