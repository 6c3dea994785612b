/*
 * Shows one picture in a modal dialog. ShowPicture disables the calling window while
 * TDlgShowPic::Load decodes the file through LoadPicture, then hides that window while the dialog
 * runs and shows it again afterwards. The dialog keeps the decoded image and hands it to
 * PictureView, which paints it either centred at its own size or stretched over its whole area,
 * following the fit radio button. Printing and the clipboard copy both use the dialog's image, and
 * printing reuses PictureView::PictureRect so the page matches what the window shows.
 */
#include "gui/view/picture_preview.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/view/picture_loader.h"
#include "gui/view/view_windows.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "services/open_rules.h"

namespace nvk::gui {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setObjectName("Image1");
  setMinimumSize(200, 150);
}

void PictureView::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void PictureView::SetStretch(bool on) {
  stretch_ = on;
  update();
}

// In stretch mode the picture fills the widget; otherwise a rectangle of the image's own size is
// centred, so a larger image gets negative corners and its edges are cropped. Example: a 400x300
// image in a 200x150 widget sits at (-100,-75).
QRect PictureView::PictureRect() const {
  if (stretch_) return rect();
  QRect r(QPoint(0, 0), image_.size());
  r.moveCenter(rect().center());
  return r;
}

void PictureView::paintEvent(QPaintEvent*) {
  // Before SetImage gives a picture, only the widget's background shows.
  if (image_.isNull()) return;
  QPainter p(this);
  // Smoothing only matters when the image is scaled, which happens only in stretch mode.
  p.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
  p.drawImage(PictureRect(), image_);
}

TDlgShowPic::TDlgShowPic(QWidget* parent) : QDialog(parent) {
  setObjectName("TDlgShowPic");
  setWindowTitle("Picture Viewer");
  view_ = new PictureView(this);
  bar_ = new QGroupBox(this);
  bar_->setObjectName("GBGroup");
  auto* close = new QPushButton("C&lose", bar_);
  close->setObjectName("BtnClose");
  close->setDefault(true);
  fit_ = new QRadioButton("Size picture to window size", bar_);
  fit_->setObjectName("RBWindow");
  original_ = new QRadioButton("&Original picture size", bar_);
  original_->setObjectName("RBOrig");
  // Original size is the starting mode, matching PictureView's stretch_ default of false. Only
  // fit_'s toggled signal drives the view, because checking either exclusive button toggles fit_
  // as well.
  original_->setChecked(true);
  auto* print = new QPushButton("&Print", bar_);
  print->setObjectName("BtnPrint");
  auto* copy = new QPushButton("&Copy to Clipboard", bar_);
  copy->setObjectName("BtnClipBoard");
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(fit_, &QRadioButton::toggled, view_, &PictureView::SetStretch);
  connect(print, &QPushButton::clicked, this, &TDlgShowPic::PrintClicked);
  connect(copy, &QPushButton::clicked, this, &TDlgShowPic::CopyToClipboard);
  auto* row = new QHBoxLayout(bar_);
  row->addWidget(close);
  row->addSpacing(12);
  row->addWidget(fit_);
  row->addWidget(original_);
  row->addStretch();
  row->addWidget(print);
  row->addWidget(copy);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(view_, 1);
  layout->addWidget(bar_);
  resize(720, 540);
}

// On a failed decode, a message is shown only for extensions that IsReportedPicture accepts. Other
// failures return FailedSilently, so the caller skips the dialog without a message.
TDlgShowPic::LoadResult TDlgShowPic::Load(const std::string& linuxPath) {
  setWindowTitle(QString::fromStdString(linuxPath));
  const std::string ext = ExtensionOf(linuxPath);
  image_ = LoadPicture(linuxPath);
  if (image_.isNull()) {
    if (!IsReportedPicture(ext)) return LoadResult::FailedSilently;
    Ui().MessageBox(MsgKind::Plain, "Cannot load picture.", MsgButtons::Ok);
    return LoadResult::Failed;
  }
  view_->SetImage(image_);
  // Icons are shown as they are.
  const bool sizable = ext != "ICO";
  // Disabled buttons keep whichever mode is checked; for a new dialog that is original size.
  fit_->setEnabled(sizable);
  original_->setEnabled(sizable);
  return LoadResult::Shown;
}

void TDlgShowPic::PrintTo(QPrinter& printer) {
  bar_->hide();
  QPainter p(&printer);
  const QRect page = p.viewport();
  const QSize area = view_->size();
  // The window's picture area, scaled to fit the page as a whole.
  const double scale = std::min(static_cast<double>(page.width()) / std::max(1, area.width()),
                                static_cast<double>(page.height()) / std::max(1, area.height()));
  // The max(1, …) guards against a zero-sized view. Example: a 4800x6400 page viewport and a
  // 600x400 picture area give min(8, 16) = 8, so the whole area fits the page width.
  p.scale(scale, scale);
  // The white fill covers the whole view area in view coordinates, so the margins around a centred
  // picture print white.
  p.fillRect(QRect(QPoint(0, 0), area), Qt::white);
  p.drawImage(view_->PictureRect(), image_);
  p.end();
  bar_->show();
  Ui().MessageBox(MsgKind::Plain, "Picture printed.", MsgButtons::Ok);
}

void TDlgShowPic::PrintClicked() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  // Printing runs only when the print dialog is accepted.
  if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void TDlgShowPic::CopyToClipboard() {
  QApplication::clipboard()->setImage(image_);
}

// The caller is the parent's top-level window. It takes no input while the file is decoded and is
// hidden only if it was visible, so the dialog is shown alone.
void ShowPicture(QWidget* parent, const std::string& winPath, nvk::RecordStore&) {
  QWidget* caller = parent ? parent->window() : nullptr;
  TDlgShowPic preview(caller);
  if (caller) caller->setEnabled(false);
  const auto loaded = preview.Load(ShownPath(winPath));
  if (caller) caller->setEnabled(true);
  // Failed and FailedSilently both end here; for Failed, Load has already shown its message.
  if (loaded != TDlgShowPic::LoadResult::Shown) return;
  const bool wasVisible = caller && caller->isVisible();
  if (wasVisible) caller->hide();
  preview.exec();
  if (wasVisible) caller->show();
}

}  // namespace nvk::gui
