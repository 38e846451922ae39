#pragma once
// What the front-page rebuild leaves for the painter, the front-page views and the other
// windows that read the main window's tables: the standings choice, the team order, the view
// list, the hidden team and player tables, the power rankings, the games lists and the
// encyclopedia index. Held by the session.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GridTable.h"
#include "data/League.h"

namespace zo {

// One record of the current encyclopedia, as far as a card needs it to find a player.
struct EncyclopediaIndexEntry {
  std::string FirstName;  // 15 characters, capitals
  std::string LastName;   // 15 characters, capitals
  std::int16_t BirthYear = 0;
};

// What one row of the player table is made from, beside the player's names: a rebuild keeps
// the texts of a row whose sources are unchanged.
struct PlayerGridSource {
  int record = 0, team = 0, teamGames = 0, games = 0;
  int points = 0, rebounds = 0, assists = 0, steals = 0, blocks = 0;
  int threesMade = 0, fieldGoalsMade = 0, fieldGoalsAttempted = 0;
  bool operator==(const PlayerGridSource&) const = default;
};

// What the player table was last made from: the load of the player file, the team tables kept
// from their files, the stat line, the number of league teams and the season lengths of the era
// tables. A rebuild that finds all of them as they were keeps the table as it is.
struct PlayerGridBasis {
  bool taken = false;
  PlayerFileStamp players;
  std::weak_ptr<const TeamFilesKept> teams;
  int statLine = 0, rowCounter = 0;
  std::vector<int> eraGames;
};

struct FrontPageState {
  // 1 after the user asked for real-life standings; lives for the run, never saved.
  int ShowRealStandings = 0;
  // 1 while the standings show the replay season.
  int ReplayStandingsShown = 0;
  // Caption of the label that switches between replay and real-life standings.
  std::string RealLifeStandingsCaption = " Real Life Standings ";
  // The league teams' numbers in order of their cities; `RowCounter` of them.
  std::vector<int> NewsTeamOrder;
  int RowCounter = 0;
  // Entries of the front page's view list: the seven views, then the teams' cities as stored.
  std::vector<std::string> LeaderPictureList;
  // The stat line of the front-page leaders: 1 real season, 2 replay season.
  int NewsStatLine = 1;

  // One row per league team after the heading, sorted on column 2 in descending order: the
  // standings order.
  GridTable TeamGrid;
  // One row per listed player after the heading, in player-file order.
  GridTable PlayerGrid;
  // The sources of the player table's rows: element r - 1 those of row r.
  std::vector<PlayerGridSource> PlayerGridSources;
  PlayerGridBasis PlayerGridMadeFrom;
  // The standings key of every league team, by team number.
  std::array<double, 721> TeamWinPcts{};
  // The league teams by power rating, best first, with their ratings.
  std::vector<int> PowerRankTeams;
  std::vector<double> PowerRankValues;
  // Set while the player table is built: 82/71 for a league of the shortened 2019 season, and
  // 0.4 for a league with women players (the share of games a leader must have played).
  double SeasonLengthFactor = 1;
  double QualifyingGamesFactor = 1;

  // Column 0 the box file of each result, 1 the date, 2 the result line; at most 100 results,
  // the last stored first. Row 0 is the heading.
  GridTable RecentGamesGrid;
  // Column 0 the date, 1 the matchup, 2 the short line, 3 the long line, 4 the full date; at
  // most 200 games in date order. Row 0 is the heading.
  GridTable UpcomingGamesGrid;
  // Entry r (1..rows) is the schedule index of the game in row r of `UpcomingGamesGrid`.
  std::vector<int> UpcomingGameRows;

  // Entry k - 1 describes record k of the current encyclopedia file.
  std::vector<EncyclopediaIndexEntry> EncyclopediaIndex;
};

}  // namespace zo
