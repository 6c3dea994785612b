/*
 * Tests the save and load list dialogs: checking a typed file name, the format and overwrite radio
 * rules, and what is written to the store and remembered. The fixture tests save to and load from
 * O:, and state is only remembered after a save that succeeds or when the load dialog closes.
 */
#include "core/list_file_dialogs.h"

#include "core/list_file_fixture.h"

namespace nvk {
namespace {

using test::ListFileTest;
using test::MakeFunc;

TEST(FileNameAcceptance, TrimsAndRefusesReservedDeviceNames) {
  struct Case {
    const char* typed;
    bool ok;
    int message;
    bool clear;
    const char* name;
  } cases[] = {
      {"", false, 33, true, ""},
      {" \t\r\n ", false, 33, true, ""},
      {"C:\\DIR\\LPT1.TXT", false, 49, false, "C:\\DIR\\LPT1.TXT"},
      {"LPT1", false, 49, false, "LPT1"},
      {"D:NUL", false, 49, false, "D:NUL"},
      {"  C:\\COM3.log\t", false, 49, false, "C:\\COM3.log"},
      {"C:\\PRN.", false, 49, false, "C:\\PRN."},
      {"C:\\DIR\\lpt1.txt", true, -1, false, "C:\\DIR\\lpt1.txt"},
      {"C:\\DIR\\CON.TXT", true, -1, false, "C:\\DIR\\CON.TXT"},
      {"C:\\LPT1\\list.txt", true, -1, false, "C:\\LPT1\\list.txt"},
      {"C:\\COM10", true, -1, false, "C:\\COM10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FileNameDecision d = AcceptFileName(c.typed);
    EXPECT_EQ(d.Ok, c.ok);
    EXPECT_EQ(d.Message, c.message);
    EXPECT_EQ(d.Clear, c.clear);
    EXPECT_EQ(d.Name, c.name);
    EXPECT_EQ(d.Focus, c.ok ? "" : "EFile");
  }
}

TEST(SaveListRadioRules, OwnFormatForcesOverwriteAndTextFileChoosesAppend) {
  // A zeroed state shows own format with overwrite and disables append. Choosing a text file
  // switches to append and enables it. Going back to own format forces overwrite again.
  TSaveListState fresh{};
  SaveListRadios r = ShowSaveListRadios(fresh);
  EXPECT_TRUE(r.OwnFormat);
  EXPECT_TRUE(r.Overwrite);
  EXPECT_FALSE(r.Append);
  EXPECT_FALSE(r.AppendEnabled);
  ChooseTextFile(r);
  EXPECT_TRUE(r.TextFile);
  EXPECT_TRUE(r.Append);
  EXPECT_TRUE(r.AppendEnabled);
  EXPECT_FALSE(r.Overwrite);
  ChooseOwnFormat(r);
  EXPECT_TRUE(r.Overwrite);
  EXPECT_FALSE(r.AppendEnabled);

  TSaveListState textOverwrite{};
  textOverwrite.OwnFormat = 0;
  textOverwrite.TextFile = 1;
  textOverwrite.Overwrite = 1;
  textOverwrite.Append = 0;
  r = ShowSaveListRadios(textOverwrite);
  EXPECT_TRUE(r.TextFile);
  EXPECT_TRUE(r.Overwrite);
  EXPECT_FALSE(r.Append);
  EXPECT_TRUE(r.AppendEnabled);
}

TEST_F(ListFileTest, SaveDialogWritesAndRemembersOnlyOnSuccess) {
  RunFind();
  TSaveListState state = LoadSaveListState(store);
  SaveListRadios radios = ShowSaveListRadios(state);
  ChooseTextFile(radios);

  // A refused name and a missing directory both fail without storing "SaveList1".
  FileNameDecision d = SaveListDialogSave("O:\\LPT1.TXT", radios, ";", find, 46000, state, store);
  EXPECT_EQ(d.Message, 49);
  EXPECT_EQ(store.records.count("SaveList1"), 0u);
  d = SaveListDialogSave("O:\\no\\dir\\x.txt", radios, ";", find, 46000, state, store);
  EXPECT_FALSE(d.Ok);
  EXPECT_EQ(store.records.count("SaveList1"), 0u);

  ASSERT_TRUE(SaveListDialogSave(" O:\\x.txt ", radios, ";", find, 46000, state, store).Ok);
  ASSERT_TRUE(SaveListDialogSave("O:\\x.txt", radios, ";", find, 46000, state, store).Ok);
  ChooseOwnFormat(radios);
  ASSERT_TRUE(SaveListDialogSave("O:\\x.nvl", radios, ";", find, 46000, state, store).Ok);
  TSaveListState stored = LoadSaveListState(store);
  EXPECT_EQ(store.records.at("SaveList1").size(), 911u);
  EXPECT_EQ(stored.LastName.view(), "O:\\x.nvl");
  // "O:\\x.txt" was saved twice, once with spaces around it, yet it appears once in Recent, so the
  // trimmed names are equal.
  EXPECT_EQ(stored.Recent.Listed(), (std::vector<std::string>{"O:\\x.txt", "O:\\x.nvl"}));
  EXPECT_EQ(stored.OwnFormat, 1);
  EXPECT_EQ(stored.Overwrite, 1);
  EXPECT_EQ(stored.Append, 0);
  EXPECT_EQ(tree.read("out/x.nvl").substr(0, 8), "Norvalek");
}

TEST_F(ListFileTest, LoadDialogLoadsEnablesAndRemembersOnClose) {
  EXPECT_FALSE(CurrentListAvailable(nullptr));
  // A list is available only when it is non-null and has rows.
  EXPECT_FALSE(CurrentListAvailable(&find));  // no run yet: no rows
  RunFind();
  EXPECT_TRUE(CurrentListAvailable(&find));
  ASSERT_TRUE(SaveListFile(find, Out("l.nvl")));

  LoadListOutcome refused = LoadListDialogLoad("", MakeFunc);
  EXPECT_EQ(refused.Decision.Message, 33);
  EXPECT_EQ(refused.Loaded, nullptr);
  LoadListOutcome out = LoadListDialogLoad("O:\\l.nvl", MakeFunc);
  ASSERT_TRUE(out.Decision.Ok);
  ASSERT_NE(out.Loaded, nullptr);
  EXPECT_EQ(out.Loaded->RecordCount(), 4);
  out.Loaded.reset();
  // Destroying the loaded list also clears CurrentFunc.
  EXPECT_EQ(CurrentFunc, nullptr);  // destroying the loaded list lets go of it

  TLoadListState state = LoadLoadListState(store);
  CloseLoadListDialog(" O:\\l.nvl ", state, store);
  // Closing with an empty name stores an empty LastName and keeps the name already in Recent.
  CloseLoadListDialog("", state, store);
  TLoadListState stored = LoadLoadListState(store);
  EXPECT_EQ(store.records.at("LoadList1").size(), 907u);
  EXPECT_EQ(stored.LastName.view(), "");
  EXPECT_EQ(stored.Recent.Listed(), std::vector<std::string>{"O:\\l.nvl"});
}

}  // namespace
}  // namespace nvk
