// Entry points of the viewing windows: open, start, the file viewer and the picture preview.
#pragma once

#include <QWidget>
#include <string>

#include "core/record_store.h"

namespace nvk::gui {

// Opens the file with the desktop's program, else shows it in the preview or the viewer.
void OpenEntry(QWidget* parent, const std::string& winPath, nvk::RecordStore& store);
// The start dialog for a program file; nothing for other files.
void StartEntry(QWidget* parent, const std::string& winPath, nvk::RecordStore& store);
// The one viewer window, created or reused; path is a Linux path or an engine path.
void ShowFileViewer(QWidget* parent, const std::string& path, nvk::RecordStore& store);
// The modal picture preview.
void ShowPicture(QWidget* parent, const std::string& winPath, nvk::RecordStore& store);

}  // namespace nvk::gui
