// The UI seam of the command line: messages and questions on stderr, progress on a
// terminal, Ctrl+C as Cancel.
#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/ui_seam.h"

namespace nvk {

// How questions are answered.
enum class AnswerPolicy {
  AlwaysYes,  // the affirmative button (Yes, OK, Continue)
  AlwaysNo,   // No where there is one, else Cancel
  Ask,        // asked on the terminal; without one, as AlwaysNo
};

class ConsoleUi : public UiSeam {
 public:
  // Writes to err and reads answers from in; whether each is a terminal is looked up.
  explicit ConsoleUi(AnswerPolicy policy, std::FILE* err = stderr, std::FILE* in = stdin);

  // Tests pretend to have (or not have) terminals.
  void SetTerminals(bool errIsTerminal, bool inIsTerminal);

  void ProcessEvents() override;
  // Ctrl+C cancels a run: the handler is in place only while one runs.
  void RunStarted() override;
  void RunEnded() override;
  MsgResult MessageBox(MsgKind kind, std::string_view text, MsgButtons buttons) override;
  MsgResult AskYesNoFile(std::string_view title, std::string_view fileName,
                         std::string_view question) override;
  // The two file infos are shown only when the question is really asked on a terminal.
  MsgResult AskOverwrite(std::string_view title, std::string_view fileName,
                         std::string_view question, std::string_view fromInfo,
                         std::string_view toInfo) override;
  bool AskYesNo2(std::string_view title, std::string_view text) override;
  bool AskContinue(std::string_view text1, std::string_view text2) override;
  void SetLabel(ProgressWindow window, int label, std::string_view text) override;
  void ShowWindow(ProgressWindow window) override;
  void HideWindow(ProgressWindow window) override;
  void SetMeter(ProgressWindow window, int percent) override;
  void ShowMeter(ProgressWindow window) override;
  void HideMeter(ProgressWindow window) override;
  void SetClipboardText(std::string_view text) override { clipboard_ = text; }
  std::string ClipboardText() override { return clipboard_; }

 private:
  struct WindowState {
    std::array<std::string, 5> Labels;
    bool Visible = false;
    bool MeterVisible = false;
    int Meter = 0;
  };

  MsgResult Ask(std::string_view text, MsgButtons buttons);
  bool AsksOnTerminal() const;
  void Print(std::string_view prefix, std::string_view text);
  void DrawProgress(bool force);
  void ClearProgress();
  WindowState& Win(ProgressWindow window) { return windows_[static_cast<int>(window)]; }

  AnswerPolicy policy_;
  std::FILE* err_;
  std::FILE* in_;
  bool errIsTerminal_;
  bool inIsTerminal_;
  std::array<WindowState, kProgressWindowCount> windows_;
  bool lineShown_ = false;
  std::chrono::steady_clock::time_point lastDraw_{};
  std::string clipboard_;
};

// Ctrl+C sets UserAbort at the next ProcessEvents of any UI. The handler only sets a flag.
void InstallInterruptHandler();
void UninstallInterruptHandler();

}  // namespace nvk
