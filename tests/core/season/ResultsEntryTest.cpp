// The schedule entry and the results record of a finished game, on a game in memory, and the
// results record's bytes against a golden copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/RecordFile.h"
#include "season/PostGameUpdate.h"
#include "season/ResultsEntry.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

// A league game finished in regulation, with empty game lines and an empty schedule. Each test
// adds the figures it needs. The commit is declared before the work because the work is
// constructed from it.
struct Finished {
  std::unique_ptr<Session> s = test::MakeTestGame();
  LeagueCommit commit{test::FreshFolder("results")};
  PostGameWork work{commit};

  Finished() {
    Game& g = s->game;
    g.GameMode = "L";
    g.GameOver = true;
    g.SeasonMonth = 7;  // March
    g.GameDay = 5;
    // Overtime is judged by the period reached against the periods in the rules: 4 of 4 is a
    // regulation game, and the golden-bytes test sets 5 to make it overtime.
    g.Period = 4;
    s->league.RulesRecord.PeriodsPerGame = 4;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) P(side, slot).Stats[2] = StatLine{};
    // Entries are numbered from 1, so three games need four places. A schedule index of 0 stands
    // for a game that is not in the schedule.
    s->league.ScheduleTable.assign(4, ScheduleGameRecord{});
    s->league.ScheduleCount = 3;
  }
  PlayerRecord& P(int side, int slot) { return s->Rosters[static_cast<std::size_t>(side)][slot]; }
  TeamRecord& Team(int side) {
    return s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(side)])];
  }
  ScheduleGameRecord& Entry(int i) { return s->league.ScheduleTable[static_cast<std::size_t>(i)]; }
};

}  // namespace

TEST(ResultsEntry, WonLostTexts) {
  // The padded form is seven characters wide: wins right-aligned in three, the dash, then losses
  // left-aligned in three. The plain form has no blanks at all.
  EXPECT_EQ(PaddedWinLossText(9, 10), "  9-10 ");
  EXPECT_EQ(PaddedWinLossText(100, 2), "100-2  ");
  EXPECT_EQ(PlainWinLossText(9, 10), "9-10");
  EXPECT_EQ(PlainWinLossText(0, 0), "0-0");
}

TEST(ResultsEntry, TheFirstGreatestValueLeadsTheVisitorsFirst) {
  Finished f;
  f.P(1, 1).ShortName = "Abel";
  f.P(1, 4).ShortName = "Boyd";
  f.P(1, 6).ShortName = "Cole";
  f.P(2, 1).ShortName = "Dorn";
  f.P(2, 2).ShortName = "Ezra Quintavious";
  // Both leaders reach 25, as 2 * 10 + 5 and 2 * 12 + 1. The search goes through the visitors
  // first and takes a later player only for a greater value, so Boyd keeps the lead.
  f.P(1, 4).Stats[2].FieldGoalsMade = 10;  // 25 points
  f.P(1, 4).Stats[2].FreeThrowsMade = 5;
  f.P(2, 1).Stats[2].FieldGoalsMade = 12;  // 25 points, later
  f.P(2, 1).Stats[2].FreeThrowsMade = 1;
  f.P(1, 6).Stats[2].Rebounds = 9;  // the same count on one side: the lower slot
  f.P(1, 1).Stats[2].Rebounds = 9;
  f.P(2, 2).Stats[2].Assists = 112;
  EXPECT_EQ(GameLeaderText(*f.s, LeaderStat::Points), "Boyd 25             ");
  EXPECT_EQ(GameLeaderText(*f.s, LeaderStat::Rebounds), "Abel 9              ");
  // Sixteen letters, a blank and three digits fill the twenty characters exactly.
  EXPECT_EQ(GameLeaderText(*f.s, LeaderStat::Assists), "Ezra Quintavious 112");
  EXPECT_EQ(GameLeaderText(*f.s, LeaderStat::Blocks), std::string(20, ' '));  // nobody blocked a shot
}

TEST(ResultsEntry, TheScheduleEntryTakesTheGameAndTheRecordsAfterIt) {
  Finished f;
  f.s->league.ScheduleIndex = 2;
  f.s->game.ScheduledGame = true;
  f.s->game.Side(1).GameScores = 101;
  f.s->game.Side(2).GameScores = 99;
  f.s->game.Side(1).CoachTypes = "C";
  f.s->game.Side(2).CoachTypes = "C";
  // The entry prints the table's wins and losses as they stand and does not add this game, so the
  // team records have to be brought up to date before the entry is filled.
  f.Team(1).Wins = 9;
  f.Team(1).Losses = 10;
  f.Team(2).Wins = 12;
  f.Team(2).Losses = 3;
  f.P(2, 3).ShortName = "Stealer";
  f.P(2, 3).Stats[2].Steals = 4;
  f.Entry(2).Overtime = 1;  // kept: only an overtime game sets it
  FillScheduleEntry(*f.s, f.work);
  const ScheduleGameRecord& e = f.Entry(2);
  EXPECT_EQ(e.Status, "P");
  EXPECT_EQ(e.CoachTypes, (std::array<std::string, 2>{"C", "C"}));
  EXPECT_EQ(e.Scores, (std::array<std::int16_t, 2>{101, 99}));
  EXPECT_EQ(e.WinLossRecords, (std::array<std::string, 2>{"  9-10 ", " 12-3  "}));
  EXPECT_EQ(e.StealsLeader, "Stealer 4           ");
  EXPECT_EQ(e.BlocksLeader, std::string(20, ' '));
  EXPECT_EQ(e.PlayoffGame, "N");
  EXPECT_EQ(e.Overtime, 1);
  EXPECT_EQ(f.Entry(1).Status, "");  // no other entry is touched
}

TEST(ResultsEntry, AWatchedOrCoachedGameReleasesTheSelectedGames) {
  struct Case {
    const char* visitor;
    const char* home;
    int view;
    // One human coach, on either side, or the setting to view computer games is enough to release
    // the selected games. A game between two computer coaches that nobody watches leaves the
    // selection alone.
    bool released;
  } cases[] = {{"C", "C", 0, false}, {"H", "C", 0, true}, {"C", "H", 0, true}, {"C", "C", 1, true}};
  for (const Case& c : cases) {
    Finished f;
    f.s->league.ScheduleIndex = 2;
    f.s->game.Side(1).CoachTypes = c.visitor;
    f.s->game.Side(2).CoachTypes = c.home;
    f.s->settings.SettingsRecord.ViewComputerGames = static_cast<std::uint8_t>(c.view);
    f.Entry(1).Status = "N";
    // The game's own entry is selected as well, but it becomes "P" as the one just played and must
    // not appear among the released ones. Entry 3 has been played already and keeps its status.
    f.Entry(2).Status = "N";
    f.Entry(3).Status = "P";
    FillScheduleEntry(*f.s, f.work);
    SCOPED_TRACE(std::string(c.visitor) + c.home + std::to_string(c.view));
    EXPECT_EQ(f.Entry(1).Status, c.released ? "U" : "N");
    EXPECT_EQ(f.Entry(2).Status, "P");
    EXPECT_EQ(f.Entry(3).Status, "P");
    EXPECT_EQ(f.work.releasedSelections, c.released ? std::vector<int>{1} : std::vector<int>{});
  }
}

// The results record of a 9-10 visitor's overtime win, field by field as SCORES holds it.
TEST(ResultsEntry, TheResultsRecordMatchesItsGoldenBytes) {
  Finished f;
  Game& g = f.s->game;
  g.Period = 5;
  g.BoxFileName = "BOX1.BOX";
  f.work.savedDate = "11-20-2025";
  g.Side(1).GameScores = 104;
  g.Side(2).GameScores = 103;
  f.Team(1).Wins = 9;
  f.Team(1).Losses = 10;
  f.Team(2).Wins = 10;
  f.Team(2).Losses = 9;
  f.P(1, 2).ShortName = "Visitor";
  f.P(2, 1).ShortName = "Home";
  f.P(1, 2).Stats[2].FieldGoalsMade = 11;  // 30 points, tied by the home player: the visitor leads
  f.P(1, 2).Stats[2].ThreesMade = 3;
  f.P(1, 2).Stats[2].FreeThrowsMade = 5;
  f.P(2, 1).Stats[2].FieldGoalsMade = 15;
  f.P(2, 1).Stats[2].Rebounds = 14;
  StatLine& v = g.Side(1).TeamGameStatLines;
  // The record stores each total in one byte. The excess is cut to 255 and reported with a note
  // rather than wrapped round, which would give 44. It is the one total past the limit, so exactly
  // one note is expected.
  v.FieldGoalsAttempted = 300;  // past a byte: held at 255
  v.FieldGoalsMade = 40;
  v.ThreesAttempted = 20;
  v.ThreesMade = 7;
  v.FreeThrowsAttempted = 25;
  v.FreeThrowsMade = 17;
  v.Rebounds = 44;
  v.Assists = 22;
  v.Turnovers = 13;
  v.Steals = 8;
  v.Blocks = 5;
  v.PersonalFouls = 21;
  // Rebounds and turnovers credited to the team are added to the players' sums: 44 + 6 = 50 and 13
  // + 2 = 15 for the visitor, 40 + 3 = 43 rebounds for the home side.
  g.Side(1).TeamRebounds = 6;
  g.Side(1).TeamTurnovers = 2;
  StatLine& h = g.Side(2).TeamGameStatLines;
  h.FieldGoalsAttempted = 88;
  h.FieldGoalsMade = 41;
  h.Rebounds = 40;
  h.Turnovers = 15;
  g.Side(2).TeamRebounds = 3;
  // Starts from an empty record, so that the fields this step does not set encode as blanks or
  // zeros, as the expected bytes below have them.
  f.work.result = ScheduleGameRecord{};
  FillResultsRecord(*f.s, f.work);
  EXPECT_EQ(g.Side(1).WinLossTexts, "9-10");
  EXPECT_EQ(g.Side(2).WinLossTexts, "10-9");
  ASSERT_EQ(f.work.notes.size(), 1u);
  EXPECT_EQ(f.work.notes[0], "A team total of the results record is held at 255, the most its field holds.");

  std::string expected(200, '\0');
  const auto put = [&](std::size_t at, std::string_view text) { expected.replace(at, text.size(), text); };
  // Numbers of two bytes are stored low byte first, so a score of 104 is 104 followed by 0.
  const auto putI16 = [&](std::size_t at, int v) {
    expected[at] = static_cast<char>(v & 0xFF);
    expected[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  put(2, "  ");  // coach types: not set
  expected[4] = 3;  // March
  expected[5] = 5;
  put(8, "11-20-2025  ");
  put(20, "Visitor 30          ");
  put(40, "Home 14             ");
  put(60, std::string(20, ' '));  // nobody had an assist
  put(80, " ");
  putI16(81, 104);
  putI16(83, 103);
  // The plain texts are padded on the right to seven characters each, unlike the schedule entry,
  // where the wins are aligned as well.
  put(85, "9-10   10-9   ");
  put(99, "BOX1.BOX       ");
  putI16(114, f.s->SideTeams[1]);
  putI16(116, f.s->SideTeams[2]);
  put(119, "N");
  expected[120] = 1;
  put(121, std::string(41, ' '));  // steals and blocks leaders, and the code after them: not set
  const int visitorTotals[12] = {255, 40, 20, 7, 25, 17, 50, 22, 15, 8, 5, 21};
  const int homeTotals[12] = {88, 41, 0, 0, 0, 0, 43, 0, 15, 0, 0, 0};
  for (int stat = 0; stat < 12; ++stat) {
    // The two sides' totals alternate, visitor first: the first pair lies at 163 and 164, and
    // rebounds, the seventh pair, at 175 and 176. The byte at 162 is not part of a pair and stays
    // zero.
    expected[static_cast<std::size_t>(162 + 2 * stat + 1)] = static_cast<char>(visitorTotals[stat]);
    expected[static_cast<std::size_t>(162 + 2 * stat + 2)] = static_cast<char>(homeTotals[stat]);
  }
  put(188, "R");
  put(189, std::string(11, ' '));
  const std::vector<std::uint8_t> bytes = EncodeRecord(f.work.result);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST(ResultsEntry, AScheduledGameTakesItsEntrysGameType) {
  Finished f;
  f.s->league.ScheduleIndex = 3;
  f.Entry(3).GameType = "P";
  f.work.result = ScheduleGameRecord{};
  FillResultsRecord(*f.s, f.work);
  EXPECT_EQ(f.work.result.GameType, "P");
  EXPECT_EQ(f.work.result.Overtime, 0);
  // The result is not cleared between the calls, so the second one must overwrite the "P" of the
  // first. Without a schedule entry the type is "R".
  f.s->league.ScheduleIndex = 0;
  FillResultsRecord(*f.s, f.work);
  EXPECT_EQ(f.work.result.GameType, "R");
}
