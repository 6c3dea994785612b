/*
 * Runs a file search. Execute prepares the run, connects the walker's callbacks, walks the folders
 * behind a progress box, and then either reports that nothing was found or opens the result list.
 * OnFileFound receives each walker hit, records it, and keeps the found count and total size.
 */
#include "core/file_search.h"

#include "services/messages.h"
#include "services/options_record.h"
#include "services/progress.h"

namespace nvk {

TFind::TFind() : TFunc("FFEasyPar", "FFExtPar", "Search Files", "Found Files", true, 657) {
  FuncId = "FIND";
}

void TFind::ConnectEvents() {
  Walker.SetEvents([this](const std::string& f, const TFileInfo& e) { OnFileFound(f, e); },
                   PageFilter(), [this](const std::string& f) { ShowProgress(f); },
                   [this] { IdleStep(); });
}

void TFind::Execute() {
  PrepareRun();
  // Records are only read back after the walk: collect them and write in blocks.
  if (List) (void)List->SetWriteBehind(true);
  // The callbacks must be connected before Init and Run, or hits never reach OnFileFound.
  ConnectEvents();
  Walker.SetFolderDataLater(FilterJudgesFoldersByName());
  Walker.SetArchiveSearch(FuncId, Options.SearchZip != 0);
  Walker.Init(WalkParams(FolderReport::Report));
  TMsg1 progress;
  progress.Show();
  Walker.Run();
  progress.Hide();
  // FoundCount only counts files, so a walk that met only folders still ends with message 9.
  if (FoundCount == 0) {
    InfoMsg(9);
    return;
  }
  OpenResultList();
}

void TFind::OnFileFound(const std::string& folder, const TFileInfo& entry) {
  const std::string_view name = entry.Name.view();
  if (name == "." || name == "..") return;
  AddRecord(folder, entry);
  // Folders get a row but add nothing to FoundCount or FoundSize.
  if (entry.Attr & faDirectory) return;
  ++FoundCount;
  // Zip members count as found but add no bytes to FoundSize.
  if (!entry.InZip) FoundSize += entry.Size;
}

}  // namespace nvk
