// Power ratings and the standings counters of a finished league game, on a game in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "season/PostGameUpdate.h"
#include "season/StandingsUpdate.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

// Two teams with empty standings counters, in different divisions and conferences.
struct Standing {
  std::unique_ptr<Session> s = test::MakeTestGame();
  LeagueCommit commit{test::FreshFolder("standings")};
  // Built from commit, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  PostGameWork work{commit};

  // Puts the teams on a blank record that keeps just city and abbreviation, so that a test can
  // expect exact counts. Giving each side its own number as division and conference keeps the
  // division and conference counters at zero until a test makes the two equal.
  Standing() {
    s->game.GameMode = "L";
    s->league.RulesRecord.PeriodsPerGame = 4;
    s->game.Period = 4;
    for (int side = 1; side <= 2; ++side) {
      TeamRecord fresh;
      fresh.City = Team(side).City;
      fresh.Abbreviation = Team(side).Abbreviation;
      Team(side) = fresh;
      s->league.Structure.TeamDivisions[Number(side)] = static_cast<std::int16_t>(side);
      s->league.Structure.TeamConferences[Number(side)] = static_cast<std::int16_t>(side);
    }
  }
  // Side 1 is the visitor and side 2 the home team; SideTeams turns the side into the index of the
  // league's tables. Team returns a reference into that table, so what a test sets there is what
  // the update reads and changes.
  std::size_t Number(int side) const { return static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(side)]); }
  TeamRecord& Team(int side) { return s->league.TeamTable[Number(side)]; }
  // Left out, the halftime scores are 0-0, a tie, which counts in none of the halftime records.
  void Score(int visitor, int home, int halfVisitor = 0, int halfHome = 0) {
    s->game.Side(1).GameScores = static_cast<std::int16_t>(visitor);
    s->game.Side(2).GameScores = static_cast<std::int16_t>(home);
    s->game.Side(1).HalftimeScores = static_cast<std::int16_t>(halfVisitor);
    s->game.Side(2).HalftimeScores = static_cast<std::int16_t>(halfHome);
  }
};

using Four = std::array<std::uint8_t, 4>;
using Two = std::array<std::uint8_t, 2>;

}  // namespace

TEST(PowerRatings, TheVisitorsMarginIsDampedByItsSizeThenRaisedByOne) {
  struct Case {
    int visitor, home;
    double margin;
  } cases[] = {
      {120, 80, 21},  {80, 120, -19}, {109, 100, 10}, {110, 100, 10}, {114, 100, 13.6}, {115, 100, 13},
      {119, 100, 16.2}, {120, 100, 15}, {125, 100, 16}, {129, 100, 18.4}, {100, 100, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RatedMargin(c.visitor, c.home), c.margin, 1e-9) << c.visitor << "-" << c.home;
}

// The distance between margin and expected spread picks the step: 0.3 up to 3 points, 0.5 from 4,
// 0.7 from 7 and 0.9 from 10. Games played scale it by 1 up to 9 games, 0.9 from 10, 0.8 from 20
// and 0.7 from 30. So a miss by 7 after 19 games gives -0.7 * 0.9 = -0.63.
TEST(PowerRatings, TheChangeGrowsWithTheBeatenSpreadAndShrinksWithGamesPlayed) {
  struct Case {
    double margin, expected;
    int games;
    double change;
  } cases[] = {
      {6, 0, 0, 0.5},      // won by 5 against an even spread
      {0, 0, 0, -0.3},     // exactly meets the spread: still loses
      {3, 0, 9, 0.3},      {4, 0, 9, 0.5},   {7, 0, 9, 0.7},    {10, 0, 9, 0.9},
      {-4, 0, 10, -0.45},  {-7, 0, 19, -0.63}, {-10, 0, 20, -0.72}, {-3, 0, 29, -0.24},
      {20, 0, 30, 0.63},   // at most 0.63 after 30 games
      {5, 6, 0, -0.3},     {2, 6, 0, -0.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PowerRatingChange(c.margin, c.expected, c.games), c.change, 1e-9)
        << c.margin << " against " << c.expected << " after " << c.games;
}

TEST(PowerRatings, BothTeamsMoveAgainstTheSpreadOfTheGame) {
  Standing f;
  f.Team(1).PowerRating = 80;
  f.Team(2).PowerRating = 90;
  // The spread alone sets what is expected; the 80 and 90 ratings do not enter. The visitor beats
  // an even spread by 6 and gains 0.5, while the home side misses it by 6 and loses 0.5.
  f.s->game.PointSpread = 0;
  f.Score(100, 95);  // visitor by 5: M = 6
  UpdatePowerRatings(*f.s, f.work);
  EXPECT_DOUBLE_EQ(f.Team(1).PowerRating, 80.5);
  EXPECT_DOUBLE_EQ(f.Team(2).PowerRating, 89.5);

  // The changes do not have to cancel out: a margin of exactly the spread counts as a miss, so
  // here both sides lose 0.3.
  f.Team(1).PowerRating = f.Team(2).PowerRating = 50;
  f.Score(99, 100);  // visitor by -1: M = 0 for both sides
  UpdatePowerRatings(*f.s, f.work);
  EXPECT_DOUBLE_EQ(f.Team(1).PowerRating, 49.7);
  EXPECT_DOUBLE_EQ(f.Team(2).PowerRating, 49.7);

  // A home favourite by 8 who wins by 15 (11 after damping and the visitor's point) beats the
  // spread by 3; it has 20 games behind it.
  f.Team(1).PowerRating = f.Team(2).PowerRating = 0;
  // Twenty games shrink the home side's step to 0.3 * 0.8 = 0.24, while the visitor, with none,
  // moves by the full 0.3.
  f.Team(2).Wins = 20;
  f.s->game.PointSpread = -8;
  f.Score(85, 100);
  UpdatePowerRatings(*f.s, f.work);
  EXPECT_NEAR(f.Team(2).PowerRating, 0.8 * 0.3, 1e-12);
  EXPECT_NEAR(f.Team(1).PowerRating, -0.3, 1e-12);
}

// The hundred-point record holds wins and losses when the team itself scored 100 or more, then
// wins and losses when its opponent did. So at 100-99 the winner counts in the first place and the
// loser in the fourth. A close game is one of up to 3 points and a blowout one of 10 or more, as
// 99-96 against 99-95 and 110-100 against 109-100 show.
TEST(Standings, ScoresCountInTheSplitRecordsOfWinnerAndLoser) {
  struct Case {
    const char* what;
    int visitor, home;
    Four winnerHundred, loserHundred;
    bool close, blowout;
  } cases[] = {
      {"105-100", 105, 100, {1, 0, 1, 0}, {0, 1, 0, 1}, false, false},
      {"100-99", 100, 99, {1, 0, 0, 0}, {0, 0, 0, 1}, true, false},
      {"99-100 at home", 99, 100, {1, 0, 0, 0}, {0, 0, 0, 1}, true, false},
      {"110-100", 110, 100, {1, 0, 1, 0}, {0, 1, 0, 1}, false, true},
      {"109-100", 109, 100, {1, 0, 1, 0}, {0, 1, 0, 1}, false, false},
      {"99-96", 99, 96, {0, 0, 0, 0}, {0, 0, 0, 0}, true, false},
      {"99-95", 99, 95, {0, 0, 0, 0}, {0, 0, 0, 0}, false, false},
      {"111-99", 111, 99, {1, 0, 0, 0}, {0, 0, 0, 1}, false, true},
  };
  for (const Case& c : cases) {
    // Built anew for every case, because the update adds to the counters and a reused league would
    // carry the last game's over.
    Standing f;
    f.Score(c.visitor, c.home);
    UpdateStandings(*f.s, f.work);
    const int winner = c.visitor > c.home ? 1 : 2;
    const TeamRecord& w = f.Team(winner);
    const TeamRecord& l = f.Team(3 - winner);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WinnerSideOf(*f.s), winner);
    EXPECT_EQ(w.HundredPointRecord, c.winnerHundred);
    EXPECT_EQ(l.HundredPointRecord, c.loserHundred);
    // Both branches are cast so that the conditional stays a std::uint8_t; with a plain int it
    // would be a narrowing conversion inside the braces.
    EXPECT_EQ(w.CloseGameRecord, (Two{c.close ? std::uint8_t(1) : std::uint8_t(0), 0}));
    EXPECT_EQ(l.CloseGameRecord, (Two{0, c.close ? std::uint8_t(1) : std::uint8_t(0)}));
    EXPECT_EQ(w.BlowoutRecord, (Two{c.blowout ? std::uint8_t(1) : std::uint8_t(0), 0}));
    EXPECT_EQ(l.BlowoutRecord, (Two{0, c.blowout ? std::uint8_t(1) : std::uint8_t(0)}));
    EXPECT_EQ(w.Wins, 1);
    EXPECT_EQ(w.Losses, 0);
    EXPECT_EQ(l.Losses, 1);
    EXPECT_EQ(l.Wins, 0);
    // The fixture ends in period 4 of 4, so no overtime may be counted.
    EXPECT_EQ(w.OvertimeRecord, (Two{0, 0}));
  }
}

// The halftime record holds wins and losses after leading at the half, then wins and losses after
// trailing. The record against winning teams is laid out alike: wins and losses against winning
// teams, then against losing ones.
TEST(Standings, OvertimeHalftimeAndTheOpponentsRecordBeforeTheGame) {
  struct Case {
    const char* what;
    int halfVisitor, halfHome;
    Four winnerHalf, loserHalf;
  } cases[] = {
      {"led at the half", 50, 40, {1, 0, 0, 0}, {0, 0, 0, 1}},
      {"trailed at the half", 40, 50, {0, 0, 1, 0}, {0, 1, 0, 0}},
      {"tied at the half", 45, 45, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Standing f;
    // A fifth period in a league of four makes this an overtime game.
    f.s->game.Period = 5;
    // The winner was at .500 (a winning team), the loser below it.
    f.Team(1).Wins = 3;
    f.Team(1).Losses = 3;
    f.Team(2).Wins = 2;
    f.Team(2).Losses = 5;
    f.Score(101, 99, c.halfVisitor, c.halfHome);
    UpdateStandings(*f.s, f.work);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.Team(1).HalftimeRecord, c.winnerHalf);
    EXPECT_EQ(f.Team(2).HalftimeRecord, c.loserHalf);
    EXPECT_EQ(f.Team(1).OvertimeRecord, (Two{1, 0}));
    EXPECT_EQ(f.Team(2).OvertimeRecord, (Two{0, 1}));
    EXPECT_EQ(f.Team(1).VsWinningTeamsRecord, (Four{0, 0, 1, 0}));  // beat a losing team
    EXPECT_EQ(f.Team(2).VsWinningTeamsRecord, (Four{0, 1, 0, 0}));  // lost to a winning team
    EXPECT_EQ(f.Team(1).Wins, 4);
    EXPECT_EQ(f.Team(2).Losses, 6);
  }
}

// A streak is positive for wins and negative for losses. A result of the other kind starts again
// at 1 or -1 instead of stepping towards zero, so a winner at -3 goes to 1, not -2.
TEST(Standings, StreaksTurnOverAndGrow) {
  struct Case {
    int winnerBefore, loserBefore, winnerAfter, loserAfter;
  } cases[] = {{-3, 4, 1, -1}, {2, -2, 3, -3}, {0, 0, 1, -1}};
  for (const Case& c : cases) {
    Standing f;
    f.Team(2).Streak = static_cast<std::int16_t>(c.winnerBefore);
    f.Team(1).Streak = static_cast<std::int16_t>(c.loserBefore);
    f.Score(90, 95);
    UpdateStandings(*f.s, f.work);
    EXPECT_EQ(f.Team(2).Streak, c.winnerAfter) << c.winnerBefore;
    EXPECT_EQ(f.Team(1).Streak, c.loserAfter) << c.loserBefore;
  }
}

TEST(Standings, HomeNeutralDivisionAndConferenceRecords) {
  struct Case {
    const char* what;
    bool neutral, sameDivision, sameConference;
    int visitor, home;
  } cases[] = {
      {"visitor wins at home court", false, false, false, 100, 90},
      {"home wins", false, true, false, 90, 100},
      {"neutral court", true, false, true, 100, 90},
      {"neutral, same division and conference", true, true, true, 90, 100},
  };
  for (const Case& c : cases) {
    Standing f;
    f.s->game.NeutralCourt = c.neutral;
    // The fixture gives the visitor division 1, so moving the home team there makes it a division
    // game. The conference is set apart from it, and the second case expects a division win
    // without a conference win.
    if (c.sameDivision) f.s->league.Structure.TeamDivisions[f.Number(2)] = 1;
    if (c.sameConference) f.s->league.Structure.TeamConferences[f.Number(2)] = 1;
    f.Score(c.visitor, c.home);
    UpdateStandings(*f.s, f.work);
    const int winner = c.visitor > c.home ? 1 : 2;
    const TeamRecord& w = f.Team(winner);
    const TeamRecord& l = f.Team(3 - winner);
    const TeamRecord& home = f.Team(2);
    SCOPED_TRACE(c.what);
    // Home counters belong to side 2 alone and stay still on a neutral court, where the winner's
    // and loser's neutral counters move instead.
    EXPECT_EQ(home.HomeWins, !c.neutral && winner == 2 ? 1 : 0);
    EXPECT_EQ(home.HomeLosses, !c.neutral && winner == 1 ? 1 : 0);
    EXPECT_EQ(f.Team(1).HomeWins + f.Team(1).HomeLosses, 0);
    EXPECT_EQ(w.NeutralWins, c.neutral ? 1 : 0);
    EXPECT_EQ(l.NeutralLosses, c.neutral ? 1 : 0);
    EXPECT_EQ(w.NeutralLosses + l.NeutralWins, 0);
    EXPECT_EQ(w.DivisionWins, c.sameDivision ? 1 : 0);
    EXPECT_EQ(l.DivisionLosses, c.sameDivision ? 1 : 0);
    EXPECT_EQ(w.ConferenceWins, c.sameConference ? 1 : 0);
    EXPECT_EQ(l.ConferenceLosses, c.sameConference ? 1 : 0);
  }
}

// The newest result goes in at index 0, the others move down one place, and the "W" at index 9
// drops out.
TEST(Standings, TheEleventhResultPushesTheOldestOut) {
  Standing f;
  const std::array<std::string, 10> before{"L", "L", "W", "L", "W", "W", "W", "L", "L", "W"};
  f.Team(1).LastResults = before;
  f.Team(2).LastResults = before;
  f.Score(100, 90);
  UpdateStandings(*f.s, f.work);
  EXPECT_EQ(f.Team(1).LastResults, (std::array<std::string, 10>{"W", "L", "L", "W", "L", "W", "W", "W", "L", "L"}));
  EXPECT_EQ(f.Team(2).LastResults, (std::array<std::string, 10>{"L", "L", "L", "W", "L", "W", "W", "W", "L", "L"}));
}

TEST(Standings, AFullByteCounterIsHeldAndNoted) {
  Standing f;
  // One more win would wrap an 8-bit counter from 255 to 0. The loser's close-game counter starts
  // at 0 and has room, which is why exactly one note is expected.
  f.Team(1).CloseGameRecord[0] = 255;
  f.Score(100, 99);
  UpdateStandings(*f.s, f.work);
  EXPECT_EQ(f.Team(1).CloseGameRecord[0], 255);
  ASSERT_EQ(f.work.notes.size(), 1u);
  EXPECT_EQ(f.work.notes[0], "A close-game record is held at 255, the most its field holds.");
  EXPECT_EQ(f.Team(1).Wins, 1);  // the rest of the game still counts
}
