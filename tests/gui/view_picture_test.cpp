/*
 * Tests the picture preview dialog TDlgShowPic: which formats it decodes, how it reports files it
 * cannot load, which size modes it has, and printing, copying and the modal wrapper ShowPicture.
 * Formats that Qt can write are produced by saving a red QImage. PCX, RLE-packed BMP, TGA and WMF
 * are built byte by byte with the little-endian helpers Put16 and Put32. Each test loads a file
 * with Load, then checks LoadResult, the decoded Picture(), the radio-button state or the message
 * boxes that ScriptedUi collects.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include "core/memory_store.h"
#include "gui/modal.h"
#include "gui/view/picture_preview.h"
#include "gui/view/view_windows.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using gui::TDlgShowPic;
using Bytes = std::string;

// Little-endian, low byte first, the order that each of these file formats uses.
void Put16(Bytes& b, int v) {
  b += static_cast<char>(v & 0xff);
  b += static_cast<char>((v >> 8) & 0xff);
}
void Put32(Bytes& b, std::uint32_t v) {
  // Splits into two 16-bit halves, low half first, which gives four little-endian bytes.
  Put16(b, static_cast<int>(v & 0xffff));
  Put16(b, static_cast<int>(v >> 16));
}

// A 24-bit PCX, every byte run-length coded, red on the left half, blue on the right.
Bytes MakePcx(int w, int h) {
  // Header fields in order: maker, version, encoding, bits per plane, then the window as xmin,
  // ymin, xmax, ymax, so an 8-pixel width is stored as 0 and 7.
  Bytes b;
  b += '\x0a';  // maker
  b += '\x05';  // version
  b += '\x01';  // RLE
  b += '\x08';  // bits per pixel and plane
  Put16(b, 0), Put16(b, 0), Put16(b, w - 1), Put16(b, h - 1);
  Put16(b, 72), Put16(b, 72);
  // Sixteen palette entries of three bytes, unused at 24 bits.
  b += Bytes(48, '\0');  // palette
  b += '\0';
  b += '\x03';  // planes
  Put16(b, w);  // bytes per line (w even)
  Put16(b, 1);
  // Zero-pads the header to its fixed 128 bytes, so pixel data starts at offset 128.
  b += Bytes(128 - b.size(), '\0');
  // Each scan line holds all of its red plane, then green, then blue. With w=8, x 0 to 3 have red
  // 255 and x 4 to 7 have blue 255.
  for (int y = 0; y < h; ++y)
    for (int plane = 0; plane < 3; ++plane)
      for (int x = 0; x < w; ++x) {
        const bool left = x < w / 2;
        const int v = (plane == 0 && left) || (plane == 2 && !left) ? 255 : 0;
        // 0xC1 marks a run of one, 0xC0 plus count 1, followed by the byte value. Every byte is
        // coded this way, so a byte of 0xC0 or above is never written bare.
        b += '\xc1';
        b += static_cast<char>(v);
      }
  return b;
}

// An 8-bit bitmap packed with RLE8: green rows.
Bytes MakeRleBmp(int w, int h) {
  Bytes pixels;
  for (int y = 0; y < h; ++y) {
    // One encoded run per row: w pixels of palette index 1. The row's end-of-line pair follows it.
    pixels += static_cast<char>(w);
    pixels += '\x01';            // palette index 1
    pixels += Bytes("\0\0", 2);  // end of line
  }
  pixels += Bytes("\0\1", 2);  // end of bitmap
  Bytes info;
  // A 40-byte info header, then width and positive height, which makes the bitmap bottom-up; rows
  // are all the same, so the order does not matter.
  Put32(info, 40), Put32(info, static_cast<std::uint32_t>(w)),
      Put32(info, static_cast<std::uint32_t>(h));
  Put16(info, 1), Put16(info, 8);
  Put32(info, 1);  // BI_RLE8
  Put32(info, static_cast<std::uint32_t>(pixels.size()));
  // Two palette colours are used: index 0 is black, and index 1, stored as 0x00ff00, is green in
  // BGR order.
  Put32(info, 2835), Put32(info, 2835), Put32(info, 2), Put32(info, 0);
  Bytes palette;
  Put32(palette, 0x000000), Put32(palette, 0x00ff00);
  Bytes b = "BM";
  // The 14-byte file header records the total size and, two fields later, the offset of the
  // pixels, which is past the info header and the palette.
  Put32(b, static_cast<std::uint32_t>(14 + info.size() + palette.size() + pixels.size()));
  Put32(b, 0);
  Put32(b, static_cast<std::uint32_t>(14 + info.size() + palette.size()));
  return b + info + palette + pixels;
}

// A placeable metafile that fills a rectangle with a red brush.
Bytes MakeWmf() {
  Bytes records;
  auto record = [&](int function, std::initializer_list<int> params) {
    // The record size counts 16-bit words: two for the 32-bit size and one for the function, plus
    // one per parameter.
    Put32(records, static_cast<std::uint32_t>(3 + params.size()));
    Put16(records, function);
    for (int p : params) Put16(records, p);
  };
  record(0x020B, {0, 0});             // SetWindowOrg y, x
  record(0x020C, {100, 100});         // SetWindowExt h, w
  record(0x02FC, {0, 0x00ff, 0, 0});  // CreateBrushIndirect solid red
  record(0x012D, {0});                // SelectObject
  record(0x041B, {100, 100, 0, 0});   // Rectangle bottom right top left
  record(0x0000, {});                 // EOF
  Bytes header;
  Put16(header, 1), Put16(header, 9), Put16(header, 0x0300);
  // The header is 9 words, 18 bytes; the total file size here is given in words, so bytes are
  // divided by 2.
  Put32(header, static_cast<std::uint32_t>((18 + records.size()) / 2));
  Put16(header, 1);
  // The largest record is Rectangle: 3 + 4 = 7 words.
  Put32(header, 7);
  Put16(header, 0);
  Bytes placeable;
  Put32(placeable, 0x9AC6CDD7u);
  Put16(placeable, 0);
  Put16(placeable, 0), Put16(placeable, 0), Put16(placeable, 100), Put16(placeable, 100);
  Put16(placeable, 96);
  Put32(placeable, 0);
  // The checksum is the XOR of the ten 16-bit words written so far in the placeable header,
  // appended as its last field.
  int sum = 0;
  for (std::size_t i = 0; i < placeable.size(); i += 2)
    sum ^= static_cast<unsigned char>(placeable[i]) | static_cast<unsigned char>(placeable[i + 1])
                                                          << 8;
  Put16(placeable, sum);
  return placeable + header + records;
}

// An uncompressed 24-bit TGA, all blue.
Bytes MakeTga(int w, int h) {
  Bytes b(2, '\0');
  // Image type 2 is uncompressed true-colour. The nine zero bytes that follow leave the colour-map
  // fields and the origin empty.
  b += '\x02';
  b += Bytes(9, '\0');
  Put16(b, w), Put16(b, h);
  b += '\x18';
  b += '\x20';  // top-left origin
  // TGA stores pixels as blue, green, red, so ff 00 00 is pure blue.
  for (int i = 0; i < w * h; ++i) b += Bytes("\xff\0\0", 3);
  return b;
}

// The classic one-pixel GIF.
const Bytes kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    43);

class PicturePreview : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& content) {
    return tree_.file(name, content);
  }
  // Saves a solid red picture through Qt's writer for the given format, so the test only depends
  // on the preview's reader.
  std::string Save(const std::string& name, const char* format, int w = 40, int h = 30) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::string path = tree_.path(name);
    EXPECT_TRUE(image.save(QString::fromStdString(path), format)) << name;
    return path;
  }
  test::TempTree tree_;
  test::MemoryStore store_;
  test::ScriptedUi ui_;
};

TEST_F(PicturePreview, ShowsEveryFormatOfThePictureSet) {
  struct Case {
    std::string path;
    QSize size;
    QColor pixel;  // at (1, 1)
  } cases[] = {
      {Save("a.jpg", "JPEG"), {40, 30}, Qt::red},
      {Save("a.jpeg", "JPEG"), {40, 30}, Qt::red},
      {Save("a.jif", "JPEG"), {40, 30}, Qt::red},
      {Save("a.png", "PNG"), {40, 30}, Qt::red},
      {Save("a.bmp", "BMP"), {40, 30}, Qt::red},
      {Save("a.dib", "BMP"), {40, 30}, Qt::red},
      {Save("a.tif", "TIFF"), {40, 30}, Qt::red},
      {Save("a.tiff", "TIFF"), {40, 30}, Qt::red},
      {Save("a.webp", "WEBP"), {40, 30}, Qt::red},
      {Save("a.ico", "ICO", 32, 32), {32, 32}, Qt::red},
      {Write("a.pcx", MakePcx(8, 4)), {8, 4}, Qt::red},
      {Write("a.rle", MakeRleBmp(6, 5)), {6, 5}, Qt::green},
      {Write("a.tga", MakeTga(5, 3)), {5, 3}, Qt::blue},
      {Write("a.gif", kGif), {1, 1}, Qt::white},
  };
  for (const Case& c : cases) {
    TDlgShowPic preview(nullptr);
    ASSERT_EQ(preview.Load(c.path), TDlgShowPic::LoadResult::Shown) << c.path;
    EXPECT_EQ(preview.Picture().size(), c.size) << c.path;
    // Reads the pixel at (1, 1), clamped to the last pixel, so the 1x1 GIF is read at (0, 0).
    const QColor got = preview.Picture().pixelColor(std::min(1, c.size.width() - 1),
                                                    std::min(1, c.size.height() - 1));
    // The tolerance of 24 per channel absorbs lossy JPEG and WEBP encoding.
    EXPECT_NEAR(got.red(), c.pixel.red(), 24) << c.path;
    EXPECT_NEAR(got.green(), c.pixel.green(), 24) << c.path;
    EXPECT_NEAR(got.blue(), c.pixel.blue(), 24) << c.path;
  }
  // No format here should cause a message box.
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(PicturePreview, ShowsAMetafile) {
  TDlgShowPic preview(nullptr);
  ASSERT_EQ(preview.Load(Write("a.wmf", MakeWmf())), TDlgShowPic::LoadResult::Shown);
  const QImage& image = preview.Picture();
  ASSERT_FALSE(image.isNull());
  const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.green(), 60);
}

TEST_F(PicturePreview, UndecodableFilesAreReportedOnlyForBitmapsIconsAndMetafiles) {
  struct Case {
    const char* name;
    TDlgShowPic::LoadResult result;
  } cases[] = {{"text.bmp", TDlgShowPic::LoadResult::Failed},
               {"text.ico", TDlgShowPic::LoadResult::Failed},
               {"text.wmf", TDlgShowPic::LoadResult::Failed},
               {"text.pcx", TDlgShowPic::LoadResult::FailedSilently},
               {"text.jpg", TDlgShowPic::LoadResult::FailedSilently},
               {"empty.tga", TDlgShowPic::LoadResult::FailedSilently}};
  int reported = 0;
  for (const Case& c : cases) {
    TDlgShowPic preview(nullptr);
    // empty.tga gets zero bytes; every other file gets a line of text that is no valid picture.
    EXPECT_EQ(
        preview.Load(Write(c.name, std::string(c.name) == "empty.tga" ? "" : "just some text\n")),
        c.result)
        << c.name;
    if (c.result == TDlgShowPic::LoadResult::Failed) ++reported;
  }
  // Only Failed results produce a box, so the count equals the three reported cases and no silent
  // failure adds one.
  ASSERT_EQ(ui_.Boxes().size(), static_cast<std::size_t>(reported));
  EXPECT_EQ(ui_.Boxes()[0].Text, "Cannot load picture.");
  EXPECT_EQ(ui_.Boxes()[0].Kind, MsgKind::Plain);
}

TEST_F(PicturePreview, AnIconDisablesTheSizeButtons) {
  TDlgShowPic icon(nullptr), photo(nullptr);
  icon.Load(Save("i.ico", "ICO", 32, 32));
  photo.Load(Save("p.png", "PNG"));
  for (const char* name : {"RBWindow", "RBOrig"}) {
    // For an icon both size modes are disabled; for a normal picture they stay enabled.
    EXPECT_FALSE(test::Child<QRadioButton>(&icon, name)->isEnabled()) << name;
    EXPECT_TRUE(test::Child<QRadioButton>(&photo, name)->isEnabled()) << name;
  }
}

TEST_F(PicturePreview, CentresAtOriginalSizeOrFillsTheArea) {
  TDlgShowPic preview(nullptr);
  // A picture larger than the view shows how original size and fitting to the window differ.
  preview.Load(Save("big.png", "PNG", 2000, 1500));
  preview.show();
  gui::PictureView& view = preview.View();
  EXPECT_TRUE(test::Child<QRadioButton>(&preview, "RBOrig")->isChecked());
  // Original size is the default; the picture keeps its 2000x1500 pixels, centred on the view even
  // though it overflows it.
  EXPECT_EQ(view.PictureRect().size(), QSize(2000, 1500));
  EXPECT_EQ(view.PictureRect().center(), view.rect().center());
  test::Child<QRadioButton>(&preview, "RBWindow")->click();
  // Window mode stretches the picture to exactly the view's rectangle.
  EXPECT_EQ(view.PictureRect(), view.rect());
}

TEST_F(PicturePreview, PrintsAndCopies) {
  TDlgShowPic preview(nullptr);
  preview.Load(Save("p.png", "PNG"));
  preview.show();
  // Printing to a PDF file needs no real printer; more than 100 bytes in the file shows that
  // something was drawn.
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(tree_.path("out.pdf")));
  preview.PrintTo(printer);
  EXPECT_GT(QFile(QString::fromStdString(tree_.path("out.pdf"))).size(), 100);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].Text, "Picture printed.");
  EXPECT_TRUE(test::Child<QWidget>(&preview, "GBGroup")->isVisible());
  test::Child<QPushButton>(&preview, "BtnClipBoard")->click();
  // The clipboard gets the decoded picture at its own 40x30 size, not the picture as scaled on
  // screen.
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 30));
}

TEST_F(PicturePreview, TheCallerIsHiddenWhileThePreviewIsOpen) {
  QWidget list;
  list.show();
  bool hiddenMeanwhile = false;
  QString title;
  test::WhenModal([&](QWidget* w) {
    // Sampled from inside the modal handler, while the preview is still open.
    hiddenMeanwhile = !list.isVisible();
    title = w->windowTitle();
    test::Child<QPushButton>(w, "BtnClose")->click();
  });
  const std::string path = Write("image.pcx", MakePcx(4, 2));
  gui::ShowPicture(&list, path, store_);
  EXPECT_TRUE(hiddenMeanwhile);
  EXPECT_EQ(title.toStdString(), path);
  // After the preview closes, the caller is shown again and enabled again.
  EXPECT_TRUE(list.isVisible());
  EXPECT_TRUE(list.isEnabled());
}

}  // namespace
}  // namespace nvk
