// TDlgCopyFiles and TDlgMoveFiles: copy or move the selected files into a folder.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/copy_files.h"
#include "core/list_box_view.h"
#include "core/record_store.h"
#include "core/search_function.h"

namespace nvk::gui {

// Holds references to func, view and store, so all three must outlive the dialog. TDlgMoveFiles
// reuses the whole class with TransferKind::Move.
class TDlgCopyFiles : public QDialog {
  Q_OBJECT

 public:
  TDlgCopyFiles(QWidget* parent, TFunc& func, ListBoxView& view, RecordStore& store)
      : TDlgCopyFiles(parent, TransferKind::Copy, func, view, store) {}

  // The action button (BtnCopy or BtnMove).
  void Run();

 protected:
  // Protected, so the kind is chosen only through this class's public constructor or
  // TDlgMoveFiles.
  TDlgCopyFiles(QWidget* parent, TransferKind kind, TFunc& func, ListBoxView& view,
                RecordStore& store);

 private:
  void Browse();
  void SetBusy(bool busy);

  TransferKind kind_;
  TFunc& func_;
  ListBoxView& view_;
  RecordStore& store_;
  // Created in the constructor with the dialog as their Qt parent, which deletes them.
  QLabel* NumSel;
  QLineEdit* EPath;
  QPushButton* BtnDir2;
  QCheckBox* CBAsk;
  QPushButton* BtnAction;
  QPushButton* BtnCancel;
};

class TDlgMoveFiles : public TDlgCopyFiles {
  Q_OBJECT

 public:
  TDlgMoveFiles(QWidget* parent, TFunc& func, ListBoxView& view, RecordStore& store)
      : TDlgCopyFiles(parent, TransferKind::Move, func, view, store) {}
};

}  // namespace nvk::gui
