#include "searches/double_search.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/list_file_format.h"
#include "core/options_record.h"
#include "platform/ui_seam.h"
#include "platform/upper_case.h"
#include "searches/double_name_key.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/progress.h"
#include "services/user_abort.h"

namespace nvk {

TDouble::TDouble()
    : TDuplicateSearch("DoubleEasyPar", "DoubleExtPar", "Search for Duplicates by Name",
                       "Duplicates by Name", true, sizeof(TResultRec)) {
  FuncId = "DOUBLE";
}

void TDouble::ConnectEvents() {
  TFF::FilterEvent filter;
  if (EasyMode == 1)
    filter = [this](const TFileInfo& e) { return EasyFilter(e); };
  else
    filter = [this](const TFileInfo& e) { return ExtendedFilter(e); };
  Walker.SetEvents(
      [this](const std::string& f, const TFileInfo& e) {
        AddRecord(f, e);
        ++FoundCount;
      },
      std::move(filter), [this](const std::string& f) { ShowProgress(f); }, [this] { IdleStep(); });
}

TDouble::SortedKeys TDouble::SortByName(bool noExtension) {
  const std::int32_t n = List->Count();
  SortedKeys keys;
  keys.Texts.resize(static_cast<std::size_t>(n));
  keys.Sizes.resize(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    const TResultRec rec = WalkRecord(i);
    const std::string_view name = rec.Name.view();
    KeyTexts& t = keys.Texts[static_cast<std::size_t>(i)];
    t.Name = keys.Block.size();
    t.NameLength = static_cast<std::uint8_t>(name.size());
    keys.Block += name;
    keys.Block += name;
    CharUpperBuffA(keys.Block.data() + t.Name + name.size(), name.size());
    const std::string key = NameKey(rec, noExtension);
    t.KeyLength = static_cast<std::uint8_t>(key.size());
    // Outside archives the key is the name or its start.
    if (!rec.InZip && name.substr(0, key.size()) == key) {
      t.Key = t.Name;
    } else {
      t.Key = keys.Block.size();
      keys.Block += key;
    }
    keys.Sizes[static_cast<std::size_t>(i)] = rec.Size;
  }
  // Only the keys are sorted; a stable sort keeps equal names in walk order, as the stable
  // merge sort of the whole list would. Upper-cased bytes compare unsigned, a prefix first,
  // as string_view compares them.
  keys.Order.resize(static_cast<std::size_t>(n));
  std::iota(keys.Order.begin(), keys.Order.end(), 0);
  std::stable_sort(keys.Order.begin(), keys.Order.end(),
                   [&](std::int32_t a, std::int32_t b) { return keys.Upper(a) < keys.Upper(b); });
  return keys;
}

void TDouble::ScanGroups(const SortedKeys& keys) {
  TMsg3 progress;
  const auto n = static_cast<std::int32_t>(keys.Order.size());
  std::int32_t head = 0, group = 0;
  bool newGroup = true, found = false;
  auto append = [&](std::int32_t position) {
    TResultRec rec = WalkRecord(keys.Order[position]);
    rec.Group = group;
    (void)Grouped->Add(&rec);
  };
  for (std::int32_t i = 1; i < n && !UserAbort; ++i) {
    if (i % 10 == 0) {
      progress.SetPercent(static_cast<std::uint8_t>(static_cast<std::int64_t>(i) * 100 / n));
      progress.SetLine2(keys.Name(keys.Order[i]));
    }
    if (!SameNameAZ(keys.NameKey(keys.Order[head]), keys.NameKey(keys.Order[i]))) {
      newGroup = true;
      head = i;
      if (found) {
        TResultRec sep;
        std::memset(static_cast<void*>(&sep), 0, sizeof sep);
        sep.Kind = rkSeparator;
        (void)Grouped->Add(&sep);
        found = false;
      }
      continue;
    }
    ++DupCount;
    DupSize += keys.Sizes[static_cast<std::size_t>(keys.Order[i])];
    if (newGroup) {
      newGroup = false;
      ++group;
      append(head);
    }
    append(i);
    found = true;
  }
}

void TDouble::Execute() {
  PrepareRun();
  // Records are only read back after the walk: collect them and write in blocks.
  if (List) (void)List->SetWriteBehind(true);
  ConnectEvents();
  DupCount = 0;
  DupSize = 0;
  Walker.SetArchiveSearch(FuncId, Options.SearchZip != 0);
  Walker.Init(WalkParams(FolderReport::Skip));
  TMsg1 walkProgress;
  walkProgress.Show();
  Walker.Run();
  walkProgress.Hide();
  if (FoundCount < 2 || UserAbort) {
    InfoMsg(9);
    return;
  }

  TMsg2 sorting;
  sorting.SetText(GetMsg(12));
  sorting.Show();
  Ui().ProcessEvents();
  const bool noExtension = (EasyMode == 1 ? Params.Easy.NoExtension : Params.Ext.NoExtension) != 0;
  const SortedKeys keys = SortByName(noExtension);
  sorting.Hide();
  Ui().ProcessEvents();

  TMsg3 scanning;
  scanning.SetLines(GetMsg(15), " ", " ");
  scanning.SetPercent(0);
  scanning.Show();
  Grouped = std::make_unique<TVLM>(sizeof(TResultRec), kGroupedReserve);
  (void)Grouped->SetWriteBehind(true);
  ScanGroups(keys);

  scanning.Hide();
  FinishGroupedRun();
}

}  // namespace nvk
