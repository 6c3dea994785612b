// TDouble: duplicates by name, files of equal name (ignoring case, optionally the
// extension) in numbered groups.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "searches/duplicate_search.h"

namespace nvk {

class TDouble : public TDuplicateSearch {
 public:
  static constexpr std::uint16_t kGroupedReserve = 1000;

  TDouble();

  void ConnectEvents() override;
  void Execute() override;
  // While every record of a walk with data later is a plain file row, it is only noted: the
  // walk list is not read back then. The first other record adds the noted ones before it.
  void AddRecord(const std::string& folder, const TFileInfo& entry) override;

 private:
  // The walk list's keys in sort order: the upper-cased Name, equal names in walk order.
  // The texts lie in one block; each position knows where its own are.
  struct KeyTexts {
    std::size_t Name = 0, Key = 0;  // offsets of Name (its upper case follows) and name key
    std::uint8_t NameLength = 0, KeyLength = 0;
  };
  struct SortedKeys {
    std::vector<std::int32_t> Order;         // walk-list index per position
    std::vector<std::uint8_t> SameAsBefore;  // per position: the key equals the one before
    std::vector<KeyTexts> Texts;             // per walk-list index
    std::string Block;
    std::string_view Name(std::int32_t index) const {
      const KeyTexts& t = Texts[static_cast<std::size_t>(index)];
      return {Block.data() + t.Name, t.NameLength};
    }
    std::string_view Upper(std::int32_t index) const {
      const KeyTexts& t = Texts[static_cast<std::size_t>(index)];
      return {Block.data() + t.Name + t.NameLength, t.NameLength};
    }
    std::string_view NameKey(std::int32_t index) const {
      const KeyTexts& t = Texts[static_cast<std::size_t>(index)];
      return {Block.data() + t.Key, t.KeyLength};
    }
  };
  SortedKeys SortByName(bool noExtension);
  void ScanGroups(const SortedKeys& keys);
  // The walk's record count: noted records are not in List.
  std::int32_t WalkCount() const;
  // Notes the Linux and the record folder of the record taken last (walks with data later).
  void NoteFolder(const std::string& folder);
  // Adds the noted records to List in walk order, each as AddRecord made it, and stops noting.
  void AddNotedRecords();
  // A noted record as AddRecord makes it, without Size, Attr and Time.
  TResultRec NotedRecord(std::int32_t index, std::string_view name) const;
  std::string_view NotedName(std::int32_t index) const;
  // Looks up the data of every record that meets another of its key, in walk order.
  void FetchGrouped(const SortedKeys& keys);
  // Fills in the fetched data of a walk-list record; false when its file is gone.
  bool FetchedData(std::int32_t index, TResultRec& rec) const;
  // The walk-list record at index: made from the noted name and folder when the walk noted
  // them all, else read from the list.
  TResultRec RecordOf(std::int32_t index, const SortedKeys& keys);

  // The walk judges by name alone: file data is fetched for grouped records only.
  bool dataLater_ = false;
  std::vector<std::string> linuxFolders_;
  std::vector<std::string> winFolders_;     // the records' Folder field, per linuxFolders_
  std::vector<std::int32_t> recordFolder_;  // per walk-list index, into linuxFolders_
  std::string lastFolder_;                  // the record folder of linuxFolders_.back()
  // Names of the walk's records, one after another, while every record is a plain file row
  // that its name and folder make again; such records are not added to List.
  bool noted_ = false;
  std::string names_;
  std::vector<std::size_t> nameEnds_;
  // What the walk gave of the noted records' data, for adding them to List after all.
  std::vector<std::uint16_t> attrs_;
  struct WalkData {
    std::int32_t Index = 0;
    std::int64_t Size = 0;
    double Date = 0;
  };
  std::vector<WalkData> walkData_;  // only records with a size or date, by Index
  struct Fetched {
    std::int32_t Index = 0;  // walk-list index
    bool Found = false;
    std::int64_t Size = 0;
    std::uint16_t Attr = 0;
    double Date = 0;
  };
  std::vector<Fetched> fetched_;  // by Index
};

}  // namespace nvk
