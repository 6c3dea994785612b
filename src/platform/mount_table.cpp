/*
 * Builds the drive-letter table from the kernel's mount list. ParseMountInfo splits
 * /proc/self/mountinfo into mounts, ClassifyMount gives each one a kind (dkNone gets no letter),
 * and AssignDriveLetters merges them with the saved map text so that letters stay put across runs.
 * DriveMapFromSystem runs these in that order, adds the removable flag from /sys, and drops mounts
 * that are not folders. It rewrites drives.map in the data folder only when the text has changed,
 * writing a ".new" file and renaming it over the map.
 */
#include "platform/mount_table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/folders.h"

namespace nvk {

namespace {

// mountinfo writes blanks, tabs, newlines and backslashes as \ooo.
std::string Unescape(std::string_view s) {
  // Only a backslash followed by three octal digits, the first of them 0-3 (at most 255), is
  // decoded: "\040" gives 4*8 = 32, a blank. Any other backslash is kept as it is.
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '3' && s[i + 2] >= '0' &&
        s[i + 2] <= '7' && s[i + 3] >= '0' && s[i + 3] <= '7') {
      out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Fields are split at single spaces, and empty fields are dropped.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> f;
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    if (end > pos) f.push_back(line.substr(pos, end - pos));
    pos = end + 1;
  }
  return f;
}

// "/media/usb" lies under "/media", but "/mediax" does not.
bool StartsWithFolder(std::string_view path, std::string_view folder) {
  return path == folder || (path.size() > folder.size() &&
                            path.substr(0, folder.size()) == folder && path[folder.size()] == '/');
}

bool UnderAny(std::string_view path, std::initializer_list<std::string_view> folders) {
  for (std::string_view f : folders)
    if (StartsWithFolder(path, f)) return true;
  return false;
}

bool IsRemovableDevice(unsigned major, unsigned minor) {
  // Major 0 is the kernel's number for mounts without a block device, such as tmpfs or nfs.
  if (major == 0) return false;
  char base[64];
  std::snprintf(base, sizeof base, "/sys/dev/block/%u:%u", major, minor);
  // A partition carries the flag on its parent disk.
  for (const char* rel : {"/removable", "/../removable"}) {
    std::ifstream in(std::string(base) + rel);
    int flag = 0;
    if (in >> flag) return flag == 1;
  }
  return false;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a folder counts as a folder.
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<MountPoint> ParseMountInfo(std::string_view text) {
  std::vector<MountPoint> mounts;
  std::map<std::string, std::size_t> byDir;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    std::vector<std::string_view> f = Fields(line);
    // id parent major:minor root mount-point options [optional...] - type source super
    std::size_t dash = 6;
    while (dash < f.size() && f[dash] != "-") ++dash;
    // Lines without a type and source after "-" are skipped, including a short or empty line.
    if (f.size() < 7 || dash + 2 >= f.size()) continue;
    MountPoint m;
    m.Dir = Unescape(f[4]);
    m.FsType = std::string(f[dash + 1]);
    m.Source = Unescape(f[dash + 2]);
    // If the text does not parse, Major and Minor stay 0, which IsRemovableDevice treats as no
    // device.
    std::sscanf(std::string(f[2]).c_str(), "%u:%u", &m.Major, &m.Minor);
    // A later mount on the same folder replaces the earlier one in its first position: for /mnt
    // mounted twice, the second mount's type and source are stored where the first one stood.
    auto [it, fresh] = byDir.try_emplace(m.Dir, mounts.size());
    if (fresh)
      mounts.push_back(std::move(m));
    else
      mounts[it->second] = std::move(m);
  }
  return mounts;
}

TDriveKind ClassifyMount(const MountPoint& m, bool removableDevice) {
  const std::string& t = m.FsType;
  const std::string_view dir = m.Dir;
  // "/" is always fixed, checked before the system trees below.
  if (dir == "/") return dkFixed;
  bool userMedia = UnderAny(dir, {"/media", "/run/media"});
  if (UnderAny(dir, {"/proc", "/sys", "/dev", "/snap", "/boot/efi"})) return dkNone;
  // Everything under /run is dropped except /run/media, before any type is looked at, so even an
  // iso9660 under /run/x gets no letter.
  if (StartsWithFolder(dir, "/run") && !StartsWithFolder(dir, "/run/media")) return dkNone;
  if (t == "iso9660" || t == "udf") return dkCDROM;
  static constexpr std::string_view network[] = {
      "nfs",   "nfs4",      "cifs",           "smb3",       "smbfs", "fuse.sshfs",
      "sshfs", "9p",        "davfs",          "fuse.davfs", "afs",   "ncpfs",
      "ceph",  "glusterfs", "fuse.glusterfs", "fuse.rclone"};
  for (std::string_view n : network)
    if (t == n) return dkRemote;
  if (t == "tmpfs" || t == "ramfs")
    return dir == "/tmp" || userMedia || StartsWithFolder(dir, "/mnt") ? dkRAMDisk : dkNone;
  // The "cgroup" prefix covers both cgroup and cgroup2.
  if (t == "squashfs" || t == "overlay" || t == "autofs" || t.rfind("cgroup", 0) == 0)
    return dkNone;
  // What is left needs a /dev/ source to count as a drive.
  bool blockDevice = m.Source.rfind("/dev/", 0) == 0;
  if (!blockDevice) return dkNone;
  return removableDevice || userMedia ? dkRemovable : dkFixed;
}

DriveMapTable AssignDriveLetters(const std::vector<MountPoint>& mounts,
                                 const std::vector<TDriveKind>& kinds, std::string& mapText) {
  DriveMapTable table;
  // Letters A to Z; C is always "/", and A and B are never given out, since the assignment starts
  // at D (index 3).
  for (int i = 0; i < 26; ++i)
    table[static_cast<std::size_t>(i)].Letter = static_cast<char>('A' + i);
  table[2].Kind = dkFixed;
  table[2].Root = "/";

  // Letters of earlier runs keep their folder and kind.
  std::istringstream saved(mapText);
  std::string line;
  while (std::getline(saved, line)) {
    // A saved line is "L=root:kind" with L in D-Z. The kind follows the last ':', so
    // "E=/media/a:b:removable" keeps the root "/media/a:b". For a repeated letter, the last line
    // wins.
    if (line.size() < 4 || line[1] != '=' || line[0] < 'D' || line[0] > 'Z') continue;
    std::size_t colon = line.rfind(':');
    TDriveKind kind = dkFixed;
    if (colon == std::string::npos || colon < 2 ||
        !KindFromName(std::string_view(line).substr(colon + 1), kind))
      continue;
    DriveMapping& e = table[static_cast<std::size_t>(line[0] - 'A')];
    e.Kind = kind;
    e.Root = line.substr(2, colon - 2);
  }

  for (std::size_t i = 0; i < mounts.size(); ++i) {
    if (kinds[i] == dkNone || mounts[i].Dir == "/") continue;
    DriveMapping* slot = nullptr;
    // A mount that already holds a letter keeps it and has its kind refreshed.
    for (DriveMapping& e : table)
      if (e.Kind != dkNone && e.Root == mounts[i].Dir) slot = &e;
    // Otherwise the first free letter from D is taken.
    for (std::size_t l = 3; !slot && l < 26; ++l)
      if (table[l].Kind == dkNone) slot = &table[l];
    // Once the letters run out, the remaining mounts get none. Saved letters whose folder is not
    // mounted keep their slot and kind.
    if (!slot) break;  // all letters in use
    slot->Kind = kinds[i];
    slot->Root = mounts[i].Dir;
  }

  std::string out;
  // The map is written in letter order, so mapText changes whenever a letter is added or the saved
  // text differs in order or form.
  for (std::size_t l = 3; l < 26; ++l)
    if (table[l].Kind != dkNone)
      out += std::string(1, table[l].Letter) + "=" + table[l].Root + ":" +
             std::string(KindName(table[l].Kind)) + "\n";
  mapText = out;
  return table;
}

DriveMapTable DriveMapFromSystem() {
  std::string info;
  {
    // If the file cannot be read, the text stays empty and no mount gets a letter.
    std::ifstream in("/proc/self/mountinfo", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    info = ss.str();
  }
  std::vector<MountPoint> mounts = ParseMountInfo(info);
  std::vector<TDriveKind> kinds;
  kinds.reserve(mounts.size());
  for (const MountPoint& m : mounts) {
    TDriveKind kind = ClassifyMount(m, IsRemovableDevice(m.Major, m.Minor));
    // Files bind-mounted into containers are no drives.
    if (kind != dkNone && !IsFolder(m.Dir)) kind = dkNone;
    kinds.push_back(kind);
  }

  // DataFolder ends in "/".
  std::string mapFile = DataFolder() + "drives.map";
  std::string mapText, before;
  {
    std::ifstream in(mapFile, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    mapText = before = ss.str();
  }
  DriveMapTable table = AssignDriveLetters(mounts, kinds, mapText);
  if (mapText != before) {
    std::string tmp = mapFile + ".new";
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << mapText;
    out.close();
    // On a failed write or rename the temporary file is removed and the old map stays. The rename
    // replaces the map in one step, so no reader sees a partial file.
    if (!out || std::rename(tmp.c_str(), mapFile.c_str()) != 0) std::remove(tmp.c_str());
  }
  return table;
}

}  // namespace nvk
