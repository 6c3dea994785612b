// TDlgSrchLoad: loads a parameter file into the current search function's parameters.
#pragma once

#include "core/file_dialog_state.h"
#include "core/record_store.h"
#include "core/search_params.h"
#include "gui/search/param_file_dialog.h"

namespace nvk::gui {

class TDlgSrchLoad : public ParamFileDialog {
  Q_OBJECT

 public:
  // On kDialogOk params hold the file's blocks (not yet in the store).
  TDlgSrchLoad(QWidget* parent, TParam1Dlg& params, RecordStore& store);

 private:
  void Confirm() override;

  TParam1Dlg& params_;
  RecordStore& store_;
  TLoadParamsState state_;
};

}  // namespace nvk::gui
