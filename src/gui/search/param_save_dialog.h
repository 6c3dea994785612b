// TDlgSrchSave: saves the search dialog's two pages to a parameter file.
#pragma once

#include <functional>
#include <optional>

#include "core/file_dialog_state.h"
#include "core/record_store.h"
#include "core/search_params.h"
#include "gui/search/param_file_dialog.h"
#include "gui/search/search_dialog.h"

namespace nvk::gui {

class TDlgSrchSave : public ParamFileDialog {
  Q_OBJECT

 public:
  // readPages gives the search dialog's pages (nullopt: a message was shown); writeBack
  // shows what reading them normalised.
  TDlgSrchSave(QWidget* parent, TParam1Dlg& params, RecordStore& store,
               std::function<std::optional<SearchPages>()> readPages,
               std::function<void(const SearchPages&)> writeBack);

 private:
  void Confirm() override;

  TParam1Dlg& params_;
  RecordStore& store_;
  std::function<std::optional<SearchPages>()> readPages_;
  std::function<void(const SearchPages&)> writeBack_;
  TSaveParamsState state_;
};

}  // namespace nvk::gui
