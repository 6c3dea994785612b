// The engine's message boxes: the kind's icon and title, the buttons asked for, "\r" as a
// line break.
#pragma once

#include <QString>
#include <string_view>

#include "platform/ui_seam.h"

class QMessageBox;
class QWidget;

namespace nvk::gui {

// The box's title: the desktop's usual one for the kind ("Error", "Confirm"); a box
// without an icon carries the program's name.
QString MessageBoxTitle(MsgKind kind);

// Fills box (not yet shown) for the message.
void SetUpMessageBox(QMessageBox& box, MsgKind kind, std::string_view text, MsgButtons buttons);

// Shows the box modally over parent (centred on the screen without one) and gives the
// button pressed; Escape and the close box answer Cancel, or No (OK) where it lacks one.
MsgResult ShowMessageBox(QWidget* parent, MsgKind kind, std::string_view text, MsgButtons buttons);

}  // namespace nvk::gui
