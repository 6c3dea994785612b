// A temporary folder tree for tests, removed with the object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nvk::test {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& root() const { return root_; }
  // Absolute path of a relative one ("a/b.txt").
  std::string path(std::string_view rel) const;
  // Creates the file with its parent folders.
  std::string file(std::string_view rel, std::string_view content = {});
  std::string folder(std::string_view rel);
  // Sets the modification time, in seconds since the epoch.
  void touch(std::string_view rel, std::int64_t unixSeconds);
  std::string read(std::string_view rel) const;

 private:
  std::string root_;
};

// Sets one environment variable for the life of the object, then restores it.
class EnvVar {
 public:
  EnvVar(const char* name, const std::string& value);
  ~EnvVar();
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// Maps drives for the life of the object: sets NVK_DRIVES (and NVK_DATA_DIR when given),
// rebuilds the drive map and table; restores the previous values afterwards.
class DriveEnv {
 public:
  explicit DriveEnv(const std::string& drives, const std::string& dataDir = {});
  ~DriveEnv();
  DriveEnv(const DriveEnv&) = delete;
  DriveEnv& operator=(const DriveEnv&) = delete;

 private:
  std::string oldDrives_, oldData_;
  bool hadDrives_ = false, hadData_ = false;
};

}  // namespace nvk::test
