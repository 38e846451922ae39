// The card's injury history read from the league's injury log, and the web search's query.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerRecord.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "teams/PlayerCardModel.h"
#include "teams/PlayerInjuryHistory.h"

namespace zo {
namespace {

// Team numbers pick the club's abbreviation: 5 is CHI and 7 is BOS, the two that the log lines
// carry. The last name ends in a blank, so a match with the log needs the record's names trimmed.
struct InjuryFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;
  PlayerRecord player;

  InjuryFixture() {
    s.league.LeagueFolder = test::FreshFolder("h-card2-injuries").string();
    s.league.TeamTable[5].Abbreviation = "CHI";
    s.league.TeamTable[7].Abbreviation = "BOS";
    player.FirstName = "John";
    player.LastName = "Smith ";
    player.TeamNumber = 5;
  }
  std::filesystem::path Log() const { return std::filesystem::path(s.league.LeagueFolder) / "ZoInjuryHistory"; }
  // Binary mode lets the "\r\n" in a test line reach the log unchanged on Windows as well. The
  // stream is a temporary, so the file is closed before the code under test reads it.
  void WriteLog(const std::string& text) { std::ofstream(Log(), std::ios::binary) << text; }
};

TEST_F(InjuryFixture, ReportListsHisInjuriesWithHisTeam) {
  WriteLog(
      "November 3,CHI,PG,John Smith,November 10,Sprained Ankle\n"
      "December 1,BOS,PG,John Smith,December 20,Broken Wrist\n"            // a former club
      "January 4, chi ,PG,  JOHN SMITH  ,January 30,Strained Hamstring\r\n"  // case and blanks
      "February 2,CHI,PG,John Smith,February 9\n"                          // a short line
      "February 12,CHI,SF,John Smithson,February 19,Bruised Knee\n"
      "March 1,CHI,PG,John Smith,March 8,Back Spasms\n");
  const std::vector<std::string> want = {
      "John Smith Injury History",
      "",
      "Injury Date  Return          Type",
      "November 3   November 10     Sprained Ankle",
      "January 4    January 30      Strained Hamstring",
      "March 1      March 8         Back Spasms",
  };
  // Team 5 keeps three of the six lines. The BOS line belongs to another club, the February 2 line
  // has no injury type, and John Smithson shows that the whole name must match, not just its
  // start.
  EXPECT_EQ(PlayerInjuryReport(s, player, 5), want);
  EXPECT_TRUE(InjuryHistoryFound(s, player, 5));
  EXPECT_TRUE(InjuryHistoryFound(s, player, 7));
  EXPECT_EQ(PlayerInjuries(s, player, 7).size(), 1u);
  // Team 0 has no abbreviation set in this fixture, and no log line is matched to it.
  EXPECT_FALSE(InjuryHistoryFound(s, player, 0));
  player.TeamNumber = 999;  // a free agent has no card button
  EXPECT_FALSE(InjuryHistoryFound(s, player, 5));
}

TEST_F(InjuryFixture, MissingLogGivesTheHeadingAndCreatesNothing) {
  // The three lines are the name heading, a blank line and the column titles, the same three that
  // open a full report.
  const std::vector<std::string> lines = PlayerInjuryReport(s, player, 5);
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(Log()));
  EXPECT_FALSE(InjuryHistoryFound(s, player, 5));
  // An empty log that exists must read the same as a missing one.
  WriteLog("");
  EXPECT_EQ(PlayerInjuryReport(s, player, 5).size(), 3u);
}

TEST(PlayerWebSearch, QueryEndsWithTheSeason) {
  PlayerRecord p;
  p.FirstName = " Earl ";
  p.LastName = "O'Neal & Sons #2";
  p.SeasonYear = 1996;
  EXPECT_EQ(PlayerWebSearchText(p), "basketball statistics Earl O'Neal & Sons #2 Basketball 1996");
}

}  // namespace
}  // namespace zo
