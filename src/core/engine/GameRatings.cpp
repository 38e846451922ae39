#include "engine/GameRatings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "data/NumText.h"
#include "rosters/PositionRating.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"

namespace zo {

double PositionFit(int primary, int secondary, int spot, int p, bool traditionalPositions) {
  double fit = 0;  // each test overrides the one before
  if (primary == p) fit = 1.02;
  if (secondary == p) fit = 0.9;
  if (spot == p) fit = 0.7;
  if (traditionalPositions && p >= 1 && p <= 4) {
    const int first = p <= 2 ? 1 : 3;
    auto inPair = [&](int position) { return position == first || position == first + 1; };
    if (inPair(spot)) fit = 0.7;
    if (inPair(secondary)) fit = 0.9;
    if (inPair(primary)) fit = 1.01;
  }
  return fit;
}

int UsageLevel(const Session& s, int side, int slot) {
  const RulesRecord& rules = Rules(s);
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const StatLine& real = player.Stats[0];
  const StatLine& replay = player.Stats[1];
  int level = 0;
  if ((real.Games < rules.UsageExemptGames || rules.UsageExemptGames == 0) && real.Games >= 1) {
    const double ratio = (replay.Games + 1.0) / real.Games;
    for (int k = 1; k <= 3; ++k)
      if (ratio > (100.0 + rules.UsagePenaltyGames[static_cast<std::size_t>(k - 1)]) / 100.0) level = k;
  }
  if ((real.Minutes < rules.UsageExemptMinutes * 100 || rules.UsageExemptMinutes == 0) && real.Minutes >= 1) {
    const double ratio = (s.game.Player(side, slot).PlayingTimes / 600.0 + replay.Minutes) / real.Minutes;
    for (int k = 1; k <= 3; ++k)
      if (k > level && ratio > (100.0 + rules.UsagePenaltyMinutes[static_cast<std::size_t>(k - 1)]) / 100.0)
        level = k;
  }
  if (rules.UsageExemptMinutesPerGame != 0) {
    const double perGame = PerGame(replay.Minutes, replay.Games);
    if (perGame < rules.UsageExemptMinutesPerGame) level = 0;
  }
  return level;
}

namespace {

// Half-even rounding, in one conversion for the small sums of ratings here.
int Whole(double v) { return static_cast<int>(CInt(v)); }

// The rebounding rating of a big man guarding a player set up outside loses a point.
bool DrawnOutside(const Session& s, int side, int p, const PlayerRecord& player) {
  if (p < 4 || player.PrimaryPosition <= 3) return false;
  const int opponent = OtherSide(side);
  const int oppSlot = OnCourt(s, opponent, p);
  return s.game.Player(opponent, oppSlot).ShotKinds > 1;
}

// The kept inputs compared as one block: a fixed-size compare becomes a few wide loads, where
// the member-wise one calls memcmp for each array. The members lie back to back; the trailing
// padding is left out.
bool SameInputs(const GameRatingsInputs& a, const GameRatingsInputs& b) {
  static_assert(offsetof(GameRatingsInputs, usageLevels) == sizeof(a.slots) &&
                offsetof(GameRatingsInputs, rules) == sizeof(a.slots) + sizeof(a.usageLevels));
  return std::memcmp(&a, &b, offsetof(GameRatingsInputs, rules) + sizeof(a.rules)) == 0;
}

// The side's ratings from its five, given the inputs that change during a game.
GameRatingsValues SideRatings(const Session& s, int side, const GameRatingsInputs& in, bool traditional) {
  // Sums kept wide; stored once.
  int offense = 0, forceTurnover = 0, passing = 0, defRebound = 0, offRebound = 0;
  int outsideOffense = 0, insideOffense = 0, fastbreak = 0;
  double outsideDefense = 0, insideDefense = 0;
  for (int p = 1; p <= 5; ++p) {
    const std::size_t at = static_cast<std::size_t>(p - 1);
    const int slot = in.slots[at];
    if (slot == 0) continue;  // an empty position adds nothing
    const PlayerRecord& player = SidePlayer(s, side, slot);
    double fit = PositionFit(player.PrimaryPosition, player.SecondaryPosition, player.SpotPosition, p, traditional);
    if (const int level = in.usageLevels[at]; level > 0) fit *= 1 - 0.05 * std::pow(static_cast<double>(level), 1.5);
    const double fullLoss = 2 * (1 - fit), halfLoss = 1 - fit;

    offense = Whole(offense + player.OffenseRating - fullLoss);
    outsideDefense += CalculatePositionRating(player, p) - fullLoss;
    forceTurnover += Whole(player.ForceTurnoverRating - fullLoss);
    int inside = player.DefenseInsideRating;
    if (p <= 2) inside = std::min(inside, 3);
    else if (p == 3) inside = std::min(inside, 5);
    insideDefense += Whole(inside - fullLoss);

    int pass = player.PassingRating;
    if (p == 2) {
      pass = std::min(pass, 5);
      if (player.PrimaryPosition == 1) pass = std::min(pass, 4);
    } else if (p >= 3) {
      pass = std::min(pass, 4);
      if (player.PrimaryPosition == 1) pass = std::min(pass, 3);
    }
    if (player.PrimaryPosition == p && pass < player.PassingRating) pass = player.PassingRating;
    passing += Whole(pass - halfLoss);

    static constexpr int kReboundCap[6] = {0, 4, 5, 7, 255, 255};
    defRebound += Whole(std::min<int>(player.DefensiveReboundRating, kReboundCap[p]) - halfLoss);
    offRebound += Whole(std::min<int>(player.OffensiveReboundRating, kReboundCap[p]) - halfLoss);

    outsideOffense += player.OutsideRating;
    insideOffense += player.InsideRating;
    fastbreak += player.FastbreakRating;
  }
  GameRatingsValues v;
  v.offense = Saturate<std::int16_t>(offense);
  v.outsideDefense = std::max(outsideDefense, 0.0);
  v.forceTurnover = Saturate<std::int16_t>(std::max(forceTurnover, 0));
  v.insideDefense = std::max(insideDefense, 0.0);
  v.passing = Saturate<std::int16_t>(std::max(passing, 0));
  v.defReboundBase = defRebound;
  v.offReboundBase = offRebound;
  v.outsideOffense = Saturate<std::int16_t>(outsideOffense);
  v.insideOffense = Saturate<std::int16_t>(insideOffense);
  v.fastbreak = Saturate<std::int16_t>(std::max(fastbreak, 0));
  return v;
}

}  // namespace

void CalculateGameRatings(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const bool traditional = rules.TraditionalPositions == 1;
  const bool fatigue = rules.FatiguePenalties == 1;
  const bool usageCounted = g.GameMode != "E";
  PlayCaches& caches = g.Caches.Get();
  for (int side = 1; side <= 2; ++side) {
    // What the ratings depend on besides the players' own ratings and positions; the players'
    // ratings do not change within a game, so equal inputs give equal ratings.
    GameRatingsInputs in;
    in.rules = static_cast<std::uint8_t>(traditional ? 1 : 0);
    const auto& lineup = g.Side(side).OnCourtLineups;
    std::copy_n(lineup.begin() + 1, in.slots.size(), in.slots.begin());
    if (!usageCounted) {
      in.usageLevels.fill(-1);
    } else {
      for (std::size_t at = 0; at < in.slots.size(); ++at)
        if (const int slot = in.slots[at]; slot != 0)  // a closed session keeps the level stored for this game
          in.usageLevels[at] = static_cast<std::int16_t>(g.GameSessionOpen ? UsageLevel(s, side, slot)
                                                                           : g.Player(side, slot).UsageOverLevels);
    }
    // Rebounding points lost: one each for a big man guarding a shooter outside, for energy
    // of 70 or less (defensive), of 50 or less (offensive) and of 35 or less (defensive).
    int drawnOutside = 0, past70 = 0, past50 = 0, past35 = 0;
    for (int p = 1; p <= 5; ++p) {
      const int slot = in.slots[static_cast<std::size_t>(p - 1)];
      if (slot == 0) continue;
      if (fatigue) {
        // Most of the game's energies lie above all three marks.
        if (const int energy = g.Player(side, slot).PlayerEnergy; energy <= 70) {
          ++past70;
          past50 += energy <= 50;
          past35 += energy <= 35;
        }
      }
      drawnOutside += DrawnOutside(s, side, p, SidePlayer(s, side, slot));
    }
    const std::size_t k = static_cast<std::size_t>(side);
    if (!caches.ratingsKept[k] || !SameInputs(caches.ratingsInputs[k], in)) {
      caches.ratings[k] = SideRatings(s, side, in, traditional);
      caches.ratingsInputs[k] = in;
      caches.ratingsKept[k] = true;
    }
    const GameRatingsValues& v = caches.ratings[k];
    GameSide& gs = g.Side(side);
    gs.TeamOffenseRatings = v.offense;
    gs.TeamOutsideDefenseRatings = v.outsideDefense;
    gs.TeamForceTurnoverRatings = v.forceTurnover;
    gs.TeamInsideDefenseRatings = v.insideDefense;
    gs.OnCourtPassingRatings = v.passing;
    gs.OnCourtDefensiveReboundRatings = Saturate<std::int16_t>(std::max(v.defReboundBase - drawnOutside - past70 - past35, 0));
    gs.OnCourtReboundRatings = Saturate<std::int16_t>(std::max(v.offReboundBase - drawnOutside - past50, 0));
    gs.TeamOutsideOffenseRatings = v.outsideOffense;
    gs.TeamInsideOffenseRatings = v.insideOffense;
    gs.TeamFastbreakRatings = v.fastbreak;
  }
}

}  // namespace zo
