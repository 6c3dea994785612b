/*
 * Loads a picture first through Qt's readers, choosing the format from the content and applying
 * orientation. Only when that fails does it use GraphicsMagick, with a coder fixed by the
 * extension. That path reads the whole file into memory under a size cap, decodes it from the
 * buffer under a pixel limit, and copies the result into an RGBA QImage.
 */
#include "gui/view/picture_loader.h"

#include <magick/api.h>

#include <QFile>
#include <QImageReader>
#include <cstring>
#include <mutex>

#include "services/open_rules.h"

namespace nvk::gui {

namespace {

// Pictures larger than this are refused rather than decoded.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
// Upper bound on decoded pixels, set once as a GraphicsMagick resource limit.
constexpr long kMaxPixels = 100L * 1000 * 1000;

// The GraphicsMagick coder for an extension. Only these coders ever see a file's bytes:
// the decoder is named, never guessed from the content, so no other coder or external
// helper program runs on a found file.
const char* CoderFor(const std::string& ext) {
  if (ext == "PCX") return "PCX";
  if (ext == "WMF") return "WMF";
  if (ext == "TGA") return "TGA";
  if (ext == "BMP" || ext == "DIB" || ext == "RLE") return "BMP";
  if (ext == "ICO") return "ICO";
  if (ext == "JPG" || ext == "JPEG" || ext == "JIF") return "JPEG";
  if (ext == "TIF" || ext == "TIFF") return "TIFF";
  if (ext == "GIF") return "GIF";
  if (ext == "PNG") return "PNG";
  if (ext == "WEBP") return "WEBP";
  return nullptr;
}

void InitMagickOnce() {
  static std::once_flag once;
  // call_once makes the initialisation and the limits happen once, even if pictures are loaded
  // from several threads.
  std::call_once(once, [] {
    InitializeMagick(nullptr);
    SetMagickResourceLimit(PixelsResource, kMaxPixels);
    SetMagickResourceLimit(DiskResource, 0);
  });
}

QImage DecodeWithMagick(const QByteArray& bytes, const char* coder) {
  InitMagickOnce();
  ImageInfo* info = CloneImageInfo(nullptr);
  std::snprintf(info->magick, sizeof info->magick, "%s", coder);
  // The filename also gets the coder prefix, for example "PNG:", so the blob is read with that
  // coder.
  std::snprintf(info->filename, sizeof info->filename, "%s:", coder);
  ExceptionInfo exception;
  GetExceptionInfo(&exception);
  Image* image =
      BlobToImage(info, bytes.constData(), static_cast<size_t>(bytes.size()), &exception);
  QImage result;
  if (image && image->columns > 0 && image->rows > 0) {
    QImage pixels(static_cast<int>(image->columns), static_cast<int>(image->rows),
                  QImage::Format_RGBA8888);
    // The copy writes rows contiguously, so it is done only when the QImage has no row padding,
    // that is, width times four bytes per line.
    if (!pixels.isNull() && pixels.bytesPerLine() == static_cast<qsizetype>(image->columns) * 4 &&
        DispatchImage(image, 0, 0, image->columns, image->rows, "RGBA", CharPixel, pixels.bits(),
                      &exception) == MagickPass)
      result = pixels;
  }
  if (image) DestroyImage(image);
  DestroyImageInfo(info);
  DestroyExceptionInfo(&exception);
  return result;
}

}  // namespace

QImage LoadPicture(const std::string& linuxPath) {
  const QString path = QString::fromStdString(linuxPath);
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (!image.isNull()) return image;
  const char* coder = CoderFor(ExtensionOf(linuxPath));
  if (!coder) return {};
  QFile file(path);
  // Empty files, files over 256 MiB and unreadable files give an empty image.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes || file.size() == 0) return {};
  return DecodeWithMagick(file.readAll(), coder);
}

}  // namespace nvk::gui
