/*
 * Builds and caches a table mapping letters A to Z to Linux folders and drive kinds, from the
 * NVK_DRIVES variable or else from the system mount table. The table and the problems met while
 * parsing NVK_DRIVES live in one process-wide state: CurrentDriveMap fills it on first use,
 * ReloadDriveMap empties it so the next use rebuilds, and RefreshDriveMap rebuilds at once with a
 * time limit on the mount-table read. DriveOf and DriveMapProblems both go through
 * CurrentDriveMap, so neither sees an unbuilt table.
 */
#include "platform/drive_map.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "platform/mount_table.h"

namespace nvk {

namespace {

// Table stays empty until the first build; Problems is only filled when NVK_DRIVES is parsed.
struct DriveMapState {
  std::optional<DriveMapTable> Table;
  std::vector<std::string> Problems;
};

DriveMapState& State() {
  static DriveMapState state;
  return state;
}

DriveMapTable EmptyTable() {
  DriveMapTable t;
  // Every slot gets its letter but keeps Kind dkNone, so an unmapped entry still tells which
  // letter it is.
  for (int i = 0; i < 26; ++i) t[static_cast<std::size_t>(i)].Letter = static_cast<char>('A' + i);
  return t;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Trailing slashes go but a lone "/" stays, e.g. "/mnt/usb//" becomes "/mnt/usb".
std::string NormalRoot(std::string_view root) {
  while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
  return std::string(root);
}

}  // namespace

bool KindFromName(std::string_view name, TDriveKind& kind) {
  static constexpr std::pair<std::string_view, TDriveKind> names[] = {
      {"fixed", dkFixed},   {"removable", dkRemovable}, {"cdrom", dkCDROM},
      {"remote", dkRemote}, {"ramdisk", dkRAMDisk},
  };
  // Matching is exact and case-sensitive, so "Removable" is unknown.
  for (const auto& [n, k] : names)
    if (n == name) {
      kind = k;
      return true;
    }
  return false;
}

std::string_view KindName(TDriveKind kind) {
  switch (kind) {
    case dkRemovable:
      return "removable";
    case dkFixed:
      return "fixed";
    case dkCDROM:
      return "cdrom";
    case dkRemote:
      return "remote";
    case dkRAMDisk:
      return "ramdisk";
    case dkNone:
      break;
  }
  // dkNone and any value outside the enum both give "none".
  return "none";
}

DriveMapTable ParseDriveSpec(std::string_view drives, std::vector<std::string>& problems) {
  DriveMapTable table = EmptyTable();
  while (!drives.empty()) {
    std::size_t semi = drives.find(';');
    std::string_view item = Trim(drives.substr(0, semi));
    // The last item has no ';' after it, so the rest becomes empty and the loop ends; empty items
    // from ";;" are skipped without a problem.
    drives = semi == std::string_view::npos ? std::string_view() : drives.substr(semi + 1);
    if (item.empty()) continue;
    auto skip = [&](const char* why) {
      problems.push_back("NVK_DRIVES item \"" + std::string(item) + "\": " + why);
    };
    std::size_t eq = item.find('=');
    // The '=' must be the second character, so "CD=/x" and "/x" are both rejected.
    if (eq != 1) {
      skip("expected a drive letter, \"=\" and a folder");
      continue;
    }
    char letter = item[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') {
      skip("the drive letter must be A to Z");
      continue;
    }
    std::string_view root = Trim(item.substr(2));
    TDriveKind kind = dkFixed;
    // A kind follows the last ":" when no "/" comes after it.
    std::size_t colon = root.rfind(':');
    // e.g. "/mnt/usb:removable" yields kind removable and root "/mnt/usb", while "/srv/a:b/c" has
    // a '/' after the colon and is taken whole as the folder.
    if (colon != std::string_view::npos && root.find('/', colon) == std::string_view::npos) {
      if (!KindFromName(Trim(root.substr(colon + 1)), kind)) {
        skip("unknown drive kind");
        continue;
      }
      root = Trim(root.substr(0, colon));
    }
    if (root.empty() || root.front() != '/') {
      skip("the folder must be an absolute path");
      continue;
    }
    DriveMapping& entry = table[static_cast<std::size_t>(letter - 'A')];
    // The first item for a letter wins; later ones only add a problem.
    if (entry.Kind != dkNone) {
      skip("the drive letter is mapped twice");
      continue;
    }
    entry.Kind = kind;
    entry.Root = NormalRoot(root);
  }
  return table;
}

void ReloadDriveMap() {
  State().Table.reset();
  State().Problems.clear();
}

bool RefreshDriveMap(int timeoutMs) {
  const char* drives = std::getenv("NVK_DRIVES");
  // A non-empty NVK_DRIVES takes precedence and is parsed at once, without the time limit.
  if (drives && *drives) {
    ReloadDriveMap();
    CurrentDriveMap();
    return true;
  }
  // Reading the mount table looks at every mount point, and a hung network mount can
  // block that: the reading runs on its own thread, and the map in force stays when it is
  // late.
  auto reading = std::make_shared<std::promise<DriveMapTable>>();
  std::future<DriveMapTable> table = reading->get_future();
  // The shared_ptr keeps the promise alive in the detached thread after this function returns, so
  // a late reading still has a place to put its value, which is then dropped.
  std::thread([reading] { reading->set_value(DriveMapFromSystem()); }).detach();
  if (table.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready)
    return false;
  State().Table = table.get();
  // Problems left from an earlier NVK_DRIVES parse no longer apply to a table from the mount
  // table.
  State().Problems.clear();
  return true;
}

const DriveMapTable& CurrentDriveMap() {
  DriveMapState& st = State();
  if (st.Table) return *st.Table;
  const char* drives = std::getenv("NVK_DRIVES");
  // An empty NVK_DRIVES counts as unset.
  if (drives && *drives)
    st.Table = ParseDriveSpec(drives, st.Problems);
  else
    st.Table = DriveMapFromSystem();
  return *st.Table;
}

const std::vector<std::string>& DriveMapProblems() {
  CurrentDriveMap();
  return State().Problems;
}

const DriveMapping& DriveOf(char letter) {
  static const DriveMapping none{};
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  // Anything but a letter gets the shared dkNone entry whose Letter is 0.
  if (letter < 'A' || letter > 'Z') return none;
  return CurrentDriveMap()[static_cast<std::size_t>(letter - 'A')];
}

}  // namespace nvk
