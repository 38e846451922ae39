// The front page's team statistics view in its three modes and the Snapshot's team boxes:
// dumps of every cell after a seeded day, the played-games rule, the bold marks of the
// league's best values, the rows each box takes and what a click on them opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/LeaderPanel.h"
#include "core/app/LeaderPanelKit.h"
#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/Scores.h"
#include "reports/league/LeagueRankings.h"
#include "session/FrontPageState.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

int FindCell(const LeaderPanelModel& m, const std::string& caption, int from = 1) {
  for (int i = from; i <= m.CellCount(); ++i)
    if (m.Cell(i).Caption == caption) return i;
  return 0;
}

// A team table of hand-made teams, in the order added (the standings order the rebuild leaves).
struct Teams {
  FrontPageState news;
  std::unique_ptr<League> league = std::make_unique<League>();
  Teams() {
    news.TeamGrid.Reset(1, 25);
    league->RulesRecord.ThreePointShot = 1;
  }
  TeamRecord& Add(int team, const std::string& city, int wins, int losses, double pts, double opp,
                  const std::string& power = "") {
    TeamRecord& t = league->TeamTable[static_cast<std::size_t>(team)];
    t.InLeague = 1;
    t.City = city;
    t.Abbreviation = city.substr(0, 3);
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
    const int r = news.TeamGrid.AddRow();
    news.TeamGrid.SetText(r, 0, CStr(team));
    news.TeamGrid.SetText(r, 1, city);
    news.TeamGrid.SetText(r, 3, Format(pts, "##0.0"));
    news.TeamGrid.SetText(r, 4, Format(opp, "##0.0"));
    news.TeamGrid.SetText(r, 5, power);
    news.RowCounter = r;
    return t;
  }
  LeaderPanelModel View(std::string_view mode) const { return DisplayOpeningTeams(news, *league, {}, mode, 200); }
};

// The cell of the row whose team cell reads "  <city>", `offset` cells on from the rank.
const PanelCell& RowCell(const LeaderPanelModel& m, const std::string& city, int offset, int from = 1) {
  const int at = FindCell(m, "  " + city, from);
  EXPECT_GT(at, 0) << city;
  return m.Cell(at - 1 + offset);
}

}  // namespace

TEST(TeamViews, ThreeModesAfterASeededDay) {
  test::Front f;
  f.PlayDay();
  const std::uintmax_t bytes = ScoresFileBytes(f.s->league);
  ASSERT_GE(bytes, 10u);
  struct Mode {
    const char* mode;
    const char* golden;
    std::size_t frames;
    const char* firstTitle;
  };
  for (const Mode& c : {Mode{"Team Statistics", "team_view_statistics", 2, "  Team Stats"},
                        Mode{"Team - Offense", "team_view_offense", 1, "  Team Stats"},
                        Mode{"Team - Defense", "team_view_defense", 1, "  Opponent Stats"}}) {
    SCOPED_TRACE(c.mode);
    const LeaderPanelModel m = DisplayOpeningTeams(f.s->frontPage, f.s->league, {}, c.mode, bytes);
    test::ExpectGolden(c.golden, DumpLeaderPanel(m));
    EXPECT_EQ(m.Frames().size(), c.frames);
    EXPECT_EQ(m.Cell(2).Caption, c.firstTitle);
    EXPECT_EQ(m.Cell(1).Top, 298);
    EXPECT_EQ(m.Cell(14).Caption, " 1 ") << "13 header cells with the three";
    EXPECT_EQ(m.CellCount(), 13 * 9 * static_cast<int>(c.frames)) << "8 teams played";
  }
  const LeaderPanelModel both = DisplayOpeningTeams(f.s->frontPage, f.s->league, {}, "Team Statistics", bytes);
  EXPECT_EQ(both.Cell(FindCell(both, "  Opponent Stats") - 1).Top, CInt(0.51 * 8520));
  // Without the three-point shot: 12 cells a row, the columns closed up.
  f.s->league.RulesRecord.ThreePointShot = 0;
  const LeaderPanelModel twelve = DisplayOpeningTeams(f.s->frontPage, f.s->league, {}, "Team - Offense", bytes);
  EXPECT_EQ(twelve.Cell(13).Caption, " 1 ");
  EXPECT_EQ(FindCell(twelve, " 3P% "), 0);
  EXPECT_EQ(twelve.Cell(5).Caption, " FT% ");
  EXPECT_EQ(twelve.Cell(5).Left, twelve.Cell(4).Left + twelve.Cell(4).Width - 7);
  EXPECT_EQ(twelve.CellCount(), 12 * 9);
}

TEST(TeamViews, NoGamesPlayedUnderTenBytesOfResultsAndTheFileNeverMade) {
  const fs::path folder = test::FreshFolder("nogames");
  Teams t;
  t.league->LeagueFolder = folder.string() + "/";
  t.Add(1, "Riverton", 1, 0, 90, 80);
  const fs::path scores = LeagueFolderFile(t.league->LeagueFolder, kScoresFile);
  for (int size : {-1, 0, 9, 10}) {
    fs::remove(scores);
    if (size >= 0) std::ofstream(scores, std::ios::binary) << std::string(static_cast<std::size_t>(size), 'x');
    for (const char* mode : {"Team Statistics", "Team - Offense", "Team - Defense"}) {
      SCOPED_TRACE(std::string(mode) + " " + std::to_string(size));
      const LeaderPanelModel m = DisplayOpeningTeams(t.news, *t.league, {}, mode, ScoresFileBytes(*t.league));
      if (size < 10) {
        ASSERT_EQ(m.CellCount(), 1);
        EXPECT_EQ(DumpLeaderPanel(m), "  1 [No Games Played] L90.0 T298.0 W2930.4 a2 b bg000000 fgFFFFFF\n");
      } else {
        EXPECT_EQ(m.Frames().size(), std::string(mode) == "Team Statistics" ? 2u : 1u);
      }
    }
    EXPECT_EQ(fs::exists(scores), size >= 0) << "the length is looked at, the file never made";
  }
}

TEST(TeamViews, BoldMarksTheLeaguesBestOfEveryTeamWithGames) {
  Teams t;
  // Points per game order: A, B, C, D; E 0-0 still scoring; F without points (not shown).
  TeamRecord& a = t.Add(1, "Alpha", 3, 1, 110, 100);
  TeamRecord& b = t.Add(2, "Bravo", 2, 2, 105, 95);
  TeamRecord& c = t.Add(3, "Charlie", 1, 3, 100, 105);
  TeamRecord& d = t.Add(4, "Delta", 2, 0, 95, 90);
  TeamRecord& e = t.Add(5, "Echo", 0, 0, 92, 91);
  t.Add(6, "Foxtrot", 0, 0, 0, 0);
  a.Stats[0].FieldGoalsMade = 50, a.Stats[0].FieldGoalsAttempted = 100;  // .500
  b.Stats[0].FieldGoalsMade = 40, b.Stats[0].FieldGoalsAttempted = 80;   // .500, a tie
  c.Stats[0].FieldGoalsMade = 30, c.Stats[0].FieldGoalsAttempted = 100;
  e.Stats[0].FieldGoalsMade = 9, e.Stats[0].FieldGoalsAttempted = 10;    // 0-0: no candidate, but marked
  a.Stats[0].Turnovers = 40, a.TeamTurnovers = 4;                        // 11.0 a game
  b.Stats[0].Turnovers = 30, b.TeamTurnovers = 2;                        // 8.0: the lowest
  c.Stats[0].Turnovers = 36;
  d.Stats[0].Turnovers = 18;
  e.Stats[0].Turnovers = 20;
  // Possessions counted from the first game only under the marker.
  a.SeasonCountersMarker = 99, a.TurnoverPctBases[0] = 400;
  a.Stats[0].ThreesMade = 10, a.Stats[0].FreeThrowsMade = 30;  // 140 points: 35.0
  b.SeasonCountersMarker = 98, b.TurnoverPctBases[0] = 100;    // not counted: 0.0
  // Opponents: A's never tried a three (.000, below C's lowest .100: both marked), D's fewest
  // assists.
  b.Stats[1].ThreesMade = 5, b.Stats[1].ThreesAttempted = 20;
  c.Stats[1].ThreesMade = 2, c.Stats[1].ThreesAttempted = 20;
  d.Stats[1].ThreesMade = 9, d.Stats[1].ThreesAttempted = 20;
  a.Stats[1].Assists = 80, b.Stats[1].Assists = 80, c.Stats[1].Assists = 80, d.Stats[1].Assists = 20;
  t.league->RulesRecord.FavoriteTeams[3] = 1;
  c.BackColor = 0x112233, c.ForeColor = 0x445566;

  const LeaderPanelModel m = t.View("Team Statistics");
  const int opp = FindCell(m, "  Opponent Stats");
  // Team cell +0, G +1, FG% +2, 3P% +3, FT% +4, Reb +5, Ast +6, To +7, St +8, Bk +9, Pts/100 +10, Avg +11.
  struct Mark {
    const char* city;
    int offset;
    bool opponents;
    const char* caption;
    bool bold;
  };
  for (const Mark& k : {Mark{"Alpha", 2, false, ".500 ", true}, Mark{"Bravo", 2, false, ".500 ", true},
                        Mark{"Charlie", 2, false, ".300 ", false}, Mark{"Echo", 2, false, ".900 ", true},
                        Mark{"Echo", 1, false, "1 ", false}, Mark{"Bravo", 7, false, "8.0 ", true},
                        Mark{"Alpha", 7, false, "11.0 ", false}, Mark{"Alpha", 10, false, "35.0 ", true},
                        Mark{"Bravo", 10, false, "0.0 ", false}, Mark{"Alpha", 11, false, "110.0  ", true},
                        Mark{"Bravo", 11, false, "105.0  ", false}, Mark{"Alpha", 3, true, ".000 ", true},
                        Mark{"Charlie", 3, true, ".100 ", true}, Mark{"Bravo", 3, true, ".250 ", false}, Mark{"Delta", 6, true, "10.0 ", true},
                        Mark{"Bravo", 6, true, "20.0 ", false}, Mark{"Bravo", 10, true, "0.0 ", true},
                        Mark{"Delta", 11, true, "90.0  ", true}, Mark{"Echo", 11, true, "91.0  ", false}}) {
    SCOPED_TRACE(std::string(k.city) + " +" + std::to_string(k.offset) + (k.opponents ? " opponents" : ""));
    const PanelCell& cell = RowCell(m, k.city, k.offset + 1, k.opponents ? opp : 1);
    EXPECT_EQ(cell.Caption, k.caption);
    EXPECT_EQ(cell.Bold, k.bold);
  }
  EXPECT_EQ(FindCell(m, "  Foxtrot"), 0) << "no points: no row";
  EXPECT_EQ(RowCell(m, "Echo", 0).Caption, " 5 ") << "ranks count the rows shown";
  EXPECT_EQ(RowCell(m, "Delta", 0, opp).Caption, " 1 ") << "fewest points allowed first, 0.0 teams skipped";
  // A row opens its team from every cell; a favourite's row in its colours with its marks.
  const int charlie = FindCell(m, "  Charlie") - 1;
  for (int i = charlie; i < charlie + 13; ++i) {
    EXPECT_EQ(m.Cell(i).Click, CellClick::Team);
    EXPECT_EQ(m.Cell(i).Target, 3);
    EXPECT_EQ(m.Cell(i).BackColor, 0x112233);
    EXPECT_EQ(m.Cell(i).ForeColor, 0x445566);
  }
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(m.Cell(i).Click, CellClick::None);
}

TEST(TeamViews, TheBestPastTheRowLimitLeavesItsColumnUnmarked) {
  Teams t;
  for (int team = 1; team <= 34; ++team) {
    TeamRecord& r = t.Add(team, "Team" + CStr(team), 1, 1, 150 - team, 80 + team);
    r.Stats[0].Steals = static_cast<std::int16_t>(team == 34 ? 30 : 10);  // the best steals: the 34th scorer
    r.Stats[1].Blocks = static_cast<std::int16_t>(team == 16 ? 2 : 10);   // the fewest blocks allowed: the 16th
  }
  struct Case {
    const char* mode;
    int rows;
    int boldSteals;
    int boldBlocks;
  };
  // Team totals cell +9 is St; opponents' +10 is Bk.
  for (const Case& c : {Case{"Team - Offense", 33, 0, -1}, Case{"Team Statistics", 15, 0, 0}, Case{"Team - Defense", 30, -1, 1}}) {
    SCOPED_TRACE(c.mode);
    const LeaderPanelModel m = t.View(c.mode);
    const int opp = FindCell(m, "  Opponent Stats");
    int teamRows = 0, oppRows = 0, steals = 0, blocks = 0;
    for (int i = 1; i <= m.CellCount(); ++i) {
      if (m.Cell(i).Caption.rfind("  Team", 0) != 0 || m.Cell(i).Caption == "  Team Stats") continue;
      const bool opponents = opp > 0 && i > opp;
      (opponents ? oppRows : teamRows)++;
      if (!opponents && m.Cell(i + 8).Bold) ++steals;
      if (opponents && m.Cell(i + 9).Bold) ++blocks;
    }
    EXPECT_EQ(teamRows + oppRows, c.rows * (std::string(c.mode) == "Team Statistics" ? 2 : 1));
    if (c.boldSteals >= 0) { EXPECT_EQ(steals, c.boldSteals); }
    if (c.boldBlocks >= 0) { EXPECT_EQ(blocks, c.boldBlocks); }
  }
}

namespace {

// The stand-in all-star ranking: `calls` counts its runs.
struct AllStarsStandIn {
  int calls = 0;
  AllStarResult result;
  AllStarsStandIn() {
    for (int p = 1; p <= 5; ++p) {
      result.AllStarCandidates[static_cast<std::size_t>(p)].assign(3, {});
      for (int k = 0; k < 3; ++k)
        result.AllStarCandidates[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = {
            100.0 - k, "Star P" + CStr(p) + " R" + CStr(k + 1) + " - ABC", 10 * p + k};
    }
    result.AllStarCandidates[5].front() = {};  // no centre at all
  }
  std::function<AllStarResult()> Ranker() {
    return [this] {
      ++calls;
      return result;
    };
  }
};

}  // namespace

TEST(TeamViews, SnapshotTeamBoxes) {
  Teams t;
  // Nine teams, two of them without games (0.0 against, sorted first by the defence box).
  const double pts[] = {101, 99, 0, 120, 98, 97, 96, 0, 95};
  const double opp[] = {90, 91, 0, 92, 93, 94, 95, 0, 89};
  const char* power[] = {"5.0", "", "", "9.0", "1.0", "2.0", "3.0", "", "4.0"};
  for (int i = 0; i < 9; ++i) t.Add(i + 1, "City" + CStr(i + 1), pts[i] > 0 ? 1 : 0, 0, pts[i], opp[i], power[i]);
  t.league->PlayerDatabase.resize(60);
  t.league->PlayerDatabase[20].TeamNumber = 4;
  t.league->RulesRecord.FavoriteTeams[4] = 1;
  t.league->TeamTable[4].BackColor = 0xABCDEF;
  AllStarsStandIn stars;
  LeaderPanelModel m;
  DrawSnapshotTeamBoxes(m, t.news, *t.league, {}, stars.Ranker());
  EXPECT_EQ(stars.calls, 1);
  ASSERT_EQ(m.Frames().size(), 4u);
  // The rows of each box: the captions of the name cells up to the next title.
  auto rows = [&m](const char* title) {
    std::vector<std::string> names;
    for (int i = FindCell(m, title) + 1; i <= m.CellCount() && !m.Cell(i).Bold; i += 2) names.push_back(m.Cell(i).Caption);
    return names;
  };
  using Names = std::vector<std::string>;
  // Offense and Power Rankings look at the first 7 sorted rows (an unranked team among them
  // is skipped); Defense passes over the two 0.0 teams sorted first.
  EXPECT_EQ(rows("Offense"), (Names{" City4", " City1", " City2", " City5", " City6", " City7", " City9"}));
  EXPECT_EQ(rows("Defense"), (Names{" City9", " City1", " City2", " City4", " City5", " City6", " City7"}));
  EXPECT_EQ(rows("Power Rankings"), (Names{" City4", " City1", " City9", " City7", " City6", " City5"}));
  const int offense = FindCell(m, "Offense");
  EXPECT_EQ(m.Cell(offense).Top, CInt(0.77 * 8520));
  EXPECT_EQ(m.Cell(offense + 2).Caption, "120.0 ");
  EXPECT_NEAR(m.Cell(offense + 2).Left + m.Cell(offense + 2).Width, m.Cell(offense).Left + m.Cell(offense).Width, 0.01);
  EXPECT_EQ(m.Cell(offense + 1).Target, 4);
  EXPECT_EQ(m.Cell(offense + 2).Click, CellClick::Team);
  EXPECT_EQ(m.Cell(offense + 2).BackColor, 0xABCDEF);
  // The four boxes side by side, as wide as one another, apart and inside the panel.
  const int all = FindCell(m, "All-Stars");
  double right = -1;
  for (const int box : {offense, FindCell(m, "Defense"), FindCell(m, "Power Rankings"), all}) {
    EXPECT_EQ(m.Cell(box).Width, m.Cell(offense).Width) << m.Cell(box).Caption;
    EXPECT_GT(m.Cell(box).Left, right) << m.Cell(box).Caption;
    right = m.Cell(box).Left + m.Cell(box).Width + 7;
  }
  EXPECT_LE(right, 8880);
  EXPECT_NEAR(m.Cell(offense + 1).Width + m.Cell(offense + 2).Width, m.Cell(offense).Width + 7, 0.01);
  // All-Stars: the best of each position, a position without one a blank that opens nothing.
  ASSERT_EQ(m.CellCount(), all + 5);
  EXPECT_EQ(m.Cell(all + 2).Caption, " Star P2 R1 - ABC");
  EXPECT_EQ(m.Cell(all + 2).Target, 20);
  EXPECT_EQ(m.Cell(all + 2).Click, CellClick::Player);
  EXPECT_EQ(m.Cell(all + 5).Caption, " ");
  EXPECT_EQ(m.Cell(all + 5).Target, 0);
  EXPECT_EQ(m.Cell(all + 2).BackColor, 0xABCDEF) << "player 20 plays for the favourite team";
  EXPECT_EQ(m.Cell(all + 1).BackColor, 0xFFFFFF);
  // A league of more than 100 teams: no All-Stars box, no ranking.
  t.news.RowCounter = 101;
  LeaderPanelModel big;
  DrawSnapshotTeamBoxes(big, t.news, *t.league, {}, stars.Ranker());
  EXPECT_EQ(stars.calls, 1);
  EXPECT_EQ(big.Frames().size(), 3u);
  EXPECT_EQ(FindCell(big, "All-Stars"), 0);
  // Before any game with real statistics shown: no team box at all.
  for (int team = 1; team <= 9; ++team) t.league->TeamTable[static_cast<std::size_t>(team)].Wins = 0;
  LeaderPanelModel before;
  DrawSnapshotTeamBoxes(before, t.news, *t.league, {}, stars.Ranker());
  EXPECT_EQ(before.CellCount(), 0);
}
