// Entry points of the result-list windows for the program and the main window.
#pragma once

#include <QWidget>

#include "core/record_store.h"
#include "core/search_function.h"
#include "gui/list/list_file_actions.h"
#include "gui/shell/main_window_windows.h"

namespace nvk::gui {

// The result-list window on func's list, modal; returns when it closes. The program
// installs it as func.ShowList.
void ShowResultList(QWidget* parent, TFunc& func, RecordStore& store,
                    const ListFileActions& actions);

// The load dialog: re-opens the current list of a search function, or loads a list file
// into the function of its kind and shows it.
void ShowLoadList(QWidget* parent, SearchFunctions& functions, RecordStore& store,
                  const ListFileActions& actions);

}  // namespace nvk::gui
