/*
 * Checks how a possession is set up: how open each offensive player is, the kind of shot he looks
 * for, his spot, his floor cell and the words for that spot. One call to SetOpenStatus fills in
 * the levels, kinds, spots and cells, and the later tests drive the separate steps through their
 * own functions. Players are read by court position through OnCourt, which gives the roster slot.
 * Some tests repeat a step hundreds of times on the session's own random source and check ranges;
 * others install a script and check exact results, or that refused draws come to an end.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "session/GameAccess.h"
#include "engine/CourtPositions.h"
#include "engine/PossessionSetup.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;
using zo::test::ScriptedRandom;

namespace {

// The home side on offense in the first period, its point guard with the ball.
std::unique_ptr<Session> PossessionGame() {
  auto s = MakeTestGame();
  Game& g = s->game;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.Period = 1;
  // The game clock counts tenths of a second, so 6000 leaves ten minutes and keeps the late-game
  // rules out unless a test lowers it.
  g.GameClock = 6000;
  g.ShotClock = 240;
  g.GameState = "OFFENSE";
  g.Play.BallHandlerSlot = 1;
  g.Play.BallHandlerPosition = 1;
  g.Play.DefenderSlot = 1;
  return s;
}

ScriptedRandom& Script(Session& s) {
  auto rng = std::make_unique<ScriptedRandom>();
  // The reference is taken before the pointer moves into the session. Moving the pointer does not
  // move the object, so the reference stays good until the session ends or gets another random
  // source.
  ScriptedRandom& raw = *rng;
  s.random = std::move(rng);
  return raw;
}

// Both helpers read side 2, so they fit only tests that leave the home side on offense.
int KindAt(const Session& s, int position) { return s.game.Player(2, OnCourt(s, 2, position)).ShotKinds; }
int SpotAt(const Session& s, int position) { return s.game.Player(2, OnCourt(s, 2, position)).ShotSpots; }

}  // namespace

TEST(SetOpenStatus, DoesNothingOnceThePassCommandWasUsed) {
  auto s = PossessionGame();
  Game& g = s->game;
  // The first call runs on the ordinary random source and fills in the possession, so the second
  // has real values it could disturb.
  SetOpenStatus(*s);
  // Set before the copy is taken, so the flag itself does not make the two games differ.
  g.PassCommandUsed = 1;
  const Game before = g;
  ScriptedRandom& rng = Script(*s);  // any draw fails the test
  SetOpenStatus(*s);
  rng.ExpectAllUsed();
  EXPECT_TRUE(g == before);
}

TEST(SetOpenStatus, AfterAQuickPassTheLevelsOnlyDrift) {
  auto s = PossessionGame();
  Game& g = s->game;
  g.QuickPassMade = 1;
  g.Play.BallHandlerPosition = 3;  // the receiver
  g.PasserPosition = 1;
  // Index 0 is unused; positions 1 to 5 start at 0, 1, 0, 3 and 2. The receiver at position 3
  // starts at 0 so that his rise to 3 shows in the result.
  g.Play.OpenLevels = {0, 0, 1, 0, 3, 2};
  for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).ShotKinds = 2;
  // N(value, range) scripts one draw with the range it must be asked for, so the order of the
  // lines below is the order in which the positions are handled.
  ScriptedRandom& rng = Script(*s);
  // Passer: 1 + R(2). Position 2 (level 1): R(5) = 1 drifts, +R(2) - R(2) = 2 - 1, no second
  // drift; then the wake-up draw. Position 4 (level 3): R(5) = 1, +2 - 1 gives 4, kept at 3.
  // Position 5 (level 2): no drift (R(5) = 2), wake-up draw.
  rng.N(2, 2);                                    // passer: level 3
  rng.N(1, 5).N(2, 2).N(1, 2).N(3, 7).N(4, 5);    // position 2: 1 -> 2
  rng.N(1, 5).N(2, 2).N(1, 2).N(2, 7).N(2, 5);    // position 4: 3 -> 4 -> 3
  rng.N(2, 5).N(1, 5);                            // position 5: stays 2 (not 0, no wake-up)
  SetOpenStatus(*s);
  rng.ExpectAllUsed();
  // The receiver's 3 comes without a draw: the script holds none for him. The passer's 3 is 1 + 2.
  EXPECT_EQ(g.Play.OpenLevels, (std::array<std::int16_t, 6>{0, 3, 2, 3, 3, 2}));
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(KindAt(*s, p), 2);  // no shot kinds drawn
}

// One session serves all 300 possessions, so whatever a set-up fails to clear from the one before
// shows up in the totals below.
TEST(SetOpenStatus, SetsUpEveryPossessionWithinItsRanges) {
  auto s = PossessionGame();
  Game& g = s->game;
  int sharedCells = 0;
  for (int possession = 0; possession < 300; ++possession) {
    // Slots 1 to 5 take the ball in turn: possession 0 gives slot 1, 4 gives slot 5, and 5 gives
    // slot 1 again.
    g.Play.BallHandlerSlot = static_cast<std::int16_t>(possession % 5 + 1);
    SetOpenStatus(*s);
    std::set<int> spots;
    std::set<std::pair<int, int>> cells;
    int inside = 0, outside = 0, three = 0;
    for (int p = 1; p <= 5; ++p) {
      const GamePlayer& gp = g.Player(2, OnCourt(*s, 2, p));
      const int level = g.Play.OpenLevels[static_cast<std::size_t>(p)];
      EXPECT_GE(level, 0);
      EXPECT_LE(level, 3);
      // Each comparison adds 0 or 1, giving a count of kinds that is independent of the game's own
      // counters.
      inside += gp.ShotKinds == 1;
      outside += gp.ShotKinds == 2;
      three += gp.ShotKinds == 3;
      spots.insert(gp.ShotSpots);
      // The table is indexed by the spot number itself, so a player at 305 must have marked entry
      // 305.
      EXPECT_EQ(g.TakenShotSpots[static_cast<std::size_t>(gp.ShotSpots)], 1);
      const int column = g.OffenseCellColumns[static_cast<std::size_t>(p)];
      const int row = g.OffenseCellRows[static_cast<std::size_t>(p)];
      EXPECT_TRUE(column >= 1 && column <= 5 && row >= 1 && row <= 5) << column << "," << row;
      // Column 1, row 3 lies within the ranges but is barred to all five players.
      EXPECT_FALSE(column == 1 && row == 3);
      cells.insert({column, row});
    }
    // Spots must differ without exception, unlike cells, which two players may now and then share.
    EXPECT_EQ(spots.size(), 5u);
    // A taken cell is refused 99 times in 100: two players seldom share one.
    EXPECT_GE(cells.size(), 4u);
    // Counts the possession once if its five players stand in fewer than five different cells. The
    // limit of 15 in 300 allows one possession in twenty.
    sharedCells += cells.size() < 5 ? 1 : 0;
    int taken = 0;
    for (std::int16_t t : g.TakenShotSpots) taken += t;
    // Five distinct spots are marked already, so a sum of exactly 5 means that no mark is left
    // from an earlier possession.
    EXPECT_EQ(taken, 5);
    EXPECT_EQ(g.InsideShotCount + g.OutsideShotCount + g.ThreeShotCount, 5);
    EXPECT_EQ(g.InsideShotCount, inside);
    EXPECT_EQ(g.OutsideShotCount, outside);
    EXPECT_EQ(g.ThreeShotCount, three);
  }
  EXPECT_LE(sharedCells, 15);
}

TEST(SetOpenStatus, QuickPlayPlacesNoCells) {
  auto s = PossessionGame();
  Game& g = s->game;
  g.QuickPlayMode = 1;
  // 9 lies outside the columns 1 to 5 that a placement can give, so any write to positions 1 to 5
  // would change the array.
  g.OffenseCellColumns = {0, 9, 9, 9, 9, 9};
  SetOpenStatus(*s);
  EXPECT_EQ(g.OffenseCellColumns, (std::array<std::int16_t, 6>{0, 9, 9, 9, 9, 9}));
}

TEST(SetOpenStatus, AComputerOffenseThatNeedsAThreeLateGoesToTheArc) {
  struct Case {
    int period, clock, visitor, home;
    bool allThree;
  };
  const Case cases[] = {
      {4, 250, 90, 87, true},    // down 3 in the last 25 seconds
      {4, 250, 90, 84, true},    // down 6
      {4, 250, 90, 86, false},   // down 4
      {4, 350, 90, 87, false},   // 35 seconds left
      {5, 250, 90, 87, false},   // overtime
  };
  for (const Case& c : cases) {
    // A new session for each row, so that a preference of 3 set by one row cannot carry over into
    // the next.
    auto s = PossessionGame();
    Game& g = s->game;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.Side(1).GameScores = static_cast<std::int16_t>(c.visitor);
    // Home is the offense, so the deficit is visitor minus home: 90 - 87 = 3 and 90 - 84 = 6 send
    // all five to the arc, while 90 - 86 = 4 does not.
    g.Side(2).GameScores = static_cast<std::int16_t>(c.home);
    SetOpenStatus(*s);
    // In the rows marked false not one of the five may have the preference, so a partial change
    // fails as well.
    for (int p = 1; p <= 5; ++p)
      EXPECT_EQ(g.Player(2, OnCourt(*s, 2, p)).PreferredPositionings == 3, c.allThree) << c.period << " " << c.clock;
  }
}

TEST(ChoosePossessionShotKinds, NoThreesWithoutTheLine) {
  auto s = PossessionGame();
  Game& g = s->game;
  s->league.RulesRecord.ThreePointShot = 0;
  // All five prefer the arc, the setting most likely to yield a three, so the missing line alone
  // has to rule it out.
  for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).PreferredPositionings = 3;
  for (int i = 0; i < 200; ++i) {
    ChoosePossessionShotKinds(*s);
    for (int p = 1; p <= 5; ++p) EXPECT_NE(KindAt(*s, p), 3);
    EXPECT_EQ(g.ThreeShotCount, 0);
  }
}

TEST(ChoosePossessionShotKinds, BeforeTheLineATallPlayerNeverDrawsAThree) {
  auto s = PossessionGame();
  // Serves as the control: if the guard draws some threes under the same ratings, the center's
  // lack of them comes from his height and not from threes being off altogether.
  int guardThrees = 0;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 12; ++slot) {
      // All 24 players get the same season, attempts and outside rating, which leaves height as
      // the difference set up between center and guard.
      PlayerRecord& player = SidePlayer(*s, side, slot);
      player.SeasonYear = 1975;
      player.Stats[0].ThreesAttempted = 0;
      player.OutsideRating = 9;
    }
  // The center is 6 ft 8 in, the point guard 5 ft 10 in.
  SidePlayer(*s, 2, OnCourt(*s, 2, 5)).HeightFeet = 6;
  SidePlayer(*s, 2, OnCourt(*s, 2, 5)).HeightInches = 8;
  SidePlayer(*s, 2, OnCourt(*s, 2, 1)).HeightFeet = 5;
  SidePlayer(*s, 2, OnCourt(*s, 2, 1)).HeightInches = 10;
  for (int i = 0; i < 300; ++i) {
    ChoosePossessionShotKinds(*s);
    EXPECT_NE(KindAt(*s, 5), 3);
    guardThrees += KindAt(*s, 1) == 3;
  }
  EXPECT_GT(guardThrees, 0);  // the estimate from his attempts and outside shooting
}

TEST(ChoosePossessionShotKinds, AGroupThatNeverFitsIsAcceptedInTheEnd) {
  // Every draw the smallest value: all five are set inside by their positioning, and the
  // inside-player check ("1-2 Players") refuses the group every time.
  auto s = PossessionGame();
  Game& g = s->game;
  s->league.RulesRecord.ThreePointShot = 0;
  for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).PreferredPositionings = 1;
  // With a constant source each new try repeats the last one, so the call returns only if the
  // number of tries is bounded.
  Script(*s).ThenAlways(0.0f);
  ChoosePossessionShotKinds(*s);
  // Five is well over the one or two inside players asked for: the refused group is kept as it
  // stands and not swapped for another.
  EXPECT_EQ(g.InsideShotCount, 5);
}

TEST(SetShotOptions, FiveInsideShootersAreResetAndPlaced) {
  auto s = PossessionGame();
  Game& g = s->game;
  for (int i = 0; i < 100; ++i) {
    // The kinds are set again on every pass because the call rewrites them.
    for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).ShotKinds = 1;
    // The counters are set by hand to agree with the kinds, since SetShotOptions is called here
    // without the step that counts them.
    g.InsideShotCount = 5;
    g.OutsideShotCount = g.ThreeShotCount = 0;
    SetShotOptions(*s);
    // The reset depends on position: 1 to 3 move out to kinds 2 or 3, while 4 and 5 may stay
    // inside or take kind 2.
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(KindAt(*s, p) == 2 || KindAt(*s, p) == 3);
    for (int p = 4; p <= 5; ++p) EXPECT_TRUE(KindAt(*s, p) == 1 || KindAt(*s, p) == 2);
    std::set<int> spots;
    for (int p = 1; p <= 5; ++p) {
      const int spot = SpotAt(*s, p);
      spots.insert(spot);
      // The hundreds digit of a spot is its ring, so 305 / 100 = 3 matches a three-point shooter
      // and 104 / 100 = 1 an inside one.
      const int ring = spot / 100;
      EXPECT_EQ(ring, KindAt(*s, p)) << spot;
    }
    EXPECT_EQ(spots.size(), 5u);
  }
}

// A three-point shooter's spot by his court position: 305 at the point, else a base plus 1..2;
// on R(3) = 1 a spot of the position's own range; late in the arrangement (three or more
// three-point shooters) the point, the left wing and the corner each have their own; on
// R(50) = 1 any spot of the arc.
TEST(SetShotOptions, AThreePointShootersSpotFollowsHisCourtPosition) {
  struct Position {
    // The list's length varies with the branches taken. Position 3 in the early row, {1, 1, 3, 2},
    // means first spot 1, R(3) = 1, the third of his range's four, and no arc draw, which ends at
    // 304.
    std::vector<int> draws;  // with their ranges below
    int spot;
  };
  struct Case {
    const char* name;
    int threeShooters;
    std::array<Position, 6> five;
  };
  // The draws of a position in order: the first spot's 1..2 (not at the point), R(3), the
  // range's draw when R(3) = 1, R(50), the arc's 1..9 when R(50) = 1.
  const Case cases[] = {
      {"early",
       0,
       {{{},
         {{2, 2}, 305},
         {{2, 2, 2}, 307},
         {{1, 1, 3, 2}, 304},
         {{2, 2, 1, 1}, 301},
         {{1, 2, 2}, 308}}}},
      {"late", 5, {{{}, {{1, 1, 2}, 305}, {{1, 2, 2}, 306}, {{2, 2, 2}, 304}, {{2, 2, 2}, 301}, {{1, 2, 2}, 309}}}},
  };
  // The size of each position's own range, by position, with index 0 unused: position 1 draws from
  // 3 spots, 2 and 3 from 4, and 4 and 5 from 5.
  static constexpr int kRangeN[6] = {0, 3, 4, 4, 5, 5};
  for (const Case& c : cases) {
    auto s = PossessionGame();
    Game& g = s->game;
    for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).ShotKinds = 3;
    g.InsideShotCount = g.OutsideShotCount = 0;
    // The counter, not the kinds, tells early from late. All five shoot threes in both rows, yet
    // the early row sets the count to 0.
    g.ThreeShotCount = static_cast<std::int16_t>(c.threeShooters);
    ScriptedRandom& rng = Script(*s);
    for (int k = 0; k < 3; ++k) rng.N(1, 5).N(1, 5);  // the order's swaps leave it as it is
    // The script has to follow the order of arrangement, and since the swaps above change nothing
    // that is simply position 1 to 5.
    for (int p = 1; p <= 5; ++p) {
      const std::vector<int>& d = c.five[static_cast<std::size_t>(p)].draws;
      std::size_t i = 0;
      // The index moves on only when a draw is used, so a skipped branch takes no entry from the
      // list.
      if (p != 1) rng.N(d[i++], 2);
      const int third = d[i++];
      rng.N(third, 3);
      if (third == 1) rng.N(d[i++], kRangeN[p]);
      const int any = d[i++];
      rng.N(any, 50);
      // This draw comes last and overrides the spot found so far: position 4 in the early row has
      // a first draw of 2, but the arc's 1 puts him at 301.
      if (any == 1) rng.N(d[i++], 9);
    }
    SetShotOptions(*s);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(SpotAt(*s, p), c.five[static_cast<std::size_t>(p)].spot) << c.name << " " << p;
    rng.ExpectAllUsed();
  }
}

TEST(SetShotOptions, ArrangementsThatAreAlwaysRefusedStillEnd) {
  auto s = PossessionGame();
  for (int p = 1; p <= 5; ++p) s->game.Player(2, OnCourt(*s, 2, p)).ShotKinds = 2;
  s->game.OutsideShotCount = 5;
  // The lowest value on each draw makes one try like the next, so an arrangement that is refused
  // once is refused until the tries run out.
  Script(*s).ThenAlways(0.0f);
  SetShotOptions(*s);
  std::set<int> spots;
  for (int p = 1; p <= 5; ++p) spots.insert(SpotAt(*s, p));
  EXPECT_EQ(spots.size(), 5u);
  // Spot 0 means no spot, so giving up on the draws must still leave all five placed.
  EXPECT_EQ(spots.count(0), 0u);
}

TEST(SetShotOptions, WithoutTheLineAnOutsideShooterMayStandAtLongRange) {
  auto s = PossessionGame();
  Game& g = s->game;
  s->league.RulesRecord.ThreePointShot = 0;
  PlayerRecord& guard = SidePlayer(*s, 2, OnCourt(*s, 2, 1));
  guard.OutsideRating = 10;
  guard.PassingRating = 10;
  int longRange = 0;
  for (int i = 0; i < 200; ++i) {
    for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).ShotKinds = 2;
    g.OutsideShotCount = 5;
    SetShotOptions(*s);
    // The kind stays 2 even when the spot is 300 or more, so without the line a spot's hundreds
    // digit need not match the shooter's kind.
    EXPECT_EQ(KindAt(*s, 1), 2);
    longRange += SpotAt(*s, 1) >= 300;
  }
  EXPECT_GT(longRange, 40);  // half the passes and more
}

// Only the five of the latest arrangement hold a spot, whatever changed since the one before:
// the spots of players who left the court or the offense are cleared too.
TEST(SetShotOptions, OnlyTheLatestFiveHoldASpot) {
  // The change in between runs once, after the first arrangement. The second has to clean up after
  // it, and the third starts from an undisturbed state.
  struct Case {
    const char* name;
    std::function<void(Session&)> between;
  };
  const std::vector<Case> cases = {
      {"the same five again", [](Session&) {}},
      {"the ball changes sides",
       [](Session& s) {
         // The former offense keeps its spots from round one, and the next arrangement must clear
         // them although that side now defends.
         s.game.OffenseSide = 1;
         s.game.DefenseSide = 2;
       }},
      {"a substitution", [](Session& s) { s.game.Side(2).OnCourtLineups[3] = 9; }},
      {"a substitution, then the ball changes sides",
       [](Session& s) {
         // Slot 8 replaces the player at position 1, and then his whole side goes on defense, so
         // the old spot belongs to someone who is neither on the court nor on offense.
         s.game.Side(2).OnCourtLineups[1] = 8;
         s.game.OffenseSide = 1;
         s.game.DefenseSide = 2;
       }},
      {"the game copied in", [](Session& s) { s.game = Game(s.game); }},
      // The fast break's spots share the taken-spot table: the next arrangement clears them.
      {"a fast break between",
       [](Session& s) {
         s.game.Play.FastbreakAttackers = 4;
         s.game.Play.FastbreakDefenders = 2;
         SetCourtPositions(s);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = PossessionGame();
    Game& g = s->game;
    for (int round = 1; round <= 3; ++round) {
      for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) g.Player(side, OnCourt(*s, side, p)).ShotKinds = static_cast<std::int16_t>(1 + p % 3);
      g.InsideShotCount = g.OutsideShotCount = 2;
      g.ThreeShotCount = 1;
      SetShotOptions(*s);
      if (round == 1) c.between(*s);
    }
    // Walks the entire player table, index 0 included, so that a spot left on a bench player or on
    // the other side is found.
    for (int side = 0; side < kGameSides; ++side)
      for (int slot = 0; slot < kGameSlots; ++slot) {
        bool placed = false;
        for (int p = 1; p <= 5; ++p) placed |= side == g.OffenseSide && OnCourt(*s, side, p) == slot;
        const int spot = g.Player(side, slot).ShotSpots;
        if (placed) EXPECT_NE(spot, 0) << side << " " << slot;
        else EXPECT_EQ(spot, 0) << side << " " << slot;
      }
    // The floor spots taken are the five's, and no other.
    std::set<int> held;
    for (int p = 1; p <= 5; ++p) held.insert(g.Player(g.OffenseSide, OnCourt(*s, g.OffenseSide, p)).ShotSpots);
    // Compares the table with the held spots in both directions: a mark without a holder fails,
    // and so does a holder without a mark.
    for (int spot = 0; spot < static_cast<int>(g.TakenShotSpots.size()); ++spot)
      EXPECT_EQ(g.TakenShotSpots[static_cast<std::size_t>(spot)], held.count(spot) ? 1 : 0) << spot;
  }
}

TEST(SetShotLocationWords, WordsFitTheKindAndSpot) {
  auto s = PossessionGame();
  Game& g = s->game;
  GamePlayer& corner = g.Player(2, OnCourt(*s, 2, 1));
  GamePlayer& top = g.Player(2, OnCourt(*s, 2, 2));
  GamePlayer& low = g.Player(2, OnCourt(*s, 2, 3));
  GamePlayer& baseline = g.Player(2, OnCourt(*s, 2, 4));
  corner.ShotKinds = 3, corner.ShotSpots = 301;
  top.ShotKinds = 3, top.ShotSpots = 305;
  low.ShotKinds = 1, low.ShotSpots = 101;
  baseline.ShotKinds = 1, baseline.ShotSpots = 104;
  // Kind 0 means no shot is set up, and such a player's words must be left as they are.
  g.Player(2, OnCourt(*s, 2, 5)).ShotKinds = 0;
  g.Player(2, OnCourt(*s, 2, 5)).ShotLocationWords = "unchanged";
  const std::set<std::string> threeWords = {"beyond the arc", "way outside", "downtown", "deep in the corner"};
  // The forbidden words are checked on each pass, but the permitted ones depend on the draw, so
  // they need to turn up just once in the 300.
  bool cornerWords = false, lowPost = false;
  for (int i = 0; i < 300; ++i) {
    SetShotLocationWords(*s);
    EXPECT_EQ(threeWords.count(corner.ShotLocationWords), 1u) << corner.ShotLocationWords;
    EXPECT_NE(top.ShotLocationWords, "deep in the corner");
    EXPECT_NE(baseline.ShotLocationWords, "in the low post");
    EXPECT_NE(baseline.ShotLocationWords, "under the hoop");
    cornerWords = cornerWords || corner.ShotLocationWords == "deep in the corner";
    lowPost = lowPost || low.ShotLocationWords == "in the low post";
    EXPECT_EQ(g.Player(2, OnCourt(*s, 2, 5)).ShotLocationWords, "unchanged");
  }
  EXPECT_TRUE(cornerWords);
  EXPECT_TRUE(lowPost);
}

TEST(SetShotLocationWords, LeaguePhrasesAreTrimmedAsEachWordingWants) {
  // The corner's phrase loses its blanks at both ends, the others only their trailing ones (the
  // table keeps a phrase's leading blanks).
  auto s = PossessionGame();
  Game& g = s->game;
  // All variants get the same text, so the result does not depend on which one is drawn.
  for (auto& variant : s->league.Phrases.NarrationPhrases) {
    variant[18] = " from deep";
    variant[19] = "  in the corner pocket";
    variant[10] = " on the block";
  }
  GamePlayer& corner = g.Player(2, OnCourt(*s, 2, 1));
  GamePlayer& low = g.Player(2, OnCourt(*s, 2, 3));
  corner.ShotKinds = 3, corner.ShotSpots = 309;
  low.ShotKinds = 1, low.ShotSpots = 102;
  // The blank in front of \"from deep\" is expected, while the corner's phrase appears without the
  // two it has in the table.
  const std::set<std::string> cornerWords = {" from deep", "way outside", "downtown", "beyond the arc",
                                             "in the corner pocket"};
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) {
    // This text is not in the accepted set, so a call that failed to write the words would be
    // caught on any pass.
    corner.ShotLocationWords = "stale";
    SetShotLocationWords(*s);
    EXPECT_EQ(cornerWords.count(corner.ShotLocationWords), 1u) << '"' << corner.ShotLocationWords << '"';
    seen.insert(corner.ShotLocationWords);
    seen.insert(low.ShotLocationWords);
  }
  EXPECT_EQ(seen.count(" from deep"), 1u);
  EXPECT_EQ(seen.count("in the corner pocket"), 1u);
  EXPECT_EQ(seen.count(" on the block"), 1u);
}

TEST(SetShotLocationWords, AWordingReplacedByALaterDrawStillDrewItsVariant) {
  // One shooter; every phrase's variant is drawn where the phrase is chosen (variety 4: one draw
  // of 20), even when a later draw puts other words in its place.
  struct Case {
    const char* name;
    int kind, spot;
    // In the last row the opening 4 is the arc's variant and gives \"arc 4\". In the row before it
    // the same 4 is used up, but the corner's later 6 supplies the words.
    std::vector<int> draws;  // in order, each N(value)
    const char* words;
  };
  const Case cases[] = {
      {"the paint kept", 1, 101, {1, 3, 2, 2, 2}, "paint 3"},
      {"every inside wording replaced", 1, 101, {1, 3, 1, 7, 1, 1, 1, 5, 1}, "inside"},
      {"the low post kept", 1, 102, {2, 2, 1, 2, 2, 2}, "post 2"},
      {"the wing replaced by the foul line", 2, 203, {2, 1, 4, 1, 6, 2}, "line 6"},
      {"the wing replaced by outside", 2, 206, {1, 1, 4, 2, 1}, "outside"},
      {"the arc replaced by the corner", 3, 309, {4, 1, 2, 2, 1, 6}, "corner 6"},
      {"the arc kept away from the corner", 3, 305, {4, 2, 2, 2, 1}, "arc 4"},
  };
  for (const Case& c : cases) {
    auto s = PossessionGame();
    Game& g = s->game;
    s->settings.SettingsRecord.PhraseVariety = 4;
    for (int v = 1; v <= 20; ++v) {
      auto& variant = s->league.Phrases.NarrationPhrases[static_cast<std::size_t>(v)];
      // The variant's number is part of its text, so the words show which draw chose them.
      const std::string n = std::to_string(v);
      variant[20] = "paint " + n + "  ";
      variant[9] = "lane " + n;
      variant[10] = "post " + n;
      variant[15] = "hoop " + n;
      variant[17] = "wing " + n;
      variant[16] = "line " + n;
      variant[12] = "key " + n;
      variant[18] = "arc " + n;
      variant[19] = "  corner " + n + " ";
    }
    // The other four are given kind 0 and take no draws, which leaves the whole script to the one
    // shooter.
    for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).ShotKinds = 0;
    GamePlayer& shooter = g.Player(2, OnCourt(*s, 2, 2));
    shooter.ShotKinds = static_cast<std::int16_t>(c.kind);
    shooter.ShotSpots = static_cast<std::int16_t>(c.spot);
    shooter.ShotLocationWords = "stale";
    ScriptedRandom& rng = Script(*s);
    for (const int d : c.draws) rng.N(d);
    SetShotLocationWords(*s);
    // Fails if a replaced phrase skipped its variant draw, even where the final words would be the
    // same.
    rng.ExpectAllUsed();
    EXPECT_EQ(shooter.ShotLocationWords, c.words) << c.name;
  }
}

TEST(PlaceOffenseInCells, APointGuardInsideStandsNearTheTopAndEveryDrawEnds) {
  auto s = PossessionGame();
  Game& g = s->game;
  for (int p = 1; p <= 5; ++p) g.Player(2, OnCourt(*s, 2, p)).ShotKinds = 1;
  for (int i = 0; i < 200; ++i) {
    PlaceOffenseInCells(*s);
    const int column = g.OffenseCellColumns[1];
    const int row = g.OffenseCellRows[1];
    // Index 1 is the point guard. Though his kind is 1, he is kept to columns 2 and 3 and rows 2
    // to 4.
    EXPECT_TRUE(column == 3 || column == 2);
    EXPECT_TRUE(row >= 2 && row <= 4);
  }
  // Every draw the smallest value: the refused draws are repeated until the bound.
  Script(*s).ThenAlways(0.0f);
  PlaceOffenseInCells(*s);
  std::set<std::pair<int, int>> cells;
  for (int p = 1; p <= 5; ++p) cells.insert({g.OffenseCellColumns[static_cast<std::size_t>(p)], g.OffenseCellRows[static_cast<std::size_t>(p)]});
  // Once the repeated draws reach their bound, the players must still end in five different cells,
  // and the barred cell must stay empty.
  EXPECT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells.count({1, 3}), 0u);
}

TEST(PlaceOffenseInCells, ABigManShootingThreesStepsOut) {
  auto s = PossessionGame();
  Game& g = s->game;
  for (int p = 1; p <= 3; ++p) g.Player(2, OnCourt(*s, 2, p)).ShotKinds = 2;
  g.Player(2, OnCourt(*s, 2, 4)).ShotKinds = 3;
  g.Player(2, OnCourt(*s, 2, 5)).ShotKinds = 3;
  int out = 0;
  for (int i = 0; i < 200; ++i) {
    PlaceOffenseInCells(*s);
    for (int p = 4; p <= 5; ++p) {
      const int column = g.OffenseCellColumns[static_cast<std::size_t>(p)];
      const int row = g.OffenseCellRows[static_cast<std::size_t>(p)];
      // Left inside only when column 4 of his row was taken.
      if (column <= 3) {
        // The occupancy table is flat with seven entries to a row, so column 4 of row 3 is entry 3
        // * 7 + 4 = 25.
        EXPECT_EQ(g.OffenseCellOccupancy[static_cast<std::size_t>(row * 7 + 4)], 1);
      }
      out += column >= 4;
    }
  }
  // Two players over 200 passes make 400 placements. More than 150 must be in column 4 or beyond,
  // which leaves room for the times that cell was taken.
  EXPECT_GT(out, 150);
}
