// The duplicate fields of both duplicate searches survive a list file.
#include "core/list_file.h"

#include "same_fixture.h"
#include "searches/double_search.h"
#include "searches/same_search.h"

namespace nvk {
namespace {

// Runs one search of type Func over the given files, saves its list and loads it back through a
// factory that builds a Func only when the stored kind equals the search's FuncId. The copy must
// match the original in count, size, summary text and every row.
template <typename Func>
void SaveAndLoad(const char* title, const std::vector<std::string>& files) {
  SCOPED_TRACE(title);
  test::SearchRig<Func> rig;
  for (const std::string& f : files) rig.tree.file(f, "dup");
  rig.Run();
  ASSERT_EQ(rig.listsShown, 1);
  ASSERT_TRUE(SaveListFile(*rig.func, "C:\\dups.lst"));

  // Any other kind gets a null pointer, so a wrongly stored kind leaves loaded null and fails the
  // next assertion.
  std::unique_ptr<TFunc> loaded = LoadListFile("C:\\dups.lst", [&](std::string_view kind) {
    return kind == rig.func->FuncId ? std::unique_ptr<TFunc>(new Func) : std::unique_ptr<TFunc>();
  });
  ASSERT_NE(loaded, nullptr);
  auto* dup = dynamic_cast<Func*>(loaded.get());
  ASSERT_NE(dup, nullptr);
  EXPECT_EQ(dup->DupCount, rig.func->DupCount);
  EXPECT_EQ(dup->DupSize, rig.func->DupSize);
  EXPECT_EQ(dup->SummaryText(), rig.func->SummaryText());
  EXPECT_EQ(test::RowTexts(*dup), test::RowTexts(*rig.func));
}

TEST(DuplicateListFileTest, CountAndSizeComeBackFromTheHeader) {
  SaveAndLoad<TSame>("by content", {"c/a/x", "c/b/x", "c/y"});
  SaveAndLoad<TDouble>("by name", {"c/a/x", "c/b/x", "c/x", "c/y"});
}

}  // namespace
}  // namespace nvk
