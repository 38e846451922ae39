/*
 * Fills a session with a small log of game events, has it turned into text lines, and compares
 * them whole with the expected report. The tests start from the same helper, so each gets its own
 * session and may change it freely. Building the lines also writes display words back into the
 * log, so the first test checks the stored codes and then builds the report again. The last test
 * goes through the report file on disk, once with a folder that takes it and once with one that
 * does not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/Session.h"
#include "data/ReportFile.h"
#include "season/GameEventLogReport.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

GameEventRecord Event(int period, const char* clock, const char* score, const char* team, const char* player,
                      const char* kind, const char* code, const char* detail) {
  GameEventRecord e;
  e.Period = static_cast<std::uint8_t>(period);
  e.ClockText = clock;
  e.ScoreText = score;
  e.TeamAbbreviation = team;
  e.PlayerName = player;
  e.PlayKind = kind;
  e.EventCode = code;
  e.Detail = detail;
  return e;
}

// The log is filled from index 1, so event i of the array lands in slot i + 1 and GameEventCount
// is also the last used index. SeasonMonth 7 picks the month name set just above it, which gives
// the title its "March 9".
std::unique_ptr<Session> LoggedGame() {
  auto s = test::MakeTestGame();
  Game& g = s->game;
  s->league.Phrases.MonthNames[7] = "March";
  g.SeasonMonth = 7;
  g.GameDay = 9;
  g.Side(1).GameScores = 101;
  g.Side(2).GameScores = 99;
  const GameEventRecord events[] = {
      Event(1, "12:00", "  0-0", "Mar", "Varnell", "jumpball", "JUMPBA", ""),
      Event(1, "11:41", "  2-0", "Ash", "Quillby", "Inside", "G", "assist Daskin"),
      Event(2, "7:02", " 40-38", "Mar", "Daskin", "timeout", "FORCED", ""),
      Event(5, "0:00.4", "101-99", "Ash", "Ostrander", "Three/2", "SHOTCL", "a long description that is cut"),
      Event(12, "4:59", "101-99", "Ash", "Penhallow", "Foul", "2XPF", ""),
      Event(12, "4:58", "101-99", "Mar", "Tennant", "Delay", "DELAY ", ""),
  };
  g.GameEventCount = static_cast<std::int16_t>(std::size(events));
  for (std::size_t i = 0; i < std::size(events); ++i) g.GameEventLog[i + 1] = events[i];
  return s;
}

}  // namespace

// The title, a rule between periods (not before the first event), the display words in the code
// column and the kind of play capitalised; a two-digit period makes its line one longer.
TEST(GameEventLogReport, LinesRulesAndDisplayWords) {
  auto s = LoggedGame();
  const std::vector<std::string> lines = GameEventLogLines(*s);
  const std::string rule(79, '-');
  // Ten lines: the title, six events and three rules, one at each change of period (1 to 2, 2 to
  // 5, 5 to 12). The long detail ends after 25 characters.
  const std::vector<std::string> expected = {
      " Ashbury 101 Marrow Bay 99     March 9",
      " 1  12:00    0-0   Mar Varnell      Jumpball   Jump                            ",
      " 1  11:41    2-0   Ash Quillby      Inside     G      assist Daskin            ",
      rule,
      " 2  7:02    40-38  Mar Daskin       Timeout    Time                            ",
      rule,
      " 5  0:00.4 101-99  Ash Ostrander    Three/2    Clock  a long description that i",
      rule,
      " 12  4:59   101-99  Ash Penhallow    Foul       Double                          ",
      " 12  4:58   101-99  Mar Tennant      Delay      Delay                           ",
  };
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  EXPECT_EQ(lines[6].size(), 79u);
  EXPECT_EQ(lines[8].size(), 80u);

  // The display words are stored back; a second report shows them unchanged.
  const Game& g = s->game;
  EXPECT_EQ(g.GameEventLog[1].EventCode, "Jump");
  EXPECT_EQ(g.GameEventLog[3].EventCode, "Time");
  EXPECT_EQ(g.GameEventLog[4].EventCode, "Clock");
  EXPECT_EQ(g.GameEventLog[5].EventCode, "Double");
  EXPECT_EQ(g.GameEventLog[6].EventCode, "Delay");
  // A code without a display word stays as it was logged.
  EXPECT_EQ(g.GameEventLog[2].EventCode, "G");
  EXPECT_EQ(GameEventLogLines(*s), lines);
}

TEST(GameEventLogReport, NoEventsGiveTheTitleOnly) {
  auto s = LoggedGame();
  // The six records stay in the log; the count alone decides what is listed.
  s->game.GameEventCount = 0;
  EXPECT_EQ(GameEventLogLines(*s), std::vector<std::string>{" Ashbury 101 Marrow Bay 99     March 9"});
}

TEST(GameEventLogReport, WritesTheReportFile) {
  auto s = LoggedGame();
  s->league.LeagueFolder = test::FreshFolder("log").string() + "/";
  const ReportWriteResult result = WriteGameEventLog(*s);
  ASSERT_TRUE(result.Written) << result.Message;
  EXPECT_EQ(s->game.ReportKind, "PLAY-BY-PLAY");
  EXPECT_EQ(ReadReportLines(ReportFilePath(s->league)).size(), 10u);

  // The "missing" folder is not created, so the write must fail, and its message must also be the
  // last entry of the box log.
  s->league.LeagueFolder = (test::FreshFolder("gone") / "missing").string() + "/";
  const ReportWriteResult failed = WriteGameEventLog(*s);
  EXPECT_FALSE(failed.Written);
  EXPECT_EQ(s->box.Log.back(), failed.Message);
}
