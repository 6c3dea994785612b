// The program's windows for the main window's commands: every family's entry point,
// sharing the configuration store. Families not built yet leave their entry empty.
#pragma once

#include "core/record_store.h"
#include "gui/shell/main_window_windows.h"

namespace nvk::gui {

// store must outlive the windows (the program's configuration store).
MainWindowWindows ProgramWindows(RecordStore& store);

}  // namespace nvk::gui
