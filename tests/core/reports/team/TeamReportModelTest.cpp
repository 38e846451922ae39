// The Team Reports window's model: the team list, the team label, which players get rows,
// the three-point columns, the sort clicks, the roster list and the coach photo.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Settings.h"
#include "reports/team/TeamPages.h"
#include "reports/team/TeamReportModel.h"
#include "session/Session.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// The same number is the index in TeamTable and the TeamNumber of the players, and the two must
// agree for the model to find the team's rows.
constexpr int kTeam = 5;

// A session with one team at 3 wins and 1 loss, and a model over it. The session has to be
// declared before the model: members are built in the order of declaration, and the model is built
// from *s.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  TeamReportModel model{*s};
  Fixture() {
    League& league = s->league;
    // Entry 0 is blank so that the position numbers 1 to 5 index the list directly.
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    league.RulesRecord.ThreePointShot = 1;
    TeamRecord& t = league.TeamTable[kTeam];
    t.InLeague = 1;
    t.City = FixedText("Riverton", 20);
    t.Nickname = FixedText("Owls", 20);
    t.SeasonYear = 1996;
    t.TeamType = "P";
    t.Wins = 3;
    t.Losses = 1;
    t.CoachName = FixedText("  Ann Coach", 20);
    t.Abbreviation = "RIV";
    // Not zero, so that a later clearing of the counts can be seen.
    t.ShotCounts.fill(4);
  }
  // Fills a slot of roster block 1, the block these tests show teams from. Stats[0] is the real
  // line and Stats[1] the replay line, so the two game counts decide on which line the player gets
  // a row. The returned reference lets a test set more fields before it loads the team.
  PlayerRecord& Player(int slot, int team, const std::string& last, int realGames, int replayGames) {
    PlayerRecord& p = s->Rosters[1][slot];
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.LastName = FixedText(last, 20);
    p.FirstName = FixedText("Al", 15);
    p.Stats[0].Games = static_cast<std::int16_t>(realGames);
    p.Stats[1].Games = static_cast<std::int16_t>(replayGames);
    return p;
  }
  // The slots of the main grid's rows, top to bottom.
  std::string RowSlots() const {
    // Row 0 is the header, so the walk starts at 1. Column 0 holds the slot number, which
    // identifies a player however the rows are sorted.
    std::string out;
    for (int r = 1; r < model.Grid().Rows(); ++r) out += (r > 1 ? "," : "") + model.Grid().Text(r, 0);
    return out;
  }
  std::string Column(int col, const ReportGrid& grid) const {
    std::string out;
    for (int r = 1; r < grid.Rows(); ++r) out += (r > 1 ? "," : "") + grid.Text(r, col);
    return out;
  }
};

TEST(TeamReportCaption, SeasonNicknameAndCollegeDivision) {
  struct Case {
    const char* city;
    const char* nickname;
    int year;
    const char* type;
    const char* division;
    const char* caption;
  };
  // The season ends in the next year's two digits, so 1999 gives 1999-00. A nickname equal to the
  // city is written once, and a city that already begins with the year gets no season in front.
  // The division follows for type C alone: North Coast is added, the three letters NCC are not.
  for (const Case& c : {Case{"Riverton", "Owls", 1996, "P", "North Coast", " 1996-97 Riverton Owls"},
                        Case{"Riverton", "Owls", 2006, "P", "", " 2006-07 Riverton Owls"},
                        Case{"Riverton", "Owls", 1999, "P", "", " 1999-00 Riverton Owls"},
                        Case{"Riverton", "Riverton", 2009, "P", "", " 2009-10 Riverton"},
                        Case{"1985 Riverton", "Owls", 1985, "P", "", " 1985 Riverton Owls"},
                        Case{"Lakeside", "Herons", 2010, "C", "North Coast", " 2010-11 Lakeside Herons - North Coast"},
                        Case{"Lakeside", "Herons", 2010, "C", "NCC", " 2010-11 Lakeside Herons"},
                        Case{"Lakeside", "Herons", 2010, "P", "North Coast", " 2010-11 Lakeside Herons"}}) {
    TeamRecord t;
    t.City = FixedText(c.city, 20);
    t.Nickname = FixedText(c.nickname, 20);
    t.SeasonYear = static_cast<std::int16_t>(c.year);
    t.TeamType = c.type;
    EXPECT_EQ(TeamCaption(t, FixedText(c.division, 15)), c.caption) << c.city << " " << c.year;
  }
}

TEST(TeamReportList, OrderedByTheWholeCityWithTheCollegeSuffix) {
  auto s = std::make_unique<Session>();
  League& league = s->league;
  auto add = [&](int slot, const char* city, const char* type) {
    TeamRecord& t = league.TeamTable[static_cast<std::size_t>(slot)];
    t.InLeague = 1;
    t.City = FixedText(city, 20);
    t.TeamType = type;
  };
  add(3, "Seattle", "P");
  add(1, "Boston", "C");
  add(14, "Bost", "C");
  add(2, "Zephyr", "P");
  league.TeamTable[9].City = FixedText("Aardvark", 20);  // not in the league
  // Division numbers count from 1 and DivisionNames from 0, so team 1 gets "North" from entry 0
  // and team 14 gets "X" from entry 1.
  league.Structure.TeamDivisions[1] = 1;
  league.Structure.TeamDivisions[14] = 2;
  league.RulesRecord.DivisionNames[0] = FixedText("North", 15);
  league.RulesRecord.DivisionNames[1] = FixedText("X", 15);  // one character: no suffix
  // Bost comes before Boston because the blank that pads it sorts below the letter o. Slot 9 would
  // lead the list if teams outside the league were taken in.
  EXPECT_EQ(TeamListNumbers(league), (std::vector<int>{14, 1, 3, 2}));
  EXPECT_EQ(TeamListEntry(league, 1), "Boston - North");
  EXPECT_EQ(TeamListEntry(league, 14), FixedText("Bost", 20));
  EXPECT_EQ(TeamListEntry(league, 3), FixedText("Seattle", 20));
}

TEST(TeamReportModel, RealLineListsOwnPlayersWithGamesReplayAlsoReleased) {
  Fixture f;
  f.Player(1, kTeam, "Able", 10, 5);
  // A released player keeps the team number plus 1000, here 1005. His 8 real games give him no row
  // on the real line, while his 4 replay games do on the replay line.
  f.Player(2, kTeam + 1000, "Released", 8, 4);
  f.Player(3, kTeam, "Bench", 0, 0);
  f.Player(4, 7, "Other", 20, 20);
  // No real games but three replayed ones, so he appears after the switch to the replay line and
  // not before.
  f.Player(6, kTeam, "Rookie", 0, 3);
  f.model.ShowLoadedTeam(kTeam);
  EXPECT_EQ(f.model.StatLine(), 1);
  EXPECT_EQ(f.RowSlots(), "1");
  EXPECT_EQ(f.model.Grid().Text(1, 1), "Able");
  EXPECT_EQ(f.model.Grid().Text(0, 1), FixedText("Riverton", 20));
  EXPECT_EQ(f.model.Grid().Text(0, 0), "STATS");
  f.model.ClickStatistics(true);
  EXPECT_EQ(f.model.StatLine(), 2);
  // Sorted on the slot column in the direction of the fill before (descending).
  EXPECT_EQ(f.RowSlots(), "6,2,1");
  // The roster list: the team's own players, never the released one, games or not.
  EXPECT_EQ(f.Column(3, f.model.RosterList()), "1,3,6");
}

TEST(TeamReportModel, HiddenRealStatisticsForceTheReplayLine) {
  Fixture f;
  f.s->league.RulesRecord.HideRealStats = 1;
  // One player has real games alone and the other replay games alone, so the slot in the grid
  // tells which line was used.
  f.Player(1, kTeam, "Able", 10, 0);
  f.Player(2, kTeam, "Baker", 0, 6);
  f.model.ClickStatistics(false);  // "Real" ticked before any team
  f.model.ShowLoadedTeam(kTeam);
  EXPECT_FALSE(f.model.RealTicked());
  EXPECT_EQ(f.model.StatLine(), 2);
  EXPECT_EQ(f.RowSlots(), "2");
  f.model.ClickStatistics(false);
  EXPECT_EQ(f.model.StatLine(), 2);
}

TEST(TeamReportModel, ATeamWithoutSlotsEmptiesTheGridAndKeepsTheSmallGrids) {
  Fixture f;
  f.Player(1, kTeam, "Able", 10, 5);
  f.Player(2, kTeam, "Baker", 10, 5);
  f.model.ShowLoadedTeam(kTeam);
  const int rows = f.model.Grid().Rows(), cols = f.model.Grid().Cols();
  // A copy, not a reference, so that the next load cannot change what the list is compared with.
  const ReportGrid before = f.model.RosterList();
  f.s->league.TeamTable[8].InLeague = 1;
  // The main grid keeps its size but loses its texts, the header row included. The roster list
  // goes on showing the players of the team before.
  f.model.ShowLoadedTeam(8);  // block 1 holds none of team 8's players
  EXPECT_EQ(f.model.Grid().Rows(), rows);
  EXPECT_EQ(f.model.Grid().Cols(), cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) EXPECT_EQ(f.model.Grid().Text(r, c), "") << r << "," << c;
  EXPECT_EQ(f.Column(1, f.model.RosterList()), f.Column(1, before));
}

TEST(TeamReportModel, PlayersWithoutGamesLeaveEmptyRowsUnderTheHeader) {
  Fixture f;
  f.Player(1, kTeam, "Able", 0, 0);
  f.Player(2, kTeam, "Baker", 0, 0);
  f.model.ShowLoadedTeam(kTeam);
  // The header and a row for each of the two players. Where somebody has games, as in the first
  // model test, players without games get no row; where nobody has, the rows stay and are blank.
  // The assertion stops the test before it reads cells that may not exist.
  ASSERT_EQ(f.model.Grid().Rows(), 3);
  EXPECT_EQ(f.model.Grid().Text(0, 2), " G");
  EXPECT_EQ(f.model.Grid().Text(1, 1), "");
}

TEST(TeamReportModel, ATeamWithoutGamesHasItsOpponentsShotCountsClearedInMemory) {
  Fixture f;
  f.Player(1, kTeam, "Able", 1, 1);
  f.model.ShowLoadedTeam(kTeam);
  EXPECT_EQ(f.s->league.TeamTable[kTeam].ShotCounts[0], 4);  // 3-1: kept
  // At 0-0 the load writes zeros into the league's own record, not into a copy, so showing a team
  // can change the data. With 3-1 the same call left the counts at 4.
  f.s->league.TeamTable[kTeam].Wins = 0;
  f.s->league.TeamTable[kTeam].Losses = 0;
  f.model.ShowLoadedTeam(kTeam);
  for (std::int16_t n : f.s->league.TeamTable[kTeam].ShotCounts) EXPECT_EQ(n, 0);
}

TEST(TeamReportModel, HeaderLabelsAndColours) {
  Fixture f;
  f.Player(1, kTeam, "Able", 1, 1);
  f.s->league.TeamTable[kTeam].AwayForeColor = 0x0000FF;
  f.s->league.TeamTable[kTeam].AwayBackColor = 0xFFFFFF;
  f.model.ShowLoadedTeam(kTeam);
  const TeamHeader& h = f.model.Header();
  EXPECT_EQ(h.caption, " 1996-97 Riverton Owls");
  EXPECT_EQ(h.abbreviation, "RIV");
  EXPECT_EQ(h.recordText, "Record: 3 - 1");
  // The stored name has blanks on both sides, two in front and the padding to 20 behind; the
  // header shows it trimmed.
  EXPECT_EQ(h.coachText, "Ann Coach");
  EXPECT_EQ(h.foreColor, 0x0000FF);
  EXPECT_EQ(h.backColor, 0xFFFFFF);
  EXPECT_EQ(f.model.SeasonModeText(), "Regular Season");
  // No team is loaded in between: the text has to follow the rules record at the time of the call.
  f.s->league.RulesRecord.PlayoffMode = 1;
  EXPECT_EQ(f.model.SeasonModeText(), "Playoffs");
}

TEST(TeamReportPages, ThreePointColumnsAreHiddenByTheirTrimmedCaptions) {
  ReportGrid grid;
  // The whole trimmed caption decides, ignoring case. A 3 somewhere in the caption is not enough:
  // OR-3, 3-Ply and FB-3 stay visible.
  const std::vector<std::pair<const char*, bool>> captions{
      {" F3M", true}, {"  F3A", true}, {"3P%", true}, {" 3P%", true}, {"     3", true}, {"OR-3", false},
      {"3-Ply", false}, {"FB-3", false}, {" FGM", false}, {"f3m", true}};
  // One column more than captions, because they start at column 1 and column 0 stays without one.
  grid.SetCols(static_cast<int>(captions.size()) + 1);
  for (std::size_t k = 0; k < captions.size(); ++k) {
    grid.SetText(0, static_cast<int>(k) + 1, captions[k].first);
    grid.SetWidth(static_cast<int>(k) + 1, 500);
  }
  HideThreePointColumns(grid);
  for (std::size_t k = 0; k < captions.size(); ++k)
    EXPECT_EQ(grid.Width(static_cast<int>(k) + 1), captions[k].second ? 0 : 500) << captions[k].first;
}

TEST(TeamReportModel, ALeagueWithoutTheThreeHidesTheStatsPagesThreeColumns) {
  Fixture f;
  f.s->league.RulesRecord.ThreePointShot = 0;
  f.Player(1, kTeam, "Able", 1, 1).Stats[0].ThreesMade = 2;
  f.model.ShowLoadedTeam(kTeam);
  // The comparison works both ways: columns 7 to 9 must have width 0, and a hidden column outside
  // them fails as well.
  for (int c = 2; c < f.model.Grid().Cols(); ++c)
    EXPECT_EQ(f.model.Grid().Width(c) == 0, c >= 7 && c <= 9) << c;
  EXPECT_EQ(f.model.Grid().Text(1, 7), "2");  // the cells are still written
}

// The sort clicks: each reverses the one before, whatever the column.
TEST(TeamReportModel, SortClicksTurnTheOrderEachTime) {
  Fixture f;
  // Minutes of 30, 100 and 9 tell the two ways of sorting apart: as numbers they run 9, 30, 100,
  // as text 100, 30, 9.
  f.Player(1, kTeam, "Cole", 3, 3).Stats[0].Minutes = 30;
  f.Player(2, kTeam, "Able", 1, 1).Stats[0].Minutes = 100;
  f.Player(3, kTeam, "Baker", 2, 2).Stats[0].Minutes = 9;
  f.model.ShowLoadedTeam(kTeam);
  // No sort saved: the two runs of the fill leave column 0 descending.
  EXPECT_EQ(f.RowSlots(), "3,2,1");
  EXPECT_EQ(f.model.SortOrder(), 2);
  // Order 1 is ascending and 2 descending. The steps build on each other, since a click reverses
  // the direction left by the one before; a click that does not sort must leave the direction
  // alone too.
  struct Step {
    int row, col;
    bool sorts;
    const char* slots;
    int order;
  };
  for (const Step& step : {Step{1, 3, true, "3,1,2", 1},   // minutes up (numbers, not text)
                           Step{0, 3, true, "2,1,3", 2},   // the same column again: down
                           Step{1, 1, true, "2,3,1", 1},   // names, the other way: up
                           Step{2, 2, false, "2,3,1", 1},  // below row 1: nothing
                           Step{1, 2, true, "1,3,2", 2}}) {
    EXPECT_EQ(f.model.ClickGrid(step.row, step.col), step.sorts);
    EXPECT_EQ(f.RowSlots(), step.slots) << step.row << "," << step.col;
    EXPECT_EQ(f.model.SortOrder(), step.order);
  }
  const SettingsRecord& settings = f.s->settings.SettingsRecord;
  // The sort is kept per page under the tab number: page 1, column 2, descending.
  EXPECT_EQ(settings.TeamReportSortColumn[1], 2);
  EXPECT_EQ(settings.TeamReportSortOrder[1], 2);
  // The page's saved sort comes back with the next fill, in the same direction.
  f.model.ClickTab(1);
  EXPECT_EQ(f.RowSlots(), "1,3,2");
  EXPECT_EQ(f.model.SortColumn(), 2);
}

TEST(TeamReportModel, RosterHeightClickSortsOnInchesAndTeamShootingNeverSorts) {
  Fixture f;
  // The heights are 84, 83 and 74 inches in slot order, so descending gives 1,2,3 and ascending
  // 3,2,1.
  PlayerRecord& tall = f.Player(1, kTeam, "Tall", 2, 2);
  tall.HeightFeet = 7;
  tall.HeightInches = 0;
  PlayerRecord& mid = f.Player(2, kTeam, "Mid", 2, 2);
  mid.HeightFeet = 6;
  mid.HeightInches = 11;
  PlayerRecord& small = f.Player(3, kTeam, "Small", 2, 2);
  small.HeightFeet = 6;
  small.HeightInches = 2;
  f.model.ShowLoadedTeam(kTeam);
  f.model.ClickTab(0);
  // The click reverses the direction the fill has left, so the expected rows are derived from it:
  // after order 1 the click sorts descending.
  const int order = f.model.SortOrder();
  EXPECT_TRUE(f.model.ClickGrid(1, 3));
  // A click on the height text in column 3 is turned into a sort on column 6, and 6 is what gets
  // saved, so the page's next fill sorts on inches too.
  EXPECT_EQ(f.model.SortColumn(), 6);
  EXPECT_EQ(f.s->settings.SettingsRecord.TeamReportSortColumn[0], 6);
  // As text "6-11" sorts before "6-2"; as inches 83 after 74.
  EXPECT_EQ(f.RowSlots(), order == 1 ? "1,2,3" : "3,2,1");
  // Rows 0 and 1 take sort clicks on the other pages tested; page 7 must refuse both.
  f.model.ClickTab(7);
  EXPECT_FALSE(f.model.ClickGrid(1, 2));
  EXPECT_FALSE(f.model.ClickGrid(0, 1));
}

TEST(TeamReportModel, RosterListLettersAverageAndTheCardSlot) {
  Fixture f;
  f.s->league.RulesRecord.TraditionalPositions = 1;
  struct Case {
    int primary, secondary, spot;
    const char* letter;
  };
  // With traditional positions the letter is G, F or C. A secondary position 3 outweighs the
  // primary 1 and gives F, a spot position 5 outweighs the primary 2 and gives C, and a player
  // without positions gets no letter.
  const std::vector<Case> cases{{1, 3, 0, "F"}, {2, 0, 5, "C"}, {1, 0, 0, "G"}, {0, 0, 0, ""}};
  for (std::size_t k = 0; k < cases.size(); ++k) {
    PlayerRecord& p = f.Player(static_cast<int>(k) + 1, kTeam, "P" + std::to_string(k), 0, 0);
    p.PrimaryPosition = static_cast<std::uint8_t>(cases[k].primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(cases[k].secondary);
    p.SpotPosition = static_cast<std::uint8_t>(cases[k].spot);
  }
  // 40 games, 300 field goals of which 50 threes, 150 free throws: 20.0.
  StatLine& line = f.s->Rosters[1][2].Stats[0];
  // Threes are among the field goals already and add one point more: 2 x 300 + 50 + 150 = 800
  // points, and 800 / 40 = 20.0.
  line.Games = 40;
  line.FieldGoalsMade = 300;
  line.ThreesMade = 50;
  line.FreeThrowsMade = 150;
  // An empty first name still leaves the comma and blank behind the last name.
  f.s->Rosters[1][3].FirstName = FixedText("", 15);
  f.model.ShowLoadedTeam(kTeam);
  const ReportGrid& list = f.model.RosterList();
  ASSERT_EQ(list.Rows(), 5);
  EXPECT_EQ(list.Text(0, 0), "Pos");
  EXPECT_EQ(list.Text(0, 1), "Player");
  EXPECT_EQ(list.Text(0, 2), "Avg");
  // Column 3 is hidden by its zero width but still carries the slot number that ties a row to its
  // player.
  EXPECT_EQ(list.Width(3), 0);
  // Sorted by average, highest first: slot 2 leads; the rest 0.0 in slot order.
  EXPECT_EQ(f.Column(3, list), "2,1,3,4");
  EXPECT_EQ(f.Column(2, list), "20.0,0.0,0.0,0.0");
  // The comma at the end is followed by the empty letter of slot 4.
  EXPECT_EQ(f.Column(0, list), "C,F,G,");
  EXPECT_EQ(list.Text(3, 1), "P2, ");
  EXPECT_EQ(f.model.ClickRosterList(0), 0);
  // The click gives the slot behind the row, not the row number: row 1 is slot 2 after the sort.
  // It also sets the session's current slot and side team. The header row gives 0.
  EXPECT_EQ(f.model.ClickRosterList(1), 2);
  EXPECT_EQ(f.s->game.CurrentSlot, 2);
  EXPECT_EQ(f.s->SideTeams[1], kTeam);
  EXPECT_TRUE(f.model.Shown());
}

TEST(TeamReportModel, TeamShootingLeavesTheRosterListInSlotOrder) {
  Fixture f;
  f.Player(1, kTeam, "Low", 1, 1);
  PlayerRecord& high = f.Player(2, kTeam, "High", 1, 1);
  high.Stats[0].FreeThrowsMade = 9;
  // The page is chosen before the load, so the list is filled while page 7 is up and stays
  // unsorted although slot 2 averages 9.0. Changing to page 1 must then sort it without another
  // load.
  f.model.ClickTab(7);
  f.model.ShowLoadedTeam(kTeam);
  EXPECT_EQ(f.Column(3, f.model.RosterList()), "1,2");
  f.model.ClickTab(1);
  EXPECT_EQ(f.Column(3, f.model.RosterList()), "2,1");
}

TEST(TeamReportCoachPhoto, KnownKindsOfSixCharactersThatExist) {
  const std::filesystem::path folder = test::FreshFolder("photos");
  // The names to be refused exist as files too, apart from zz.jpg, so a refusal comes from the
  // name and not from a missing file.
  for (const char* name : {"a.jpg", "ab.jpg", "abJPEG", "ab.png", "ab.Gif", "cd.jpeg"}) std::ofstream(folder / name) << "x";
  const std::string dir = folder.string() + "/";
  struct Case {
    const char* stored;
    bool shown;
  };
  // Blanks around the name and its case do not matter, and abJPEG passes without a dot. a.jpg has
  // five characters, one too few. The last name would lead back to an existing picture if its
  // folder part were followed.
  for (const Case& c : {Case{"", false}, Case{"a.jpg", false}, Case{"ab.jpg", true}, Case{"  AB.JPG  ", true},
                        Case{"abJPEG", true}, Case{"ab.png", false}, Case{"ab.Gif", true}, Case{"cd.jpeg", true},
                        Case{"zz.jpg", false}, Case{"../photos/ab.jpg", false}})
    EXPECT_EQ(!CoachPhotoPath(c.stored, dir).empty(), c.shown) << c.stored;
}

// The report window's header over a one-team report: the team label between blanks in the
// team's road colours, and its logo only when the file is a usable picture of the logos folder.
TEST(TeamReportHeadline, CaptionColoursAndUsableLogos) {
  Fixture f;
  const std::filesystem::path folder = test::FreshFolder("logos");
  for (const char* name : {"Owls.jpg", "a.jpg", "Owls.png", "OWLS.JPEG"}) std::ofstream(folder / name) << "x";
  f.s->settings.TeamLogosFolder = folder.string() + "/";
  TeamRecord& t = f.s->league.TeamTable[kTeam];
  t.AwayForeColor = 0x00FF00;
  t.AwayBackColor = 0x102030;
  struct Case {
    const char* logo;
    bool shown;
  };
  for (const Case& c : {Case{"Owls.jpg", true}, Case{"  OWLS.JPEG ", true}, Case{"a.jpg", false}, Case{"Owls.png", false},
                        Case{"logos/Owls.jpg", false}, Case{"Gone.jpg", false}, Case{"", false}}) {
    t.LogoFile = c.logo;
    const TeamReportHeadline h = TeamReportHeadlineOf(*f.s, kTeam);
    // The team label begins with a blank of its own, so the blank put in front makes two. A
    // refused logo leaves the caption and colours as they are.
    EXPECT_EQ(h.caption, "  1996-97 Riverton Owls ") << c.logo;
    EXPECT_EQ(h.foreColor, 0x00FF00);
    EXPECT_EQ(h.backColor, 0x102030);
    EXPECT_EQ(!h.logoPath.empty(), c.shown) << c.logo;
  }
  EXPECT_EQ(TeamReportHeadlineOf(*f.s, 0).caption, "");

  // The report is of the team shown, though a box viewed since has set other sides.
  f.Player(1, kTeam, "Able", 1, 1);
  f.model.ShowLoadedTeam(kTeam);
  // Another team on the side, as after viewing a box. The report call below has to set the shown
  // team again, so it must run before the last check.
  f.s->SideTeams[1] = 2;
  EXPECT_EQ(f.model.OneTeamReport().kind, "TEAMREPORT");
  EXPECT_EQ(f.s->SideTeams[1], kTeam);
}

}  // namespace
