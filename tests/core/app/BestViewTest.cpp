// The front page's The Best view: the players' highs from a hand-made top-performances
// record, the teams' highs from results in memory, the All-Star and MVP boxes from stand-in
// tables, the played-games rule and the file that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/LeaderPanel.h"
#include "core/app/LeaderPanelKit.h"
#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/Scores.h"
#include "data/Top40Performances.h"
#include "reports/league/LeagueRankings.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

int FindCell(const LeaderPanelModel& m, const std::string& caption, int from = 1) {
  for (int i = from; i <= m.CellCount(); ++i)
    if (m.Cell(i).Caption == caption) return i;
  return 0;
}

// The value captions of a box's rows: every third cell after its title up to the next title.
std::vector<std::string> Values(const LeaderPanelModel& m, const std::string& title) {
  std::vector<std::string> out;
  for (int i = FindCell(m, title) + 1; i <= m.CellCount() && !m.Cell(i).Bold; i += 3) out.push_back(m.Cell(i).Caption);
  return out;
}

struct Best {
  std::unique_ptr<League> league = std::make_unique<League>();
  Top40Record top;
  AllStarResult stars;
  MvpResult mvp;
  Best() {
    for (int t : {1, 2, 3}) {
      TeamRecord& r = league->TeamTable[static_cast<std::size_t>(t)];
      r.InLeague = 1;
      r.City = FixedText("Town" + CStr(t), 20);
      r.Abbreviation = "T" + CStr(t);
    }
    league->PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  }
  void Perf(int category, int rank, float value, const std::string& name, const std::string& game, const std::string& box) {
    const std::size_t at = Top40Record::Index(category, rank);
    top.Values[at] = value;
    top.PlayerNames[at] = FixedText(name, 15);
    top.GameTexts[at] = FixedText(game, 20);
    top.BoxFiles[at] = FixedText(box, 20);
  }
  // A result: points, then rebounds, assists, steals, blocks of visitor and home.
  void Game(int visitor, int home, std::array<int, 2> points, std::array<int, 2> reb = {}, std::array<int, 2> ast = {},
            int month = 4, int day = 3) {
    if (league->ScoresTable.empty()) league->ScoresTable.resize(1);
    ScheduleGameRecord g;
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.Scores = {static_cast<std::int16_t>(points[0]), static_cast<std::int16_t>(points[1])};
    for (int side = 0; side < 2; ++side) {
      g.TeamTotals[static_cast<std::size_t>(2 * 6 + side + 1)] = static_cast<std::uint8_t>(reb[static_cast<std::size_t>(side)]);
      g.TeamTotals[static_cast<std::size_t>(2 * 7 + side + 1)] = static_cast<std::uint8_t>(ast[static_cast<std::size_t>(side)]);
    }
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    league->ScoresTable.push_back(g);
    league->ScoresCount = static_cast<int>(league->ScoresTable.size()) - 1;
    league->ScoresTable.back().BoxFileName = FixedText("BOX" + CStr(league->ScoresCount) + ".BOX", 15);
  }
  LeaderPanelModel View(std::uintmax_t bytes = 200) const {
    BestViewInputs in;
    in.ScoresBytes = bytes;
    in.Top40 = &top;
    in.RankAllStars = [this] { return stars; };
    in.RankMvp = [this] { return mvp; };
    return DrawOpeningBest(*league, {}, in);
  }
};

}  // namespace

TEST(BestView, PlayersHighsLimitsGapsAndEmptyBoxes) {
  Best b;
  // Points: twelve ranks above 0 with an empty rank 3 between them: ten rows, no gap.
  for (int rank = 1; rank <= 13; ++rank)
    if (rank != 3) b.Perf(1, rank, static_cast<float>(60 - rank), "Shooter " + CStr(rank), " T2 vs T1  4/3", "BOX" + CStr(rank) + ".BOX");
  // Rebounds: none. Assists: seven, five shown. Steals and blocks: none.
  for (int rank = 1; rank <= 7; ++rank) b.Perf(3, rank, 20, "Passer", " T1 vs T3 12/30", "BOX9.BOX");
  b.league->RulesRecord.FavoriteTeams[1] = 1;
  b.league->TeamTable[1].BackColor = 0x102030;
  const LeaderPanelModel m = b.View();
  test::ExpectGolden("best_view_players", DumpLeaderPanel(m));
  EXPECT_EQ(Values(m, "High Scoring Games"),
            (std::vector<std::string>{" 59 ", " 58 ", " 56 ", " 55 ", " 54 ", " 53 ", " 52 ", " 51 ", " 50 ", " 49 "}));
  EXPECT_EQ(Values(m, "High Assist Games").size(), 5u);
  EXPECT_TRUE(Values(m, "High Rebound Games").empty());
  // An empty box 2: the next title lands on its title; an empty box 4 the same.
  EXPECT_EQ(m.Cell(FindCell(m, "High Assist Games")).Top, m.Cell(FindCell(m, "High Rebound Games")).Top);
  EXPECT_EQ(m.Cell(FindCell(m, "High Block Games")).Top, m.Cell(FindCell(m, "High Steal Games")).Top);
  // The second box 0.4 of a cell below where a next row of the first would go.
  const int lastScoring = FindCell(m, "High Rebound Games") - 1;
  EXPECT_DOUBLE_EQ(m.Cell(lastScoring + 1).Top, m.Cell(lastScoring).Top + 229 - 8 + 0.4 * 229);
  // A row: value, " name ", game text; every cell opens the box; a player of a favourite
  // team's abbreviation in its colours.
  EXPECT_EQ(m.Cell(3).Caption, " Shooter 1 ");
  EXPECT_EQ(m.Cell(4).Caption, "T2 vs T1  4/3 ");
  for (int i = 2; i <= 4; ++i) {
    EXPECT_EQ(m.Cell(i).Click, CellClick::Box);
    EXPECT_EQ(Trim(m.Cell(i).BoxName), "BOX1.BOX");
    EXPECT_EQ(m.Cell(i).BackColor, 0xFFFFFF);
  }
  const int assist = FindCell(m, "High Assist Games") + 1;
  EXPECT_EQ(m.Cell(assist).BackColor, 0x102030);
  EXPECT_EQ(m.Cell(1).Click, CellClick::None) << "a title opens nothing";

  // An empty box 1: box 2's title at 298 + 0.4 of a cell.
  Best empty;
  const LeaderPanelModel e = empty.View();
  EXPECT_DOUBLE_EQ(e.Cell(2).Top, 298 + 0.4 * 229);
  EXPECT_EQ(e.Cell(2).Caption, "High Rebound Games");
}

TEST(BestView, TeamsHighsFromTheResults) {
  Best b;
  b.Game(1, 2, {120, 118}, {45, 45}, {105, 30});  // a tie of rebounds; 105 assists never listed
  b.Game(2, 3, {99, 120}, {40, 41}, {25, 30}, 11, 21);
  b.Game(3, 1, {101, 97}, {39, 38}, {31, 22});
  b.Game(999, 1, {130, 90});  // a team number outside the table names no team: no row for 130
  b.league->RulesRecord.FavoriteTeams[3] = 1;
  b.league->TeamTable[3].BackColor = 0x0000FF;
  const LeaderPanelModel m = b.View();
  test::ExpectGolden("best_view_teams", DumpLeaderPanel(m));
  EXPECT_EQ(Values(m, "High Scoring Games - Team"),
            (std::vector<std::string>{" 120 ", " 120 ", " 118 ", " 101 ", " 99 ", " 97 ", " 90 "}));
  // Equal values by record number: the first game's 120 above the second's.
  const int scoring = FindCell(m, "High Scoring Games - Team");
  EXPECT_EQ(m.Cell(scoring + 2).Caption, " " + FixedText("Town1", 20) + " ");
  EXPECT_EQ(m.Cell(scoring + 3).Caption, "T1 vs T2 4/3");
  EXPECT_EQ(m.Cell(scoring + 5).Caption, " " + FixedText("Town3", 20) + " ");
  EXPECT_EQ(m.Cell(scoring + 6).Caption, "T2 vs T3 11/21");
  EXPECT_EQ(m.Cell(scoring + 4).BackColor, 0x0000FF);
  EXPECT_EQ(m.Cell(scoring + 1).BackColor, 0xFFFFFF);
  EXPECT_EQ(m.Cell(scoring + 4).BoxName, "BOX2.BOX");
  // 45 rebounds on both sides: one row, the visitor's.
  const std::vector<std::string> rebounds = Values(m, "High Rebound Games - Team");
  EXPECT_EQ(rebounds, (std::vector<std::string>{" 45 ", " 41 ", " 40 ", " 39 ", " 38 "}));
  EXPECT_EQ(m.Cell(FindCell(m, "High Rebound Games - Team") + 2).Caption, " " + FixedText("Town1", 20) + " ");
  EXPECT_EQ(Values(m, "High Assist Games - Team"), (std::vector<std::string>{" 31 ", " 30 ", " 30 ", " 25 ", " 22 "}));
  EXPECT_TRUE(Values(m, "High Steal Games - Team").empty());
  EXPECT_EQ(m.Cell(scoring).Left, CInt(0.36 * 8880));
  EXPECT_EQ(m.Cell(scoring).Top, 298);
}

TEST(BestView, AllStarAndMvpBoxesFromTheirTables) {
  Best b;
  for (int p = 1; p <= 5; ++p) {
    auto& list = b.stars.AllStarCandidates[static_cast<std::size_t>(p)];
    list.assign(200, {});
    for (int k = 0; k < (p == 5 ? 2 : 3); ++k)  // two centres only
      list[static_cast<std::size_t>(k)] = {1, "Star" + CStr(p) + CStr(k + 1) + " - T1", 10 * p + k};
  }
  b.mvp.MvpCandidates.assign(100, {});
  for (int k = 0; k < 9; ++k) b.mvp.MvpCandidates[static_cast<std::size_t>(k)] = {1, "SF Most" + CStr(k + 1) + " - T2", 100 + k};
  b.league->PlayerDatabase.resize(120);
  b.league->PlayerDatabase[11].TeamNumber = 2;
  b.league->PlayerDatabase[103].TeamNumber = 2;
  b.league->RulesRecord.FavoriteTeams[2] = 1;
  b.league->TeamTable[2].BackColor = 0x00FF00;
  b.Game(1, 2, {90, 80});
  const LeaderPanelModel m = b.View();
  test::ExpectGolden("best_view_awards", DumpLeaderPanel(m));
  const int stars = FindCell(m, "All-Stars"), mvp = FindCell(m, "League MVP");
  ASSERT_GT(stars, 0);
  EXPECT_EQ(m.Cell(stars).Left, CInt(0.715 * 8880));
  EXPECT_EQ(m.Cell(stars).Top, m.Cell(1).Top);
  // 19 rows: the title, and for each team its title and five positions.
  EXPECT_EQ(mvp - stars, 1 + 3 * (1 + 5 * 2));
  EXPECT_DOUBLE_EQ(m.Cell(mvp - 1).Top, m.Cell(stars).Top + 18 * (229 - 8));
  EXPECT_EQ(m.Cell(stars + 1).Caption, "First Team");
  EXPECT_EQ(m.Cell(stars + 2).Caption, "PG ");
  EXPECT_EQ(m.Cell(stars + 3).Caption, " Star11 - T1");
  EXPECT_EQ(m.Cell(stars + 3).Target, 10);
  EXPECT_EQ(m.Cell(stars + 12).Caption, "Second Team");
  EXPECT_EQ(m.Cell(stars + 14).Caption, " Star12 - T1");
  EXPECT_EQ(m.Cell(stars + 14).BackColor, 0x00FF00) << "player 11's team is a favourite";
  EXPECT_EQ(m.Cell(mvp - 1).Caption, " ") << "no third centre";
  EXPECT_EQ(m.Cell(mvp - 1).Target, 0);
  EXPECT_EQ(m.Cell(mvp - 2).Caption, "C ");
  // Nine candidates: nine rows ranked 1 to 9, the position left out.
  EXPECT_EQ(m.CellCount(), mvp + 18);
  EXPECT_EQ(m.Cell(mvp + 1).Caption, "1 ");
  EXPECT_EQ(m.Cell(mvp + 2).Caption, "  Most1 - T2");
  EXPECT_EQ(m.Cell(mvp + 17).Caption, "9 ");
  EXPECT_EQ(m.Cell(mvp + 8).Target, 103);
  EXPECT_EQ(m.Cell(mvp + 8).BackColor, 0x00FF00);
  EXPECT_EQ(m.Cell(mvp + 8).Click, CellClick::Player);
  EXPECT_EQ(m.Frames().size(), 12u);
}

TEST(BestView, NoGamesPlayedAndAnUnreadableTopFile) {
  Best b;
  b.Perf(1, 1, 40, "Someone", " T1 vs T2  1/1", "BOX1.BOX");
  int ranked = 0;
  BestViewInputs in;
  in.Top40 = &b.top;
  in.RankAllStars = [&ranked] { ++ranked; return AllStarResult{}; };
  in.RankMvp = [&ranked] { ++ranked; return MvpResult{}; };
  for (std::uintmax_t bytes : {0u, 9u}) {
    in.ScoresBytes = bytes;
    const LeaderPanelModel m = DrawOpeningBest(*b.league, {}, in);
    EXPECT_EQ(DumpLeaderPanel(m), "  1 [No Games Played] L90.0 T298.0 W2930.4 a2 b bg000000 fgFFFFFF\n");
  }
  EXPECT_EQ(ranked, 0);
  in.ScoresBytes = 10;
  EXPECT_GT(DrawOpeningBest(*b.league, {}, in).CellCount(), 1);
  EXPECT_EQ(ranked, 2);

  // From the league folder: 10 bytes of results and a ZoTop40 of 100 bytes: every player box
  // its title alone; a missing ZoTop40 the same, and neither file made.
  const fs::path folder = test::FreshFolder("best");
  b.league->LeagueFolder = folder.string() + "/";
  std::ofstream(LeagueFolderFile(b.league->LeagueFolder, kScoresFile), std::ios::binary) << std::string(10, ' ');
  const fs::path top40 = LeagueFolderFile(b.league->LeagueFolder, kTop40File);
  for (bool present : {true, false}) {
    fs::remove(top40);
    if (present) std::ofstream(top40, std::ios::binary) << std::string(100, '\0');
    const LeaderPanelModel m = DisplayOpeningBest(*b.league, {});
    EXPECT_EQ(m.Cell(1).Caption, "High Scoring Games");
    EXPECT_EQ(m.Cell(2).Caption, "High Rebound Games");
    EXPECT_EQ(m.Cell(5).Caption, "High Block Games");
    EXPECT_EQ(m.Cell(6).Caption, "High Scoring Games - Team");
    EXPECT_EQ(fs::exists(top40), present);
  }
}
