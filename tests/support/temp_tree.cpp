/*
 * Creates a uniquely named folder under the system temporary directory for each TempTree and
 * deletes it, with everything inside, on destruction. The path, file, folder, touch and read
 * methods all resolve relative paths against that folder. EnvVar and DriveEnv remember an
 * environment variable's earlier value, or that it was absent, set the new value, and bring back
 * the earlier state on destruction. DriveEnv also rebuilds the drive table on both construction
 * and destruction, so code that reads it sees the current variables.
 */
#include "support/temp_tree.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/drive_map.h"
#include "services/drive_table.h"

namespace fs = std::filesystem;

namespace nvk::test {

TempTree::TempTree() {
  std::string tmpl = (fs::temp_directory_path() / "nvktest-XXXXXX").string();
  // mkdtemp replaces XXXXXX inside the buffer itself, so tmpl then holds the created name; on
  // failure the constructor throws and no object exists.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  root_ = tmpl;
}

TempTree::~TempTree() {
  std::error_code ec;
  // Give back write permission so that read-only fixtures can be removed.
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    // Symlinked folders are skipped so the permissions of targets outside the tree stay unchanged.
    // The error_code overloads keep the destructor from throwing.
    if (it->is_directory(ec) && !it->is_symlink(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(root_, ec);
}

std::string TempTree::path(std::string_view rel) const {
  // Plain concatenation: an absolute rel or one containing ".." is not checked and can point
  // outside the root.
  return root_ + "/" + std::string(rel);
}

std::string TempTree::file(std::string_view rel, std::string_view content) {
  std::string p = path(rel);
  fs::create_directories(fs::path(p).parent_path());
  // trunc replaces an existing file, so calling file again rewrites its content.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return p;
}

std::string TempTree::folder(std::string_view rel) {
  std::string p = path(rel);
  fs::create_directories(p);
  return p;
}

void TempTree::touch(std::string_view rel, std::int64_t unixSeconds) {
  // Access and modification times are both set to the same second; AT_SYMLINK_NOFOLLOW changes a
  // link itself rather than its target.
  struct timespec times[2] = {{unixSeconds, 0}, {unixSeconds, 0}};
  utimensat(AT_FDCWD, path(rel).c_str(), times, AT_SYMLINK_NOFOLLOW);
}

std::string TempTree::read(std::string_view rel) const {
  std::ifstream in(path(rel), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

static void setOrUnset(const char* name, bool had, const std::string& value) {
  if (had)
    setenv(name, value.c_str(), 1);
  else
    unsetenv(name);
}

EnvVar::EnvVar(const char* name, const std::string& value) : name_(name) {
  // old_ is filled only when the variable existed, so the destructor unsets a variable that was
  // absent instead of leaving it set to an empty value.
  if (const char* v = std::getenv(name)) had_ = true, old_ = v;
  setenv(name, value.c_str(), 1);
}

EnvVar::~EnvVar() {
  setOrUnset(name_, had_, old_);
}

DriveEnv::DriveEnv(const std::string& drives, const std::string& dataDir) {
  if (const char* v = std::getenv("NVK_DRIVES")) hadDrives_ = true, oldDrives_ = v;
  if (const char* v = std::getenv("NVK_DATA_DIR")) hadData_ = true, oldData_ = v;
  setenv("NVK_DRIVES", drives.c_str(), 1);
  // An empty dataDir leaves NVK_DATA_DIR untouched; restoring it in the destructor then writes
  // back the same state.
  if (!dataDir.empty()) setenv("NVK_DATA_DIR", dataDir.c_str(), 1);
  ResetDriveTable();
}

DriveEnv::~DriveEnv() {
  setOrUnset("NVK_DRIVES", hadDrives_, oldDrives_);
  setOrUnset("NVK_DATA_DIR", hadData_, oldData_);
  // Reset after both variables are restored, so the table is rebuilt from the earlier values.
  ResetDriveTable();
}

}  // namespace nvk::test
