/*
 * Inline shortcuts from a Session to the records reached through it; the non-const forms return
 * references, so writing through them changes the session's own data.
 */
#pragma once
// TEMPORARY stand-in until the engine's own access helpers are merged.
#include "app/Session.h"

namespace zo {

inline const RulesRecord& Rules(const Session& s) { return s.league.RulesRecord; }
inline TeamRecord& TeamOf(Session& s, int team) {
  auto& table = s.league.TeamTable;
  // A number outside the table falls back to entry 0: with 31 entries, team 31 gives entry 0, so
  // the table must not be empty.
  if (team < 0 || static_cast<std::size_t>(team) >= table.size()) team = 0;
  return table[static_cast<std::size_t>(team)];
}
// The cast only reuses the range check; nothing is written.
inline const TeamRecord& TeamOf(const Session& s, int team) { return TeamOf(const_cast<Session&>(s), team); }
inline TeamRecord& SideTeam(Session& s, int side) { return TeamOf(s, s.SideTeams[static_cast<std::size_t>(side)]); }
inline const TeamRecord& SideTeam(const Session& s, int side) {
  return TeamOf(s, s.SideTeams[static_cast<std::size_t>(side)]);
}
inline PlayerRecord& SidePlayer(Session& s, int side, int slot) {
  return s.Rosters[static_cast<std::size_t>(side)][slot];
}
inline const PlayerRecord& SidePlayer(const Session& s, int side, int slot) {
  return s.Rosters[static_cast<std::size_t>(side)][slot];
}
// Gives a roster slot, 0 for an empty position.
inline int OnCourt(const Session& s, int side, int position) {
  return s.game.Side(side).OnCourtLineups[static_cast<std::size_t>(position)];
}
inline std::string NarrationPhrase(Session& s, int phrase, std::string_view builtIn) {
  // Chosen before any text is sought, so the random stream moves alike with or without it.
  const int variant = ChoosePhraseVariant(s.rng(), s.settings.SettingsRecord.PhraseVariety);
  if (s.services.PhraseText) {
    std::string text = s.services.PhraseText(s, phrase, variant);
    if (!text.empty()) return text;
  }
  return std::string(builtIn);
}

}  // namespace zo
