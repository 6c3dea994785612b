// TDlgLoadList: re-open the current list of a search, or load a saved list file.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "core/file_dialog_state.h"
#include "core/record_store.h"
#include "core/search_function.h"
#include "gui/list/list_file_actions.h"
#include "gui/shell/main_window_windows.h"

namespace nvk::gui {

class TDlgLoadList : public QDialog {
  Q_OBJECT

 public:
  TDlgLoadList(QWidget* parent, SearchFunctions& functions, RecordStore& store,
               const ListFileActions& actions);

  // "&Load".
  void Load();

 protected:
  void done(int result) override;

 private:
  QPushButton* CurrentButton(const char* name, const QString& text, TFunc* func);
  void ShowList(TFunc& func);
  // The loaded function replaces the program's function of its kind.
  TFunc* Adopt(std::unique_ptr<TFunc> loaded);
  void Browse();

  SearchFunctions& functions_;
  RecordStore& store_;
  ListFileActions actions_;
  TLoadListState state_;
  QComboBox* EFile;
};

}  // namespace nvk::gui
