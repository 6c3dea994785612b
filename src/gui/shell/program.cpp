/*
 * Runs the desktop program. The constructor resets the shared search state, sets the
 * application-wide identity and icon, opens and loads the configuration and builds the main
 * window. Start then wires the main window's commands to SearchCycles and the given windows. Help
 * requests from anywhere go to one help window that follows the active modal window.
 */
#include "gui/shell/program.h"

#include <QApplication>
#include <QIcon>

#include "core/options.h"
#include "gui/help_request.h"
#include "gui/shell/about_box.h"
#include "gui/shell/help_topics.h"
#include "gui/shell/help_window.h"
#include "gui/shell/options_dialog.h"
#include "gui/shell/program_icon.h"
#include "services/user_abort.h"

namespace nvk::gui {

bool ArgsStartText(const std::vector<std::string>& args) {
  // Only the first argument counts, compared case-insensitively: {"text", ...} or {"TEXT"} start
  // the text search, while {"texts"} or an empty list do not.
  if (args.empty()) return false;
  QString first = QString::fromStdString(args.front());
  return first.toUpper() == "TEXT";
}

Program::Program(const std::vector<std::string>& args) : startText_(ArgsStartText(args)) {
  UserAbort = false;
  CurrentFunc = nullptr;
  QApplication::setApplicationName("Norvalek");
  QApplication::setApplicationVersion("2.80");
  // The desktop matches the windows to the installed menu entry and its icon.
  QApplication::setDesktopFileName("org.norvalek.Norvalek");
  QApplication::setWindowIcon(QIcon::fromTheme("org.norvalek.Norvalek", ProgramIcon()));
  // The main window alone ends the program: a cycle hides it while other windows close.
  QApplication::setQuitOnLastWindowClosed(false);

  ini_ = std::make_unique<TIni>();
  LoadConfiguration(*ini_);

  main_ = std::make_unique<TMainForm>();
  // The connection is queued, so the quit happens after the close event has been handled and
  // control is back in the event loop.
  QObject::connect(main_.get(), &TMainForm::Closed, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  // Both help routes, by topic name and by numeric context, end in ShowHelp; the destructor clears
  // this handler first so no request reaches a program being torn down.
  SetHelpHandler({[this](const std::string& topic) { ShowHelp(topic); },
                  [this](int context) { ShowHelp(TopicOfContext(context)); }});
}

Program::~Program() {
  SetHelpHandler({});
  delete help_;
  main_.reset();
  ini_->Close();
  // CurrentFunc is cleared before the functions are released, so it never points at a freed search
  // function.
  CurrentFunc = nullptr;
  functions_ = SearchFunctions{};
}

void Program::Start(MainWindowWindows windows) {
  windows_ = std::move(windows);
  // The cycles copy windows_ and must exist before Commands runs, because Commands reads them to
  // decide which commands to enable.
  cycles_ = std::make_unique<SearchCycles>(*main_, functions_, windows_);
  main_->SetCommands(Commands());
  main_->show();
  main_->EnableTimer();
}

MainFormCommands Program::Commands() {
  MainFormCommands c;
  SearchCycles* cycles = cycles_.get();
  if (cycles->CanSearch()) {
    c.FileSearch = [cycles] { cycles->FileSearch(); };
    c.Same = [cycles] { cycles->Same(); };
    c.Double = [cycles] { cycles->Double(); };
  }
  if (cycles->CanSearchText()) c.TextSearch = [cycles] { cycles->TextSearch(); };
  if (cycles->CanSync()) c.Sync = [cycles] { cycles->Sync(); };
  c.Options = [this] { ShowOptions(); };
  if (windows_.LoadList) c.LoadList = [this] { windows_.LoadList(main_.get(), functions_); };
  if (windows_.DiskOverview) c.DiskOverview = [this] { windows_.DiskOverview(main_.get()); };
  c.Help = [this] { ShowHelp("intro"); };
  c.About = [this] { ShowAbout(); };
  // Captures the text command as built above: when the text search is unavailable it is empty, and
  // a "text" argument then does nothing.
  c.FirstTick = [this, text = c.TextSearch] {
    if (startText_ && text) text();
  };
  return c;
}

void Program::ShowOptions() {
  TDlgOptions dialog(*ini_, main_.get());
  dialog.exec();
}

void Program::ShowAbout() {
  TAboutBox box(main_.get());
  box.exec();
}

void Program::ShowHelp(const std::string& topic) {
  // A window that belongs to the modal one is not blocked by it.
  QWidget* owner = QApplication::activeModalWidget();
  // help_ is a QPointer: if the window was destroyed along with its former owner, it reads null
  // and a new one is made.
  if (!help_) help_ = new HelpWindow(owner);
  // Reparenting to the current modal window, or to none for a top-level window, keeps help usable
  // beside it; setParent hides a visible widget, so the show below is always needed.
  if (help_->parentWidget() != owner) help_->setParent(owner, Qt::Window);
  help_->ShowTopic(topic);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

}  // namespace nvk::gui
