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

 private:
  // The walk list's keys in sort order: the upper-cased Name, equal names in walk order.
  // The texts lie in one block; each position knows where its own are.
  struct KeyTexts {
    std::size_t Name = 0, Key = 0;  // offsets of Name (its upper case follows) and name key
    std::uint8_t NameLength = 0, KeyLength = 0;
  };
  struct SortedKeys {
    std::vector<std::int32_t> Order;  // walk-list index per position
    std::vector<KeyTexts> Texts;      // per walk-list index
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
  // Notes the name and the Linux folder of the walk-list record added last (walks with data
  // later).
  void NoteRecord();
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
  // Names of the walk-list records, one after another, while every record is a plain file
  // row that its name and folder make again; the list is then not read after the walk.
  bool noted_ = false;
  std::string names_;
  std::vector<std::size_t> nameEnds_;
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
