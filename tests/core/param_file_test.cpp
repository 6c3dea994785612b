/*
 * Tests the parameter file: its byte layout and round trip, which headers a load accepts, how open
 * failures are reported, and what the save and load dialogs remember in the store. SetUp gives
 * params non-default values, so a round trip shows that the fields were really read back. Write
 * puts arbitrary bytes in place of a file, so that bad headers can be fed to LoadParamFile.
 */
#include "core/param_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "core/file_dialog_state.h"
#include "core/list_file_fixture.h"
#include "core/param_file_dialogs.h"

namespace nvk {
namespace {

using test::ListFileTest;

class ParamFileTest : public ListFileTest {
 protected:
  void SetUp() override {
    ListFileTest::SetUp();
    params.Easy.Pattern = "*REPORT*";
    params.Ext.SearchText = "*.TXT";
    params.Ext.SizeValue = 4096;
  }
  void Write(std::string_view rel, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, NULs included.
    std::ofstream(tree.path(rel), std::ios::binary) << bytes;
  }
  std::string SavedBytes() {
    EXPECT_TRUE(SaveParamFile(params, Out("p.par")));
    return tree.read("out/p.par");
  }
  TParam1Dlg params{"E", "X"};
};

TEST_F(ParamFileTest, SavedFileHasTheLayoutAndLoadsBack) {
  const std::string bytes = SavedBytes();
  // The 13-byte magic is at 0 and the kind at 61. The easy block takes 862 bytes from 72 and the
  // extended block 9108 bytes from 934: 72 + 862 = 934 and 934 + 9108 = 10042.
  ASSERT_EQ(bytes.size(), 10042u);
  EXPECT_EQ(bytes.substr(0, 13), std::string("Norvalek2.80\0", 13));
  EXPECT_EQ(bytes.substr(61, 10), std::string("SearchPar\0", 10));
  EXPECT_EQ(std::memcmp(bytes.data() + 72, &params.Easy, 862), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 934, &params.Ext, 9108), 0);

  TParam1Dlg back("E", "X");
  ASSERT_TRUE(LoadParamFile(Out("p.par"), back));
  EXPECT_EQ(std::memcmp(&back.Easy, &params.Easy, sizeof(TEasyBlock)), 0);
  EXPECT_EQ(std::memcmp(&back.Ext, &params.Ext, sizeof(TExtendedBlock)), 0);
  EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(ParamFileTest, HeaderAcceptance) {
  const std::string good = SavedBytes();
  // Returns a copy of the good file with s written over it at the given offset.
  auto with = [&](std::size_t at, std::string_view s) {
    std::string b = good;
    b.replace(at, s.size(), s);
    return b;
  };
  RunFind();
  ASSERT_TRUE(SaveListFile(find, Out("list.nvl")));
  // A header is accepted when either the magic up to its NUL or the kind matches. A list file, a
  // header with no blocks, a file one byte short and an empty file are all refused.
  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
  } cases[] = {
      {"older magic, kind SearchPar", with(0, "Norvalek2.70"), true},
      {"magic with junk after its NUL", with(13, "junk"), true},
      {"this magic, other kind", with(61, std::string_view("Other\0", 6)), true},
      {"other magic and kind", with(0, "Other").replace(61, 6, std::string("Nope\0\0", 6)), false},
      {"result-list file", tree.read("out/list.nvl"), false},
      {"header only", good.substr(0, 72), false},
      {"cut in the extended block", good.substr(0, 10041), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("out/t.par", c.bytes);
    TParam1Dlg into("E", "X");
    // A marker pattern shows whether a refused load changed anything.
    into.Easy.Pattern = "KEEP";
    const std::size_t before = ui.Boxes().size();
    EXPECT_EQ(LoadParamFile(Out("t.par"), into), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(into.Easy.Pattern.view(), "*REPORT*");
      EXPECT_EQ(ui.Boxes().size(), before);
    } else {
      EXPECT_EQ(into.Easy.Pattern.view(), "KEEP");  // nothing half-loaded
      ASSERT_EQ(ui.Boxes().size(), before + 1);
      EXPECT_EQ(ui.Boxes().back().Text, "File is not a Norvalek-Parameter file.");
    }
  }
}

TEST_F(ParamFileTest, LoadingOpensReadOnlyAndMissingFilesSayCannotOpen) {
  SavedBytes();
  // Read-only permissions still allow loading.
  ASSERT_EQ(::chmod(tree.path("out/p.par").c_str(), 0444), 0);
  TParam1Dlg back("E", "X");
  EXPECT_TRUE(LoadParamFile(Out("p.par"), back));
  EXPECT_FALSE(LoadParamFile(Out("none.par"), back));
  // Saving to a path that cannot be opened fails. The missing file and this save add one box each.
  EXPECT_FALSE(SaveParamFile(params, "O:\\no\\dir\\p.par"));
  ASSERT_EQ(ui.Boxes().size(), 2u);
  EXPECT_EQ(ui.Boxes()[0].Text, "Cannot open file!");
  EXPECT_EQ(ui.Boxes()[1].Text, "Cannot open file!");
}

TEST_F(ParamFileTest, DialogsRememberNameRecentNamesAndFolder) {
  TSaveParamsState save = LoadSaveParamsState(store);
  EasyPageInput easy = ShowEasyPage(params.Easy);
  ExtendedPageInput ext = ShowExtendedPage(params.Ext);
  easy.FName = "letter";
  for (int i = 0; i < 2; ++i) {
    // The padded name is saved twice. The stored name is trimmed, and the recent list holds it
    // only once.
    FileNameDecision d = SaveParamsDialogSave("  O:\\p.par ", easy, ext, true, params, save, store);
    ASSERT_TRUE(d.Ok);
  }
  // The page text is upper-cased and wrapped in asterisks.
  EXPECT_EQ(params.Easy.Pattern.view(), "*LETTER*");  // taken from the page
  EXPECT_EQ(store.records.count("E"), 0u);            // but not stored
  TSaveParamsState stored = LoadSaveParamsState(store);
  EXPECT_EQ(stored.LastName.view(), "O:\\p.par");
  EXPECT_EQ(stored.LastFolder.view(), "O:\\");
  EXPECT_EQ(stored.Recent.Listed(), std::vector<std::string>{"O:\\p.par"});

  // The load dialog starts in the save dialog's folder until it has a record of its own.
  TLoadParamsState load = LoadLoadParamsState(store);
  EXPECT_EQ(load.LastFolder.view(), "O:\\");
  EXPECT_TRUE(load.LastName.empty());
  TParam1Dlg into("E", "X");
  ASSERT_TRUE(LoadParamsDialogLoad("O:\\p.par", into, load, store).Ok);
  EXPECT_EQ(into.Easy.Pattern.view(), "*LETTER*");
  // The load record takes 1158 bytes and the save record 1258.
  EXPECT_EQ(store.records.at("LoadParams").size(), 1158u);
  EXPECT_EQ(store.records.at("SaveParams").size(), 1258u);

  // A file that fails leaves the record alone.
  FileNameDecision bad = LoadParamsDialogLoad("O:\\none.par", into, load, store);
  EXPECT_FALSE(bad.Ok);
  EXPECT_EQ(LoadLoadParamsState(store).Recent.Listed(), std::vector<std::string>{"O:\\p.par"});
}

}  // namespace
}  // namespace nvk
