#include "gui/seam/qt_ui.h"

#include <QApplication>
#include <QClipboard>

#include "gui/seam/continue_dialog.h"
#include "gui/seam/file_overwrite_dialog.h"
#include "gui/seam/file_pickers.h"
#include "gui/seam/message_box.h"
#include "gui/seam/message_text.h"
#include "gui/seam/progr2_window.h"
#include "gui/seam/progr3_window.h"
#include "gui/seam/progress_window.h"
#include "gui/seam/text_progress_window.h"
#include "gui/seam/yes_no2_dialog.h"
#include "gui/seam/yes_no_dialog.h"

namespace nvk::gui {

namespace {

std::size_t IndexOf(ProgressWindow window) {
  return static_cast<std::size_t>(window);
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Boxes and pickers open over the window the user is working in.
QWidget* Owner() {
  return QApplication::activeWindow();
}

}  // namespace

QtUi::QtUi(EventDrain::Now now)
    : drain_(std::move(now)),
      yesNo_(std::make_unique<TDlgYesNo>()),
      yesNo2_(std::make_unique<TDlgYesNo2>()),
      overwrite_(std::make_unique<TDlgFileOverwrite>()) {
  windows_[IndexOf(ProgressWindow::Progress)] = std::make_unique<TProgress>();
  windows_[IndexOf(ProgressWindow::Progr2)] = std::make_unique<TProgr2>();
  windows_[IndexOf(ProgressWindow::Progr3)] = std::make_unique<TProgr3>();
  for (const auto& window : windows_)
    if (window) guard_.Allow(window.get());
}

QtUi::~QtUi() = default;

ProgressForm& QtUi::Window(ProgressWindow window) {
  std::unique_ptr<ProgressForm>& slot = windows_[IndexOf(window)];
  if (!slot) {
    slot = std::make_unique<TDlgTextProgr>();
    guard_.Allow(slot.get());
  }
  return *slot;
}

void QtUi::ProcessEvents() {
  drain_.Drain();
}

void QtUi::RunStarted() {
  guard_.Start();
}

void QtUi::RunEnded() {
  guard_.End();
}

MsgResult QtUi::MessageBox(MsgKind kind, std::string_view text, MsgButtons buttons) {
  return ShowMessageBox(Owner(), kind, text, buttons);
}

MsgResult QtUi::AskYesNoFile(std::string_view title, std::string_view fileName,
                             std::string_view question) {
  return yesNo_->Ask(title, fileName, question);
}

MsgResult QtUi::AskOverwrite(std::string_view title, std::string_view fileName,
                             std::string_view question, std::string_view fromInfo,
                             std::string_view toInfo) {
  return overwrite_->Ask(title, fileName, question, fromInfo, toInfo);
}

bool QtUi::AskYesNo2(std::string_view title, std::string_view text) {
  return yesNo2_->Ask(title, text);
}

bool QtUi::AskContinue(std::string_view text1, std::string_view text2) {
  TDlgContinue dialog;
  return dialog.Ask(text1, text2);
}

void QtUi::SetLabel(ProgressWindow window, int label, std::string_view text) {
  Window(window).SetLine(label, PathText(text));
}

void QtUi::SetTitle(ProgressWindow window, std::string_view title) {
  Window(window).setWindowTitle(Utf8(title));
}

void QtUi::ShowWindow(ProgressWindow window) {
  Window(window).show();
}

void QtUi::HideWindow(ProgressWindow window) {
  Window(window).hide();
}

bool QtUi::IsMinimised(ProgressWindow window) {
  return Window(window).isMinimized();
}

void QtUi::Restore(ProgressWindow window) {
  Window(window).RestoreFromMinimised();
}

void QtUi::BringToFront(ProgressWindow window) {
  ProgressForm& form = Window(window);
  form.raise();
  form.activateWindow();
}

void QtUi::ShowMeter(ProgressWindow window) {
  Window(window).SetMeterShown(true);
}

void QtUi::HideMeter(ProgressWindow window) {
  Window(window).SetMeterShown(false);
}

void QtUi::SetMeter(ProgressWindow window, int percent) {
  Window(window).SetMeter(percent);
}

void QtUi::CreateWindow(ProgressWindow window) {
  (void)Window(window);
}

void QtUi::ReleaseWindow(ProgressWindow window) {
  // Kept for the next run, hidden.
  Window(window).hide();
}

void QtUi::SetClipboardText(std::string_view text) {
  QApplication::clipboard()->setText(Utf8(text));
}

std::string QtUi::ClipboardText() {
  return QApplication::clipboard()->text().toStdString();
}

std::optional<std::string> QtUi::OpenFileName(const FileDialogSpec& spec) {
  return PickOpenFile(Owner(), spec);
}

std::optional<std::string> QtUi::SaveFileName(const FileDialogSpec& spec) {
  return PickSaveFile(Owner(), spec);
}

std::optional<std::string> QtUi::PickFolder(std::string_view title, std::string_view initial) {
  return PickFolderPath(Owner(), title, initial);
}

void QtUi::SetShowHints(bool on) {
  hints_.SetShown(on);
}

}  // namespace nvk::gui
