// Entry point of the synchronisation window for the program.
#pragma once

#include <QWidget>

#include "core/record_store.h"
#include "searches/sync_function.h"

namespace nvk::gui {

// The synchronisation window on sync's groups, modal; returns when it closes.
void ShowSyncWindow(QWidget* parent, nvk::TAbgleich& sync, nvk::RecordStore& store);

}  // namespace nvk::gui
