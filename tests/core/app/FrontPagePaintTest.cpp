#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/FrontPagePaint.h"
#include "session/FrontPageState.h"
#include "season/Standings.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Settings.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

struct Rec {
  int team;
  int w = 0, l = 0;
};

// A league of the given teams with replay records, its team table sorted as the paint sorts it.
struct Fixture {
  std::unique_ptr<League> league = std::make_unique<League>();
  std::unique_ptr<Settings> settings = std::make_unique<Settings>();
  std::unique_ptr<FrontPageState> news = std::make_unique<FrontPageState>();

  explicit Fixture(std::initializer_list<Rec> recs) {
    for (const auto& r : recs) {
      TeamRecord& t = league->TeamTable[static_cast<std::size_t>(r.team)];
      t.InLeague = 1;
      t.City = FixedText("T" + std::to_string(r.team), 20);
      t.Nickname = FixedText("N" + std::to_string(r.team), 20);
      t.Wins = static_cast<std::int16_t>(r.w);
      t.Losses = static_cast<std::int16_t>(r.l);
    }
    league->RulesRecord.PeriodsPerGame = 4;
    league->RulesRecord.DivisionNames[0] = "East";
    league->RulesRecord.DivisionNames[1] = "West";
    league->ScoresCount = 1;
    news->ReplayStandingsShown = 1;
  }
  NewsPanel Paint(const NewsMeasures& m = {}) {
    FillTeamGrid(*league, *news);
    return StandingsPanel(*league, *settings, *news, ShownRecordsOf(*league, *news), m);
  }
};

std::vector<std::string> Captions(const NewsPanel& p, std::size_t from, std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < from + n && i < p.Slabs.size(); ++i) out.push_back(p.Slabs[i].Caption);
  return out;
}

}  // namespace

TEST(StandingsPanel, TwoDivisionsSideBySideWithRowsInStandingsOrder) {
  Fixture f({{1, 5, 5}, {2, 8, 2}, {3, 8, 2}, {4, 0, 0}, {13, 1, 1}, {14, 50, 20}, {15, 10, 0}});
  NewsMeasures m;
  m.W = 10000;
  m.H = 8000;
  NewsPanel p = f.Paint(m);
  EXPECT_EQ(p.RowCounter, 7);
  EXPECT_FALSE(p.NoTeamsShown);
  // Division 1: header, then 2 and 3 (tied, 2 first), 1, 4.
  ASSERT_EQ(p.Slabs.size(), 5u + 4 * 5 + 5 + 3 * 5);
  EXPECT_EQ(Captions(p, 0, 5), (std::vector<std::string>{"          East           ", "  W ", "  L ", "  Pct ", "  GB  "}));
  EXPECT_TRUE(p.Slabs[0].Heading);
  EXPECT_EQ(p.Slabs[0].Left, 130);
  EXPECT_EQ(p.Slabs[0].Top, 298);
  EXPECT_EQ(Captions(p, 5, 5), (std::vector<std::string>{"          T2                  ", "8 ", "2 ", ".800 ", "-  "}));
  EXPECT_EQ(Captions(p, 10, 5), (std::vector<std::string>{"          T3                  ", "8 ", "2 ", ".800 ", "-  "}));
  EXPECT_EQ(Captions(p, 15, 5), (std::vector<std::string>{"          T1                  ", "5 ", "5 ", ".500 ", "3.0  "}));
  EXPECT_EQ(Captions(p, 20, 5), (std::vector<std::string>{"          T4                  ", "0 ", "0 ", ".000 ", "3.0  "}));
  EXPECT_EQ(p.Slabs[5].Team, 2);
  EXPECT_EQ(p.Slabs[9].Team, 2);
  EXPECT_EQ(p.Slabs[0].Team, 0);
  // Labels of a row follow each other 7 twips into the one before, rows 8 twips into the row above.
  EXPECT_DOUBLE_EQ(p.Slabs[6].Left, p.Slabs[5].Left + 0.24 * m.W - 7);
  EXPECT_DOUBLE_EQ(p.Slabs[5].Top, 298 + m.h - 8);
  // Division 2 opens the right-hand column: 10-0 leads by percentage; 50-20 is 10 games ahead by
  // balance (shown empty) and 1-1 is 5.0 behind.
  EXPECT_EQ(p.Slabs[25].Left, 5100);
  EXPECT_EQ(p.Slabs[25].Top, 298);
  EXPECT_EQ(Captions(p, 25, 1)[0], "          West           ");
  EXPECT_EQ(Captions(p, 30, 5), (std::vector<std::string>{"          T15                 ", "10 ", "0 ", "1.000 ", "-  "}));
  EXPECT_EQ(Captions(p, 35, 5), (std::vector<std::string>{"          T14                 ", "50 ", "20 ", ".714 ", ""}));
  EXPECT_EQ(Captions(p, 40, 5), (std::vector<std::string>{"          T13                 ", "1 ", "1 ", ".500 ", "5.0  "}));
  // Each group's first team has the logo, above its row.
  ASSERT_EQ(p.Logos.size(), 2u);
  EXPECT_EQ(p.Logos[0].Team, 2);
  EXPECT_DOUBLE_EQ(p.Logos[0].Top, p.Slabs[5].Top - 1.5 * m.h);
  EXPECT_EQ(p.Logos[1].Team, 15);
  ASSERT_EQ(p.Borders.size(), 2u);
  EXPECT_DOUBLE_EQ(p.Borders[0].Bottom, p.Slabs[24].Top + m.h);
  EXPECT_FALSE(p.ScrollShown);
}

TEST(StandingsPanel, AnUnnamedDivisionIsHeadedByItsNumber) {
  Fixture f({{1, 5, 5}, {13, 1, 1}});
  f.league->RulesRecord.DivisionNames[0] = std::string(15, ' ');
  NewsMeasures m;
  m.W = 10000;
  m.H = 8000;
  const NewsPanel p = f.Paint(m);
  ASSERT_EQ(p.Slabs.size(), 20u);
  EXPECT_EQ(p.Slabs[0].Caption, "          Division 1     ");
  EXPECT_EQ(p.Slabs[10].Caption, "          West           ") << "a named division keeps its name";
}

TEST(StandingsPanel, ScrollStartConferencesNicknamesAndColours) {
  // Divisions 1..8 in use, shown from division 5 round to 4.
  std::vector<int> teams;
  Fixture f({});
  for (int d = 1; d <= 8; ++d) {
    TeamRecord& t = f.league->TeamTable[static_cast<std::size_t>(12 * (d - 1) + 1)];
    t.InLeague = 1;
    t.City = FixedText("C" + std::to_string(d), 20);
  }
  f.league->RulesRecord.StandingsScroll = 5;
  NewsPanel p = f.Paint();
  std::vector<int> order;
  for (const auto& s : p.Slabs)
    if (s.Team != 0 && s.Caption.find('C') != std::string::npos) order.push_back(s.Team);
  EXPECT_EQ(order, (std::vector<int>{49, 61, 73, 85, 1, 13, 25, 37}));
  EXPECT_EQ(p.GroupsShown, 8);
  EXPECT_FALSE(p.ScrollShown);

  // Quarters with division standings: two conferences, the first half of the divisions in use.
  f.league->RulesRecord.StandingsMode = 1;
  f.league->RulesRecord.StandingsScroll = 0;
  f.league->RulesRecord.HighlightAllTeams = 1;
  f.league->TeamTable[1].BackColor = 0x112233;
  f.settings->SettingsRecord.StandingsTeamName = 1;
  f.league->TeamTable[1].Nickname = "Owls";
  p = f.Paint();
  EXPECT_EQ(p.GroupsShown, 2);
  EXPECT_EQ(p.Slabs[0].Caption, "          Conference");
  EXPECT_EQ(p.Slabs[5].Caption, "          Owls                ");
  EXPECT_TRUE(p.Slabs[5].TeamColors);
  EXPECT_EQ(p.Slabs[5].BackColor, 0x112233);
  // With 8 divisions in use and two groups shown, the scroll bar offers the rest.
  EXPECT_TRUE(p.ScrollShown);
  EXPECT_EQ(p.ScrollMax, 8);
}

TEST(StandingsPanel, NoTeamsAndTwentyRowGroups) {
  Fixture empty({});
  NewsPanel p = empty.Paint();
  EXPECT_TRUE(p.NoTeamsShown);
  EXPECT_TRUE(p.Slabs.empty());
  EXPECT_FALSE(p.ScrollShown);

  // Conferences in a league of more than 50 teams: one group of 20 rows.
  Fixture f({});
  for (int t = 1; t <= 51; ++t) f.league->TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
  f.league->RulesRecord.StandingsMode = 1;
  p = f.Paint();
  EXPECT_EQ(p.Slabs.size(), 5u + 20 * 5);
}

TEST(NoTeamsMessage, NamesTheWaysThereAreAndAlwaysHowToOpenAnotherLeague) {
  // With none of the commands that give a league teams, only the ways to another league.
  EXPECT_EQ(NoTeamsMessage({}),
            "\nThis league only contains free agents.\n\n"
            "To open a league that has teams, choose it in the list of recent leagues (top right) or of "
            "Seasons (bottom right), or select Setup\\Active Season.\n\n"
            "Help\\Basketball Manual tells how to begin. ");
  struct Case {
    NoTeamsWays ways;
    bool install, rosters, create;
  };
  const Case cases[] = {{{true, false, false}, true, false, false},
                        {{false, true, false}, false, true, false},
                        {{false, false, true}, false, false, true},
                        {{true, true, true}, true, true, true}};
  for (const auto& c : cases) {
    const std::string text = NoTeamsMessage(c.ways);
    const auto at = [&text](const char* part) { return text.find(part); };
    EXPECT_EQ(at("To install a new season select Install\\Season.") != std::string::npos, c.install);
    EXPECT_EQ(at("To create or import teams select Rosters.") != std::string::npos, c.rosters);
    EXPECT_EQ(at("To start a new league select Utilities\\Create New League.") != std::string::npos, c.create);
    EXPECT_EQ(at("\nThis league only contains free agents.\n\n"), 0u);
    EXPECT_NE(at("Setup\\Active Season"), std::string::npos);
  }
}

TEST(PlayoffPanel, SeriesLinesAcrossBracketsAndColumns) {
  auto league = std::make_unique<League>();
  for (int t = 1; t <= 60; ++t) league->TeamTable[static_cast<std::size_t>(t)].City = FixedText("C" + std::to_string(t), 20);
  PlayoffRecord& po = league->Playoffs;
  po.WinsNeeded = {0, 4, 1, 4, 4, 4};
  // Round 1 (best of seven), series 1 of brackets 1 and 2; round 2 (one game), series 9.
  po.RoadTeams[1][1] = 1, po.HomeTeams[1][1] = 2;                                       // not started
  po.RoadTeams[2][1] = 3, po.HomeTeams[2][1] = 4, po.RoadWins[2][1] = 2, po.HomeWins[2][1] = 2;  // tied
  po.RoadTeams[1][2] = 5, po.HomeTeams[1][2] = 6, po.RoadWins[1][2] = 1, po.HomeWins[1][2] = 3;  // home leads
  po.RoadTeams[1][9] = 7, po.HomeTeams[1][9] = 8, po.RoadWins[1][9] = 1;
  po.LastGameScores[0][1][9] = 101, po.LastGameScores[1][1][9] = 99;
  po.RoadTeams[3][3] = 9;  // home team unknown: not listed
  NewsMeasures m;
  m.W = 10000;
  NewsPanel p = PlayoffPanel(*league, m);
  ASSERT_EQ(p.Slabs.size(), 5u);
  EXPECT_EQ(p.Slabs[0].Caption, "   Playoffs ");
  EXPECT_TRUE(p.Slabs[0].Heading);
  EXPECT_EQ(p.Slabs[0].Left, 298);
  EXPECT_EQ(p.Slabs[1].Caption, "   C1 @ C2");
  EXPECT_EQ(p.Slabs[2].Caption, "   C3 2 C4 2");
  EXPECT_EQ(p.Slabs[3].Caption, "   C6 3 C5 1");
  EXPECT_EQ(p.Slabs[4].Caption, "   C7 101 C8 99");
  EXPECT_DOUBLE_EQ(p.Slabs[2].Top, p.Slabs[1].Top + m.h - 8);
  EXPECT_FALSE(p.SetsMessageAndScroll);

  // Two-period leagues hold a tournament; labels 25, 48 and 71 open new columns.
  league->RulesRecord.PeriodsPerGame = 2;
  for (int s = 1; s <= 15; ++s)
    for (int b = 1; b <= 5; ++b) po.RoadTeams[b][s] = 10, po.HomeTeams[b][s] = 11, po.RoadWins[b][s] = po.HomeWins[b][s] = 0;
  p = PlayoffPanel(*league, m);
  ASSERT_EQ(p.Slabs.size(), 76u);
  EXPECT_EQ(p.Slabs[0].Caption, "   Tournament ");
  EXPECT_EQ(p.Slabs[24].Top, p.Slabs[1].Top);
  EXPECT_DOUBLE_EQ(p.Slabs[24].Left, 298 + 0.32 * m.W + 35);
  EXPECT_DOUBLE_EQ(p.Slabs[47].Left, 298 + 2 * (0.32 * m.W + 35));
  EXPECT_DOUBLE_EQ(p.Slabs[70].Left, 298 + 3 * (0.32 * m.W + 35));
}

TEST(GamesGrids, PlaceAndVisibility) {
  NewsMeasures m;
  m.W = 10000;
  m.H = 8000;
  m.S = 250;
  GamesGridsInput in;
  in.LastTop = 2000;
  in.Slab1Left = 130;
  in.RowCounter = 8;
  in.UpcomingRows = 5;
  // No scroll bar: the grids fill the panel below the standings down to 60 twips above its bottom.
  GamesGridsPlace g = PlaceGamesGrids(in, m);
  EXPECT_EQ(g.Height, 8000 - 2505 - 80);
  EXPECT_EQ(g.Top, 8000 - 60 - g.Height);
  EXPECT_EQ(g.RecentLeft, 130);
  EXPECT_EQ(g.UpcomingLeft, 5100);
  EXPECT_TRUE(g.RecentShown);
  EXPECT_TRUE(g.UpcomingShown);
  // With the scroll bar shown the grids end above it.
  in.ScrollShown = true;
  in.ScrollTop = 7700;
  g = PlaceGamesGrids(in, m);
  EXPECT_EQ(g.Height, 7700 - 2505 - 175);
  EXPECT_EQ(g.Top, 7700 - 60 - g.Height);
  // Little room: never shorter than 1200 twips, overlapping the standings instead.
  NewsMeasures low = m;
  low.H = 2000;
  in.ScrollTop = 2000 - 1.2 * 250;
  g = PlaceGamesGrids(in, low);
  EXPECT_EQ(g.Height, 1200);
  EXPECT_EQ(g.Top, 1700 - 60 - 1200);
  in.ScrollShown = false;
  // A button at the panel's foot: the grids end 60 twips above it, with or without the scroll
  // bar (which lies above it).
  m.ButtonHeight = 400;
  in.FootButtonsShown = true;
  g = PlaceGamesGrids(in, m);
  EXPECT_EQ(g.Top + g.Height, 8000 - 500 - 60);
  EXPECT_EQ(g.Top, 2000 + 250 + 255);  // the top stays below the standings
  in.ScrollShown = true;
  in.ScrollTop = 7000;
  g = PlaceGamesGrids(in, m);
  EXPECT_EQ(g.Top + g.Height, 7000 - 60);
  in.ScrollShown = in.FootButtonsShown = false;

  struct Case {
    bool noTeams, buttonVisible;
    const char* caption;
    int rows;
    bool playoff, upcoming;
  };
  const Case cases[] = {
      {false, false, "", 1, false, true},                                   // only the heading: still shown
      {false, true, "Create Playoff Folder", 5, false, false},              // the button takes its place
      {true, false, "", 5, false, false},                                   // free agents only
      {false, true, "Switch To Regular Season Folder", 5, true, false},     // playoff folder
  };
  for (const auto& c : cases) {
    in.NoTeamsShown = c.noTeams;
    in.RowCounter = c.noTeams ? 0 : 8;
    in.ButtonVisible = c.buttonVisible;
    in.ButtonCaption = c.caption;
    in.UpcomingRows = c.rows;
    in.PlayoffFolder = c.playoff;
    g = PlaceGamesGrids(in, m);
    EXPECT_EQ(g.UpcomingShown, c.upcoming) << c.caption << c.rows;
    EXPECT_TRUE(g.RecentShown);
  }
}

// Six divisions of five teams in a window of ordinary size: three groups a column reach below
// 0.55 of the panel, and the games grids must still start under the last standings row.
TEST(GamesGrids, StartBelowLongStandingsWhileThereIsRoom) {
  std::vector<int> teams;
  for (int division = 0; division < 6; ++division)
    for (int i = 1; i <= 5; ++i) teams.push_back(12 * division + i);
  Fixture f({{1}});
  for (const int t : teams) {
    TeamRecord& r = f.league->TeamTable[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.City = FixedText("T" + std::to_string(t), 20);
  }
  NewsMeasures m;
  m.W = 8475;
  m.H = 9075;
  m.h = 315;
  m.L = 1.5 * m.h;
  m.S = 240;
  const NewsPanel p = f.Paint(m);
  ASSERT_EQ(p.GroupsShown, 6);
  ASSERT_FALSE(p.ScrollShown);
  double bottom = 0;
  for (const SlabLabel& s : p.Slabs) bottom = std::max(bottom, s.Top + s.Height);
  ASSERT_GT(bottom, 0.55 * m.H) << "the case needs standings longer than the grids' usual start";

  GamesGridsInput in;
  in.LastTop = p.LastTop;
  in.Slab1Left = p.Slabs[0].Left;
  in.RowCounter = p.RowCounter;
  in.UpcomingRows = 5;
  const GamesGridsPlace g = PlaceGamesGrids(in, m);
  EXPECT_GE(g.Top, bottom) << "the grids' heading hides behind the last standings row";
  EXPECT_LE(g.Top, bottom + 200);
  EXPECT_EQ(g.Top + g.Height, m.H - 60);
  EXPECT_GE(g.Height, 1200);

  // Short standings keep the grids at their usual place, one scroll bar and row below the last.
  in.LastTop = 2000;
  EXPECT_EQ(PlaceGamesGrids(in, m).Top, 9075 - 60 - 6452);  // 6452: 9075 - (2000 + 240 + 315) - 0.008 W
}

TEST(PlayoffFolderButton, OfferedOnceNoGameWaits) {
  auto league = std::make_unique<League>();
  EXPECT_FALSE(PlayoffFolderButtonOf(*league).Visible);  // empty schedule
  league->ScheduleTable.resize(3);
  league->ScheduleCount = 2;
  league->ScheduleTable[1].Status = "P";
  league->ScheduleTable[2].Status = "U";
  EXPECT_FALSE(PlayoffFolderButtonOf(*league).Visible);
  league->ScheduleTable[2].Status = "N";
  EXPECT_EQ(PlayoffFolderButtonOf(*league).Caption, "Create Playoff Folder");
  league->RulesRecord.PlayoffMode = 1;
  EXPECT_EQ(PlayoffFolderButtonOf(*league).Caption, "Switch To Regular Season Folder");
  league->RulesRecord.PlayoffModuleExists = 1;
  EXPECT_FALSE(PlayoffFolderButtonOf(*league).Visible);
}

TEST(SeasonModeControls, MenusOfRegularSeasonAndPlayoffFolders) {
  auto league = std::make_unique<League>();
  SeasonModeControls c = SeasonModeControlsOf(*league);
  EXPECT_TRUE(c.MenusSet && c.LeagueGameMenus && c.CreatePlayoffFolderMenu && !c.PlayoffGameMenus);
  EXPECT_EQ(c.SwitchMenuCaption, "Switch To Playoffs");
  EXPECT_FALSE(c.PlayoffCommandsShown);
  league->RulesRecord.PlayoffModuleExists = 1;
  EXPECT_FALSE(SeasonModeControlsOf(*league).CreatePlayoffFolderMenu);
  league->RulesRecord.PlayoffMode = 1;
  league->RulesRecord.AlternateReality = 1;
  c = SeasonModeControlsOf(*league);
  EXPECT_TRUE(c.PlayoffGameMenus && !c.LeagueGameMenus && !c.CreatePlayoffFolderMenu);
  EXPECT_EQ(c.SwitchMenuCaption, "Switch To Regular Season");
  EXPECT_TRUE(c.PlayoffCommandsShown && c.AlternateRealityShown);
  league->RulesRecord.PlayoffMode = 7;  // an unknown mode leaves the menus alone
  EXPECT_FALSE(SeasonModeControlsOf(*league).MenusSet);
  EXPECT_TRUE(SeasonModeControlsOf(*league).PlayoffCommandsShown);
}

TEST(LeaderLogo, OnlyStoredPictureNamesOfRealFilesInTheLogoFolder) {
  auto league = std::make_unique<League>();
  auto settings = std::make_unique<Settings>();
  const auto folder = test::FreshFolder("league");
  const auto logos = test::FreshFolder("logos");
  league->LeagueFolder = folder.string() + "/";
  settings->TeamLogosFolder = logos.string() + "/";
  auto write = [&](const std::string& name, std::size_t bytes) { std::ofstream(logos / name) << std::string(bytes, 'x'); };
  write("abcd.jpg", 60);
  write("a.gif", 60);
  write("small.bmp", 40);
  write("Team.JPEG", 60);
  struct Case {
    const char* stored;
    bool usable;
  };
  const Case cases[] = {{"abcd.jpg", true},     {"a.gif", false},          {"small.bmp", false},
                        {"Team.JPEG", true},    {"sub/abcd.jpg", false},   {"missing.jpg", false},
                        {"abcd.png", false},    {"..\\..\\abcd.jpg", true}};
  for (const auto& c : cases) {
    league->TeamTable[5].LogoFile = c.stored;
    ASSERT_TRUE(WriteTeamRecord(*league, 5));
    league->TeamTable[5].LogoFile = "abcd.jpg";  // the stored name counts, not the one in memory
    auto path = UsableLogoFile(*league, *settings, 5);
    EXPECT_EQ(!path.empty(), c.usable) << c.stored;
    if (!path.empty()) {
      EXPECT_EQ(path.parent_path(), logos) << c.stored;
    }
  }
}
