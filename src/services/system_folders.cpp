/*
 * Thin wrappers that pass each request on to the platform folder functions.
 */
#include "services/system_folders.h"

#include "platform/folders.h"

namespace nvk {

std::string GetTempFile() {
  return CreateTempFile();
}
std::string GetWindowsFolder() {
  return WindowsFolder();
}
std::string GetDataFolder() {
  return DataFolder();
}

}  // namespace nvk
