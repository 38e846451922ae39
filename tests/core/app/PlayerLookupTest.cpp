#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "session/FrontPageState.h"
#include "teams/PlayerLookup.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Settings.h"

using namespace zo;

namespace {

PlayerRecord& Add(League& league, int team, int games, const char* type = "P") {
  PlayerRecord& p = league.PlayerDatabase.emplace_back();
  p.FirstName = "First";
  p.LastName = "Last";
  p.SeasonYear = 2010;
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.PlayerType = type;
  p.Sex = "M";
  p.Stats[0].Games = static_cast<std::int16_t>(games);
  league.PlayerCount = league.PlayerFileRecords = static_cast<int>(league.PlayerDatabase.size()) - 1;
  return p;
}

std::vector<std::string> Column(const GridTable& g, int c) {
  std::vector<std::string> out;
  for (int r = 1; r < g.Rows(); ++r) out.push_back(g.Text(r, c));
  return out;
}

}  // namespace

TEST(PlayerGrid, RowsColumnsAndFactors) {
  auto league = std::make_unique<League>();
  league->PlayerDatabase.resize(1);
  league->TeamTable[1].Wins = 7;
  league->TeamTable[1].Losses = 3;
  PlayerRecord& a = Add(*league, 1, 10);
  a.Stats[0].FieldGoalsMade = 50;
  a.Stats[0].FieldGoalsAttempted = 100;
  a.Stats[0].ThreesMade = 10;
  a.Stats[0].FreeThrowsMade = 20;
  a.Stats[0].Rebounds = 33;
  a.FirstName = "Joe            ";
  a.LastName = "Doe                 ";
  Add(*league, 1, 0);     // 2: no games
  Add(*league, 999, 5);   // 3: free agent: no row
  Add(*league, 0, 5);     // 4: no team: no row
  Add(*league, 800, 5);   // 5: outside the league slots: no team games
  Add(*league, 1, 250);   // 6: implausible games: no row
  Add(*league, 1, 5).SeasonYear = 1920;  // 7: no row
  auto news = std::make_unique<FrontPageState>();
  news->NewsStatLine = 1;
  CreateDataBaseGrid(*league, *news);
  const GridTable& g = news->PlayerGrid;
  EXPECT_EQ(g.Text(0, 3), "TEAM-GAMES");
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"1", "2", "5"}));
  EXPECT_EQ(g.Text(1, 1), "Doe,Joe");
  EXPECT_EQ(g.Text(1, 3), std::to_string(EraRow(league->ProEraTable, 2010).Games));
  EXPECT_EQ(g.Text(1, 5), "13.000");
  EXPECT_EQ(g.Text(1, 6), "3.30000");
  EXPECT_EQ(g.Text(1, 10), "10");
  EXPECT_EQ(g.Text(1, 11), ".550");
  EXPECT_EQ(g.Text(2, 5), "0.000");
  EXPECT_EQ(g.Text(2, 9), "0.00000");
  EXPECT_EQ(g.Text(2, 11), ".000");
  EXPECT_EQ(g.Text(3, 3), "0");
  EXPECT_EQ(news->QualifyingGamesFactor, 1);
  EXPECT_EQ(news->SeasonLengthFactor, 1);

  // Replay statistics: a league team's games so far; one women's player and one 2019 regular.
  news->NewsStatLine = 2;
  league->PlayerDatabase[1].Stats[1].Games = 4;
  league->PlayerDatabase[2].Sex = "W";
  league->PlayerDatabase[2].SeasonYear = 2019;
  league->PlayerDatabase[2].Stats[0].Games = 75;
  CreateDataBaseGrid(*league, *news);
  EXPECT_EQ(news->PlayerGrid.Text(1, 3), "10");
  EXPECT_EQ(news->PlayerGrid.Text(1, 4), "4");
  // Rebuilt, not added to; the 250 real games of player 6 do not count in the replay season.
  EXPECT_EQ(Column(news->PlayerGrid, 0), (std::vector<std::string>{"1", "2", "5", "6"}));
  EXPECT_DOUBLE_EQ(news->QualifyingGamesFactor, 0.4);
  EXPECT_DOUBLE_EQ(news->SeasonLengthFactor, 82.0 / 71.0);
}

TEST(PlayerGrid, CollegePlayersOfBigLeaguesNeedAMark) {
  auto league = std::make_unique<League>();
  league->PlayerDatabase.resize(1);
  PlayerRecord& scorer = Add(*league, 1, 10, "C");
  scorer.Stats[0].FieldGoalsMade = 80;  // 16 points a game
  PlayerRecord& bench = Add(*league, 1, 10, "C");
  bench.Stats[0].FieldGoalsMade = 20;
  bench.Stats[0].Rebounds = 20;
  bench.Stats[0].Minutes = 100;
  auto news = std::make_unique<FrontPageState>();
  news->RowCounter = 120;
  CreateDataBaseGrid(*league, *news);
  EXPECT_EQ(Column(news->PlayerGrid, 0), (std::vector<std::string>{"1"}));
  news->RowCounter = 100;
  CreateDataBaseGrid(*league, *news);
  EXPECT_EQ(Column(news->PlayerGrid, 0).size(), 2u);
}

// A big league's grid is made a run of records at a time on several threads: its rows still
// come in record order, and a women's player far down the file still sets the factor.
TEST(PlayerGrid, BigLeagueRowsInRecordOrder) {
  auto league = std::make_unique<League>();
  league->PlayerDatabase.resize(1);
  std::vector<std::string> listed;
  for (int n = 1; n <= 20000; ++n) {
    // Rostered players bunched at the start, then free agents with a few rostered among them.
    const bool rostered = n <= 3000 || n % 997 == 0;
    PlayerRecord& p = Add(*league, rostered ? n % 30 + 1 : 999, 10);
    p.Stats[0].Rebounds = static_cast<std::int16_t>(n % 100);
    if (rostered) listed.push_back(std::to_string(n));
  }
  league->PlayerDatabase[19999].Sex = "W";
  auto news = std::make_unique<FrontPageState>();
  CreateDataBaseGrid(*league, *news);
  EXPECT_EQ(Column(news->PlayerGrid, 0), listed);
  EXPECT_EQ(news->PlayerGrid.Text(2994, 6), Format(94 / 10.0, "#0.00000"));
  EXPECT_DOUBLE_EQ(news->QualifyingGamesFactor, 0.4);
}

// A rebuild takes over the rows of players whose rows would come out the same: after any
// change, the table is the one a first build makes, on one thread and on several.
TEST(PlayerGrid, RebuildAfterAChangeIsAFreshBuild) {
  using StatField = std::int16_t StatLine::*;
  struct Case {
    const char* what;
    std::function<void(League&, FrontPageState&)> change;
  };
  auto stat = [](StatField field) {
    return [field](League& league, FrontPageState&) { league.PlayerDatabase[5].Stats[0].*field += 3; };
  };
  const std::vector<Case> cases = {
      {"nothing", [](League&, FrontPageState&) {}},
      {"games", stat(&StatLine::Games)},
      {"free throws", stat(&StatLine::FreeThrowsMade)},
      {"field goals made", stat(&StatLine::FieldGoalsMade)},
      {"field goals tried", stat(&StatLine::FieldGoalsAttempted)},
      {"threes", stat(&StatLine::ThreesMade)},
      {"rebounds", stat(&StatLine::Rebounds)},
      {"assists", stat(&StatLine::Assists)},
      {"steals", stat(&StatLine::Steals)},
      {"blocks", stat(&StatLine::Blocks)},
      {"last name", [](League& l, FrontPageState&) { l.PlayerDatabase[7].LastName = "Other"; }},
      {"first name", [](League& l, FrontPageState&) { l.PlayerDatabase[7].FirstName = "Other  "; }},
      {"team", [](League& l, FrontPageState&) { l.PlayerDatabase[8].TeamNumber = 2; }},
      {"era games", [](League& l, FrontPageState&) { l.ProEraTable.Season(2010).Games += 1; }},
      {"replay team games",
       [](League& l, FrontPageState& news) {
         news.NewsStatLine = 2;
         l.TeamTable[1].Wins += 1;
       }},
      {"stat line", [](League&, FrontPageState& news) { news.NewsStatLine = 2; }},
      {"leaves the list", [](League& l, FrontPageState&) { l.PlayerDatabase[9].TeamNumber = 999; }},
      {"joins the list", [](League& l, FrontPageState&) { l.PlayerDatabase[4].TeamNumber = 3; }},
      {"a player less", [](League& l, FrontPageState&) {
         l.PlayerDatabase.erase(l.PlayerDatabase.begin() + 6);
         l.PlayerCount = l.PlayerFileRecords = static_cast<int>(l.PlayerDatabase.size()) - 1;
       }},
      {"table emptied meanwhile", [](League&, FrontPageState& news) { SetPlayerGridHeading(news.PlayerGrid); }},
      {"table sorted meanwhile", [](League&, FrontPageState& news) { news.PlayerGrid.SortNumeric(6, true); }},
  };
  for (const int players : {40, 9000})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(players) + " players");
      auto league = std::make_unique<League>();
      league->PlayerDatabase.resize(1);
      league->TeamTable[1].Wins = 5;
      EraSeasonRecord& era = league->ProEraTable.Season(2010);
      era.Games = 82, era.Fga = 90, era.Fgm = 40, era.Fta = 20, era.Turnovers = 15, era.PersonalFouls = 20;
      for (int n = 1; n <= players; ++n) {
        PlayerRecord& p = Add(*league, n == 4 ? 999 : n % 3 + 1, 10 + n % 7);
        p.LastName = "Last" + std::to_string(n % 5);
        p.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(n % 90);
        p.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(n % 90 + 40);
        p.Stats[0].Rebounds = static_cast<std::int16_t>(n % 61);
        p.Stats[1] = p.Stats[0];
        p.Stats[1].Games = static_cast<std::int16_t>(n % 4 + 1);
      }
      auto news = std::make_unique<FrontPageState>();
      CreateDataBaseGrid(*league, *news);
      c.change(*league, *news);
      CreateDataBaseGrid(*league, *news);
      auto fresh = std::make_unique<FrontPageState>();
      fresh->NewsStatLine = news->NewsStatLine;
      CreateDataBaseGrid(*league, *fresh);
      // The first cell that differs ends the case.
      [&] {
        ASSERT_EQ(news->PlayerGrid.Rows(), fresh->PlayerGrid.Rows());
        ASSERT_EQ(news->PlayerGrid.Cols(), fresh->PlayerGrid.Cols());
        for (int r = 0; r < fresh->PlayerGrid.Rows(); ++r)
          for (int col = 0; col < fresh->PlayerGrid.Cols(); ++col)
            ASSERT_EQ(news->PlayerGrid.Text(r, col), fresh->PlayerGrid.Text(r, col)) << "row " << r << ", column " << col;
      }();
      EXPECT_EQ(news->PlayerGridSources, fresh->PlayerGridSources);
    }
}

TEST(EncyclopediaIndex, NamesInCapitalsAndBirthYears) {
  auto settings = std::make_unique<Settings>();
  auto news = std::make_unique<FrontPageState>();
  settings->SettingsRecord.CurrentEncyclopedia = 2;
  settings->SettingsRecord.EncyclopediaNames[1] = "../Index Test";  // kept inside the data root
  const auto file = DataRoot() / "Index Test";
  std::filesystem::remove(file);
  EXPECT_EQ(LoadCareerSnapshots(*settings, *news), "");
  EXPECT_TRUE(news->EncyclopediaIndex.empty());
  // A missing encyclopedia is no file left in the data folder.
  EXPECT_FALSE(std::filesystem::exists(file));

  {
    RecordFile f(file, PlayerRecord::kFileLength);
    PlayerRecord p;
    p.FirstName = "Joe";
    p.LastName = "Abcdefghijklmnopqrst";
    p.SeasonYear = 1990;
    p.Age = 25;
    f.Write(1, p);
    p.FirstName = "Émile";
    p.LastName = "Lee";
    f.Write(2, p);
  }
  EXPECT_EQ(LoadCareerSnapshots(*settings, *news), "");
  ASSERT_EQ(news->EncyclopediaIndex.size(), 2u);
  EXPECT_EQ(news->EncyclopediaIndex[0].FirstName, "JOE            ");
  EXPECT_EQ(news->EncyclopediaIndex[0].LastName, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(news->EncyclopediaIndex[0].BirthYear, 1965);
  EXPECT_EQ(Trim(news->EncyclopediaIndex[1].LastName), "LEE");
}
