// The file and folder pickers of the engine: they show Linux paths and hand back engine
// paths.
#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui_seam.h"

class QWidget;

namespace nvk::gui {

// "Text files (*.txt)|*.TXT|All files|*.*" -> {"Text files (*.txt *.TXT)", "All files (*)"}.
// Linux names are case-sensitive, so each pattern is offered in both cases.
QStringList NameFilters(std::string_view filter);

// A chosen file as the engine takes it: the drive path when a drive holds it, else the
// Linux path itself (the program's own files may lie anywhere).
std::string FileChoice(const QString& linuxPath);

// Nothing when the user cancels.
std::optional<std::string> PickOpenFile(QWidget* parent, const FileDialogSpec& picker);
std::optional<std::string> PickSaveFile(QWidget* parent, const FileDialogSpec& picker);
// The chosen folder's drive path ("C:\DIR"); a folder that no drive holds is refused with
// a message, and gives nothing.
std::optional<std::string> PickFolderPath(QWidget* parent, std::string_view title,
                                          std::string_view initial);

}  // namespace nvk::gui
