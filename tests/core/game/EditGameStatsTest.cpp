// Correcting a side's game statistics by hand, and resetting a manually entered game's
// situation: the player list by playing time, each column's plus and minus with their
// refusals, the score following made shots, the foul-out marks; the reset's four choices.
#include <string>
#include <vector>

#include "PlayChoiceFixture.h"
#include "game/manualentry/EditGameStats.h"
#include "game/manualentry/ManualEntryReset.h"

namespace zo::test {
namespace {

using Items = std::vector<std::string>;

enum Column { Time, Fgm, Fga, F3m, F3a, Ftm, Fta, OReb, DReb, Ast, St, Bk, To, Pf };

// Side 2 (the home side); nobody has played yet. Six fouls foul a player out.
struct StatsFixture : ChoiceFixture {
  StatsFixture() {
    s.league.RulesRecord.ThreePointShot = 1;
    s.league.RulesRecord.FoulOutLimit = 6;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot < kGameSlots; ++slot) g.Player(side, slot).PlayingTimes = 0;
    g.Side(2).GameScores = 40;
  }
  StatLine& Line(int slot) { return SidePlayer(s, 2, slot).Stats[2]; }
  // The dialog on side 2 with `slot` (who has played `tenths`) the only one listed.
  EditGameStats Only(int slot, int tenths = 6000) {
    g.Player(2, slot).PlayingTimes = static_cast<std::int16_t>(tenths);
    EditGameStats d(s, 2);
    EXPECT_TRUE(d.Activate());
    return d;
  }
};

TEST(EditGameStats, PlayersByPlayingTimeAndNobodyBeforeTheTip) {
  StatsFixture f;
  {
    EditGameStats d(f.s, 2);
    EXPECT_FALSE(d.Activate());
    EXPECT_TRUE(d.Items().empty());
    EXPECT_EQ(d.Value(Fgm), "");
  }
  const int times[] = {0, 3000, 4200, 0, 5000, 600, 3000, 1};
  for (int slot = 1; slot <= 7; ++slot) f.g.Player(2, slot).PlayingTimes = static_cast<std::int16_t>(times[slot]);
  SidePlayer(f.s, 2, 2).LastName = "Second   ";
  SidePlayer(f.s, 2, 2).FirstName = "Sam ";
  // A player of another team in the side's roster block is not the side's.
  f.g.Player(2, 8).PlayingTimes = 9000;
  SidePlayer(f.s, 2, 8).TeamNumber = static_cast<std::int16_t>(f.s.SideTeams[2] + 1);
  EditGameStats d(f.s, 2);
  ASSERT_TRUE(d.Activate());
  // 7:00 or more first in slot order, then by falling time, ties in slot order.
  EXPECT_EQ(d.Slots(), (std::vector<int>{2, 4, 1, 6, 5, 7}));
  EXPECT_EQ(d.Items()[0], "Second,Sam");
  EXPECT_EQ(d.Selected(), 0);
  EXPECT_EQ(d.CurrentSlot(), 2);
  d.Choose(3);
  EXPECT_EQ(d.CurrentSlot(), 6);
  EXPECT_EQ(d.Value(Time), "5:00");
  d.Choose(9);  // outside the list: the choice stays
  EXPECT_EQ(d.CurrentSlot(), 6);
}

TEST(EditGameStats, PlayingTimeBySecondsAndTheMinuteReading) {
  struct Case {
    int tenths;
    bool up;
    bool changed;
    const char* shown;
  };
  const Case cases[] = {
      {455, false, false, "0:45"},  // under a minute: the reading is 0
      {600, false, true, "0:59"},   {605, false, true, "0:59"}, {745, true, true, "1:15"},
      {10, false, false, "0:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tenths);
    StatsFixture f;
    EditGameStats d = f.Only(3, c.tenths);
    EXPECT_EQ(c.up ? d.Plus(Time) : d.Minus(Time), c.changed);
    EXPECT_EQ(d.Value(Time), c.shown);
  }
}

TEST(EditGameStats, PlusAndMinusByColumnWithTheScoreFollowingMadeShots) {
  struct Case {
    Column k;
    bool up;
    // The line before: FGM, FGA, 3PM, 3PA, FTM, FTA, OReb, Reb.
    std::array<int, 8> before;
    bool changed;
    std::array<int, 8> after;
    int score;  // side 2's points after (40 before)
  };
  const Case cases[] = {
      {Fgm, true, {3, 5, 1, 2, 0, 0, 0, 0}, true, {4, 6, 1, 2, 0, 0, 0, 0}, 42},
      {Fgm, false, {3, 5, 1, 2, 0, 0, 0, 0}, true, {2, 4, 1, 2, 0, 0, 0, 0}, 38},
      // Field goals made may not fall below threes made.
      {Fgm, false, {1, 5, 1, 2, 0, 0, 0, 0}, false, {1, 5, 1, 2, 0, 0, 0, 0}, 40},
      {Fga, true, {3, 5, 1, 2, 0, 0, 0, 0}, true, {3, 6, 1, 2, 0, 0, 0, 0}, 40},
      {Fga, false, {3, 3, 0, 0, 0, 0, 0, 0}, false, {3, 3, 0, 0, 0, 0, 0, 0}, 40},
      {F3m, true, {3, 5, 1, 2, 0, 0, 0, 0}, true, {4, 6, 2, 3, 0, 0, 0, 0}, 43},
      {F3m, false, {3, 5, 1, 2, 0, 0, 0, 0}, true, {2, 4, 0, 1, 0, 0, 0, 0}, 37},
      {F3a, true, {3, 5, 1, 2, 0, 0, 0, 0}, true, {3, 6, 1, 3, 0, 0, 0, 0}, 40},
      {F3a, false, {3, 5, 1, 2, 0, 0, 0, 0}, true, {3, 4, 1, 1, 0, 0, 0, 0}, 40},
      {F3a, false, {3, 5, 2, 2, 0, 0, 0, 0}, false, {3, 5, 2, 2, 0, 0, 0, 0}, 40},
      {Ftm, true, {0, 0, 0, 0, 4, 5, 0, 0}, true, {0, 0, 0, 0, 5, 6, 0, 0}, 41},
      {Ftm, false, {0, 0, 0, 0, 4, 5, 0, 0}, true, {0, 0, 0, 0, 3, 4, 0, 0}, 39},
      {Ftm, false, {0, 0, 0, 0, 0, 5, 0, 0}, false, {0, 0, 0, 0, 0, 5, 0, 0}, 40},
      {Fta, false, {0, 0, 0, 0, 4, 4, 0, 0}, false, {0, 0, 0, 0, 4, 4, 0, 0}, 40},
      {Fta, false, {0, 0, 0, 0, 4, 5, 0, 0}, true, {0, 0, 0, 0, 4, 4, 0, 0}, 40},
      {OReb, true, {0, 0, 0, 0, 0, 0, 1, 3}, true, {0, 0, 0, 0, 0, 0, 2, 4}, 40},
      {OReb, false, {0, 0, 0, 0, 0, 0, 1, 3}, true, {0, 0, 0, 0, 0, 0, 0, 2}, 40},
      {DReb, true, {0, 0, 0, 0, 0, 0, 1, 3}, true, {0, 0, 0, 0, 0, 0, 1, 4}, 40},
      {DReb, false, {0, 0, 0, 0, 0, 0, 1, 3}, true, {0, 0, 0, 0, 0, 0, 1, 2}, 40},
      // Rebounds equal to the offensive ones: no defensive rebound to take away.
      {DReb, false, {0, 0, 0, 0, 0, 0, 2, 2}, false, {0, 0, 0, 0, 0, 0, 2, 2}, 40},
      {Fgm, true, {99, 120, 0, 0, 0, 0, 0, 0}, false, {99, 120, 0, 0, 0, 0, 0, 0}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kEditStatHeaders[static_cast<std::size_t>(c.k)]) + (c.up ? " +" : " -"));
    StatsFixture f;
    StatLine& l = f.Line(4);
    l.FieldGoalsMade = static_cast<std::int16_t>(c.before[0]);
    l.FieldGoalsAttempted = static_cast<std::int16_t>(c.before[1]);
    l.ThreesMade = static_cast<std::int16_t>(c.before[2]);
    l.ThreesAttempted = static_cast<std::int16_t>(c.before[3]);
    l.FreeThrowsMade = static_cast<std::int16_t>(c.before[4]);
    l.FreeThrowsAttempted = static_cast<std::int16_t>(c.before[5]);
    l.OffensiveRebounds = static_cast<std::int16_t>(c.before[6]);
    l.Rebounds = static_cast<std::int16_t>(c.before[7]);
    EditGameStats d = f.Only(4);
    EXPECT_EQ(c.up ? d.Plus(c.k) : d.Minus(c.k), c.changed);
    const std::array<int, 8> after = {l.FieldGoalsMade,      l.FieldGoalsAttempted, l.ThreesMade,        l.ThreesAttempted,
                                      l.FreeThrowsMade,      l.FreeThrowsAttempted, l.OffensiveRebounds, l.Rebounds};
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(f.g.Side(2).GameScores, c.score);
    EXPECT_EQ(f.g.Side(1).GameScores, 0);
  }
}

TEST(EditGameStats, CountsAndTheirShownValues) {
  StatsFixture f;
  StatLine& l = f.Line(1);
  l.Rebounds = 7;
  l.OffensiveRebounds = 2;
  l.Assists = 3;
  EditGameStats d = f.Only(1);
  EXPECT_EQ(d.Value(DReb), "5");
  for (const Column k : {Ast, St, Bk, To}) EXPECT_TRUE(d.Plus(k));
  EXPECT_EQ(l.Assists, 4);
  EXPECT_EQ(l.Steals, 1);
  EXPECT_EQ(l.Blocks, 1);
  EXPECT_EQ(l.Turnovers, 1);
  EXPECT_TRUE(d.Minus(St));
  EXPECT_FALSE(d.Minus(St));  // nothing left to take away
  EXPECT_EQ(l.Steals, 0);
  EXPECT_EQ(d.Value(Ast), "4");
}

TEST(EditGameStats, ThreesTakeNoClicksWithoutTheThreePointShot) {
  StatsFixture f;
  f.s.league.RulesRecord.ThreePointShot = 0;
  EditGameStats d = f.Only(2);
  EXPECT_FALSE(d.ColumnEnabled(F3m));
  EXPECT_FALSE(d.ColumnEnabled(F3a));
  EXPECT_TRUE(d.ColumnEnabled(Fgm));
  EXPECT_TRUE(d.ColumnEnabled(Pf));
  EXPECT_FALSE(d.Plus(F3m));
  EXPECT_EQ(f.Line(2).ThreesMade, 0);
  EXPECT_EQ(f.g.Side(2).GameScores, 40);
}

TEST(EditGameStats, FoulsMarkTheFouledOutPlayerAndAFoulOutLimitOfZeroMarksNobody) {
  struct Case {
    int limit;
    int fouls;
    int inactive;
    int ejected;
    bool up;
    bool changed;
    int foulsAfter;
    int inactiveAfter;
  };
  const Case cases[] = {
      {6, 5, 0, 0, true, true, 6, 1},    // the fouling-out foul
      {6, 6, 1, 0, false, false, 6, 1},  // a fouled-out player keeps his fouls
      {6, 6, 1, 0, true, false, 6, 1},
      {6, 2, 1, 0, true, true, 3, 0},    // an inactive player below the limit plays again
      {6, 2, 1, 1, true, true, 3, 1},    // unless he was ejected
      {6, 3, 0, 0, false, true, 2, 0},
      {0, 0, 0, 0, true, true, 1, 0},    // no foul-out limit
      {0, 9, 0, 0, true, true, 10, 0},
      {0, 9, 0, 0, false, true, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit) + ", " + std::to_string(c.fouls) + (c.up ? " +" : " -"));
    StatsFixture f;
    f.s.league.RulesRecord.FoulOutLimit = static_cast<std::uint8_t>(c.limit);
    f.Line(5).PersonalFouls = static_cast<std::int16_t>(c.fouls);
    InactiveFlag(f.s, 2, 5) = static_cast<std::int16_t>(c.inactive);
    f.g.Player(2, 5).EjectedFlags = static_cast<std::int16_t>(c.ejected);
    EditGameStats d = f.Only(5);
    EXPECT_EQ(c.up ? d.Plus(Pf) : d.Minus(Pf), c.changed);
    EXPECT_EQ(f.Line(5).PersonalFouls, c.foulsAfter);
    EXPECT_EQ(InactiveFlag(f.s, 2, 5), c.inactiveAfter);
  }
}

// ---- reset ----

TEST(ManualEntryReset, FourChoicesOfPossessionOrAJumpBall) {
  struct Case {
    int index;
    bool changed;
    int offense, defense;
    const char* state;
  };
  const Case cases[] = {
      {0, false, 2, 1, "FREETHROW-WAIT"},  // "No Change"
      {1, true, 1, 2, "OFFENSE"},
      {2, true, 2, 1, "OFFENSE"},
      {3, true, 2, 1, "JUMPBALL-1"},  // the sides stay for the tip
      {-1, false, 2, 1, "FREETHROW-WAIT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ChoiceFixture f;
    SideTeam(f.s, 1).City = "Alpha  ";
    SideTeam(f.s, 2).City = "Beta";
    EXPECT_EQ(ManualEntryResetItems(f.s), (Items{"No Change", "Alpha Possession", "Beta Possession", "Jump Ball"}));
    f.g.OffenseSide = 2;
    f.g.DefenseSide = 1;
    f.g.GameState = "FREETHROW-WAIT";
    f.g.GameClock = 1234;
    f.g.Side(1).GameScores = 50;
    EXPECT_EQ(ManualEntryResetChosen(f.s, c.index), c.changed);
    EXPECT_EQ(f.g.OffenseSide, c.offense);
    EXPECT_EQ(f.g.DefenseSide, c.defense);
    EXPECT_EQ(f.g.GameState, c.state);
    EXPECT_EQ(f.g.GameClock, 1234);
    EXPECT_EQ(f.g.Side(1).GameScores, 50);
  }
}

}  // namespace
}  // namespace zo::test
