// TfrmFileDateSize: how the result list shows file dates and sizes.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>

#include "core/list_window_settings.h"

namespace nvk::gui {

class TfrmFileDateSize : public QDialog {
  Q_OBJECT

 public:
  // "&Save" writes the choices into settings (the caller stores them).
  TfrmFileDateSize(QWidget* parent, TListDlgSettings& settings);

 private:
  void Save();

  TListDlgSettings& settings_;
  QRadioButton* rbMM;
  QRadioButton* rbDD;
  QCheckBox* cbTime;
  QRadioButton* rbLong;
  QRadioButton* rbShort;
};

}  // namespace nvk::gui
