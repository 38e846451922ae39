// Game availability of the players of a team load.
#include "rosters/GameAvailability.h"

#include <algorithm>
#include <array>

#include "session/Session.h"
#include "data/NumText.h"
#include "rosters/PlayerRepairs.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;

bool LeagueGameSetUp(const Game& game) { return game.GameMode == "L" && game.GameSessionOpen; }

// Whether the player may play on the game date by his roster window, injuries, inactive
// periods and daily lineups; sets the block's flags as it goes.
bool AvailableForLeagueGame(const Session& session, RosterBlock& block, int slot, int team) {
  const auto s = static_cast<std::size_t>(slot);
  const PlayerRecord& p = block[slot];
  const Game& game = session.game;
  const RulesRecord& rules = session.league.RulesRecord;
  const int month = game.SeasonMonth;
  const int day = game.GameDay;
  const int today = month * 100 + day;

  if (p.SuspensionGames != 0) block.InactivePlayerFlags[s] = 1;
  bool available = true;
  if (rules.UseTransactionDates == 1) {
    if (month < p.AvailableStartMonth) available = false;
    if (month == p.AvailableStartMonth && day < p.AvailableStartDay) available = false;
    if (p.AvailableEndMonth < month) available = false;
    if (month == p.AvailableEndMonth && p.AvailableEndDay < day) available = false;
    if (!available) block.DateUnavailable[s] = 1;
  }
  if (rules.InjuryMode == 1) {
    if (month < p.InjuryReturnMonth) available = false;
    if (month == p.InjuryReturnMonth && day < p.InjuryReturnDay) available = false;
  }
  if (rules.UseTransactionDates == 1 && available) {
    for (std::size_t k = 0; k < 5; ++k) {
      if (p.InactiveStartMonth[k] == 0 || p.InactiveStartDay[k] == 0 || p.InactiveStopMonth[k] == 0 ||
          p.InactiveStopDay[k] == 0)
        continue;
      const int start = p.InactiveStartMonth[k] * 100 + p.InactiveStartDay[k];
      const int stop = p.InactiveStopMonth[k] * 100 + p.InactiveStopDay[k];
      if (start <= stop && today >= start && today <= stop) {
        available = false;
        block.DateUnavailable[s] = 1;
      }
    }
  }
  if (session.league.GamePlans[static_cast<std::size_t>(team)].UseDailyLineups == 1 &&
      block.DailyRecords[s].HasDate(today)) {
    block.InactivePlayerFlags[s] = 1;
    available = false;
  }
  if (!available) block.InactivePlayerFlags[s] = 1;
  return available;
}

// Games per team of the era of a player's season (seasons before 1946 use 1946).
int EraGames(const Session& session, const PlayerRecord& p) {
  return EraRow(session.league.ProEraTable, std::max<int>(p.SeasonYear, 1946)).Games;
}

}  // namespace

void SettleGameAvailability(Session& session, int side, int team) {
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  const Game& game = session.game;
  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    const auto s = static_cast<std::size_t>(k);
    PlayerRecord& p = block[k];
    if (p.TeamNumber != team) continue;
    // An injury whose return date has passed is over (only when a game is set up).
    if (game.GameSessionOpen && p.InjuryReturnMonth != 0 &&
        (p.InjuryReturnMonth < game.SeasonMonth ||
         (p.InjuryReturnMonth == game.SeasonMonth && p.InjuryReturnDay < game.GameDay))) {
      p.InjuryReturnMonth = 0;
      p.InjuryReturnDay = 0;
      p.InactiveStatus = 0;
      block.InactivePlayerFlags[s] = 0;
    }
    if (p.InjuryReturnMonth > 12) {
      p.InjuryReturnMonth = 0;
      p.InjuryReturnDay = 0;
    }
    block.InactivePlayerFlags[s] = p.InactiveStatus == PlayerRecord::kInactive ? 1 : 0;
    block.DateUnavailable[s] = 0;
    bool available = true;
    if (LeagueGameSetUp(game)) available = AvailableForLeagueGame(session, block, k, team);
    if (p.GamesUnavailable > 99) p.GamesUnavailable = 0;
    if (LeagueGameSetUp(game) && !available) ++p.GamesUnavailable;
  }
}

void ApplyPregameScratches(Session& session, int side, int team) {
  Game& game = session.game;
  if (!game.GameSessionOpen || session.league.RulesRecord.InjuryMode != 2) return;
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  RandomSource& rng = session.rng();
  auto active = [&](int k) { return block[k].TeamNumber == team && block.InactivePlayerFlags[static_cast<std::size_t>(k)] == 0; };

  int n = 0;
  for (int k = kFirstSlot; k <= kLastSlot; ++k)
    if (active(k)) ++n;
  const int keep = rng.RandomNumber(2) + 10;
  int s = n - keep;
  const int fewer = rng.RandomNumber(5);
  if (fewer == 1) {
    const int keepFewer = rng.RandomNumber(4) + 8;
    s = n - keepFewer;
  }
  // Players who played little in the real season are likelier to sit.
  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    if (!active(k)) continue;
    const double r = rng.Next();
    if (r * 0.4 * EraGames(session, block[k]) > block[k].Stats[0].Games) ++s;
  }
  const int d1 = rng.RandomNumber(10);
  if (n - s < 11 && d1 <= 7) s = n - 11;
  const int d2 = rng.RandomNumber(10);
  if (n - s < 10 && d2 <= 8) s = n - 10;
  const int d3 = rng.RandomNumber(10);
  if (n - s < 9 && d3 <= 9) s = n - 9;
  if (n - s < 8) s = n - 8;
  if (s <= 0) return;

  // A random order of the 30 slots.
  std::array<int, 31> order{};
  std::array<bool, 31> placed{};
  for (int position = 1; position <= 30; ++position) {
    int slot = 0;
    // Redraws are bounded; the lowest free slot is taken if the bound is ever reached.
    for (int tries = 0; tries < 1000 && slot == 0; ++tries) {
      const int drawn = rng.RandomNumber(30);
      if (!placed[static_cast<std::size_t>(drawn)]) slot = drawn;
    }
    for (int q = 1; slot == 0 && q <= 30; ++q)
      if (!placed[static_cast<std::size_t>(q)]) slot = q;
    placed[static_cast<std::size_t>(slot)] = true;
    order[static_cast<std::size_t>(position)] = slot;
  }
  if (side == 1) game.InjuryNotes.clear();
  if (game.GameMode == "E") return;

  const bool exemptionsAllowed = session.league.RulesRecord.AllowUsageExemptions != 0;
  for (int position = 1; position <= 30; ++position) {
    const int q = order[static_cast<std::size_t>(position)];
    PlayerRecord& p = block[q];
    if (p.TeamNumber != team) continue;
    const int eraGames = EraGames(session, p);
    double g = p.Stats[0].Games;
    const double r = rng.Next();
    const double mpg = p.Stats[0].Minutes / (p.Stats[0].Games + 1.0);
    if (r * 5 + 3 > mpg) g *= 1.5;
    const int x = rng.RandomNumber(std::max(eraGames, 30));
    if (!exemptionsAllowed || (p.InjuryExempt == 0 && x > g)) {
      block.InactivePlayerFlags[static_cast<std::size_t>(q)] = 1;
      game.InjuryNotes += RTrim(p.ShortName) + ", ";
      --s;
    }
    if (s <= 0) break;
  }
}

}  // namespace zo
