// The play analysis window's model: team and player lists, the options a chosen player starts
// with, the odds grid and its warnings, the views, the coverage grid, a new court, the matchup
// commands, and the game the window leaves behind.
#include "game/PlayAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "engine/ShotSelection.h"
#include "support/HeadlessGame.h"
#include "support/ScriptedRandom.h"

namespace zo::test {
namespace {

// Sets up a headless league, its session and the window model over that session. The members are
// initialised in the order they are declared, so `games` must stay ahead of `s`, which refers into
// it, and `s` ahead of `a`. With `activate` false only Load runs, which lets a test change rules,
// teams or the running game before it calls Activate itself.
struct AnalysisFixture {
  HeadlessGames games{TestLeagueOptions{}};
  Session& s = games.session();
  PlayAnalysis a{s};
  explicit AnalysisFixture(bool activate = true) {
    a.Load();
    if (activate) {
      a.Activate();
      ValidLineups();
    }
  }
  // The test league lists some starters first at two positions; each position takes the
  // first player not already on the court.
  void ValidLineups() {
    // Position 1 has no earlier position to clash with, so the repair starts at 2. Going upward
    // matters: each position is checked against those already settled below it.
    for (int side = 1; side <= 2; ++side)
      for (int k = 2; k <= 5; ++k) {
        // A reference, not a copy, so a replacement clicked in for one position is seen when the
        // next positions are checked.
        const auto& lineup = s.game.Side(side).OnCourtLineups;
        // Searches indices 1 to k - 1 only; index 0 holds no position. For k = 3 it looks at
        // positions 1 and 2, so a player is not counted as a clash with himself.
        const auto used = [&](int slot) { return std::find(lineup.begin() + 1, lineup.begin() + k, slot) != lineup.begin() + k; };
        if (!used(lineup[static_cast<std::size_t>(k)])) continue;
        // Entry 0 is the dash line that stands for nobody, so real players start at 1. If every
        // listed player were already used, the position would be left as it is.
        for (int e = 1; e < static_cast<int>(a.PlayerList(side, k).items.size()); ++e)
          if (!used(a.PlayerSlotAt(side, k, e))) {
            a.ClickPlayer(side, k, e);
            break;
          }
      }
  }
  int OffenseSlot(int k) const { return s.game.Side(1).OnCourtLineups[static_cast<std::size_t>(k)]; }
  PlayerRecord& Offense(int k) { return s.Rosters[1][OffenseSlot(k)]; }
  // The entry of `slot` in the list of `side` at position `k`.
  int EntryOf(int side, int k, int slot) const {
    const auto& list = a.PlayerList(side, k);
    for (int e = 1; e < static_cast<int>(list.items.size()); ++e)
      if (a.PlayerSlotAt(side, k, e) == slot) return e;
    // -1 says the slot is not in this list; 0 would be mistaken for the dash line.
    return -1;
  }
  // Chooses again the offensive player at position `k` (after his record was changed).
  void Rechoose(int k) { a.ClickPlayer(1, k, EntryOf(1, k, OffenseSlot(k))); }
  // An empty cell does not count as dashed, so a grid that was never filled can be told from one
  // that was dashed out.
  bool Dashed(const std::string& cell) const { return !cell.empty() && cell.find_first_not_of('-') == std::string::npos; }
};

// Flattens a roster block into bytes so that its state before and after the window can be compared
// with one equality check.
std::vector<std::uint8_t> BlockBytes(const RosterBlock& block) {
  std::vector<std::uint8_t> bytes;
  for (const PlayerRecord& p : block.Players) {
    const auto one = EncodeRecord(p);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  for (std::int16_t f : block.InactivePlayerFlags) bytes.push_back(static_cast<std::uint8_t>(f));
  // Forms are compared in thousandths, of which the low eight bits are kept: 1.25 becomes 1250 and
  // is stored as 226.
  for (double f : block.ShootingForms) bytes.push_back(static_cast<std::uint8_t>(std::lround(f * 1000)));
  return bytes;
}

TEST(PlayAnalysis, ActivationLoadsTheStoredTeamsAndEstimatesEveryRow) {
  AnalysisFixture f(false);
  f.s.league.RulesRecord.PlayAnalysisOffense = 1;
  f.s.league.RulesRecord.PlayAnalysisDefense = 99;  // beyond the last row: row 0
  f.a.Activate();
  // A ceiling on the work: ten player lists are filled during activation, yet the grid may be
  // recomputed at most six times.
  EXPECT_LE(f.a.Recomputations(), 6);
  // The first entry of every list is chosen, even a player already at another position.
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.a.PlayerList(side, k).index, 1);
  // Has to come after the check that every list stands at entry 1, since it moves some of them,
  // and before the warning check, since one player at two positions raises the warning.
  f.ValidLineups();
  EXPECT_EQ(f.a.TeamList(1).index, 1);
  EXPECT_EQ(f.a.TeamList(2).index, 0);
  // The row out of range is corrected in the stored rules as well, not just in the list on show.
  EXPECT_EQ(f.s.league.RulesRecord.PlayAnalysisDefense, 0);
  EXPECT_FALSE(f.a.WarningShown()) << f.a.Warning();
  EXPECT_EQ(f.a.PaceList().Text(), "Normal");
  EXPECT_EQ(f.a.TypeList().Text(), "Man");
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(f.a.ResultCell(k, 0), f.s.league.PositionAbbreviations[static_cast<std::size_t>(k)]);
    EXPECT_EQ(f.a.ResultCell(k, 1), Trim(f.Offense(k).LastName));
    // The chance is written without a leading zero, as in ".450", so a first character of '.' also
    // shows that it is below 1.
    EXPECT_EQ(f.a.ResultCell(k, 3).front(), '.') << f.a.ResultCell(k, 3);
    EXPECT_EQ(f.a.ResultCell(k, 6).back(), ' ');
    // Defender rows sit one lower than result rows: row 0 holds the headings and row 1 is hidden,
    // so position k is at row k + 1.
    EXPECT_EQ(f.a.DefCell(k + 1, 0), "Normal");
    EXPECT_EQ(f.a.DefCell(k + 1, 3), "No");
  }
  EXPECT_EQ(f.a.ResultCell(0, 2), "     Shoot");
  EXPECT_EQ(f.a.DefCell(0, 5), "Dbl-3");
  EXPECT_TRUE(f.s.game.PlayAnalysisShown);
}

TEST(PlayAnalysis, AChosenPlayersLocationFollowsInsidePercentAndThrees) {
  struct Case {
    int inside, attempts, threes, location;
  };
  // Locations are 1 inside, 2 outside, 3 three-point. Threes decide first, but only above half of
  // the attempts: 50 of 100 still leaves the choice to the inside percentage, 51 of 100 gives 3.
  // After that 50 percent inside is enough for 1 and 49 gives 2. With no attempts at all the share
  // of threes counts as none, and 20 percent inside gives 2.
  const Case cases[] = {{50, 100, 10, 1}, {49, 100, 10, 2}, {50, 100, 50, 1}, {50, 100, 51, 3}, {20, 0, 0, 2}};
  AnalysisFixture f;
  for (const Case& c : cases) {
    PlayerRecord& p = f.Offense(2);
    p.RealInsidePct = static_cast<std::uint8_t>(c.inside);
    p.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(c.attempts);
    p.Stats[0].ThreesAttempted = static_cast<std::int16_t>(c.threes);
    // The options are derived at the moment a player is chosen, so a changed record has no effect
    // until he is clicked again.
    f.Rechoose(2);
    // The list counts from 0 while the game state counts locations from 1, hence the shift here
    // and none in the next check.
    EXPECT_EQ(f.a.LocationList(2).index, c.location - 1) << c.inside << " " << c.threes;
    EXPECT_EQ(f.s.game.Player(1, f.OffenseSlot(2)).ShotKinds, c.location);
  }
}

TEST(PlayAnalysis, AChosenPlayersOpenLevelFollowsHisOffenseRating) {
  // Each band includes its lower bound: 70, 50 and 20 are the first ratings of "***", "**" and
  // "*". The pairs on either side of a bound catch a comparison that is off by one.
  const std::pair<int, const char*> cases[] = {{70, "***"}, {69, "**"}, {50, "**"}, {49, "*"}, {20, "*"}, {19, "0"}};
  AnalysisFixture f;
  for (const auto& [rating, shown] : cases) {
    f.Offense(4).OffenseRating = static_cast<std::uint8_t>(rating);
    f.Rechoose(4);
    EXPECT_EQ(f.a.OpenList(4).Text(), shown) << rating;
  }
}

TEST(PlayAnalysis, PlayerListKeysOrderAndTexts) {
  PlayerRecord p;
  p.Stats[0].Games = 0;
  // The 0.1 added to the games keeps the division defined for a player who has not played.
  p.Stats[0].Minutes = 10;  // 10 / 0.1 + 1 = 101
  EXPECT_EQ(PlayerListKey(p, 3), 101);
  // The depth chart counts positions from 0, so index 2 belongs to position 3. The value weighs in
  // thousands: 6 x 1000 + 101 = 6101.
  p.DepthChart[2] = 6;  // starter at small forward
  EXPECT_EQ(PlayerListKey(p, 3), 6101);
  p.DepthChart[2] = 5;
  p.PrimaryPosition = p.SecondaryPosition = p.SpotPosition = 3;
  // The depth value gives 5000, the minutes 101, and the three listed positions that all match add
  // 1500 together.
  EXPECT_EQ(PlayerListKey(p, 3), 5101 + 1500);
  // Neither the depth entry nor the listed positions concern position 2, so the minutes alone make
  // up the key.
  EXPECT_EQ(PlayerListKey(p, 2), 101);
  p.Stats[0].Games = 2;
  p.Stats[0].Minutes = 5;  // 5 / 2.1 + 1 = 3.38 -> 3
  EXPECT_EQ(PlayerListKey(p, 2), 3);

  // Equal keys: the exchange sort puts c first and then b before a.
  EXPECT_EQ(PlayerListOrder({10, 10, 20}), (std::vector<int>{2, 1, 0}));
  // Distinct keys simply run from high to low: 30 at index 1, 20 at index 2, 5 at index 0. The
  // result holds indices into the input, not keys.
  EXPECT_EQ(PlayerListOrder({5, 30, 20}), (std::vector<int>{1, 2, 0}));

  const std::array<std::string, 6> abbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  PlayerRecord q;
  q.LastName = "  Stone ";
  q.FirstName = "Al  ";
  q.PrimaryPosition = 5;
  q.SecondaryPosition = 4;
  q.SpotPosition = 3;
  EXPECT_EQ(PlayerListText(q, abbreviations), "Stone,Al  C PF SF");
  // A position of 0 means none. Its abbreviation is left out, but the space after the primary
  // position stays.
  q.SecondaryPosition = q.SpotPosition = 0;
  EXPECT_EQ(PlayerListText(q, abbreviations), "Stone,Al  C ");
}

TEST(PlayAnalysis, PlayerListsHoldTheTeamsPlayersByKeyBehindTheDashLine) {
  AnalysisFixture f;
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k) {
      const AnalysisList& list = f.a.PlayerList(side, k);
      ASSERT_GT(list.items.size(), 5u);
      EXPECT_EQ(list.items[0], std::string(99, '-'));
      // The first real entry seeds the comparison, so the loop below can start at entry 2.
      long long last = PlayerListKey(f.s.Rosters[static_cast<std::size_t>(side)][f.a.PlayerSlotAt(side, k, 1)], k);
      for (int e = 2; e < static_cast<int>(list.items.size()); ++e) {
        const long long key = PlayerListKey(f.s.Rosters[static_cast<std::size_t>(side)][f.a.PlayerSlotAt(side, k, e)], k);
        // Players with equal keys may stand next to each other, so the keys must not rise but need
        // not fall.
        EXPECT_LE(key, last);
        last = key;
      }
    }
}

TEST(PlayAnalysis, AnEmptyPositionDashesBothGridsUntilItIsFilled) {
  AnalysisFixture f;
  // Choosing the dash line takes the player off the position. One gap on defense is enough to
  // invalidate the offense's odds too.
  f.a.ClickPlayer(2, 3, 0);
  EXPECT_TRUE(f.a.WarningShown());
  EXPECT_EQ(f.a.Warning(), " Invalid Lineups! ");
  for (int r = 1; r <= 5; ++r)
    for (int c = 0; c <= 6; ++c) EXPECT_TRUE(f.Dashed(f.a.ResultCell(r, c))) << r << "," << c;
  for (int r = 2; r <= 6; ++r)
    for (int c = 0; c <= 5; ++c) EXPECT_TRUE(f.Dashed(f.a.DefCell(r, c)));
  // The headings in row 0 survive the dashing; only the five defender rows are blanked.
  EXPECT_EQ(f.a.DefCell(0, 0), "Def-In");
  f.a.ClickPlayer(2, 3, 1);
  EXPECT_FALSE(f.a.WarningShown());
  EXPECT_FALSE(f.Dashed(f.a.ResultCell(1, 2)));

  // One player at two positions of a side is no lineup either.
  f.a.ClickPlayer(1, 2, f.EntryOf(1, 2, f.OffenseSlot(1)));
  EXPECT_TRUE(f.a.WarningShown());
  EXPECT_EQ(f.a.Warning(), " Invalid Lineups! ");
}

TEST(PlayAnalysis, OnlyOnePlayerMayHoldTheBall) {
  AnalysisFixture f;
  f.a.ClickOpen(1, 4);
  EXPECT_FALSE(f.a.WarningShown());
  // The fifth choice, "Ball", is kept in the play as open level 3.
  EXPECT_EQ(f.s.game.Play.OpenLevels[1], 3);
  // Each row's estimate makes its own player the handler, so after a full pass position 5 is left
  // there even though position 1 was given the ball.
  EXPECT_EQ(f.s.game.Play.BallHandlerSlot, f.s.game.Side(1).OnCourtLineups[5]);  // the last row's estimate
  f.a.ClickOpen(3, 4);
  EXPECT_TRUE(f.a.WarningShown());
  EXPECT_EQ(f.a.Warning(), " Only One Player May Hold The Ball! ");
  // Row 2 is not one of the two players in conflict, which shows that the whole grid is dashed and
  // not just their rows.
  EXPECT_TRUE(f.Dashed(f.a.ResultCell(2, 4)));
  f.a.ClickOpen(3, 1);
  EXPECT_FALSE(f.a.WarningShown());
  EXPECT_FALSE(f.Dashed(f.a.ResultCell(3, 2)));
}

TEST(PlayAnalysis, TheOpenLevelScalesShootTurnoverAndFoul) {
  AnalysisFixture f;
  f.a.ClickOpen(2, 3);  // "***": 0.9
  // The figures are read out before the next click, because that click rewrites the same cells.
  const double shoot = Val(f.a.ResultCell(2, 2)), to = Val(f.a.ResultCell(2, 4)), foul = Val(f.a.ResultCell(2, 5));
  const std::string chance = f.a.ResultCell(2, 3);
  f.a.ClickOpen(2, 0);  // "0": 0.1
  // The factors 0.9 and 0.1 differ ninefold. The cells show one decimal, so the small figure can
  // be off by 0.05, which grows to 0.45 when multiplied by 9; with 0.05 on the other side that
  // gives the tolerance of 0.5.
  EXPECT_NEAR(Val(f.a.ResultCell(2, 2)) * 9, shoot, 0.5);
  EXPECT_NEAR(Val(f.a.ResultCell(2, 4)) * 9, to, 0.5);
  EXPECT_NEAR(Val(f.a.ResultCell(2, 5)) * 9, foul, 0.5);
  // The chance to score does not depend on how open the player is; the level scales how often
  // things happen, not how well the shot goes.
  EXPECT_EQ(f.a.ResultCell(2, 3), chance);
  EXPECT_NEAR(Val(f.a.ResultCell(2, 6)), 90, 1);
}

TEST(PlayAnalysis, OtherIsComputedFromTheShownTextsHalvesToEven) {
  // 100 - 44.5 leaves 55.5, which goes to the even 56. The next case leaves 54.5, which goes down
  // to 54, so plain rounding up at halves would fail there.
  EXPECT_EQ(OtherColumnText("30.5", "10.0", "4.0"), "56.0 ");
  EXPECT_EQ(OtherColumnText("30.5", "10.0", "5.0"), "54.0 ");
  // The three shares add up to 110 here, and the remainder is held at 0 instead of turning
  // negative.
  EXPECT_EQ(OtherColumnText("60.0", "30.0", "20.0"), "0.0 ");
  EXPECT_EQ(OtherColumnText("0.0", "0.0", "0.0"), "100.0 ");
}

TEST(PlayAnalysis, ShotLocationFactorsOfTheViews) {
  struct Case {
    int view;
    double inside, outside, three;
  };
  // The factor falls with the distance between the view and the player's location: 1 for a match,
  // 0.6 one step away, 0.2 for inside against three. The play and drive views leave every location
  // at 1.
  const Case cases[] = {{kViewPlay, 1, 1, 1},
                        {kViewInside, 1, 0.6, 0.2},
                        {kViewOutside, 0.6, 1, 0.6},
                        {kViewThree, 0.2, 0.6, 1},
                        {kViewDrive, 1, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ShotLocationFactor(c.view, 1), c.inside) << c.view;
    EXPECT_DOUBLE_EQ(ShotLocationFactor(c.view, 2), c.outside) << c.view;
    EXPECT_DOUBLE_EQ(ShotLocationFactor(c.view, 3), c.three) << c.view;
  }
}

TEST(PlayAnalysis, ViewsChooseThePlayTheChanceAndTheShareFactor) {
  AnalysisFixture f;
  // The last row's estimate is the one the game state keeps.
  f.a.ClickOpen(5, 3);
  f.a.ClickLocation(5, 2);  // three-point shooter
  f.a.ClickPlayTab(kViewPlay);
  // The state keeps chances in thousandths. The play view uses the player's own location, so a
  // three-point shooter shows the three-point chance.
  EXPECT_EQ(f.a.ResultCell(5, 3), Format(f.s.game.Play.ThreePointChance / 1000.0, "#.000"));
  EXPECT_DOUBLE_EQ(f.s.game.EstimateOpenFactor, 0.9);
  f.a.ClickPlayTab(kViewInside);
  // The inside view estimates a two-point shot even though his chosen location is still three.
  EXPECT_EQ(f.a.ResultCell(5, 3), Format(f.s.game.Play.TwoPointChance / 1000.0, "#.000"));
  // The open level "***" gives 0.9, and a three-point shooter seen from the inside view gives 0.2;
  // the two are multiplied.
  EXPECT_DOUBLE_EQ(f.s.game.EstimateOpenFactor, 0.9 * 0.2);
  EXPECT_EQ(f.s.game.Player(1, f.OffenseSlot(5)).ShotKinds, 3);  // back at his own location
  f.a.ClickPlayTab(kViewDrive);
  EXPECT_EQ(f.a.ResultCell(5, 3), Format(f.s.game.Play.TwoPointChance / 1000.0, "#.000"));
  f.a.ClickLocation(5, 1);
  f.a.ClickPlayTab(kViewThree);
  EXPECT_DOUBLE_EQ(f.s.game.EstimateOpenFactor, 0.9 * 0.6);
  f.a.ClickLocation(5, 0);
  f.a.ClickPlayTab(kViewOutside);
  EXPECT_DOUBLE_EQ(f.s.game.EstimateOpenFactor, 0.9 * 0.6);

  // A drive of a player set up inside is not shown.
  f.a.ClickPlayTab(kViewDrive);
  // The row still names the position, so the reader sees whose drive is missing; only the columns
  // after it are dashed.
  EXPECT_EQ(f.a.ResultCell(5, 0), f.s.league.PositionAbbreviations[5]);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(f.a.ResultCell(5, c), std::string(99, '-'));
}

TEST(PlayAnalysis, CoverageGridClicksCycleCoverageAndToggleDoubleTeams) {
  AnalysisFixture f;
  f.a.ClickCoverage(0, 5);  // "Foul" for everyone inside
  EXPECT_EQ(f.a.DefCell(3, 0), "Foul");
  // "Foul" is followed by "Off" in the cycle. The click touches this one defender, which is why
  // row 4 is checked to be still at "Foul".
  f.a.ClickDefGrid(3, 0);
  EXPECT_EQ(f.a.DefCell(3, 0), "Off");
  EXPECT_EQ(f.a.DefCell(4, 0), "Foul");
  // Columns 0 to 2 hold the coverage per location and 3 to 5 the double teams, so a click here
  // toggles between "Yes" and "No" instead of cycling.
  f.a.ClickDefGrid(3, 4);
  EXPECT_EQ(f.a.DefCell(3, 4), "Yes");
  f.a.ClickDefGrid(3, 4);
  EXPECT_EQ(f.a.DefCell(3, 4), "No");
  const int before = f.a.Recomputations();
  f.a.ClickDefGrid(1, 0);  // the hidden row does nothing
  EXPECT_EQ(f.a.Recomputations(), before);
  // The location counts from 0, so 2 is the three-point one and lands in column 3 + 2 = 5 for all
  // five defenders.
  f.a.ClickDouble(2, 1);
  for (int r = 2; r <= 6; ++r) EXPECT_EQ(f.a.DefCell(r, 5), "Yes");
}

TEST(PlayAnalysis, NewCourtSetupDrawsLocationsAndOpenLevels) {
  AnalysisFixture f;
  // The records are pushed to extremes so that the random draws have only one possible outcome,
  // and twenty rounds must all agree.
  PlayerRecord& inside = f.Offense(1);
  inside.RealInsidePct = 100;
  inside.Stats[0].FieldGoalsAttempted = 100;
  inside.Stats[0].ThreesAttempted = 0;
  inside.OffenseRating = 100;
  PlayerRecord& three = f.Offense(2);
  three.RealInsidePct = 0;
  three.Stats[0].FieldGoalsAttempted = 0;
  // A single three and no other attempts make the three-point location certain.
  three.Stats[0].ThreesAttempted = 1;
  three.OffenseRating = 0;
  PlayerRecord& outside = f.Offense(3);
  outside.RealInsidePct = 0;
  outside.Stats[0].FieldGoalsAttempted = -5;  // damaged: no attempts
  outside.Stats[0].ThreesAttempted = 0;
  for (int round = 0; round < 20; ++round) {
    const int before = f.a.Recomputations();
    f.a.NewCourtSetup();
    // Several lists change in one setup, yet the grid is recomputed once, after all of them are
    // set.
    EXPECT_EQ(f.a.Recomputations(), before + 1);
    EXPECT_EQ(f.a.LocationList(1).Text(), "Inside");
    EXPECT_EQ(f.a.OpenList(1).Text(), "***");
    EXPECT_EQ(f.a.LocationList(2).Text(), "Three");
    EXPECT_EQ(f.a.OpenList(2).Text(), "0");
    EXPECT_EQ(f.a.LocationList(3).Text(), "Outside");
    for (int k = 1; k <= 5; ++k) EXPECT_NE(f.a.OpenList(k).Text(), "Ball");
  }
}

TEST(PlayAnalysis, InsidePlayMultiplierBandsTakeTheNearestTen) {
  // Halves go up here, unlike in the Other column: 25 counts as 30 and gives 0.97, where rounding
  // to even would give 20 and 0.92. Likewise 24 falls to 20, 64 to 60 and 65 rises to 70. Values
  // above 100 stay in the top band.
  const std::pair<int, double> cases[] = {{0, 0.92},  {20, 0.92}, {24, 0.92}, {25, 0.97}, {30, 0.97},
                                          {34, 0.97}, {35, 1.0},  {40, 1.0},  {45, 1.1},  {60, 1.1},
                                          {64, 1.1},  {65, 1.14}, {80, 1.14}, {85, 1.15}, {100, 1.15},
                                          {140, 1.15}};
  for (const auto& [inside, multiplier] : cases) EXPECT_DOUBLE_EQ(InsidePlayMultiplier(inside), multiplier) << inside;
}

TEST(PlayAnalysis, DraggingSwapsDefendersAndMarksThem) {
  AnalysisFixture f;
  int before = f.a.Recomputations();
  f.a.MatchupMouseUp(3);  // no drag under way
  EXPECT_EQ(f.a.Recomputations(), before);
  f.a.MatchupMouseDown(2);
  f.a.MatchupMouseUp(4);
  // Held by reference, so the checks further down read the matchups as they are after each later
  // command.
  const GameSide& defense = f.s.game.Side(2);
  EXPECT_EQ(defense.DefensiveMatchups[2], 4);
  EXPECT_EQ(defense.DefensiveMatchups[4], 2);
  // The swap has to reach both tables, the chosen matchups and the ones in force.
  EXPECT_EQ(defense.CurrentMatchups[2], 4);
  EXPECT_EQ(defense.CurrentMatchups[4], 2);
  EXPECT_EQ(f.a.Recomputations(), before + 1);
  const auto& items = f.a.DefenseMatchupItems();
  // Items count from 0, so indices 1 and 3 are positions 2 and 4, the two that no longer guard
  // their own position.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)].front() == '*', i == 1 || i == 3) << items[static_cast<std::size_t>(i)];
  // The star takes the first character and the abbreviation the next two, with a one-letter
  // abbreviation padded on the left.
  EXPECT_EQ(items[1].substr(1, 2), f.s.league.PositionAbbreviations[4].size() == 2 ? f.s.league.PositionAbbreviations[4] : " " + f.s.league.PositionAbbreviations[4]);

  // Press and release on one row: nothing changes, the grid is recomputed.
  before = f.a.Recomputations();
  f.a.MatchupMouseDown(1);
  f.a.MatchupMouseUp(1);
  EXPECT_EQ(defense.DefensiveMatchups[1], 1);
  EXPECT_EQ(f.a.Recomputations(), before + 1);

  // Puts every defender back on his own position, which undoes the swap and removes the stars.
  f.a.MatchByPosition();
  for (const std::string& item : f.a.DefenseMatchupItems()) EXPECT_NE(item.front(), '*') << item;
  EXPECT_EQ(defense.CurrentMatchups[2], 2);
}

TEST(PlayAnalysis, TheDefenderListShowsPositionNameAndRatings) {
  AnalysisFixture f;
  const int slot = f.s.game.Side(2).OnCourtLineups[5];
  PlayerRecord& center = f.s.Rosters[2][slot];
  center.LastName = " Tall ";
  center.DefenseOutsideRating = 4;
  center.DefenseInsideRating = 9;
  // The item texts were built on activation, so the changed record shows only after the grid is
  // displayed again.
  f.a.DisplayMatchupGrid();
  // Without a star the item begins with the padded abbreviation. The outside rating comes first,
  // and the 9 is padded to two characters.
  EXPECT_EQ(f.a.DefenseMatchupItems()[4], Right("   " + f.s.league.PositionAbbreviations[5], 2) + " Tall 4/ 9");
  EXPECT_EQ(f.a.OffenseMatchupItems()[0], f.s.league.PositionAbbreviations[1] + " " + Trim(f.Offense(1).LastName));
}

TEST(PlayAnalysis, ComputerSuggestSharesTheComputerCoachsScoring) {
  AnalysisFixture f;
  // Both runs start from the same seed, so they can agree only if they make the same draws in the
  // same order.
  f.s.random = std::make_unique<SeededRandom>(77);
  f.a.ComputerSuggest();
  // A copy, since the second run overwrites the matchups it is compared with.
  const auto suggested = f.s.game.Side(2).DefensiveMatchups;
  EXPECT_EQ(f.s.game.Side(2).CurrentMatchups, suggested);

  f.s.random = std::make_unique<SeededRandom>(77);
  // Called directly, the scoring needs the sides and the coach type to be set up beforehand.
  f.s.game.CurrentSide = 2;
  f.s.game.DefenseSide = 2;
  f.s.game.Side(2).CoachTypes = "C";
  SuggestDefensiveMatchups(f.s);
  EXPECT_EQ(f.s.game.Side(2).DefensiveMatchups, suggested);

  // No total above 0: the position matchups stay.
  for (int k = 1; k <= 5; ++k) f.Offense(k).OffenseRating = 0;
  auto scripted = std::make_unique<ScriptedRandom>();
  for (int i = 0; i < 25; ++i) scripted->U(0);
  scripted->ThenAlways(0.5f);  // the estimates that follow
  f.s.random = std::move(scripted);
  f.a.ComputerSuggest();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.s.game.Side(2).DefensiveMatchups[static_cast<std::size_t>(k)], k);
}

TEST(PlayAnalysis, AZoneShowsAndPlaysPositionMatchups) {
  AnalysisFixture f;
  f.s.league.RulesRecord.ZoneLegal = 1;
  // The type list is filled on activation, so the changed rule shows only after the window is
  // hidden and activated again. Activation also returns every list to its first entry, hence the
  // second lineup repair.
  f.a.Hide();
  f.a.Activate();
  f.ValidLineups();
  ASSERT_EQ(f.a.TypeList().items.size(), 4u);
  // Swaps two defenders first, so that the zone has matchups to override.
  f.a.MatchupMouseDown(1);
  f.a.MatchupMouseUp(5);
  f.a.ClickType(2);
  EXPECT_FALSE(f.a.DefenseMatchupListEnabled());
  EXPECT_FALSE(f.a.ComputerSuggestEnabled());
  EXPECT_TRUE(f.a.MatchByPositionEnabled());
  for (const std::string& item : f.a.DefenseMatchupItems()) EXPECT_NE(item.front(), '*');
  EXPECT_EQ(f.s.game.Side(2).CurrentMatchups[1], 1);
  // Back at man-to-man the suggestion is offered again.
  f.a.ClickType(0);
  EXPECT_TRUE(f.a.ComputerSuggestEnabled());
}

TEST(PlayAnalysis, CollegeTeamsAreListedWithTheirDivision) {
  AnalysisFixture f(false);
  League& league = f.s.league;
  const int college = f.games.league().teams.at(0);
  const int blank = f.games.league().teams.at(1);
  const int professional = f.games.league().teams.at(2);
  for (const int team : {college, blank}) league.TeamTable[static_cast<std::size_t>(team)].TeamType = "C";
  league.TeamTable[static_cast<std::size_t>(professional)].TeamType = "P";
  // Division numbers count from 1 and the names from 0, so division 3 finds its name at index 2
  // and division 4 at index 3.
  league.Structure.TeamDivisions[static_cast<std::size_t>(college)] = 3;
  league.Structure.TeamDivisions[static_cast<std::size_t>(blank)] = 4;
  league.Structure.TeamDivisions[static_cast<std::size_t>(professional)] = 3;
  league.RulesRecord.DivisionNames[2] = "Big East ";
  // The single-character name is treated as no name, so that team is listed by its city alone.
  league.RulesRecord.DivisionNames[3] = "X";
  f.a.Activate();
  const auto& items = f.a.TeamList(1).items;
  const auto has = [&](const std::string& text) { return std::find(items.begin(), items.end(), text) != items.end(); };
  const auto city = [&](int team) { return league.TeamTable[static_cast<std::size_t>(team)].City; };
  EXPECT_TRUE(has(Trim(city(college)) + " - Big East"));
  EXPECT_TRUE(has(FixedText(city(blank), 20)));
  // The professional team shares the named division, yet shows only its city: the suffix depends
  // on the team type as well.
  EXPECT_TRUE(has(FixedText(city(professional), 20)));
  EXPECT_EQ(f.a.TeamList(2).items, items);
}

TEST(PlayAnalysis, TheZoneIsOfferedOnlyWhenLegal) {
  AnalysisFixture f(false);
  f.s.league.RulesRecord.ZoneLegal = 0;
  f.a.Activate();
  EXPECT_EQ(f.a.TypeList().items, std::vector<std::string>{"Man"});
}

TEST(PlayAnalysis, TheGameAndRosterBlocksComeBackWhenTheWindowHides) {
  AnalysisFixture f(false);
  Session& s = f.s;
  // Unusual values are planted in the lineup, defense, pace and forms, so that a part of the state
  // that is not restored shows up as a difference.
  s.game.Side(1).OnCourtLineups = {0, 1, 2, 3, 4, 5};
  s.game.Side(2).DefenseTypes = 2;
  s.game.Side(1).OffensePaces = 4;
  s.Rosters[1].ShootingForms[3] = 1.25;
  const Game game = s.game;
  const auto visitor = BlockBytes(s.Rosters[1]);
  const auto home = BlockBytes(s.Rosters[2]);
  const auto teams = s.SideTeams;
  s.random = std::make_unique<SeededRandom>(5);
  // A twin of the session's stream that the window never touches; it supplies the numbers expected
  // after Hide.
  SeededRandom stream(5);
  s.league.RulesRecord.PlayAnalysisOffense = 2;  // a different team on offense

  f.a.Activate();
  // Confirms that activation really replaced the team; otherwise the comparisons after Hide would
  // prove nothing.
  EXPECT_NE(s.SideTeams[1], teams[1]);
  f.a.ClickOpen(2, 4);
  f.a.ClickPlayTab(kViewDrive);
  f.a.ComputerSuggest();
  f.a.NewCourtSetup();
  f.a.ClickDefGrid(2, 1);
  f.a.Hide();

  EXPECT_TRUE(s.game == game);
  EXPECT_EQ(BlockBytes(s.Rosters[1]), visitor);
  EXPECT_EQ(BlockBytes(s.Rosters[2]), home);
  EXPECT_EQ(s.SideTeams, teams);
  EXPECT_EQ(s.game.EstimateMode, 0);
  EXPECT_FALSE(s.game.PlayAnalysisShown);
  EXPECT_FALSE(f.a.Holding());
  // The random stream goes on as if the window had never been shown.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.rng().RandomNumber(1000000), stream.RandomNumber(1000000));
}

TEST(PlayAnalysis, NothingHappensWhileAGameSessionIsOpenOrTheListsLoad) {
  AnalysisFixture f(false);
  f.a.UpdateGrid();  // loading: no recomputation
  EXPECT_EQ(f.a.Recomputations(), 0);
  EXPECT_TRUE(f.Dashed(f.a.ResultCell(1, 1)) || f.a.ResultCell(1, 1).empty());
  // Set before the copy is taken, because the comparison at the end covers the whole game, this
  // flag included.
  f.s.game.GameSessionOpen = true;
  const Game game = f.s.game;
  f.a.Activate();
  EXPECT_FALSE(f.a.Holding());
  EXPECT_TRUE(f.a.TeamList(1).items.empty());
  // Nothing the window offers reaches the game in progress.
  f.a.ClickPace(0);
  f.a.ClickType(0);
  f.a.ClickOpen(1, 4);
  f.a.ClickDefGrid(2, 0);
  f.a.NewCourtSetup();
  f.a.MatchByPosition();
  f.a.ComputerSuggest();
  f.a.DisplayMatchupGrid();
  f.a.UpdateGrid();
  f.a.Hide();
  EXPECT_TRUE(f.s.game == game);
}

TEST(PlayAnalysis, ThePlayerCardRowKeepsTheWindowAsItWas) {
  AnalysisFixture f;
  // A pace other than the default "Normal", so that a fresh setup on return would be noticed.
  f.a.ClickPace(4);
  // Besides giving the roster slot of the row, this marks the window as waiting for the player
  // card to close.
  EXPECT_EQ(f.a.PlayerCardRow(2), f.OffenseSlot(2));
  EXPECT_TRUE(f.a.ReturnFromPlayerCard());
  const std::string shoot = f.a.ResultCell(2, 2);
  const int recomputed = f.a.Recomputations();
  // This activation uses up the mark: it keeps the choices and the odds on show, and recomputes
  // nothing.
  f.a.Activate();
  EXPECT_FALSE(f.a.ReturnFromPlayerCard());
  EXPECT_EQ(f.a.Recomputations(), recomputed);
  EXPECT_EQ(f.a.ResultCell(2, 2), shoot);
  EXPECT_EQ(f.a.PaceList().Text(), "Very Fast");
  EXPECT_EQ(f.s.game.Side(1).OffensePaces, 4);
}

}  // namespace
}  // namespace zo::test
