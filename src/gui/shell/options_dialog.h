// TDlgOptions: the options record on two pages; "&Save" stores it in the configuration.
#pragma once

#include <QDialog>

#include "core/record_store.h"
#include "services/options_record.h"

class QCheckBox;
class QTabWidget;

namespace nvk::gui {

class TDlgOptions : public QDialog {
  Q_OBJECT

 public:
  // Shows the options in force; store receives them on "&Save".
  explicit TDlgOptions(RecordStore& store, QWidget* parent = nullptr);

  // "&Cancel", Escape and the close button all undo the hint preview.
  void reject() override;

 private:
  QWidget* DeletionsPage();
  QWidget* MiscPage();
  QCheckBox* AddBox(QWidget* page, const char* name, const QString& caption);
  void Fill(const TOptionsRec& rec);
  void PreviewHints();
  void Save();

  RecordStore& store_;
  QTabWidget* pages_ = nullptr;
  QCheckBox* delete_ = nullptr;
  QCheckBox* trash_ = nullptr;
  QCheckBox* system_ = nullptr;
  QCheckBox* readOnly_ = nullptr;
  QCheckBox* hints_ = nullptr;
  QCheckBox* abort_ = nullptr;
  QCheckBox* zip_ = nullptr;
};

}  // namespace nvk::gui
