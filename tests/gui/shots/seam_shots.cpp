// The seam's windows as a search or file operation shows them.
#include <QMessageBox>

#include "gui/seam/continue_dialog.h"
#include "gui/seam/file_overwrite_dialog.h"
#include "gui/seam/message_box.h"
#include "gui/seam/progr2_window.h"
#include "gui/seam/progr3_window.h"
#include "gui/seam/progress_window.h"
#include "gui/seam/text_progress_window.h"
#include "gui/seam/yes_no2_dialog.h"
#include "gui/seam/yes_no_dialog.h"
#include "gui/shots/shot_registry.h"

namespace nvk::shots {
namespace {

using namespace nvk::gui;

// Each registrar builds one window with no owner, fills in its numbered text lines and returns it
// to be pictured under the given name.
const Registrar progress("seam_progress", [](const ShotContext&) -> QWidget* {
  auto* w = new TProgress;
  w->SetLine(1, "Searching...");
  w->SetLine(2, "/home/ana/Documents/Projects/2024/Harbour extension/Correspondence/");
  w->SetLine(3, "Found files: 1,284");
  return w;
});

const Registrar progr2("seam_progr2", [](const ShotContext&) -> QWidget* {
  auto* w = new TProgr2;
  w->SetLine(1, "Patience, please.");
  return w;
});

const Registrar progr3("seam_progr3", [](const ShotContext&) -> QWidget* {
  auto* w = new TProgr3;
  w->SetLine(1, "Searching duplicates by content...");
  w->SetLine(2, "/srv/photos/2023/Summer holidays/IMG_20230712_184455.jpg");
  w->SetLine(3, "Duplicate files: 312");
  // The meter is set part way so that the picture shows it partly filled.
  w->SetMeter(37);
  return w;
});

const Registrar textProgress("seam_text_progress", [](const ShotContext&) -> QWidget* {
  auto* w = new TDlgTextProgr;
  w->SetLine(1, "Searching 'invoice'");
  w->SetLine(2, "/home/ana/Mail/Archive/2022/");
  w->SetLine(3, "Found texts: 58");
  w->SetLine(4, "/home/ana/Mail/Archive/2022/mbox-accounts.txt");
  w->SetMeter(64);
  return w;
});

const Registrar yesNo("seam_yes_no", [](const ShotContext&) -> QWidget* {
  auto* w = new TDlgYesNo;
  // The arguments are a title, a file name and a message; the message text includes its own
  // line-break characters.
  w->Fill("Delete?", "/home/ana/Documents/Contracts/lease-agreement-signed.pdf",
          "is a read-only file.\n\rDelete?");
  return w;
});

const Registrar yesNo2("seam_yes_no2", [](const ShotContext&) -> QWidget* {
  auto* w = new TDlgYesNo2;
  w->Fill("Cancel?", "Abort?");
  return w;
});

const Registrar askContinue("seam_continue", [](const ShotContext&) -> QWidget* {
  auto* w = new TDlgContinue;
  w->Fill("/media/usb-stick/Backup/Pictures/2021/family-reunion-panorama.tif", "Cannot copy it!");
  return w;
});

const Registrar overwrite("seam_file_overwrite", [](const ShotContext&) -> QWidget* {
  auto* w = new TDlgFileOverwrite;
  // After the title, file name and message come two detail lines, each with a size, a time and an
  // attribute letter.
  w->Fill("Overwrite?", "quarterly-report.ods",
          "Already exists in the destination folder.\rOverwrite?",
          "48'640 Bytes   14/03/2024 09:12   A", "45'312 Bytes   02/01/2024 17:40   A");
  return w;
});

const Registrar errorBox("seam_message_error", [](const ShotContext&) -> QWidget* {
  auto* box = new QMessageBox;
  // SetUpMessageBox configures an existing QMessageBox, so the shot creates the box itself and
  // returns it unshown.
  SetUpMessageBox(*box, MsgKind::Error, "Cannot open file!", MsgButtons::Ok);
  return box;
});

const Registrar questionBox("seam_message_warning", [](const ShotContext&) -> QWidget* {
  auto* box = new QMessageBox;
  // This box pairs a warning with OK and Cancel buttons.
  SetUpMessageBox(*box, MsgKind::Warning, "Destination folder does not exist.\rCreate it?",
                  MsgButtons::OkCancel);
  return box;
});

}  // namespace
}  // namespace nvk::shots
