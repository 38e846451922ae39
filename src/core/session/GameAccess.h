#pragma once
// Short ways from a session to what the engine reads on every play: the rules, the settings,
// the two sides' teams and players.
#include <cstdint>

#include "session/Session.h"

namespace zo {

inline const RulesRecord& Rules(const Session& s) { return s.league.RulesRecord; }
inline const SettingsRecord& Setup(const Session& s) { return s.settings.SettingsRecord; }

// The team record of a team number; team 0 (never a league team) for a number outside the
// table, so a bad number reads an empty team instead of failing.
inline bool IsTeamNumber(const Session& s, int team) {
  return team >= 0 && static_cast<std::size_t>(team) < s.league.TeamTable.size();
}
inline TeamRecord& TeamOf(Session& s, int team) {
  return s.league.TeamTable[static_cast<std::size_t>(IsTeamNumber(s, team) ? team : 0)];
}
inline const TeamRecord& TeamOf(const Session& s, int team) {
  return s.league.TeamTable[static_cast<std::size_t>(IsTeamNumber(s, team) ? team : 0)];
}

// The team playing as side 1 (visitor) or 2 (home).
inline TeamRecord& SideTeam(Session& s, int side) { return TeamOf(s, s.SideTeams[static_cast<std::size_t>(side)]); }
inline const TeamRecord& SideTeam(const Session& s, int side) {
  return TeamOf(s, s.SideTeams[static_cast<std::size_t>(side)]);
}

// The player in roster slot `slot` of side `side`.
inline PlayerRecord& SidePlayer(Session& s, int side, int slot) {
  return s.Rosters[static_cast<std::size_t>(side)][slot];
}
inline const PlayerRecord& SidePlayer(const Session& s, int side, int slot) {
  return s.Rosters[static_cast<std::size_t>(side)][slot];
}
inline std::int16_t& InactiveFlag(Session& s, int side, int slot) {
  return s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)];
}

// The settings by which the computer calls a human-coached side's offense or defense. An
// internet game keeps them off for its whole session without changing the saved settings.
inline bool RunsBothOffenses(const Session& s) {
  return Setup(s).ComputerRunsBothOffenses == 1 && !s.game.InternetHost && !s.game.InternetClient;
}
inline bool RunsBothDefenses(const Session& s) {
  return Setup(s).ComputerRunsBothDefenses == 1 && !s.game.InternetHost && !s.game.InternetClient;
}

// The slot on court at `position` (1..5) of `side`; 0 = empty.
inline int OnCourt(const Session& s, int side, int position) {
  return s.game.Side(side).OnCourtLineups[static_cast<std::size_t>(position)];
}

// The side's own players: slots whose player belongs to the side's team.
inline bool IsOwnPlayer(const Session& s, int side, int slot) {
  return SidePlayer(s, side, slot).TeamNumber == s.SideTeams[static_cast<std::size_t>(side)];
}
// The slots of a side's own players, kept between plays: `OwnPlayerSlots` (engine/PlayCaches.h).

// A narration phrase: draws the variant (always, in its place among the draws) and takes
// the phrase table's text, or `builtIn` when the table holds none there (not loaded).
std::string NarrationPhrase(Session& s, int phrase, std::string_view builtIn);
// The same text in place, without its trailing blanks: for a caller that copies it at once.
std::string_view NarrationPhraseRTrimmed(Session& s, int phrase, std::string_view builtIn);

}  // namespace zo
