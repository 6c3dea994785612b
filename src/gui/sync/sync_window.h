// TDlgAbgleich: the groups of same-named files that differ, where the user picks each
// group's master, includes or excludes files and overwrites them from their master.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdint>
#include <functional>
#include <string>

#include "core/record_store.h"
#include "gui/list/vlist_box.h"
#include "searches/sync_actions.h"
#include "searches/sync_function.h"
#include "searches/sync_settings.h"

namespace nvk::gui {

// Where the window shows a file: the viewer (any text file, also the log) and the
// picture preview. Empty members do nothing.
struct SyncViewers {
  std::function<void(QWidget* parent, const std::string& linuxPath)> Viewer;
  std::function<void(QWidget* parent, const std::string& winPath)> Preview;
};

class TDlgAbgleich : public QDialog {
  Q_OBJECT

 public:
  TDlgAbgleich(QWidget* parent, TAbgleich& sync, RecordStore& store, SyncViewers viewers);

  TVListBox* List() const { return VLB; }
  SyncActions& Actions() { return actions_; }
  const TAbgleichSettings& Settings() const { return settings_; }

  // Commands (tool bar, menus and the pop-up menu lead here).
  void SyncGroup();
  void SyncAllGroups();
  void MakeMaster();
  void Include();
  void Exclude();
  void SelectAll();
  void DeselectAll();
  void ShowFile();
  void ChooseLogFile();
  void ShowLog();
  void ChooseFont();

  // The cell texts and colours as the list paints them (column from 1).
  void GetItem(std::int32_t row, int column, int state, VlbCell& cell);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar(QVBoxLayout* layout);
  void BuildLogBar(QVBoxLayout* layout);
  void WireList();
  void ApplySettings();
  void StoreSettings();
  void DrawMaster(QPainter& painter, bool& drawDefault, std::int32_t row, const QRect& rect);
  void ShowPopup(const QPoint& pos);
  // Runs a row action on the current row, then repaints and focuses the list.
  void RowAction(void (SyncActions::*action)(std::int32_t));
  void Apply(const SyncDecision& decision);
  std::string LogText() const;

  TAbgleich& sync_;
  RecordStore& store_;
  SyncViewers viewers_;
  SyncActions actions_;
  TAbgleichSettings settings_;

  TVListBox* VLB;
  QLineEdit* EProt;
  QLabel* StatusPanel;
  QMenuBar* menuBar_ = nullptr;
};

}  // namespace nvk::gui
