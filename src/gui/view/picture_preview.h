// TDlgShowPic: one picture, fitted to the window or at its own size, printed or copied.
#pragma once

#include <QDialog>
#include <QImage>
#include <string>

class QPrinter;
class QRadioButton;
class QPushButton;
class QGroupBox;

namespace nvk::gui {

// Image1: draws the picture centred at its own size (cropped) or stretched to its area.
class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);
  void SetImage(const QImage& image);
  void SetStretch(bool on);
  bool Stretch() const { return stretch_; }
  // Where the picture is drawn.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  bool stretch_ = false;
};

class TDlgShowPic : public QDialog {
  Q_OBJECT
 public:
  enum class LoadResult { Shown, Failed, FailedSilently };

  explicit TDlgShowPic(QWidget* parent);
  // Loads the picture; a failed WMF, ICO or BMP has been reported ("Cannot load picture.").
  LoadResult Load(const std::string& linuxPath);
  const QImage& Picture() const { return image_; }
  PictureView& View() { return *view_; }

  // Prints the picture as the window shows it, on white; reports "Picture printed.".
  void PrintTo(QPrinter& printer);
  void CopyToClipboard();

 private:
  void PrintClicked();

  QImage image_;
  PictureView* view_ = nullptr;
  QGroupBox* bar_ = nullptr;
  QRadioButton* fit_ = nullptr;
  QRadioButton* original_ = nullptr;
};

}  // namespace nvk::gui
