// TDlgDiskOver: every drive with its type, capacity, free space and label, non-modal.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

#include "core/record_store.h"
#include "services/disk_overview.h"

class QCheckBox;
class QTableView;
class QTimer;

namespace nvk::gui {

// The drive records as a table; no row can be selected.
class DriveTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetDrives(std::vector<TDriveInfo> drives);
  std::vector<TDriveInfo>& Drives() { return drives_; }
  void Refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::vector<TDriveInfo> drives_;
};

class TDlgDiskOver : public QDialog {
  Q_OBJECT
 public:
  // sortFlags outlive the window (kept for the run); query answers for one drive.
  TDlgDiskOver(QWidget* parent, RecordStore& store, DriveSortFlags& sortFlags,
               DriveQuery query = QueryDrive);
  ~TDlgDiskOver() override;

  enum class RefreshBy { User, Timer };
  void RefreshDrives(RefreshBy by = RefreshBy::User);
  const std::vector<TDriveInfo>& Drives() const;
  bool Closed() const { return closed_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void BuildControls();
  void LoadSettings();
  void StoreSettings();
  void SortByColumn(int column);

  RecordStore& store_;
  DriveSortFlags& sortFlags_;
  TimedDriveQueries queries_;
  DriveTableModel* model_ = nullptr;
  QTableView* list_ = nullptr;
  QCheckBox* floppy_ = nullptr;
  QCheckBox* cdrom_ = nullptr;
  QCheckBox* net_ = nullptr;
  QCheckBox* autoUpdate_ = nullptr;
  QTimer* timer_ = nullptr;
  bool settingUp_ = false;
  bool closed_ = false;
};

}  // namespace nvk::gui
