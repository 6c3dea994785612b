// TDlgGotoLine: asks for a line number of up to 7 digits.
#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;

namespace nvk::gui {

class TDlgGotoLine : public QDialog {
  Q_OBJECT
 public:
  explicit TDlgGotoLine(QWidget* parent);
  // The number typed; one that cannot be read counts as 0.
  std::int64_t Number() const;

 private:
  QLineEdit* line_ = nullptr;
};

}  // namespace nvk::gui
