/*
 * Checks the figures behind a roster screen's team tab: recent results, upcoming games with their
 * betting line, team ranks and past seasons. The fixtures build small leagues, grids and record
 * files by hand, call the row builders directly and compare the finished display text, blanks
 * included. A few tests go through a whole Session instead, to show what building the tab reads
 * from disk, what it replaces in memory and what it must leave alone. League tables and record
 * files count from 1, so the fixtures keep a placeholder in slot 0 and the counts leave it out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/GridTable.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "engine/GameTools.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "teams/RosterTeamTab.h"

using namespace zo;

namespace {

// Builds a played, non-playoff game; a test overrides just the fields it is about. The visitor
// comes first in both Teams and Scores, so Game(12, 1, 1, 2) is Chicago at Boston on December 1,
// ending 100 to 90.
ScheduleGameRecord Game(int month, int day, int visitor, int home, int vp = 100, int hp = 90) {
  ScheduleGameRecord g;
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.Scores = {static_cast<std::int16_t>(vp), static_cast<std::int16_t>(hp)};
  g.PlayoffGame = "N";
  g.Status = "P";
  return g;
}

// Three teams: 1 Chicago (CHI), 2 Boston (BOS), 3 Denver (DEN).
struct TeamTabFixture : ::testing::Test {
  League league;
  TeamTabFixture() {
    const char* cities[] = {"", "Chicago", "Boston", "Denver"};
    const char* abbreviations[] = {"", "CHI", "BOS", "DEN"};
    for (int t = 1; t <= 3; ++t) {
      TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
      team.InLeague = 1;
      team.City = cities[t];
      team.Abbreviation = abbreviations[t];
    }
    // Slot 0 of both tables is a placeholder, so the first pushed game lands at index 1. Without
    // it the size - 1 counts below would come out one short.
    league.ScoresTable.assign(1, {});
    league.ScheduleTable.assign(1, {});
  }
  // Adds a finished game and keeps ScoresCount equal to the last used index; pushing to the table
  // alone would leave the count behind.
  void Result(const ScheduleGameRecord& g) {
    league.ScoresTable.push_back(g);
    league.ScoresCount = static_cast<int>(league.ScoresTable.size()) - 1;
  }
  // The same for the schedule. Results and schedule entries are separate tables, and a test that
  // needs a game in both must add it twice.
  void Scheduled(const ScheduleGameRecord& g) {
    league.ScheduleTable.push_back(g);
    league.ScheduleCount = static_cast<int>(league.ScheduleTable.size()) - 1;
  }
};

// Joins date and box name, as in "Apr 2/apr", so that one comparison covers the order of the rows
// and which game each row came from.
std::vector<std::string> Dates(const std::vector<RecentGameRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.date + "/" + r.box);
  return out;
}

// The order follows a season that starts in May and ends in April, not the calendar: April 2 is
// newest, January is later than October, and June 3 comes last. The two January 10 games keep
// their file order even though the list runs backwards, so reversing an ascending list would swap
// jan-a and jan-b and fail.
TEST_F(TeamTabFixture, RecentGamesRunNewestFirstFromAprilBackToMay) {
  struct Case {
    int month, day;
    const char* box;
  };
  // In file order; the last three are never listed (month 0, day 0, day 32).
  const Case results[] = {{10, 5, "oct"}, {6, 3, "jun"},  {4, 2, "apr"}, {3, 20, "mar"}, {1, 10, "jan-a"},
                          {1, 10, "jan-b"}, {0, 4, "m0"}, {2, 0, "d0"},  {2, 32, "d32"}};
  for (const Case& c : results) {
    ScheduleGameRecord g = Game(c.month, c.day, 1, 2);
    // The two trailing blanks must be gone from the listed name, since the expected strings have
    // none.
    g.BoxFileName = std::string(c.box) + "  ";
    Result(g);
  }
  Result(Game(5, 1, 2, 3));  // another team's game
  EXPECT_EQ(Dates(RecentGamesRows(league, 1)),
            (std::vector<std::string>{"Apr 2/apr", "Mar 20/mar", "Jan 10/jan-a", "Jan 10/jan-b", "Oct 5/oct",
                                      "Jun 3/jun"}));
}

// Dropped are the 30 December dates and January 1 to 20. The 100 kept are 10 from January and 30
// each from February, March and April. February 29 and 30 are among them, so days are held to a
// fixed range and not to the length of the month; leaving those two out would move the last row to
// January 19.
TEST_F(TeamTabFixture, RecentGamesKeepTheHundredLatestDates) {
  // 150 dates, December 1 to April 30: the 50 oldest (Dec 1 .. Jan 20) fall off.
  for (int month : {12, 1, 2, 3, 4})
    for (int day = 1; day <= 30; ++day) Result(Game(month, day, 2, 1));
  // Team 1 is the home team in these games, so this also shows that home games are found.
  const auto rows = RecentGamesRows(league, 1);
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.front().date, "Apr 30");
  EXPECT_EQ(rows.back().date, "Jan 21");
}

// The rows come newest first, so the playoff of November 4 is rows[0] and the overtime game of
// November 2 is rows[2]. The score text names the visitor first whichever side the tab's team is
// on, and begins with "OT " for overtime or six blanks otherwise.
TEST_F(TeamTabFixture, ScoreLineAndHighScorer) {
  ScheduleGameRecord overtime = Game(11, 2, 1, 2, 101, 99);
  overtime.Overtime = 1;
  // The outer blanks are trimmed in the expected row.
  overtime.PointsLeader = " Own Leader 30 ";
  ScheduleGameRecord regular = Game(11, 3, 2, 1, 88, 95);
  regular.PointsLeader = "Own Leader 20";
  ScheduleGameRecord playoff = Game(11, 4, 1, 3, 97, 96);
  playoff.PlayoffGame = "Y";
  playoff.PointsLeader = "Playoff Own 41";
  for (const auto& g : {overtime, regular, playoff}) Result(g);
  // Schedule entries of the same date, teams and scores: the later one wins; a playoff result
  // keeps its own text; an entry with another score matches nothing.
  ScheduleGameRecord first = regular, second = regular, otherScore = overtime, playoffTwin = playoff;
  first.PointsLeader = "First Entry 21";
  second.PointsLeader = "Second Entry 22";
  // 98 instead of 99 for the home team is enough to break the match, so the overtime game keeps
  // its own leader text.
  otherScore.Scores = {101, 98};
  otherScore.PointsLeader = "Wrong Game 9";
  playoffTwin.PointsLeader = "Schedule Text 40";
  for (const auto& g : {first, second, otherScore, playoffTwin}) Scheduled(g);

  const auto rows = RecentGamesRows(league, 1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].score, "      Chicago 97 Denver 96");
  EXPECT_EQ(rows[0].leader, "Playoff Own 41");
  EXPECT_EQ(rows[1].score, "      Boston 88 Chicago 95");
  EXPECT_EQ(rows[1].leader, "Second Entry 22");
  EXPECT_EQ(rows[2].score, "OT Chicago 101 Boston 99");
  EXPECT_EQ(rows[2].leader, "Own Leader 30");
  EXPECT_EQ(rows[2].date, "Nov 2");
}

// Only status "U" counts as still to be played, so the July games marked N, P and D drop out, and
// the one on July 4 does not involve team 1. The order again runs from May to April, which puts
// April 1 last. The two games of June 9 stay in schedule order. "@ " marks a game where the tab's
// team is the visitor.
TEST_F(TeamTabFixture, UpcomingGamesListOnlyUnplayedOnesSoonestFirst) {
  struct Case {
    int month, day, visitor, home;
    const char* status;
  };
  const Case games[] = {{10, 5, 1, 2, "U"}, {4, 1, 3, 1, "U"}, {6, 9, 1, 3, "U"}, {6, 9, 2, 1, "U"},
                        {7, 1, 1, 2, "N"},  {7, 2, 1, 2, "P"}, {7, 3, 1, 2, "D"}, {7, 4, 2, 3, "U"}};
  for (const Case& c : games) {
    ScheduleGameRecord g = Game(c.month, c.day, c.visitor, c.home);
    g.Status = c.status;
    Scheduled(g);
  }
  std::vector<std::string> listed;
  for (const auto& r : UpcomingGamesRows(league, 1)) listed.push_back(r.date + " " + r.opponent);
  EXPECT_EQ(listed, (std::vector<std::string>{"Jun 9 @ Denver", "Jun 9 Boston", "Oct 5 @ Boston", "Apr 1 Denver"}));
}

// The margin is visitor minus home minus 3.5: 110 - 100 - 3.5 = 6.5 gives "CHI by 7". Halves go up
// in both directions, 6.5 to 7 and -0.5 to 0. Rounding half away from zero would turn the second
// into "BOS by 1", and rounding half to even would turn the first into "CHI by 6".
TEST_F(TeamTabFixture, TheLineNamesTheFavouriteOrNoLine) {
  struct Case {
    double visitorRating, homeRating;
    int neutral;
    const char* line;
  };
  // Chicago (1) visits Boston (2); the home court is worth 3.5 unless the court is neutral.
  const Case cases[] = {
      {100, 100.5, 0, "BOS by 4"},  // -4: the home team favoured
      {100, 100.5, 1, "NL"},        // -0.5 rounds to 0 on a neutral court
      {110, 100, 0, "CHI by 7"},    // 6.5 rounds up
      {110, 100, 1, "CHI by 10"},
      {103.5, 100, 0, "NL"},        // exactly even
      {0, 100, 0, "NL"},            // a team without a rating
      {100, 0, 0, "NL"},
  };
  for (const Case& c : cases) {
    league.TeamTable[1].PowerRating = c.visitorRating;
    league.TeamTable[2].PowerRating = c.homeRating;
    // Starts each case with an empty schedule again; otherwise the games of earlier cases would
    // pile up and the single-row check would fail.
    league.ScheduleTable.assign(1, {});
    ScheduleGameRecord g = Game(12, 1, 1, 2);
    g.Status = "U";
    g.NeutralCourt = static_cast<std::uint8_t>(c.neutral);
    Scheduled(g);
    const auto rows = UpcomingGamesRows(league, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].line, c.line) << c.visitorRating << " " << c.homeRating << " " << c.neutral;
  }
}

// The tab uses a calculation that takes plain values, while a game stores its line in the session.
// Both must agree, or the tab would announce another line than the game itself. Side 1 is the
// visitor and side 2 the home team; a new Session per case keeps one result from passing for the
// next.
TEST(PointSpread, TheGamesLineIsThePureLine) {
  struct Case {
    double visitor, home;
    bool neutral;
  };
  for (const Case c : {Case{100, 100.5, false}, Case{110, 100, true}, Case{90, 100, false}, Case{103.5, 100, false}}) {
    auto s = std::make_unique<Session>();
    s->league.TeamTable[7].PowerRating = c.visitor;
    s->league.TeamTable[8].PowerRating = c.home;
    s->SideTeams[1] = 7;
    s->SideTeams[2] = 8;
    s->game.NeutralCourt = c.neutral;
    CalculatePointSpread(*s);
    const PointSpreadLine line = PointSpreadOf(c.visitor, c.home, c.neutral);
    EXPECT_EQ(s->game.PointSpread, line.PointSpread);
    EXPECT_EQ(s->game.SpreadFavorite, line.SpreadFavorite);
  }
}

// The session is set up for a different game than the one listed: other sides, a court that is not
// neutral and a spread of 13. If the tab borrowed those fields for its calculation, the checks at
// the end would find them changed.
TEST_F(TeamTabFixture, TheTeamTabChangesNoGameState) {
  auto s = std::make_unique<Session>();
  s->league = league;
  // Appending an empty path adds the trailing separator to the folder name.
  s->league.LeagueFolder = (test::FreshFolder("teamtab") / "").string();
  s->league.TeamTable[1].PowerRating = 100;
  s->league.TeamTable[2].PowerRating = 95;
  ScheduleGameRecord g = Game(12, 1, 1, 2);
  g.Status = "U";
  g.NeutralCourt = 1;
  s->league.ScheduleTable.push_back(g);
  s->league.ScheduleCount = 1;
  s->SideTeams = {0, 3, 2, 0};
  s->game.NeutralCourt = false;
  s->game.PointSpread = 13;
  s->game.SpreadFavorite = 2;
  const RosterTeamTab tab = BuildRosterTeamTab(*s, 1);
  ASSERT_EQ(tab.upcoming.size(), 1u);
  // 100 - 95 = 5 holds only on the neutral court of the schedule entry. With the session's own
  // flag the margin would be 1.5 and the text "CHI by 2".
  EXPECT_EQ(tab.upcoming[0].line, "CHI by 5");
  EXPECT_EQ(s->SideTeams, (std::array<int, 4>{0, 3, 2, 0}));
  EXPECT_FALSE(s->game.NeutralCourt);
  EXPECT_EQ(s->game.PointSpread, 13);
  EXPECT_EQ(s->game.SpreadFavorite, 2);
  EXPECT_TRUE(tab.problem.empty());
  // The folder holds no results file. That is not a problem to report, and looking for the file
  // must not create it.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(s->league.LeagueFolder) / "SCORES"));
}

// Building the tab reads the results file into the session's league, so both the table and
// ScoresCount change. Results that exist only in memory have to be saved before the tab is built.
TEST_F(TeamTabFixture, TheResultsAreReloadedFromTheFile) {
  auto s = std::make_unique<Session>();
  s->league = league;
  s->league.LeagueFolder = (test::FreshFolder("teamtab") / "").string();
  s->league.ScoresTable.push_back(Game(12, 1, 1, 2));
  s->league.ScoresCount = 1;
  SaveScores(s->league);
  s->league.ScoresTable.resize(1);  // what memory held is replaced by the file's results
  s->league.ScoresCount = 0;
  EXPECT_EQ(BuildRosterTeamTab(*s, 1).recent.size(), 1u);
  EXPECT_EQ(s->league.ScoresCount, 1);
}

// ---- ranks ----

struct RankFixture : TeamTabFixture {
  // Stands in for the front page's table: row 0 holds headings and column 0 the team number. The
  // ranks are worked out from the cell text.
  GridTable grid;
  // Columns of the front page's team table: 3 points, 4 allowed, 6..8 percentages, 9..13 per
  // game, 15..17 opponents' percentages, 18 fouls.
  void Row(int team, const char* points, const char* allowed, const char* oppFg, const char* turnovers,
           const char* fouls) {
    const int r = grid.AddRow();
    grid.SetText(r, 0, std::to_string(team));
    grid.SetText(r, 3, points);
    grid.SetText(r, 4, allowed);
    // An opponents' percentage of ".000" marks a team without games here, and its remaining cells
    // are then filled with zeros too.
    const bool idle = std::string(oppFg) == ".000";
    for (int c : {6, 7, 8, 16, 17}) grid.SetText(r, c, idle ? ".000" : ".450");
    for (int c : {9, 10, 12, 13}) grid.SetText(r, c, idle ? "0.0" : "10.0");
    grid.SetText(r, 11, turnovers);
    grid.SetText(r, 15, oppFg);
    grid.SetText(r, 18, fouls);
  }
  // Idle teams alternate with the playing ones, giving the row order 4, 1, 5, 2, 6, 3. That places
  // zeros both above and below each of Chicago and Boston, which matters when ties fall back on
  // table order. Teams 7 to 9 have a name but no row. Only teams 1 to 3 have wins or losses.
  RankFixture() {
    grid.Reset(1, 25);
    grid.SetText(0, 0, "TEAM-ID");
    for (int t = 4; t <= 9; ++t) league.TeamTable[static_cast<std::size_t>(t)].City = "Team " + std::to_string(t);
    league.TeamTable[1].Wins = 5;
    league.TeamTable[2].Wins = 3;
    league.TeamTable[2].Losses = 2;
    league.TeamTable[3].Losses = 5;
    league.RulesRecord.ThreePointShot = 1;
    Row(4, "0.0", "0.0", ".000", "0.0", "0.0");  // three teams without games
    Row(1, "101.0", "95.5", ".440", "14.0", "19.5");
    Row(5, "0.0", "0.0", ".000", "0.0", "0.0");
    Row(2, "104.2", "99.1", ".460", "16.5", "21.0");
    Row(6, "0.0", "0.0", ".000", "0.0", "0.0");
    Row(3, "101.0", "101.0", ".470", "15.0", "22.0");
  }
  // Turns the screen's row number, counted from 1, into an index.
  const TeamRankRow& At(const TeamRanks& r, int row) { return r.rows[static_cast<std::size_t>(row - 1)]; }
};

// Highest first applies to points and turnovers, lowest first to points allowed, opponents'
// percentages and fouls. Where the lowest leads, the zeros of idle teams would take the top
// places, so they are left out of the rank. Turnovers of 16.5, 15.0 and 14.0 put Boston first and
// Chicago third. Rows 3 and 10 are blank spacers.
TEST_F(RankFixture, RanksCountIdleTeamsOnlyWhereTheLowestRanksFirst) {
  // Compared cell by cell at the end: ranking must not sort or otherwise alter the caller's table.
  const GridTable before = grid;
  const TeamRanks ranks = TeamRankRows(grid, league, 1);
  // One blank, then the city padded to 20 characters.
  EXPECT_EQ(ranks.heading, " Chicago" + std::string(13, ' '));
  struct Case {
    int row;
    const char* label;
    const char* value;
    const char* rank;
  };
  const Case cases[] = {
      {1, " Points", "101.0", "2"},      // tied with Denver: the table's order decides
      {2, " Opponent", "95.5", "1"},     // not 4: the three idle teams are not counted
      {3, "", "", ""},
      {4, " FG%", ".450", "1"},
      {5, " Opp FG%", ".440", "1"},
      {11, " Rebounds", "10.0", "1"},
      {13, " Turnovers", "14.0", "3"},
      {16, " Fouls", "19.5", "1"},
      {10, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(At(ranks, c.row).label, c.label) << c.row;
    EXPECT_EQ(At(ranks, c.row).value, c.value) << c.row;
    EXPECT_EQ(At(ranks, c.row).rank, c.rank) << c.row;
  }
  EXPECT_EQ(At(TeamRankRows(grid, league, 3), 1).rank, "3");  // the other of the tie
  EXPECT_EQ(At(TeamRankRows(grid, league, 2), 13).rank, "1");  // most turnovers ranks first
  EXPECT_EQ(At(TeamRankRows(grid, league, 3), 16).rank, "3");
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) ASSERT_EQ(grid.Text(r, c), before.Text(r, c));
}

// Sorted lowest first, the zeros tie and stay in table order: 4, Chicago, 5, 6, then Boston and
// Denver. Chicago is second with one idle team above it, so it ranks 2 - 1 = 1; taking off all
// three would give -1. Boston is fifth with three above, 5 - 3 = 2, and Denver 6 - 3 = 3.
TEST_F(RankFixture, APlayedTeamWithAZeroAmongTheIdleTeamsRanksAfterThePlayedOnesAboveIt) {
  grid.SetText(2, 16, ".000");  // Chicago's opponents have not made a three yet
  EXPECT_EQ(At(TeamRankRows(grid, league, 1), 7).rank, "1");
  EXPECT_EQ(At(TeamRankRows(grid, league, 2), 7).rank, "2");
  EXPECT_EQ(At(TeamRankRows(grid, league, 3), 7).rank, "3");
}

TEST_F(RankFixture, WithoutTheThreeRowsSixAndSevenStayEmpty) {
  const TeamRanks with = TeamRankRows(grid, league, 1);
  EXPECT_EQ(At(with, 6).label, " 3P%");
  EXPECT_EQ(At(with, 7).label, " Opp 3P%");
  // Switching the rule off blanks the two rows but does not close the gap: free throws stay in row
  // 8.
  league.RulesRecord.ThreePointShot = 0;
  const TeamRanks without = TeamRankRows(grid, league, 1);
  for (int row : {6, 7}) {
    EXPECT_EQ(At(without, row).label, "");
    EXPECT_EQ(At(without, row).value, "");
    EXPECT_EQ(At(without, row).rank, "");
  }
  EXPECT_EQ(At(without, 8).label, " FT%");
}

// Team 4 has a row of zeros and no wins or losses. Showing those zeros as figures, or ranking
// them, would be misleading, so just the labels remain.
TEST_F(RankFixture, ATeamWithoutGamesShowsItsLabelsOnly) {
  league.TeamTable[4].City = "Idle Town";
  const TeamRanks ranks = TeamRankRows(grid, league, 4);
  EXPECT_EQ(At(ranks, 1).label, " Points");
  EXPECT_EQ(At(ranks, 16).label, " Fouls");
  for (const TeamRankRow& row : ranks.rows) {
    EXPECT_EQ(row.value, "");
    EXPECT_EQ(row.rank, "");
  }
  // A team the table does not hold: labels, no values.
  const TeamRanks missing = TeamRankRows(grid, league, 9);
  EXPECT_EQ(At(missing, 2).label, " Opponent");
  EXPECT_EQ(At(missing, 2).rank, "");
}

// ---- history ----

const char* const kCity = "New Jersey          ";  // the 20-character field as stored

// Each test gets its own folder, and the file does not exist until the first Write. The names hold
// two abbreviations in use and two blank ones, so the search has to cope with unused alternates.
struct HistoryFixture : ::testing::Test {
  std::filesystem::path file = test::FreshFolder("history") / "Classic-Team";
  long long next = 1;
  TeamHistoryNames names{{"NJN", "BRK", "", ""}};

  // Fills in the caller's record and returns the same one, so the call can be passed straight to
  // Write or followed by more fields.
  TeamRecord& Season(TeamRecord& t, const char* abbreviation, int year, int wins, int losses) {
    t.Abbreviation = abbreviation;
    t.City = "New Jersey";
    t.CoachName = "Coach " + std::to_string(year);
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
    return t;
  }
  // Opens the file for one record at a time, so no writer is left when a test starts to read.
  // Record numbers count from 1 and follow the order of the calls.
  void Write(const TeamRecord& t) {
    RecordFile f(file, TeamRecord::kFileLength);
    f.Write(next++, t);
  }
  void Add(const char* abbreviation, int year, int wins, int losses) {
    TeamRecord t;
    Write(Season(t, abbreviation, year, wins, losses));
  }
};

std::vector<std::string> Column(const TeamHistoryGrid& g, int col) {
  std::vector<std::string> out;
  for (const auto& row : g.rows) out.push_back(row[static_cast<std::size_t>(col)]);
  return out;
}

// Four of the eight records remain. Sorting by year keeps file order within a year, so the 40-win
// season of 2005 stays ahead of the 10-win one. Column 4 is wins; a perfect record shows as
// "1.000", while lower percentages drop the leading zero.
TEST_F(HistoryFixture, SeasonsFoundByAnyAbbreviationOldestFirst) {
  Add("NJN", 2005, 40, 42);
  Add("DEN", 2004, 50, 32);  // another team
  Add("bRk", 2003, 30, 52);  // an alternate, any case
  Add("NJN", 2002, 0, 0);    // no games
  Add("   ", 2001, 41, 41);  // a blank abbreviation matches none of the blank alternates
  Add(" nj", 2000, 20, 62);  // not "NJN"
  Add("BRK", 2005, 10, 10);  // the same year twice
  Add("NJN", 1999, 82, 0);
  const TeamHistoryGrid g = TeamHistoryRows(file, names, HistoryReport::General, HistoryStats::GameAverages);
  EXPECT_TRUE(g.problem.empty());
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"1999", "2003", "2005", "2005"}));
  EXPECT_EQ(Column(g, 4), (std::vector<std::string>{"82", "30", "40", "10"}));
  EXPECT_EQ(Column(g, 6).front(), "1.000");
  // City and coach are shown at the full 20 characters, padding included.
  EXPECT_EQ(Column(g, 1).front(), "New Jersey" + std::string(10, ' '));
  EXPECT_EQ(Column(g, 2).front(), "Coach 1999" + std::string(10, ' '));
}

// Ten games make the averages easy to follow. Averages include team rebounds and team turnovers,
// (420 + 30) / 10 = 45.0 and (140 + 10) / 10 = 15.0, while totals show the players' 420 and 140
// alone. For the opponents, (400 + 20) / 10 = 42.0.
TEST_F(HistoryFixture, TheThreeViewsCaptionsWidthsAndFigures) {
  TeamRecord t;
  Season(t, "NJN", 2010, 6, 4);
  StatLine& own = t.Stats[0];
  own.FieldGoalsMade = 400;
  own.FieldGoalsAttempted = 900;
  // Threes made without any attempts recorded: the percentage must come out as ".000" and not as a
  // division by zero.
  own.ThreesMade = 50;
  own.FreeThrowsMade = 150;
  own.FreeThrowsAttempted = 200;
  own.Rebounds = 420;
  own.Turnovers = 140;
  own.Disqualifications = 3;
  t.TeamRebounds = 30;
  t.TeamTurnovers = 10;
  StatLine& opp = t.Stats[1];
  opp.FieldGoalsMade = 380;
  opp.FreeThrowsMade = 120;
  opp.Rebounds = 400;
  t.OpponentTeamRebounds = 20;
  Write(t);

  const TeamHistoryGrid general = TeamHistoryRows(file, names, HistoryReport::General, HistoryStats::Totals);
  ASSERT_EQ(general.columns.size(), 10u);
  std::vector<std::string> captions;
  for (const auto& c : general.columns) captions.push_back(c.caption + "/" + std::to_string(c.width));
  EXPECT_EQ(captions, (std::vector<std::string>{"Year/450", "Team/1200", "Coach/1800", "    G/420", "    W/420",
                                                "    L/470", "  Pct/470", "  Avg/520", "  Opp/520", "  Diff/520"}));
  ASSERT_EQ(general.rows.size(), 1u);
  // Points 2 x 400 + 50 + 150 = 1000 against 2 x 380 + 120 = 880, over 10 games.
  EXPECT_EQ(general.rows[0][6], ".600");
  EXPECT_EQ(general.rows[0][7], "100.0");
  EXPECT_EQ(general.rows[0][8], "88.0");
  EXPECT_EQ(general.rows[0][9], "12.0");

  struct Case {
    HistoryReport report;
    HistoryStats stats;
    int col;
    const char* caption;
    int width;
    const char* cell;
  };
  const Case cases[] = {
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 1, "Team", 1200, kCity},
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 6, "  FGM", 520, "40.0"},
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 7, "    FGA", 624, "90.0"},
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 8, " FG%", 520, ".444"},
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 11, "  F3%", 520, ".000"},  // no attempts
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 15, "  Reb", 520, "45.0"},  // with team rebounds
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 18, "    To", 520, "15.0"},
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 22, " Dq", 416, "0.3"},
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 23, "   Pts", 0, "1000"},   // hidden
      {HistoryReport::TeamStats, HistoryStats::GameAverages, 24, "  Avg", 520, "100.0"},
      {HistoryReport::TeamStats, HistoryStats::Totals, 15, "  Reb", 520, "420"},         // without them
      {HistoryReport::TeamStats, HistoryStats::Totals, 18, "    To", 520, "140"},
      {HistoryReport::TeamStats, HistoryStats::Totals, 20, "  Bk", 468, "0"},
      {HistoryReport::TeamStats, HistoryStats::Totals, 23, "   Pts", 499, "1000"},
      {HistoryReport::OpponentStats, HistoryStats::GameAverages, 1, "Opponent", 1200, kCity},
      {HistoryReport::OpponentStats, HistoryStats::GameAverages, 15, "  Reb", 520, "42.0"},
      {HistoryReport::OpponentStats, HistoryStats::Totals, 24, "  Avg", 520, "88.0"},
  };
  for (const Case& c : cases) {
    const TeamHistoryGrid g = TeamHistoryRows(file, names, c.report, c.stats);
    // Both stat reports have 25 columns in either mode. The points column is hidden among averages
    // by a width of 0 but still holds its value, so column numbers mean the same everywhere.
    ASSERT_EQ(g.columns.size(), 25u);
    ASSERT_EQ(g.rows.size(), 1u);
    const auto col = static_cast<std::size_t>(c.col);
    EXPECT_EQ(g.columns[col].caption, c.caption) << c.col;
    EXPECT_EQ(g.columns[col].width, c.width) << c.col;
    EXPECT_EQ(g.rows[0][col], c.cell) << c.col << " " << static_cast<int>(c.report) << static_cast<int>(c.stats);
  }
}

// A league without a history file still needs a grid to draw, so the columns come back without
// rows and without a problem. Reading must not leave an empty file behind.
TEST_F(HistoryFixture, AMissingFileGivesCaptionsAndNoFile) {
  const TeamHistoryGrid g = TeamHistoryRows(file, names, HistoryReport::TeamStats, HistoryStats::Totals);
  EXPECT_EQ(g.columns.size(), 25u);
  EXPECT_EQ(g.columns[0].caption, "Year");
  EXPECT_TRUE(g.rows.empty());
  EXPECT_TRUE(g.problem.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The stored choice counts from 1 but the argument from 0: passing 1 selects "Second" and stores
// 2. An encyclopedia's name is its player file, and the same name with "-Team" its season file.
TEST(RosterHistory, TheEncyclopediaChoiceIsSavedAndTheCareerIndexRebuilt) {
  auto s = std::make_unique<Session>();
  s->league.TeamTable[5].Abbreviation = "NJN";
  s->settings.SettingsRecord.EncyclopediaNames[0] = "First";
  s->settings.SettingsRecord.EncyclopediaNames[1] = "Second";
  s->settings.SettingsRecord.CurrentEncyclopedia = 1;
  // The session calls take no path, so the files have to be in the shared test data root and not
  // in a folder of their own.
  const std::filesystem::path root = test::TestDataRoot();
  {
    RecordFile players(root / "Second", PlayerRecord::kFileLength);
    PlayerRecord p;
    p.FirstName = "ONLY";
    p.LastName = "SECOND";
    players.Write(1, p);
    RecordFile teams(root / "Second-Team", TeamRecord::kFileLength);
    TeamRecord t;
    t.Abbreviation = "NJN";
    t.SeasonYear = 1977;
    t.Wins = 22;
    t.Losses = 60;
    teams.Write(1, t);
  }
  // With "First" still chosen there is no season file and so no row, which shows that the 1977
  // season found later comes from the switch.
  EXPECT_TRUE(BuildRosterHistory(*s, 5, HistoryReport::General, HistoryStats::Totals).rows.empty());
  EXPECT_EQ(ChooseRosterEncyclopedia(*s, 1), "");
  EXPECT_EQ(s->settings.SettingsRecord.CurrentEncyclopedia, 2);
  ASSERT_EQ(s->frontPage.EncyclopediaIndex.size(), 1u);
  // The career index now holds the single player of the second encyclopedia. The name is trimmed
  // before comparing because stored text may carry padding.
  EXPECT_EQ(Trim(s->frontPage.EncyclopediaIndex[0].LastName), "SECOND");
  const TeamHistoryGrid g = BuildRosterHistory(*s, 5, HistoryReport::General, HistoryStats::Totals);
  ASSERT_EQ(g.rows.size(), 1u);
  EXPECT_EQ(g.rows[0][0], "1977");
  EXPECT_FALSE(std::filesystem::exists(root / "First-Team"));
}

}  // namespace
