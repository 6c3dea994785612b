// UTF-8 engine text to and from Qt strings, and the names tests find widgets by.
#pragma once

#include <QString>
#include <algorithm>
#include <string>
#include <string_view>

namespace nvk::gui {

inline QString ToQ(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStd(const QString& text) {
  return text.toStdString();
}

// The engine counts selections in bytes; a line edit counts in UTF-16 characters.
inline int CharOffset(std::string_view text, int byteOffset) {
  if (byteOffset <= 0) return byteOffset;
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(byteOffset), text.size());
  return static_cast<int>(ToQ(text.substr(0, n)).size());
}

// w with its object name set, as the windows' controls are made.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

}  // namespace nvk::gui
