#include "gui/search/search_windows.h"

#include <memory>

#include "gui/search/search_dialog.h"
#include "gui/search/text_dialog.h"

namespace nvk::gui {

namespace {

// The parent keeps the one dialog of each kind, so opening it again costs no building.
template <class Dialog>
int RunReused(QWidget* parent, const auto& run) {
  Dialog* dlg =
      parent ? parent->findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  std::unique_ptr<Dialog> owned;
  if (!dlg) {
    dlg = new Dialog(parent);
    if (!parent) owned.reset(dlg);
  }
  return run(*dlg);
}

}  // namespace

int ShowSearchDialog(QWidget* parent, TFunc& func, bool showBack, RecordStore& store) {
  return RunReused<TDlgSearch>(parent,
                               [&](TDlgSearch& dlg) { return dlg.Run(func, showBack, store); });
}

int ShowTextDialog(QWidget* parent, TText& text, RecordStore& store) {
  return RunReused<TDlgText>(parent, [&](TDlgText& dlg) { return dlg.Run(text, store); });
}

}  // namespace nvk::gui
