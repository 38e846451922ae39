// The box searches over a small league folder of results and box files (one box missing, one
// cut short): player lines, team lines, the team-versus-team matcher, the reports, and the
// box score of a listed game with its scoring plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/GameBoxRecord.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/Scores.h"
#include "engine/ClockText.h"
#include "engine/GameClock.h"
#include "reports/GameLogs.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

constexpr int kBoston = 1, kAtlanta = 2, kChicago = 3;

StatLine Line(int min, int fgm, int fga, int tm, int ta, int ftm, int fta, int reb, int ast = 2, int to = 1,
              int st = 1, int bk = 0, int pf = 2) {
  StatLine l;
  l.Minutes = static_cast<std::int16_t>(min);
  l.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  l.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  l.ThreesMade = static_cast<std::int16_t>(tm);
  l.ThreesAttempted = static_cast<std::int16_t>(ta);
  l.FreeThrowsMade = static_cast<std::int16_t>(ftm);
  l.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
  l.Rebounds = static_cast<std::int16_t>(reb);
  l.OffensiveRebounds = 1;
  l.Assists = static_cast<std::int16_t>(ast);
  l.Turnovers = static_cast<std::int16_t>(to);
  l.Steals = static_cast<std::int16_t>(st);
  l.Blocks = static_cast<std::int16_t>(bk);
  l.PersonalFouls = static_cast<std::int16_t>(pf);
  return l;
}

struct Slot {
  int id;
  StatLine line;
};

class RecordingPresenter : public ReportPresenter {
 public:
  void ShowReportWindow() override { ++shown; }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  int shown = 0;
};

// Five games: 1 Boston at atlanta, 2 atlanta at Chicago (its box missing), 3 Chicago at
// Boston (its box cut short), 4 Boston at Chicago (no Chicago player with minutes),
// 5 atlanta at Boston (a 100-100 tie in the results).
struct GameLogsFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;
  fs::path folder = test::FreshFolder("h-boxsearch-logs");

  GameLogsFixture() {
    s.league.LeagueFolder = folder.string() + "/";
    struct Team {
      int number;
      const char* city;
      const char* abbreviation;
    };
    for (const Team& t : {Team{kBoston, "Boston", "BOS"}, Team{kAtlanta, "atlanta", "ATL"}, Team{kChicago, "Chicago", "CHI"}}) {
      TeamRecord& r = s.league.TeamTable[static_cast<std::size_t>(t.number)];
      r.InLeague = 1;
      r.City = FixedText(t.city, 20);
      r.Abbreviation = t.abbreviation;
    }
    s.league.Structure.DivisionOrderTeams[1] = kChicago;
    s.league.Structure.DivisionOrderTeams[2] = kAtlanta;
    s.league.Structure.DivisionOrderTeams[3] = kBoston;
    s.league.RulesRecord.ThreePointShot = 1;
    s.settings.SettingsRecord.BoxScoringPlays = 1;
    // Players 1..8: 1, 2 and 7 Boston's (7 released by it), 3, 4 atlanta's, 5, 6 Chicago's,
    // 8 a free agent of the pool.
    s.league.PlayerDatabase.resize(9);
    const char* names[] = {"", "Adams", "Baker", "Cole", "Dunn", "Evans", "Fox", "Gray", "Hill"};
    const int teams[] = {0, kBoston, kBoston, kAtlanta, kAtlanta, kChicago, kChicago, kBoston + 1000, 999};
    for (int id = 1; id <= 8; ++id) {
      PlayerRecord& p = s.league.PlayerDatabase[static_cast<std::size_t>(id)];
      p.RecordNumber = static_cast<std::int16_t>(id);
      p.ShortName = FixedText(names[id], 15);
      p.LastName = FixedText(names[id], 20);
      p.FirstName = FixedText("Al", 15);
      p.TeamNumber = static_cast<std::int16_t>(teams[id]);
    }
    s.league.TeamTable[kBoston].Roster = {2, 1, 7, 3};  // 3 is atlanta's: not offered for Boston

    AddGame(10, 5, kBoston, kAtlanta, 95, 90,
            {{1, Line(30, 9, 18, 2, 5, 4, 5, 6)}, {2, Line(20, 3, 8, 0, 1, 2, 2, 5)}, {7, Line(0, 5, 5, 0, 0, 0, 0, 4)}},
            {{3, Line(35, 10, 20, 1, 3, 5, 6, 4)}, {4, Line(13, 2, 5, 0, 0, 0, 0, 6)}});
    AddGame(11, 2, kAtlanta, kChicago, 80, 82, {{3, Line(30, 20, 20, 0, 0, 0, 0, 9)}}, {}, Box::Missing);
    AddGame(12, 10, kChicago, kBoston, 70, 99, {{5, Line(30, 20, 20, 0, 0, 0, 0, 9)}}, {}, Box::Short);
    AddGame(1, 5, kBoston, kChicago, 101, 99, {{1, Line(40, 7, 15, 1, 2, 5, 5, 3)}, {2, Line(8, 1, 3, 0, 0, 0, 0, 1)}},
            {{5, Line(0, 0, 0, 0, 0, 0, 0, 0)}, {6, Line(0, 0, 0, 0, 0, 0, 0, 0)}});
    AddGame(2, 1, kAtlanta, kBoston, 100, 100, {{3, Line(48, 12, 22, 3, 6, 6, 8, 11)}},
            {{1, Line(48, 11, 21, 0, 0, 7, 9, 10)}});
    SaveScores(s.league);
  }

  enum class Box { Whole, Missing, Short };

  void AddGame(int month, int day, int visitor, int home, int visitorPoints, int homePoints,
               const std::vector<Slot>& visitors, const std::vector<Slot>& homes, Box kind = Box::Whole) {
    const std::string name = "BOX" + std::to_string(s.league.ScoresCount + 1) + ".BOX";
    ScheduleGameRecord r;
    r.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    r.Scores = {static_cast<std::int16_t>(visitorPoints), static_cast<std::int16_t>(homePoints)};
    r.Month = static_cast<std::uint8_t>(month);
    r.Day = static_cast<std::uint8_t>(day);
    r.BoxFileName = name + "   ";
    AppendScore(s.league, r);
    if (kind == Box::Missing) return;
    GameBoxRecord box;
    box.Teams = r.Teams;
    const std::vector<Slot>* sides[] = {&visitors, &homes};
    for (int side = 0; side < 2; ++side)
      for (std::size_t k = 0; k < sides[side]->size(); ++k) {
        box.PlayerIds[side][k] = static_cast<std::int16_t>((*sides[side])[k].id);
        box.PlayerStats[side][k] = (*sides[side])[k].line;
      }
    std::vector<std::uint8_t> bytes = EncodeGameBox(box);
    if (kind == Box::Short) bytes.resize(12000);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  GameLogTable Players(const PlayerLogFilter& filter, int order = 1) {
    s.settings.SettingsRecord.GameLogOrder = static_cast<std::uint8_t>(order);
    return BuildPlayerGameLogs(TakeGameLogSnapshot(s, true), filter, kGameLogDesignTwips);
  }
  GameLogTable Teams(const TeamLogFilter& filter, int order = 1) {
    s.settings.SettingsRecord.GameLogOrder = static_cast<std::uint8_t>(order);
    return BuildTeamGameLogs(TakeGameLogSnapshot(s, false), filter, kGameLogDesignTwips);
  }

  static std::vector<std::string> Column(const GameLogTable& t, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < t.Grid.Rows(); ++r) out.push_back(t.Grid.Text(r, col));
    return out;
  }
  static std::vector<int> Games(const GameLogTable& t) { return {t.RowGames.begin() + 1, t.RowGames.end()}; }
};

using Names = std::vector<std::string>;

TEST_F(GameLogsFixture, PlayerLinesOfEveryTeamOneTeamAndOnePlayer) {
  // Oldest first: the missing and the short box add nothing; the 0-minute line of Gray and the
  // empty slots are never listed; the current team in brackets, his own, not the side's.
  GameLogTable all = Players({});
  EXPECT_EQ(Column(all, 1), (Names{"Adams (BOS)", "Baker (BOS)", "Cole (ATL)", "Dunn (ATL)", "Adams (BOS)",
                                   "Baker (BOS)", "Cole (ATL)", "Adams (BOS)"}));
  EXPECT_EQ(Games(all), (std::vector<int>{1, 1, 1, 1, 4, 4, 5, 5}));
  EXPECT_EQ(all.Grid.Text(1, 0), "October 5");
  EXPECT_EQ(all.Grid.Text(1, 2), "ATL");  // the other side's team
  EXPECT_EQ(all.Grid.Text(1, 17), "24");  // 2 x 9 + 2 + 4
  EXPECT_EQ(all.Grid.Text(5, 0), "January 5");
  EXPECT_FALSE(all.Cancelled);
  EXPECT_FALSE(fs::exists(folder / "BOX2.BOX")) << "nothing is created for a missing box";
  EXPECT_EQ(fs::file_size(folder / "BOX3.BOX"), 12000u);

  // Newest first.
  EXPECT_EQ(Games(Players({}, 0)), (std::vector<int>{5, 5, 4, 4, 1, 1, 1, 1}));

  // Told of every box before it is read; stopped, it lists nothing.
  std::vector<int> told;
  GameLogTable stopped = BuildPlayerGameLogs(TakeGameLogSnapshot(s, true), {}, kGameLogDesignTwips,
                                             [&](int done, int total) {
                                               told.push_back(done * 10 + total);
                                               return done < 2;
                                             });
  EXPECT_TRUE(stopped.Cancelled);
  EXPECT_EQ(stopped.Lines(), 0);
  EXPECT_EQ(stopped.Grid.Text(0, 1), "Player");
  EXPECT_EQ(told, (std::vector<int>{5, 15, 25}));

  // One team: its own lines only, never its opponents'.
  GameLogTable atlanta = Players({.Team = kAtlanta});
  EXPECT_EQ(Column(atlanta, 1), (Names{"Cole (ATL)", "Dunn (ATL)", "Cole (ATL)"}));

  // One player, and a 20-point minimum (exactly 20 passes).
  EXPECT_EQ(Games(Players({.Team = kBoston, .Player = 1})), (std::vector<int>{1, 4, 5}));
  PlayerLogFilter twenty;
  twenty.Minimums[static_cast<int>(GameLogStat::Pts)] = MinimumValue("20 pts");
  GameLogTable scorers = Players(twenty);
  EXPECT_EQ(Column(scorers, 17), (Names{"24", "26", "20", "33", "29"}));
  // A box that does not read as a number sets no minimum.
  PlayerLogFilter text;
  text.Minimums[static_cast<int>(GameLogStat::Reb)] = MinimumValue("many");
  EXPECT_EQ(Players(text).Lines(), 8);
}

TEST_F(GameLogsFixture, ThePlayerListOfATeamAndTheTeamLists) {
  const std::vector<PlayerChoice> boston = GameLogPlayerList(s.league, kBoston);
  ASSERT_EQ(boston.size(), 3u);
  EXPECT_EQ(boston[0].Label, "Adams,Al");
  EXPECT_EQ(boston[1].Label, "Baker,Al");
  EXPECT_EQ(boston[2].Label, "Gray,Al");  // released by Boston, still offered
  EXPECT_EQ(boston[2].RecordNumber, 7);
  // Cities by character codes: capitals before lower case.
  EXPECT_EQ(GameLogTeamList(s.league, true), (std::vector<int>{kBoston, kChicago, kAtlanta}));
  EXPECT_EQ(GameLogTeamList(s.league, false), (std::vector<int>{kBoston, kChicago, kAtlanta}));
}

TEST_F(GameLogsFixture, TeamLinesWithTheirMinimums) {
  GameLogTable all = Teams({});
  EXPECT_EQ(Games(all), (std::vector<int>{1, 1, 4, 4, 5, 5}));
  // The visitor's row first; the row's own team under "Road", the other under "Home".
  EXPECT_EQ(Trim(all.Grid.Text(1, 1)), "Boston");
  EXPECT_EQ(Trim(all.Grid.Text(1, 2)), "atlanta");
  EXPECT_EQ(Trim(all.Grid.Text(2, 1)), "atlanta");
  EXPECT_EQ(all.Grid.Text(1, 1).size(), 20u) << "cities as stored";
  // Boston in game 1: the 0-minute line of Gray left out of every total.
  const Names boston = {"12", "26", ".462", "2", "6", ".333", "6", "7", ".857", "11", "4", "2", "2", "0", "4", "32"};
  for (int c = 3; c < kTeamLogColumns; ++c) EXPECT_EQ(all.Grid.Text(1, c), boston[static_cast<std::size_t>(c - 3)]) << c;
  // Chicago in game 4: no player with minutes, so no counts, and ".000".
  for (int c = 3; c < kTeamLogColumns; ++c) {
    const bool percent = c == 5 || c == 8 || c == 11;
    EXPECT_EQ(all.Grid.Text(4, c), percent ? ".000" : "") << c;
  }

  // Newest first.
  EXPECT_EQ(Games(Teams({}, 0)), (std::vector<int>{5, 5, 4, 4, 1, 1}));
  // A chosen team keeps its opponents' rows.
  EXPECT_EQ(Games(Teams({.Team = kChicago})), (std::vector<int>{4, 4}));

  // "One Team": 10.5 rebounds drops 10 and keeps 11; any minimum drops the side without minutes.
  TeamLogFilter rebounds;
  rebounds.OneTeam[static_cast<int>(GameLogStat::Reb)] = MinimumValue(" 10.5");
  GameLogTable boards = Teams(rebounds);
  EXPECT_EQ(Column(boards, 12), (Names{"11", "11"}));
  EXPECT_EQ(Games(boards), (std::vector<int>{1, 5}));
  TeamLogFilter anyPoint;
  anyPoint.OneTeam[static_cast<int>(GameLogStat::PF)] = 0.5;
  EXPECT_EQ(Games(Teams(anyPoint)), (std::vector<int>{1, 1, 4, 5, 5}));

  // "Both Teams": 60 points in all keeps both rows of games 1 (62) and 5 (62), drops game 4 (22).
  TeamLogFilter both;
  both.BothTeams[static_cast<int>(GameLogStat::Pts)] = 60;
  EXPECT_EQ(Games(Teams(both)), (std::vector<int>{1, 1, 5, 5}));
  both.BothTeams[static_cast<int>(GameLogStat::Pts)] = 63;
  EXPECT_EQ(Teams(both).Lines(), 0);
}

TEST_F(GameLogsFixture, HeadingSortsAlternateAndRowsKeepTheirGames) {
  GameLogTable t = Teams({});
  HeadingSortToggle toggle;
  EXPECT_TRUE(toggle.Next()) << "the first press sorts descending";
  SortGameLogTable(t, 18, true);
  EXPECT_EQ(Column(t, 18), (Names{"33", "32", "30", "29", "22", ""}));
  EXPECT_EQ(Games(t), (std::vector<int>{5, 1, 1, 5, 4, 4}));
  EXPECT_FALSE(toggle.Next());
  SortGameLogTable(t, 1, false);
  EXPECT_EQ(Trim(t.Grid.Text(1, 1)), "Boston");
  EXPECT_EQ(Trim(t.Grid.Text(6, 1)), "atlanta");
  for (int r = 1; r < t.Grid.Rows(); ++r) {
    const int game = t.RowGames[static_cast<std::size_t>(r)];
    EXPECT_TRUE(game == 1 || game == 4 || game == 5);
  }
  EXPECT_EQ(toggle.Order(), 1);
}

TEST_F(GameLogsFixture, WithoutTheThreePointShotItsColumnsAreHidden) {
  s.league.RulesRecord.ThreePointShot = 0;
  GameLogTable t = Teams({});
  for (int c : {6, 7, 8}) EXPECT_EQ(t.Widths[static_cast<std::size_t>(c)], 0);
  const std::vector<std::string> report = TeamGameLogsReport(t);
  EXPECT_EQ(report[0].find("F3"), std::string::npos);
  EXPECT_NE(report[0].find("FTM"), std::string::npos);
  // Hidden columns print nothing: a line is three count or percentage fields shorter.
  s.league.RulesRecord.ThreePointShot = 1;
  EXPECT_EQ(TeamGameLogsReport(Teams({}))[2].size(), report[2].size() + 6 + 6 + 7);
}

// ---- reports ----

void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / (name + ".txt");
  const std::string bytes = ReportFileBytes(lines);
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(file, std::ios::binary) << bytes;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in.good()) << "missing golden file " << file;
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(bytes, want.str()) << name;
}

TEST_F(GameLogsFixture, GameLogsReportsOfBothSearches) {
  const std::vector<std::string> players = PlayerGameLogsReport(Players({}));
  // At 12,000 twips: "Player" at position 16, the statistics' headings from 34; a date field
  // of 15 characters and a player field of 20 in the lines; the empty row a line of blanks.
  EXPECT_EQ(players[0].substr(0, 21), Space(15) + "Player");
  EXPECT_EQ(players[0].substr(33, 4), " Opp");
  EXPECT_EQ(players[1], Space(15 + 20 + 16 * 4));
  EXPECT_EQ(players[2].substr(0, 35), FixedText("October 5", 15) + FixedText("Adams (BOS)", 20));
  ExpectGolden("game_logs_players", players);

  const std::vector<std::string> teams = TeamGameLogsReport(Teams({}));
  EXPECT_EQ(teams[0].substr(0, 61), Space(55) + "   FGM");
  EXPECT_EQ(teams[1], Space(17 + 19 + 19 + 13 * 6 + 3 * 7));
  ExpectGolden("game_logs_teams", teams);

  // A wider window widens the fields; the headings still start at position 56.
  GameLogTable wide = BuildTeamGameLogs(TakeGameLogSnapshot(s, false), {}, 18000);
  EXPECT_EQ(TeamGameLogsReport(wide)[0].substr(0, 55), Space(55));
  EXPECT_EQ(TeamGameLogsReport(wide)[0][55], ' ');

  // Nothing listed: the heading line and one line of blanks.
  PlayerLogFilter none;
  none.Player = 99;
  EXPECT_EQ(PlayerGameLogsReport(Players(none)).size(), 2u);
}

// ---- team versus team ----

struct Selection {
  std::vector<int> teams;
  std::vector<bool> selected;
};

Selection Select(const League& league, std::vector<int> chosen) {
  Selection sel{GameLogTeamList(league, false), {}};
  for (int t : sel.teams) sel.selected.push_back(std::find(chosen.begin(), chosen.end(), t) != chosen.end());
  return sel;
}

TEST_F(GameLogsFixture, TeamVersusTeamMatchesSeriesAndSummary) {
  // The leaders of game 1 from the schedule: the last matching entry wins.
  s.league.ScheduleTable.resize(4);
  s.league.ScheduleCount = 3;
  for (int e = 1; e <= 3; ++e) {
    ScheduleGameRecord& g = s.league.ScheduleTable[static_cast<std::size_t>(e)];
    g = s.league.ScoresTable[1];
    g.PointsLeader = FixedText(e == 3 ? "Cole 26" : "Adams 24", 20);
    g.ReboundsLeader = FixedText("Dunn 6", 20);
    g.AssistsLeader = FixedText("Adams 2", 20);
  }
  s.league.ScheduleTable[2].Day = 6;  // another date: no match

  Selection two = Select(s.league, {kBoston, kAtlanta});
  TeamVsTeamResult r = MatchTeamVsTeam(s.league, two.teams, two.selected, 0);
  EXPECT_TRUE(r.Message.empty());
  ASSERT_EQ(r.Games.Rows(), 3);
  // Stored order; the 100-100 tie is a home win; the series as it stood after each game.
  EXPECT_EQ(r.Games.Text(1, 0), "October 5");
  EXPECT_EQ(r.Games.Text(1, 2), "Boston 95");
  EXPECT_EQ(r.Games.Text(1, 3), "atlanta 90");
  EXPECT_EQ(Trim(r.Games.Text(1, 4)), "Cole 26");
  EXPECT_EQ(r.Games.Text(1, 7), "Boston 1 atlanta 0");
  EXPECT_EQ(r.Games.Text(2, 7), "atlanta 0 Boston 2");
  EXPECT_EQ(r.RowBoxFiles, (std::vector<std::string>{"", "BOX1.BOX", "BOX5.BOX"}));
  // Mirrored summary rows, in list order ("Boston" before "atlanta").
  ASSERT_EQ(r.Summary.Rows(), 3);
  const Names boston = {"Boston 2", "atlanta 0", "BOS 1  ATL 0", "BOS 1  ATL 0", "195-190", "", ""};
  const Names atlanta = {"atlanta 0", "Boston 2", "ATL 0  BOS 1", "ATL 0  BOS 1", "190-195", "", ""};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(r.Summary.Text(1, c), boston[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(r.Summary.Text(2, c), atlanta[static_cast<std::size_t>(c)]) << c;
  }
  ExpectGolden("team_versus_team_game_logs", TeamVsTeamReport(r.Summary, r.Games));

  // A must-include team: only its summary rows.
  TeamVsTeamResult a = MatchTeamVsTeam(s.league, two.teams, two.selected, kAtlanta);
  ASSERT_EQ(a.Summary.Rows(), 2);
  EXPECT_EQ(a.Summary.Text(1, 0), "atlanta 0");

  // A must-include team that is not selected matches nothing.
  TeamVsTeamResult none = MatchTeamVsTeam(s.league, two.teams, two.selected, kChicago);
  EXPECT_EQ(none.Message, "No matches found!");
  EXPECT_EQ(none.Title, "No Matches");
  EXPECT_FALSE(none.Refused);
  EXPECT_EQ(none.Games.Rows(), 1);

  // Fewer than two teams.
  Selection one = Select(s.league, {kBoston});
  TeamVsTeamResult refused = MatchTeamVsTeam(s.league, one.teams, one.selected, 0);
  EXPECT_TRUE(refused.Refused);
  EXPECT_EQ(refused.Message, "You must select 2 or more teams!");
  EXPECT_EQ(refused.Title, "Invalid Selection!");

  // A team that met none of the others has no summary row; a game with an unselected team
  // is never listed.
  Selection three = Select(s.league, {kBoston, kAtlanta, kChicago});
  TeamVsTeamResult all = MatchTeamVsTeam(s.league, three.teams, three.selected, 0);
  EXPECT_EQ(all.Games.Rows(), 6);
  EXPECT_EQ(all.Summary.Rows(), 1 + 6);
}

// ---- the box score with its scoring plays ----

TEST(GameLogClock, ClockAndShotTexts) {
  struct Case {
    int tenths;
    bool shown;
    const char* text;
  };
  for (const Case& c : {Case{7000, true, "11:40"}, Case{1205, true, "2:00"}, Case{1199, true, "1:59.9"},
                        Case{45, true, "04.5"}, Case{0, true, "00.0"}, Case{45, false, ":04"}, Case{5, false, ":01"},
                        Case{7203, false, "12:01"}})
    EXPECT_EQ(GameClockText(c.tenths, c.shown), c.text) << c.tenths << " " << c.shown;
  EXPECT_EQ(ScoringShotText('K'), "Dunk        ");
  EXPECT_EQ(ScoringShotText('k'), "Off-Reb-Dunk");
  EXPECT_EQ(ScoringShotText('Z'), "Z");
}

TEST_F(GameLogsFixture, BoxReportWithItsScoringSection) {
  GameBoxRecord box;
  box.Teams = {kBoston, kAtlanta};
  box.TextLineCount = 3;
  box.TextLines[0] = FixedText("Boston 95 at atlanta 90", 85);
  box.TextLines[1] = FixedText("", 85);
  box.TextLines[2] = FixedText("  Game MVP: Adams", 85);
  box.TeamAbbreviations = {"BOS", "AT"};
  box.PlayerNames[0][0] = FixedText("Adams", 15);
  box.PlayerNames[1][0] = FixedText("Cole-Richardson", 15);
  box.ScoringLogMarker = GameBoxRecord::kMarker;
  struct Basket {
    int side, period, clock, v, h, points;
    const char* kind;
  };
  const Basket baskets[] = {{1, 1, 7000, 2, 0, 2, "K"},    {2, 1, 1205, 2, 2, 2, "k"}, {2, 4, 1199, 2, 5, 15, "3"},
                            {1, 4, 45, 100, 98, 24, "F"}, {1, 5, 0, 102, 98, 26, "Z"}};
  for (const Basket& b : baskets) {
    ScoringEventRecord& e = box.ScoringLog[static_cast<std::size_t>(box.ScoringLogCount++)];
    e = {1, static_cast<std::uint8_t>(b.side), static_cast<std::uint8_t>(b.v), static_cast<std::uint8_t>(b.h),
         static_cast<std::uint8_t>(b.period), static_cast<std::int16_t>(b.clock), b.kind, static_cast<std::uint8_t>(b.points)};
  }
  std::vector<std::uint8_t> bytes = EncodeGameBox(box);
  std::ofstream(folder / "BOX9.BOX", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  RecordingPresenter presenter;
  ASSERT_TRUE(ShowGameLogBox(s, presenter, "BOX9.BOX  ", true));
  EXPECT_EQ(presenter.shown, 1);
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(s.league));
  ExpectGolden("box_scoring_report", lines);
  ASSERT_EQ(lines.size(), 3u + 1u + 5u);
  EXPECT_EQ(lines[0], "Boston 95 at atlanta 90") << "trailing blanks dropped";
  EXPECT_EQ(lines[3], " Q   Time BOS-AT  Scoring");
  EXPECT_EQ(lines[4], " 1  11:40   2-0   BOS " + FixedText("Adams 2", 18) + " Dunk        ");
  EXPECT_EQ(lines[5].substr(22, 18), "Cole-Richardson 2 ");
  EXPECT_EQ(lines[6].substr(22, 18), "Cole-Richardson 15") << "18 characters exactly";
  EXPECT_EQ(lines[7].substr(0, 17), " 4   04.5 100-98 ");
  EXPECT_EQ(lines[8].substr(0, 2), " 5");
  EXPECT_EQ(lines[8].substr(2, 7), "   00.0");
  EXPECT_EQ(lines[8].substr(41), "Z");

  // The league's rule for tenths (team versus team): without them.
  ASSERT_TRUE(ShowGameLogBox(s, presenter, "BOX9.BOX", false, true));
  EXPECT_EQ(ReadReportLines(ReportFilePath(s.league))[7].substr(2, 7), "    :04");

  // "Scoring Plays" off, or a game open: the box text alone.
  s.settings.SettingsRecord.BoxScoringPlays = 0;
  ASSERT_TRUE(ShowGameLogBox(s, presenter, "BOX9.BOX", true));
  EXPECT_EQ(ReadReportLines(ReportFilePath(s.league)).size(), 3u);
  s.settings.SettingsRecord.BoxScoringPlays = 1;
  // While a game is open the game's own box record and scoring log are left alone.
  s.game.GameSessionOpen = true;
  s.game.ScoringLogCount = 7;
  s.box.GameBox.TextLineCount = 1;
  s.box.GameBox.TextLines[0] = "the game being played";
  ASSERT_TRUE(ShowGameLogBox(s, presenter, "BOX9.BOX", true));
  EXPECT_EQ(ReadReportLines(ReportFilePath(s.league)).size(), 3u);
  EXPECT_EQ(s.game.ScoringLogCount, 7);
  EXPECT_EQ(s.box.GameBox.TextLines[0], "the game being played");
  s.game.GameSessionOpen = false;

  // Nothing for a blank name, a missing box, a name outside the folder or (team versus team)
  // a name that is not a box's.
  const int shown = presenter.shown;
  EXPECT_FALSE(ShowGameLogBox(s, presenter, "   ", true));
  EXPECT_FALSE(ShowGameLogBox(s, presenter, "BOX2.BOX", true));
  EXPECT_FALSE(ShowGameLogBox(s, presenter, "../BOX9.BOX", true));
  fs::copy_file(folder / "BOX9.BOX", folder / "BOX9.TXT");
  EXPECT_FALSE(ShowGameLogBox(s, presenter, "BOX9.TXT", false, true));
  EXPECT_EQ(presenter.shown, shown);
  EXPECT_FALSE(fs::exists(folder / "BOX2.BOX"));
}

}  // namespace
}  // namespace zo
