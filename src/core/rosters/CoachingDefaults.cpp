/*
 * Fills in the computer coach's choices for the players of one team in a roster block. Two scoring
 * functions rate a player at a court position, one for the depth chart and one for the specialty
 * lineups. Each setter clears its old values, scores the team's slots position by position and
 * writes the winners back into the player records. The real statistics in `Stats[0]` drive both
 * scores, so they must be loaded first. A side with no roster block makes both setters return
 * without a change.
 */
#include "rosters/CoachingDefaults.h"

#include <algorithm>
#include <array>
#include <vector>

#include "session/Session.h"
#include "data/NumText.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;

RosterBlock* Block(Session& session, int side) {
  if (side < 0 || side >= static_cast<int>(session.Rosters.size())) return nullptr;
  return &session.Rosters[static_cast<std::size_t>(side)];
}

// Depth score of a player at court position p.
double DepthScore(const League& league, const PlayerRecord& p, int position) {
  const StatLine& real = p.Stats[0];
  const double g = real.Games;
  const double m = real.Minutes;
  double w = 0;
  // The tests run from weakest to strongest and a later match overwrites an earlier one, so a
  // primary position outranks a secondary one. With no match the weight stays 0 and so does the
  // score, which keeps him off that position's list.
  if (p.SpotPosition == position) w = 1;
  if (p.SecondaryPosition == position) w = 4.5;
  if (p.PrimaryPosition == position) w = 6;
  double score = m / (g + 1) * w;

  // The small addend keeps the division defined for a player with no games.
  const double mpg = m / (g + 0.01);
  double startShare = real.GamesStarted / (g + 0.01);
  if (mpg > 30) startShare = mpg / 40;
  double starter = 0.2;
  if (startShare > 0.95) {
    if (p.PrimaryPosition == position) starter = 10;
    if (p.SecondaryPosition == position) starter = 5;
  }
  score *= starter;

  int era = p.SeasonYear;
  // A season outside 1920..2100 is read from the 2020 era row.
  if (era > 2100 || era < 1920) era = 2020;
  const double gamesShare = g / (EraRow(league.ProEraTable, era).Games + 1);
  // Few minutes or a small share of the season marks a thin sample, which is cut by games played:
  // 15 games keep 0.2 of the score, while 40 or more keep all of it.
  if (mpg < 10 || gamesShare < 0.2) {
    if (real.Games < 10) score *= 0.1;
    else if (real.Games < 20) score *= 0.2;
    else if (real.Games < 30) score *= 0.3;
    else if (real.Games < 40) score *= 0.4;
  }
  if (p.PrimaryPosition == position) {
    // Pay only counts at the primary position and can multiply the score: a salary of 20000 gives
    // (20000 + 10000) / 10000 = 3.
    const float salary = static_cast<float>(league.RulesRecord.SalaryDisplay == 1 ? p.ContractSalary : p.Salary);
    const float factor = (salary + 10000.0f) / 10000.0f;
    score *= factor;
  }
  return std::min(score, 10000.0);
}

// The specialty-lineup score of a player for lineup L (1..7) at court position p; 0 = not eligible.
double LineupScore(const PlayerRecord& p, int lineup, int position) {
  const StatLine& real = p.Stats[0];
  const double g = real.Games;
  double base = 0;
  if (p.PrimaryPosition == position) base = 1000;
  if (p.SecondaryPosition == position) base = 500;
  if (p.SpotPosition == position) base = 100;
  auto scale = [&base](double by) { base = RoundHalfEven(base * by); };
  // Divides by games without a guard, so the caller must skip players with no games.
  const double mpg = real.Minutes / g;
  if (lineup == 1) {
    // The blowout lineup is for the bench: heavy-minute players are cut down.
    if (mpg > 40) scale(0.1);
    // The cuts add up, each rounded in turn. A spot player at 42 minutes goes 100, 10, 1, 0 and is
    // no longer eligible.
    if (mpg > 30) scale(0.1);
    if (mpg > 20) scale(0.1);
  } else if (mpg < 10) {
    scale(0.5);
  }
  if (g < 50) scale(0.3);
  // Both cuts apply below 30 games: 1000 becomes 300, then 90.
  if (g < 30) scale(0.3);

  const double off = p.OffenseRating;  // kept times ten
  switch (lineup) {
    case 1: return base;
    case 2: return (off * 3 / 10 + p.PassingRating) * base;
    // The hundredfold weight lets the three-point rating decide, with offense mostly separating
    // equal ratings.
    case 3: return (p.ThreeRating * 100.0 + off) * base;
    // The extra attempt avoids a division by zero and holds back tiny samples: 5 of 5 counts as
    // 0.83.
    case 4: return real.FreeThrowsMade / (real.FreeThrowsAttempted + 1.0) * base;
    case 5: return (p.FastbreakRating * 100.0 + off) * base;
    case 6: return (p.DefenseOutsideRating * 3.0 + p.ForceTurnoverRating) * base;
    default: return (p.ForceTurnoverRating * 5.0 + p.DefenseOutsideRating) * base;
  }
}

}  // namespace

void ClearDepthChart(Session& session, int side) {
  RosterBlock* block = Block(session, side);
  if (!block) return;
  for (int k = kFirstSlot; k <= kLastSlot; ++k) (*block)[k].DepthChart.fill(0);
}

void ClearSpecialtyLineups(Session& session, int side) {
  RosterBlock* block = Block(session, side);
  if (!block) return;
  for (int k = kFirstSlot; k <= kLastSlot; ++k) (*block)[k].SpecialLineups.fill(0);
}

void ClearRotations(Session& session, int side, int team) {
  if (RosterBlock* block = Block(session, side))
    for (int k = kFirstSlot; k <= kLastSlot; ++k)
      for (auto& slice : (*block)[k].RotationGrid) slice.fill(0);
  // The game plan is cleared even when the side has no roster block.
  auto& plans = session.league.GamePlans;
  if (team >= 0 && static_cast<std::size_t>(team) < plans.size())
    for (auto& grid : plans[static_cast<std::size_t>(team)].RotationSlots)
      for (auto& slice : grid) slice.fill(0);
}

void SetComputerDepthChart(Session& session, int side, int team) {
  RosterBlock* block = Block(session, side);
  if (!block) return;
  const League& league = session.league;
  ClearDepthChart(session, side);

  int preferred = 0;
  for (int k = kFirstSlot; k <= kLastSlot; ++k)
    if ((*block)[k].TeamNumber == team) preferred += (*block)[k].PreferredMinutes;
  const int gameWorth = league.RulesRecord.PeriodsPerGame == 2 ? 150 : 180;
  if (preferred < gameWorth)
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      PlayerRecord& p = (*block)[k];
      if (p.TeamNumber != team) continue;
      const StatLine& real = p.Stats[0];
      // Overwrites the whole team's values, including those already set. The ranking below does
      // not read them.
      p.PreferredMinutes = Saturate<std::uint8_t>(Int(PerGame(real.Minutes, real.Games)));
    }

  for (int position = 1; position <= 5; ++position) {
    // Players listed by the whole part of their score, highest first; the lower slot wins a tie.
    std::vector<std::pair<long long, int>> ranked;
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      const PlayerRecord& p = (*block)[k];
      if (p.TeamNumber != team) continue;
      const double score = DepthScore(league, p, position);
      if (score > 0 && Int(score) >= 1) ranked.emplace_back(Int(score), k);
    }
    // Slots were added in ascending order, and only a stable sort keeps that order among equal
    // scores.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int depth = 6;
    for (const auto& [score, k] : ranked) {
      if (depth == 0) break;
      (*block)[k].DepthChart[static_cast<std::size_t>(position - 1)] = static_cast<std::uint8_t>(depth--);
    }
  }
}

void SetComputerSpecialtyLineups(Session& session, int side, int team) {
  RosterBlock* block = Block(session, side);
  if (!block) return;
  // Must come first: the search below takes a nonzero lineup value to mean the player is already
  // used.
  ClearSpecialtyLineups(session, side);
  for (int lineup = 1; lineup <= 7; ++lineup) {
    const auto l = static_cast<std::size_t>(lineup - 1);
    for (int position = 1; position <= 5; ++position) {
      double best = 0;
      int chosen = 0;
      for (int k = kFirstSlot; k <= kLastSlot; ++k) {
        const PlayerRecord& p = (*block)[k];
        if (p.TeamNumber != team || p.SpecialLineups[l] != 0 || p.Stats[0].Games == 0) continue;
        const double score = LineupScore(p, lineup, position);
        // Positions are filled in order from 1, each taking the best player still free. A score of
        // 0 never wins, so a position may stay unfilled.
        if (score > best) {
          best = score;
          chosen = k;
        }
      }
      if (chosen != 0) (*block)[chosen].SpecialLineups[l] = static_cast<std::uint8_t>(position);
    }
  }
}

}  // namespace zo
