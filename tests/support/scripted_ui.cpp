/*
 * Implements a test UI that takes over from the active one while the object lives: the constructor
 * installs it through SetUi and the destructor reinstates whatever was active before. Every call
 * appends one text line to the log, and each question pulls the next scripted answer from a queue,
 * falling back to a default once the queue is empty. Fit then reshapes that answer to the buttons
 * the asking window actually has. Progress-window calls update a per-window ScriptedWindow record
 * that tests can inspect. ProcessEvents counts drains and fires a scheduled abort or Cancel press
 * when the count reaches its target.
 */
#include "support/scripted_ui.h"

#include "services/progress.h"
#include "services/user_abort.h"

namespace nvk::test {

namespace {

// Only Yes and Ok count as agreement; No, Cancel and any other result count as refusal.
bool IsYes(MsgResult r) {
  return r == MsgResult::Yes || r == MsgResult::Ok;
}

// The scripted answer as one of the buttons the box has.
MsgResult Fit(MsgResult answer, MsgButtons buttons) {
  // Examples: a scripted Cancel on a YesNo box becomes No, a scripted Ok on a YesNo box becomes
  // Yes, and an Ok-only box yields Ok whatever was scripted. For YesNoCancel, Ok turns into Yes
  // while No and Cancel pass through unchanged.
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgResult::Ok;
    case MsgButtons::OkCancel:
      return IsYes(answer) ? MsgResult::Ok : MsgResult::Cancel;
    case MsgButtons::YesNo:
      return IsYes(answer) ? MsgResult::Yes : MsgResult::No;
    case MsgButtons::YesNoCancel:
      if (answer == MsgResult::Ok) return MsgResult::Yes;
      return answer;
  }
  // Reached only for a buttons value outside the listed cases; the answer is returned unchanged.
  return answer;
}

}  // namespace

// The previous UI is captured before SetUi, so nested ScriptedUi objects restore one another in
// reverse order of construction.
ScriptedUi::ScriptedUi() : previous_(&Ui()) {
  SetUi(this);
}

ScriptedUi::~ScriptedUi() {
  SetUi(previous_);
}

void ScriptedUi::Answers(std::initializer_list<MsgResult> answers) {
  for (MsgResult a : answers) answers_.push_back(a);
}

void ScriptedUi::AbortAtDrain(int n) {
  // The target is an absolute drain count: with 5 drains so far, n = 3 fires at drain 8. Any n <=
  // 0 stores 0, which disarms it, because the count is at least 1 by the time it is first
  // compared.
  abortAt_ = n > 0 ? drains_ + n : 0;
}

void ScriptedUi::CancelAtDrain(int n) {
  cancelAt_ = n > 0 ? drains_ + n : 0;
}

void ScriptedUi::SetMinimised(ProgressWindow window, bool minimised) {
  Win(window).Minimised = minimised;
}

std::vector<std::string> ScriptedUi::LogOf(std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : log_)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

const ScriptedWindow& ScriptedUi::Window(ProgressWindow window) const {
  return windows_[static_cast<int>(window)];
}

void ScriptedUi::ClearLog() {
  log_.clear();
  // Scripted answers, paths, the drain count and window states survive, so a test can clear the
  // record mid-run and keep its script.
  boxes_.clear();
}

void ScriptedUi::ProcessEvents() {
  // The count is incremented before the checks so that a target set by AbortAtDrain matches this
  // drain.
  ++drains_;
  if (logDrains_) Note("drain");
  if (abortAt_ != 0 && drains_ == abortAt_) {
    // Disarmed before UserAbort is set, so the abort fires once only.
    abortAt_ = 0;
    UserAbort = true;
  }
  if (cancelAt_ != 0 && drains_ == cancelAt_) {
    cancelAt_ = 0;  // before the call: ConfirmAbort drains again
    ConfirmAbort();
  }
}

MsgResult ScriptedUi::MessageBox(MsgKind kind, std::string_view text, MsgButtons buttons) {
  // Recorded before the hook runs so the hook already sees this box in Boxes(). The copy matters
  // because boxes the hook shows push onto the same vector, which can reallocate and would
  // invalidate a reference to back().
  boxes_.push_back({kind, std::string(text), buttons});
  if (onBox_) {
    const ScriptedBox box = boxes_.back();  // the hook may show boxes of its own
    onBox_(box);
  }
  std::string line = std::string("box ") + KindName(kind) + " " + ButtonsName(buttons) + ": ";
  line += text;
  // Ok-only boxes consume no scripted answer, so a script lists answers for real choices only.
  if (buttons == MsgButtons::Ok) {
    Note(std::move(line));
    return MsgResult::Ok;
  }
  MsgResult answer = Fit(NextAnswer(), buttons);
  Note(line + " -> " + ResultName(answer));
  return answer;
}

MsgResult ScriptedUi::AskYesNoFile(std::string_view title, std::string_view fileName,
                                   std::string_view question) {
  // This window is treated as Yes/No/Cancel, so a scripted Ok becomes Yes and Cancel stays Cancel.
  MsgResult answer = Fit(NextAnswer(), MsgButtons::YesNoCancel);
  Note("yesno-file " + std::string(title) + " | " + std::string(fileName) + " | " +
       std::string(question) + " -> " + ResultName(answer));
  return answer;
}

MsgResult ScriptedUi::AskOverwrite(std::string_view title, std::string_view fileName,
                                   std::string_view question, std::string_view fromInfo,
                                   std::string_view toInfo) {
  MsgResult answer = Fit(NextAnswer(), MsgButtons::YesNoCancel);
  Note("overwrite " + std::string(title) + " | " + std::string(fileName) + " | " +
       std::string(question) + " | " + std::string(fromInfo) + " | " + std::string(toInfo) +
       " -> " + ResultName(answer));
  return answer;
}

bool ScriptedUi::AskYesNo2(std::string_view title, std::string_view text) {
  // Returns only a bool, so No, Cancel and an exhausted script with the default Cancel all give
  // false.
  bool yes = IsYes(NextAnswer());
  Note("yesno2 " + std::string(title) + ": " + std::string(text) + " -> " + (yes ? "yes" : "no"));
  return yes;
}

bool ScriptedUi::AskContinue(std::string_view text1, std::string_view text2) {
  bool go = IsYes(NextAnswer());
  Note("continue " + std::string(text1) + " | " + std::string(text2) + " -> " +
       (go ? "continue" : "cancel"));
  return go;
}

void ScriptedUi::SetLabel(ProgressWindow window, int label, std::string_view text) {
  // A label outside 1..4 is still logged but never stored; Labels[0] is never written.
  if (label >= 1 && label <= 4) Win(window).Labels[label] = text;
  Note("label " + std::string(WindowName(window)) + " " + std::to_string(label) + ": " +
       std::string(text));
}

void ScriptedUi::SetTitle(ProgressWindow window, std::string_view title) {
  Win(window).Title = title;
  Note("title " + std::string(WindowName(window)) + ": " + std::string(title));
}

void ScriptedUi::ShowWindow(ProgressWindow window) {
  Win(window).Visible = true;
  NoteWindow("show", window);
}

void ScriptedUi::HideWindow(ProgressWindow window) {
  Win(window).Visible = false;
  NoteWindow("hide", window);
}

bool ScriptedUi::IsMinimised(ProgressWindow window) {
  return Win(window).Minimised;
}

void ScriptedUi::Restore(ProgressWindow window) {
  Win(window).Minimised = false;
  NoteWindow("restore", window);
}

void ScriptedUi::BringToFront(ProgressWindow window) {
  NoteWindow("front", window);
}

void ScriptedUi::ShowMeter(ProgressWindow window) {
  Win(window).MeterVisible = true;
  NoteWindow("meter-show", window);
}

void ScriptedUi::HideMeter(ProgressWindow window) {
  Win(window).MeterVisible = false;
  NoteWindow("meter-hide", window);
}

void ScriptedUi::SetMeter(ProgressWindow window, int percent) {
  Win(window).Meter = percent;
  Note("meter " + std::string(WindowName(window)) + ": " + std::to_string(percent));
}

void ScriptedUi::CreateWindow(ProgressWindow window) {
  // Recreating resets all state, including a minimised flag set earlier, so SetMinimised must come
  // after creation to take effect.
  Win(window) = ScriptedWindow{};
  Win(window).Created = true;
  NoteWindow("create", window);
}

void ScriptedUi::ReleaseWindow(ProgressWindow window) {
  // Labels, title and meter stay as they were, so tests can inspect them after release.
  Win(window).Created = false;
  Win(window).Visible = false;
  NoteWindow("release", window);
}

void ScriptedUi::SetClipboardText(std::string_view text) {
  clipboard_ = text;
  Note("clipboard: " + clipboard_);
}

std::optional<std::string> ScriptedUi::OpenFileName(const FileDialogSpec& dialog) {
  return NextPath("open-file", dialog.Title);
}

std::optional<std::string> ScriptedUi::SaveFileName(const FileDialogSpec& dialog) {
  return NextPath("save-file", dialog.Title);
}

// The initial folder is ignored; only the title is logged.
std::optional<std::string> ScriptedUi::PickFolder(std::string_view title, std::string_view) {
  return NextPath("folder", title);
}

void ScriptedUi::SetShowHints(bool on) {
  hints_ = on;
  Note(on ? "hints on" : "hints off");
}

MsgResult ScriptedUi::NextAnswer() {
  // The default answer is not consumed, so every later question receives it.
  if (answers_.empty()) return defaultAnswer_;
  MsgResult answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedUi::NextPath(std::string_view what, std::string_view title) {
  std::optional<std::string> path;
  // A queued empty optional is popped and reported as "none", the same as an exhausted queue.
  if (!paths_.empty()) {
    path = std::move(paths_.front());
    paths_.pop_front();
  }
  Note(std::string(what) + " " + std::string(title) + " -> " + (path ? *path : "none"));
  return path;
}

ScriptedWindow& ScriptedUi::Win(ProgressWindow window) {
  // The window enum's value serves directly as the array index; the array holds
  // kProgressWindowCount entries.
  return windows_[static_cast<int>(window)];
}

void ScriptedUi::NoteWindow(std::string_view what, ProgressWindow window) {
  Note(std::string(what) + " " + WindowName(window));
}

}  // namespace nvk::test
