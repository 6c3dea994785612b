/*
 * Tests LanguageName lookups and GetFileVersion on program files that ProgramFile and VersionBlock
 * build in memory. GetFileVersion fills a version string and a language name, each cut to its
 * given maximum number of characters.
 */
#include "services/file_version.h"

#include <gtest/gtest.h>

#include "support/pe_builder.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

TEST(LanguageName, TableLookup) {
  const std::pair<const char*, const char*> cases[] = {
      {"0C0704E4", "German(Austria)"},
      {"040704E4", "German(Std.)"},
      {"0C0A04B0", "Spanish(Modern)"},
      {"040104B0", "040104B0"},
      {"0c0704E4", "0c0704E4"},  // exact case
      {"", ""},
  };
  // Unknown codes, including ones differing only in letter case, come back unchanged, and an empty
  // code gives an empty name.
  for (auto [code, name] : cases) EXPECT_EQ(LanguageName(code), name) << code;
  EXPECT_EQ(LanguageNames.size(), 27u);
  // The table has 27 entries, and the last one has an empty code.
  EXPECT_TRUE(LanguageNames[26].Code.empty());
}

struct FileVersionCase {
  const char* what;
  std::string file;
  std::size_t versionMax, languageMax;
  bool ok;
  const char* version;
  const char* language;
};

TEST(GetFileVersion, ProgramFiles) {
  using test::ProgramFile;
  using test::VersionBlock;
  const FileVersionCase cases[] = {
      {"Austrian", ProgramFile(VersionBlock(0x0C07, 0x04E4, u"0C0704E4", u"2.80.0.1")), 255, 20,
       true, "2.80.0.1", "German(Austria)"},
      {"unknown language", ProgramFile(VersionBlock(0x0401, 0x04B0, u"040104B0", u"3.1")), 255, 20,
       true, "3.1", "040104B0"},
      {"cut to the maxima", ProgramFile(VersionBlock(0x0409, 0x04E4, u"040904E4", u"1.2.3.4")), 3,
       7, true, "1.2", "English"},
      {"no translation", ProgramFile(VersionBlock(0, 0, u"", u"", false)), 255, 20, true, "", ""},
      {"not a program", "MZ but nothing else", 255, 20, false, "", ""},
  };
  test::TempTree tree;
  for (const FileVersionCase& c : cases) {
    std::string path = tree.file("p.dll", c.file);
    // Both outputs start as "old", so the expected empty strings show that a failed parse, or a
    // file without a translation, clears them.
    std::string version = "old", language = "old";
    EXPECT_EQ(GetFileVersion(path, version, c.versionMax, language, c.languageMax), c.ok) << c.what;
    EXPECT_EQ(version, c.version) << c.what;
    EXPECT_EQ(language, c.language) << c.what;
  }
}

}  // namespace
}  // namespace nvk
