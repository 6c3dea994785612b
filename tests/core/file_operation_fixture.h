// A found-files list over a small tree, a selection on it and a scripted UI, for the copy,
// move and delete tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/file_search.h"
#include "core/list_box_view.h"
#include "core/memory_store.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "services/user_abort.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"
#include "support/zip_maker.h"

namespace nvk::test {

// The list control's selection.
class FakeListBox : public ListBoxView {
 public:
  std::int32_t SelectedCount() const override { return static_cast<std::int32_t>(selected.size()); }
  bool IsSelected(std::int32_t index) const override { return selected.count(index) != 0; }
  void SetSelected(std::int32_t index, bool on) override {
    if (on)
      selected.insert(index);
    else
      selected.erase(index);
  }
  std::set<std::int32_t> selected;
};

// C: holds src/a.txt (4 bytes), src/b.txt (6), src/c.txt (2), the folder src/sub and the
// archive src/pack.zip with one member; D: is empty. The list holds everything found on C:.
class FileOperationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    UserAbort = false;
    tree.file("c/src/a.txt", "aaaa");
    tree.file("c/src/b.txt", "bbbbbb");
    tree.file("c/src/c.txt", "cc");
    tree.folder("c/src/sub");
    tree.folder("d");
    ASSERT_TRUE(MakeZip(tree.path("c/src/pack.zip"), {{"m.txt", "member"}}));
    drives = std::make_unique<DriveEnv>("C=" + tree.path("c") + ";D=" + tree.path("d"),
                                        tree.folder("data"));
    find.LoadParameters(store, 46000);
    EasyPageInput easy = ShowEasyPage(find.Params.Easy);
    easy.FName = "*";
    ExtendedPageInput ext = ShowExtendedPage(find.Params.Ext);
    ASSERT_TRUE(find.ReadDialog(easy, ext, true, store).Ok);
    find.Execute();
    ui.ClearLog();
  }

  // The row of a file (kind rkFile) by name, or of another kind.
  std::int32_t Row(const std::string& name, std::uint8_t kind = rkFile) {
    for (std::int32_t i = 0; i < find.RecordCount(); ++i) {
      RecordFields f;
      if (find.GetRecordFields(i, f) && find.GetKind(i) == kind &&
          (f.Name == name || kind != rkFile))
        return i;
    }
    ADD_FAILURE() << "no row " << name;
    return -1;
  }
  void Select(std::initializer_list<std::string> names) {
    for (const std::string& n : names) view.SetSelected(Row(n), true);
  }
  std::string FolderOf(std::int32_t row) {
    RecordFields f;
    find.GetRecordFields(row, f);
    return f.Folder;
  }

  TempTree tree;
  std::unique_ptr<DriveEnv> drives;
  ScriptedUi ui;
  MemoryStore store;
  TFind find;
  FakeListBox view;
};

}  // namespace nvk::test
