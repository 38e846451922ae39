/*
 * Resolves a mode text and indexes to a pointer at the session's own record, so a write through it
 * changes the loaded data.
 */
#include "rosters/PlayerSource.h"

#include "session/Session.h"

namespace zo {

PlayerRecord* SourcePlayer(Session& session, std::string_view mode, int side, int slot) {
  if (mode == kRosterPlayerMode) {
    if (side < 0 || side >= static_cast<int>(session.Rosters.size())) return nullptr;
    if (slot < 0 || slot >= RosterBlock::kSlots) return nullptr;
    return &session.Rosters[static_cast<std::size_t>(side)][slot];
  }
  // `side` is ignored in this mode; `slot` alone indexes the database.
  if (mode == kDatabasePlayerMode) {
    auto& db = session.league.PlayerDatabase;
    if (slot < 0 || static_cast<std::size_t>(slot) >= db.size()) return nullptr;
    return &db[static_cast<std::size_t>(slot)];
  }
  return nullptr;
}

}  // namespace zo
