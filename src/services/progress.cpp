/*
 * Implements the progress reporters on top of the UI seam. LineReporter drives the labels of one
 * window; TMsg1, TMsg3 and TMsg4 choose that window, and TMsg2 works on the Progr2 window
 * directly. Most setters call Drain afterwards, so queued UI events, among them the Cancel
 * button's call to ConfirmAbort, are handled during long engine runs. ConfirmAbort and the engine
 * share the global UserAbort flag.
 */
#include "services/progress.h"

#include <algorithm>

#include "core/options_record.h"
#include "platform/paths.h"
#include "services/messages.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

constexpr std::string_view kAppTitle = "Norvalek";

void Drain() {
  Ui().ProcessEvents();
}

}  // namespace

std::string AbbrevCaption(std::string_view text) {
  std::string caption;
  if (text.size() < 20) {
    caption = text;
  } else {
    // "/home/user/docs/report.txt" (26 bytes) becomes "/home/user...report.txt".
    caption = std::string(text.substr(0, 10)) + "..." + std::string(text.substr(text.size() - 10));
  }
  if (caption.size() > 100) caption.resize(100);
  return caption;
}

void ConfirmAbort() {
  Drain();
  Drain();
  // With the option off, Cancel aborts at once without asking.
  if (!Options.ConfirmAbort) {
    UserAbort = true;
    Drain();
    return;
  }
  Drain();
  // Only a Yes sets the flag; No leaves UserAbort as it was.
  if (Ui().AskYesNo2("Cancel?", GetMsg(44))) UserAbort = true;
  Drain();
}

void CloseProgressWindow(ProgressWindow window) {
  Drain();
  Ui().HideWindow(window);
}

void LineReporter::Show() {
  UiSeam& ui = Ui();
  if (ui.IsMinimised(window_)) ui.Restore(window_);
  ui.SetTitle(window_, kAppTitle);
  ui.ShowWindow(window_);
  ui.BringToFront(window_);
}

void LineReporter::Hide() {
  Ui().HideWindow(window_);
}

void LineReporter::SetLines(std::string_view line1, std::string_view line2,
                            std::string_view line3) {
  UiSeam& ui = Ui();
  // An empty text leaves its label as it is, so callers can update one line alone.
  if (!line1.empty()) ui.SetLabel(window_, 1, line1);
  if (!line2.empty()) ui.SetLabel(window_, 2, line2);
  if (!line3.empty()) ui.SetLabel(window_, 3, line3);
  Drain();
}

void LineReporter::SetLine2(std::string_view text) {
  UiSeam& ui = Ui();
  // The title is made for a person here, so the path is shown as Linux names it.
  if (ui.IsMinimised(window_))
    ui.SetTitle(window_, AbbrevCaption(ShownPath(text)));
  else
    ui.SetLabel(window_, 2, text);
  Drain();
}

void LineReporter::SetLine3(std::string_view text) {
  Ui().SetLabel(window_, 3, text);
  Drain();
}

void TMsg2::Show() {
  Ui().ShowWindow(ProgressWindow::Progr2);
  Ui().BringToFront(ProgressWindow::Progr2);
}

void TMsg2::Hide() {
  Ui().HideWindow(ProgressWindow::Progr2);
  Drain();
}

void TMsg2::SetText(std::string_view text) {
  if (!text.empty()) Ui().SetLabel(ProgressWindow::Progr2, 1, text);
  Drain();
}

void TMsg3::SetPercent(std::uint8_t percent) {
  // The meter gets at most 100; no events are drained here.
  Ui().SetMeter(window_, std::min<int>(percent, 100));
}

TMsg4::TMsg4() : LineReporter(ProgressWindow::TextProgr) {
  UiSeam& ui = Ui();
  // The window is created hidden, with all four labels blank and no meter, and is released in the
  // destructor; copying is deleted so it is released only once.
  ui.CreateWindow(window_);
  ui.HideWindow(window_);
  for (int label = 1; label <= 4; ++label) ui.SetLabel(window_, label, "");
  ui.HideMeter(window_);
}

TMsg4::~TMsg4() {
  Ui().ReleaseWindow(window_);
}

void TMsg4::SetLine1(std::string_view text) {
  Ui().SetLabel(window_, 1, text);
  Drain();
}

void TMsg4::SetLine4(std::string_view text) {
  Ui().SetLabel(window_, 4, text);
  Drain();
}

void TMsg4::ShowBar() {
  Ui().ShowMeter(window_);
}

void TMsg4::HideBar() {
  Ui().HideMeter(window_);
}

void TMsg4::SetPercent(std::uint8_t percent) {
  Ui().SetMeter(window_, std::min<int>(percent, 100));
}

}  // namespace nvk
