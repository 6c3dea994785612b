/*
 * Builds the viewer's main window around a ViewerWidget. The constructor creates the menus and
 * restores the stored font, colour, hex mode and geometry, then keeps the Copy, Repeat and Hex
 * actions in step with the widget through UpdateCommands. Searches go through the shared
 * ViewerSearchState, so the find dialog and Repeat see the same text and options. Closing stores
 * the settings and marks the window closed.
 */
#include "gui/view/file_viewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "core/search_function.h"
#include "gui/fonts.h"
#include "gui/view/goto_line_dialog.h"
#include "gui/view/viewer_widget.h"
#include "searches/text_search.h"
#include "services/messages.h"
#include "services/viewer_settings.h"

namespace nvk::gui {

namespace {

constexpr std::int64_t kGotoLastColumn = 9999;

// Unpacks a colour stored with red in the low byte, green in the next byte and blue in the third;
// the top byte is ignored. For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
QColor FromColorRef(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xff), static_cast<int>((c >> 8) & 0xff),
                static_cast<int>((c >> 16) & 0xff));
}

// Inverse of FromColorRef; alpha is dropped, so the top byte is always zero.
std::uint32_t ToColorRef(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace

TDlgView::TDlgView(QWidget* parent, RecordStore& store, ViewerSearchState& search)
    : QMainWindow(parent, Qt::Window), store_(store), search_(search) {
  setObjectName("TDlgView");
  viewer_ = new ViewerWidget(this);
  setCentralWidget(viewer_);
  resize(640, 480);
  BuildMenus();
  // Settings load after BuildMenus and before UpdateCommands, so the hex action's check mark
  // matches the restored hex mode.
  LoadSettings();
  // Copy is enabled or disabled whenever the selection changes, not only when the menu opens.
  connect(viewer_, &ViewerWidget::SelectionChanged, this, &TDlgView::UpdateCommands);
  UpdateCommands();
}

QAction* TDlgView::AddAction(QMenu* menu, const char* name, const char* text, QKeySequence key) {
  QAction* action = menu->addAction(QString::fromUtf8(text));
  action->setObjectName(name);
  action->setShortcut(key);
  // WindowShortcut makes the keys work anywhere in this window, not only while the menu is open.
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

void TDlgView::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("File1");
  connect(AddAction(file, "Open1", "&Open...", Qt::Key_F6), &QAction::triggered, this,
          &TDlgView::OpenOther);
  connect(AddAction(file, "Close1", "C&lose", Qt::Key_F12), &QAction::triggered, this,
          &QWidget::close);

  QMenu* clip = menuBar()->addMenu("&Clipboard");
  clip->setObjectName("Clipboard1");
  copy_ = AddAction(clip, "Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(copy_, &QAction::triggered, this, &TDlgView::CopyToClipboard);
  connect(AddAction(clip, "SelectAll1", "&Select all", QKeySequence(Qt::CTRL | Qt::Key_A)),
          &QAction::triggered, viewer_, &ViewerWidget::SelectAll);

  QMenu* find = menuBar()->addMenu("&Search");
  find->setObjectName("Search1");
  connect(AddAction(find, "SearchText1", "Search &Text...", QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &TDlgView::FindText);
  repeat_ = AddAction(find, "Repeat1", "&Repeat search", QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(repeat_, &QAction::triggered, this, &TDlgView::RepeatSearch);
  connect(AddAction(find, "GotoLine1", "&Go to line...", QKeySequence(Qt::CTRL | Qt::Key_G)),
          &QAction::triggered, this, &TDlgView::GotoLine);

  QMenu* options = menuBar()->addMenu("&Options");
  options->setObjectName("Options1");
  hex_ = AddAction(options, "Hex1", "Show he&x codes", Qt::Key_F8);
  hex_->setCheckable(true);
  connect(hex_, &QAction::triggered, this, &TDlgView::ToggleHexMode);
  connect(AddAction(options, "Font1", "&Font...", Qt::Key_F11), &QAction::triggered, this,
          &TDlgView::ChooseFont);

  // Re-evaluated just before these menus open, because the shared search state can change without
  // any signal reaching this window.
  for (QMenu* menu : {clip, find})
    connect(menu, &QMenu::aboutToShow, this, &TDlgView::UpdateCommands);
}

void TDlgView::UpdateCommands() {
  copy_->setEnabled(viewer_->HasSelection());
  repeat_->setEnabled(!search_.Text.empty());
  hex_->setChecked(viewer_->HexMode());
}

void TDlgView::LoadSettings() {
  TFileViewSettings s;
  // Without a stored record, the widget keeps its defaults and the window keeps its 640 by 480
  // size.
  if (!store_.Load(kFileViewKey, &s, sizeof s)) return;
  QFont font = FontOrSystem(s.FontName.str(), s.FontSize, QFontDatabase::FixedFont);
  font.setBold(s.FontStyle & kFontBold);
  font.setItalic(s.FontStyle & kFontItalic);
  font.setUnderline(s.FontStyle & kFontUnderline);
  font.setStrikeOut(s.FontStyle & kFontStrikeOut);
  viewer_->SetFixedFont(font, FromColorRef(s.FontColor));
  viewer_->SetHexMode(s.HexMode != 0);
  if (s.Width > 0 && s.Height > 0) resize(s.Width, s.Height);
  // A place on a screen that is gone would hide the window.
  if (QGuiApplication::screenAt(QPoint(s.Left + 20, s.Top + 20))) move(s.Left, s.Top);
}

void TDlgView::StoreSettings() {
  TFileViewSettings s;
  const QFont& font = viewer_->FixedFont();
  s.FontName = font.family().toStdString();
  // The stored size is one byte, so point sizes are clamped into 1..255. pointSize returns -1 for
  // pixel-sized fonts, and that becomes 1.
  s.FontSize = static_cast<std::uint8_t>(std::clamp(font.pointSize(), 1, 255));
  s.FontStyle = static_cast<std::uint8_t>(
      (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
      (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0));
  s.FontColor = ToColorRef(viewer_->FontColor());
  s.HexMode = viewer_->HexMode() ? 1 : 0;
  s.Width = width();
  s.Height = height();
  s.Top = y();
  s.Left = x();
  (void)store_.Store(kFileViewKey, &s, sizeof s);
}

void TDlgView::ShowFile(const std::string& linuxPath) {
  setWindowTitle(QString::fromStdString(linuxPath));
  // The title is set even when opening fails, then the commands are refreshed for the new content.
  if (!viewer_->OpenFile(linuxPath)) ErrorMsg(32);
  UpdateCommands();
}

void TDlgView::CopyToClipboard() {
  if (viewer_->CopySelection() == CopyResult::TooLarge)
    ErrorText("The selection is larger than 64 MiB and is not copied.\rPlease select less text.");
}

void TDlgView::FindText() {
  std::string initial = search_.Text;
  // After a text search the searched text is offered.
  if (auto* text = dynamic_cast<TText*>(CurrentFunc)) initial = text->SearchedText();
  // The dialog runs each search on this window's widget and updates the shared state itself.
  TDlgFindText dialog(this, search_, initial, [this](const std::string& t, int options) {
    return viewer_->Search(t, options);
  });
  dialog.exec();
  UpdateCommands();
}

void TDlgView::RepeatSearch() {
  if (search_.Text.empty()) return;
  // Rebuilds the option bits from the state that the last dialog search left behind.
  const int options =
      (search_.Backward ? kSearchBackward : 0) | (search_.MatchCase ? kSearchMatchCase : 0);
  if (!viewer_->Search(search_.Text, options)) ErrorText("Text not found.");
}

void TDlgView::GotoLine() {
  TDlgGotoLine dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::int64_t n = std::max<std::int64_t>(dialog.Number(), 1);
  viewer_->SelectLine(n - 1, kGotoLastColumn);
}

void TDlgView::ToggleHexMode() {
  viewer_->SetHexMode(!viewer_->HexMode());
  UpdateCommands();
}

void TDlgView::ChooseFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, viewer_->FixedFont(), this, QString(),
                                          QFontDialog::MonospacedFonts);
  // Only the font changes; the current colour is kept.
  if (ok) viewer_->SetFixedFont(font, viewer_->FontColor());
}

void TDlgView::OpenOther() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), QString(), "Alle Dateien (*)");
  if (!path.isEmpty()) ShowFile(path.toStdString());
}

void TDlgView::closeEvent(QCloseEvent* event) {
  StoreSettings();
  // Lets ShowFileViewer create a fresh window instead of reusing this one, which WA_DeleteOnClose
  // is about to delete.
  closed_ = true;
  event->accept();
}

}  // namespace nvk::gui
