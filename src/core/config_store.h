// TIni: the configuration file, a directory of up to 50 keyed fixed-size records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/record_store.h"
#include "platform/byte_strings.h"

namespace nvk {

inline constexpr int kIniSlots = 50;
inline constexpr std::size_t kIniKeyLength = 10;
inline constexpr std::string_view kConfigFileName = "NVK_V280.CFG";

// The directory at the start of the file.
struct [[gnu::packed]] TIniDir {
  std::uint8_t Used[kIniSlots] = {};  // 1 in use, 0 free
  PStr<kIniKeyLength> Keys[kIniSlots];
  std::uint32_t Offsets[kIniSlots] = {};
  std::uint32_t NextFree = 0;
};
static_assert(sizeof(PStr<kIniKeyLength>) == 11);
static_assert(sizeof(TIniDir) == 804);
static_assert(offsetof(TIniDir, Used) == 0);
static_assert(offsetof(TIniDir, Keys) == 50);
static_assert(offsetof(TIniDir, Offsets) == 600);
static_assert(offsetof(TIniDir, NextFree) == 800);

// ReadOnly opens an existing file only and never writes it (the command line reads its
// options without touching the file).
enum class IniAccess { ReadWrite, ReadOnly };

class TIni : public RecordStore {
 public:
  // Opens or creates fileName in the data folder.
  explicit TIni(std::string_view fileName = kConfigFileName,
                IniAccess access = IniAccess::ReadWrite);
  ~TIni() override;
  TIni(const TIni&) = delete;
  TIni& operator=(const TIni&) = delete;

  // Copies the record under key (cut to 10 bytes); false when there is none, or when size
  // would reach past it into the next record.
  bool Load(std::string_view key, void* buf, std::size_t size) override;
  // Writes the record under key; a new key takes the next slot and the end of the file.
  // False when closed or read-only, when all 50 slots are taken, or when size is larger than
  // the key's record (it would overwrite the next record).
  bool Store(std::string_view key, const void* buf, std::size_t size) override;

  // Writes the directory back and closes the file; later calls fail.
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  bool IsReadOnly() const { return readOnly_; }
  const std::string& Path() const { return path_; }

 private:
  void OpenOrCreate();
  void OpenReadOnly();
  void ReadDirectory();
  std::optional<int> FindSlot(std::string_view key) const;
  std::size_t RecordSize(int slot) const;
  bool WriteDirectory();

  std::string path_;
  int fd_ = -1;
  bool readOnly_ = false;
  std::uint64_t fileSize_ = 0;
  TIniDir dir_;
};

}  // namespace nvk
