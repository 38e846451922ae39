#include "league/WorkSession.h"

#include <system_error>
#include <utility>

#include "data/LeagueCommit.h"
#include "data/RecordFile.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

WorkSession::WorkSession(Session& owner) : owner_(owner), work_(std::make_unique<Session>()) {
  Session& w = *work_;
  w.settings = owner.settings;
  w.league.ProEraTable = owner.league.ProEraTable;
  w.league.CollegeEraTable = owner.league.CollegeEraTable;
  w.fictionNames = owner.fictionNames;
  w.colleges = owner.colleges;
  w.services = owner.services;
  std::swap(w.random, owner_.random);
}

WorkSession::~WorkSession() { std::swap(work_->random, owner_.random); }

void MoveIntoPlace(const fs::path& temp, const fs::path& target) {
  std::error_code ec;
  const bool existing = fs::exists(target, ec) && !fs::is_empty(target, ec);
  if (!existing) {
    if (SyncToDisk()) {
      for (const auto& e : fs::directory_iterator(temp))
        if (e.is_regular_file()) SyncFile(e.path());
      SyncFolder(temp);
    }
    if (fs::exists(target, ec)) fs::remove(target, ec);  // an empty folder
    fs::rename(temp, target);
    if (SyncToDisk()) SyncFolder(target.parent_path());
    return;
  }
  LeagueCommit commit(target);
  for (const auto& e : fs::directory_iterator(temp))
    if (e.is_regular_file()) commit.ReplaceFile(e.path().filename().string(), ReadWholeFile(e.path()));
  commit.Commit();
  fs::remove_all(temp, ec);
}

}  // namespace zo
