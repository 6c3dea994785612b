// Paths that people type in the list windows, handed to the engine.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

namespace nvk::gui {

// A typed Linux folder or file as an engine path. An empty text stays empty (the engine
// asks for one); nothing when no drive holds it.
std::optional<std::string> TypedToEngine(const QString& typed);

// The message for a path that no drive holds.
QString NoDriveMessage(const QString& typed);

// A file that a person names for the program's own use (list files): the engine takes any
// Linux path as it is, so the name only loses its outer blanks.
std::string OwnFileName(const QString& typed);

}  // namespace nvk::gui
