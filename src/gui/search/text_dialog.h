// TDlgText: the text (or hex codes) to find and how found lines are shown.
#pragma once

#include <QDialog>

#include "core/record_store.h"
#include "core/text_params.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace nvk {
class TText;
}

namespace nvk::gui {

class TDlgText : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgText(QWidget* parent = nullptr);

  // Shows text's parameters (store, else defaults) without showing the dialog.
  void Prepare(TText& text, RecordStore& store);
  // Prepare, then modal: kDialogOk once the text search took the parameters, else
  // kDialogCancel.
  int Run(TText& text, RecordStore& store);

 protected:
  void reject() override;

 private:
  void Fill(const TextDialogInput& in);
  TextDialogInput Read() const;
  void Continue();

  TText* text_ = nullptr;
  RecordStore* store_ = nullptr;
  QLineEdit* sText_ = nullptr;
  QRadioButton *rbText_ = nullptr, *rbHex_ = nullptr;
  QCheckBox *cbCase_ = nullptr, *cbOne_ = nullptr, *cbWord_ = nullptr, *cbLineNr_ = nullptr,
            *cbLine_ = nullptr, *cbBefore_ = nullptr, *cbAfter_ = nullptr;
  QLineEdit *eBefore_ = nullptr, *eAfter_ = nullptr;
};

}  // namespace nvk::gui
