// The engine's colour values (0x00BBGGRR) as Qt colours and back.
#pragma once

#include <QColor>
#include <cstdint>

namespace nvk::gui {

inline QColor EngineColour(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

inline std::uint32_t ColourValue(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

}  // namespace nvk::gui
