// Progress reporters TMsg1..TMsg4: the engine's way to keep a progress window current.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui_seam.h"

namespace nvk {

// The title of a minimised progress window: texts of 20 bytes or more become their first
// 10 bytes, "..." and their last 10; at most 100 bytes.
std::string AbbrevCaption(std::string_view text);

// The Cancel button of Progress, Progr3 and TextProgr: sets UserAbort, after asking
// "Abort?" when the confirm-abort option is on. Never clears UserAbort.
void ConfirmAbort();
// Closing a progress window from its title bar hides it; it does not abort.
void CloseProgressWindow(ProgressWindow window);

// The operations shared by the windows with three lines and a Cancel button. Every change
// lets pending events run afterwards, except Show and Hide.
class LineReporter {
 public:
  explicit LineReporter(ProgressWindow window) : window_(window) {}

  // Restores a minimised window, titles it "Norvalek", shows it in front.
  void Show();
  void Hide();
  // Each non-empty text replaces its line; an empty one leaves the line alone.
  void SetLines(std::string_view line1, std::string_view line2, std::string_view line3);
  // On a minimised window the text goes to the title (abbreviated) instead.
  void SetLine2(std::string_view text);
  // Sets line 3, also to an empty text.
  void SetLine3(std::string_view text);

 protected:
  ProgressWindow window_;
};

// The file-operation and search window.
class TMsg1 : public LineReporter {
 public:
  TMsg1() : LineReporter(ProgressWindow::Progress) {}
};

// The one-line "please wait" window.
class TMsg2 {
 public:
  void Show();
  // Hides the window and lets pending events run.
  void Hide();
  // A non-empty text replaces the line.
  void SetText(std::string_view text);
};

// The duplicate-search window with its percent meter.
class TMsg3 : public LineReporter {
 public:
  TMsg3() : LineReporter(ProgressWindow::Progr3) {}
  // Values above 100 show 100; does not let events run.
  void SetPercent(std::uint8_t percent);
};

// The text-search window, owned by the reporter for its lifetime.
class TMsg4 : public LineReporter {
 public:
  TMsg4();
  ~TMsg4();
  TMsg4(const TMsg4&) = delete;
  TMsg4& operator=(const TMsg4&) = delete;

  void SetLine1(std::string_view text);
  void SetLine4(std::string_view text);
  void ShowBar();
  void HideBar();
  void SetPercent(std::uint8_t percent);
};

}  // namespace nvk
