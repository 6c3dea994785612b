/*
 * Tests ConsoleUi by handing it in-memory streams instead of the real stderr and stdin: Console
 * collects what is written and feeds a prepared answer text. SetTerminals decides whether the
 * error and input streams count as terminals, which selects between prompting, echoing the
 * policy's answer and drawing progress. The cases cover message texts, each answer policy with
 * each button set, the question helpers, the overwrite question, the progress line and the
 * interrupt flag.
 */
#include "cli/console_ui.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/user_abort.h"

namespace nvk {
namespace {

// stderr into a string, answers from a string.
class Console {
 public:
  // input_ is a member so the buffer that fmemopen reads stays alive as long as the stream.
  explicit Console(const std::string& input = "") : input_(input) {
    err_ = open_memstream(&buf_, &size_);
    in_ = fmemopen(input_.data(), input_.size() + 1, "r");
  }
  // The memory stream is closed before buf_ is freed, since closing may still write into that
  // buffer.
  ~Console() {
    std::fclose(err_);
    std::fclose(in_);
    std::free(buf_);
  }
  std::string Output() {
    // Flushing brings buf_ and size_ up to date with everything written so far.
    std::fflush(err_);
    return std::string(buf_, size_);
  }
  std::FILE* err() { return err_; }
  std::FILE* in() { return in_; }

 private:
  std::string input_;
  char* buf_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* err_;
  std::FILE* in_;
};

TEST(ConsoleUiTest, MessagesGoToStderrWithLineBreaks) {
  Console con;
  ConsoleUi ui(AnswerPolicy::AlwaysNo, con.err(), con.in());
  ui.SetTerminals(false, false);
  // A \r in a message becomes a line break, and only the Error kind gets the error: prefix.
  ui.MessageBox(MsgKind::Error, "Text not found!\rSorry...", MsgButtons::Ok);
  ui.MessageBox(MsgKind::Information, "Copied Files: 3", MsgButtons::Ok);
  EXPECT_EQ(con.Output(), "nvk: error: Text not found!\nSorry...\nnvk: Copied Files: 3\n");
}

TEST(ConsoleUiTest, PoliciesAnswerEveryKindOfQuestion) {
  struct Case {
    AnswerPolicy policy;
    bool inIsTerminal;
    const char* input;
    MsgButtons buttons;
    MsgResult expected;
  };
  // AlwaysYes picks Ok or Yes; AlwaysNo picks Cancel or No, even on a terminal with y typed. Ask
  // without a terminal answers No, an unknown reply asks again until c, and end of input counts as
  // Cancel.
  const Case cases[] = {
      {AnswerPolicy::AlwaysYes, false, "", MsgButtons::OkCancel, MsgResult::Ok},
      {AnswerPolicy::AlwaysYes, false, "", MsgButtons::YesNoCancel, MsgResult::Yes},
      {AnswerPolicy::AlwaysNo, true, "y\n", MsgButtons::OkCancel, MsgResult::Cancel},
      {AnswerPolicy::AlwaysNo, false, "", MsgButtons::YesNoCancel, MsgResult::No},
      {AnswerPolicy::Ask, false, "y\n", MsgButtons::YesNo, MsgResult::No},  // no terminal
      {AnswerPolicy::Ask, true, "y\n", MsgButtons::OkCancel, MsgResult::Ok},
      {AnswerPolicy::Ask, true, "N\n", MsgButtons::YesNo, MsgResult::No},
      {AnswerPolicy::Ask, true, "what\nc\n", MsgButtons::YesNoCancel, MsgResult::Cancel},
      {AnswerPolicy::Ask, true, "", MsgButtons::YesNoCancel, MsgResult::Cancel},  // end of input
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input) + ButtonsName(c.buttons));
    Console con(c.input);
    ConsoleUi ui(c.policy, con.err(), con.in());
    ui.SetTerminals(false, c.inIsTerminal);
    EXPECT_EQ(ui.MessageBox(MsgKind::Warning, "Create it?", c.buttons), c.expected);
  }
}

TEST(ConsoleUiTest, QuestionWindowsFollowThePolicy) {
  Console con;
  ConsoleUi yes(AnswerPolicy::AlwaysYes, con.err(), con.in());
  EXPECT_EQ(yes.AskYesNoFile("Delete?", "C:\\A.TXT", "Delete?"), MsgResult::Yes);
  EXPECT_TRUE(yes.AskYesNo2("Cancel?", "Abort?"));
  EXPECT_TRUE(yes.AskContinue("C:\\A.TXT", "Cannot copy it!"));
  ConsoleUi no(AnswerPolicy::AlwaysNo, con.err(), con.in());
  EXPECT_EQ(no.AskYesNoFile("Delete?", "C:\\A.TXT", "Delete?"), MsgResult::No);
  EXPECT_FALSE(no.AskYesNo2("Cancel?", "Abort?"));
  EXPECT_FALSE(no.AskContinue("C:\\A.TXT", "Cannot copy it!"));
  // At least one of the questions writes the file name to stderr.
  EXPECT_NE(con.Output().find("C:\\A.TXT"), std::string::npos);
}

// Only Ask on a terminal shows the two file infos and waits at the [y/n/c] prompt, here answered
// n; otherwise the chosen answer is echoed as -> no or -> yes.
TEST(ConsoleUiTest, OverwriteQuestionShowsTheFileInfosOnlyWhenAsking) {
  const struct {
    AnswerPolicy policy;
    bool inIsTerminal;
    MsgResult expected;
    std::string output;
  } cases[] = {
      {AnswerPolicy::Ask, true, MsgResult::No,
       "C:\\A.TXT\n  source: 3 bytes new\n  target: 2 bytes old\n"
       "nvk: Overwrite? Exists.\nOverwrite?\n[y/n/c] "},
      {AnswerPolicy::Ask, false, MsgResult::No,
       "C:\\A.TXT\nnvk: Overwrite? Exists.\nOverwrite?\n  -> no\n"},
      {AnswerPolicy::AlwaysYes, true, MsgResult::Yes,
       "C:\\A.TXT\nnvk: Overwrite? Exists.\nOverwrite?\n  -> yes\n"},
  };
  for (const auto& c : cases) {
    Console con("n\n");
    ConsoleUi ui(c.policy, con.err(), con.in());
    ui.SetTerminals(false, c.inIsTerminal);
    EXPECT_EQ(ui.AskOverwrite("Overwrite?", "C:\\A.TXT", "Exists.\rOverwrite?", "3 bytes new",
                              "2 bytes old"),
              c.expected);
    EXPECT_EQ(con.Output(), c.output);
  }
}

TEST(ConsoleUiTest, ProgressOnlyOnATerminal) {
  for (bool terminal : {false, true}) {
    Console con;
    ConsoleUi ui(AnswerPolicy::AlwaysNo, con.err(), con.in());
    // The first argument of SetTerminals is the error stream, which alone decides whether progress
    // is drawn.
    ui.SetTerminals(terminal, false);
    ui.SetLabel(ProgressWindow::Progress, 1, "Searching...");
    ui.SetLabel(ProgressWindow::Progress, 2, "C:\\DATA");
    ui.SetLabel(ProgressWindow::Progress, 3, " ");
    ui.ShowWindow(ProgressWindow::Progress);
    ui.HideWindow(ProgressWindow::Progress);
    std::string out = con.Output();
    if (terminal) {
      // Labels 1 and 2 share one line that starts with \r and ends with the erase-to-end-of-line
      // sequence; hiding returns to the line start and erases it.
      EXPECT_EQ(out, "\rSearching...  C:\\DATA\033[K\r\033[K");
    } else {
      EXPECT_EQ(out, "");
    }
  }
}

TEST(ConsoleUiTest, InterruptSetsUserAbortAtTheNextDrain) {
  Console con;
  ConsoleUi ui(AnswerPolicy::AlwaysNo, con.err(), con.in());
  UserAbort = false;
  InstallInterruptHandler();
  std::raise(SIGINT);
  EXPECT_FALSE(UserAbort) << "the handler itself only sets a flag";
  ui.ProcessEvents();
  EXPECT_TRUE(UserAbort);
  // Removing the handler and clearing UserAbort keeps both from reaching later tests.
  UninstallInterruptHandler();
  UserAbort = false;
}

}  // namespace
}  // namespace nvk
