/*
 * Builds the main window: a title, a two-column grid of command buttons, a menu bar with the same
 * commands, a status bar and a single-shot timer. Each button and menu action is bound to a
 * pointer to a std::function member of MainFormCommands. SetCommands stores a new set and enables
 * exactly those bindings whose function is set, and Invoke calls the current function. The exit
 * entries are never bound and always close the window. Closing can be vetoed by closeGuard_, and
 * an accepted close emits Closed.
 */
#include "gui/shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/hints.h"
#include "gui/shell/program_icon.h"

namespace nvk::gui {

namespace {

// Delay in milliseconds between EnableTimer and the FirstTick command.
constexpr int kTimerInterval = 100;

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TMainForm");
  setWindowTitle("Norvalek");
  setWindowIcon(ProgramIcon());

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  auto* intro = new QLabel("Find files, texts and duplicates on your drives.", central);
  intro->setObjectName("Label1");
  intro->setAlignment(Qt::AlignCenter);
  title_ = new QLabel("Norvalek 2.80", central);
  title_->setObjectName("title");
  title_->setAlignment(Qt::AlignCenter);
  QFont big = title_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.6);
  title_->setFont(big);
  column->addWidget(intro);
  column->addWidget(title_);

  auto* grid = new QGridLayout;
  const struct {
    const char* Name;
    const char* Caption;
    const char* Hint;
    // Pointer to the MainFormCommands member this button runs; null marks the exit button.
    Command Run;
  } buttons[] = {
      {"Search", "&Search Files", "Search Files|Search for files using various parameters",
       &MainFormCommands::FileSearch},
      {"Text", "Search &Text", "Search Text|Search for a text in files",
       &MainFormCommands::TextSearch},
      {"Same", "Duplicates by &Content",
       "Find duplicate files by content|Search for files with same content",
       &MainFormCommands::Same},
      {"Double", "Duplicates by &Name",
       "Search for duplicate files by name|Search for files with same name in different folders",
       &MainFormCommands::Double},
      {"Options", "&Options", "Change Options|Change  Norvalek Options",
       &MainFormCommands::Options},
      {"List", "&Load List", "Load list|Load a previously saved list containing search results",
       &MainFormCommands::LoadList},
      {"Disks", "&Disk Overview", "Disk Overview|Show total disk space and availabe space",
       &MainFormCommands::DiskOverview},
      {"BitBtn1", "E&xit", "See you...", nullptr},
  };
  int i = 0;
  for (const auto& b : buttons) {
    QAbstractButton* button = AddButton(b.Name, b.Caption, b.Hint, b.Run);
    // Two buttons per row: for example, i = 5 lands in row 2, column 1, so the eight buttons fill
    // four rows.
    grid->addWidget(button, i / 2, i % 2);
    ++i;
  }
  column->addLayout(grid);
  column->addStretch(1);
  setCentralWidget(central);

  status_ = new QStatusBar(this);
  status_->setObjectName("PStatus1");
  setStatusBar(status_);

  timer_ = new QTimer(this);
  timer_->setObjectName("TimerFunc");
  timer_->setInterval(kTimerInterval);
  // Single-shot: each EnableTimer gives at most one tick.
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &TMainForm::TimerTick);

  BuildMenu();
  // The empty set disables every bound button and action until real commands arrive; exit stays
  // enabled because it has no binding.
  SetCommands({});
}

QAbstractButton* TMainForm::AddButton(const char* name, const QString& caption, const QString& hint,
                                      Command run) {
  // The buttons are created before setCentralWidget, so centralWidget() is still null here and the
  // window is the parent; adding the button to the central widget's layout then reparents it.
  auto* button = new QPushButton(caption, centralWidget() ? centralWidget() : this);
  button->setObjectName(name);
  SetHint(button, hint);
  if (run) {
    connect(button, &QPushButton::clicked, this, [this, run] { Invoke(run); });
    // Recorded so that SetCommands can enable or disable this button.
    bindings_.push_back({button, nullptr, run});
  } else {
    connect(button, &QPushButton::clicked, this, &TMainForm::Exit);
  }
  return button;
}

QAction* TMainForm::AddAction(QWidget* menu, const char* name, const QString& text,
                              const QString& hint, Command run) {
  auto* action = new QAction(text, menu);
  action->setObjectName(name);
  SetHint(action, hint);
  menu->addAction(action);
  if (run) {
    connect(action, &QAction::triggered, this, [this, run] { Invoke(run); });
    bindings_.push_back({nullptr, action, run});
  } else {
    connect(action, &QAction::triggered, this, &TMainForm::Exit);
  }
  return action;
}

void TMainForm::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");

  QMenu* tools = bar->addMenu("&Tools");
  tools->setObjectName("Tools1");
  AddAction(tools, "Dateisuchen1", "&Search File",
            "|Search for files by using various search parameters", &MainFormCommands::FileSearch);
  AddAction(tools, "SearchText1", "Search &Text", "|Search for a text in files",
            &MainFormCommands::TextSearch);
  AddAction(tools, "SameContent1", "Duplicate Files by &Content",
            "|Find files with same content (can have different name)", &MainFormCommands::Same);
  AddAction(tools, "SameName1", "Duplicate Files by &Name",
            "|Find files with the same name in different folders", &MainFormCommands::Double);
  AddAction(tools, "Abgleich1", "S&ynchronise Same-Named Files...",
            "|Overwrite same-named files that differ from a chosen master file",
            &MainFormCommands::Sync);
  AddAction(tools, "DiskOverview1", "&Disk Overview", "|Shows total and free space of each drive",
            &MainFormCommands::DiskOverview);
  tools->addSeparator();
  AddAction(tools, "Norvalekbeenden1", "E&xit", "|See you...", nullptr);

  QMenu* list = bar->addMenu("&List");
  list->setObjectName("List1");
  QAction* load = AddAction(
      list, "Load1", "&Load",
      "|Lädt entweder eine vorher gespeicherte Liste oder die Liste der zuletzt ausgeführten "
      "Suchfunktion",
      &MainFormCommands::LoadList);
  load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

  // The menu bar itself is passed as the menu, so Options appears as a direct entry on the bar.
  AddAction(bar, "Options1", "&Options", "", &MainFormCommands::Options);

  QMenu* help = bar->addMenu("&Help");
  help->setObjectName("Help1");
  QAction* topic = AddAction(help, "Help2", "Help", "", &MainFormCommands::Help);
  topic->setShortcut(QKeySequence(Qt::Key_F1));
  AddAction(help, "About1", "About...", "", &MainFormCommands::About);
}

void TMainForm::SetCommands(MainFormCommands commands) {
  commands_ = std::move(commands);
  for (const Binding& b : bindings_) {
    // A binding is enabled exactly when its std::function is set.
    const bool on = static_cast<bool>(commands_.*(b.Run));
    if (b.Button) b.Button->setEnabled(on);
    if (b.Action) b.Action->setEnabled(on);
  }
}

void TMainForm::Invoke(Command run) {
  // Copied: a command may replace the commands while it runs.
  const std::function<void()> command = commands_.*run;
  if (command) command();
}

void TMainForm::EnableTimer() {
  timer_->start();
}

void TMainForm::TimerTick() {
  timer_->stop();
  // Stopping first keeps the timer from running while FirstTick runs; FirstTick may call
  // EnableTimer again to schedule another tick.
  Invoke(&MainFormCommands::FirstTick);
}

void TMainForm::Exit() {
  // Pending events are handled before close is requested.
  QCoreApplication::processEvents();
  close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A guard that returns true keeps the window open, and Closed is then not emitted.
  if (closeGuard_ && closeGuard_(this)) {
    event->ignore();
    return;
  }
  event->accept();
  emit Closed();
}

}  // namespace nvk::gui
