#pragma once
// Small helpers shared by the play-resolution routines (chances, weights, coverage,
// assists and blocks): whole-number rounding of the step lists, the era row of a player's
// season, and the players and teams of the current play.
#include <cstdint>
#include <string_view>

#include "session/Session.h"
#include "data/EraTable.h"
#include "data/NumText.h"
#include "session/GameAccess.h"

namespace zo::resolution {

// A step that mixes in a real value rounds to the nearest whole number, halves to even.
// The routines round dozens of times a play, nearly always within the field's range: the
// rounding and saturation of the other values are kept out of line, so each step stays a
// few instructions and the routines' code small.
[[gnu::cold]] std::int32_t Round32Outside(double v);
[[gnu::cold]] std::int16_t Round16Outside(double v);
#if defined(__SSE2__)
// The hardware's conversion rounds as RoundHalfEven does and gives the lowest 32-bit value for
// NaN and for a value it cannot hold: its result tells the few values to take out of line,
// without comparing the value with the limits first.
inline std::int32_t Round32(double v) {
  const std::int32_t r = _mm_cvtsd_si32(_mm_set_sd(v));
  if (r != INT32_MIN) [[likely]]
    return r;
  return Round32Outside(v);
}
inline std::int16_t Round16(double v) {
  const std::int32_t r = _mm_cvtsd_si32(_mm_set_sd(v));
  if (r >= INT16_MIN && r <= INT16_MAX) [[likely]]
    return static_cast<std::int16_t>(r);
  return Round16Outside(v);
}
#else
inline std::int32_t Round32(double v) { return StoreRounded<std::int32_t>(v); }
inline std::int16_t Round16(double v) { return StoreRounded<std::int16_t>(v); }
#endif
// Whole-number steps of a 16-bit value saturate instead of wrapping.
inline std::int16_t Whole16(long long v) { return Saturate<std::int16_t>(v); }

inline bool IsCollege(const PlayerRecord& p) { return p.PlayerType == "C"; }
inline bool IsDraftTeam(const TeamRecord& t) { return t.DraftType == "D"; }

// The player's era table: college players use the college averages.
inline const EraTable& EraTableOf(const Session& s, const PlayerRecord& p) {
  return IsCollege(p) ? s.league.CollegeEraTable : s.league.ProEraTable;
}
// The era row of `year` in the player's era table (the one safe lookup: never a zero divisor
// among games, attempts, makes, free-throw attempts, turnovers and fouls).
inline const EraSeasonRecord& EraOf(const Session& s, const PlayerRecord& p, int year) {
  return EraRow(EraTableOf(s, p), year);
}

// Era figures in single precision, as the averages are kept.
inline float EraTwoPointPct(const EraSeasonRecord& e) {
  float att = e.Fga - e.ThreesAttempted;
  return att > 0 ? (e.Fgm - e.ThreesMade) / att : 0.0f;
}
inline float EraFieldGoalPct(const EraSeasonRecord& e) { return e.Fga > 0 ? e.Fgm / e.Fga : 0.0f; }
// Three-pointers made per attempt; 0 for a season without three-point attempts.
inline float EraThreePointPct(const EraSeasonRecord& e) {
  return e.ThreesAttempted > 0 ? e.ThreesMade / e.ThreesAttempted : 0.0f;
}

// The court position (1..5) at which `slot` stands in the side's lineup, the last one when
// listed twice; 0 when he is not on court.
inline int CourtPositionOf(const Session& s, int side, int slot) {
  int found = 0;
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) found = p;
  return found;
}

// A roster slot as an index of the game's player arrays: a slot outside 0..30 reads nobody.
inline int PlayerSlot(int slot) { return slot >= 0 && slot < kGameSlots ? slot : 0; }

// The people of the current play: the ball handler (`BallHandlerSlot` of `OffenseSide`), his
// defender (`DefenderSlot` of `DefenseSide`), their records, game values and teams.
struct PlayPeople {
  explicit PlayPeople(Session& session)
      : s(session),
        g(session.game),
        play(session.game.Play),
        rules(Rules(session)),
        rng(session.rng()),
        off(session.game.OffenseSide),
        def(session.game.DefenseSide),
        handlerSlot(PlayerSlot(session.game.Play.BallHandlerSlot)),
        defenderSlot(PlayerSlot(session.game.Play.DefenderSlot)),
        handler(SidePlayer(session, off, handlerSlot)),
        defender(SidePlayer(session, def, defenderSlot)),
        offTeam(SideTeam(session, off)),
        defTeam(SideTeam(session, def)),
        handlerGame(session.game.Player(off, handlerSlot)),
        defenderGame(session.game.Player(def, defenderSlot)),
        offSide(session.game.Side(off)),
        defSide(session.game.Side(def)) {}

  Session& s;
  Game& g;
  PlayState& play;
  const RulesRecord& rules;
  RandomSource& rng;
  int off;
  int def;
  int handlerSlot;
  int defenderSlot;
  PlayerRecord& handler;
  PlayerRecord& defender;
  TeamRecord& offTeam;
  TeamRecord& defTeam;
  GamePlayer& handlerGame;
  GamePlayer& defenderGame;
  GameSide& offSide;
  GameSide& defSide;
};

// The conference (1 or 2) of the team playing as `side`; 0 when it has none.
inline int ConferenceOf(const Session& s, int side) {
  int team = s.SideTeams[static_cast<std::size_t>(side)];
  const auto& table = s.league.Structure.TeamConferences;
  return team >= 0 && static_cast<std::size_t>(team) < table.size() ? table[static_cast<std::size_t>(team)] : 0;
}
// The strength share of conference 1 in `year`; even (0.5) for a year the table lacks.
inline double ConferenceStrength(const Session& s, int year) {
  const auto& table = s.settings.ConferenceStrengths;
  return year >= 0 && static_cast<std::size_t>(year) < table.size() ? table[static_cast<std::size_t>(year)] : 0.5;
}

inline const StatLine& Real(const PlayerRecord& p) { return p.Stats[0]; }
inline const StatLine& Replay(const PlayerRecord& p) { return p.Stats[1]; }
inline const StatLine& ThisGame(const PlayerRecord& p) { return p.Stats[2]; }

}  // namespace zo::resolution
