/*
 * The load dialog reads its remembered state from the store and fills the combo box. On Load it
 * checks the name and reads the file into params, staying open on any refusal.
 */
#include "gui/search/param_load_dialog.h"

#include <QFileDialog>

#include "core/param_file_dialogs.h"
#include "gui/shell/main_window_windows.h"

namespace nvk::gui {

TDlgSrchLoad::TDlgSrchLoad(QWidget* parent, TParam1Dlg& params, RecordStore& store)
    : ParamFileDialog(parent, "Load Search Parameter", "&Load"),
      params_(params),
      store_(store),
      state_(LoadLoadParamsState(store)) {
  setObjectName("DlgSrchLoad");
  pickFile_ = [](QWidget* p, const QString& start) {
    return QFileDialog::getOpenFileName(p, "Liste", start, "All Files (*)");
  };
  Fill(state_.Recent, state_.LastName.view(), state_.LastFolder.view());
}

void TDlgSrchLoad::Confirm() {
  const std::optional<std::string> name = TakeName();
  if (!name) return;
  // A name that passed TakeName can still be refused by the load itself; Refuse then shows why and
  // the dialog stays open.
  const FileNameDecision d = LoadParamsDialogLoad(*name, params_, state_, store_);
  if (!d.Ok) {
    Refuse(d);
    return;
  }
  done(kDialogOk);
}

}  // namespace nvk::gui
