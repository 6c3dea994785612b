/*
 * Collects a program path, a working folder and parameters, then starts the program through the
 * desktop shell. On Execute, CheckStart validates program and folder; a nonzero message code is
 * shown with ErrorMsg and the dialog stays open with focus on the program field. Otherwise the
 * parameters are split into words, and the program is either started directly or passed to
 * Shell().Open. The dialog then closes whether or not the start succeeded.
 */
#include "gui/view/start_program_dialog.h"

#include <sys/stat.h>

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "gui/view/desktop_shell.h"
#include "services/messages.h"
#include "services/open_rules.h"

namespace nvk::gui {

namespace {

constexpr int kMaxPathText = 300;

// True only for a regular file with at least one execute bit set. A missing path, a directory or a
// file without execute bits gives false, which sends the program to Shell().Open instead.
bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

}  // namespace

TDlgStartPgm::TDlgStartPgm(QWidget* parent, const std::string& program, const std::string& folder)
    : QDialog(parent) {
  setObjectName("TDlgStartPgm");
  setWindowTitle("Execute");
  auto* label1 = new QLabel("File:", this);
  label1->setObjectName("Label1");
  program_ = new QLineEdit(QString::fromStdString(program), this);
  program_->setObjectName("PgmName");
  // Both path fields are capped at kMaxPathText characters; the parameter field has no cap.
  program_->setMaxLength(kMaxPathText);
  auto* label2 = new QLabel("Working folder:", this);
  label2->setObjectName("Label2");
  folder_ = new QLineEdit(QString::fromStdString(folder), this);
  folder_->setObjectName("WorkDir");
  folder_->setMaxLength(kMaxPathText);
  auto* pick = new QPushButton("...", this);
  pick->setObjectName("BtnDir2");
  pick->setToolTip(QString::fromUtf8("Verzeichnis wählen"));
  pick->setFixedWidth(32);
  auto* label3 = new QLabel("Parameter:", this);
  label3->setObjectName("Label3");
  params_ = new QLineEdit(this);
  params_->setObjectName("PgmParam");
  auto* execute = new QPushButton("&Execute", this);
  execute->setObjectName("BitBtn1");
  execute->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("BtnCancel");
  connect(execute, &QPushButton::clicked, this, &TDlgStartPgm::ExecuteClicked);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(pick, &QPushButton::clicked, this, &TDlgStartPgm::ChooseFolder);

  auto* grid = new QGridLayout(this);
  grid->addWidget(label1, 0, 0);
  grid->addWidget(program_, 0, 1, 1, 2);
  grid->addWidget(label2, 1, 0);
  grid->addWidget(folder_, 1, 1);
  grid->addWidget(pick, 1, 2);
  grid->addWidget(label3, 2, 0);
  grid->addWidget(params_, 2, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(execute);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 3, 0, 1, 3);
  setMinimumWidth(460);
}

void TDlgStartPgm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus moves to the parameters after the base class shows the dialog, since program and folder
  // arrive filled in from the constructor's arguments.
  params_->setFocus();
}

void TDlgStartPgm::ChooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, QString(), folder_->text());
  // An empty result means the folder chooser was cancelled, so the field keeps its text.
  if (!folder.isEmpty()) folder_->setText(folder);
}

void TDlgStartPgm::ExecuteClicked() {
  // The program and folder that get started are d.Program and d.Folder, not the raw field text.
  const StartDecision d = CheckStart(program_->text().toStdString(), folder_->text().toStdString());
  if (d.Message != 0) {
    ErrorMsg(d.Message);
    program_->setFocus();
    return;
  }
  // When the parameter text cannot be split, args holds no value, nothing is started, and the same
  // error as a failed start is shown.
  const auto args = SplitShellWords(params_->text().toStdString());
  bool started = false;
  if (args) {
    // Executables run directly; other program files (.exe, .bat) go to their desktop program.
    started = IsExecutableFile(d.Program) ? Shell().Start(d.Program, *args, d.Folder)
                                          : Shell().Open(d.Program);
  }
  // accept() follows even after the error, so a failed start still closes the dialog.
  if (!started) ErrorMsg(30);
  accept();
}

}  // namespace nvk::gui
