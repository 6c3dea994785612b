/*
 * Picks the named font when that family is installed, otherwise the system font of the given kind,
 * and sets the point size only when it is positive.
 */
#include "gui/fonts.h"

#include <QFontInfo>

namespace nvk::gui {

QFont FontOrSystem(const std::string& family, int pointSize, QFontDatabase::SystemFont fallback) {
  const QString name = QString::fromStdString(family);
  QFont font = !name.isEmpty() && QFontDatabase::hasFamily(name)
                   ? QFont(name)
                   : QFontDatabase::systemFont(fallback);
  if (pointSize > 0) font.setPointSize(pointSize);
  return font;
}

}  // namespace nvk::gui
