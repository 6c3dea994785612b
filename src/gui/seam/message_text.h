// Engine text as a window shows it: UTF-8, with "\r" (and "\r\n", "\n\r") as line breaks.
#pragma once

#include <QString>
#include <string_view>

namespace nvk::gui {

QString MessageText(std::string_view text);
// A path as a person reads it: engine paths ("C:\DIR\") become Linux paths.
QString PathText(std::string_view path);

}  // namespace nvk::gui
