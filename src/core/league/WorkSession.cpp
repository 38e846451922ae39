/*
 * Runs a league build on a temporary Session that borrows the owner's data and random stream.
 */
#include "league/WorkSession.h"

#include <system_error>
#include <utility>

#include "session/Session.h"

namespace zo {


WorkSession::WorkSession(Session& owner) : owner_(owner), work_(std::make_unique<Session>()) {
  Session& w = *work_;
  w.settings = owner.settings;
  w.league.ProEraTable = owner.league.ProEraTable;
  w.league.CollegeEraTable = owner.league.CollegeEraTable;
  w.fictionNames = owner.fictionNames;
  w.colleges = owner.colleges;
  w.services = owner.services;
  // Swapped, not copied: the destructor's second swap returns the stream with its draws used up.
  std::swap(w.random, owner_.random);
}

WorkSession::~WorkSession() { std::swap(work_->random, owner_.random); }

}  // namespace zo
