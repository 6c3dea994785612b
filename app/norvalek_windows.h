// Which window each command of the main window opens.
#pragma once

#include "core/record_store.h"
#include "gui/shell/main_window_windows.h"

namespace nvk::gui {

// The entry points of every family of windows, sharing the configuration store.
MainWindowWindows AllWindows(RecordStore& store);

}  // namespace nvk::gui
