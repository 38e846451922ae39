#pragma once
// A league whose teams' names fill their fields (city and nickname of 20 characters each),
// with a day of played games whose scores run to three figures and whose leaders have long
// names, and a whole season's totals on the teams, as wide as a league's figures come.
#include <QDate>
#include <cstddef>
#include <string>
#include <vector>

#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "session/Session.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "support/HeadlessGame.h"
#include "support/TestLeague.h"

namespace zo::test {

struct LongNames {
  TestLeague league;
  QDate playedDay;  // a day of the schedule whose games are played
};

// Free agents whose names fill their fields, every one a starter's season behind him: points
// averages of 10 to 30 a game, the draft's widest figures.
inline void AddFreeAgents(League& league) {
  static const char* const kFirstNames[] = {"Bartholomew-Joe", "Christopher-Lee", "Maximilian-Paul", "Alexander-John"};
  static const char* const kLastNames[] = {"Worthington-Smythes", "Hamilton-Wrightson", "McCrary-Johnstones", "Fitzgerald-Morrows"};
  LoadPlayerDatabase(league);
  const PlayerRecord model = league.PlayerDatabase[1];
  for (int k = 0; k < 4; ++k) {
    PlayerRecord p = model;
    p.RecordNumber = static_cast<std::int16_t>(league.PlayerCount + 1);
    p.TeamNumber = 999;
    p.FirstName = kFirstNames[k];
    p.LastName = kLastNames[k];
    p.LastName15 = p.LastName.substr(0, 15);
    p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
    p.ShortName = p.LastName;
    p.Age = static_cast<std::uint8_t>(24 + k);
    p.PrimaryPosition = static_cast<std::uint8_t>(1 + k);
    p.SecondaryPosition = static_cast<std::uint8_t>(2 + k);
    StatLine& line = p.Stats[0];
    line = StatLine{};
    line.Games = 82;
    line.Minutes = static_cast<std::int16_t>(2952 + 30 * k);
    line.FieldGoalsAttempted = static_cast<std::int16_t>(1500 + 120 * k);
    line.FieldGoalsMade = static_cast<std::int16_t>(400 + 120 * k);
    line.ThreesAttempted = 300;
    line.ThreesMade = static_cast<std::int16_t>(100 + 10 * k);
    line.FreeThrowsAttempted = 400;
    line.FreeThrowsMade = static_cast<std::int16_t>(230 + 30 * k);
    line.Rebounds = static_cast<std::int16_t>(600 + 100 * k);
    line.OffensiveRebounds = 150;
    line.Assists = static_cast<std::int16_t>(450 + 50 * k);
    line.Steals = 120;
    line.Blocks = 60;
    line.Turnovers = 210;
    line.PersonalFouls = 230;
    league.PlayerDatabase.push_back(p);
    ++league.PlayerCount;
  }
  SavePlayerDatabase(league);
  // Every free agent eligible, whatever his age, season or minutes.
  RulesRecord& r = league.RulesRecord;
  r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
  r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
  SaveRules(league);
}

// The league's schedule played as a season run plays it: its results, box files and game logs,
// which the game log windows and the player card list.
inline void PlayTheSchedule(const TestLeague& league) {
  HeadlessGames games(league, 0, 1);
  Session& s = games.session();
  s.settings.SettingsRecord.ViewComputerGames = 0;
  LoadSchedule(s.league, s.rng());
  const ScheduleGameRecord& first = s.league.ScheduleTable[1];
  SelectForPlayCommand(s.league, PlayCommand::All, first.Month, first.Day);
  SeasonRunOptions options;
  options.seed = 11;
  options.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
  SeasonRunner(s, options).Run();
}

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
  PlayTheSchedule(league);
  LoadSchedule(s.league, s.rng());
  ReadTeamTable(s.league);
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
  AddFreeAgents(s.league);
  s.settings.RecentLeagues[1] = league.leagueFolder;
  SaveRecentLeagues(s.settings, s.league);
  return out;
}

}  // namespace zo::test
