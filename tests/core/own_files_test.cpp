// List and parameter files lie anywhere a person puts them, mapped drive or not.
#include <gtest/gtest.h>

#include "core/file_dialog_state.h"
#include "core/list_file_dialogs.h"
#include "core/list_file_fixture.h"
#include "core/param_file.h"
#include "core/param_file_dialogs.h"

namespace nvk {
namespace {

using test::ListFileTest;
using test::MakeFunc;

// A bare or relative name goes under the last folder, or under HOME when there is none. A missing
// separator is added: a backslash after a drive-letter folder, a slash otherwise. An absolute
// Linux path or drive path is kept as given.
TEST(OwnFileNames, NameWithoutFolderLiesInTheLastFolderElseHome) {
  test::EnvVar home("HOME", "/home/ana");
  const struct {
    const char* name;
    const char* lastFolder;
    const char* placed;
  } cases[] = {
      {"l.nvl", "", "/home/ana/l.nvl"},
      {"l.nvl", "/srv/lists/", "/srv/lists/l.nvl"},
      {"l.nvl", "/srv/lists", "/srv/lists/l.nvl"},
      {"sub/l.nvl", "/srv", "/srv/sub/l.nvl"},
      {"l.nvl", "C:\\LISTS\\", "C:\\LISTS\\l.nvl"},
      {"l.nvl", "C:\\LISTS", "C:\\LISTS\\l.nvl"},
      {"/tmp/l.nvl", "/srv", "/tmp/l.nvl"},
      {"D:\\l.nvl", "/srv", "D:\\l.nvl"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceFileName(c.name, c.lastFolder), c.placed) << c.name << " in " << c.lastFolder;
}

class OwnFilesTest : public ListFileTest {
 protected:
  // A folder of the tree that no drive maps.
  std::string Free(std::string_view name) { return tree.folder("free") + "/" + std::string(name); }
};

TEST_F(OwnFilesTest, ListAndParameterFilesOutsideEveryDrive) {
  RunFind();
  // The list file makes the round trip in an unmapped folder and keeps all four rows.
  ASSERT_TRUE(SaveListFile(find, Free("l.nvl")));
  std::unique_ptr<TFunc> loaded = LoadListFile(Free("l.nvl"), MakeFunc);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->RecordCount(), 4);

  TextListOptions options;
  // Default text options are enough for the export.
  EXPECT_TRUE(SaveListText(find, Free("l.txt"), options));
  EXPECT_NE(tree.read("free/l.txt").find("report.txt"), std::string::npos);

  TParam1Dlg params("E", "X");
  params.Easy.Pattern = "*OUTSIDE*";
  // The parameter file keeps its pattern through the round trip in the same unmapped folder.
  ASSERT_TRUE(SaveParamFile(params, Free("p.par")));
  TParam1Dlg back("E", "X");
  ASSERT_TRUE(LoadParamFile(Free("p.par"), back));
  EXPECT_EQ(back.Easy.Pattern.view(), "*OUTSIDE*");
  EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(OwnFilesTest, DialogsPlaceBareNamesInTheirLastFolder) {
  RunFind();
  TSaveListState save = LoadSaveListState(store);
  // The remembered last name sets the folder used for a bare name.
  save.LastName = Free("earlier.nvl");
  FileNameDecision saved =
      SaveListDialogSave("bare.nvl", ShowSaveListRadios(save), ";", find, 46000, save, store);
  ASSERT_TRUE(saved.Ok);
  EXPECT_EQ(saved.Name, Free("bare.nvl"));
  // The stored state now remembers the new file.
  EXPECT_EQ(LoadSaveListState(store).LastName.view(), Free("bare.nvl"));

  // The load dialog takes its folder as an argument, and that folder resolves the same bare name.
  LoadListOutcome loaded = LoadListDialogLoad("bare.nvl", MakeFunc, tree.path("free"));
  ASSERT_TRUE(loaded.Decision.Ok);
  EXPECT_EQ(loaded.Decision.Name, Free("bare.nvl"));

  TParam1Dlg params = find.Params;  // a search the pages accept
  TSaveParamsState saveParams = LoadSaveParamsState(store);
  // The save-parameters dialog resolves a bare name against LastFolder, which keeps its trailing
  // slash when stored.
  saveParams.LastFolder = tree.path("free") + "/";
  EasyPageInput easy = ShowEasyPage(params.Easy);
  ExtendedPageInput ext = ShowExtendedPage(params.Ext);
  FileNameDecision p = SaveParamsDialogSave("p.par", easy, ext, true, params, saveParams, store);
  ASSERT_TRUE(p.Ok);
  EXPECT_EQ(p.Name, Free("p.par"));
  EXPECT_EQ(LoadSaveParamsState(store).LastFolder.view(), tree.path("free") + "/");

  TLoadParamsState loadParams = LoadLoadParamsState(store);
  // The load dialog has no record of its own yet, so it starts in the save dialog's folder, where
  // the bare name is found.
  EXPECT_TRUE(LoadParamsDialogLoad("p.par", params, loadParams, store).Ok);
  EXPECT_TRUE(ui.Boxes().empty());
}

}  // namespace
}  // namespace nvk
