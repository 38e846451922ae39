/*
 * Works out the betting spread, the blowout flag, the need for computer substitutions, the rest a
 * timeout gives and the marking of the play buttons. The routines keep no state of their own: they
 * read the session's rules, teams and players and leave their results in its game and player
 * entries. Clocks and playing times are in tenths of a second. Substitutions and energy updates
 * are handed to services that may be unset, in which case the rest of the routine still runs.
 */
#include "engine/GameTools.h"

#include <cmath>
#include <cstdlib>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"

namespace zo {

PointSpreadLine PointSpreadOf(double visitorRating, double homeRating, bool neutralCourt) {
  double spread = visitorRating - homeRating;
  if (!neutralCourt) spread -= 3.5;  // the home court's edge
  PointSpreadLine line;
  // Adding the half first moves a spread ending in .5 toward the visitor: ratings of 84 and 86
  // give -2 - 3.5 = -5.5, stored as -5, with the home side favoured.
  line.PointSpread = static_cast<double>(Int(spread + 0.5));
  // The spread is whole by now, so the two tests only part positive from negative; at 0 the
  // favourite keeps its default of 0.
  if (line.PointSpread >= 0.5) line.SpreadFavorite = 1;
  else if (line.PointSpread <= -0.5) line.SpreadFavorite = 2;
  return line;
}

void CalculatePointSpread(Session& s) {
  Game& g = s.game;
  const int visitor = s.SideTeams[1], home = s.SideTeams[2];
  if (!IsTeamNumber(s, visitor) || !IsTeamNumber(s, home)) {
    g.PointSpread = 0;
    return;
  }
  const PointSpreadLine line = PointSpreadOf(TeamOf(s, visitor).PowerRating, TeamOf(s, home).PowerRating, g.NeutralCourt);
  g.PointSpread = line.PointSpread;
  g.SpreadFavorite = static_cast<std::int16_t>(line.SpreadFavorite);
}

void SetBlowoutFlag(Session& s) {
  Game& g = s.game;
  // Cleared first, so a lead that has shrunk loses the flag on the next call.
  g.BlowoutFlag = 0;
  g.ScoreMargin = Saturate<std::int16_t>(g.Side(1).GameScores - g.Side(2).GameScores);
  const int m = std::abs(static_cast<int>(g.ScoreMargin));
  const int c = g.GameClock;
  const int periods = Rules(s).PeriodsPerGame;
  if (g.Period == 3) {
    // Tested before the last-period rule: in a game of halves the first overtime uses it.
    if ((m >= 30 && c < 6000) || m >= 37) g.BlowoutFlag = 1;
  } else if (g.Period >= periods) {
    struct Row {
      int margin, clockBelow;
    };
    // Each row is enough by itself, and the margin it asks for grows with the time left: 16 points
    // with 1100 tenths to play meet the third row, 15 points meet none. The last row in effect has
    // no clock limit.
    static constexpr Row kLastPeriod[] = {{7, 100},   {10, 300},  {16, 1200}, {20, 2400},
                                          {26, 3000}, {30, 6000}, {35, 1 << 30}};
    for (const Row& row : kLastPeriod)
      if (m >= row.margin && c < row.clockBelow) g.BlowoutFlag = 1;
  }
  // With four periods the third is already flagged at 37 points, so this matters for other
  // lengths, such as the first half of a game of halves.
  if (g.Period + 1 == periods && m >= 40) g.BlowoutFlag = 1;
}

bool CheckSubstitutionNeed(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const PlayState& play = g.Play;
  // Every reason only ever sets the need, and the draw is made whatever they say: once one
  // reason holds, the others need not be looked at (the nearly tired count only matters
  // when none does).
  auto needed = [&](int& nearlyTired) {
    if (g.Period >= rules.PeriodsPerGame && g.GameClock < 3600) return true;  // late in the game
    // The bounds come first because side and slot then select the player. In the second period a
    // third foul is trouble, a second one is not.
    if (play.FoulerSlot > 0 && play.FoulerSlot <= 30 && play.FoulerSide > 0 && play.FoulerSide <= 2 &&
        SidePlayer(s, play.FoulerSide, play.FoulerSlot).Stats[2].PersonalFouls > g.Period)
      return true;  // foul trouble
    if (g.CrunchTimeFlag == 1) return true;
    for (int side = 1; side <= 2; ++side) {
      const GameSide& gs = g.Side(side);
      if (gs.QuickSubFlags == 1) return true;
      for (int p = 1; p <= 5; ++p) {
        const int slot = gs.OnCourtLineups[static_cast<std::size_t>(p)];
        const PlayerRecord& player = SidePlayer(s, side, slot);
        const GamePlayer& gp = g.Player(side, slot);
        if (player.DepthChart[static_cast<std::size_t>(p - 1)] < 6) return true;  // not the starter here
        if (gp.PlayerEnergy <= 99) return true;
        if (gp.PlayingStretches < gp.PlayingTimes) return true;
        if (rules.FoulOutLimit != 0 && player.Stats[2].PersonalFouls >= rules.FoulOutLimit) return true;
        if (slot == 0) return true;
        if (gp.InGameInjuries != 0) return true;
        // Counted over both lineups together: with a stretch of 3000, a player at 2600 counts,
        // since 3050 exceeds it.
        if (gp.PlayingTimes + 450 > gp.PlayingStretches) ++nearlyTired;  // under 45 seconds left
      }
    }
    return false;
  };
  int nearlyTired = 0;
  bool need = needed(nearlyTired);
  const int draw = s.rng().RandomNumber(3);
  // The draw runs from 1 to 3, so one nearly tired player never forces a change, two do so one
  // time in three, three two times in three, and four or more without fail.
  if (nearlyTired > draw) need = true;
  g.SubstitutionSide = 0;
  if (need && s.services.ComputerSubstitutions) s.services.ComputerSubstitutions(s);
  return need;
}

void RestPlayersDuringTimeout(Session& s) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    const auto& lineup = g.Side(side).OnCourtLineups;
    for (const int slot : OwnPlayerSlots(s, side)) {
      if (InactiveFlag(s, side, slot) != 0) continue;
      bool onCourt = false;
      for (int p = 1; p <= 5; ++p) onCourt |= lineup[static_cast<std::size_t>(p)] == slot;
      GamePlayer& gp = g.Player(side, slot);
      if (onCourt) gp.FatigueTimes = Saturate<std::int16_t>(gp.FatigueTimes - 150);
      else gp.BenchTimes = Saturate<std::int16_t>(gp.BenchTimes + 150);
    }
  }
  if (!s.services.UpdatePlayerEnergy) return;
  // A separate pass, so energies are recomputed only after the counters of both sides have moved.
  for (int side = 1; side <= 2; ++side)
    for (const int slot : OwnPlayerSlots(s, side))
      if (InactiveFlag(s, side, slot) == 0) s.services.UpdatePlayerEnergy(s, side, slot);
}

void ColorPlayButtons(Session& s) {
  const Game& g = s.game;
  if (g.SimulateToTarget != "NONE") return;
  // A LocalSide of 0 means there is no other coach to wait for. The view is called either way and
  // learns from the argument whether to mark.
  const bool otherCoachDecides = g.LocalSide > 0 && g.LocalSide != g.PromptedSide;
  s.gameView().ColorPlayButtons(!otherCoachDecides);
}

}  // namespace zo
