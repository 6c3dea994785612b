// The one way the engine reaches the user: message boxes, questions, progress windows,
// pickers and the event queue. Qt, console and scripted (tests) implementations exist.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nvk {

// Icon of a message box; Plain has none.
enum class MsgKind { Plain, Error, Information, Warning, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
// The button that closed a box or question. Closing a window any other way gives Cancel
// (or No where there is no Cancel).
enum class MsgResult { Ok, Cancel, Yes, No };

// The long-lived progress windows behind TMsg1 (Progress), TMsg2 (Progr2), TMsg3 (Progr3)
// and TMsg4 (TextProgr).
enum class ProgressWindow { Progress, Progr2, Progr3, TextProgr };
inline constexpr int kProgressWindowCount = 4;

// Filters of the file pickers, as "Text files (*.txt)|*.TXT|All files|*.*".
struct FileDialogSpec {
  std::string Title;
  std::string Filter;
  std::string InitialPath;  // engine path form, may be empty
  std::string DefaultExt;   // without dot, may be empty
};

// Every method has a harmless default, so the do-nothing implementation answers every
// question with the non-destructive choice (Cancel, No) and shows nothing.
class UiSeam {
 public:
  virtual ~UiSeam() = default;

  // Lets pending window events run (where Cancel is seen).
  virtual void ProcessEvents() {}

  // A search run or file operation starts and ends: in between the user can cancel it
  // but start nothing else, and the program does not end half-way.
  virtual void RunStarted() {}
  virtual void RunEnded() {}

  // A modal message box; text may hold "\r" (line break).
  virtual MsgResult MessageBox(MsgKind kind, std::string_view text, MsgButtons buttons);

  // TDlgYesNo: a per-file question with the file name and a bold question; Yes, No, Cancel.
  virtual MsgResult AskYesNoFile(std::string_view title, std::string_view fileName,
                                 std::string_view question);
  // TDlgFileOverwrite: the file name, the question and one line of details about each
  // file (the source's, then the target's); Yes, No, Cancel.
  virtual MsgResult AskOverwrite(std::string_view title, std::string_view fileName,
                                 std::string_view question, std::string_view fromInfo,
                                 std::string_view toInfo);
  // TDlgYesNo2: one yes/no question under the caller's title; No has the focus.
  virtual bool AskYesNo2(std::string_view title, std::string_view text);
  // TDlgContinue: true only for "Co&ntinue".
  virtual bool AskContinue(std::string_view text1, std::string_view text2);

  // Progress windows. Labels are numbered from 1 (Label1..Label4).
  virtual void SetLabel(ProgressWindow, int /*label*/, std::string_view /*text*/) {}
  virtual void SetTitle(ProgressWindow, std::string_view /*title*/) {}
  virtual void ShowWindow(ProgressWindow) {}
  virtual void HideWindow(ProgressWindow) {}
  virtual bool IsMinimised(ProgressWindow) { return false; }
  virtual void Restore(ProgressWindow) {}
  virtual void BringToFront(ProgressWindow) {}
  virtual void ShowMeter(ProgressWindow) {}
  virtual void HideMeter(ProgressWindow) {}
  virtual void SetMeter(ProgressWindow, int /*percent*/) {}
  // TMsg4 owns its window: created by its constructor, released by its destructor.
  virtual void CreateWindow(ProgressWindow) {}
  virtual void ReleaseWindow(ProgressWindow) {}

  // Clipboard text.
  virtual void SetClipboardText(std::string_view /*text*/) {}
  virtual std::string ClipboardText() { return {}; }

  // Pickers return an engine path ("C:\DIR\NAME"), or nothing when cancelled.
  virtual std::optional<std::string> OpenFileName(const FileDialogSpec&) { return std::nullopt; }
  virtual std::optional<std::string> SaveFileName(const FileDialogSpec&) { return std::nullopt; }
  virtual std::optional<std::string> PickFolder(std::string_view /*title*/,
                                                std::string_view /*initial*/) {
    return std::nullopt;
  }

  // The application's hint display (tool tips and status-line hints).
  virtual void SetShowHints(bool /*on*/) {}

  // Whether a printer can be used at all.
  virtual bool PrinterAvailable() { return false; }
};

// The implementation in force; a do-nothing one until SetUi installs another.
UiSeam& Ui();
// Installs ui (not owned); nullptr restores the do-nothing one.
void SetUi(UiSeam* ui);

// Names for logs and console output.
const char* KindName(MsgKind kind);
const char* ButtonsName(MsgButtons buttons);
const char* ResultName(MsgResult result);
const char* WindowName(ProgressWindow window);

}  // namespace nvk
