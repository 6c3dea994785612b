/*
 * Drives the search cycles end to end. A ModalScript answers each modal dialog in turn while
 * SearchCycles runs a file or text search, and the tests then check which dialogs opened and which
 * result lists were shown. The fixture's Windows() wires the real search and text dialogs into
 * SearchCycles and swaps the result list for a recorder of found counts. The file search runs from
 * the dialog to its results and back to the dialog. The text search uses Back to return from the
 * search dialog to the text dialog before searching.
 */
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

#include "gui/search/search_windows.h"
#include "gui/search_fixture.h"
#include "gui/shell/search_cycles.h"

namespace nvk {
namespace {

using test::Child;
using test::Click;
using test::Type;

// Answers the modal windows to come, one step each, in order; records which opened.
class ModalScript {
 public:
  void Then(std::function<void(QWidget*)> step) { steps_.push_back(std::move(step)); }
  void Start() { Next(0); }
  const std::vector<QString>& Seen() const { return seen_; }

 private:
  // Only one handler is armed at a time. Step i+1 is armed from inside step i, so each step gets
  // its own window, in order, and indexes past the script's end arm nothing.
  void Next(std::size_t i) {
    if (i >= steps_.size()) return;
    test::WhenModal([this, i](QWidget* w) {
      seen_.push_back(w->objectName());
      Next(i + 1);  // queued: it waits for the next window
      steps_[i](w);
    });
  }
  std::vector<std::function<void(QWidget*)>> steps_;
  std::vector<QString> seen_;
};

class SearchCycleTest : public test::SearchWindowTest {
 protected:
  gui::MainWindowWindows Windows() {
    gui::MainWindowWindows w;
    w.SearchDialog = [this](QWidget* p, TFunc& f, bool back) {
      return gui::ShowSearchDialog(p, f, back, store);
    };
    w.TextDialog = [this](QWidget* p, TText& t) { return gui::ShowTextDialog(p, t, store); };
    // Instead of opening a window, the result list records the found count of each run.
    w.ResultList = [this](QWidget*, TFunc& f) { listed.push_back(f.FoundCount); };
    return w;
  }

  QWidget mainWindow;
  gui::SearchFunctions functions;
  std::vector<std::uint32_t> listed;  // found counts of the result lists shown
};

TEST_F(SearchCycleTest, AFileSearchRunsFromTheDialogToItsResultsAndBack) {
  tree.file("c/Docs/report-2024.txt", "x");
  tree.file("c/Docs/Old/REPORT.doc", "x");
  tree.file("c/Docs/other.txt", "x");
  gui::SearchCycles cycles(mainWindow, functions, Windows());
  ModalScript script;
  const QString folder = QString::fromStdString(tree.path("c/Docs"));
  script.Then([folder](QWidget* w) {
    Type(w, "FName", "report");
    Type(w, "EEPath", folder);
    Click(w, "BtnSearch");
  });
  script.Then([](QWidget* w) { Click(w, "BtnFine"); });
  script.Start();
  cycles.FileSearch();
  EXPECT_EQ(script.Seen(), (std::vector<QString>{"DlgSearch", "DlgSearch"}));
  // Two of the three files match 'report' regardless of case: report-2024.txt and Old/REPORT.doc,
  // giving one list of 2.
  EXPECT_EQ(listed, std::vector<std::uint32_t>{2});
  EXPECT_FALSE(ui.LogOf("show Progress").empty()) << "the run shows its progress window";
  EXPECT_EQ(functions.Find->Params.Easy.Pattern.str(), "*REPORT*");
}

TEST_F(SearchCycleTest, TheTextSearchGoesBackFromTheSearchDialogToTheTextDialog) {
  tree.file("c/Docs/a.txt", "one\nneedle here\n");
  tree.file("c/Docs/b.txt", "nothing\n");
  gui::SearchCycles cycles(mainWindow, functions, Windows());
  ModalScript script;
  const QString folder = QString::fromStdString(tree.path("c/Docs"));
  script.Then([](QWidget* w) {
    Type(w, "SText", "needle");
    Click(w, "BitBtn1");
  });
  script.Then([](QWidget* w) {
    EXPECT_FALSE(Child<QWidget>(w, "Back")->isHidden());
    Click(w, "Back");
  });
  script.Then([](QWidget* w) {
    EXPECT_EQ(test::Text(w, "SText"), "needle") << "the text dialog shows what was taken";
    Click(w, "BitBtn1");
  });
  script.Then([folder](QWidget* w) {
    Type(w, "EEPath", folder);
    Click(w, "BtnSearch");
  });
  script.Then([](QWidget* w) { Click(w, "BtnCancel"); });
  script.Start();
  cycles.TextSearch();
  EXPECT_EQ(script.Seen(),
            (std::vector<QString>{"DlgText", "DlgSearch", "DlgText", "DlgSearch", "DlgText"}));
  // Only a.txt holds "needle", so the single result list has one file.
  EXPECT_EQ(listed, std::vector<std::uint32_t>{1});
}

}  // namespace
}  // namespace nvk
