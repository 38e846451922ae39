/*
 * Checks the text reports made from a team's roster and team record, comparing their lines with
 * literal text down to single blanks. The fixture sets up a session with two teams, Add places
 * players in roster block 1, and each builder returns a TextReport with a kind and its lines.
 * GridView makes small grids by hand for the reports that follow the roster grid, which fixes
 * their columns and row order. The last test goes the whole way: it writes the report file and
 * shows the report through a presenter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "reports/RosterReports.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "teams/RosterView.h"

using namespace zo;

namespace {

// Containers are indexed with an unsigned type; a negative number would turn into a huge index
// here.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

using Lines = std::vector<std::string>;

struct RosterReportFixture : ::testing::Test {
  // The reference below is bound to this session, and members are initialised in the order of
  // declaration, so `owned` has to stay in front of `s`.
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;

  RosterReportFixture() {
    League& L = s.league;
    L.LeagueFolder = test::FreshFolder("rosterreports").string() + "/";
    L.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    for (int t = 1; t <= 2; ++t) {
      TeamRecord& team = L.TeamTable[At(t)];
      team.InLeague = 1;
      // The blanks around the city are there on purpose: the report titles are expected to show
      // "Boston" without them.
      team.City = t == 1 ? "  Boston            " : "Denver";
      team.Abbreviation = t == 1 ? "BOS" : "DEN";
    }
    s.SideTeams[1] = 1;
    s.settings.SettingsRecord.RosterShowAllPlayers = 1;
    s.settings.SettingsRecord.RosterSortOrder.fill(1);
  }
  RosterReportTeam Team() const { return {s, 1, 1}; }
  TeamRecord& Record(int t = 1) { return s.league.TeamTable[At(t)]; }

  // Fills a slot of roster block 1 whatever the team, so a player of team 2 can sit in the block
  // and the reports have to look at the team number. The record number is 100 plus the slot, so
  // slot 4 is player 104, which the draft test relies on.
  PlayerRecord& Add(int slot, const char* last, const char* first = "Al", int team = 1) {
    PlayerRecord& p = s.Rosters[1][slot];
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.LastName = last;
    p.FirstName = first;
    p.ShortName = last;
    p.SeasonYear = 2010;
    p.Sex = "M";
    p.PrimaryPosition = 1;
    p.RecordNumber = static_cast<std::int16_t>(100 + slot);
    return p;
  }
};

// A view of the given columns (caption, width) and rows (slot, then the cells from column 1 on).
RosterView GridView(const std::vector<std::pair<std::string, int>>& columns, const std::vector<std::vector<std::string>>& rows) {
  RosterView v;
  for (const auto& [caption, width] : columns) v.columns.push_back({caption, width, false});
  for (const auto& r : rows) {
    RosterRow row;
    // The first text of a row is both the slot number and the cell of column 0, so the texts after
    // it fall into columns 1, 2 and on.
    row.slot = static_cast<int>(Val(r[0]));
    for (const std::string& text : r) row.cells.push_back({text, {}, false});
    v.rows.push_back(row);
  }
  return v;
}

TEST_F(RosterReportFixture, RosterReportPrintsTheGridAtItsReportWidths) {
  // The report takes the name from the player in the slot and not from the grid, whose cell says
  // "Abc". Of the first name five letters remain: 16 + 1 + 5 = 22.
  Add(3, "Abcdefghijklmnop", "Qrstuvwxyz");  // 16 + 1 + 10 characters: cut to 22
  Add(5, "Bird", "Larry");
  // The rows come with slot 5 before slot 3, and the report has to keep the grid's order. "Pos"
  // with 150 is below the limit but stands in column 3 and is shown; the salary sort column is
  // wide enough and is left out because of its caption.
  const RosterView v = GridView(
      {{"", 0}, {"", 0}, {" Player", 2000}, {"Pos", 150}, {"Hidden", 199}, {"Inj Return", 1400},
       {" School", 2350}, {"SALARY SORT COLUMN", 900}, {"Pts", 400}},
      {{"5", "x", "Bird", "SF", "h", "Mar 3", "Indiana State", "999", "25.0"},
       {"3", "x", "Abc", "PG", "h", "", "A very long school name indeed", "1", "3.1"}});
  const TextReport r = RosterGridReport(Team(), v);
  EXPECT_EQ(r.kind, "ROSTER");
  const Lines want = {
      "Boston",
      "",
      // column 3 is shown whatever its width; 199 twips from column 4 on is hidden
      " Player                      Pos            Inj Return                   School  Pts",
      // "Inj Return" values in 17, "School" in 20 (cut on the left), others by the table
      "Bird,Larry                    SF            Mar 3       Indiana State 25.0",
      "Abcdefghijklmnop,Qrstu        PG                 g school name indeed  3.1",
  };
  EXPECT_EQ(r.lines, want);
  // A grid without columns and rows still gives the title, the blank line and an empty caption
  // line.
  EXPECT_EQ(RosterGridReport(Team(), RosterView{}).lines, (Lines{"Boston", "", ""}));
}

TEST_F(RosterReportFixture, RosterReportOfTheRealAndRatingsTabsShowsWhatTheGridShows) {
  Add(1, "Bird", "Larry");
  for (int tab : {kRosterTabReal, kRosterTabRatings}) {
    const RosterView v = BuildRosterView(s, {1, 1, tab});
    ASSERT_FALSE(v.rows.empty());
    const TextReport r = RosterGridReport(Team(), v);
    // Title, blank line, captions and the one player.
    ASSERT_EQ(r.lines.size(), 4u) << tab;
    EXPECT_EQ(r.lines[3].substr(0, 10), "Bird,Larry");
    // every shown caption from column 3 on is in the caption line, right-aligned
    for (std::size_t c = 3; c < v.columns.size(); ++c)
      if (v.columns[c].width > 199 && !v.columns[c].hidden && UCase(Trim(v.columns[c].caption)) != "SALARY SORT COLUMN") {
        EXPECT_NE(r.lines[2].find(Trim(v.columns[c].caption)), std::string::npos) << tab << " " << v.columns[c].caption;
      }
  }
  // The two tabs must give different captions, or the loop above would have checked the same grid
  // twice.
  EXPECT_NE(RosterGridReport(Team(), BuildRosterView(s, {1, 1, kRosterTabReal})).lines[2],
            RosterGridReport(Team(), BuildRosterView(s, {1, 1, kRosterTabRatings})).lines[2]);
}

TEST_F(RosterReportFixture, ScoutingSharesOfAnUnplayedAndAOneSidedTeam) {
  // All counts are 0 here, so each share has a total of 0 under it and must still print as 0.0.
  const Lines unplayed = ScoutingReport(Record()).lines;
  EXPECT_EQ(unplayed[0], "  Boston Scouting Report");
  EXPECT_EQ(unplayed[3], "Inside      0.0");
  EXPECT_EQ(unplayed[10], "Man            0.0");
  // every share of a team without plays is 0.0: no digit but a rating's is above 0
  for (const std::string& line : unplayed) {
    // Titles and captions hold no share and are passed over.
    if (line.find(".") == std::string::npos) continue;
    // Lines such as "2-1-2 Zone" or a coverage rating start with digits of their own within the
    // first 6 characters. The check begins after them, so that only the share is looked at.
    const std::size_t from = line.find_first_of("0123456789") < 6 ? 6 : 0;
    EXPECT_EQ(line.find_first_of("123456789", from), std::string::npos) << line;
  }
  TeamRecord& t = Record();
  t.DefenseTypeCounts = {40, 0, 0, 0};
  t.DefenseHelpCounts = {12, 0, 0, 0, 0};
  // The total is 4, so Inside, Outside and Three are 1 / 4 = 25.0 each. The printed shares add up
  // to 75 because the play of element 1 has no line.
  t.OffensePlayCounts = {1, 1, 1, 1, 0, 0};  // element 1 counts into the total only
  // 3 of 4 plays make 75.0 under "Normal" and the other one 25.0 under "Tight". A share is taken
  // within one rating, so the line for rating 9 stays at 0.0.
  t.CoverageCounts[At(2)][At(10)][At(0)] = 3;  // "Normal" coverage of a rated-10 inside player
  t.CoverageCounts[At(3)][At(10)][At(0)] = 1;
  const TextReport r = ScoutingReport(t);
  EXPECT_EQ(r.kind, "SCOUT");
  const Lines& l = r.lines;
  const Lines want = {
      "  Boston Scouting Report", "", "Offense", "Inside     25.0", "Outside    25.0", "Three      25.0",
      "Fastbreak   0.0", "Drive       0.0", "", "Defense - Type", "Man          100.0", "2-1-2 Zone     0.0",
      "3-2 Zone       0.0", "2-3 Zone       0.0", "", "Defense - Help", "Normal          100.0",
      "Inside           0.0"};
  // Compares only the beginning of the report; the coverage tables are looked up by their heading
  // below.
  EXPECT_EQ(Lines(l.begin(), l.begin() + static_cast<long>(want.size())), want);
  const auto inside = std::find(l.begin(), l.end(), "Defense - Coverage Of Inside Players");
  ASSERT_NE(inside, l.end());
  EXPECT_EQ(*(inside + 1), "Rating    Off   Loose Normal  Tight  Deny   Foul");
  EXPECT_EQ(*(inside + 2), "    10    0.0    0.0   75.0   25.0    0.0    0.0");
  EXPECT_EQ(*(inside + 3), "     9    0.0    0.0    0.0    0.0    0.0    0.0");
  EXPECT_EQ(l.back(), "     0    0.0    0.0    0.0    0.0    0.0    0.0");
  // Each of the three coverage tables takes 13 lines: the heading, the captions and the ratings
  // from 10 down to 0. The 2 are the lines between the tables; the last one ends the report with
  // its rating 0.
  EXPECT_EQ(l.size(), 2u + 7 + 6 + 7 + 7 + 3 * 13 + 2 - 0);
}

TEST_F(RosterReportFixture, SalaryReportOrdersHighestFirstAndGroupsThousands) {
  Add(1, "Ten", "A").Salary = 10;
  // This salary and the next are equal and keep the order of their slots.
  Add(2, "TwentyOne", "B").Salary = 20;
  Add(3, "TwentyTwo", "C").Salary = 20;
  // He is neither listed nor counted: the payroll is 10 + 20 + 20 = 50, printed as 50,000 because
  // salaries are held in thousands.
  Add(4, "Other", "D", 2).Salary = 99;  // another team's player in the block
  Lines l = TeamSalaryReport(Team()).lines;
  // from column 25: the thousands in 6 characters, then ",000"
  const auto at25 = [](std::string head, const char* money) { return head + std::string(24 - head.size(), ' ') + money; };
  const Lines want = {"  Boston Salary Report",
                      "",
                      at25(" B TwentyOne", "    20,000"),
                      at25(" C TwentyTwo", "    20,000"),
                      at25(" A Ten", "    10,000"),
                      "",
                      at25(" Total Payroll:", "    50,000")};
  EXPECT_EQ(l, want);
  s.Rosters[1][1].Salary = 1500;
  s.Rosters[1][2].Salary = 148500;
  // A player without salary still takes a line, which is why the total is again found at index 6.
  // It is 1500 + 148500 = 150000 thousands, the widest amount these tests print.
  s.Rosters[1][3].Salary = 0;
  l = TeamSalaryReport(Team()).lines;
  EXPECT_EQ(l[2], at25(" B TwentyOne", "148,500,000"));
  EXPECT_EQ(l[3], at25(" A Ten", " 1,500,000"));
  EXPECT_EQ(l[6], at25(" Total Payroll:", "150,000,000"));
  s.league.RulesRecord.SalaryDisplay = 1;  // the contract salaries
  // Under the contract salaries the order changes as well: this player had the lowest salary and
  // now leads with 7,000.
  s.Rosters[1][3].ContractSalary = 7;
  EXPECT_EQ(TeamSalaryReport(Team()).lines[2], at25(" C TwentyTwo", "     7,000"));
  EXPECT_EQ(TeamSalaryReport(Team()).kind, "SALARY");
}

TEST_F(RosterReportFixture, RealVersusReplayLinesStayUnderTheirCaptions) {
  PlayerRecord& p = Add(2, "Bird", "Larry");
  // Stats[1] feeds the Replay line. Stats[0] stays empty, so the Real line shows that averages and
  // percentages without games or attempts print as zeros.
  StatLine& replay = p.Stats[1];
  replay.Games = 2;
  replay.GamesStarted = 1;
  replay.Minutes = 75;
  replay.FieldGoalsMade = 10;
  replay.FieldGoalsAttempted = 20;
  replay.FreeThrowsMade = 3;
  replay.FreeThrowsAttempted = 3;
  replay.Rebounds = 12;
  // The grid only says which players are reported and in which order; the numbers come from the
  // roster slot.
  const RosterView v = GridView({{"", 0}}, {{"2"}});
  const TextReport r = RealVsReplayReport(Team(), v);
  EXPECT_EQ(r.kind, "REALVSREPLAY");
  const std::string caption =
      "  G  GS Min  FGM  FGA   FG%  F3M  F3A   F3%  FTM  FTA   FT% OReb  Reb  Ast  St  Bk  To  Pf Dq  Pts  Avg";
  // The averages follow from 2 games: 75 / 2 = 37.5 minutes, and 2 * 10 + 3 = 23 points give 11.5.
  // A full percentage prints as 1.000 and takes the place of the blank before ".500".
  const Lines want = {
      "  Boston Real vs Replay",
      "",
      "Bird                ",
      std::string(16, ' ') + caption,
      "Real              0  0  0.0    0    0  .000    0    0  .000    0    0  .000    0    0    0   0   0   0   0  0    0  0.0",
      "Replay            2  1 37.5   10   20  .500    0    0  .000    3    3 1.000    0   12    0   0   0   0   0  0   23 11.5",
      "",
  };
  EXPECT_EQ(r.lines, want);
  // every value ends where its caption ends (GS one column before)
  EXPECT_EQ(want[4].size(), want[3].size());
}

TEST_F(RosterReportFixture, DraftReportListsPicksThenPoolPlayersOnce) {
  Add(4, "Bird", "Larry").PrimaryPosition = 3;
  Add(6, "Magic", "Earvin");
  League& L = s.league;
  L.DraftSettings.Rounds = 2;
  // The index is the round of the register and the pick within it, so this entry prints as "1-5".
  L.DraftRegister[1].Teams[5] = 1;
  L.DraftRegister[1].Players[5] = 104;
  L.DraftRegister[1].Teams[6] = 1;  // a pick not yet made finds no empty slot
  L.DraftRegister[2].Teams[17] = 1;
  // No slot has the record number 555, so the pick gives no line at all.
  L.DraftRegister[2].Players[17] = 555;  // a player no longer on the roster
  L.DraftRegister[2].Teams[18] = 2;
  L.DraftRegister[2].Players[18] = 106;  // another team's pick
  L.DraftPicks.Teams[1] = 1;
  L.DraftPicks.Players[1] = 104;  // already listed with his pick
  L.DraftPicks.Teams[2] = 1;
  // The second round shows him as team 2's pick, which does not count here. He is on this team
  // through the pool, so his line says "FA" instead of a pick.
  L.DraftPicks.Players[2] = 106;
  const TextReport r = DraftReport(Team(), L);
  EXPECT_EQ(r.kind, "DRAFTLOG");
  EXPECT_EQ(r.lines, (Lines{"Boston Draft Report", " 1-5   Larry Bird - SF", " FA    Earvin Magic - PG"}));
}

TEST_F(RosterReportFixture, GamePlanReportPlacesDepthAndRotation) {
  // A 6 puts the name in the first place of its position's line. The 4 of the next player puts his
  // further to the right, at column 34, and the places before it stay blank.
  Add(1, "Starter").DepthChart[0] = 6;
  Add(2, "SecondSubLongName").DepthChart[1] = 4;  // no starter at SG
  Add(3, "Other", "X", 2).DepthChart[1] = 6;     // not on the team
  s.Rosters[1][1].RotationGrid[0][0] = 1;
  // The value is the position the player holds in that minute: 1 puts him under PG and 5 under C.
  // The positions stand 13 columns apart, so C begins at 4 + 4 * 13 = 56.
  s.Rosters[1][2].RotationGrid[0][0] = 5;
  const TextReport r = GamePlanReport(Team());
  EXPECT_EQ(r.kind, "GAMEPLAN");
  const Lines& l = r.lines;
  ASSERT_GT(l.size(), 12u);
  EXPECT_EQ(l[0], "Boston Game Plan");
  EXPECT_EQ(l[2], "Depth Chart");
  EXPECT_EQ(l[3], "PG   Starter     ");
  // Names are cut to 12 characters.
  EXPECT_EQ(l[4], "SG" + std::string(31, ' ') + "SecondSubLon");
  EXPECT_EQ(l[5], "SF ");
  EXPECT_EQ(l[9], "Rotation");
  EXPECT_EQ(l[10], "   1st Quarter");
  EXPECT_EQ(l[11], "   PG           SG           SF           PF           C");
  EXPECT_EQ(l[12], "1  Starter" + std::string(45, ' ') + "SecondSubLon");  // columns 4 and 56
  EXPECT_EQ(l[13], "2 ");  // nobody placed: the minute's number alone
  // Minute 1 is at index 12, so minute 20 is at 31. With the heading, the captions and two more
  // lines a quarter takes 24 lines, and the next one begins at 34.
  EXPECT_EQ(l[12 + 19], "20");
  EXPECT_EQ(l[10 + 24], "   2nd Quarter");
  EXPECT_EQ(l.back(), "");
}

TEST_F(RosterReportFixture, InjuryHistoryListsOnlyTheTeamsLines) {
  const std::string history =
      "\"11-02\",\" bos \",\"PG\",\"Larry Bird\",\"11-09\",\"Sprained Ankle\"\r\n"
      "\"11-03\",\"DEN\",\"C\",\"Dan Issel\",\"11-20\",\"Back\"\r\n"
      "\"11-04\",\"BOS\"\r\n"  // a short line does not shift the next
      "\"11-05\",\"BOS\",\"SF\",\"Kevin McHale\",\"12-01\",\"Foot\"\r\n";
  // The team is compared without blanks and case, so " bos " belongs to Boston, but it is printed
  // as the history has it. Denver's line is left out, and the line with only two fields prints
  // those two.
  const TextReport r = TeamInjuryHistoryReport(Record(), history);
  EXPECT_EQ(r.kind, "INJURIES");
  const Lines want = {
      "  Boston Injury History",
      "",
      "Injury Date  Team Pos Player                 Return Date  Injury",
      "11-02         bos PG  Larry Bird             11-09        Sprained Ankle",
      "11-04        BOS",
      "11-05        BOS  SF  Kevin McHale           12-01        Foot",
  };
  EXPECT_EQ(r.lines, want);
  // a league without a history file lists nobody and gets no file
  EXPECT_EQ(TeamInjuryHistory(s.league, Record()).lines.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(s.league.LeagueFolder + "ZoInjuryHistory"));
}

TEST_F(RosterReportFixture, ShotSharesPrintTwoDecimals) {
  PlayerRecord& p = Add(1, "Bird", "Larry");
  p.Stats[0].Games = 10;
  p.Stats[0].FieldGoalsAttempted = 100;
  p.Stats[0].FieldGoalsMade = 50;
  p.Stats[0].OffensiveRebounds = 10;
  const TextReport r = ShotSharesReport(Team(), GridView({{"", 0}}, {{"1"}}));
  EXPECT_EQ(r.kind, "ALT-L");
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0], std::string(23, ' ') + "OffReb   Inside    Outside    Drive    Fastbreak");
  // This report writes a blank after the comma, unlike the roster report's "Bird,Larry".
  EXPECT_EQ(r.lines[1].substr(0, 11), "Bird, Larry");
  EXPECT_EQ(Format(0.45, "###.00"), ".45");
  EXPECT_EQ(r.lines[1][24], '.');  // each share from its column, no digit before the point
}

// Records the report kind and the front-page flag the report is shown with.
class KindPresenter : public ReportPresenter {
 public:
  explicit KindPresenter(Session& s) : s_(s) {}
  // Notes the flag at the moment the window is shown, since it is set back before the caller can
  // look at it.
  void ShowReportWindow() override { shown.push_back(s_.game.ReportKind.str() + " " + std::to_string(s_.app.SkipNewsPaint)); }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override { repaintedWhileSkipping |= s_.app.SkipNewsPaint == 1; }
  void Tell(const std::string&) override {}
  std::vector<std::string> shown;
  bool repaintedWhileSkipping = false;

 private:
  Session& s_;
};

TEST_F(RosterReportFixture, ShowingWritesTheFileAndShowsItsKindWithoutFrontPagePaint) {
  KindPresenter presenter(s);
  ShowRosterReport(s, presenter, ScoutingReport(Record()));
  // The 1 is the flag during the showing; the next line checks that it is 0 again afterwards.
  EXPECT_EQ(presenter.shown, (Lines{"SCOUT 1"}));
  EXPECT_EQ(s.app.SkipNewsPaint, 0);
  EXPECT_EQ(ReadReportLines(ReportFilePath(s.league)), ScoutingReport(Record()).lines);
}

}  // namespace
