// Fonts on Linux: a font the user picked when it is installed, else the system's own.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <string>

namespace nvk::gui {

// family at pointSize when that family is installed; otherwise the system font of kind
// fallback (FixedFont for lists and viewers, GeneralFont elsewhere), at pointSize when
// it is above 0. Names of fonts that Linux lacks ("Fixedsys", "Courier New",
// "MS Sans Serif") fall back the same way.
QFont FontOrSystem(const std::string& family, int pointSize, QFontDatabase::SystemFont fallback);

}  // namespace nvk::gui
