// A UI for tests: records every box, question and window change, answers from a script.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_seam.h"

namespace nvk::test {

struct ScriptedBox {
  MsgKind Kind = MsgKind::Plain;
  std::string Text;
  MsgButtons Buttons = MsgButtons::Ok;
};

// What a progress window shows now.
struct ScriptedWindow {
  std::array<std::string, 5> Labels;  // Labels[1]..Labels[4]
  std::string Title;
  bool Created = false;
  bool Visible = false;
  bool Minimised = false;
  bool MeterVisible = false;
  int Meter = 0;
};

// Installs itself as the UI on construction and restores the previous one on destruction.
//
// Log lines, in order:
//   box <kind> <buttons>: <text>[ -> <answer>]   (the answer only when there was a choice)
//   yesno-file <title> | <file name> | <question> -> <answer>
//   overwrite <title> | <file name> | <question> | <from> | <to> -> <answer>
//   yesno2 <title>: <text> -> <answer>
//   continue <text1> | <text2> -> <answer>
//   label <window> <n>: <text>       title <window>: <text>
//   show|hide|restore|front|create|release <window>
//   meter <window>: <percent>         meter-show|meter-hide <window>
//   open-file|save-file|folder <title> -> <path or "none">
//   clipboard: <text>                 hints on|off
//   drain                             (only with LogDrains(true))
class ScriptedUi : public UiSeam {
 public:
  ScriptedUi();
  ~ScriptedUi() override;
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  // --- script ---
  // Answers for the questions to come (boxes with a choice, the three question windows).
  // Yes/Ok and No/Cancel stand in for each other where a window lacks the button.
  void Answer(MsgResult answer) { answers_.push_back(answer); }
  void Answers(std::initializer_list<MsgResult> answers);
  // The answer once the script is used up; Cancel unless changed.
  void SetDefaultAnswer(MsgResult answer) { defaultAnswer_ = answer; }
  // Paths for the pickers to come; nothing (cancelled) once used up.
  void AnswerPath(std::optional<std::string> path) { paths_.push_back(std::move(path)); }
  // Sets UserAbort at the n-th drain from now (n >= 1); 0 switches it off.
  void AbortAtDrain(int n);
  // Presses a progress window's Cancel (ConfirmAbort) at the n-th drain from now.
  void CancelAtDrain(int n);
  void SetMinimised(ProgressWindow window, bool minimised);
  void SetPrinterAvailable(bool available) { printer_ = available; }
  // Runs before every message box is answered (a test can change the world meanwhile,
  // as a user inserting a disk would).
  void OnBox(std::function<void(const ScriptedBox&)> hook) { onBox_ = std::move(hook); }
  void LogDrains(bool on) { logDrains_ = on; }

  // --- what happened ---
  const std::vector<std::string>& Log() const { return log_; }
  // The log lines starting with prefix.
  std::vector<std::string> LogOf(std::string_view prefix) const;
  const std::vector<ScriptedBox>& Boxes() const { return boxes_; }
  const ScriptedWindow& Window(ProgressWindow window) const;
  int Drains() const { return drains_; }
  std::size_t AnswersLeft() const { return answers_.size(); }
  bool HintsShown() const { return hints_; }
  void ClearLog();

  // --- UiSeam ---
  void ProcessEvents() override;
  void RunStarted() override { Note("run started"); }
  void RunEnded() override { Note("run ended"); }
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
  std::string ClipboardText() override { return clipboard_; }
  std::optional<std::string> OpenFileName(const FileDialogSpec& dialog) override;
  std::optional<std::string> SaveFileName(const FileDialogSpec& dialog) override;
  std::optional<std::string> PickFolder(std::string_view title, std::string_view initial) override;
  void SetShowHints(bool on) override;
  bool PrinterAvailable() override { return printer_; }

 private:
  MsgResult NextAnswer();
  std::optional<std::string> NextPath(std::string_view what, std::string_view title);
  ScriptedWindow& Win(ProgressWindow window);
  void Note(std::string line) { log_.push_back(std::move(line)); }
  void NoteWindow(std::string_view what, ProgressWindow window);

  UiSeam* previous_;
  std::deque<MsgResult> answers_;
  MsgResult defaultAnswer_ = MsgResult::Cancel;
  std::deque<std::optional<std::string>> paths_;
  int abortAt_ = 0;
  int cancelAt_ = 0;
  bool printer_ = false;
  bool logDrains_ = false;
  bool hints_ = true;
  int drains_ = 0;
  std::vector<std::string> log_;
  std::vector<ScriptedBox> boxes_;
  std::array<ScriptedWindow, kProgressWindowCount> windows_;
  std::string clipboard_;
  std::function<void(const ScriptedBox&)> onBox_;
};

}  // namespace nvk::test
