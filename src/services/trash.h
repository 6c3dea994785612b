// The recycle bin: the freedesktop.org trash, entered by rename only.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace nvk {

// Moves the file at linuxPath into the trash of its file system: the home trash for files on
// the file system of the data home, else the trash at the top of the file's own file system.
// Its .trashinfo is written first; the file is then renamed into the trash, never copied.
// False when it cannot go there: the file then stays where it is and no .trashinfo remains.
[[nodiscard]] bool RecycleFile(const std::string& linuxPath);

// $XDG_DATA_HOME/Trash (an absolute XDG_DATA_HOME only), else $HOME/.local/share/Trash.
std::optional<std::string> HomeTrashFolder();

// The trash of the file system mounted at topdir for user uid: "$topdir/.Trash/$uid" when
// .Trash is a real folder (no link) with the sticky bit, else "$topdir/.Trash-$uid"; each is
// created when missing. Nothing when neither is a real folder of ours.
std::optional<std::string> TopdirTrashFolder(const std::string& topdir, uid_t uid);

// The Path value of a .trashinfo: every byte but letters, digits, "-._~" and "/" as %XX.
std::string EncodeTrashPath(std::string_view path);
// The whole .trashinfo text for an encoded path and a local deletion time.
std::string TrashInfoText(std::string_view encodedPath, const std::tm& deletion);

// Moves linuxPath into trashFolder (its files/ and info/ made when missing) under a free
// name; originalPath is what the .trashinfo records (absolute, or relative to the top).
[[nodiscard]] bool MoveIntoTrash(const std::string& linuxPath, const std::string& trashFolder,
                                 const std::string& originalPath);

}  // namespace nvk
