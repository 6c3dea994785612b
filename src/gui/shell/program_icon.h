// The program's icon, drawn in code: a magnifying glass over a page.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace nvk::gui {

QPixmap ProgramPixmap(int size);
QIcon ProgramIcon();

}  // namespace nvk::gui
