// Pictures of the result-list window with each kind of list, and of its dialogs.
#include <QObject>
#include <algorithm>
#include <memory>

#include "core/file_search.h"
#include "core/memory_store.h"
#include "gui/list/copy_files_dialog.h"
#include "gui/list/delete_files_dialog.h"
#include "gui/list/file_date_size_dialog.h"
#include "gui/list/load_list_dialog.h"
#include "gui/list/result_list_window.h"
#include "gui/list/save_list_dialog.h"
#include "gui/shots/shot_registry.h"
#include "searches/same_search.h"
#include "searches/text_search.h"
#include "support/list_rows.h"
#include "support/temp_tree.h"

namespace nvk::shots {
namespace {

// What a pictured window borrows, kept alive as long as the window.
struct Fixture : QObject {
  // Drive C maps to the shot's root and drive D to a fixed path. The fixture becomes a child of
  // the window through Keep, so it is deleted with it.
  explicit Fixture(const ShotContext& c) : drives("C=" + c.Root.toStdString() + ";D=/srv/backup") {}
  test::DriveEnv drives;
  test::MemoryStore store;
  std::unique_ptr<TFunc> func;
  gui::SearchFunctions functions;
  // `settings` is initialised from `store` during construction, which relies on `store` being
  // declared, and so constructed, before it.
  TListDlgSettings settings = LoadListSettings(store).Settings;
};

struct Selected : ListBoxView {
  std::int32_t SelectedCount() const override { return 1234; }
  bool IsSelected(std::int32_t) const override { return true; }
  void SetSelected(std::int32_t, bool) override {}
};

// Reparenting the fixture to the window makes Qt delete it along with the window; the window is
// returned so a caller can wrap a `new` expression.
template <class W>
W* Keep(W* w, Fixture* f) {
  f->setParent(w);
  return w;
}

// Year, month and minute are fixed; only the day and hour vary between rows.
double At(int day, int hour) {
  return EncodeDateTime({2024, 5, day, hour, 14, 0, 0});
}

void FillFind(TFunc& f) {
  // Row i takes name i mod 8 and one of two folders, the first for rows 0 to 19. Its size is
  // 1024*(i*37 mod 900)+i; for i=3 that is 1024*111+3 = 113667, on day 4 at hour 11.
  const char* names[] = {"report.txt", "budget-2024.xlsx", "notes.md",       "photo_0412.jpg",
                         "setup.sh",   "README",           "invoice_17.pdf", "draft.odt"};
  for (int i = 0; i < 40; ++i) {
    TResultRec r = test::Row(names[i % 8], i < 20 ? "C:\\home\\ana\\Docs\\" : "C:\\srv\\share\\",
                             1024 * (i * 37 % 900) + i, At(1 + i % 28, 8 + i % 12));
    test::AddRow(f, r);
  }
  // An archive entry and a deleted row follow the 40 plain rows, so the list shows those kinds
  // too.
  test::AddRow(f, test::ZipRow("letter.txt", "archive.zip", "C:\\home\\ana\\", At(3, 9)));
  test::AddRow(f, test::Row("old.log", "C:\\home\\ana\\", 77, At(2, 9), rkDeleted));
  // The counters are set by hand, because no search ran to fill them.
  f.FoundCount = 41;
  f.FoundSize = 9876543;
}

const Registrar findList("list_find", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  fx->func = std::make_unique<TFind>();
  FillFind(*fx->func);
  auto* w = Keep(new gui::TDlgList(nullptr, *fx->func, fx->store, {}), fx);
  w->resize(900, 560);
  (void)w->List()->SelectRows(0, 3);
  return w;
});

const Registrar sameList("list_same", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  fx->func = std::make_unique<TSame>();
  TFunc& f = *fx->func;
  f.FuncId = "SAME";
  for (int g = 1; g <= 6; ++g) {
    // Group g gets 2 + g mod 3 rows (3, 4, 2, 3, 4, 2 for g = 1..6), 18 in all, each in a
    // subfolder lettered from A. The group number is the row's last argument, and each group ends
    // in a separator.
    for (int i = 0; i < 2 + g % 3; ++i)
      test::AddRow(f, test::Row("holiday_" + std::to_string(g) + ".jpg",
                                "C:\\home\\ana\\Pictures\\" + std::string(1, char('A' + i)) + "\\",
                                250000 * g, At(g + i, 10), rkFile, g));
    test::AddRow(f, test::Separator(g));
  }
  // The counters a real run would leave: 12 duplicates beside 6 originals.
  auto& same = static_cast<TSame&>(f);
  same.FoundCount = 18;
  same.FoundSize = 15750000;
  same.DupCount = 12;
  same.DupSize = 10500000;
  auto* w = Keep(new gui::TDlgList(nullptr, f, fx->store, {}), fx);
  w->resize(900, 560);
  w->AutoSelect(true);
  return w;
});

const Registrar textList("list_text", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  auto text = std::make_unique<TText>();
  // Every row shares one folder, size, attribute and time; only the kind, name, line and colour
  // differ.
  auto add = [&](std::uint8_t kind, const char* name, const char* line, std::uint32_t colour) {
    TTextResultRec r{};
    r.Kind = kind;
    r.Name = name;
    r.Folder = "C:\\home\\ana\\src\\";
    r.Line = line;
    r.Size = 4321;
    r.Attr = 0x20;
    r.Time = At(7, 16);
    r.Colour = colour;
    (void)text->TextList().Add(&r);
  };
  // Each file gives four rows: the file, two matched lines in different colours, and a separator.
  for (const char* file : {"main.cpp", "parser.cpp", "README.md"}) {
    add(rkFile, file, "", clBlack);
    add(rkTextLine, file, "    12: // TODO: handle the empty list before sorting it", clRed);
    add(rkTextLine, file, "    48:   if (list.empty()) return;  // TODO: say why", clBlue);
    add(rkSeparator, file, "", clBlack);
  }
  // The counters and the searched text a real run would leave.
  const std::string needle = "TODO";
  // The text is copied into a fixed buffer with no terminator, and its length is stored
  // separately; it must fit in one byte.
  std::copy(needle.begin(), needle.end(), text->TextPar.Text);
  text->TextPar.TextLength = static_cast<std::uint8_t>(needle.size());
  text->TextPar.TextMode = 1;
  text->FoundCount = 3;
  text->FoundSize = 12963;
  text->FoundTexts = 6;
  fx->func = std::move(text);
  auto* w = Keep(new gui::TDlgList(nullptr, *fx->func, fx->store, {}), fx);
  w->resize(900, 480);
  return w;
});

const Registrar copyDialog("list_copy_files", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  fx->func = std::make_unique<TFind>();
  // The view is a function-local static, so it outlives every dialog that is given it.
  static Selected view;
  return Keep(new gui::TDlgCopyFiles(nullptr, *fx->func, view, fx->store), fx);
});

const Registrar moveDialog("list_move_files", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  fx->func = std::make_unique<TFind>();
  static Selected view;
  return Keep(new gui::TDlgMoveFiles(nullptr, *fx->func, view, fx->store), fx);
});

const Registrar deleteDialog("list_delete_files", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  fx->func = std::make_unique<TFind>();
  static Selected view;
  return Keep(new gui::TDlgDelFiles(nullptr, *fx->func, view), fx);
});

const Registrar saveDialog("list_save", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  fx->func = std::make_unique<TFind>();
  return Keep(new gui::TDlgSaveList(nullptr, *fx->func, fx->store), fx);
});

const Registrar loadDialog("list_load", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  // The load dialog gets a SearchFunctions whose Find already holds the filled list.
  fx->functions.Find = std::make_unique<TFind>();
  FillFind(*fx->functions.Find);
  return Keep(new gui::TDlgLoadList(nullptr, fx->functions, fx->store, {}), fx);
});

const Registrar dateSizeDialog("list_file_date_size", [](const ShotContext& c) -> QWidget* {
  auto* fx = new Fixture(c);
  // The dialog edits the fixture's settings, which were loaded from the empty memory store.
  return Keep(new gui::TfrmFileDateSize(nullptr, fx->settings), fx);
});

}  // namespace
}  // namespace nvk::shots
