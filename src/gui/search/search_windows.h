// Entry points of the search windows for the main window's commands.
#pragma once

#include <QWidget>

#include "core/record_store.h"
#include "core/search_function.h"

namespace nvk {
class TText;
}

namespace nvk::gui {

// The search dialog for func: kDialogOk, kDialogCancel or kDialogBack (showBack: the text
// search's Back button is shown). The dialog is made once per parent and reused.
int ShowSearchDialog(QWidget* parent, nvk::TFunc& func, bool showBack, nvk::RecordStore& store);
// The text dialog of the text search: kDialogOk or kDialogCancel. Reused like the above.
int ShowTextDialog(QWidget* parent, nvk::TText& text, nvk::RecordStore& store);

}  // namespace nvk::gui
