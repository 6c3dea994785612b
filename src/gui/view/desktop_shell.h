// The desktop's side of opening and starting files, behind an interface that tests replace.
#pragma once

#include <string>
#include <vector>

namespace nvk::gui {

class DesktopShell {
 public:
  virtual ~DesktopShell() = default;
  // Opens the file with the desktop's program for its type; false when no program is
  // known for the type or it could not be started.
  virtual bool Open(const std::string& linuxPath);
  // Starts program with args in folder, not waiting for it; false when it cannot start.
  virtual bool Start(const std::string& program, const std::vector<std::string>& args,
                     const std::string& folder);
  // Plays a WAV file to its end when that is possible; nothing otherwise.
  virtual void PlaySound(const std::string& linuxPath);
};

// The shell in force: the desktop's until SetDesktopShell installs another.
DesktopShell& Shell();
// Installs shell (not owned); nullptr restores the desktop's.
void SetDesktopShell(DesktopShell* shell);

}  // namespace nvk::gui
