// TDlgStartPgm: starts a program file in a working folder, with parameters.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

namespace nvk::gui {

class TDlgStartPgm : public QDialog {
  Q_OBJECT
 public:
  // program and folder are Linux paths.
  TDlgStartPgm(QWidget* parent, const std::string& program, const std::string& folder);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ExecuteClicked();
  void ChooseFolder();

  QLineEdit* program_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QLineEdit* params_ = nullptr;
};

}  // namespace nvk::gui
