/*
 * Implements the engine's UI calls with Qt windows. Line and meter updates from the engine are
 * only recorded per progress window in pending_. Flush carries them to the forms when a window is
 * shown or raised, before any question or message box, and from ProcessEvents at most once per
 * kRefresh. ProcessEvents runs the event loop only when the EventDrain interval has passed.
 * Progress forms are made on first use and then kept, and each one is registered with guard_,
 * whose run is bracketed by RunStarted and RunEnded.
 */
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
  // Each premade window is registered here; a window made later is registered in Form.
  for (const auto& window : windows_)
    if (window) guard_.Allow(window.get());
}

QtUi::~QtUi() = default;

ProgressForm& QtUi::Window(ProgressWindow window) {
  Flush(window);
  return Form(window);
}

ProgressForm& QtUi::Form(ProgressWindow window) {
  std::unique_ptr<ProgressForm>& slot = windows_[IndexOf(window)];
  if (!slot) {
    // A slot the constructor left empty gets a TDlgTextProgr when it is first asked for.
    slot = std::make_unique<TDlgTextProgr>();
    guard_.Allow(slot.get());
  }
  return *slot;
}

void QtUi::Flush(ProgressWindow window) {
  Pending& pending = pending_[IndexOf(window)];
  // With nothing pending, Form is never reached, so FlushAll does not create a window that was
  // never used.
  if (pending.DirtyLines == 0 && !pending.MeterDirty) return;
  ProgressForm& form = Form(window);
  for (int line = 1; line <= 4; ++line)
    if (pending.DirtyLines & (1u << line)) form.SetLine(line, PathText(pending.Lines[line]));
  pending.DirtyLines = 0;
  if (pending.MeterDirty) form.SetMeter(pending.Meter);
  pending.MeterDirty = false;
}

void QtUi::FlushAll() {
  for (int window = 0; window < kProgressWindowCount; ++window)
    Flush(static_cast<ProgressWindow>(window));
}

void QtUi::ProcessEvents() {
  // One clock reading serves both the interval check and the refresh check.
  const EventDrain::Clock::time_point now = drain_.Reading();
  if (!drain_.DueAt(now)) return;
  // Cancel is seen at every turn; the lines are repainted less often, as fast as a person
  // can read them anyway, since painting is most of a turn's cost.
  if (now - lastRefresh_ >= kRefresh) {
    FlushAll();
    lastRefresh_ = now;
  }
  // DrainNow also restarts the drain interval from the end of this turn.
  drain_.DrainNow();
}

void QtUi::RunStarted() {
  guard_.Start();
}

void QtUi::RunEnded() {
  guard_.End();
}

MsgResult QtUi::MessageBox(MsgKind kind, std::string_view text, MsgButtons buttons) {
  // Pending text is pushed to the windows before a modal box appears, so the progress shown behind
  // it is current.
  FlushAll();
  return ShowMessageBox(Owner(), kind, text, buttons);
}

MsgResult QtUi::AskYesNoFile(std::string_view title, std::string_view fileName,
                             std::string_view question) {
  FlushAll();
  return yesNo_->Ask(title, fileName, question);
}

MsgResult QtUi::AskOverwrite(std::string_view title, std::string_view fileName,
                             std::string_view question, std::string_view fromInfo,
                             std::string_view toInfo) {
  FlushAll();
  return overwrite_->Ask(title, fileName, question, fromInfo, toInfo);
}

bool QtUi::AskYesNo2(std::string_view title, std::string_view text) {
  FlushAll();
  return yesNo2_->Ask(title, text);
}

bool QtUi::AskContinue(std::string_view text1, std::string_view text2) {
  FlushAll();
  // Unlike the other questions, this dialog is built for each call and destroyed after it.
  TDlgContinue dialog;
  return dialog.Ask(text1, text2);
}

void QtUi::SetLabel(ProgressWindow window, int label, std::string_view text) {
  if (label < 1 || label > 4) return;
  Pending& pending = pending_[IndexOf(window)];
  // Lines is indexed by the label number itself, so index 0 stays unused, to match the bit
  // positions in DirtyLines.
  pending.Lines[static_cast<std::size_t>(label)].assign(text);
  pending.DirtyLines |= 1u << label;
}

void QtUi::SetTitle(ProgressWindow window, std::string_view title) {
  // A title is set at once through Form, without a flush, unlike lines and the meter.
  Form(window).setWindowTitle(Utf8(title));
}

void QtUi::ShowWindow(ProgressWindow window) {
  // Window flushes first, so the window appears with its latest lines.
  Window(window).show();
}

void QtUi::HideWindow(ProgressWindow window) {
  Form(window).hide();
}

bool QtUi::IsMinimised(ProgressWindow window) {
  return Form(window).isMinimized();
}

void QtUi::Restore(ProgressWindow window) {
  Form(window).RestoreFromMinimised();
}

void QtUi::BringToFront(ProgressWindow window) {
  ProgressForm& form = Window(window);
  form.raise();
  form.activateWindow();
}

void QtUi::ShowMeter(ProgressWindow window) {
  Form(window).SetMeterShown(true);
}

void QtUi::HideMeter(ProgressWindow window) {
  Form(window).SetMeterShown(false);
}

// The value is stored unclamped; the form clamps it to 0..100 when Flush passes it on.
void QtUi::SetMeter(ProgressWindow window, int percent) {
  Pending& pending = pending_[IndexOf(window)];
  pending.Meter = percent;
  pending.MeterDirty = true;
}

// Only makes sure the form exists.
void QtUi::CreateWindow(ProgressWindow window) {
  (void)Form(window);
}

void QtUi::ReleaseWindow(ProgressWindow window) {
  // Kept for the next run, hidden.
  Form(window).hide();
}

void QtUi::SetClipboardText(std::string_view text) {
  QApplication::clipboard()->setText(Utf8(text));
}

std::string QtUi::ClipboardText() {
  // toStdString gives UTF-8, the encoding the engine's text uses.
  return QApplication::clipboard()->text().toStdString();
}

std::optional<std::string> QtUi::OpenFileName(const FileDialogSpec& picker) {
  return PickOpenFile(Owner(), picker);
}

std::optional<std::string> QtUi::SaveFileName(const FileDialogSpec& picker) {
  return PickSaveFile(Owner(), picker);
}

std::optional<std::string> QtUi::PickFolder(std::string_view title, std::string_view initial) {
  return PickFolderPath(Owner(), title, initial);
}

void QtUi::SetShowHints(bool on) {
  hints_.SetShown(on);
}

}  // namespace nvk::gui
