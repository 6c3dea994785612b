/*
 * Converts between the engine's drive-letter paths and Linux paths through the current drive map.
 * ToLinuxPath appends a path's parts to its letter's root, and ToWinPath normalises a Linux path
 * and picks the mapped root that is its longest prefix. In both, ".." is resolved on the text
 * alone and never climbs above the drive's root. ShownPath and OwnFilePath build on ToLinuxPath,
 * for display and for the program's own files.
 */
#include "platform/paths.h"

#include <vector>

#include "platform/drive_map.h"

namespace nvk {

namespace {

// Splits at any of seps and resolves "." and ".." by the text alone; ".." never climbs
// above the drive's root, so a path cannot leave its drive.
std::vector<std::string_view> Components(std::string_view path, std::string_view seps) {
  std::vector<std::string_view> parts;
  std::size_t pos = 0;
  // The `<=` lets the part after a final separator be handled too. "/a/./b/../c" gives ["a","c"],
  // and "/../x" gives ["x"].
  while (pos <= path.size()) {
    std::size_t end = path.find_first_of(seps, pos);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(pos, end - pos);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    pos = end + 1;
  }
  return parts;
}

bool UnderRoot(std::string_view path, const std::string& root) {
  // "/" holds every path. Otherwise the match must end at a separator: "/srv/c" holds "/srv/c/A"
  // but not "/srv/cd".
  if (root == "/") return true;
  return path.substr(0, root.size()) == root &&
         (path.size() == root.size() || path[root.size()] == '/');
}

}  // namespace

std::optional<std::string> ToLinuxPath(std::string_view winPath) {
  if (winPath.size() < 2 || winPath[1] != ':') return std::nullopt;
  const DriveMapping& drive = DriveOf(winPath[0]);
  if (drive.Kind == dkNone) return std::nullopt;
  std::string_view rest = winPath.substr(2);
  // "C:A", a path relative to the drive, is refused.
  if (!rest.empty() && rest[0] != '\\' && rest[0] != '/') return std::nullopt;
  // The parts are appended as they come; ".." takes the last one back off.
  std::string out = drive.Root == "/" ? std::string() : drive.Root;
  const std::size_t base = out.size();
  out.reserve(base + rest.size() + 1);
  for (std::size_t pos = 0; pos <= rest.size();) {
    std::size_t end = pos;
    while (end < rest.size() && rest[end] != '\\' && rest[end] != '/') ++end;
    const std::string_view part = rest.substr(pos, end - pos);
    if (part == "..") {
      // The last '/' past base is the one appended with the last part, so only that part is
      // removed.
      if (out.size() > base) out.resize(out.rfind('/'));
    } else if (!part.empty() && part != ".") {
      out += '/';
      out += part;
    }
    pos = end + 1;
  }
  if (out.empty()) out = "/";
  return out;
}

std::optional<std::string> ToWinPath(std::string_view linuxPath) {
  if (linuxPath.empty() || linuxPath[0] != '/') return std::nullopt;
  std::vector<std::string_view> parts = Components(linuxPath, "/");
  std::string normal;
  for (std::string_view part : parts) {
    normal += '/';
    normal += part;
  }
  if (normal.empty()) normal = "/";

  const DriveMapping* best = nullptr;
  // The longest root wins: with C at "/" and D at "/srv/c", "/srv/c/A" becomes "D:\A".
  for (const DriveMapping& d : CurrentDriveMap())
    if (d.Kind != dkNone && UnderRoot(normal, d.Root) &&
        (!best || d.Root.size() > best->Root.size()))
      best = &d;
  if (!best) return std::nullopt;

  std::string out{best->Letter, ':'};
  std::string_view rest =
      std::string_view(normal).substr(best->Root == "/" ? 0 : best->Root.size());
  for (std::string_view part : Components(rest, "/")) {
    // A Linux name holding a backslash has no engine form.
    if (part.find('\\') != std::string_view::npos) return std::nullopt;
    out += '\\';
    out += part;
  }
  // A drive's root gives "D:\", not "D:".
  if (out.size() == 2) out += '\\';
  return out;
}

std::string ShownPath(std::string_view winPath) {
  const std::optional<std::string> shown = ToLinuxPath(winPath);
  if (!shown) return std::string(winPath);
  const char last = winPath.back();
  // "C:\A\" gives "/srv/c/A/"; "C:\" gives "/", which already ends in '/'.
  if ((last == '\\' || last == '/') && shown->back() != '/') return *shown + '/';
  return *shown;
}

bool HasDriveLetter(std::string_view name) {
  if (name.size() < 2 || name[1] != ':') return false;
  const char c = name[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::optional<std::string> OwnFilePath(std::string_view name, std::string_view baseFolder) {
  if (name.empty()) return std::nullopt;
  if (HasDriveLetter(name)) return ToLinuxPath(name);
  if (name[0] == '/') return std::string(name);
  if (baseFolder.empty()) return std::nullopt;
  // The base is resolved the same way, with no base of its own, so a relative baseFolder gives an
  // empty result.
  std::optional<std::string> base = OwnFilePath(baseFolder);
  if (!base) return std::nullopt;
  if (base->back() != '/') *base += '/';
  return *base + std::string(name);
}

}  // namespace nvk
