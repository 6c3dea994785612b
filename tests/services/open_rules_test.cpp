/*
 * Checks how a file name decides what a double click and browsing do. It covers the extension
 * taken from the name, the fixed extension sets, the row kind that can override the extension, the
 * startable-file check, the trimming of program and folder, and the shell-style splitting of a
 * parameter line.
 */
#include "services/open_rules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_tree.h"

namespace nvk {
namespace {

TEST(OpenRules, ExtensionIsTheUpperCasedTextAfterTheLastDotOfTheName) {
  struct Case {
    const char* path;
    const char* ext;
  } cases[] = {
      {"C:\\A\\setup.exe", "EXE"}, {"report.Doc", "DOC"}, {"noext", ""},    {"C:\\DIR.X\\file", ""},
      {"/srv/d.x/file", ""},       {"a.tar.gz", "GZ"},    {"trailing.", ""}};
  for (const Case& c : cases) EXPECT_EQ(ExtensionOf(c.path), c.ext) << c.path;
}

TEST(OpenRules, ExtensionSets) {
  // VBS starts on a double click but is not in the start-program set. PCX is a picture for
  // browsing but not a reported picture.
  EXPECT_TRUE(IsDoubleClickProgram("VBS"));
  EXPECT_FALSE(IsStartProgram("VBS"));
  EXPECT_TRUE(IsStartProgram("PIF"));
  for (const char* ext : {"JPG", "PCX", "RLE", "DIB", "PNG", "WEBP", "TIFF"})
    EXPECT_TRUE(IsPictureFile(ext)) << ext;
  EXPECT_FALSE(IsPictureFile("TXT"));
  EXPECT_TRUE(IsReportedPicture("BMP"));
  EXPECT_FALSE(IsReportedPicture("PCX"));
  EXPECT_TRUE(IsSoundFile("WAV"));
}

TEST(OpenRules, DoubleClickAndBrowseByRowKind) {
  struct Case {
    std::uint8_t kind;
    const char* name;
    DoubleClickAction click;
    BrowseAction browse;
  } cases[] = {
      {0, "setup.exe", DoubleClickAction::Start, BrowseAction::Viewer},
      {0, "script.vbs", DoubleClickAction::Start, BrowseAction::Viewer},
      {0, "report.doc", DoubleClickAction::Open, BrowseAction::Viewer},
      {7, "image.pcx", DoubleClickAction::Open, BrowseAction::Picture},
      {3, "gone.txt", DoubleClickAction::Ignore, BrowseAction::Ignore},
      {6, "folder", DoubleClickAction::Ignore, BrowseAction::Ignore},
      {2, "line.txt", DoubleClickAction::Open, BrowseAction::Ignore},
      {0, "run.VBS", DoubleClickAction::Start, BrowseAction::Viewer},
      {7, "a.jpg", DoubleClickAction::Open, BrowseAction::Picture},
      {0, "noext", DoubleClickAction::Open, BrowseAction::Viewer},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoubleClickFor(c.kind, c.name), c.click) << c.name;
    EXPECT_EQ(BrowseFor(c.kind, c.name), c.browse) << c.name;
  }
}

TEST(OpenRules, StartableFilesAndTheNameCheck) {
  test::TempTree tree;
  const std::string script = tree.file("run", "#!/bin/sh\n");
  const std::string plain = tree.file("plain.txt", "x");
  chmod(script.c_str(), 0755);
  // With no extension a file is startable when it has execute bits, and a folder is not. An EXE
  // name counts even when the file does not exist.
  EXPECT_TRUE(IsStartable("", script));
  EXPECT_FALSE(IsStartable("TXT", plain));
  EXPECT_FALSE(IsStartable("", tree.folder("dir")));
  EXPECT_TRUE(IsStartable("EXE", tree.path("missing.exe")));
  // Blank program text yields message 29. Otherwise the program and the folder both come back
  // trimmed, with message 0.
  EXPECT_EQ(CheckStart("   ", "/tmp").Message, 29);
  StartDecision d = CheckStart("  /bin/prog ", " /home/ana ");
  EXPECT_EQ(d.Message, 0);
  EXPECT_EQ(d.Program, "/bin/prog");
  EXPECT_EQ(d.Folder, "/home/ana");
}

TEST(OpenRules, ParametersSplitAsAShellSplitsWords) {
  using V = std::vector<std::string>;
  struct Case {
    const char* line;
    std::optional<V> words;
  } cases[] = {
      {"", V{}},
      {"  -v   file.txt ", V{"-v", "file.txt"}},
      {"'two words' \"and \\\"more\\\"\"", V{"two words", "and \"more\""}},
      {"a\\ b c", V{"a b", "c"}},
      {"x''y \"\"", V{"xy", ""}},
      {"'open", std::nullopt},
      {"\"open", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitShellWords(c.line), c.words) << c.line;
}

}  // namespace
}  // namespace nvk
