// TDlgSaveList: save the result list as a text file or in the own list format.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/file_dialog_state.h"
#include "core/record_store.h"
#include "core/search_function.h"

namespace nvk::gui {

class TDlgSaveList : public QDialog {
  Q_OBJECT

 public:
  TDlgSaveList(QWidget* parent, TFunc& func, RecordStore& store);

  // "&Save".
  void Save();

 private:
  void Browse();
  void ShowRadios(bool ownFormat);

  TFunc& func_;
  RecordStore& store_;
  TSaveListState state_;
  QComboBox* EFile;
  QPushButton* BtnBrowse;
  QRadioButton* RBOverwrite;
  QRadioButton* RBAppend;
  QRadioButton* RBText;
  QRadioButton* RBLDFormat;
  QLineEdit* eDelim;
};

}  // namespace nvk::gui
