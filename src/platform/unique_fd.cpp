/*
 * Move-only owner of one descriptor: Release hands it out without closing it, and Reset closes the
 * held descriptor before taking another.
 */
#include "platform/unique_fd.h"

#include <unistd.h>

namespace nvk {

UniqueFd& UniqueFd::operator=(UniqueFd&& o) noexcept {
  if (this != &o) Reset(o.Release());
  return *this;
}

int UniqueFd::Release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

bool UniqueFd::Reset(int fd) {
  bool ok = true;
  if (fd_ >= 0) ok = ::close(fd_) == 0;
  fd_ = fd;
  return ok;
}

}  // namespace nvk
