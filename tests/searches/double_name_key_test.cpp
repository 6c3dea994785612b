/*
 * Checks the name helpers of the duplicate-by-name search with tables of expected values.
 * WithoutExtension strips an extension, SameNameAZ compares names folding only A to Z, and NameKey
 * takes the key of a zip member from the member's own name. ByteOrder must give the same positions
 * as a stable byte-wise sort, with ties kept in input order.
 */
#include "searches/double_name_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/upper_case.h"

namespace nvk {
namespace {

TEST(DoubleNameKeyTest, WithoutExtension) {
  // Only the last full stop counts, and a trailing one is dropped too. A stop that opens the name,
  // or comes right after a backslash, starts no extension. A stop before a backslash is part of a
  // folder name, but a colon ends nothing.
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
  // Names of different lengths never match, and two empty names do.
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
  // Value-initialised, so InZip starts at 0 and the key comes from rec.Name.
  TResultRec rec{};
  rec.Name = "pack.zip";
  EXPECT_EQ(NameKey(rec, false), "pack.zip");
  EXPECT_EQ(NameKey(rec, true), "pack");
  rec.InZip = 1;
  TZipEntryRec entry{};
  // The key is the part after the colon: "notes.txt", or "notes" without its extension.
  entry.EntryName = "sub:notes.txt";
  rec.ZipEntry = entry;
  EXPECT_EQ(NameKey(rec, false), "notes.txt");
  EXPECT_EQ(NameKey(rec, true), "notes");
}

// Names that part late or not at all: long shared starts, lengths about the 8 bytes the
// sort looks at first, case and extension variants, bytes above 0x7F, repeats.
std::vector<std::string> GeneratedNames(std::uint32_t seed, std::size_t count) {
  const std::vector<std::string> starts = {"",
                                           "a",
                                           "abcdefg",
                                           "ABCDEFGH",
                                           "abcdefgh",
                                           "abcdefghi",
                                           "report_2024_quarterly_",
                                           "REPORT_2024_QUARTERLY_"};
  const std::string letters = "aAbBzZ09._- \xe9\xc9\xff~";
  const std::vector<std::string> ends = {"", ".txt", ".TXT", ".doc", ".", ".tar.gz"};
  std::mt19937 random(seed);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    // After the first name, about one draw in five repeats an earlier name exactly, so the sort
    // check sees equal keys whose order only stability fixes.
    if (!names.empty() && random() % 5 == 0) {
      names.push_back(names[random() % names.size()]);
      continue;
    }
    std::string name = starts[random() % starts.size()];
    for (std::size_t k = random() % 4; k > 0; --k) name += letters[random() % letters.size()];
    name += ends[random() % ends.size()];
    names.push_back(name);
  }
  return names;
}

TEST(DoubleNameKeyTest, ByteOrderIsTheStableSortOrder) {
  for (const bool upperCased : {false, true}) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << "upper " << upperCased << " seed " << seed);
      std::vector<std::string> names = GeneratedNames(seed, 3000);
      // The second pass sorts keys upper-cased as the name search compares them, with the bytes
      // above 0x7F left as they are.
      if (upperCased)
        for (std::string& n : names) CharUpperBuffA(n.data(), n.size());
      const std::vector<std::string_view> texts(names.begin(), names.end());
      std::vector<std::int32_t> want(texts.size());
      for (std::size_t i = 0; i < want.size(); ++i) want[i] = static_cast<std::int32_t>(i);
      // Sorting indexes instead of strings keeps the positions, which is what ByteOrder returns.
      // string_view compares as unsigned bytes, so 0xE9 sorts after every ASCII byte.
      std::stable_sort(want.begin(), want.end(),
                       [&](std::int32_t a, std::int32_t b) { return texts[a] < texts[b]; });
      EXPECT_EQ(ByteOrder(texts), want);
    }
  }
}

}  // namespace
}  // namespace nvk
