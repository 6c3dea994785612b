/*
 * Opens the result-list window and the load dialog modally. Each is a stack object whose exec()
 * returns when it closes, so it is destroyed before the call returns.
 */
#include "gui/list/list_windows.h"

#include "gui/list/load_list_dialog.h"
#include "gui/list/result_list_window.h"

namespace nvk::gui {

void ShowResultList(QWidget* parent, TFunc& func, RecordStore& store,
                    const ListFileActions& actions) {
  TDlgList window(parent, func, store, actions);
  window.exec();
}

void ShowLoadList(QWidget* parent, SearchFunctions& functions, RecordStore& store,
                  const ListFileActions& actions) {
  TDlgLoadList dialog(parent, functions, store, actions);
  dialog.exec();
}

}  // namespace nvk::gui
