#pragma once
// An advisory lock on a league folder, held while a season run plays its games, so that two runs
// (two windows, a window and the command line, two command lines) never play and write the same
// league at once. The lock is the folder's own (no lock file is left behind) and is let go with
// the object or, after a crash or a kill, with the process.
#include <string>

namespace zo {

class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // True when another holder has the folder: the caller must not go on. A folder that cannot be
  // opened is not busy (whoever uses it finds out why).
  bool Busy() const { return busy_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace zo
