// The application's hint display: when it is off, no control shows its tool tip or
// puts its status-line hint up.
#pragma once

#include <QObject>

namespace nvk::gui {

class HintFilter : public QObject {
  Q_OBJECT
 public:
  void SetShown(bool shown);
  bool Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool shown_ = true;
};

}  // namespace nvk::gui
