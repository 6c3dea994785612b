#include "core/options.h"

#include "platform/folders.h"
#include "platform/ui_seam.h"
#include "services/messages.h"
#include "services/system_folders.h"

namespace nvk {

// Loads the options record and applies the message set and the hint display it selects;
// SaveOptions puts a record in force before storing it. Start-up runs the load and then removes
// the program's WIN.INI section.
void LoadOptions(RecordStore& store) {
  TOptionsRec rec;
  // A failed load leaves the default record, so the later steps always get valid options.
  if (!store.Load(kOptionsKey, &rec, sizeof rec)) rec = TOptionsRec{};
  Options = rec;
  SelectMsgSet(rec.MessageSet);
  Ui().SetShowHints(rec.ShowHints != 0);
}

bool SaveOptions(RecordStore& store, const TOptionsRec& rec) {
  // Options change before the store is tried, so they stay in force even when storing fails.
  Options = rec;
  Ui().SetShowHints(rec.ShowHints != 0);
  return store.Store(kOptionsKey, &Options, sizeof Options);
}

void CleanWinIni() {
  EraseProfileSection(GetWindowsFolder() + "WIN.INI", "Norvalek");
}

void LoadConfiguration(RecordStore& store) {
  LoadOptions(store);
  CleanWinIni();
}

}  // namespace nvk
