// The Team Reports window's game list, a played game's box and the scores report.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "data/GameBoxRecord.h"
#include "data/League.h"
#include "data/NumText.h"
#include "engine/ClockText.h"
#include "reports/team/TeamGameList.h"
#include "session/Session.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

constexpr int kTeam = 5;

// Teams 5, 6 and 7 with empty score and schedule tables. The tests add games through Result() and
// Scheduled(), and the lists come out of those tables.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  Fixture() {
    League& league = s->league;
    league.RulesRecord.ThreePointShot = 1;
    // The second city has 23 characters, so the lines of played games show how it is cut to its
    // first 15.
    for (auto [slot, city] : {std::pair{5, "Riverton"}, std::pair{6, "Lakeside Harbor Heights"}, std::pair{7, "Ames"}}) {
      league.TeamTable[static_cast<std::size_t>(slot)].City = FixedText(city, 20);
      league.TeamTable[static_cast<std::size_t>(slot)].InLeague = 1;
    }
    // Equal to the final record of the four results in the first test. Oldest-first lists count up
    // from the games themselves: the totals test starts at 1-0 with the same 3-1 stored here.
    league.TeamTable[kTeam].Wins = 3;
    league.TeamTable[kTeam].Losses = 1;
    // Element 0 of both tables is a filler. Games start at 1, and the counts set below are
    // therefore the table size less one.
    league.ScoresTable.resize(1);
    league.ScheduleTable.resize(1);
  }
  // Returns a reference into the vector so that a test can set further fields. The next call may
  // move the vector's storage, so the reference must be used before another result is added.
  ScheduleGameRecord& Result(int visitor, int home, int vScore, int hScore, int month, int day) {
    ScheduleGameRecord g;
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.Scores = {static_cast<std::int16_t>(vScore), static_cast<std::int16_t>(hScore)};
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status = "P";
    s->league.ScoresTable.push_back(g);
    s->league.ScoresCount = static_cast<int>(s->league.ScoresTable.size()) - 1;
    return s->league.ScoresTable.back();
  }
  // The status decides whether the game is listed: the first test expects "U" games in the list
  // and an "N" game left out.
  void Scheduled(int visitor, int home, const char* status, int month, int day) {
    ScheduleGameRecord g;
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.Status = status;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    s->league.ScheduleTable.push_back(g);
    s->league.ScheduleCount = static_cast<int>(s->league.ScheduleTable.size()) - 1;
  }
};

// Totals are stored in visitor and home pairs from element 1 on; element 0 stays unused. The first
// statistic goes to 1 and 2, the second to 3 and 4, the twelfth to 23 and 24.
void SetTotals(ScheduleGameRecord& g, std::initializer_list<int> visitor, std::initializer_list<int> home) {
  int stat = 1;
  for (int v : visitor) g.TeamTotals[static_cast<std::size_t>(2 * (stat++ - 1) + 1)] = static_cast<std::uint8_t>(v);
  // The home side starts again at the first statistic; without the reset its figures would be
  // stored behind the visitor's.
  stat = 1;
  for (int v : home) g.TeamTotals[static_cast<std::size_t>(2 * (stat++ - 1) + 2)] = static_cast<std::uint8_t>(v);
}

// The record column of each line (after the date, marker, opponent, overtime mark and result).
std::vector<std::string> Records(const TeamGameList& list) {
  std::vector<std::string> out;
  // Stops at playedCount because lines of unplayed games end before column 31, where substr would
  // throw out_of_range.
  for (int k = 0; k < list.playedCount; ++k) out.push_back(Trim(list.lines[static_cast<std::size_t>(k)].substr(31, 7)));
  return out;
}

TEST(TeamGameList, RunningRecordsNewestAndOldestFirst) {
  Fixture f;
  f.Result(kTeam, 6, 100, 90, 11, 3);  // W on the road
  // Takes record 2 of the table, which leaves the gap in the expected resultRecords 1, 3, 4, 5.
  f.Result(7, 6, 80, 81, 11, 4);       // not the team's
  f.Result(6, kTeam, 99, 98, 11, 5);   // L at home
  f.Result(kTeam, 7, 88, 88, 1, 9);    // a tie counts a win
  f.Result(7, kTeam, 70, 91, 2, 14).Overtime = 1;
  f.Scheduled(kTeam, 7, "U", 3, 1);
  f.Scheduled(6, kTeam, "N", 3, 2);  // chosen for automatic play: not listed
  f.Scheduled(6, 7, "U", 3, 3);
  f.Scheduled(6, kTeam, "U", 4, 12);
  // The last argument gives the order: 0 for newest first, 1 for oldest first.
  const TeamGameList newest = BuildTeamGameList(f.s->league, kTeam, 0);
  EXPECT_EQ(newest.playedCount, 4);
  // These are indexes into ScoresTable, not line numbers, and they follow the order of the lines.
  // PlayedGameBox relies on the list to get from a line back to its game.
  EXPECT_EQ(newest.resultRecords, (std::vector<int>{5, 4, 3, 1}));
  // Each line carries the record as it stood after that game, so the newest-first list is the
  // oldest-first one reversed, not a new count from the top.
  EXPECT_EQ(Records(newest), (std::vector<std::string>{"3-1", "2-1", "1-1", "1-0"}));
  const TeamGameList oldest = BuildTeamGameList(f.s->league, kTeam, 1);
  EXPECT_EQ(Records(oldest), (std::vector<std::string>{"1-0", "1-1", "2-1", "3-1"}));
  EXPECT_EQ(oldest.resultRecords, (std::vector<int>{1, 3, 4, 5}));
  // No totals stored: the short lines (date, opponent, result, record, score).
  EXPECT_EQ(oldest.lines[0], "Nov 3  @Lakeside Harbor      W   1-0   100-90 ");
  // The game was stored as visitor 99, home 98. The line puts the team's own score first whichever
  // side it played on, hence 98-99 with an L.
  EXPECT_EQ(oldest.lines[1], "Nov 5   Lakeside Harbor      L   1-1    98-99 ");
  EXPECT_EQ(oldest.lines[2], "Jan 9  @Ames                 W   2-1    88-88 ");
  EXPECT_EQ(oldest.lines[3], "Feb 14  Ames             OT  W   3-1    91-70 ");
  // Four played games followed by the two unplayed ones that qualify. The "N" game and the game
  // between teams 6 and 7 are left out.
  ASSERT_EQ(oldest.lines.size(), 6u);
  EXPECT_EQ(oldest.lines[4], "Mar 1  @" + FixedText("Ames", 20));
  EXPECT_EQ(oldest.lines[5], "Apr 12  " + FixedText("Lakeside Harbor Heights", 20));
  EXPECT_EQ(oldest.header, kGameListHeaderWithThree);
}

TEST(TeamGameList, TotalsWithAndWithoutTheThreeAndAnOverflowedByte) {
  Fixture f;
  //        FGA FGM 3PA 3PM FTA FTM Reb Ast To St Bk Pf
  SetTotals(f.Result(kTeam, 6, 101, 99, 12, 25), {80, 40, 20, 7, 25, 14, 44, 22, 13, 9, 5, 19},
            {75, 36, 18, 6, 30, 21, 40, 20, 15, 8, 4, 21});
  // The home side's 255 attempts fill the byte, so the figure cannot be relied on. That one value
  // drops the totals of both sides, and the line ends after the score.
  SetTotals(f.Result(6, kTeam, 90, 95, 12, 27), {80, 40, 20, 7, 25, 14, 44, 22, 13, 9, 5, 19},
            {255, 36, 18, 6, 30, 21, 40, 20, 15, 8, 4, 21});
  TeamGameList list = BuildTeamGameList(f.s->league, kTeam, 1);
  // Each pair has the team first and the opponent second: 40 / 80 = .500 and 36 / 75 = .480, then
  // threes 7 / 20 = .350 and 6 / 18 = .333, then free throws 14 / 25 = .560 and 21 / 30 = .700.
  EXPECT_EQ(list.lines[0], "Dec 25 @Lakeside Harbor      W   1-0   101-99   .500 .480  .350 .333  .560 .700  44-40  22-20 13-15  9-8   5-4  19-21");
  EXPECT_EQ(list.lines[1], "Dec 27  Lakeside Harbor      W   2-0    95-90 ");
  // A perfect percentage keeps a blank before it: ".6471.000" ran two figures together.
  SetTotals(f.Result(kTeam, 6, 88, 80, 12, 29), {17, 11, 4, 4, 6, 6, 44, 22, 13, 9, 5, 19},
            {36, 36, 18, 6, 30, 21, 40, 20, 15, 8, 4, 21});
  list = BuildTeamGameList(f.s->league, kTeam, 1);
  // 11 / 17 = .647 keeps three decimals, while a perfect 36 / 36 becomes 1.00, so both fill four
  // characters and the columns after them stay in place.
  EXPECT_NE(list.lines[2].find("   .647 1.00  1.00 .333  1.00 .700  44-40"), std::string::npos) << list.lines[2];
  f.s->league.RulesRecord.ThreePointShot = 0;
  // The lines are finished texts, so the list has to be built again after the rule changes. The
  // pair for threes then disappears and the header changes with it.
  list = BuildTeamGameList(f.s->league, kTeam, 1);
  EXPECT_EQ(list.lines[0], "Dec 25 @Lakeside Harbor      W   1-0   101-99   .500 .480  .560 .700  44-40  22-20 13-15  9-8   5-4  19-21");
  EXPECT_EQ(list.header, kGameListHeader);
}

TEST(TeamGameList, ScoresReportAndDates) {
  Fixture f;
  f.Result(kTeam, 6, 100, 90, 9, 30);
  const TeamGameList list = BuildTeamGameList(f.s->league, kTeam, 0);
  const TextReport r = GameScoresReport(f.s->league, kTeam, list);
  EXPECT_EQ(r.kind, "");
  ASSERT_EQ(r.lines.size(), 3u);
  // The city is stored padded to 20 characters and is trimmed here before the words that follow
  // it.
  EXPECT_EQ(r.lines[0], "Riverton Game Scores");
  EXPECT_EQ(r.lines[1], kGameListHeaderWithThree);
  EXPECT_EQ(r.lines[2], list.lines[0]);
  struct Case {
    int month, day;
    const char* text;
  };
  // A one-digit day is followed by a blank, so each date takes six characters and the columns
  // after it line up.
  for (const Case& c : {Case{9, 30, "Sep 30"}, Case{1, 2, "Jan 2 "}, Case{8, 31, "Aug 31"}, Case{12, 1, "Dec 1 "}})
    EXPECT_EQ(GameListDate(c.month, c.day), c.text);
}

TEST(TeamGameList, TheBoxOfAPlayedGameWithItsSummary) {
  Fixture f;
  // The folder needs its closing slash because file names are appended to it directly, as in the
  // stream below.
  f.s->league.LeagueFolder = test::FreshFolder("league").string() + "/";
  f.s->settings.SettingsRecord.BoxScoringPlays = 1;
  GameBoxRecord box;
  box.TextLineCount = 1;
  box.TextLines[0] = FixedText("Riverton 100, Lakeside 90", 85);
  box.ScoringLogMarker = GameBoxRecord::kMarker;
  box.ScoringLogCount = 1;
  box.TeamAbbreviations = {"RIV", "LAK"};
  box.PlayerNames[0][2] = FixedText("Able", 15);
  // The clock value 655 is in tenths of a second: 65.5 seconds, shown as 1:05 in the expected
  // line.
  box.ScoringLog[0] = {3, 1, 2, 0, 1, 655, "-", 2};
  const auto bytes = EncodeGameBox(box);
  // The stream is a temporary, destroyed at the end of the statement. That closes and flushes the
  // file before PlayedGameBox reads it.
  std::ofstream(f.s->league.LeagueFolder + "BOX1.BOX", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  f.Result(kTeam, 6, 100, 90, 11, 3).BoxFileName = FixedText("BOX1.BOX", 15);
  f.Result(kTeam, 6, 100, 90, 11, 4).BoxFileName = FixedText("../BOX1.BOX", 15);
  f.Scheduled(kTeam, 6, "U", 12, 1);
  const TeamGameList list = BuildTeamGameList(f.s->league, kTeam, 1);
  const TextReport shown = PlayedGameBox(*f.s, list, 0);
  EXPECT_EQ(shown.kind, "BOX");
  EXPECT_EQ(shown.lines, (std::vector<std::string>{"Riverton 100, Lakeside 90", " Q   Time RIV-LAK Scoring",
                                                   " 1   1:05   2-0   RIV Able 2             Off-Reb(3)  "}));
  EXPECT_TRUE(PlayedGameBox(*f.s, list, 1).lines.empty());  // not a plain name: a missing box
  EXPECT_TRUE(PlayedGameBox(*f.s, list, 2).lines.empty());  // an unplayed game
}

TEST(TeamGameList, BoxClocks) {
  struct Case {
    int tenths;
    bool displayTenths;
    const char* text;
  };
  // Without tenths, 5 tenths of a second show as :01, not as :00, while 65.5 seconds show as 1:05.
  // With tenths on, 125.0 seconds still print as plain 2:05, and less than a minute has no colon:
  // 00.5.
  for (const Case& c : {Case{5, false, ":01"}, Case{655, true, "1:05.5"}, Case{1250, true, "2:05"}, Case{655, false, "1:05"},
                        Case{5, true, "00.5"}})
    EXPECT_EQ(GameClockText(c.tenths, c.displayTenths), c.text) << c.tenths;
}

}  // namespace
