/*
 * Converts engine text for display: UTF-8 with every line-break form as "\n", and paths through
 * ShownPath.
 */
#include "gui/seam/message_text.h"

#include "platform/paths.h"

namespace nvk::gui {

QString MessageText(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // The pairs are replaced before a lone "\r" is, or "\r\n" would become two breaks.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QString PathText(std::string_view path) {
  return QString::fromStdString(ShownPath(path));
}

}  // namespace nvk::gui
