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

// The built league is moved into place by `MoveLeagueIntoPlace` (league/LeagueFolderMove.h).

}  // namespace zo
