/*
 * Checks how a player's defense is rated, first at one court position and then as the stored
 * outside and inside pair. The record-level functions are run over tables of hand-worked cases.
 * The session-level calls are then checked for which record their mode text selects and for what
 * each mode does to it.
 */
#include <gtest/gtest.h>

#include "session/Session.h"
#include "rosters/DefenseRatings.h"
#include "rosters/PositionRating.h"

using namespace zo;

namespace {

// The other fields keep their defaults, so a test of the stored pair has to set the two defense
// bases itself. Arguments are narrowed to a byte and must lie in 0 to 255.
PlayerRecord Defender(int primary, int secondary, int spot, int outside, int inside) {
  PlayerRecord p;
  p.PrimaryPosition = static_cast<std::uint8_t>(primary);
  p.SecondaryPosition = static_cast<std::uint8_t>(secondary);
  p.SpotPosition = static_cast<std::uint8_t>(spot);
  p.DefenseOutsideRating = static_cast<std::uint8_t>(outside);
  p.DefenseInsideRating = static_cast<std::uint8_t>(inside);
  return p;
}

}  // namespace

// The blend of the two ratings is scaled by where the position is listed: whole for the primary,
// 0.98 for the secondary, 0.9 for the spot position and 0.5 if unlisted. Row three gives 0.956 * 6
// + 0.044 * 2 = 5.824, then 5.70752 after the 0.98.
TEST(PositionRating, BlendsTheTwoDefensesAndPenalisesUnlistedPositions) {
  struct Case {
    int primary, secondary, spot, outside, inside, position;
    double expected;
  } cases[] = {
      {5, 0, 0, 4, 9, 5, 0.261 * 4 + 0.739 * 9},            // 7.695, his own position
      {5, 0, 0, 4, 9, 1, (0.931 * 4 + 0.069 * 9) * 0.5},     // 2.1725, not listed there
      {2, 2, 0, 6, 2, 2, (0.956 * 6 + 0.044 * 2) * 0.98},    // secondary repeats primary: the later test wins
      {3, 0, 3, 6, 6, 3, 6 * 0.9},                           // spot repeats primary
      {4, 3, 0, 20, 20, 4, 10},                              // above 10 becomes 10
      {5, 0, 0, 9, 9, 0, 0},                                 // no such position
      {5, 0, 0, 9, 9, 6, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CalculatePositionRating(Defender(c.primary, c.secondary, c.spot, c.outside, c.inside), c.position),
                c.expected, 1e-12)
        << c.primary << " at " << c.position;
}

// The two players numbered 7 differ in position and ratings, so picking the wrong source changes
// the result. The mode is matched by case, and text that matches neither mode gives 0.
TEST(PositionRating, ModeChoosesTheRosterOrTheDatabasePlayer) {
  Session session;
  session.Rosters[2][7] = Defender(5, 0, 0, 4, 9);
  session.league.PlayerDatabase.resize(10);
  session.league.PlayerDatabase[7] = Defender(1, 0, 0, 8, 2);
  EXPECT_NEAR(CalculatePositionRating(session, "PLAYER", 2, 7, 5), 7.695, 1e-12);
  EXPECT_NEAR(CalculatePositionRating(session, "DATA", 2, 7, 1), 0.931 * 8 + 0.069 * 2, 1e-12);
  EXPECT_EQ(CalculatePositionRating(session, "player", 2, 7, 5), 0);
  EXPECT_EQ(CalculatePositionRating(session, "DATA", 2, 70, 1), 0);  // no such database entry
}

// Each listed valid position adds its own blend and the result is rounded: in the second row the
// inside blends 5.958 and 6.542 average 6.25, stored as 6.
TEST(PositionalDefenseRatings, PositionsShapeTheTwoRatings) {
  struct Case {
    int primary, secondary, spot, outsideBase, insideBase, outside, inside;
  } cases[] = {
      {1, 0, 0, 7, 3, 8, 3},     // o = 7.575
      {5, 4, 0, 2, 9, 0, 6},     // o = 0.26 at both, i = 5.958 and 6.542
      {1, 2, 3, 10, 10, 8, 4},   // guards' inside capped at 4
      {1, 1, 0, 5, 5, 6, 4},     // a position listed twice weighs 95
      {0, 0, 0, 8, 8, 0, 0},     // no valid position
      {7, 9, 0, 8, 8, 0, 0},
      {1, 0, 0, 0, 255, 0, 4},   // bases far out of range: a negative blend stores 0
      {5, 0, 0, 255, 0, 5, 119},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Defender(c.primary, c.secondary, c.spot, 0, 0);
    p.OutsideDefenseBase = static_cast<std::uint8_t>(c.outsideBase);
    p.InsideDefenseBase = static_cast<std::uint8_t>(c.insideBase);
    SetPositionalDefenseRatings(p);
    EXPECT_EQ(p.DefenseOutsideRating, c.outside) << c.primary << c.secondary << c.spot;
    EXPECT_EQ(p.DefenseInsideRating, c.inside) << c.primary << c.secondary << c.spot;
    EXPECT_EQ(p.DefenseRatingsMarker, PlayerRecord::kDefenseRatingsDone);
  }
}

// The same bases, 7 and 3, stay as they are in database mode, while roster mode shapes the 7 into
// 8, as in the first row of the table above.
TEST(PositionalDefenseRatings, DataModeCopiesTheBasesAndLeavesTheMarker) {
  Session session;
  session.league.PlayerDatabase.resize(4);
  PlayerRecord& p = session.league.PlayerDatabase[3];
  p = Defender(1, 0, 0, 0, 0);
  p.OutsideDefenseBase = 7;
  p.InsideDefenseBase = 3;
  CalculatePositionalDefenseRatings(session, "DATA", 0, 3);
  EXPECT_EQ(p.DefenseOutsideRating, 7);
  EXPECT_EQ(p.DefenseInsideRating, 3);
  EXPECT_EQ(p.DefenseRatingsMarker, 0);

  // The copied record still has marker 0, so the value found after the next call was set by that
  // call.
  session.Rosters[1][3] = p;
  CalculatePositionalDefenseRatings(session, "PLAYER", 1, 3);
  EXPECT_EQ(session.Rosters[1][3].DefenseOutsideRating, 8);
  EXPECT_EQ(session.Rosters[1][3].DefenseRatingsMarker, PlayerRecord::kDefenseRatingsDone);
  CalculatePositionalDefenseRatings(session, "other", 1, 3);  // does nothing
}
