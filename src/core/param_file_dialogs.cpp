/*
 * Carries out the Save and Load buttons of the parameter dialogs. Each checks the typed name and
 * places it against the remembered folder, then writes or reads the parameter file. Only after
 * success does it record the name, the recent list and the folder, and store that state.
 */
#include "core/param_file_dialogs.h"

#include "core/param_file.h"
#include "services/messages.h"

namespace nvk {

namespace {

void ShowCheck(const ParamDecision& d) {
  // A passing check shows nothing; a failure shows its numbered message, or its text when the
  // number is negative; a failure with neither shows nothing.
  if (d.Ok) return;
  if (d.Message >= 0) {
    ErrorMsg(d.Message);
  } else if (!d.Text.empty()) {
    ErrorText(d.Text);
  }
}

template <typename State>
void Remember(State& state, const std::string& name) {
  RememberName(state.LastName, name);
  state.Recent.Add(name);
  RememberName(state.LastFolder, FolderPart(name));
}

}  // namespace

void TakePagesForFile(EasyPageInput& easy, ExtendedPageInput& ext, bool easyActive,
                      TParam1Dlg& params) {
  // Both pages are always read into params; their check results are only shown, never returned.
  ShowCheck(ReadEasyPage(easy, easyActive, params.Easy));
  ShowCheck(ReadExtendedPage(ext, easyActive, params.Ext));
}

FileNameDecision SaveParamsDialogSave(std::string_view typed, EasyPageInput& easy,
                                      ExtendedPageInput& ext, bool easyActive, TParam1Dlg& params,
                                      TSaveParamsState& state, RecordStore& store) {
  FileNameDecision d = AcceptFileName(typed);
  if (!d.Ok) return d;
  d.Name = PlaceFileName(d.Name, state.LastFolder.view());
  // The pages are taken only after the name is accepted, so a rejected name leaves params
  // untouched.
  TakePagesForFile(easy, ext, easyActive, params);
  if (!SaveParamFile(params, d.Name)) {
    d.Ok = false;
    return d;
  }
  // Name and folder are remembered only after the file was written; a failed store of that state
  // does not change the result.
  Remember(state, d.Name);
  (void)StoreState(store, state);
  return d;
}

FileNameDecision LoadParamsDialogLoad(std::string_view typed, TParam1Dlg& params,
                                      TLoadParamsState& state, RecordStore& store) {
  FileNameDecision d = AcceptFileName(typed);
  if (!d.Ok) return d;
  d.Name = PlaceFileName(d.Name, state.LastFolder.view());
  // LoadParamFile has already shown its message; params are unchanged on failure.
  if (!LoadParamFile(d.Name, params)) {
    d.Ok = false;
    return d;
  }
  Remember(state, d.Name);
  (void)StoreState(store, state);
  return d;
}

}  // namespace nvk
