// TAbgleich: the group synchronisation search. Walks with TFF2, sorts the files and keeps
// the groups of same-named files of one language whose contents differ.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/search_function.h"
#include "lists/result_records.h"
#include "searches/sync_groups.h"
#include "searches/sync_walker.h"

namespace nvk {

// What the window reads of a row.
struct SyncRowFields {
  std::string Name, Folder, Language, Version;
  std::uint16_t Attr = 0;
  std::int64_t Size = 0;
  double Time = 0;
  std::uint32_t Colour = 0;
  bool Master = false;
};

class TAbgleich : public TFunc {
 public:
  static constexpr std::uint16_t kWalkReserve = 10000;
  static constexpr std::uint16_t kGroupReserve = 1000;

  TAbgleich();
  ~TAbgleich() override;

  void ConnectEvents() override;
  void AddRecord(const std::string& folder, const TFileInfo& entry) override;
  void ShowProgress(const std::string& folder) override;
  void Execute() override;
  bool GetRecordFields(std::int32_t index, RecordFields& out) override;
  FormattedRow FormatRecord(std::int32_t index) override;
  FormattedRow FormatRecordSeparated(std::int32_t index, std::string_view separator) override;
  bool IsMarked(std::int32_t index) override;
  void MarkDeleted(std::int32_t index) override;
  void Rename(std::int32_t index, std::string_view folder, std::string_view name) override;
  std::uint8_t GetKind(std::int32_t index) override;

  // The walk's per-file handler: one excluded row per file.
  void OnSyncFile(const std::string& folder, const SyncEntry& entry);

  // Rows of the group list.
  bool ReadRow(std::int32_t index, TSyncRec& rec);
  bool WriteRow(std::int32_t index, const TSyncRec& rec);
  // Fields of a row of state 0, 3, 4 or 5; false for separators and outside the list.
  bool GetRowFields(std::int32_t index, SyncRowFields& out);
  // Sets the state with its colour and stores the row.
  void SetState(std::int32_t index, std::uint8_t state);
  // Bounds of the group around index: back and forward while the group number stays.
  std::int32_t FirstOfGroup(std::int32_t index);
  std::int32_t LastOfGroup(std::int32_t index);
  // Included rows of the group starting at first, the master not counted.
  std::int32_t IncludedCount(std::int32_t first);

  std::unique_ptr<TVLM> GroupList;  // the groups; kept until the next run
  std::unique_ptr<TVLM> WalkList;   // the walked files, during a run
  std::int32_t FileCount = 0;       // files placed as differing from their group's first

 private:
  std::unique_ptr<TFF2> walker2_;
};

}  // namespace nvk
