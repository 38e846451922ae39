/*
 * Turns one stat line into shooting shares and time-based rates, and grades how far a player's
 * replay use exceeds his real use. The two functions are independent and hand back their results
 * by value. Zero denominators are tested first, so an empty line keeps the default values.
 */
#include "teams/PlayerFormulas.h"

#include <cstddef>

namespace zo {

PlayerFormulas CalculatePlayerFormulas(const StatLine& line, bool perForty) {
  PlayerFormulas f;
  if (line.FieldGoalsAttempted != 0) f.FieldGoalPct = static_cast<double>(line.FieldGoalsMade) / line.FieldGoalsAttempted;
  if (line.ThreesAttempted != 0) f.ThreePointPct = static_cast<double>(line.ThreesMade) / line.ThreesAttempted;
  if (line.FreeThrowsAttempted != 0) f.FreeThrowPct = static_cast<double>(line.FreeThrowsMade) / line.FreeThrowsAttempted;
  if (line.Games != 0) f.MinutesPerGame = static_cast<double>(line.Minutes) / line.Games;
  // Playing time is counted in full games: 10 rebounds in 24 minutes are 10 / 0.5 = 20 per 48, or
  // 10 / 0.6 = 16.67 with `perForty`.
  const double units = static_cast<double>(line.Minutes) / (perForty ? 40.0 : 48.0);
  if (units == 0) return f;
  auto rate = [units](int count) { return count / units; };
  f.FgaPer48 = rate(line.FieldGoalsAttempted);
  f.FgmPer48 = rate(line.FieldGoalsMade);
  f.ThreePaPer48 = rate(line.ThreesAttempted);
  f.ThreePmPer48 = rate(line.ThreesMade);
  f.FtaPer48 = rate(line.FreeThrowsAttempted);
  f.FtmPer48 = rate(line.FreeThrowsMade);
  f.OffReboundsPer48 = rate(line.OffensiveRebounds);
  f.ReboundsPer48 = rate(line.Rebounds);
  f.AssistsPer48 = rate(line.Assists);
  f.StealsPer48 = rate(line.Steals);
  f.BlocksPer48 = rate(line.Blocks);
  f.TurnoversPer48 = rate(line.Turnovers);
  f.FoulsPer48 = rate(line.PersonalFouls);
  // Summed in int: a season's points can pass what 16 bits hold.
  f.PointsPer48 = rate(line.Points());
  return f;
}

int UsageLevel(const PlayerRecord& player, const RulesRecord& rules, int gameTenths) {
  if (rules.UsagePenalties != 1) return 0;
  const StatLine& real = player.Stats[0];
  const StatLine& replay = player.Stats[1];
  int level = 0;
  const bool gamesExempt = rules.UsageExemptGames > 0 && real.Games >= rules.UsageExemptGames;
  if (!gamesExempt && real.Games >= 1) {
    const double ratio = static_cast<double>(replay.Games) / real.Games;
    // The highest threshold passed wins: with penalties 10, 20 and 30, 100 replay games against 82
    // real ones give 1.22 and level 2.
    for (int k = 1; k <= 3; ++k)
      if (ratio > (100.0 + rules.UsagePenaltyGames[static_cast<std::size_t>(k - 1)]) / 100.0) level = k;
  }
  // The exemption is kept in hundreds of minutes: 20 means 2000.
  const bool minutesExempt = rules.UsageExemptMinutes > 0 && real.Minutes >= rules.UsageExemptMinutes * 100;
  if (!minutesExempt && real.Minutes >= 1) {
    // 600 tenths of a second make one minute.
    const double ratio = (gameTenths / 600.0 + replay.Minutes) / real.Minutes;
    // Minutes can raise the level the games gave, never lower it.
    for (int k = 1; k <= 3; ++k)
      if (level < k && ratio > (100.0 + rules.UsagePenaltyMinutes[static_cast<std::size_t>(k - 1)]) / 100.0) level = k;
  }
  // A low replay average clears whatever level both tests set.
  if (rules.UsageExemptMinutesPerGame > 0) {
    const double perGame = PerGame(replay.Minutes, replay.Games);
    if (perGame < rules.UsageExemptMinutesPerGame) level = 0;
  }
  return level;
}

}  // namespace zo
