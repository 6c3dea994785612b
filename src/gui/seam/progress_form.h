// What the four progress windows share: numbered lines, an optional percent meter, an
// optional Cancel button that asks the engine to stop, centring on first show, and a
// close box that only hides.
#pragma once

#include <QWidget>

#include "platform/ui_seam.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace nvk::gui {

struct ProgressFormShape {
  int Lines = 3;           // Label1..LabelN
  bool Meter = false;      // ProgrBar
  bool Cancel = true;      // the "&Cancel" button
  bool Sizeable = false;   // the user may resize it
  bool TitleIcons = true;  // system menu, minimise and close boxes
};

class ProgressForm : public QWidget {
  Q_OBJECT
 public:
  ProgressForm(ProgressWindow window, const ProgressFormShape& shape);

  ProgressWindow Window() const { return window_; }
  // line counts from 1; lines the window lacks are ignored.
  void SetLine(int line, const QString& text);
  QString Line(int line) const;
  void SetMeterShown(bool shown);
  void SetMeter(int percent);
  void RestoreFromMinimised();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CentreOnScreen();

  ProgressWindow window_;
  QLabel* lines_[4] = {};
  QProgressBar* meter_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool placed_ = false;
};

}  // namespace nvk::gui
