// Opening, starting and browsing the file of a list entry.
#include "gui/view/open_entry.h"

#include "gui/view/desktop_shell.h"
#include "gui/view/start_program_dialog.h"
#include "gui/view/view_windows.h"
#include "platform/paths.h"
#include "services/open_rules.h"
#include "services/zip_member_files.h"

namespace nvk::gui {

namespace {

// The folder part including its trailing slash, for example /home/a/b.txt gives /home/a/; a path
// without a slash gives an empty folder.
std::string FolderOf(const std::string& linuxPath) {
  const std::size_t slash = linuxPath.rfind('/');
  return slash == std::string::npos ? std::string() : linuxPath.substr(0, slash + 1);
}

}  // namespace

void OpenEntry(QWidget* parent, const std::string& winPath, Sounds sounds,
               nvk::RecordStore& store) {
  // The shown path goes to the shell, while the extension checks and the picture preview take the
  // original winPath.
  const std::string path = ShownPath(winPath);
  const std::string ext = ExtensionOf(winPath);
  // The sound plays before the shell is asked, and it also plays when the shell then opens the
  // file.
  if (sounds == Sounds::Play && IsSoundFile(ext)) Shell().PlaySound(path);
  // A successful desktop open ends here. Only when no handler exists or starting fails does the
  // internal preview or viewer take over.
  if (Shell().Open(path)) return;
  if (IsPictureFile(ext))
    ShowPicture(parent, winPath, store);
  else
    ShowFileViewer(parent, path, store);
}

void OpenEntry(QWidget* parent, const std::string& winPath, nvk::RecordStore& store) {
  OpenEntry(parent, winPath, Sounds::Silent, store);
}

void StartEntry(QWidget* parent, const std::string& winPath, nvk::RecordStore&) {
  const std::string path = ShownPath(winPath);
  // Files that the start rules refuse are skipped silently; others go to the start dialog with the
  // file's own folder as the working folder.
  if (!IsStartable(ExtensionOf(winPath), path)) return;
  TDlgStartPgm dialog(parent, path, FolderOf(path));
  dialog.exec();
}

void BrowseEntry(QWidget* parent, const std::string& winPath, std::uint8_t rowKind,
                 nvk::RecordStore& store) {
  switch (BrowseFor(rowKind, winPath)) {
    case BrowseAction::Picture:
      ShowPicture(parent, winPath, store);
      break;
    case BrowseAction::Viewer:
      ShowFileViewer(parent, winPath, store);
      break;
    case BrowseAction::Ignore:
      break;
  }
}

void DoubleClickEntry(QWidget* parent, const std::string& winPath, std::uint8_t rowKind,
                      nvk::RecordStore& store) {
  switch (DoubleClickFor(rowKind, winPath)) {
    case DoubleClickAction::Start:
      StartEntry(parent, winPath, store);
      break;
    case DoubleClickAction::Open:
      // Sounds play only on this double-click path.
      if (CanOpen(rowKind)) OpenEntry(parent, winPath, Sounds::Play, store);
      break;
    case DoubleClickAction::Ignore:
      break;
  }
}

std::string ZipMemberPath(const std::string& archiveWinPath, const TZipEntryRec& member) {
  return ExtractedZipMembers().Extract(ShownPath(archiveWinPath), member).value_or("");
}

}  // namespace nvk::gui
