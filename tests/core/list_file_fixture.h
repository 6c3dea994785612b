// A real file-search list over a small mapped tree, and stand-ins for the searches whose
// list files carry more than the base fields.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/file_search.h"
#include "core/list_file.h"
#include "core/list_file_format.h"
#include "core/memory_store.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk::test {

// A duplicate search: its count and size travel in the header.
class FakeDuplicates : public TFunc {
 public:
  FakeDuplicates() : TFunc("SAMEEasy", "SAMEExt", "Same", "Duplicate Files", true, 657) {
    FuncId = "SAME";
  }
  void PutListHeader(TListFileHeader& h) const override {
    h.DuplicateCount = DupCount;
    h.DuplicateSize = DupSize;
  }
  void TakeListHeader(const TListFileHeader& h) override {
    DupCount = h.DuplicateCount;
    DupSize = h.DuplicateSize;
  }
  std::int32_t DupCount = 0;
  std::int64_t DupSize = 0;
};

// A text search: its own list of 854-byte rows, a counter and the text block.
class FakeText : public TFunc {
 public:
  FakeText() : TFunc("TxtEasy", "TxtExt", "Text", "Found Texts", true, 657) { FuncId = "TEXT"; }
  TVLM* SavedList() override { return &TextList; }
  std::int32_t RecordCount() override { return TextList.Count(); }
  bool IsDeleted(std::int32_t i) override { return Row(i).Kind == rkDeleted; }
  FormattedRow FormatRecordSeparated(std::int32_t i, std::string_view sep) override {
    TTextResultRec rec = Row(i);
    FormattedRow row;
    row.HasText = rec.Kind != rkFolder;
    row.Text = rec.Kind == rkTextLine ? rec.Line.str() : rec.Name.str() + std::string(sep) + "x";
    return row;
  }
  std::string SecondText() override { return " Found texts: " + std::to_string(Counter); }
  void PutListHeader(TListFileHeader& h) const override {
    h.TextCounter = Counter;
    h.Text = Block;
  }
  void TakeListHeader(const TListFileHeader& h) override {
    Counter = h.TextCounter;
    Block = h.Text;
  }
  TTextResultRec Row(std::int32_t i) {
    TTextResultRec rec{};
    if (const void* p = TextList.Get(i)) std::memcpy(&rec, p, sizeof rec);
    return rec;
  }
  void AddRow(std::uint8_t kind, std::string_view name, std::string_view line) {
    TTextResultRec rec{};
    rec.Kind = kind;
    rec.Name = name;
    rec.Line = line;
    rec.Size = 77;
    ASSERT_TRUE(TextList.Add(&rec));
  }
  TVLM TextList{854, 100};
  std::int32_t Counter = 0;
  TTextBlock Block{};
};

inline std::unique_ptr<TFunc> MakeFunc(std::string_view kind) {
  if (kind == "FIND") return std::make_unique<TFind>();
  if (kind == "SAME") return std::make_unique<FakeDuplicates>();
  if (kind == "TEXT") return std::make_unique<FakeText>();
  return nullptr;
}

// The raw records of a list.
inline std::vector<std::string> RawRecords(TVLM& list) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < list.Count(); ++i)
    out.emplace_back(static_cast<const char*>(list.Get(i)), list.RecSize());
  return out;
}

class ListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    tree.file("c/a.txt", "0123456789");
    tree.file("c/big.dat", std::string(1234, 'x'));
    tree.file("c/sub/report.txt", "1234567");
    tree.touch("c/a.txt", 946728000);  // 01/01/2000 12:00 UTC
    tree.touch("c/big.dat", 946728000);
    tree.touch("c/sub/report.txt", 946728000);
    tree.folder("out");
    drives = std::make_unique<DriveEnv>("C=" + tree.path("c") + ";O=" + tree.path("out"),
                                        tree.folder("data"));
  }

  // Every file and folder of C: (not of O:, where the tests write), in walk order.
  void RunFind() {
    find.LoadParameters(store, 46000);
    EasyPageInput easy = ShowEasyPage(find.Params.Easy);
    ExtendedPageInput ext = ShowExtendedPage(find.Params.Ext);
    ext.FSearch = "*";
    ext.LBSearch.clear();
    ext.Drives = ShowDriveBoxes(find.Params.Ext.Drives);
    ext.Drives.Checked.fill(false);
    ASSERT_TRUE(CheckDriveBox(ext.Drives, 'C'));
    ASSERT_TRUE(find.ReadDialog(easy, ext, false, store).Ok);
    find.Execute();
    ASSERT_EQ(find.RecordCount(), 4);  // a.txt, big.dat, the folder sub, report.txt
  }

  std::string Out(std::string_view name) const { return "O:\\" + std::string(name); }

  TempTree tree;
  std::unique_ptr<DriveEnv> drives;
  ScriptedUi ui;
  MemoryStore store;
  TFind find;
};

}  // namespace nvk::test
