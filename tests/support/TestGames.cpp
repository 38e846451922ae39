/*
 * Plays the opening games of a test league on paper: it reads the team, score and schedule tables
 * into the session's league, gives each game a fixed result, and saves all three. Results build up
 * in memory during the loop and reach the files only after it.
 */
#include "support/TestGames.h"

#include <vector>

#include "session/Session.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "data/Schedule.h"
#include "support/TestLeague.h"

namespace zo::test {

// The session must have the same league open as `tl`, because the schedule is written through the
// folder of `tl` and the rest through the session's league.
void PlayTestGames(Session& s, const TestLeague& tl, int games) {
  League& l = s.league;
  ReadTeamTable(l);
  LoadScores(l);
  LoadSchedule(l, s.rng());
  for (int i = 1; i <= games && i <= l.ScheduleCount; ++i) {
    ScheduleGameRecord& g = l.ScheduleTable[static_cast<std::size_t>(i)];
    g.Status = "P";
    const bool overtime = i == 5;
    g.Scores = {static_cast<std::int16_t>(overtime ? 96 : 90 + i), 95};
    g.Overtime = overtime ? 1 : 0;
    g.BoxFileName = "BOX" + std::to_string(i) + ".box";
    TeamRecord& visitor = l.TeamTable[static_cast<std::size_t>(g.Teams[0])];
    TeamRecord& home = l.TeamTable[static_cast<std::size_t>(g.Teams[1])];
    // No game is level, so not greater means a home win: games 1 to 4 go to the home team, later
    // ones to the visitor.
    const bool visitorWon = g.Scores[0] > g.Scores[1];
    ++(visitorWon ? visitor.Wins : visitor.Losses);
    ++(visitorWon ? home.Losses : home.Wins);
    ++(visitorWon ? home.HomeLosses : home.HomeWins);
    for (auto* t : {&visitor, &home}) {
      const bool own = t == &visitor;
      t->Stats[0].Games++;
      t->Stats[0].FieldGoalsAttempted += 85;
      // Goals and free throws are chosen to add up to the score without threes: 95 gives 47 - 8 =
      // 39 goals and 1 + 16 = 17 free throws, and 78 + 17 = 95. Stats[0] takes the team's own
      // figures, Stats[1] its opponent's.
      t->Stats[0].FieldGoalsMade += static_cast<std::int16_t>((own ? g.Scores[0] : g.Scores[1]) / 2 - 8);
      t->Stats[0].FreeThrowsMade += static_cast<std::int16_t>((own ? g.Scores[0] : g.Scores[1]) % 2 + 16);
      t->Stats[1].FieldGoalsMade += static_cast<std::int16_t>((own ? g.Scores[1] : g.Scores[0]) / 2 - 8);
      t->Stats[1].FreeThrowsMade += static_cast<std::int16_t>((own ? g.Scores[1] : g.Scores[0]) % 2 + 16);
    }
    AppendScore(l, g);
  }
  SaveScores(l);
  SaveTeams(l);
  // Games count from 1 in memory, so element 0 is left out; writing it would shift every game by
  // one record.
  SaveRecords(ResolveInFolder(tl.folder, tl.scheduleFile), kScheduleRecordLength,
              std::vector<ScheduleGameRecord>(l.ScheduleTable.begin() + 1, l.ScheduleTable.end()));
}

}  // namespace zo::test
