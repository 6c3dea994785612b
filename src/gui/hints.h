// Hints of controls and menu entries: "short|long", the short part as the tool tip, the
// long part in the window's status line. Whether they show is the user interface's hint
// display (UiSeam::SetShowHints).
#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

namespace nvk::gui {

// The parts of a hint; without "|" both are the whole text. "\r" becomes a line break.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// Sets w's tool tip and status tip from hint.
void SetHint(QWidget* w, const QString& hint);
// Sets the action's status tip (and its tool tip, used by tool bars) from hint.
void SetHint(QAction* a, const QString& hint);

}  // namespace nvk::gui
