// Names and texts beyond ASCII through the built nvk: case-blind matching and the listing
// order understand UTF-8, invalid names are kept byte for byte, nothing is cut in silence.
#include <gtest/gtest.h>

#include "cli/nvk_runner.h"

namespace nvk::test {
namespace {

class CliUnicodeTest : public ::testing::Test, public NvkFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"École.txt", "Straße.txt", "STRASSE.doc", "Ωmega.txt", "Москва.txt",
                             "日本語.txt", "ıi.txt", "bad\xE9name.txt"})
      tree.file(std::string("c/") + name, "x");
    tree.file("d/fr.txt", "un CAFÉ au lait\n");
    tree.file("d/de.txt", "GRÜSSE aus der STRAßE\n");
    tree.file("d/el.txt", "ΜΕΓΑΛΟ ΩΜΈΓΑ\n");
    tree.file("d/ru.txt", "ПРИВЕТ МИР\n");
    tree.file("d/ja.txt", "東京と日本\n");
  }
};

TEST_F(CliUnicodeTest, CaseBlindFindInEveryScript) {
  const NvkCase cases[] = {
      {{"find", "--name", "école*"}, "$C/École.txt\n", 0, ""},
      {{"find", "--name", "straße"}, "$C/Straße.txt\n", 0, ""},  // ß has no capital of its length
      {{"find", "--name", "ωMEGA"}, "$C/Ωmega.txt\n", 0, ""},
      {{"find", "--name", "москва"}, "$C/Москва.txt\n", 0, ""},
      {{"find", "--name", "日本"}, "$C/日本語.txt\n", 0, ""},
      {{"find", "--name", "ıI"}, "$C/ıi.txt\n", 0, ""},  // ı stays ı, i becomes I
      {{"find", "--name", "II.txt"}, "", 1, "nvk: No files found!\n"},
      // An invalid name is listed and matched byte for byte.
      {{"find", "--name", "BAD\xE9*"}, "$C/bad\xE9name.txt\n", 0, ""},
  };
  for (const NvkCase& c : cases) ExpectRun(c);
}

TEST_F(CliUnicodeTest, CaseBlindTextSearchInEveryScript) {
  const NvkCase cases[] = {
      {{"text", "café"}, "$D/fr.txt\n", 0, ""},
      {{"text", "--case", "café"}, "", 1, ""},
      {{"text", "straße"}, "$D/de.txt\n", 0, ""},
      {{"text", "grüsse"}, "$D/de.txt\n", 0, ""},
      {{"text", "ωμέγα"}, "$D/el.txt\n", 0, ""},
      {{"text", "--lines", "привет"}, "$D/ru.txt\n  ПРИВЕТ МИР\n", 0, ""},
      {{"text", "日本"}, "$D/ja.txt\n", 0, ""},
  };
  for (const NvkCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const NvkResult r = Nvk(c.Args);
    EXPECT_EQ(r.Out, Expand(c.Out));
    EXPECT_EQ(r.Status, c.Status);
  }
}

// A folder lists by its upper-cased names, byte by byte: é and É sort together, after z.
TEST_F(CliUnicodeTest, ListingOrderFoldsAccentedLetters) {
  for (const char* name : {"éa", "Éb", "Ez", "eb"}) tree.file(std::string("c/order/") + name, "");
  ExpectRun({{"find", "$C/order"}, "$C/order/eb\n$C/order/Ez\n$C/order/éa\n$C/order/Éb\n", 0, ""});
}

// The pattern stored with a saved list stays valid UTF-8, its letters in capitals.
TEST_F(CliUnicodeTest, StoredPatternStaysValidUtf8) {
  const struct {
    const char* name;
    std::string stored;
  } cases[] = {
      {"日本", "*日本*"},
      {"école", "*ÉCOLE*"},
      {"москва", "*МОСКВА*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NvkResult r = Nvk({"find", "--name", c.name, "--save", "$E/p.nvk"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(tree.read("lists/p.nvk").find(c.stored), std::string::npos);
  }
}

TEST_F(CliUnicodeTest, TooLongTextsAreRefused) {
  const NvkCase cases[] = {
      {{"text", std::string(60, 'A') + "QQQ"},
       "",
       2,
       "nvk: error: The text to find may be at most 60 bytes long.\n"},
      {{"text", "--hex", std::string(61, 'A')},
       "",
       2,
       "nvk: error: At most 60 hex digits (30 bytes) can be searched for.\n"},
  };
  tree.file("d/long.txt", std::string(60, 'A') + "XYZ\n");
  for (const NvkCase& c : cases) ExpectRun(c);
}

}  // namespace
}  // namespace nvk::test
