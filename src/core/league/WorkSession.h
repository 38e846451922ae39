#pragma once
// Building a league away from the active one: a working session of its own in a hidden folder
// beside the league's final place, then moved into place whole. New leagues and the roll to a
// new season share it, so a failure or a Cancel part-way never leaves a half-built league where
// a league is looked for.
#include <filesystem>
#include <memory>

namespace zo {

struct Session;

// The working session a league is built in: the caller's settings, era tables, word lists and
// random stream, a league of its own. The random stream goes back to the caller whatever
// happens.
class WorkSession {
 public:
  explicit WorkSession(Session& owner);
  ~WorkSession();
  WorkSession(const WorkSession&) = delete;
  WorkSession& operator=(const WorkSession&) = delete;
  Session& operator*() { return *work_; }

 private:
  Session& owner_;
  std::unique_ptr<Session> work_;
};

// Moves the built league from `temp` into place: a missing or empty folder by renaming the
// temporary one, an existing folder's files through one league commit (the files the build
// does not write stay as they are).
void MoveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target);

}  // namespace zo
