/*
 * Gives the UI a console form: messages and questions go to err, answers come from in, and
 * progress windows become one line redrawn in place on a terminal. Each question is answered by
 * policy: yes under AlwaysYes, the negative answer when no terminal can answer, and otherwise a
 * prompt loop. A SIGINT handler only sets a flag, and ProcessEvents turns that flag into
 * UserAbort, so a run sees Ctrl+C at its next event poll. RunStarted and RunEnded install and
 * remove the handler around a run.
 */
#include "cli/console_ui.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

#include "services/user_abort.h"

namespace nvk {

namespace {

// The handler touches only this sig_atomic_t flag; previousAction keeps the SIGINT action that is
// restored on uninstall.
volatile std::sig_atomic_t interrupted = 0;
struct sigaction previousAction;
bool handlerInstalled = false;

extern "C" void OnInterrupt(int) {
  interrupted = 1;
}

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr std::size_t kProgressWidth = 78;

// "\r" in message texts is a line break.
std::string Lines(std::string_view text) {
  std::string out(text);
  for (char& ch : out)
    if (ch == '\r') ch = '\n';
  return out;
}

// Cuts to at most width bytes without splitting a UTF-8 sequence.
std::string CutTo(std::string text, std::size_t width) {
  if (text.size() <= width) return text;
  std::size_t end = width;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

const char* Prefix(MsgKind kind) {
  switch (kind) {
    case MsgKind::Error:
      return "nvk: error: ";
    case MsgKind::Warning:
      return "nvk: warning: ";
    case MsgKind::Plain:
    case MsgKind::Information:
    case MsgKind::Question:
      break;
  }
  return "nvk: ";
}

bool HasCancel(MsgButtons buttons) {
  return buttons == MsgButtons::OkCancel || buttons == MsgButtons::YesNoCancel;
}

MsgResult Affirmative(MsgButtons buttons) {
  // Ok and OkCancel affirm with Ok, every other set with Yes.
  return (buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel) ? MsgResult::Ok
                                                                        : MsgResult::Yes;
}

MsgResult Negative(MsgButtons buttons) {
  // The YesNo sets decline with No, the others with Cancel; for example, OkCancel gives Cancel.
  return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgResult::No
                                                                              : MsgResult::Cancel;
}

}  // namespace

ConsoleUi::ConsoleUi(AnswerPolicy policy, std::FILE* err, std::FILE* in)
    : policy_(policy),
      err_(err),
      in_(in),
      errIsTerminal_(err && isatty(fileno(err))),
      inIsTerminal_(in && isatty(fileno(in))) {}

void ConsoleUi::SetTerminals(bool errIsTerminal, bool inIsTerminal) {
  errIsTerminal_ = errIsTerminal;
  inIsTerminal_ = inIsTerminal;
}

void ConsoleUi::ProcessEvents() {
  if (interrupted) {
    // The flag is cleared before UserAbort is set, so each Ctrl+C is taken once.
    interrupted = 0;
    UserAbort = true;
  }
  DrawProgress(false);
}

void ConsoleUi::Print(std::string_view prefix, std::string_view text) {
  // Any progress line is cleared first, so the message does not land on top of it.
  ClearProgress();
  std::fprintf(err_, "%.*s%s\n", static_cast<int>(prefix.size()), prefix.data(),
               Lines(text).c_str());
  std::fflush(err_);
}

MsgResult ConsoleUi::MessageBox(MsgKind kind, std::string_view text, MsgButtons buttons) {
  Print(Prefix(kind), text);
  // An Ok-only box just prints and returns without prompting.
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  return Ask(text, buttons);
}

MsgResult ConsoleUi::Ask(std::string_view, MsgButtons buttons) {
  const MsgResult yes = Affirmative(buttons);
  const MsgResult no = Negative(buttons);
  if (policy_ == AnswerPolicy::AlwaysYes) {
    Print("", std::string("  -> ") + ResultName(yes));
    return yes;
  }
  // With no terminal to answer, the question is declined and the chosen answer is printed.
  if (!AsksOnTerminal()) {
    Print("", std::string("  -> ") + ResultName(no));
    return no;
  }
  // [y/n/c] appears only when Cancel differs from No; for OkCancel, "n" already means Cancel, so
  // [y/n] is shown.
  const char* choices = HasCancel(buttons) && no == MsgResult::No ? "[y/n/c] " : "[y/n] ";
  for (;;) {
    std::fputs(choices, err_);
    std::fflush(err_);
    char line[64];
    // At end of input or on a read error, the answer is Cancel where it is offered and the
    // negative answer otherwise.
    if (!std::fgets(line, sizeof line, in_)) return HasCancel(buttons) ? MsgResult::Cancel : no;
    // OR-ing 0x20 lowercases ASCII letters, so "Y" and "y" both match; any other first character
    // prompts again.
    switch (line[0] | 0x20) {
      case 'y':
        return yes;
      case 'n':
        return no;
      case 'c':
        if (HasCancel(buttons)) return MsgResult::Cancel;
        break;
      default:
        break;
    }
  }
}

bool ConsoleUi::AsksOnTerminal() const {
  return policy_ == AnswerPolicy::Ask && inIsTerminal_ && in_;
}

MsgResult ConsoleUi::AskYesNoFile(std::string_view title, std::string_view fileName,
                                  std::string_view question) {
  Print("", std::string(fileName));
  Print("nvk: ", std::string(title) + " " + std::string(question));
  return Ask(question, MsgButtons::YesNoCancel);
}

MsgResult ConsoleUi::AskOverwrite(std::string_view title, std::string_view fileName,
                                  std::string_view question, std::string_view fromInfo,
                                  std::string_view toInfo) {
  Print("", std::string(fileName));
  // The source and target details are printed only when someone can answer.
  if (AsksOnTerminal()) {
    Print("  source: ", fromInfo);
    Print("  target: ", toInfo);
  }
  Print("nvk: ", std::string(title) + " " + std::string(question));
  return Ask(question, MsgButtons::YesNoCancel);
}

bool ConsoleUi::AskYesNo2(std::string_view title, std::string_view text) {
  Print("nvk: ", std::string(title) + " " + std::string(text));
  return Ask(text, MsgButtons::YesNo) == MsgResult::Yes;
}

bool ConsoleUi::AskContinue(std::string_view text1, std::string_view text2) {
  Print("nvk: ", std::string(text1));
  Print("nvk: ", std::string(text2) + " Continue?");
  return Ask(text2, MsgButtons::YesNo) == MsgResult::Yes;
}

void ConsoleUi::SetLabel(ProgressWindow window, int label, std::string_view text) {
  // Labels are used at indexes 1 to 4; any other index is ignored.
  if (label >= 1 && label <= 4) Win(window).Labels[label] = text;
}

void ConsoleUi::ShowWindow(ProgressWindow window) {
  Win(window).Visible = true;
  DrawProgress(true);
}

void ConsoleUi::HideWindow(ProgressWindow window) {
  Win(window).Visible = false;
  ClearProgress();
}

void ConsoleUi::SetMeter(ProgressWindow window, int percent) {
  Win(window).Meter = percent;
}
void ConsoleUi::ShowMeter(ProgressWindow window) {
  Win(window).MeterVisible = true;
}
void ConsoleUi::HideMeter(ProgressWindow window) {
  Win(window).MeterVisible = false;
}

// One line, rewritten in place, from the last visible window; at most every 100 ms.
void ConsoleUi::DrawProgress(bool force) {
  // Nothing is drawn when err is not a terminal, so redirected output gets no control sequences.
  if (!errIsTerminal_) return;
  const WindowState* shown = nullptr;
  // When several windows are visible, the last one in windows_ is shown.
  for (const WindowState& w : windows_)
    if (w.Visible) shown = &w;
  if (!shown) return;
  auto now = std::chrono::steady_clock::now();
  // Redraws are limited to one per 100 ms unless forced, but the first draw after a clear always
  // goes out.
  if (!force && lineShown_ && now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  std::string line;
  // For example, meter 40 with labels "  Drive C" and "x" gives "40% Drive C  x".
  if (shown->MeterVisible) line = std::to_string(shown->Meter) + "% ";
  for (int i = 1; i <= 4; ++i) {
    std::string_view label = shown->Labels[i];
    while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
    if (label.empty()) continue;
    if (!line.empty()) line += "  ";
    line += label;
  }
  for (char& ch : line)
    if (ch == '\r' || ch == '\n') ch = ' ';
  // "\r" returns to the start of the line, and "\033[K" erases what is left of the longer previous
  // line.
  std::fprintf(err_, "\r%s\033[K", CutTo(line, kProgressWidth).c_str());
  std::fflush(err_);
  lineShown_ = true;
}

void ConsoleUi::ClearProgress() {
  if (!lineShown_) return;
  std::fputs("\r\033[K", err_);
  lineShown_ = false;
}

void ConsoleUi::RunStarted() {
  InstallInterruptHandler();
}

void ConsoleUi::RunEnded() {
  UninstallInterruptHandler();
}

void InstallInterruptHandler() {
  // A second install is skipped, so previousAction is never overwritten with this handler itself.
  if (handlerInstalled) return;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnInterrupt;
  // Reads and writes go on after Ctrl+C; the run sees UserAbort at its next step.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  interrupted = 0;
  if (sigaction(SIGINT, &action, &previousAction) == 0) handlerInstalled = true;
}

void UninstallInterruptHandler() {
  if (!handlerInstalled) return;
  // The saved action is restored, and any pending flag is dropped so it does not leak into later
  // calls to ProcessEvents.
  sigaction(SIGINT, &previousAction, nullptr);
  handlerInstalled = false;
  interrupted = 0;
}

}  // namespace nvk
