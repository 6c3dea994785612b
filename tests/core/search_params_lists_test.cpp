/*
 * Tests the editing of the include and exclude pattern lists and their transfer to a
 * TExtendedBlock. AddIncludePattern and AddExcludePattern return a ListEditResult telling whether
 * the text was added, whether the edit field should be selected, and which message to show (-1 for
 * none). StorePatternLists writes both lists and both edit texts into the block, and
 * LoadPatternList reads a stored list back for display.
 */
#include "core/search_params_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nvk {
namespace {

using List = std::vector<std::string>;

TEST(PatternLists, AddingIncludePatterns) {
  struct Case {
    const char* what;
    List before;
    const char* text;
    List after;
    bool added;
    int message;
  };
  List full;
  // Twenty entries fill a list; adding to a full list gives message 2 and leaves the list as it
  // was.
  for (int i = 0; i < 20; ++i) full.push_back("P" + std::to_string(100 + i));
  // Typed text is trimmed, upper-cased and inserted in sorted order. A list holding only "*" or
  // "*.*" gives way to the first specific pattern, but a catch-all among other entries stays.
  // Duplicates, compared after upper-casing, and blank text are dropped without a message.
  const Case cases[] = {
      {"kept sorted, upper case", {"*.C", "*.TXT"}, " *.doc ", {"*.C", "*.DOC", "*.TXT"}, true, -1},
      {"catch-all * replaced", {"*"}, "*.TXT", {"*.TXT"}, true, -1},
      {"catch-all *.* replaced", {"*.*"}, "*.TXT", {"*.TXT"}, true, -1},
      {"catch-all among others stays", {"*", "A*"}, "B*", {"*", "A*", "B*"}, true, -1},
      {"duplicate ignored", {"*.TXT"}, "*.txt", {"*.TXT"}, false, -1},
      {"blank ignored", {"*.TXT"}, "   ", {"*.TXT"}, false, -1},
      {"full list", full, "X", full, false, 2},
  };
  for (const Case& c : cases) {
    List list = c.before;
    ListEditResult r = AddIncludePattern(list, c.text);
    EXPECT_EQ(list, c.after) << c.what;
    EXPECT_EQ(r.Added, c.added) << c.what;
    EXPECT_EQ(r.SelectEditText, c.added) << c.what;
    EXPECT_EQ(r.Message, c.message) << c.what;
  }
}

TEST(PatternLists, AddingExcludePatterns) {
  struct Case {
    const char* text;
    bool added;
    int message;
  };
  const List include = {"*.TXT"};
  // Exclude patterns made only of stars, with at most one ".*", get message 60, while "A*.*" names
  // something and is taken. A pattern already in the include list, compared case-insensitively,
  // gets message 0 with the edit text selected; one already excluded is dropped silently.
  const Case cases[] = {
      {"**", false, 60},    {"*.*", false, 60}, {"*", false, 60},    {"**.*", false, 60},
      {"***.*", false, 60}, {"A*.*", true, -1}, {"*.BAK", true, -1}, {"*.txt", false, 0},
      {"OLD*", false, -1},  {"", false, -1},
  };
  for (const Case& c : cases) {
    List exclude = {"OLD*"};
    ListEditResult r = AddExcludePattern(exclude, include, c.text);
    EXPECT_EQ(r.Added, c.added) << c.text;
    EXPECT_EQ(r.Message, c.message) << c.text;
    EXPECT_EQ(exclude.size(), c.added ? 2u : 1u) << c.text;
    EXPECT_EQ(r.SelectEditText, c.added || c.message == 0) << c.text;
  }
  List full(20, "X");
  EXPECT_EQ(AddExcludePattern(full, include, "Y").Message, 2);
}

TEST(PatternLists, RemovingSelectedEntries) {
  List list = {"A", "B", "C", "D", "E"};
  // Indices may come unsorted, twice or out of range. Only 0 and 3 are valid here, so A and D go.
  RemoveEntries(list, {3, 0, 3, 9, -1});
  EXPECT_EQ(list, (List{"B", "C", "E"}));
}

TEST(PatternLists, StoringAndLoadingTheLists) {
  struct Case {
    const char* what;
    List include;
    const char* includeEdit;
    List exclude;
    int searchCount;
    const char* first;
    int searchNotCount;
  };
  List nineteen, twenty;
  for (int i = 0; i < 19; ++i) nineteen.push_back("N" + std::to_string(10 + i));
  twenty = nineteen;
  twenty.push_back("Z");
  // An empty list with empty edit text stores the single pattern "*", and an empty list otherwise
  // takes the normalised edit text. A non-empty list is stored as it is. SearchText keeps the edit
  // text exactly as typed, and all 20 slots can be used.
  const Case cases[] = {
      {"empty list, empty edit", {}, "", {}, 1, "*", 0},
      {"empty list takes the edit", {}, " *.doc ", {}, 1, "*.DOC", 0},
      {"list wins over edit", {"*.C", "*.H"}, "*.X", {"*.O"}, 2, "*.C", 1},
      {"19 entries", nineteen, "", {}, 19, "N10", 0},
      {"20 entries", twenty, "", twenty, 20, "N10", 20},
  };
  for (const Case& c : cases) {
    TExtendedBlock block;
    // Left-overs of an earlier search must not show up again.
    for (auto& e : block.SearchList) e = "OLD";
    for (auto& e : block.SearchNotList) e = "OLD";
    StorePatternLists(c.include, c.includeEdit, c.exclude, "edit", block);
    EXPECT_EQ(block.SearchCount, c.searchCount) << c.what;
    EXPECT_EQ(block.SearchList[0].str(), c.first) << c.what;
    EXPECT_EQ(block.SearchNotCount, c.searchNotCount) << c.what;
    EXPECT_EQ(block.SearchText.str(), c.includeEdit) << c.what;
    EXPECT_EQ(block.SearchNotText.str(), "edit") << c.what;
    List shown = LoadPatternList(block.SearchList);
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(c.searchCount)) << c.what;
    // With an empty include list the stored pattern comes from "*" or the edit text, so only the
    // count is compared.
    if (!c.include.empty()) {
      EXPECT_EQ(shown, c.include) << c.what;
    }
    EXPECT_EQ(LoadPatternList(block.SearchNotList), c.exclude) << c.what;
  }
}

}  // namespace
}  // namespace nvk
