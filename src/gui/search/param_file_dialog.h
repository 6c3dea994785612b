// What the parameter-save and parameter-load dialogs share: the file-name combo box with
// the recent names, its browse button, and the two buttons.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string_view>

#include "core/file_dialog_state.h"

class QComboBox;

namespace nvk::gui {

class ParamFileDialog : public QDialog {
  Q_OBJECT

 public:
  // The file picker; a QFileDialog unless a test replaces it.
  using FilePicker = std::function<QString(QWidget* parent, const QString& start)>;
  void SetFilePicker(FilePicker picker) { pickFile_ = std::move(picker); }

 protected:
  ParamFileDialog(QWidget* parent, const QString& heading, const QString& okText);

  // The recent names in slot order and the last name in the edit, as Linux paths.
  void Fill(const TRecentNames& recent, std::string_view lastName, std::string_view lastFolder);
  // The typed name as the file to open; nullopt when a message was shown instead.
  std::optional<std::string> TakeName();
  // Shows a refused name's message, empties the field when asked and focuses it.
  void Refuse(const FileNameDecision& d);
  virtual void Confirm() = 0;
  void reject() override;

  QComboBox* file_ = nullptr;
  FilePicker pickFile_;

 private:
  void Browse();
  std::string lastFolder_;
};

}  // namespace nvk::gui
