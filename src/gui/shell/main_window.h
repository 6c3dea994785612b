// TMainForm: the small main window of buttons and menus that starts every search.
#pragma once

#include <QMainWindow>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QLabel;
class QStatusBar;
class QTimer;

namespace nvk::gui {

// What the main window's commands do; a command without a function is disabled. Exit is
// the window's own.
struct MainFormCommands {
  std::function<void()> FileSearch;
  std::function<void()> TextSearch;
  std::function<void()> Same;
  std::function<void()> Double;
  std::function<void()> Sync;
  std::function<void()> Options;
  std::function<void()> LoadList;
  std::function<void()> DiskOverview;
  std::function<void()> Help;
  std::function<void()> About;
  // TimerFunc's first tick (100 ms after start).
  std::function<void()> FirstTick;
};

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);

  void SetCommands(MainFormCommands commands);
  // Asked before the window closes: true puts the close off (a run is active; the window
  // is closed again when it has ended).
  void SetCloseGuard(std::function<bool(QWidget*)> guard) { closeGuard_ = std::move(guard); }
  // Starts TimerFunc: one tick after 100 ms.
  void EnableTimer();
  // Lets pending events run, then closes the window, which ends the program.
  void Exit();

 signals:
  // The window was closed: the program ends.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Command = std::function<void()> MainFormCommands::*;
  struct Binding {
    QAbstractButton* Button = nullptr;
    QAction* Action = nullptr;
    Command Run = nullptr;
  };

  QAbstractButton* AddButton(const char* name, const QString& caption, const QString& hint,
                             Command run);
  QAction* AddAction(QWidget* menu, const char* name, const QString& text, const QString& hint,
                     Command run);
  void BuildMenu();
  void Invoke(Command run);
  void TimerTick();

  MainFormCommands commands_;
  std::function<bool(QWidget*)> closeGuard_;
  std::vector<Binding> bindings_;
  QLabel* title_ = nullptr;
  QStatusBar* status_ = nullptr;
  QTimer* timer_ = nullptr;
};

}  // namespace nvk::gui
