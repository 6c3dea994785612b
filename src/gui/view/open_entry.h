// The list window's commands on its current entry: open, start, browse, double-click.
// Rows that hold no file (deleted rows, folders, separators) are the caller's to skip
// where a row kind is not passed.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "core/record_store.h"
#include "gui/view/view_windows.h"
#include "platform/file_info.h"

namespace nvk::gui {

enum class Sounds { Silent, Play };

// Opens with the desktop's program; without one, pictures go to the preview and
// everything else to the viewer. With Sounds::Play a WAV file is played first.
void OpenEntry(QWidget* parent, const std::string& winPath, Sounds sounds, nvk::RecordStore& store);
// "Internal file viewer": the preview for pictures, the viewer for the rest; no shell.
void BrowseEntry(QWidget* parent, const std::string& winPath, std::uint8_t rowKind,
                 nvk::RecordStore& store);
// A double-click: program files start, other files open (sounds play), deleted rows and
// folders do nothing.
void DoubleClickEntry(QWidget* parent, const std::string& winPath, std::uint8_t rowKind,
                      nvk::RecordStore& store);
// A zip member extracted to a temporary file (removed when the program ends) that the
// commands above can take; empty when it cannot be extracted.
std::string ZipMemberPath(const std::string& archiveWinPath, const TZipEntryRec& member);

}  // namespace nvk::gui
