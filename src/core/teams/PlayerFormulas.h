#pragma once
// A player's derived statistics from one stat line: the three shooting percentages, minutes per
// game and the per-48 rates (per 40 when the shown team plays 40-minute college games), and how
// far his replay use runs over his real-life use. Pure and allocation-free: the engine and the
// reports call them in loops.
#include <cstdint>

#include "data/PlayerRecord.h"
#include "data/RulesRecord.h"
#include "data/StatLine.h"
#include "data/TeamRecord.h"

namespace zo {

// The rates keep the name Per48 also when the base is 40 minutes. Percentages are shares 0..1.
struct PlayerFormulas {
  double FieldGoalPct = 0;
  double ThreePointPct = 0;
  double FreeThrowPct = 0;
  double MinutesPerGame = 0;
  double FgaPer48 = 0;
  double FgmPer48 = 0;
  double ThreePaPer48 = 0;
  double ThreePmPer48 = 0;
  double FtaPer48 = 0;
  double FtmPer48 = 0;
  double OffReboundsPer48 = 0;
  double ReboundsPer48 = 0;
  double AssistsPer48 = 0;
  double StealsPer48 = 0;
  double BlocksPer48 = 0;
  double TurnoversPer48 = 0;
  double FoulsPer48 = 0;
  double PointsPer48 = 0;
};

// `perForty`: the team shown or played (not the player's own) is a college team.
PlayerFormulas CalculatePlayerFormulas(const StatLine& line, bool perForty);

// A team whose games last 40 minutes: its type is "C".
inline bool PlaysFortyMinutes(const TeamRecord& team) { return team.TeamType == "C"; }

// How far the player's replay season runs over his real one, 0 (not over) to 3, by games and
// by minutes (`gameTenths`: what he has played of the current game, in tenths of a second),
// with the league's exemptions. 0 when the league has no usage penalties. Whether an
// exhibition counts is the caller's rule.
int UsageLevel(const PlayerRecord& player, const RulesRecord& rules, int gameTenths);

}  // namespace zo
