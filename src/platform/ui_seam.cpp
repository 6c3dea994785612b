/*
 * Keeps a process-wide pointer to the UiSeam implementation in force, plus the base class's
 * default answers and the enum-to-name functions used for logs. The pointer starts at a
 * file-static do-nothing instance and is never left null: SetUi(nullptr) returns it to that
 * instance. The defaults show nothing and always return the least destructive answer for the
 * buttons offered.
 */
#include "platform/ui_seam.h"

namespace nvk {

namespace {
UiSeam nullUi;
// Starting at nullUi lets Ui() be called before any SetUi without dereferencing null.
UiSeam* current = &nullUi;
}  // namespace

UiSeam& Ui() {
  return *current;
}
void SetUi(UiSeam* ui) {
  // The pointer is stored but not owned, so an installed ui must outlive its installation or be
  // replaced first.
  current = ui ? ui : &nullUi;
}

// Ok when it is the only button, No for yes/no, and Cancel for every set that offers Cancel.
MsgResult UiSeam::MessageBox(MsgKind, std::string_view, MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgResult::Ok;
    case MsgButtons::YesNo:
      return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
      break;
  }
  // Also reached for a value outside the enum, which then counts as Cancel.
  return MsgResult::Cancel;
}

MsgResult UiSeam::AskYesNoFile(std::string_view, std::string_view, std::string_view) {
  return MsgResult::Cancel;
}

MsgResult UiSeam::AskOverwrite(std::string_view, std::string_view, std::string_view,
                               std::string_view, std::string_view) {
  return MsgResult::Cancel;
}

bool UiSeam::AskYesNo2(std::string_view, std::string_view) {
  return false;
}

bool UiSeam::AskContinue(std::string_view, std::string_view) {
  return false;
}

const char* KindName(MsgKind kind) {
  switch (kind) {
    case MsgKind::Plain:
      return "plain";
    case MsgKind::Error:
      return "error";
    case MsgKind::Information:
      return "information";
    case MsgKind::Warning:
      return "warning";
    case MsgKind::Question:
      return "question";
  }
  // "?" covers values outside the enum, such as one cast from an out-of-range int; the three
  // functions below do the same.
  return "?";
}

const char* ButtonsName(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return "ok";
    case MsgButtons::OkCancel:
      return "ok-cancel";
    case MsgButtons::YesNo:
      return "yes-no";
    case MsgButtons::YesNoCancel:
      return "yes-no-cancel";
  }
  return "?";
}

const char* ResultName(MsgResult result) {
  switch (result) {
    case MsgResult::Ok:
      return "ok";
    case MsgResult::Cancel:
      return "cancel";
    case MsgResult::Yes:
      return "yes";
    case MsgResult::No:
      return "no";
  }
  return "?";
}

const char* WindowName(ProgressWindow window) {
  switch (window) {
    case ProgressWindow::Progress:
      return "Progress";
    case ProgressWindow::Progr2:
      return "Progr2";
    case ProgressWindow::Progr3:
      return "Progr3";
    case ProgressWindow::TextProgr:
      return "TextProgr";
  }
  return "?";
}

}  // namespace nvk
