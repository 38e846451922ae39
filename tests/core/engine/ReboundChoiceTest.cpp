#include "engine/ReboundChoice.h"

#include "PickerFixture.h"
#include "engine/PlayerPickers.h"

namespace zo::test {
namespace {

// The offense (home, side 2) has on-court offensive rebounding 30, the defense (visitor) 70.
// On an inside miss: O = 30 x 1.03 (home) x 1.29 x 1.03 = 41.06, D = 70 x 0.97 = 67.9, the
// side draw is RandomNumber(109). The team-rebound chance is 40 x 0.87 = 35, x 0.4 inside = 14.
class ReboundTest : public PickerFixture {
 public:
  void SetUp() override {
    PickerFixture::SetUp();
    Offense().OnCourtReboundRatings = 30;
    Defense().OnCourtDefensiveReboundRatings = 70;
  }
  void SideDraws(int r, int outOfBounds) {
    rng->U(0.5f).U(0.5f).N(2, 5).N(8, 8).N(8, 8).N(r, 109).N(outOfBounds, 1000);
  }
};

TEST_F(ReboundTest, TheSidesAndTheTeamRebound) {
  struct Case {
    const char* what;
    int r, outOfBounds;
    bool blocked, airBall;
    int side, teamRebound, code;
  };
  const Case cases[] = {
      {"offense", 41, 1000, false, false, kOffense, 0, 1},
      {"defense", 42, 1000, false, false, kDefense, 0, 1},
      {"out of bounds: the defense's ball", 41, 14, false, false, kDefense, 1, 102},
      {"just in bounds", 41, 15, false, false, kOffense, 0, 1},
      // Blocked: 200 x 0.87 = 174, x 0.4 = 70; out of bounds it stays with the offense.
      {"blocked out of bounds", 42, 70, true, false, kOffense, 1, 102},
      // An air ball late in the shot clock is the defense's; out of bounds 800 x 0.87 x 0.4.
      {"air ball", 1, 1000, false, true, kDefense, 0, 1},
      {"air ball out of bounds", 1, 278, false, true, kDefense, 1, 101},
  };
  for (const Case& c : cases) {
    SetUp();
    Play().ShotBlocked = c.blocked;
    Play().AirBall = c.airBall ? 1 : 0;
    s->game.ShotClock = 10;
    SideDraws(c.r, c.outOfBounds);
    rng->ThenAlways(0.5f);  // the player draw that follows
    FindRebounder(*s);
    EXPECT_EQ(Play().RebounderSide, c.side) << c.what;
    EXPECT_EQ(Play().TeamRebound, c.teamRebound) << c.what;
    EXPECT_EQ(Play().ReboundCode, c.code) << c.what;
    EXPECT_EQ(Play().RebounderSlot == 0, c.teamRebound == 1) << c.what;
    EXPECT_EQ(Play().OffenseRegainedBall, c.side == kOffense && c.teamRebound == 0 ? 1 : 0) << c.what;
  }
}

TEST_F(ReboundTest, TheTeamsLeagueTypesSexesAndConferencesWeighTheSides) {
  // Each case's strengths before the home and inside factors (x 1.03, x 1.29 x 1.03 for the
  // offense, x 0.97 for the defense): the side draw's range is their rounded sum, and the
  // offense takes the draws up to its strength.
  struct Case {
    const char* what;
    const char* offenseType;
    const char* defenseType;
    const char* offenseSex;
    const char* defenseSex;
    float strength1;  // conference 1's share (0: no conferences); the offense in `offenseConference`
    int offenseConference;
    int range, lastOffenseDraw;
  };
  const Case cases[] = {
      {"as set up", "P", "P", "M", "M", 0, 0, 109, 41},
      {"a women's offense", "P", "P", "W", "M", 0, 0, 114, 32},     // O 30 x 0.8, D 70 x 1.2
      {"a women's defense", "P", "P", "M", "W", 0, 0, 108, 51},     // O 30 / 0.8, D 70 / 1.2
      {"two women's teams", "P", "P", "W", "W", 0, 0, 109, 41},
      {"a college offense", "C", "P", "M", "M", 0, 0, 114, 32},     // O x 0.8, D x 1.2
      {"an amateur defense", "P", "O", "M", "M", 0, 0, 107, 48},    // O / 0.85, D / 1.15
      {"two second-league teams", "A", "A", "M", "M", 0, 0, 109, 41},  // one type: no step
      // D + (share - 0.5) x 1.2 for the offense's conference, O - (share - 0.5) x 0.5 for the
      // defense's.
      {"the offense in the stronger conference", "P", "P", "M", "M", 0.9f, 1, 110, 41},
      {"the defense in the stronger conference", "P", "P", "M", "M", 0.9f, 2, 108, 40},
  };
  for (const Case& c : cases) {
    for (const bool offense : {true, false}) {
      SetUp();
      TeamRecord& offenseTeam = s->league.TeamTable[kOffense];
      TeamRecord& defenseTeam = s->league.TeamTable[kDefense];
      offenseTeam.TeamType = c.offenseType;
      defenseTeam.TeamType = c.defenseType;
      offenseTeam.Sex = c.offenseSex;
      defenseTeam.Sex = c.defenseSex;
      if (c.strength1 > 0) {
        s->settings.ConferenceStrengths[2000] = c.strength1;
        s->league.Structure.TeamConferences[kOffense] = static_cast<std::int16_t>(c.offenseConference);
        s->league.Structure.TeamConferences[kDefense] = static_cast<std::int16_t>(3 - c.offenseConference);
      }
      rng->U(0.5f).U(0.5f).N(2, 5).N(8, 8).N(8, 8).N(c.lastOffenseDraw + (offense ? 0 : 1), c.range).N(1000, 1000);
      rng->ThenAlways(0.5f);  // the player draw that follows
      FindRebounder(*s);
      EXPECT_EQ(Play().RebounderSide, offense ? kOffense : kDefense) << c.what;
    }
  }
}

TEST_F(ReboundTest, EachBandOfTheDefensiveDrawPicksItsRebounder) {
  // Defensive rebounds 400 in 2401 minutes: 166.6 each, x 1.05 at 4, x 1.2 at 5; running
  // totals rounded: 167, 334, 501, 676, 876.
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{1, 1}, Case{167, 1}, Case{168, 2}, Case{501, 3}, Case{502, 4}, Case{676, 4},
                       Case{677, 5}, Case{876, 5}}) {
    SideDraws(42, 1000);
    for (int p = 1; p <= 5; ++p) rng->U(0.5f).N(2, 2);
    rng->N(c.r, 876).N(3, 3);
    FindRebounder(*s);
    EXPECT_EQ(Play().RebounderSide, kDefense) << c.r;
    EXPECT_EQ(Play().RebounderPosition, c.position) << c.r;
    EXPECT_EQ(Play().RebounderSlot, c.position) << c.r;
    EXPECT_EQ(Play().RebounderName, "Name1" + std::to_string(c.position)) << c.r;
    // The defensive rebounder throws the outlet pass; the event log notes him.
    EXPECT_EQ(s->game.OutletPasserSlot, c.position) << c.r;
    EXPECT_EQ(s->game.GameEventLog[0].Detail, "R:Name1" + std::to_string(c.position)) << c.r;
  }
}

TEST_F(ReboundTest, ARebounderAheadOfHisRealRateInTheReplayIsHeldBack) {
  // The point guard rebounds 200 in 600 replay minutes, twice his real rate (166.5 a thousand):
  // x 0.4 on his third draw. Running totals 67, 234, 401, 576, 776.
  Player(kDefense, 1).Stats[1].Rebounds = 200;
  Player(kDefense, 1).Stats[1].Minutes = 599;
  struct Case {
    int r, position;
  };
  for (const Case c : {Case{67, 1}, Case{68, 2}, Case{776, 5}}) {
    SideDraws(42, 1000);
    rng->U(0.5f).N(2, 2).U(0.5f);
    for (int p = 2; p <= 5; ++p) rng->U(0.5f).N(2, 2);
    rng->N(c.r, 776).N(3, 3);
    FindRebounder(*s);
    EXPECT_EQ(Play().RebounderPosition, c.position) << c.r;
    rng->ExpectAllUsed();
  }
}

TEST_F(ReboundTest, AfterAMissedFreeThrowTheShooterAndThePointGuardStandBack) {
  s->game.PreviousResultCode = "FTM";
  s->game.PlayKind = "SHOOT1";
  // 100 offensive rebounds a thousand minutes each; the shooter (3) and the point guard x 0.001,
  // the big men x 1.5.
  for (int p = 1; p <= 5; ++p) Rate(Player(kOffense, p).Stats[0], &StatLine::OffensiveRebounds, 100);
  // O = 30 x 1.03 x 0.52 x 1.03 = 16.55: side draw RandomNumber(84), 1 is the offense's.
  rng->U(0.5f).U(0.5f).N(2, 5).N(8, 8).N(8, 8).N(1, 84).N(1000, 1000);
  for (int p = 1; p <= 5; ++p) rng->U(0.99f).N(2, 2);  // not a free-throw drawer
  // 0.1, 100, 0.1, 157.5, 180 -> running totals 0, 100, 100, 258, 438.
  rng->N(1, 438).N(3, 3);
  rng->ThenAlways(0.5f);  // where he got it back
  FindRebounder(*s);
  EXPECT_EQ(Play().RebounderSide, kOffense);
  EXPECT_EQ(Play().RebounderPosition, 2);
}

// The kind of shot weighs the offense's side (O = 31.83 x its share, D = 67.9) and sets the
// chance that the ball goes out of bounds (a base x 0.87, rounded, then x its factor, rounded).
TEST_F(ReboundTest, TheKindOfShotWeighsTheOffenseAndTheBallGoingOutOfBounds) {
  struct Case {
    const char* kind;
    int sideRange;  // the side draw's range: O + D rounded
    int outOfBounds;  // the highest out-of-bounds draw that gives a team rebound
  };
  const Case cases[] = {
      {"THREE", 96, 101},   // x 0.88; 90 -> 78, x 1.3
      {"OUTSIDE", 94, 79},  // x 0.83; 70 -> 61, x 1.3
      {"DRIVE", 112, 1},    // x 1.39; 10 -> 9, x 0.1
      {"INSIDE", 109, 14},  // x 1.29; 40 -> 35, x 0.4
      {"OFFREB", 109, 57},  // x 1.29; 65 -> 57
      {"SHOOT1", 84, 57},   // x 0.52; 65 -> 57
      {"FASTBREAK", 100, 35},  // 40 -> 35
      {"HOLD BALL", 100, 57},  // any other kind: 65 -> 57
  };
  for (const Case& c : cases)
    for (const int draw : {c.outOfBounds, c.outOfBounds + 1}) {
      SetUp();
      s->game.PlayKind = c.kind;
      rng->U(0.5f).U(0.5f).N(2, 5).N(8, 8).N(8, 8).N(1, c.sideRange).N(draw, 1000);
      rng->ThenAlways(0.5f);  // the player draws that follow
      FindRebounder(*s);
      const bool out = draw == c.outOfBounds;
      EXPECT_EQ(Play().TeamRebound, out ? 1 : 0) << c.kind << ", draw " << draw;
      EXPECT_EQ(Play().ReboundCode, out ? 102 : 1) << c.kind << ", draw " << draw;
    }
}

TEST_F(ReboundTest, AStuckShotOrBasketInterferenceHasNoRebound) {
  Play().ShotStuck = 1;
  FindRebounder(*s);
  EXPECT_EQ(Play().RebounderSide, 99);
  EXPECT_EQ(s->game.ResultCode, "SHOTSTUCK");
  EXPECT_EQ(Play().ReboundCode, 103);
  Play().RimBounceIn = 1;
  FindRebounder(*s);
  EXPECT_EQ(Play().RebounderSide, 99);
  EXPECT_EQ(s->game.ResultCode, "OFFENSE-BASKET-INTERFERENCE");
}

TEST_F(ReboundTest, AFastBreakReboundNobodyBackCanReachEndsOutOfBounds) {
  s->game.GameState = "FASTBREAK";
  rng->ThenAlways(0.99f);  // never the one-in-ten team rebound
  FindRebounder(*s);
  EXPECT_EQ(Play().TeamRebound, 1);
  EXPECT_EQ(Play().RebounderSlot, 0);
  EXPECT_EQ(Play().RebounderPosition, 0);
}

TEST_F(ReboundTest, ManualEntryTakesTheListedRebound) {
  s->game.ManualEntryMode = 1;
  struct Case {
    int computerEntry, offenseIndex, defenseIndex;
    int side, position, teamRebound;  // position -1: the computer draws
  };
  const Case cases[] = {
      {0, 0, -1, kOffense, 0, 1},   {0, 3, -1, kOffense, 3, 0},  {0, -1, 5, kDefense, 5, 0},
      {1, 1, -1, kOffense, 0, 1},   {1, 6, -1, kOffense, 5, 0},  {1, -1, 2, kDefense, 1, 0},
      {1, 0, -1, kOffense, -1, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    s->game.ManualEntryMode = 1;
    s->league.RulesRecord.ManualEntryComputerPlayers = static_cast<std::uint8_t>(c.computerEntry);
    view.selected[3] = c.offenseIndex;
    view.selected[4] = c.defenseIndex;
    if (c.position < 0) rng->ThenAlways(0.5f);
    FindRebounder(*s);
    EXPECT_EQ(Play().RebounderSide, c.side) << c.offenseIndex << " " << c.defenseIndex;
    EXPECT_EQ(Play().TeamRebound, c.teamRebound) << c.offenseIndex << " " << c.defenseIndex;
    EXPECT_EQ(s->game.ManualTeamRebound, c.teamRebound);
    if (c.position >= 0) EXPECT_EQ(Play().RebounderPosition, c.position);
    else EXPECT_GT(Play().RebounderSlot, 0);  // the computer's pick, never out of bounds by chance
  }
}

}  // namespace
}  // namespace zo::test
