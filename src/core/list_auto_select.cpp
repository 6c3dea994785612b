#include "core/list_auto_select.h"

#include <algorithm>

#include "platform/ui_seam.h"
#include "services/messages.h"
#include "services/progress.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

constexpr std::int32_t kPatienceRows = 1000;

// Selects all file rows of rows [first, end) but the kept one.
void SelectInGroup(TFunc& f, std::int32_t first, std::int32_t end, AutoKeep keep,
                   std::vector<std::int32_t>& out) {
  RecordFields fields;
  std::int32_t kept = -1;
  double keptTime = 0;
  for (std::int32_t row = first; row < end; ++row) {
    if (f.GetKind(row) != rkFile || !f.GetRecordFields(row, fields)) continue;
    if (kept < 0) {
      kept = row;
      keptTime = fields.Time;
      continue;
    }
    const bool better = keep == AutoKeep::Latest ? fields.Time > keptTime : fields.Time < keptTime;
    if (better) {
      out.push_back(kept);
      kept = row;
      keptTime = fields.Time;
    } else {
      out.push_back(row);
    }
  }
}

}  // namespace

std::vector<std::int32_t> AutoSelectRows(TFunc& f, AutoKeep keep) {
  UserAbort = false;
  const std::int32_t count = f.RecordCount();
  TMsg2 progress;
  const bool patience = count > kPatienceRows;
  if (patience) {
    progress.SetText(GetMsg(20));
    progress.Show();
  }
  std::vector<std::int32_t> out;
  std::int32_t first = 0;
  for (std::int32_t row = 0; row <= count && !UserAbort; ++row) {
    if (row < count && f.GetKind(row) != rkSeparator) continue;
    SelectInGroup(f, first, row, keep, out);
    first = row + 1;
    Ui().ProcessEvents();
  }
  // The selection of a group is sorted once all are done: kept rows move back in order.
  std::sort(out.begin(), out.end());
  if (patience) progress.Hide();
  return out;
}

}  // namespace nvk
