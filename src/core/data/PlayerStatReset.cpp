/*
 * Zeroes one player's statistics in memory for a single stat line: real season, replay season or
 * current game. The line number picks the matching slot in each split array, and later blocks add
 * the totals that exist only for some lines. Two helpers clear a stat line, one in full and one
 * sparing starts and foul-outs. Nothing is written to file here.
 */
#include "data/PlayerStatReset.h"

namespace zo {

// The counters from `Games` to `Disqualifications`.
void ClearStatLineCounters(StatLine& l) {
  l.Games = l.GamesStarted = l.Minutes = 0;
  l.FieldGoalsAttempted = l.FieldGoalsMade = l.ThreesAttempted = l.ThreesMade = 0;
  l.FreeThrowsAttempted = l.FreeThrowsMade = l.Rebounds = l.OffensiveRebounds = 0;
  l.Assists = l.Steals = l.Blocks = l.Turnovers = l.PersonalFouls = l.Disqualifications = 0;
}

// A line of single-game highs (and the team's spare line): the games and the counters from
// minutes to personal fouls; starts, foul-outs and the byte fields stay.
void ClearStatLineHighs(StatLine& l) {
  // Saved first because the full clear below zeroes these two as well.
  const std::int16_t started = l.GamesStarted, dq = l.Disqualifications;
  ClearStatLineCounters(l);
  l.GamesStarted = started;
  l.Disqualifications = dq;
}

void ResetPlayerStatSet(PlayerRecord& p, int s, bool gameSessionOpen) {
  // Any other line number leaves the record untouched, playoff totals included.
  if (s < 1 || s > 3) return;
  const std::size_t i = static_cast<std::size_t>(s - 1);
  StatLine& line = p.Stats[i];
  ClearStatLineCounters(line);
  // The counter helper does not touch these fields, so they are cleared separately.
  line.Technicals = line.GameMvps = 0;
  line.Dunks = 0;
  line.Flagrant2Fouls = line.Ejections = 0;
  if (s == 3) p.GameMinutesByPosition.fill(0);
  else p.MinutesByPosition[i].fill(0);

  if (s >= 2) {
    const std::size_t which = static_cast<std::size_t>(s - 2);  // 0 season, 1 game
    p.FlagrantFouls[which] = 0;
    ClearStatLineCounters(p.HomeStats[i]);
    ClearStatLineCounters(p.RoadStats[i]);
    p.ShotCounts[which].fill(0);
    // Here the line is the second index, unlike ShotCounts.
    for (auto& pair : p.SeasonBoxCounters) pair[which] = 0;
    if (s == 2) p.OpponentFga = p.OpponentFgm = 0;
    else p.GameOpponentFga = p.GameOpponentFgm = 0;
  }
  if (s == 2) {
    p.GamesWon = p.GamesLost = 0;
    p.GamesWonByPosition.fill(0);
    p.GamesLostByPosition.fill(0);
    p.LastGamePoints = p.LastGameRebounds = p.LastGameAssists = 0;
    // Blanks fill the field's 15-character file width.
    p.LastOpponent = std::string(15, ' ');
    p.LastGameMonth = p.LastGameDay = 0;
    p.PeriodGames.fill(0);
    p.PeriodMinutes.fill(0);
    p.PeriodScoring.fill(0);
    p.PlusMinus = 0;
    p.SuspensionCount = 0;
    p.ShotShareBase = p.BlockPctBase = p.AssistShareBase = 0;
    p.OffensiveReboundPctBase = p.DefensiveReboundPctBase = 0;
    p.InjuryCount = 0;
    p.DoubleDoubles = p.TripleDoubles = p.QuadDoubles = 0;
    p.GamesUnavailable = 0;
    p.FreeThrowStreak = p.LongFreeThrowStreak = p.FieldGoalStreak = p.LongFieldGoalStreak = 0;
    p.SpareCounters.fill(0);
    p.ShareBasesMarker = PlayerRecord::kShareBasesDone;
  }
  // Highs are kept for the two seasons only, so i stays within 0..1.
  if (s <= 2) {
    ClearStatLineHighs(p.HighStats[i]);
    p.HighPoints[i] = 0;
  }
  // Runs for each valid line, so even a real-season reset clears the playoff totals unless a game
  // session is open.
  if (!gameSessionOpen) {
    PlayoffStatsRecord& po = p.PlayoffStats;
    po.Games = po.Spare1 = 0;
    po.Minutes = 0;
    po.FieldGoalsMade = po.ThreesAttempted = po.ThreesMade = po.FreeThrowsAttempted = po.FreeThrowsMade = 0;
    po.Rebounds = po.OffensiveRebounds = po.Assists = po.Steals = po.Blocks = 0;
    po.Turnovers = po.PersonalFouls = po.Disqualifications = 0;
    po.FieldGoalsAttempted = 0;
  }
}

}  // namespace zo
