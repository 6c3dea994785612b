#include "searches/double_name_key.h"

#include <gtest/gtest.h>

namespace nvk {
namespace {

TEST(DoubleNameKeyTest, WithoutExtension) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"report.doc", "report"},
      {"archive.tar.gz", "archive.tar"},
      {"README", "README"},
      {"report.", "report"},
      {".profile", ".profile"},
      {"old.profile.bak", "old.profile"},
      {"dir.x\\name", "dir.x\\name"},
      {"a:b.c", "a:b"},
      {"dir\\.hidden", "dir\\.hidden"},
      {"", ""},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(WithoutExtension(name), key) << name;
}

TEST(DoubleNameKeyTest, OnlyAToZFoldTogether) {
  struct Case {
    std::string A, B;
    bool Same;
  };
  const std::vector<Case> cases = {
      {"Readme.TXT", "README.txt", true},
      {"caf\xe9.txt", "CAF\xc9.TXT", false},  // accented letters keep their case
      {"caf\xe9", "caf\xe9", true},
      {"[x]", "{X}", false},  // bytes 0x20 apart that are no letters
      {"@", "`", false},
      {"ab", "abc", false},
      {"", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(SameNameAZ(c.A, c.B), c.Same) << c.A << " / " << c.B;
}

TEST(DoubleNameKeyTest, ZipMembersGoByTheirMemberName) {
  TResultRec rec{};
  rec.Name = "pack.zip";
  EXPECT_EQ(NameKey(rec, false), "pack.zip");
  EXPECT_EQ(NameKey(rec, true), "pack");
  rec.InZip = 1;
  TZipEntryRec entry{};
  entry.EntryName = "sub:notes.txt";
  rec.ZipEntry = entry;
  EXPECT_EQ(NameKey(rec, false), "notes.txt");
  EXPECT_EQ(NameKey(rec, true), "notes");
}

}  // namespace
}  // namespace nvk
