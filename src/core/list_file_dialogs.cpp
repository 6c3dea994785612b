/*
 * Runs the save-list and load-list dialogs without widgets. The radios are derived from the stored
 * record: own format forces overwrite, while a text file allows append. Save and Load both check
 * the typed name with AcceptFileName and place it with PlaceFileName before writing or loading.
 * Save stores the name, radios and recent names only after a successful write. Closing the load
 * dialog stores its typed name.
 */
#include "core/list_file_dialogs.h"

#include "services/drive_table.h"

namespace nvk {

SaveListRadios ShowSaveListRadios(const TSaveListState& state) {
  SaveListRadios radios;
  radios.Overwrite = state.Overwrite != 0;
  radios.Append = state.Append != 0;
  radios.OwnFormat = state.OwnFormat != 0;
  // When both formats are set in the record, own format wins; when neither is set, the next line
  // falls back to own format.
  radios.TextFile = !radios.OwnFormat && state.TextFile != 0;
  if (!radios.OwnFormat && !radios.TextFile) radios.OwnFormat = true;
  // This forces overwrite on and append off and disabled, even if the record had append set.
  if (radios.OwnFormat) ChooseOwnFormat(radios);
  return radios;
}

void ChooseOwnFormat(SaveListRadios& radios) {
  radios.OwnFormat = true;
  radios.TextFile = false;
  radios.Overwrite = true;
  radios.Append = false;
  radios.AppendEnabled = false;
}

void ChooseTextFile(SaveListRadios& radios) {
  radios.TextFile = true;
  radios.OwnFormat = false;
  radios.AppendEnabled = true;
  radios.Append = true;
  radios.Overwrite = false;
}

FileNameDecision SaveListDialogSave(std::string_view typed, const SaveListRadios& radios,
                                    std::string_view delimiter, TFunc& f, double now,
                                    TSaveListState& state, RecordStore& store) {
  FileNameDecision d = AcceptFileName(typed);
  if (!d.Ok) return d;
  // A name without a folder lands in the folder of the last saved name.
  d.Name = PlaceFileName(d.Name, FolderPart(state.LastName.view()));
  bool written;
  if (radios.OwnFormat) {
    written = SaveListFile(f, d.Name);
  } else {
    TextListOptions options;
    options.Delimiter = delimiter;
    options.Append = radios.Append;
    options.SavedAt = now;
    written = SaveListText(f, d.Name, options);
  }
  // After a failed write the stored settings stay unchanged and the dialog stays open.
  if (!written) {
    d.Ok = false;
    return d;
  }
  RememberName(state.LastName, d.Name);
  state.Overwrite = radios.Overwrite;
  state.Append = radios.Append;
  state.OwnFormat = radios.OwnFormat;
  state.TextFile = radios.TextFile;
  state.Recent.Add(d.Name);
  (void)StoreState(store, state);
  return d;
}

bool CurrentListAvailable(TFunc* f) {
  return f && f->SavedList() && f->RecordCount() > 0;
}

LoadListOutcome LoadListDialogLoad(std::string_view typed, const FuncFactory& make,
                                   std::string_view lastFolder) {
  LoadListOutcome out;
  BuildDriveTable();
  out.Decision = AcceptFileName(typed);
  if (!out.Decision.Ok) return out;
  out.Decision.Name = PlaceFileName(out.Decision.Name, lastFolder);
  out.Loaded = LoadListFile(out.Decision.Name, make);
  // Ok follows the load result, so a failed load keeps the dialog open with Loaded null.
  out.Decision.Ok = out.Loaded != nullptr;
  return out;
}

void CloseLoadListDialog(std::string_view typed, TLoadListState& state, RecordStore& store) {
  // The name is taken whatever AcceptFileName's Ok says.
  const std::string name = AcceptFileName(typed).Name;
  RememberName(state.LastName, name);
  state.Recent.Add(name);
  (void)StoreState(store, state);
}

}  // namespace nvk
