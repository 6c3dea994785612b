// Shared set-up of the duplicate-search tests: a tree mapped as drive C, a scripted UI,
// the easy page with pattern "*", and the rows of the grouped list as short texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/memory_store.h"
#include "core/search_function.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk::test {

// "<group>|<folder><name>" for a file row, "<group>|<folder><name>|zip" for a zip member,
// "-" for a separator.
inline std::string RowText(const TResultRec& rec) {
  if (rec.Kind == rkSeparator) return "-";
  std::string text = std::to_string(rec.Group) + "|" + rec.Folder.str() + rec.Name.str();
  if (rec.Kind == rkZipMember) text += "|zip";
  return text;
}

inline std::vector<std::string> RowTexts(TFunc& f) {
  std::vector<std::string> rows;
  for (std::int32_t i = 0; i < f.RecordCount(); ++i) {
    TResultRec rec;
    std::memcpy(&rec, f.ListRef->Get(i), sizeof rec);
    rows.push_back(RowText(rec));
  }
  return rows;
}

// Keeps TMPDIR in a folder of the test's own for the life of the object.
class TempDirEnv {
 public:
  explicit TempDirEnv(const std::string& dir) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old, had_ = true;
    setenv("TMPDIR", dir.c_str(), 1);
  }
  ~TempDirEnv() {
    if (had_)
      setenv("TMPDIR", old_.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }
  TempDirEnv(const TempDirEnv&) = delete;
  TempDirEnv& operator=(const TempDirEnv&) = delete;

 private:
  std::string old_;
  bool had_ = false;
};

// One search over a fresh tree; build the tree in tree's folder "c", then Run.
template <typename Func>
struct SearchRig {
  SearchRig() {
    ResetOptions();
    ResetMsgSet();
  }

  // Maps the folder "c" as drive C, reads the easy page with pattern "*" and runs.
  void Run(bool noExtension = false) {
    tree.folder("c");
    drives = std::make_unique<DriveEnv>("C=" + tree.path("c"), tree.folder("data"));
    temp = std::make_unique<TempDirEnv>(tree.folder("tmp"));
    func = std::make_unique<Func>();
    func->LoadParameters(store, 46000);
    func->ShowList = [this](TFunc&) { ++listsShown; };
    RunAgain(noExtension);
  }

  void RunAgain(bool noExtension = false) {
    EasyPageInput easy = ShowEasyPage(func->Params.Easy);
    easy.FName = "*";
    easy.NoExtension = noExtension;
    ExtendedPageInput ext = ShowExtendedPage(func->Params.Ext);
    ASSERT_TRUE(func->ReadDialog(easy, ext, true, store).Ok);
    func->Execute();
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const ScriptedBox& b : ui.Boxes()) texts.push_back(b.Text);
    return texts;
  }

  // Files left in the temporary folder.
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(tree.path("tmp")))
      names.push_back(e.path().string());
    return names;
  }

  TempTree tree;
  ScriptedUi ui;
  MemoryStore store;
  std::unique_ptr<DriveEnv> drives;
  std::unique_ptr<TempDirEnv> temp;
  std::unique_ptr<Func> func;
  int listsShown = 0;
};

}  // namespace nvk::test
