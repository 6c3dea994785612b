// The engine's user interface in real windows: message boxes, the question windows, the
// four progress windows, pickers, clipboard and hints, and an event loop that runs at
// most every 15 ms however often the engine asks.
//
// Construct it after the QApplication and install it with nvk::SetUi(&ui).
//
// Closing during a run: a window that was open when a run started cannot be closed from
// its title bar while the run is active; the attempt stops the run (UserAbort) and the
// window is closed again once the run has ended, so its close handler then finds the
// program at rest. A main window that closes itself by other means asks first:
//
//   void MainWindow::closeEvent(QCloseEvent* e) {
//     if (ui.DeferClose(this)) { e->ignore(); return; }   // closed again after the run
//     ...store the configuration...
//   }
#pragma once

#include <array>
#include <memory>

#include "gui/seam/event_drain.h"
#include "gui/seam/hint_filter.h"
#include "gui/seam/run_guard.h"
#include "platform/ui_seam.h"

class QWidget;

namespace nvk::gui {

class ProgressForm;
class TDlgYesNo;
class TDlgYesNo2;
class TDlgFileOverwrite;

class QtUi : public UiSeam {
 public:
  // now: the clock the event throttle reads (tests); the steady clock when empty.
  explicit QtUi(EventDrain::Now now = {});
  ~QtUi() override;
  QtUi(const QtUi&) = delete;
  QtUi& operator=(const QtUi&) = delete;

  // Between RunStarted and RunEnded.
  bool RunActive() const { return guard_.Active(); }
  // See the header comment: true means "ignore this close; it comes again after the run".
  bool DeferClose(QWidget* window) { return guard_.DeferClose(window); }
  // Whether controls show their hints.
  bool HintsShown() const { return hints_.Shown(); }

  // The long-lived windows (the text search's is made on first use), with the texts the
  // engine gave them.
  ProgressForm& Window(ProgressWindow window);
  TDlgYesNo2& YesNo2() { return *yesNo2_; }

  void ProcessEvents() override;
  void RunStarted() override;
  void RunEnded() override;

  MsgResult MessageBox(MsgKind kind, std::string_view text, MsgButtons buttons) override;
  MsgResult AskYesNoFile(std::string_view title, std::string_view fileName,
                         std::string_view question) override;
  MsgResult AskOverwrite(std::string_view title, std::string_view fileName,
                         std::string_view question, std::string_view fromInfo,
                         std::string_view toInfo) override;
  bool AskYesNo2(std::string_view title, std::string_view text) override;
  bool AskContinue(std::string_view text1, std::string_view text2) override;

  void SetLabel(ProgressWindow window, int label, std::string_view text) override;
  void SetTitle(ProgressWindow window, std::string_view title) override;
  void ShowWindow(ProgressWindow window) override;
  void HideWindow(ProgressWindow window) override;
  bool IsMinimised(ProgressWindow window) override;
  void Restore(ProgressWindow window) override;
  void BringToFront(ProgressWindow window) override;
  void ShowMeter(ProgressWindow window) override;
  void HideMeter(ProgressWindow window) override;
  void SetMeter(ProgressWindow window, int percent) override;
  void CreateWindow(ProgressWindow window) override;
  void ReleaseWindow(ProgressWindow window) override;

  void SetClipboardText(std::string_view text) override;
  std::string ClipboardText() override;

  std::optional<std::string> OpenFileName(const FileDialogSpec& picker) override;
  std::optional<std::string> SaveFileName(const FileDialogSpec& picker) override;
  std::optional<std::string> PickFolder(std::string_view title, std::string_view initial) override;

  void SetShowHints(bool on) override;
  // Printing to a PDF file is always possible.
  bool PrinterAvailable() override { return true; }

 private:
  // The window without bringing its texts up to date.
  ProgressForm& Form(ProgressWindow window);
  // Puts the texts and meter values the engine gave since the last time into the window.
  void Flush(ProgressWindow window);
  void FlushAll();

  // The engine sets lines per folder and per file: the widgets take them only when the
  // event loop is about to run, so a label is laid out once per turn, not once per file.
  struct Pending {
    std::array<std::string, 5> Lines;  // Lines[1]..Lines[4]
    unsigned DirtyLines = 0;           // bit n: line n changed
    int Meter = 0;
    bool MeterDirty = false;
  };

  static constexpr std::chrono::milliseconds kRefresh{100};

  EventDrain drain_;
  EventDrain::Clock::time_point lastRefresh_{};
  std::array<Pending, kProgressWindowCount> pending_;
  RunGuard guard_;
  HintFilter hints_;
  std::array<std::unique_ptr<ProgressForm>, kProgressWindowCount> windows_;
  std::unique_ptr<TDlgYesNo> yesNo_;
  std::unique_ptr<TDlgYesNo2> yesNo2_;
  std::unique_ptr<TDlgFileOverwrite> overwrite_;
};

}  // namespace nvk::gui
