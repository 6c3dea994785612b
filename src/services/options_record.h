// The options record and its one global; header-only so that every library can read it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nvk {

struct [[gnu::packed]] TOptionsRec {
  std::uint8_t Reserved0 = 0;
  std::uint8_t ConfirmDelete = 1;    // ask before deleting files
  std::uint8_t UseRecycleBin = 1;    // delete to the trash
  std::uint8_t ConfirmReadOnly = 1;  // ask before deleting read-only files
  std::uint8_t ConfirmSystem = 1;    // ask before deleting system files
  std::uint8_t MessageSet = 1;       // message table set, 1 or 2
  std::uint8_t ShowHints = 1;
  std::uint8_t ConfirmAbort = 1;  // ask before a Cancel stops a run
  std::uint8_t SearchZip = 1;     // walk into zip archives
  std::uint8_t Reserved9[301] = {};
};
static_assert(sizeof(TOptionsRec) == 310);
static_assert(offsetof(TOptionsRec, ConfirmDelete) == 1);
static_assert(offsetof(TOptionsRec, UseRecycleBin) == 2);
static_assert(offsetof(TOptionsRec, ConfirmReadOnly) == 3);
static_assert(offsetof(TOptionsRec, ConfirmSystem) == 4);
static_assert(offsetof(TOptionsRec, MessageSet) == 5);
static_assert(offsetof(TOptionsRec, ShowHints) == 6);
static_assert(offsetof(TOptionsRec, ConfirmAbort) == 7);
static_assert(offsetof(TOptionsRec, SearchZip) == 8);
static_assert(offsetof(TOptionsRec, Reserved9) == 9);

// The options in force; the defaults until the configuration is loaded.
inline TOptionsRec Options{};

// Puts the defaults back (tests, start-up without a configuration).
inline void ResetOptions() {
  Options = TOptionsRec{};
}

}  // namespace nvk
