// TDlgFindText: the text to find in the viewer, its direction and case.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QLineEdit;
class QRadioButton;
class QCheckBox;

namespace nvk::gui {

// The last search of the viewer, kept for the run and shared by every viewer window.
struct ViewerSearchState {
  std::string Text;  // at most 255 bytes
  bool Backward = false;
  bool MatchCase = false;
};

class TDlgFindText : public QDialog {
  Q_OBJECT
 public:
  // search runs the search with text and option bits and says whether it found it.
  // initialText is what EText shows.
  TDlgFindText(QWidget* parent, ViewerSearchState& state, const std::string& initialText,
               std::function<bool(const std::string& text, int options)> search);

 private:
  void SearchClicked();

  ViewerSearchState& state_;
  std::function<bool(const std::string&, int)> search_;
  QLineEdit* text_ = nullptr;
  QRadioButton* forward_ = nullptr;
  QRadioButton* backward_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
};

}  // namespace nvk::gui
