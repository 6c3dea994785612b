// The operations on a list entry that other windows provide: open with the desktop's
// program, start, show in the internal viewer, show as a picture. An empty one disables
// its command.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace nvk::gui {

struct ListFileActions {
  std::function<void(QWidget*, const std::string&winPath)> Open, Start, Viewer, Preview;
  // Opening by double-click, where sounds play; empty: Open.
  std::function<void(QWidget*, const std::string& winPath)> OpenPlaying;
};

}  // namespace nvk::gui
