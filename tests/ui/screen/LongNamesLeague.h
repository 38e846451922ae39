#pragma once
// A league whose teams' names fill their fields (city and nickname of 20 characters each),
// with a day of played games whose scores run to three figures and whose leaders have long
// names, and a whole season's totals on the teams, as wide as a league's figures come.
#include <QDate>
#include <cstddef>
#include <string>
#include <vector>

#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "session/Session.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"

namespace zo::test {

struct LongNames {
  TestLeague league;
  QDate playedDay;  // a day of the schedule whose games are played
};

inline LongNames LongNamesLeague() {
  // The issue's own, and as wide as twenty letters come.
  static const char* const kCities[] = {"Rancho Cucamonga Hts", "Northampton Woodside", "West Palm Beach Isle",
                                        "Fort Lauderdale Cove"};
  static const char* const kNicknames[] = {"Screaming Barracudas", "Thunderbolt Stallion", "Marauding Sandpipers",
                                           "Roaring Lumberjacks "};
  LongNames out{BuildTestLeague({.teams = 4, .seasonYear = 2021}), {}};
  const TestLeague& league = out.league;
  Session s;
  OpenTestLeague(s, league);
  ReadTeamTable(s.league);
  for (std::size_t i = 0; i < league.teams.size(); ++i) {
    TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(league.teams[i])];
    t.City = kCities[i % 4];
    t.Nickname = kNicknames[i % 4];
  }
  SaveTeams(s.league);
  PlayTestGames(s, league, 6);
  // The played games' scores and leaders as a long game leaves them.
  for (int i = 1; i <= 6 && i <= s.league.ScheduleCount; ++i) {
    ScheduleGameRecord& g = s.league.ScheduleTable[static_cast<std::size_t>(i)];
    g.Scores = {static_cast<std::int16_t>(g.Scores[0] + 18), static_cast<std::int16_t>(g.Scores[1] + 9)};
    g.PointsLeader = "Hamilton-Wright 41";
    g.ReboundsLeader = "McCrary-Jones 17";
    g.AssistsLeader = "Worthington 14";
    // The calendar's year: the season's, the next one's from January to June.
    const int season = g.Year > 1900 ? g.Year : league.options.seasonYear;
    if (!out.playedDay.isValid()) out.playedDay = QDate(season + (g.Month <= 6 ? 1 : 0), g.Month, g.Day);
  }
  SaveRecords(ResolveInFolder(league.folder, league.scheduleFile), kScheduleRecordLength,
              std::vector<ScheduleGameRecord>(s.league.ScheduleTable.begin() + 1, s.league.ScheduleTable.end()));
  // A whole season's totals, as wide as a league's figures come ("3441.2").
  for (int team : league.teams) {
    TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(team)];
    t.Wins = 41;
    t.Losses = 41;
    for (StatLine& line : t.Stats) {
      line.Games = 82;
      line.FieldGoalsAttempted = 7224;
      line.FieldGoalsMade = 3441;
      line.ThreesAttempted = 2512;
      line.ThreesMade = 904;
      line.FreeThrowsAttempted = 2046;
      line.FreeThrowsMade = 1561;
      line.Rebounds = 3604;
      line.OffensiveRebounds = 902;
      line.Assists = 2087;
      line.Steals = 655;
      line.Blocks = 421;
      line.Turnovers = 1198;
      line.PersonalFouls = 1702;
    }
  }
  SaveTeams(s.league);
  s.settings.RecentLeagues[1] = league.leagueFolder;
  SaveRecentLeagues(s.settings, s.league);
  return out;
}

}  // namespace zo::test
