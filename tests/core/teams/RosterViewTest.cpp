/*
 * Builds a small league in a session, asks BuildRosterView for the roster screen of one team and
 * compares the header texts, columns, cells, sort and row map with expected values. The fixture
 * gives a test its own session; a test changes records through references into that session and
 * calls View again, so each view reflects the state at the moment of the call. Cells are looked up
 * by roster slot, not by row, which keeps the checks independent of sort order. Payroll totals are
 * checked both through the header label and by calling CalculateTeamPayroll directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "session/Session.h"
#include "teams/RosterView.h"
#include "rosters/TeamPayroll.h"

using namespace zo;

namespace {

// A league of three teams of one season held in memory, team 1 loaded into block 1.
struct RosterFixture : ::testing::Test {
  // Must stay declared before s: members are initialized in declaration order, and the reference
  // binds to the object this pointer owns.
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;

  // Teams, scores and schedule count from 1, so each table gets an unused entry 0, and the
  // position list starts with an empty text for "no position". All teams share season 2010, which
  // keeps season years off the screen until a test changes one.
  RosterFixture() {
    League& L = s.league;
    L.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    L.RulesRecord.ThreePointShot = 1;
    L.ScoresTable.resize(1);
    L.ScheduleTable.resize(1);
    const char* cities[] = {"", "Chicago", "Boston", "Denver"};
    const char* names[] = {"", "Bulls", "Celtics", "Nuggets"};
    const char* abbreviations[] = {"", "CHI", "BOS", "DEN"};
    for (int t = 1; t <= 3; ++t) {
      TeamRecord& team = L.TeamTable[static_cast<std::size_t>(t)];
      team.InLeague = 1;
      team.City = cities[t];
      team.Nickname = names[t];
      team.Abbreviation = abbreviations[t];
      team.SeasonYear = 2010;
      team.TeamType = "P";
      team.DraftType = "S";
      team.Sex = "M";
    }
    s.SideTeams[1] = 1;
    s.settings.SettingsRecord.RosterShowAllPlayers = 1;
    // Order 1 is ascending. It has to be a valid value here, since a stored order that is out of
    // range makes the view report a repaired sort.
    s.settings.SettingsRecord.RosterSortOrder.fill(1);
  }

  TeamRecord& Team(int t = 1) { return s.league.TeamTable[static_cast<std::size_t>(t)]; }

  // Fills one slot of block 1 with the fields a listed player needs and returns a reference into
  // the block, so the caller can chain further settings. TeamNumber is what makes the slot count
  // as the team's; fields not named here keep their values.
  PlayerRecord& Add(int slot, const char* last, const char* first = "Al") {
    PlayerRecord& p = s.Rosters[1][slot];
    p.TeamNumber = 1;
    p.LastName = last;
    p.FirstName = first;
    p.SeasonYear = 2010;
    p.Sex = "M";
    p.PrimaryPosition = 1;
    return p;
  }

  // The team is read from SideTeams at each call, so a test that uses another block must set both
  // that block and its SideTeams entry first.
  RosterView View(int tab, int side = 1) { return BuildRosterView(s, {side, s.SideTeams[static_cast<std::size_t>(side)], tab}); }

  // Returns a reference into the given view, so the view must outlive it. A missing slot records a
  // non-fatal failure and yields a shared empty row, which lets the test run on and report its
  // other mismatches.
  static const RosterRow& RowOf(const RosterView& v, int slot) {
    for (const RosterRow& r : v.rows)
      if (r.slot == slot) return r;
    static const RosterRow none;
    ADD_FAILURE() << "no row for slot " << slot;
    return none;
  }
  static std::string Cell(const RosterView& v, int slot, int col) {
    const RosterRow& r = RowOf(v, slot);
    return col < static_cast<int>(r.cells.size()) ? r.cells[static_cast<std::size_t>(col)].text : "<none>";
  }
  static int ColumnOf(const RosterView& v, const std::string& trimmedCaption) {
    for (std::size_t c = 0; c < v.columns.size(); ++c) {
      std::string t = v.columns[c].caption;
      t.erase(0, t.find_first_not_of(' '));
      if (t == trimmedCaption) return static_cast<int>(c);
    }
    return -1;
  }
};

// ---- the team header ----

TEST_F(RosterFixture, RecordLabelOfARankedTeamOnAStreak) {
  Team().Wins = 20;
  Team().Losses = 12;
  Team().Streak = 3;
  // Ranked 4th; third in scoring, seventh in points allowed. The table stands in standings order.
  s.frontPage.PowerRankTeams = {7, 3, 9, 1, 2};
  // Column 0 holds the team number, column 3 the scoring average and column 4 the points allowed.
  // Scoring ranks from the highest: only 110.0 and 108.0 beat 104.2, so third. Points allowed rank
  // from the lowest: six values lie below 99.1, so seventh. Row 0 is left out of the data.
  GridTable& grid = s.frontPage.TeamGrid;
  grid.Reset(9, 19);
  const char* rows[][3] = {{"2", "101.0", "95.0"}, {"1", "104.2", "99.1"}, {"3", "110.0", "97.0"},
                           {"4", "90.0", "96.0"},  {"5", "108.0", "98.0"}, {"6", "99.0", "99.5"},
                           {"7", "95.0", "94.0"},  {"8", "100.0", "93.0"}};
  for (int r = 1; r <= 8; ++r) {
    grid.SetText(r, 0, rows[r - 1][0]);
    grid.SetText(r, 3, rows[r - 1][1]);
    grid.SetText(r, 4, rows[r - 1][2]);
  }
  const RosterView v = View(kRosterTabReal);
  EXPECT_EQ(v.header.record.text,
            "  20-12  3 game winning streak    Rank: 4        Avg: 104.2 (3)   Opp: 99.1 (7)  ");
  EXPECT_TRUE(v.header.record.shown);
  // The front page's own table keeps its order.
  EXPECT_EQ(grid.Text(1, 0), "2");

  // A streak of two says nothing; losing streaks count from three.
  Team().Streak = 2;
  // With an empty ranking list the rank part drops out of the label, and the averages go with it
  // although the table still holds team 1.
  s.frontPage.PowerRankTeams.clear();
  EXPECT_EQ(View(kRosterTabReal).header.record.text, "  20-12  ");
  Team().Streak = -4;
  EXPECT_EQ(View(kRosterTabReal).header.record.text, "  20-12  4 game losing streak  ");
  // The internet game's client leaves out rank and averages.
  Team().Streak = 0;
  s.frontPage.PowerRankTeams = {1};
  grid.Reset(1, 19);  // ranked, but not in the table: no averages
  EXPECT_EQ(View(kRosterTabReal).header.record.text, "  20-12    Rank: 1  ");
  s.app.InternetClient = true;
  EXPECT_EQ(View(kRosterTabReal).header.record.text, "  20-12  ");
}

TEST_F(RosterFixture, ExhibitionShowsTheRealRecord) {
  Team().Wins = 5;
  Team().Losses = 1;
  Team().RealWins = 50;
  Team().RealLosses = 32;
  EXPECT_EQ(View(kRosterTabReal).header.record.text, "  5-1  ");
  // Both conditions are set together: a game session is open and its mode is "E". The label then
  // takes RealWins and RealLosses, 50-32, in place of 5-1.
  s.game.GameSessionOpen = true;
  s.game.GameMode = "E";
  const RosterView v = View(kRosterTabReal);
  EXPECT_EQ(v.header.record.text, "  50-32  ");
  EXPECT_TRUE(v.header.record.shown);
  // The record that is hidden at 0-0 is the one being displayed; Wins and Losses are still 5 and 1
  // here.
  Team().RealWins = 0;
  Team().RealLosses = 0;
  EXPECT_FALSE(View(kRosterTabReal).header.record.shown);
}

TEST_F(RosterFixture, TeamNameWithSeasons) {
  Add(1, "One");
  Team(2).SeasonYear = 1998;  // a league of several seasons
  struct Case {
    const char* city;
    const char* nickname;
    int year;
    const char* caption;
  };
  // The second half of a season is its following year in two digits, so 1999 gives "1999-00" and
  // 2008 gives "2008-09" with its leading zero. A single letter after the city is dropped, as in
  // "Boston L", and a city equal to the nickname is printed once.
  const Case cases[] = {
      {"Chicago", "Bulls", 1999, " 1999-00 Chicago Bulls "},
      {"Chicago", "Bulls", 2008, " 2008-09 Chicago Bulls "},
      {"Boston L", "Celtics", 2008, " 2008-09 Boston Celtics "},
      {"Chicago", "Chicago", 1995, " 1995-96 Chicago "},
      // A name that begins with a number names its season itself.
      {"95 Bulls", "95 Bulls", 1995, " 95 Bulls "},
      // ... unless the number reads as 0: then the year comes first.
      {"00 Knicks", "00 Knicks", 2000, " 2000 Knicks "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city);
    Team().City = c.city;
    Team().Nickname = c.nickname;
    Team().SeasonYear = static_cast<std::int16_t>(c.year);
    // The block's only player moves to the same year as the team, so the block holds a single
    // season and the years may be shown.
    s.Rosters[1][1].SeasonYear = static_cast<std::int16_t>(c.year);
    EXPECT_EQ(View(kRosterTabReal).header.teamName, c.caption);
  }
  // Players of two seasons, or a league of one season, show no years.
  Add(2, "Two").SeasonYear = 2007;
  EXPECT_EQ(View(kRosterTabReal).header.teamName, " 00 Knicks ");
  s.Rosters[1][2].SeasonYear = 2000;
  // Now the two other teams join team 1 in 2000, leaving one season in the league. That alone is
  // enough to leave the years out, even though the players agree again.
  Team(2).SeasonYear = 2000;
  Team(3).SeasonYear = 2000;
  Team().City = "Chicago";
  Team().Nickname = "Bulls";
  EXPECT_EQ(View(kRosterTabReal).header.teamName, " Chicago Bulls ");
}

TEST_F(RosterFixture, PoolPlayLabel) {
  EXPECT_FALSE(View(kRosterTabReal).header.poolPlay.shown);
  struct Case {
    std::vector<std::pair<int, int>> games;  // team 1's score and the other side's, team 1 visiting
    const char* text;
  };
  // Pts is the sum of the margins, with a plus sign only when positive: +10, +10 and -20 give 0,
  // three wins by 4 give +12, and a single 97-100 gives -3.
  const Case cases[] = {{{{110, 100}, {100, 90}, {80, 100}}, "Pool Play: 2-1  Pts: 0"},
                        {{{100, 96}, {100, 96}, {100, 96}}, "Pool Play: 3-0  Pts: +12"},
                        {{{97, 100}}, "Pool Play: 0-1  Pts: -3"}};
  League& L = s.league;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The tallies come from the schedule's played pool games at every redraw.
    L.ScheduleTable.assign(1, {});
    for (auto [own, other] : c.games) {
      ScheduleGameRecord g;
      g.Teams = {1, 2};
      g.Scores = {static_cast<std::int16_t>(own), static_cast<std::int16_t>(other)};
      g.GameType = "P";
      g.Status = "P";
      L.ScheduleTable.push_back(g);
    }
    // A pool game with status "N" is added to every case. It must change neither the win-loss
    // tally nor the points, otherwise the expected 3-0 could not hold.
    ScheduleGameRecord unplayed;
    unplayed.Teams = {1, 3};
    unplayed.GameType = "P";
    unplayed.Status = "N";
    L.ScheduleTable.push_back(unplayed);
    // The count excludes entry 0, so it is the size less one and also the index of the last game.
    L.ScheduleCount = static_cast<int>(L.ScheduleTable.size()) - 1;
    const RosterView v = View(kRosterTabReal);
    EXPECT_TRUE(v.header.poolPlay.shown);
    EXPECT_EQ(v.header.poolPlay.text, c.text);
  }
}

TEST_F(RosterFixture, PlayersLabelAndTeamKind) {
  // Salaries are stored in thousands: 20000 + 25600 + 0 = 45600 is shown as 45,600,000. Player 3
  // has an injury return month, so he counts as a player but not as active.
  Add(1, "One").Salary = 20000;
  Add(2, "Two").Salary = 25600;
  s.Rosters[1][2].ContractSalary = 1000;
  Add(3, "Three").InjuryReturnMonth = 5;
  s.Rosters[1][3].Salary = 0;
  EXPECT_EQ(View(kRosterTabReal).header.players, "3 Players, 2 Active\rSalary: 45,600,000\rPro-Stock-Men");
  // With SalaryDisplay at 1 the total comes from ContractSalary instead, here player 2's 1000,
  // shown as 1,000,000.
  s.league.RulesRecord.SalaryDisplay = 1;
  s.Rosters[1][1].InjuryReturnMonth = 0;
  s.Rosters[1][1].TeamNumber = 2;  // another team's player in the block is not counted
  EXPECT_EQ(View(kRosterTabReal).header.players, "2 Players, 1 Active\rSalary: 1,000,000\rPro-Stock-Men");
  // A total of zero removes the whole salary line from the label rather than printing a 0.
  s.Rosters[1][2].ContractSalary = 0;
  Team().TeamType = "C";
  Team().DraftType = "D";
  Team().Sex = "W";
  s.Rosters[1][2].Sex = "W";
  s.Rosters[1][3].Sex = "W";
  EXPECT_EQ(View(kRosterTabReal).header.players, "2 Players, 1 Active\rCollege-Draft-Women");
  // The last word depends on the players as well as on the team: with the team at "W", one man
  // among the two listed players turns "Women" into "Coed".
  s.Rosters[1][3].Sex = "M";
  Team().TeamType = "A";
  EXPECT_EQ(View(kRosterTabReal).header.players, "2 Players, 1 Active\rABA-Draft-Coed");
  Team().TeamType = "O";
  EXPECT_EQ(View(kRosterTabReal).header.players, "2 Players, 1 Active\rOlympic-Draft-Coed");
}

TEST_F(RosterFixture, LastGameIsTheLatestInSeasonOrder) {
  Team().Wins = 2;
  Team().Losses = 1;
  // Makes a record usable in both the results and the schedule table. Index 0 of Teams and Scores
  // is the visitor and index 1 the home side, so team 1's own score may be in either place.
  auto result = [&](int month, int day, int visitor, int home, int vScore, int hScore, const char* leader,
                    const char* playoff) {
    ScheduleGameRecord r;
    r.Month = static_cast<std::uint8_t>(month);
    r.Day = static_cast<std::uint8_t>(day);
    r.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    r.Scores = {static_cast<std::int16_t>(vScore), static_cast<std::int16_t>(hScore)};
    r.PointsLeader = leader;
    r.PlayoffGame = playoff;
    return r;
  };
  League& L = s.league;
  // The 4/2 game is expected over both 3/30 and 5/1. In season order month 5 therefore comes
  // before month 4, and comparing plain month numbers would pick the wrong game.
  L.ScoresTable = {ScheduleGameRecord{},
                   result(4, 2, 2, 1, 99, 101, "Result Leader 31", "N"),  // April stands
                   result(3, 30, 1, 3, 90, 80, "March 20", "N"),
                   result(5, 1, 1, 2, 100, 90, "May 40", "N"),
                   result(4, 2, 1, 3, 80, 80, "Another team", "N")};
  L.ScoresCount = 3;  // the fourth result is past the count
  // Two schedule entries match the chosen result by date and teams, and the later one supplies the
  // leader. The result's own "Result Leader 31" is passed over because the game is not a playoff
  // game.
  L.ScheduleTable = {ScheduleGameRecord{}, result(4, 2, 2, 1, 99, 101, "Schedule Leader 30", "N"),
                     result(4, 2, 2, 1, 99, 101, "Last Schedule Leader 33", "N")};
  L.ScheduleCount = 2;
  // Team 1 is the home side of a 99-101 game, so its own score comes first, 101-99, and the
  // opponent follows "vs".
  RosterView v = View(kRosterTabReal);
  EXPECT_TRUE(v.header.lastGame.shown);
  EXPECT_EQ(v.header.lastGame.text, "  Won 101-99 vs BOS - Last Schedule Leader 33 Pts  ");
  // A playoff result keeps its own leader; a tie reads as lost; on the road it is "@".
  L.ScoresTable[1] = result(4, 2, 1, 2, 95, 95, "Playoff Leader 28", "Y");
  L.ScheduleTable[1] = result(4, 2, 1, 2, 95, 95, "Schedule Leader 30", "N");
  L.ScheduleTable[2] = L.ScheduleTable[1];
  v = View(kRosterTabReal);
  EXPECT_EQ(v.header.lastGame.text, "  Lost 95-95 @ BOS - Playoff Leader 28 Pts  ");
  // Without replay games the label stays hidden and, without results, keeps its caption.
  Team().Wins = 0;
  Team().Losses = 0;
  // Only the count is cleared; the result records stay in the table. The count decides what is
  // read, so no game is found and the caption stays as it was.
  L.ScoresCount = 0;
  v = View(kRosterTabReal);
  EXPECT_FALSE(v.header.lastGame.shown);
  EXPECT_EQ(v.header.lastGame.text, " Last Game: ");
}

TEST_F(RosterFixture, TabCaptionAndColours) {
  Team().AwayForeColor = 0x112233;
  Team().AwayBackColor = 0x445566;
  Team().AccentColor = 0x778899;
  RosterView v = View(kRosterTabReal);
  EXPECT_EQ(v.header.tab1Caption, "Real/48");
  EXPECT_EQ(v.header.foreColor, 0x112233);
  EXPECT_EQ(v.header.backColor, 0x445566);
  EXPECT_EQ(v.header.accentColor, 0x778899);
  // The team type sets the minutes in the caption: 48 for "P" and 40 for "C". The captions of the
  // two real statistics tabs share this rule, while "History" does not depend on the team.
  Team().TeamType = "C";
  EXPECT_EQ(View(kRosterTabReal).header.tab1Caption, "Real/40");
  EXPECT_EQ(RosterTabCaption(kRosterTabRealPerMinute, Team()), "Real/40");
  EXPECT_EQ(RosterTabCaption(kRosterTabHistory, Team()), "History");
  // Blanks at either end of a stored name are trimmed before the label is put together.
  Team().CoachName = "Pat Coach  ";
  Team().ArenaName = "  The Pit";
  v = View(kRosterTabReal);
  EXPECT_EQ(v.header.coach, "Coach: Pat Coach");
  EXPECT_EQ(v.header.arena, "Arena: The Pit");
}

TEST_F(RosterFixture, OutOfRangeTeamDrawsNothing) {
  // The request holds side, team and tab in that order. Team numbers 0 and 721 are refused through
  // the drawn flag, so a caller has to look at it before using the rest of the view.
  EXPECT_FALSE(BuildRosterView(s, {1, 0, 0}).drawn);
  EXPECT_FALSE(BuildRosterView(s, {1, 721, 0}).drawn);
  EXPECT_TRUE(BuildRosterView(s, {1, 1, 0}).drawn);
}

// ---- the player rows ----

TEST_F(RosterFixture, StatusTexts) {
  // Usage marks depend on this rule being on. Player 7 has 80 replay games against 60 real ones,
  // 20 more or a third over, and is expected to get all three marks.
  s.league.RulesRecord.UsagePenalties = 1;
  s.league.RulesRecord.UsagePenaltyGames = {10, 20, 30};
  s.league.RulesRecord.UsagePenaltyMinutes = {10, 20, 30};
  for (int slot = 1; slot <= 8; ++slot) Add(slot, "P");
  RosterBlock& b = s.Rosters[1];
  // The inactive flag alone gives "NA"; together with InactiveStatus 99 it gives "IA".
  b.InactivePlayerFlags[1] = 1;
  b.InactivePlayerFlags[2] = 1;
  b[2].InactiveStatus = 99;
  s.game.Player(1, 3).InGameInjuries = 5;  // counts only while a game is open
  b[4].SuspensionGames = 3;
  b[5].SuspensionGames = 3;
  // An ejection matters only while the game is open: the same suspended player then reads "Susp"
  // without the number of games, and "Susp-3" otherwise.
  s.game.Player(1, 5).EjectedFlags = 1;
  // Season months start at September, so 5 is January and 2 is October. The uncertain flag adds
  // the question mark.
  b[6].InjuryReturnMonth = 5;  // January, in season months
  b[6].InjuryReturnDay = 15;
  b[6].InjuryReturnUncertain = 1;
  b[7].Stats[0].Games = 60;
  b[7].Stats[1].Games = 80;
  // The two states differ for this player: with no game open the return date replaces the
  // suspension text, and in an open league game the date is not shown, so "Susp-1" remains.
  b[8].InjuryReturnMonth = 2;
  b[8].InjuryReturnDay = 3;
  b[8].SuspensionGames = 1;  // the return date is told after the suspension

  struct Case {
    int slot;
    const char* closed;  // no game open
    const char* open;    // a league game open on this side
  };
  const Case cases[] = {{1, "NA", "NA"},      {2, "IA", "IA"},         {3, "", "Inj"},
                        {4, "Susp-3", "Susp-3"}, {5, "Susp-3", "Susp"}, {6, "Jan 15?", ""},
                        {7, " u!!!", " u!!!"}, {8, "Oct 3", "Susp-1"}};
  RosterView closed = View(kRosterTabReal);
  s.game.GameSessionOpen = true;
  s.game.GameMode = "L";
  RosterView open = View(kRosterTabReal);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(Cell(closed, c.slot, 1), c.closed);
    EXPECT_EQ(Cell(open, c.slot, 1), c.open);
  }
  // In an open exhibition no usage mark, and the return date shows.
  s.game.GameMode = "E";
  const RosterView exhibition = View(kRosterTabReal);
  EXPECT_EQ(Cell(exhibition, 7, 1), "");
  EXPECT_EQ(Cell(exhibition, 6, 1), "Jan 15?");
  // A block other than a game side never reads the game's values.
  s.Rosters[3] = s.Rosters[1];
  s.SideTeams[3] = 1;
  s.game.GameMode = "L";
  s.game.Player(2, 3).InGameInjuries = 5;
  EXPECT_EQ(Cell(View(kRosterTabReal, 3), 3, 1), "");
}

TEST_F(RosterFixture, InactivePlayersListedOnlyWithDisplayAll) {
  Add(1, "Able");
  Add(2, "Baker");
  Add(3, "Cole");
  s.Rosters[1].InactivePlayerFlags[2] = 1;
  s.Rosters[1][5].TeamNumber = 2;  // not the team's
  RosterView v = View(kRosterTabReal);
  EXPECT_EQ(v.rows.size(), 3u);
  s.settings.SettingsRecord.RosterShowAllPlayers = 0;
  v = View(kRosterTabReal);
  ASSERT_EQ(v.rows.size(), 2u);
  EXPECT_EQ(v.rows[1].slot, 3);
  // RosterRowCount still counts the hidden inactive player, and the map keeps three entries
  // although two rows are drawn. Only the first rows.size() entries stand for visible rows.
  EXPECT_EQ(v.RosterRowCount, 3);
  EXPECT_EQ(v.RosterRowSlots, (std::vector<int>{1, 3, 3}));
  EXPECT_EQ(Cell(v, 3, 2), "Cole, Al");
}

TEST_F(RosterFixture, SeasonColumnRules) {
  Add(1, "Able");
  Add(2, "Baker");
  EXPECT_FALSE(View(kRosterTabReal).YearColumnShown);
  // Column 3 is the season column. It stays in the list when hidden, so the numbers of the columns
  // after it never shift.
  EXPECT_TRUE(View(kRosterTabReal).columns[3].hidden);
  EXPECT_TRUE(View(kRosterTabInfo).YearColumnShown);
  // One player of another season is enough to show the column. Further down, with the players
  // equal again, one league team of another season does the same, and it stops counting once
  // InLeague is 0.
  s.Rosters[1][2].SeasonYear = 2009;
  RosterView v = View(kRosterTabReal);
  EXPECT_TRUE(v.YearColumnShown);
  EXPECT_EQ(v.columns[3].width, 470);
  EXPECT_EQ(Cell(v, 2, 3), " 2009 ");
  s.Rosters[1][2].SeasonYear = 2010;
  Team(3).SeasonYear = 1990;
  EXPECT_TRUE(View(kRosterTabReal).YearColumnShown);
  Team(3).InLeague = 0;
  EXPECT_FALSE(View(kRosterTabReal).YearColumnShown);
}

TEST_F(RosterFixture, PositionTexts) {
  // Positions are joined in the order primary, secondary, spot, and a position of 0 is skipped
  // together with its dash. Player 3 has no secondary position, so he reads "PG-PF".
  Add(1, "Able").SecondaryPosition = 2;
  s.Rosters[1][1].SpotPosition = 3;
  Add(2, "Baker").PrimaryPosition = 5;
  Add(3, "Cole").SpotPosition = 4;
  const RosterView v = View(kRosterTabReal);
  EXPECT_EQ(Cell(v, 1, 4), "PG-SG-SF");
  EXPECT_EQ(Cell(v, 2, 4), "C");
  EXPECT_EQ(Cell(v, 3, 4), "PG-PF");
}

// ---- columns ----

TEST_F(RosterFixture, CaptionsOfTheStatisticsTabs) {
  Add(1, "Able");
  const RosterView real = View(kRosterTabReal);
  std::vector<std::string> captions;
  for (const RosterColumn& c : real.columns) captions.push_back(c.caption);
  // The leading blanks are part of the captions and differ between tabs, as "G" has four here and
  // five on the two other statistics tabs. The per-minute tab adds FGA, 3PA and FTA, which makes
  // 21 columns instead of 18.
  EXPECT_EQ(captions, (std::vector<std::string>{"  ", "Status", "Player", "  Year", "Pos", "     Ht", "    G",
                                                "     Min", "   FG%", "   3P%", "   FT%", "    Reb", "    Ast",
                                                "      Bk", "      St", "      To", "      Pf", "    Avg"}));
  const RosterView perMinute = View(kRosterTabRealPerMinute);
  captions.clear();
  for (const RosterColumn& c : perMinute.columns) captions.push_back(c.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"  ", "Status", "Player", "  Year", "Pos", "     Ht", "     G",
                                                "     Min", "   FG%", "   3P%", "   FT%", "  FGA", "  3PA", "  FTA",
                                                "  Reb", "   Ast", "     Bk", "     St", "     To", "     Pf",
                                                "    Avg"}));
  const RosterView replay = View(kRosterTabReplay);
  EXPECT_EQ(replay.columns.size(), 18u);
  EXPECT_EQ(replay.columns[6].caption, "     G");
  // Other tabs are not indented.
  EXPECT_EQ(View(kRosterTabRatings).columns[4].caption, "Pos");
  EXPECT_EQ(View(kRosterTabRatings).columns[1].caption, "Status");
}

TEST_F(RosterFixture, DesignedWidthsAndTheirScaling) {
  Add(1, "Able");
  struct Case {
    int tab;
    std::vector<int> widths;
  };
  // Widths of 0 belong to column 0 and to the hidden season column. The replay tab differs from
  // the real tab in three places: 750 for the position, and 450 and 480 swapped in the last two
  // columns.
  const Case cases[] = {
      {kRosterTabReal, {0, 650, 2100, 0, 725, 380, 350, 480, 450, 450, 450, 480, 480, 480, 480, 480, 480, 450}},
      {kRosterTabRealPerMinute,
       {0, 650, 1800, 0, 725, 380, 350, 480, 450, 450, 450, 410, 410, 410, 410, 410, 410, 410, 410, 410, 450}},
      {kRosterTabReplay, {0, 650, 2100, 0, 750, 380, 350, 480, 450, 450, 450, 480, 480, 480, 480, 480, 450, 480}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    std::vector<int> widths;
    for (const RosterColumn& col : View(c.tab).columns) widths.push_back(col.width);
    EXPECT_EQ(widths, c.widths);
  }
  // The second argument is the available width, and 15500 is the one at which designed widths
  // apply unchanged. Half of it halves 2100 to 1050, and twice as much doubles 750 to 1500.
  EXPECT_EQ(ScaledColumnWidth(2100, 15500), 2100);
  EXPECT_EQ(ScaledColumnWidth(2100, 7750), 1050);
  EXPECT_EQ(ScaledColumnWidth(725, 7750), 362);  // 362.5: halves to even
  EXPECT_EQ(ScaledColumnWidth(750, 31000), 1500);
}

TEST_F(RosterFixture, ThreePointColumnsHiddenWithoutTheShot) {
  Add(1, "Able");
  for (int tab : {kRosterTabReal, kRosterTabRealPerMinute, kRosterTabReplay}) {
    SCOPED_TRACE(tab);
    s.league.RulesRecord.ThreePointShot = 1;
    EXPECT_FALSE(View(tab).columns[9].hidden);
    s.league.RulesRecord.ThreePointShot = 0;
    const RosterView v = View(tab);
    EXPECT_TRUE(v.columns[9].hidden);
    // Starts at 4 because the season column at 3 is hidden here for its own reason, the league
    // having one season.
    for (std::size_t c = 4; c < v.columns.size(); ++c) {
      if (c == 9) continue;
      EXPECT_FALSE(v.columns[c].hidden) << v.columns[c].caption;  // "3PA" stays
    }
  }
}

// ---- the statistics tabs ----

TEST_F(RosterFixture, RealTabTotals) {
  PlayerRecord& p = Add(1, "Able");
  p.HeightFeet = 6;
  p.HeightInches = 7;
  StatLine& real = p.Stats[0];
  real.Games = 20;
  real.Minutes = 700;
  real.FieldGoalsMade = 150;
  real.FieldGoalsAttempted = 300;
  real.ThreesMade = 30;
  real.ThreesAttempted = 80;
  real.FreeThrowsMade = 80;
  real.FreeThrowsAttempted = 100;
  real.Rebounds = 111;
  real.Assists = 22;
  real.Blocks = 3;
  real.Steals = 44;
  real.Turnovers = 55;
  real.PersonalFouls = 66;
  Add(2, "Baker");  // no games: every cell still filled
  RosterView v = View(kRosterTabReal);
  std::vector<std::string> cells;
  for (int c = 5; c <= 17; ++c) cells.push_back(Cell(v, 1, c));
  // The height column sorts on inches and shows feet and inches.
  EXPECT_EQ(cells, (std::vector<std::string>{"6-7", "20", "700", ".500", ".375", ".800", "111", "22", "3", "44",
                                             "55", "66", "20.5"}));
  // The sort key is 6 x 12 + 7 = 79 inches, kept apart from the text "6-7" that is shown.
  EXPECT_EQ(RowOf(v, 1).cells[5].key, "79");
  EXPECT_EQ(Cell(v, 2, 5), "");
  EXPECT_EQ(Cell(v, 2, 6), "0");
  EXPECT_EQ(Cell(v, 2, 8), ".000");
  EXPECT_EQ(Cell(v, 2, 17), "0.0");
  // Hidden real statistics show line 2 in every column.
  s.league.RulesRecord.HideRealStats = 1;
  p.Stats[1].Games = 4;
  p.Stats[1].FieldGoalsMade = 1;
  p.Stats[1].FieldGoalsAttempted = 4;
  v = View(kRosterTabReal);
  EXPECT_EQ(Cell(v, 1, 6), "4");
  EXPECT_EQ(Cell(v, 1, 8), ".250");
  EXPECT_EQ(Cell(v, 1, 17), "0.5");
}

TEST_F(RosterFixture, PerMinuteTabByTheTeamsMinutes) {
  PlayerRecord& p = Add(1, "Able");
  // 200 field goals make 400 points in 800 minutes, so 400 x 48 / 800 = 24.0; the 400 attempts
  // scale to the same 24.0. The minutes column is per game instead, 800 / 25 = 32.0.
  p.Stats[0].Games = 25;
  p.Stats[0].Minutes = 800;
  p.Stats[0].FieldGoalsMade = 200;
  p.Stats[0].FieldGoalsAttempted = 400;
  // Zero minutes would be the divisor of the per-minute values; the expected result is 0.0 in the
  // cells.
  Add(2, "Baker").Stats[0].Games = 3;  // games, no minutes
  RosterView v = View(kRosterTabRealPerMinute);
  EXPECT_EQ(Cell(v, 1, 20), "24.0");
  EXPECT_EQ(Cell(v, 1, 7), "32.0");
  EXPECT_EQ(Cell(v, 1, 11), "24.0");
  EXPECT_EQ(Cell(v, 2, 7), "0.0");
  EXPECT_EQ(Cell(v, 2, 20), "0.0");
  EXPECT_EQ(Cell(v, 2, 14), "0.0");
  // With 40 minutes as the base the same 400 points give 400 x 40 / 800 = 20.0.
  Team().TeamType = "C";
  v = View(kRosterTabRealPerMinute);
  EXPECT_EQ(Cell(v, 1, 20), "20.0");
  EXPECT_EQ(v.header.tab1Caption, "Real/40");
  s.league.RulesRecord.HideRealStats = 1;
  p.Stats[1].Games = 9;
  EXPECT_EQ(Cell(View(kRosterTabRealPerMinute), 1, 6), "9");
}

TEST_F(RosterFixture, ReplayTabAverages) {
  Add(1, "Empty");  // no replay games: position and height only, though it is the first row
  s.Rosters[1][1].HeightFeet = 7;
  // Real games alone must not fill the row: this tab looks at replay games, and player 1 has none.
  s.Rosters[1][1].Stats[0].Games = 50;
  PlayerRecord& p = Add(2, "Able");
  StatLine& r = p.Stats[1];
  r.Games = 10;
  r.Minutes = 312;
  r.FieldGoalsMade = 60;
  r.FieldGoalsAttempted = 120;
  r.ThreesMade = 10;
  r.FreeThrowsMade = 3;
  r.FreeThrowsAttempted = 3;
  r.Rebounds = 55;
  r.PersonalFouls = 31;
  r.FreeThrowsMade = 25;
  r.FreeThrowsAttempted = 25;
  s.league.RulesRecord.HideRealStats = 1;  // the replay tab shows line 2 either way
  const RosterView v = View(kRosterTabReplay);
  std::vector<std::string> cells;
  for (int c = 6; c <= 17; ++c) cells.push_back(Cell(v, 2, c));
  // Values are per replay game: 312 / 10 = 31.2 minutes, and (2 x 60 + 10 + 25) / 10 = 15.5
  // points. A percentage without attempts is left blank here, unlike the .000 of the real tab.
  EXPECT_EQ(cells, (std::vector<std::string>{"10", "31.2", ".500", "", "1.000", "5.5", "0.0", "0.0", "0.0", "0.0",
                                             "3.1", "15.5"}));
  EXPECT_EQ(Cell(v, 1, 4), "PG");
  EXPECT_EQ(Cell(v, 1, 5), "7-0");
  for (int c = 6; c <= 17; ++c) EXPECT_EQ(Cell(v, 1, c), "") << c;
}

// ---- sort and row map ----

TEST_F(RosterFixture, SortByStoredColumnAndRowMap) {
  // Indexed by slot, with entry 0 unused. Each player has one game and only free throws, so the
  // average equals the number given.
  const int avg[] = {0, 12, 30, 7, 30};
  for (int slot = 1; slot <= 4; ++slot) {
    PlayerRecord& p = Add(slot, "P");
    p.Stats[0].Games = 1;
    p.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(avg[slot]);
  }
  auto& setup = s.settings.SettingsRecord;
  // Sort settings are stored per tab, index 0 for the real tab and 2 for the replay tab. Order 2
  // is descending, and the values compare as numbers: as text, "7.0" would come before "30.0".
  setup.RosterSortColumn[0] = 17;
  setup.RosterSortOrder[0] = 2;
  RosterView v = View(kRosterTabReal);
  EXPECT_FALSE(v.sort.repaired);
  EXPECT_EQ(v.RosterRowSlots, (std::vector<int>{2, 4, 1, 3}));  // equal keys keep slot order
  // One tab's sort leaves another's.
  EXPECT_EQ(View(kRosterTabReplay).RosterRowSlots, (std::vector<int>{1, 2, 3, 4}));
  setup.RosterSortOrder[0] = 1;
  EXPECT_EQ(View(kRosterTabReal).RosterRowSlots, (std::vector<int>{3, 1, 2, 4}));
  // A stored column beyond the grid falls back to roster order and is reported.
  setup.RosterSortColumn[2] = 18;
  v = View(kRosterTabReplay);
  EXPECT_TRUE(v.sort.repaired);
  EXPECT_EQ(v.sort.column, 0);
  EXPECT_EQ(v.RosterRowSlots, (std::vector<int>{1, 2, 3, 4}));
  setup.RosterSortColumn[2] = 17;
  EXPECT_FALSE(View(kRosterTabReplay).sort.repaired);
  // A bad order is repaired as well: only 1 and 2 are valid, and 3 becomes 1.
  setup.RosterSortOrder[2] = 3;
  v = View(kRosterTabReplay);
  EXPECT_TRUE(v.sort.repaired);
  EXPECT_EQ(v.sort.order, 1);
}

TEST_F(RosterFixture, KeyedHeightColumnSortsOnInches) {
  const int inches[][2] = {{0, 0}, {6, 9}, {6, 10}, {5, 11}};
  for (int slot = 1; slot <= 3; ++slot) {
    Add(slot, "P").HeightFeet = static_cast<std::uint8_t>(inches[slot][0]);
    s.Rosters[1][slot].HeightInches = static_cast<std::uint8_t>(inches[slot][1]);
  }
  s.settings.SettingsRecord.RosterSortColumn[0] = 5;
  s.settings.SettingsRecord.RosterSortOrder[0] = 2;
  const RosterView v = View(kRosterTabReal);
  EXPECT_EQ(v.RosterRowSlots, (std::vector<int>{2, 1, 3}));  // 82, 81, 71 inches; the texts would put 6-9 first
  EXPECT_EQ(Cell(v, 2, 5), "6-10");
}

TEST_F(RosterFixture, EmptyTeamHidesTheGrid) {
  RosterView v = View(kRosterTabReal);
  EXPECT_TRUE(v.rows.empty());
  EXPECT_FALSE(v.gridShown);
  Add(1, "Able");
  EXPECT_TRUE(View(kRosterTabReal).gridShown);
  // The team and history tabs hide the grid even when the team has players, so gridShown depends
  // on the tab as well as on the rows.
  EXPECT_FALSE(View(kRosterTabTeam).gridShown);
  EXPECT_FALSE(View(kRosterTabHistory).gridShown);
  EXPECT_TRUE(View(kRosterTabStatus).playingTimeShown);
  EXPECT_FALSE(View(kRosterTabReal).playingTimeShown);
}

TEST_F(RosterFixture, RotationEntriesAndScheduledGames) {
  PlayerRecord& p = Add(1, "Able");
  // The first index runs to 19 and the second covers four periods, 0 to 3, with overtime at 4. The
  // entries at the first and last regular positions make up the expected count of 2.
  p.RotationGrid[0][0] = 1;
  p.RotationGrid[19][3] = 2;
  p.RotationGrid[5][4] = 3;  // overtime is not counted
  League& L = s.league;
  L.ScheduleTable.resize(4);
  // Team 1 plays in the first two games, once as visitor and once at home, so both sides must be
  // searched to reach 2.
  L.ScheduleTable[1].Teams = {1, 2};
  L.ScheduleTable[2].Teams = {3, 1};
  L.ScheduleTable[3].Teams = {2, 3};
  L.ScheduleCount = 3;
  const RosterView v = View(kRosterTabStatus);
  EXPECT_EQ(v.RotationEntryCount[1], 2);
  EXPECT_EQ(v.RotationEntryCount[2], 0);
  EXPECT_EQ(v.TeamScheduledGames, 2);
  // A second build must give the same counts, which fails if entries add up from one redraw to the
  // next.
  EXPECT_EQ(View(kRosterTabStatus).RotationEntryCount, v.RotationEntryCount);
}

TEST_F(RosterFixture, PayrollCountsTheBlocksTeam) {
  Add(1, "Able").Salary = 100;
  Add(2, "Baker").Salary = 200;
  Add(3, "Cole").Salary = 300;
  // An inactive flag and an injury each take a player off the active count, leaving 1 of 3. The
  // payroll still covers all of them: 100 + 200 + 300 = 600, in stored units without the header's
  // scaling.
  s.Rosters[1].InactivePlayerFlags[2] = 1;
  s.Rosters[1][3].InjuryReturnMonth = 4;
  TeamPayroll p = CalculateTeamPayroll(s, 1);
  EXPECT_EQ(p.RosterCount, 3);
  EXPECT_EQ(p.ActiveCount, 1);
  EXPECT_EQ(p.PayrollTotal, 600);
  // Block 0 is taken as block 1; salaries add up past 32 bits.
  for (int slot = 1; slot <= 3; ++slot) s.Rosters[1][slot].Salary = 2000000000;
  p = CalculateTeamPayroll(s, 0);
  EXPECT_EQ(p.PayrollTotal, 6000000000LL);
  // A block number out of range gives an empty result rather than the figures of another block.
  EXPECT_EQ(CalculateTeamPayroll(s, 9).RosterCount, 0);
}

}  // namespace
