/*
 * Feeds LoadListFile with list files damaged on purpose, each made from a good four-row file saved
 * after RunFind. The tests check which files are refused, which message box appears and how many
 * records are kept. From the offsets used: the header is 10246 bytes, with the product name at 0,
 * its NUL at 8, the kind at 18 and the record count at 34, and each record is 657 bytes. Write
 * always replaces out/bad.nvl, which O: maps to.
 */
#include <climits>
#include <fstream>

#include "core/list_file_fixture.h"

namespace nvk {
namespace {

using test::ListFileTest;
using test::MakeFunc;

class DamagedListTest : public ListFileTest {
 protected:
  // A good list file of the four rows, as bytes.
  std::string GoodFile() {
    RunFind();
    EXPECT_TRUE(SaveListFile(find, Out("good.nvl")));
    return tree.read("out/good.nvl");
  }
  void Write(const std::string& bytes) {
    std::ofstream(tree.path("out/bad.nvl"), std::ios::binary) << bytes;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const test::ScriptedBox& b : ui.Boxes()) texts.push_back(b.Text);
    return texts;
  }
};

TEST_F(DamagedListTest, FilesThatAreNoListsAreRefused) {
  const std::string good = GoodFile();
  // Overwrites bytes.size() bytes at the given offset in a copy of the good file. The length of
  // the good file does not change.
  auto with = [&](std::size_t at, std::string_view bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"short header", good.substr(0, 10245)},
      {"empty file", ""},
      {"other product", with(0, std::string_view("Norvalex", 8))},
      {"product without its NUL", with(8, "X")},
      {"unknown kind", with(18, std::string_view("ABGLEICH\0", 9))},
      {"kind in lower case", with(18, "find")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.ClearLog();
    const std::size_t before = ui.Boxes().size();
    Write(c.bytes);
    // A list is current before each load, so the test can check that a refused file leaves it in
    // place.
    CurrentFunc = &find;
    EXPECT_EQ(LoadListFile(Out("bad.nvl"), MakeFunc), nullptr);
    ASSERT_EQ(ui.Boxes().size(), before + 1);
    EXPECT_EQ(ui.Boxes().back().Text, "List is not in Norvalek-Format.");
    EXPECT_EQ(CurrentFunc, &find);  // the current list is unchanged
  }
}

TEST_F(DamagedListTest, MissingFileAndKindWithoutSearchAreReported) {
  const std::string good = GoodFile();
  EXPECT_EQ(LoadListFile(Out("missing.nvl"), MakeFunc), nullptr);
  EXPECT_EQ(LoadListFile("Q:\\nowhere.nvl", MakeFunc), nullptr);
  std::string dbl = good;
  // A known kind that MakeFunc cannot build gets its own message, different from "not in
  // Norvalek-Format".
  dbl.replace(18, 7, std::string("DOUBLE\0", 7));
  Write(dbl);
  EXPECT_EQ(LoadListFile(Out("bad.nvl"), MakeFunc), nullptr);  // MakeFunc has no DOUBLE
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Cannot open file!", "Cannot open file!",
                                                  "This kind of list cannot be loaded."}));
}

TEST_F(DamagedListTest, RecordCountIsNeverTrustedBeyondTheFile) {
  const std::string good = GoodFile();
  struct Case {
    const char* what;
    std::int32_t count;
    std::size_t cutTo;  // 0: whole file
    std::int32_t loaded;
    const char* box;  // nullptr: no box
  } cases[] = {
      {"negative", -1, 0, 4, "The list file gives no valid record count: 4 records were loaded."},
      {"most negative", INT_MIN, 0, 4,
       "The list file gives no valid record count: 4 records were loaded."},
      {"too large", 1000, 0, 4, "The list file ends early: 4 of 1000 records were loaded."},
      {"largest", INT_MAX, 0, 4, "The list file ends early: 4 of 2147483647 records were loaded."},
      {"ends mid-record", 4, 10246 + 2 * 657 + 100, 2,
       "The list file ends early: 2 of 4 records were loaded."},
      {"smaller than held", 2, 0, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good.substr(0, c.cutTo ? c.cutTo : good.size());
    // Overwrites the 4-byte record count at offset 34 with the case's value.
    std::memcpy(bytes.data() + 34, &c.count, 4);
    Write(bytes);
    const std::size_t before = ui.Boxes().size();
    std::unique_ptr<TFunc> loaded = LoadListFile(Out("bad.nvl"), MakeFunc);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->RecordCount(), c.loaded);
    for (std::int32_t i = 0; i < c.loaded; ++i)
      EXPECT_EQ(std::memcmp(loaded->ListRef->Get(i), find.ListRef->Get(i), 657), 0);
    if (c.box) {
      ASSERT_EQ(ui.Boxes().size(), before + 1);
      EXPECT_EQ(ui.Boxes().back().Kind, MsgKind::Information);
      EXPECT_EQ(ui.Boxes().back().Text, c.box);
    } else {
      EXPECT_EQ(ui.Boxes().size(), before);
    }
  }
}

}  // namespace
}  // namespace nvk
