// Decodes a picture file: Qt's image readers first, GraphicsMagick for the formats they
// lack (PCX, WMF, RLE-packed bitmaps and others of the picture set).
#pragma once

#include <QImage>
#include <string>

namespace nvk::gui {

// A null image when the file holds no picture that either decoder reads.
QImage LoadPicture(const std::string& linuxPath);

}  // namespace nvk::gui
