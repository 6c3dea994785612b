// Entry point of the disk overview window.
#pragma once

#include <QWidget>

#include "core/record_store.h"

namespace nvk::gui {

// Opens the overview, or refreshes the open one and brings it to the front.
void ShowDiskOverview(QWidget* parent, nvk::RecordStore& store);

}  // namespace nvk::gui
