/*
 * Saves the search dialog's two pages to a parameter file. The constructor loads the
 * saved-parameter state from the store, sets a save-file picker and fills the name list. Confirm
 * reads the pages through the readPages callback, hands them with that state to
 * SaveParamsDialogSave, and passes them back through writeBack.
 */
#include "gui/search/param_save_dialog.h"

#include <QFileDialog>

#include "core/param_file_dialogs.h"
#include "gui/shell/main_window_windows.h"

namespace nvk::gui {

TDlgSrchSave::TDlgSrchSave(QWidget* parent, TParam1Dlg& params, RecordStore& store,
                           std::function<std::optional<SearchPages>()> readPages,
                           std::function<void(const SearchPages&)> writeBack)
    : ParamFileDialog(parent, "Save Search Parameter", "&Save"),
      params_(params),
      store_(store),
      readPages_(std::move(readPages)),
      writeBack_(std::move(writeBack)),
      state_(LoadSaveParamsState(store)) {
  setObjectName("DlgSrchSave");
  // Saving names a new file as often as an old one, and the file is rewritten anyway.
  pickFile_ = [](QWidget* p, const QString& start) {
    return QFileDialog::getSaveFileName(p, "Liste", start, "All Files (*)", nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  Fill(state_.Recent, state_.LastName.view(), state_.LastFolder.view());
}

void TDlgSrchSave::Confirm() {
  const std::optional<std::string> name = TakeName();
  if (!name) return;
  std::optional<SearchPages> pages = readPages_();
  if (!pages) return;
  const FileNameDecision d = SaveParamsDialogSave(*name, pages->Easy, pages->Ext, pages->EasyActive,
                                                  params_, state_, store_);
  // Written back before the result is checked, so the search dialog shows the normalised pages
  // even when the save is refused.
  writeBack_(*pages);
  if (!d.Ok) {
    Refuse(d);
    return;
  }
  done(kDialogOk);
}

}  // namespace nvk::gui
