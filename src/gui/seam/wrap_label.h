// A label for paths: it wraps at blanks and, where none fits, anywhere, so a long path without
// blanks still shows on its lines instead of being cut or widening the window.
#pragma once

#include <QLabel>

namespace nvk::gui {

class WrapLabel : public QLabel {
  Q_OBJECT
 public:
  // lines: the height the label keeps, in lines of its font (at least one).
  explicit WrapLabel(int lines, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int lines_;
};

}  // namespace nvk::gui
