/*
 * Fills a table of candidates once from the roster block, then changes the block in two stages:
 * one pass that reactivates strong players, and a loop that moves one player per pass, the one
 * with the highest score. The inactive flag, the status and the running count change together,
 * because each later pass reads them again. Thresholds and scores draw from the session's random
 * source, so the order of the draws is part of the result.
 */
#include "league/ActiveRoster.h"

#include <algorithm>
#include <array>

#include "rosters/TeamPayroll.h"
#include "session/Session.h"

namespace zo {
namespace {

// What every score of a call reads of one player.
struct Candidate {
  double g1 = 0, m1 = 0, g2 = 0;  // real games and minutes, replay games
  double eg = 0;                  // games a team played in his season
  int bestDepth = 0;
  bool key = false;
};

struct Context {
  double tg = 0;  // the team's games this season
  bool regular = true;
};

// The player with the highest score is benched. In the regular season replay games raise the score
// and real games lower it: 80 real games, 2403 minutes and 60 replay games give 10000 + 60 - 80 -
// 15 = 9965 before the later adjustments.
double RestScore(RandomSource& rng, const Candidate& c, const Context& x) {
  // The 0.1 keeps the division defined for a player without real games.
  const double mpg = c.m1 / (c.g1 + 0.1);
  double s = x.regular ? 10000 + c.g2 - c.g1 : 10000 - c.g1;
  s -= mpg / 2;
  if (x.regular && x.tg < 0.9 * c.eg) {
    if (mpg > 30 && c.g2 < c.g1) s -= 100;
    if (c.g2 / (c.g1 + 1) > 1.1) s += 50;
  }
  const int depthDraw = rng.RandomNumber(3);
  if (c.bestDepth <= depthDraw) s *= 0.7;
  if (!c.key) s += 100;
  if (!c.key && x.regular && c.eg >= 50 && x.tg > 0.75 * c.eg) s += 100;
  if (x.regular) {
    // Drawn before the test, so every regular-season score uses up the same number of draws
    // whatever the player's figures are.
    const double u = rng.Next();
    // The last test compares the share of his real games already replayed with the share of the
    // season played. With 49 real and 31 replay games after 41 of 82 team games it is 0.62 / 0.5 =
    // 1.24, which adds 50. The tests of eg and tg before it keep both divisors above zero.
    if (c.eg >= 50 && x.tg >= 3 && x.tg < (0.6 + 0.2 * u) * c.eg && (c.g2 / (c.g1 + 1)) / (x.tg / c.eg) > 1.2) s += 50;
  }
  return s;
}

double CallUpScore(RandomSource& rng, const Candidate& c, const Context& x) {
  const double mpg = c.m1 / (c.g1 + 0.1);
  double s = x.regular ? 10000 + c.g1 - c.g2 : 10000;
  s += mpg / 2;
  if (x.regular) {
    const float mpgSingle = static_cast<float>(mpg);
    const float u1 = rng.Next();
    if (mpgSingle > 20 + 10 * u1 && c.g2 < c.g1) s += 100;
    const float u2 = rng.Next();
    if (mpgSingle > 30 + 10 * u2 && c.g2 < c.g1) s += 100;
  }
  // The doubling puts a key player near 20000 in the regular season and near 40000 otherwise,
  // against roughly 10000 for the others, so key players are called up first.
  if (c.key) {
    s += 200;
    if (c.eg >= 50 && x.tg >= 0.95 * c.eg) s += 100;
    s *= 2;
    if (!x.regular) s *= 2;
  }
  const double u = rng.Next();
  const int replayDraw = rng.RandomNumber(7);
  const int realDraw = rng.RandomNumber(7);
  // Holds back a player whose replay games have run ahead of his real ones. With 20 real and 40
  // replay games and draws of 3, 40 exceeds 25, 29 and 33, so a score of 10000 falls to 10000 *
  // 0.9 * 0.7 * 0.7 * 0.7 = 3087.
  if (x.tg < (0.6 + 0.2 * u) * c.eg && c.g2 > c.g1 + replayDraw && !c.key && c.g1 < 75 + realDraw) {
    s *= 0.9;
    for (double k : {1.1, 1.3, 1.5}) {
      const int draw = rng.RandomNumber(5);
      if (c.g2 > k * c.g1 + draw) s *= 0.7;
    }
  }
  const int last = rng.RandomNumber(10);
  return s + last;
}

}  // namespace

int SetComputerActiveRoster(Session& s, int side, bool force) {
  if (side == 0) side = 1;
  if (side < 1 || side >= static_cast<int>(s.Rosters.size())) return 0;
  const TeamPayroll counts = CalculateTeamPayroll(s, side);
  int active = counts.ActiveCount;
  // The early returns below go through here too, so the game side gets the current count even when
  // the roster is left alone. Only sides 1 and 2 have a game side to update.
  auto keepInStep = [&] {
    if (side <= 2) s.game.Side(side).ActiveCounts = static_cast<std::int16_t>(active);
    return active;
  };
  if (s.game.GameResumed || s.app.GameResumed) return keepInStep();
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  const int limit = s.league.RulesRecord.ActiveRosterLimit;
  if (team < 1 || team > 720 || limit == 0) return keepInStep();
  if (!force && (active == limit || s.league.GamePlans[static_cast<std::size_t>(team)].ComputerGm != 1))
    return keepInStep();

  RosterBlock& block = s.Rosters[static_cast<std::size_t>(side)];
  RandomSource& rng = s.rng();
  const TeamRecord& record = s.league.TeamTable[static_cast<std::size_t>(team)];
  const Context x{static_cast<double>(record.Wins) + record.Losses, s.league.RulesRecord.PlayoffMode == 0};

  // The work table: the best depth and the key-player mark of each of the team's players.
  std::array<Candidate, RosterBlock::kSlots> who{};
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != team) continue;
    Candidate& c = who[static_cast<std::size_t>(slot)];
    c.g1 = p.Stats[0].Games;
    c.m1 = p.Stats[0].Minutes;
    c.g2 = p.Stats[1].Games;
    c.eg = EraRow(s.league.ProEraTable, p.SeasonYear).Games;
    c.bestDepth = *std::max_element(p.DepthChart.begin(), p.DepthChart.end());
    // Drawn once per player, so the key mark stays the same for the whole call while the scores
    // are drawn anew on each pass.
    const int gamesDraw = rng.RandomNumber(15);
    c.key = c.bestDepth >= 4 || c.g1 >= 60 + gamesDraw || c.m1 / (c.g1 + 0.1) >= 30;
  }

  auto flag = [&](int slot) -> std::int16_t& { return block.InactivePlayerFlags[static_cast<std::size_t>(slot)]; };
  auto away = [&](int slot) { return block.DateUnavailable[static_cast<std::size_t>(slot)] == 1; };
  auto makeActive = [&](int slot) {
    flag(slot) = 0;
    block[slot].InactiveStatus = 0;
    ++active;
  };

  // The strong inactive players come back first.
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != team || p.InactiveStatus == 0 || away(slot) || p.InjuryReturnMonth != 0) continue;
    const Candidate& c = who[static_cast<std::size_t>(slot)];
    const int longDraw = rng.RandomNumber(12);
    const int shortDraw = rng.RandomNumber(20);
    const float minutesDraw = rng.Next();
    const bool regular = c.g1 >= 70 + longDraw;
    const bool busy = c.g1 >= 20 + shortDraw &&
                      static_cast<float>(c.m1 / (c.g1 + 1)) > 25 + 5 * minutesDraw;
    // The limit is not looked at here, so this stage may overshoot it; the loop below then benches
    // the surplus.
    if (regular || busy || c.bestDepth >= 4) makeActive(slot);
  }

  // Then one at a time, only benching or only calling up by the sign taken here.
  const int excess = active - limit;
  bool stop = false;
  int passes = 0;
  while (!stop && active != limit) {
    // Bounds the loop: pass 1001 still does its work and is the last.
    if (++passes > 1000) stop = true;
    int chosen = 0;
    double best = 0;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& p = block[slot];
      if (p.TeamNumber != team || away(slot)) continue;
      const Candidate& c = who[static_cast<std::size_t>(slot)];
      double score;
      if (excess > 0) {
        if (flag(slot) != 0 || p.InactiveStatus != 0) continue;
        score = RestScore(rng, c, x);
      } else {
        if (flag(slot) != 1 || p.InactiveStatus != PlayerRecord::kInactive || p.InjuryReturnMonth != 0) continue;
        score = CallUpScore(rng, c, x);
      }
      // The strict comparison gives a tie to the lower slot.
      if (score > best) {
        best = score;
        chosen = slot;
      }
    }
    // With nobody left to call up the loop ends at once and the team stays below the limit.
    if (chosen == 0) {
      if (excess < 0) stop = true;
      continue;
    }
    if (excess > 0) {
      flag(chosen) = 1;
      block[chosen].InactiveStatus = PlayerRecord::kInactive;
      --active;
    } else {
      makeActive(chosen);
    }
  }
  return keepInStep();
}

}  // namespace zo
