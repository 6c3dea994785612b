// The parameter-save and parameter-load dialogs without their widgets: what their
// "&Save" and "&Load" buttons do.
#pragma once

#include <string_view>

#include "core/file_dialog_state.h"
#include "core/param_validation.h"
#include "core/record_store.h"
#include "core/search_params.h"

namespace nvk {

// Takes the pages into params as "&Search!" does, without storing them: each failing check
// shows its message, and none stops the save.
void TakePagesForFile(EasyPageInput& easy, ExtendedPageInput& ext, bool easyActive,
                      TParam1Dlg& params);

// "&Save": checks the name, takes the pages, writes the file and remembers name, recent
// names and folder under "SaveParams". Ok closes the dialog; a failed write has shown its
// message already (Message -1).
FileNameDecision SaveParamsDialogSave(std::string_view typed, EasyPageInput& easy,
                                      ExtendedPageInput& ext, bool easyActive, TParam1Dlg& params,
                                      TSaveParamsState& state, RecordStore& store);

// "&Load": checks the name, reads the file into params (the dialog then shows the blocks
// without storing them) and remembers name, recent names and folder under "LoadParams".
FileNameDecision LoadParamsDialogLoad(std::string_view typed, TParam1Dlg& params,
                                      TLoadParamsState& state, RecordStore& store);

}  // namespace nvk
