// The printed page of the Team Reports window: field widths, the copied page, the Total line
// and the replay line pairs, one team and all teams.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/League.h"
#include "data/NumText.h"
#include "reports/team/TeamDiskStats.h"
#include "reports/team/TeamReportModel.h"
#include "session/Session.h"
#include "support/ReportLeague.h"

using namespace zo;

namespace {

// Used both as the slot in TeamTable and as the TeamNumber written on the players, so the two have
// to change together.
constexpr int kTeam = 5;

// The mapping from grid width to printed width is not monotonic: 600 to 700 twips give 9
// characters, but 701 drops back to 6. The cases therefore sit on both sides of each step instead
// of sampling the middle.
TEST(TeamDiskStats, FieldWidthsFromGridWidths) {
  struct Case {
    int twips, width;
  };
  // 450 is a value of its own: it gives 6, while its neighbours 449 and 451 give 4 and 5.
  // Rewriting the steps as plain ranges would lose it.
  for (const Case& c : {Case{0, 0}, Case{49, 0}, Case{50, 4}, Case{300, 4}, Case{449, 4}, Case{450, 6}, Case{451, 5},
                        Case{490, 5}, Case{491, 6}, Case{500, 6}, Case{599, 6}, Case{600, 9}, Case{650, 9}, Case{700, 9},
                        Case{701, 6}, Case{799, 6}, Case{800, 12}, Case{1199, 12}, Case{1200, 15}, Case{2000, 15}})
    EXPECT_EQ(DiskFieldWidth(c.twips), c.width) << c.twips;
}

// The session has to be declared before the model, because members are built in declaration order
// and the model's initializer dereferences s.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  TeamReportModel model{*s};
  Fixture() {
    League& league = s->league;
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    league.RulesRecord.ThreePointShot = 1;
    // Season 1996 matches the team's SeasonYear below. These 82 games are what the real statistics
    // page prints as G on its Total line, instead of the 4 games the team has played.
    league.ProEraTable.Season(1996).Games = 82;
    TeamRecord& t = league.TeamTable[kTeam];
    t.InLeague = 1;
    // Sixteen characters, long enough to show both cuts: the heading and the first replay pair
    // print 11 of them ("Riverton He"), the second pair 15 ("Riverton Height").
    t.City = FixedText("Riverton Heights", 20);
    t.Nickname = FixedText("Owls", 20);
    t.SeasonYear = 1996;
    t.TeamType = "P";
    // 3 + 1 = 4 games is the divisor of the replay team averages: 2 * 150 + 20 + 70 = 390 points,
    // and 390 / 4 = 97.5.
    t.Wins = 3;
    t.Losses = 1;
    StatLine& own = t.Stats[0];
    own.FieldGoalsMade = 150;
    own.FieldGoalsAttempted = 330;
    own.ThreesMade = 20;
    own.ThreesAttempted = 61;
    own.FreeThrowsMade = 70;
    own.FreeThrowsAttempted = 90;
    own.OffensiveRebounds = 44;
    own.Rebounds = 170;
    own.Assists = 90;
    own.Steals = 30;
    own.Blocks = 18;
    own.Turnovers = 55;
    own.PersonalFouls = 80;
    own.Disqualifications = 1;
    // The opponents' line is copied once the team's own line is complete, and then one count is
    // changed. The two lines of a pair therefore differ just in FGM, FG%, Pts and Avg: 140 / 330 =
    // .424 and 370 / 4 = 92.5.
    t.Stats[1] = own;
    t.Stats[1].FieldGoalsMade = 140;
    Player(1, "Ableworthington", 4, 3, 150);  // a name longer than 11 characters
    // The expected pages print this player above the one in slot 1, so the rows do not follow slot
    // order.
    Player(2, "Baker", 4, 4, 20);
  }
  // Most counts are derived from the minutes by integer division. 150 minutes give 30 of 75 field
  // goals, 15 of 18 free throws and 25 rebounds; with one three that makes 2 * 30 + 1 + 15 = 76
  // points.
  void Player(int slot, const std::string& last, int realGames, int replayGames, int minutes) {
    PlayerRecord& p = s->Rosters[1][slot];
    p.TeamNumber = kTeam;
    p.LastName = FixedText(last, 20);
    for (StatLine* line : {&p.Stats[0], &p.Stats[1]}) {
      // Games is the one count that differs between the real line [0] and the replay line [1]. It
      // tells which line a page was built from: 76 points average 19.0 over 4 real games and 25.3
      // over 3 replay games.
      line->Games = static_cast<std::int16_t>(line == &p.Stats[0] ? realGames : replayGames);
      line->Minutes = static_cast<std::int16_t>(minutes);
      line->FieldGoalsMade = static_cast<std::int16_t>(minutes / 5);
      line->FieldGoalsAttempted = static_cast<std::int16_t>(minutes / 2);
      line->ThreesMade = static_cast<std::int16_t>(slot);
      line->ThreesAttempted = static_cast<std::int16_t>(3 * slot);
      line->FreeThrowsMade = static_cast<std::int16_t>(minutes / 10);
      line->FreeThrowsAttempted = static_cast<std::int16_t>(minutes / 8);
      line->Rebounds = static_cast<std::int16_t>(minutes / 6);
      line->Assists = static_cast<std::int16_t>(slot * 7);
    }
  }
  // Shows the team anew before printing, so a rule, tab or statistics choice made just before the
  // call takes effect in the returned page.
  TextReport Report() {
    model.ShowLoadedTeam(kTeam);
    return model.OneTeamReport();
  }
};

// Ends every line with a line break, the last one too. That is why the expected raw strings close
// on a line of their own, and why an extra empty line in a report would fail the comparison.
std::string Joined(const TextReport& r) {
  std::string out;
  for (const std::string& line : r.lines) out += line + "\n";
  return out;
}

// The Total line takes its percentages from the summed counts, 34 / 85 = .400 and 17 / 20 = .850,
// not from the players' percentages. Its average is 88 points over the season's 82 games, 1.1.
TEST(TeamDiskStats, OneTeamStatsRealWithTheThree) {
  Fixture f;
  const TextReport r = f.Report();
  EXPECT_EQ(r.kind, "TEAMREPORT");
  // True for the real page, which ends with its Total line. The replay page, ending in line pairs,
  // and the all-teams report expect false.
  EXPECT_TRUE(r.lastLineOpen);
  EXPECT_EQ(Joined(r), R"(Riverton He    G     M   FGM   FGA   FG%   F3M   F3A   3P%   FTM   FTA   FT%   Off   Reb   Ast    To    St    Bk    Pf  DQ   Pts   Avg
Baker          4    20     4    10  .400     2     6  .333     2     2 1.000     0     3    14     0     0     0     0   0    12   3.0
Ableworthin    4   150    30    75  .400     1     3  .333    15    18  .833     0    25     7     0     0     0     0   0    76  19.0
Total         82   170    34    85  .400     3     9  .333    17    20  .850     0    28    21     0     0     0     0   0    88   1.1
)");
}

TEST(TeamDiskStats, OneTeamStatsRealWithoutTheThreeAndEraGames) {
  Fixture f;
  // Turning the rule off removes the three columns of the shot but not its points: Baker still has
  // 2 * 4 + 2 + 2 = 12.
  f.s->league.RulesRecord.ThreePointShot = 0;
  const TextReport r = f.Report();
  EXPECT_EQ(Joined(r), R"(Riverton He    G     M   FGM   FGA   FG%   FTM   FTA   FT%   Off   Reb   Ast    To    St    Bk    Pf  DQ   Pts   Avg
Baker          4    20     4    10  .400     2     2 1.000     0     3    14     0     0     0     0   0    12   3.0
Ableworthin    4   150    30    75  .400    15    18  .833     0    25     7     0     0     0     0   0    76  19.0
Total         82   170    34    85  .400    17    20  .850     0    28    21     0     0     0     0   0    88   1.1
)");
}

TEST(TeamDiskStats, OneTeamStatsReplayWithAndWithoutTheThree) {
  for (int three : {1, 0}) {
    // A new fixture for each turn, so that the rule and the statistics choice of one turn do not
    // reach the next.
    Fixture f;
    f.s->league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(three);
    // Switches to the replay statistics before Report() shows the team.
    f.model.ClickStatistics(true);
    const TextReport r = f.Report();
    EXPECT_FALSE(r.lastLineOpen);
    // The column groups go in turn to the first and second line of a pair: G, then M, then FG,
    // then F3, and so on. Without the three one group drops out and everything after it changes
    // lines, so free throws move from the first pair to the second and Avg the other way. The 170
    // minutes are the players' 150 + 20, as the team's own line has none.
    EXPECT_EQ(Joined(r), three == 1 ? R"(Riverton He    G     M   FGM   FGA   FG%   F3M   F3A   3P%   FTM   FTA   FT%   Off   Reb   Ast    To    St    Bk    Pf  DQ   Pts   Avg
Baker          4    20     4    10  .400     2     6  .333     2     2 1.000     0     3    14     0     0     0     0   0    12   3.0
Ableworthin    3   150    30    75  .400     1     3  .333    15    18  .833     0    25     7     0     0     0     0   0    76  25.3
 Riverton He   4         150   330  .455                      70    90  .778                90          30          80       390
 Opponent      4         140   330  .424                      70    90  .778                90          30          80       370
 Riverton Height   170                      20    61  .328                      44   170          55          18         1        97.5
 Opponent          170                      20    61  .328                      44   170          55          18         1        92.5
)"
                                    : R"(Riverton He    G     M   FGM   FGA   FG%   FTM   FTA   FT%   Off   Reb   Ast    To    St    Bk    Pf  DQ   Pts   Avg
Baker          4    20     4    10  .400     2     2 1.000     0     3    14     0     0     0     0   0    12   3.0
Ableworthin    3   150    30    75  .400    15    18  .833     0    25     7     0     0     0     0   0    76  25.3
 Riverton He   4         150   330  .455                      44   170          55          18         1        97.5
 Opponent      4         140   330  .424                      44   170          55          18         1        92.5
 Riverton Height   170                      70    90  .778               90           30          80       390
 Opponent          170                      70    90  .778               90           30          80       370
)")
        << three;
  }
}

// The fixture sets no heights, weights, ages or positions, so the roster cells are zeros and
// blanks and the test looks at the columns alone.
TEST(TeamDiskStats, RosterLeavesOutItsLastColumnAndTeamShootingWidens) {
  Fixture f;
  f.model.ClickTab(0);
  TextReport r = f.Report();
  EXPECT_EQ(Joined(r), R"(Riverton He          Pos    Ht    Wt   Age
Baker                      0-0     0     0
Ableworthin                0-0     0     0
)");
  // The same model moves on to another tab. The team's label is blank because the fixture gives it
  // no abbreviation, and the counts print as 0 and .000 instead of blanks because the team has
  // played 4 games.
  f.model.ClickTab(7);
  r = f.Report();
  EXPECT_EQ(Joined(r), R"(Shooting         OR-2    Att        %     OR-3    Att        %      In     Att        %     Out     Att        %    3-Ply    Att        %     Drv     Att        %     FB-2     Att        %     FB-3    Att        %
                    0      0     .000        0      0     .000       0       0     .000       0       0     .000        0      0     .000       0       0     .000        0       0     .000        0      0     .000
OPP                 0      0     .000        0      0     .000       0       0     .000       0       0     .000        0      0     .000       0       0     .000        0       0     .000        0      0     .000
)");
}

// All teams on the report league: each team's page in list order, its Total line followed by
// one empty line; the window goes on with the team chosen in the list.
TEST(TeamDiskStats, AllTeamsInListOrderAndCancel) {
  const test::TestLeague league = test::BuildReportLeague();
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  TeamReportModel model(*s);
  model.Activate();
  // The list goes by city in byte order, not by team number: 14 (Seattle) comes before 13 (Zephyr
  // Bay), and "atlantis" is last because lower-case letters sort after capitals.
  ASSERT_EQ(model.TeamNumbers(), (std::vector<int>{1, 14, 13, 2}));
  // The argument is a position in the list counted from 0, so 2 picks team 13.
  model.ClickTeam(2);
  std::vector<int> asked;
  // The callback is asked before each team with the number of teams already done. Four teams give
  // 0, 1, 2, 3, with no closing call for 4.
  const std::optional<TextReport> all = model.AllTeamsReport([&](int done, int total) {
    asked.push_back(done);
    EXPECT_EQ(total, 4);
    return true;
  });
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(all->kind, "TEAMREPORT-ALL");
  EXPECT_FALSE(all->lastLineOpen);
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));
  std::vector<std::string> heads;
  int totals = 0;
  for (std::size_t k = 0; k < all->lines.size(); ++k) {
    const std::string& line = all->lines[k];
    // A heading is the first line of the report or a filled line right after an empty one. The
    // city is its first 11 characters, so all four cities here fit uncut.
    if (k == 0 || (k >= 1 && all->lines[k - 1].empty() && !line.empty())) heads.push_back(RTrim(Left(line, 11)));
    if (line.starts_with("Total")) {
      ++totals;
      // An ASSERT, since the next check reads line k + 1 and would run past the end if the Total
      // line were the last.
      ASSERT_LT(k + 1, all->lines.size());
      EXPECT_EQ(all->lines[k + 1], "");
      // Together with the check above this allows exactly one empty line between teams; after the
      // last team there is nothing further to compare.
      if (k + 2 < all->lines.size()) { EXPECT_NE(all->lines[k + 2], ""); }
    }
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"Boston", "Seattle", "Zephyr Bay", "atlantis"}));
  EXPECT_EQ(totals, 4);
  // Team 2 was printed last, yet the window is back on the team chosen before the run, with its
  // grid refilled.
  EXPECT_EQ(model.CurrentTeam(), 13);
  EXPECT_EQ(model.Grid().Text(0, 1), FixedText("Zephyr Bay", 20));
  // Cancelled before the third team: no report, and the chosen team is shown again.
  const auto cancelled = model.AllTeamsReport([](int done, int) { return done < 2; });
  // The callback refuses at done = 2, when two pages are already built. Those pages are dropped
  // too: the result is empty, not a shorter report.
  EXPECT_FALSE(cancelled.has_value());
  EXPECT_EQ(model.CurrentTeam(), 13);
}

}  // namespace
