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

// A file that a person names for the program's own use (list files): any Linux path.
// FIXME: list files still go through the drive map until the engine opens Linux paths.
std::optional<std::string> OwnFileToEngine(const QString& typed);

}  // namespace nvk::gui
