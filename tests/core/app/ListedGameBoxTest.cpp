// The front page's listed finished games: which click opens which box, and the box report a
// stored box gives, with its scoring summary under both clock rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../data/LeagueFileTestUtil.h"
#include "app/ListedGameBox.h"
#include "session/Session.h"
#include "season/BoxViewReport.h"
#include "data/GameBoxRecord.h"

namespace zo::test {
namespace {

using Place = ListedGamePlace;

// Recent games and leader labels need a name ending in .BOX and do nothing while a session is
// open. Top scoring games need only a name starting with BOX, work with a session open and ask to
// close it even when nothing opens. Case is ignored in the test but kept in the result, and outer
// blanks are trimmed.
TEST(ListedGameBox, ClickResolvesToABoxOrNothing) {
  struct Case {
    Place place;
    const char* cell;
    bool sessionOpen;
    const char* box;  // the box that opens ("" for nothing)
    // Only a name that passes its place's own test gets this far: "../other/BOX1.BOX" ends in .BOX
    // and earns a message, while "BOX12.TXT" is dropped silently.
    bool message;     // a taken name that is no plain file name
    bool closes;
  };
  const Case cases[] = {
      {Place::RecentGames, "BOX12.BOX", false, "BOX12.BOX", false, false},
      {Place::RecentGames, "box12.Box", false, "box12.Box", false, false},
      {Place::RecentGames, "  BOX3.BOX  ", false, "BOX3.BOX", false, false},
      {Place::RecentGames, "", false, "", false, false},
      {Place::RecentGames, "BOX12.TXT", false, "", false, false},
      {Place::RecentGames, "BOX", false, "", false, false},
      {Place::RecentGames, "BOX12.BOX", true, "", false, false},
      {Place::RecentGames, "../other/BOX1.BOX", false, "", true, false},
      {Place::RecentGames, "C:\\LEAGUE\\BOX1.BOX", false, "", true, false},
      {Place::TopScoringGames, "box12.box", true, "box12.box", false, true},
      {Place::TopScoringGames, "BOXSCORE", false, "BOXSCORE", false, true},
      {Place::TopScoringGames, "  BOX5.BOX", false, "BOX5.BOX", false, true},
      {Place::TopScoringGames, "GAME1.BOX", false, "", false, true},
      {Place::TopScoringGames, "", true, "", false, true},
      {Place::TopScoringGames, "BOX/../../etc/passwd", false, "", true, true},
      {Place::LeaderLabel, " BOX7.BOX ", false, "BOX7.BOX", false, false},
      {Place::LeaderLabel, "BOX7.BOX", true, "", false, false},
      {Place::LeaderLabel, "BOX7", false, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cell) + (c.sessionOpen ? " (session open)" : ""));
    const ListedGameBox got = ResolveListedGameBox(c.place, c.cell, c.sessionOpen);
    EXPECT_EQ(got.BoxFileName, c.box);
    // The table checks only whether there is a message; its exact wording is checked once after
    // the loop.
    EXPECT_EQ(!got.Message.empty(), c.message) << got.Message;
    EXPECT_EQ(got.ClosesGameSession, c.closes);
  }
  EXPECT_EQ(ResolveListedGameBox(Place::RecentGames, "../x/BOX1.BOX", false).Message,
            "The box file name \"../x/BOX1.BOX\" is not a file of the league folder.");
}

// A stored box of three text lines and five baskets: clocks over two minutes, under two
// minutes, under a minute, a started last second and whole seconds; a scorer whose name and
// points pass 18 characters; a kind letter without a text.
GameBoxRecord GoldenBox() {
  GameBoxRecord box;
  // The count bounds the text, so the fourth line, index 3, must not appear in the report.
  box.TextLineCount = 3;
  box.TextLines[0] = FixedText("Boston 101, New York 99 (OT)", 85);
  box.TextLines[1] = FixedText("", 85);
  // The report drops the trailing blanks and keeps the leading ones.
  box.TextLines[2] = FixedText("  Bird 30 points   ", 85);
  box.TextLines[3] = FixedText("never shown", 85);
  box.ScoringLogMarker = GameBoxRecord::kMarker;
  box.ScoringLogCount = 5;
  box.TeamAbbreviations = {"BOS", "NY "};
  box.PlayerNames[0][0] = FixedText("Bird", 15);
  box.PlayerNames[0][4] = FixedText("Longlastname-Jr", 15);
  box.PlayerNames[1][2] = FixedText("Ewing", 15);
  // The first two numbers pick the scorer, counted from 1: player 1 of team 1 is
  // PlayerNames[0][0]. Then come both scores, the period, the clock in tenths of a second, the
  // kind and the scorer's points. 3650 tenths are 365 seconds, shown as 6:05.
  box.ScoringLog[0] = {1, 1, 2, 0, 1, 3650, "O", 2};
  box.ScoringLog[1] = {3, 2, 2, 3, 2, 625, "3", 3};
  // "Longlastname-Jr 104" has 19 characters and is cut to 18, so the report shows 10 points.
  box.ScoringLog[2] = {5, 1, 50, 48, 4, 83, "F", 104};
  box.ScoringLog[3] = {1, 1, 52, 48, 4, 4, "K", 30};
  box.ScoringLog[4] = {3, 2, 101, 99, 5, 450, "x", 14};
  return box;
}

struct BoxFolder {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  BoxFolder() {
    s->league.LeagueFolder = FreshLeagueFolder();
    s->settings.SettingsRecord.BoxScoringPlays = 1;
    const auto bytes = EncodeGameBox(GoldenBox());
    // The file is written in upper case and one test asks for "box12.box", so the lookup has to
    // ignore case.
    WriteFileBytes(std::filesystem::path(s->league.LeagueFolder) / "BOX12.BOX", std::string(bytes.begin(), bytes.end()));
  }
  std::vector<std::string> Lines(std::string_view name) {
    const BoxViewReport report = BuildBoxViewReport(*s, name);
    // A failed load is recorded with its message but does not stop the test; the comparison of
    // lines then fails as well.
    EXPECT_TRUE(report.Loaded) << report.Message;
    return report.Lines;
  }
};

// Tenths show only under two minutes: 625 becomes 1:02.5 and 83 becomes 08.3, while 3650 stays
// 6:05. The letter x has no text, so it is printed as it is, without the padding the known kinds
// get.
TEST(ListedGameBox, GoldenBoxReportWithTenths) {
  BoxFolder f;
  f.s->league.RulesRecord.DisplayTenths = 1;
  EXPECT_EQ(f.Lines("box12.box"), (std::vector<std::string>{
                                       "Boston 101, New York 99 (OT)",
                                       "",
                                       "  Bird 30 points",
                                       " Q   Time BOS-NY  Scoring",
                                       " 1   6:05   2-0   BOS Bird 2             Outside     ",
                                       " 2 1:02.5   2-3    NY Ewing 3            Three       ",
                                       " 4   08.3  50-48  BOS Longlastname-Jr 10 Free Throw  ",
                                       " 4   00.4  52-48  BOS Bird 30            Dunk        ",
                                       " 5   45.0 101-99   NY Ewing 14           x",
                                   }));
}

// Whole seconds drop the tenths, so 625 gives 1:02 and 83 gives :08. The exception is a started
// last second: 4 tenths show as :01, not :00.
TEST(ListedGameBox, GoldenBoxReportWithoutTenthsOrSummary) {
  BoxFolder f;
  f.s->league.RulesRecord.DisplayTenths = 0;
  const std::vector<std::string> lines = f.Lines("BOX12.BOX");
  // Three text lines, a heading and five baskets make nine. This must stop the test on a mismatch,
  // because begin() + 4 would run past the end of a shorter list.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), (std::vector<std::string>{
                                                                          " 1   6:05   2-0   BOS Bird 2             Outside     ",
                                                                          " 2   1:02   2-3    NY Ewing 3            Three       ",
                                                                          " 4    :08  50-48  BOS Longlastname-Jr 10 Free Throw  ",
                                                                          " 4    :01  52-48  BOS Bird 30            Dunk        ",
                                                                          " 5    :45 101-99   NY Ewing 14           x",
                                                                      }));
  // The summary switched off: the box text alone.
  f.s->settings.SettingsRecord.BoxScoringPlays = 0;
  EXPECT_EQ(f.Lines("BOX12.BOX"), (std::vector<std::string>{"Boston 101, New York 99 (OT)", "", "  Bird 30 points"}));
}

}  // namespace
}  // namespace zo::test
