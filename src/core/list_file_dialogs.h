// The save-list and load-list dialogs without their widgets: radio rules, enabling, and
// what "&Save", "&Load" and closing do.
#pragma once

#include <memory>
#include <string_view>

#include "core/file_dialog_state.h"
#include "core/list_file.h"
#include "core/record_store.h"
#include "core/search_function.h"

namespace nvk {

struct SaveListRadios {
  bool Overwrite = false;  // RBOverwrite
  bool Append = true;      // RBAppend
  bool AppendEnabled = true;
  bool OwnFormat = true;  // RBLDFormat
  bool TextFile = false;  // RBText
};

// The radios as the dialog shows them from its record.
SaveListRadios ShowSaveListRadios(const TSaveListState& state);
// The own format always overwrites: append is unchecked and disabled.
void ChooseOwnFormat(SaveListRadios& radios);
// A text file may be appended to, and is by choice.
void ChooseTextFile(SaveListRadios& radios);

// "&Save": checks the name, writes f's list in the chosen form and, when that worked,
// remembers name, radios and recent names under "SaveList1". Ok closes the dialog; a
// failed write has shown its message already (Message -1).
FileNameDecision SaveListDialogSave(std::string_view typed, const SaveListRadios& radios,
                                    std::string_view delimiter, TFunc& f, double now,
                                    TSaveListState& state, RecordStore& store);

// A "Current list of:" button is enabled when its search exists and has rows.
bool CurrentListAvailable(TFunc* f);

struct LoadListOutcome {
  FileNameDecision Decision;
  std::unique_ptr<TFunc> Loaded;  // set when the list was loaded (it is CurrentFunc)
};

// "&Load": checks the name and loads the file; a name without a folder lies in lastFolder,
// else in the home folder. On success the dialog closes and the caller shows the list, then
// destroys the loaded function.
LoadListOutcome LoadListDialogLoad(std::string_view typed, const FuncFactory& make,
                                   std::string_view lastFolder = {});

// Closing the load dialog remembers the typed name under "LoadList1".
void CloseLoadListDialog(std::string_view typed, TLoadListState& state, RecordStore& store);

}  // namespace nvk
