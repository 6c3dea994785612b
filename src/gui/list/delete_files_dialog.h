// TDlgDelFiles: delete the selected files, or move them to the trash.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/list_box_view.h"
#include "core/search_function.h"

namespace nvk::gui {

class TDlgDelFiles : public QDialog {
  Q_OBJECT

 public:
  TDlgDelFiles(QWidget* parent, TFunc& func, ListBoxView& view);

  // BtnDel.
  void Run();

 private:
  TFunc& func_;
  ListBoxView& view_;
  QLabel* NumSel;
  QCheckBox* CBAsk;
  QCheckBox* CBRecycleBin;
  QPushButton* BtnDel;
  QPushButton* BtnCancel;
};

}  // namespace nvk::gui
