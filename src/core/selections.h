// TSelections: the selected rows of a list control as a table of merged, ordered ranges.
// Its size does not depend on the number of rows; it never holds more than kMaxRanges.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace nvk {

class TSelections {
 public:
  static constexpr std::size_t kMaxRanges = 20000;

  struct Range {
    std::int32_t First = 0;
    std::int32_t Count = 0;
    std::int32_t End() const { return First + Count; }  // one past the last row
  };

  // Whether a row may never be selected.
  using ProtectFn = std::function<bool(std::int32_t row)>;
  // Called once per row that enters (true) or leaves (false) the selection.
  using NotifyFn = std::function<void(std::int32_t row, bool selected)>;

  void SetProtect(ProtectFn protect) { protect_ = std::move(protect); }
  void SetNotify(NotifyFn notify) { notify_ = std::move(notify); }

  // Adds rows first .. first+count-1 without the protected ones. False, with the selection
  // unchanged, when count is below 1 or the ranges would not fit the table.
  bool Select(std::int32_t first, std::int32_t count);
  // Takes one row out; false when that would split a range of a full table.
  bool Deselect(std::int32_t row);
  void Clear();
  // Every unprotected row of a list of rowCount rows.
  bool SelectAll(std::int32_t rowCount);
  // Row by row: selected rows leave, others enter; stops at the first request that fails.
  bool Invert(std::int32_t rowCount);
  // Drops the rows at and beyond rowCount (the list became shorter).
  void Truncate(std::int32_t rowCount);

  bool IsSelected(std::int32_t row) const;
  std::int64_t Count() const { return count_; }
  const std::vector<Range>& Ranges() const { return ranges_; }
  // The n-th selected row (0-based) in list order; -1 when there are fewer.
  std::int32_t NthSelected(std::int64_t n) const;

 private:
  bool Protected(std::int32_t row) const { return protect_ && protect_(row); }
  void Notify(std::int32_t row, bool selected) const {
    if (notify_) notify_(row, selected);
  }
  // Select for one run of unprotected rows, merged in place.
  bool SelectRun(Range run);
  // Index of the first range that ends after row.
  std::size_t LowerRange(std::int32_t row) const;

  std::vector<Range> ranges_;
  std::int64_t count_ = 0;
  ProtectFn protect_;
  NotifyFn notify_;
};

}  // namespace nvk
