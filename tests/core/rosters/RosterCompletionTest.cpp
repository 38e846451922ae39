/*
 * Runs CompleteRosterAfterLoad on a small team built in memory and checks the repairs and defaults
 * it leaves on the players, the team and the game plan. The fixture starts with a team whose
 * one-time steps are marked as done, and a test clears a marker or damages a field to bring a step
 * into play. Tests edit the records in place, call Complete and read the same records back. Some
 * call it a second time to see which steps are not repeated.
 */
#include <gtest/gtest.h>

#include <memory>

#include "session/Session.h"
#include "data/NumText.h"
#include "rosters/PlayerRepairs.h"
#include "support/ScriptedRandom.h"

using namespace zo;

namespace {

constexpr int kTeam = 7;
constexpr int kSide = 1;

class RosterCompletionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session owns the generator; rng is a plain pointer kept beside it for the checks at the
    // end of a test. It is valid only while session.random still holds this object.
    auto scripted = std::make_unique<test::ScriptedRandom>();
    rng = scripted.get();
    session.random = std::move(scripted);
    session.SideTeams[kSide] = kTeam;
    TeamRecord& t = Team();
    t.TeamType = "P";
    t.InLeague = 1;
    t.SeasonYear = 2010;
    t.Abbreviation = "TST";
    // With these markers set, the one-time steps count as done. The durability test sets its
    // marker back to 0 to have that step run.
    t.DepthChartMarker = TeamRecord::kDepthChartDone;
    t.SpecialtyLineupsMarker = TeamRecord::kSpecialtyLineupsDone;
    t.CollegeDurabilityMarker = TeamRecord::kCollegeDurabilityDone;
    // Wins above 0 mean the team's season has begun, which matters for the players' original
    // inactive status.
    t.Wins = 3;
    // A total of 0 can be taken as not recorded: offensive rebounds of 0 are estimated from all
    // rebounds. The 1s keep such estimates out of tests that do not ask for them.
    t.RealTotals[0].Turnovers = t.RealTotals[1].Turnovers = 1;
    t.RealTotals[0].Blocks = t.RealTotals[1].Blocks = 1;
    t.RealTotals[0].Steals = t.RealTotals[1].Steals = 1;
    t.RealTotals[0].OffensiveRebounds = t.RealTotals[1].OffensiveRebounds = 1;
    // A marker that fits the team's season keeps fresh computer coaching from being handed out
    // during Complete.
    Plan().VersionMarker = GamePlanRecord::VersionFor(2010);
    session.league.RulesRecord.PeriodsPerGame = 4;
  }
  TeamRecord& Team() { return session.league.TeamTable[kTeam]; }
  GamePlanRecord& Plan() { return session.league.GamePlans[kTeam]; }
  // Overwrites the whole slot and returns a reference into the session, so changes made through it
  // before Complete are seen by the passes, and their results can be read through it afterwards.
  // The player is recorded as a starter in all his games.
  PlayerRecord& Player(int slot, int games, int minutes, int position = 1) {
    PlayerRecord& p = session.Rosters[kSide][slot];
    p = PlayerRecord{};
    p.TeamNumber = kTeam;
    p.FirstName = FixedText("Pat", 15);
    p.LastName = FixedText("Player" + std::to_string(slot), 20);
    p.ShortName = FixedText("Player" + std::to_string(slot), 15);
    p.SeasonYear = 2010;
    p.PlayerType = "P";
    p.Sex = "M";
    p.PrimaryPosition = static_cast<std::uint8_t>(position);
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    p.Stats[0].GamesStarted = static_cast<std::int16_t>(games);
    p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
    return p;
  }
  void Complete() { CompleteRosterAfterLoad(session, kSide, kTeam); }
  Session session;
  test::ScriptedRandom* rng = nullptr;
};

}  // namespace

TEST_F(RosterCompletionTest, CoachingResetAndGamePlanVersion) {
  // Five starters at 25 minutes a game, one per position, and five substitutes at 10.
  for (int k = 1; k <= 10; ++k) {
    // Players 1 to 5 take positions 1 to 5 and players 6 to 10 take them again, so each position
    // has one clear starter by minutes: 1750 against 700.
    PlayerRecord& p = Player(k, 70, 70 * (k <= 5 ? 25 : 10), (k - 1) % 5 + 1);
    // Leftover coaching marks on the players, which the reset has to clear along with the slots in
    // the game plan.
    p.RotationGrid[3][2] = 4;
    p.PassingRating = 5;
  }
  Plan().RotationSlots[1][2][3] = 9;
  Plan().CoachingResetPending = 1;
  // Zeros let the computer plan's 2 show that the sliders were really filled again.
  Plan().StrategySliders[5].fill(0);
  Complete();
  EXPECT_EQ(Plan().CoachingResetPending, 0);
  EXPECT_EQ(Plan().StrategySliders[5][0], 2);  // the computer game plan
  EXPECT_EQ(Plan().RotationSlots[1][2][3], 0);
  // A 6 in the depth chart marks the starter at that position.
  for (int position = 1; position <= 5; ++position)
    EXPECT_EQ(session.Rosters[kSide][position].DepthChart[static_cast<std::size_t>(position - 1)], 6) << position;
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(session.Rosters[kSide][k].RotationGrid[3][2], 0);
  EXPECT_NE(session.Rosters[kSide][1].SpecialLineups[1], 0);  // the offense lineup

  // A team whose season crosses 2020 gets fresh computer coaching once.
  Team().SeasonYear = 2021;
  // Wiped before the first load of the new season, which must refill the sliders, and once more
  // before the second, which must leave them at 0 because the version marker is now current.
  Plan().StrategySliders[5].fill(0);
  Complete();
  EXPECT_EQ(Plan().VersionMarker, GamePlanRecord::kVersionFrom2020);
  EXPECT_EQ(Plan().StrategySliders[5][0], 2);
  Plan().StrategySliders[5].fill(0);
  Complete();
  EXPECT_EQ(Plan().StrategySliders[5][0], 0);
  rng->ExpectAllUsed();
}

// Preferred minutes are the whole part of real minutes per game plus 0.75: 420 / 70 = 6 gives
// 6.75, stored as 6, while no games gives 0. In these rows the two crunch-time flags are
// opposites, the blowouts-only flag goes with the ban at crunch time, and the ban on playing tired
// goes with a pull level of 80.
TEST_F(RosterCompletionTest, UsageDefaultsFromRealMinutes) {
  struct Case {
    int games, minutes;
    const char* type;
    int pull, preferred, onlyBlowouts, notInBlowouts, crunch, notAtCrunch, notWhenTired;
  } cases[] = {
      {70, 3080, "P", 76, 44, 0, 0, 1, 0, 0},
      {70, 420, "P", 80, 6, 1, 0, 0, 1, 1},
      {30, 1050, "C", 80, 35, 0, 1, 1, 0, 1},
      {30, 1000, "P", 80, 34, 0, 0, 1, 0, 1},  // 33.3 + 0.75
      {0, 0, "P", 80, 0, 1, 0, 0, 1, 1},
      {1, 130, "P", 0, 130, 0, 0, 1, 0, 0},    // corrupt statistics: the pull level stops at 0
  };
  int slot = 1;
  for (const Case& c : cases) {
    PlayerRecord& p = Player(slot++, c.games, c.minutes);
    p.PlayerType = c.type;
  }
  Complete();
  // Back to slot 1, since a row and its player are matched only by their order.
  slot = 1;
  for (const Case& c : cases) {
    const PlayerRecord& p = session.Rosters[kSide][slot++];
    EXPECT_EQ(p.PullWhenFatigueNears, c.pull) << c.minutes;
    EXPECT_EQ(p.PreferredMinutes, c.preferred) << c.minutes;
    EXPECT_EQ(p.OnlyPlayInBlowouts, c.onlyBlowouts) << c.minutes;
    EXPECT_EQ(p.DontPlayInBlowouts, c.notInBlowouts) << c.minutes;
    EXPECT_EQ(p.PlayAtCrunchTime, c.crunch) << c.minutes;
    EXPECT_EQ(p.DontPlayAtCrunchTime, c.notAtCrunch) << c.minutes;
    EXPECT_EQ(p.DontPlayWhenTired, c.notWhenTired) << c.minutes;
    // Only his primary position, 1 by default in Player, is marked as playable.
    EXPECT_EQ(p.PlayablePositions, (std::array<std::uint8_t, 5>{1, 0, 0, 0, 0}));
  }
}

TEST_F(RosterCompletionTest, StatisticsAndSeasonDefaults) {
  PlayerRecord& a = Player(1, 70, 2000);
  // Missing offensive rebounds are estimated as 0.333 of all rebounds: 300 * 0.333 = 99.9.
  a.Stats[0].Rebounds = 300;
  // Ratings like 60 show a scale ten times too large, so all of this player's ratings are divided
  // by 10 and rounded: 55 gives 6, 54 gives 5, and even the 3 is divided and becomes 0.
  a.InsideRating = 60, a.OutsideRating = 55, a.PassingRating = 54, a.DriveRating = 3;
  a.ThreeRating = 150;
  a.SeasonYear = 1900;
  // Each pair is a season total followed by a game value. Season totals are held within -20000 to
  // 20000.
  a.SeasonBoxCounters[0] = {30000, 30000};
  a.SeasonBoxCounters[3] = {-25000, 5};
  PlayerRecord& b = Player(2, 2, 20);
  b.Stats[0].Rebounds = 40;
  // This player has no rating that calls for the rescale, so his 15 is only capped.
  b.ThreeRating = 15;
  // The player ends with 2060 and the team with 2020, so he is given the team's season before the
  // team's own year is cut back.
  Team().SeasonYear = 2060;
  Team().RealTotals[0].OffensiveRebounds = 0;
  Team().RealTotals[0].Rebounds = 3000;
  // Entries 0 and 2 are reset when out of range, here 26000 and -4. Entries 1 and 3 are left
  // alone, even at 30000.
  Team().TurnoverPctBases = {26000, 30000, -4, 7};
  Team().StrengthOfSchedule = 0;
  // Matches the year set above, so the odd season does not also bring new coaching.
  Plan().VersionMarker = GamePlanRecord::VersionFor(2060);
  Complete();
  EXPECT_EQ(a.Stats[0].OffensiveRebounds, 100);  // 99.9 rounded
  EXPECT_EQ(b.Stats[0].OffensiveRebounds, 0);    // too few minutes
  EXPECT_EQ(a.InsideRating, 6);
  EXPECT_EQ(a.OutsideRating, 6);
  EXPECT_EQ(a.PassingRating, 5);
  EXPECT_EQ(a.DriveRating, 0);
  EXPECT_EQ(a.ThreeRating, 10);                  // 15 after the rescale, then capped
  EXPECT_EQ(b.ThreeRating, 10);
  EXPECT_EQ(a.SeasonYear, 2060);                 // the season of the team recorded for the block
  EXPECT_EQ(Team().SeasonYear, 2020);
  EXPECT_EQ(Team().RealTotals[0].OffensiveRebounds, 999);
  EXPECT_EQ(Team().RealTotals[1].OffensiveRebounds, 1);
  EXPECT_EQ(a.SeasonBoxCounters[0][0], 20000);
  EXPECT_EQ(a.SeasonBoxCounters[0][1], 30000);   // the game value is not a season total
  EXPECT_EQ(a.SeasonBoxCounters[3][0], -20000);
  EXPECT_EQ(Team().TurnoverPctBases, (std::array<std::int16_t, 4>{0, 30000, 0, 7}));
  EXPECT_EQ(Team().StrengthOfSchedule, 1);
  EXPECT_GE(a.Salary, 300);
  rng->ExpectAllUsed();
}

// A short name of a common surname alone gets the first initial, wherever the surname stands in
// the list; a name that only looks like one keeps its short name.
TEST_F(RosterCompletionTest, CommonSurnamesAnywhereInTheListGetTheInitial) {
  struct Case {
    const char* shortName;
    const char* after;
  };
  // The whole name must match, with its case: "Smit" and "Le" are too short, "Smiths" is too long
  // and "smith" starts with a small letter. The added P comes from the first name "Pat" that
  // Player gives.
  const Case cases[] = {
      {"Smith", "Smith,P"},       {"Robertson", "Robertson,P"}, {"Alexander", "Alexander,P"}, {"Wright", "Wright,P"},
      {"Lee", "Lee,P"},           {"Young", "Young,P"},         {"Adams", "Adams,P"},         {"Hall", "Hall,P"},
      {"Washington", "Washington,P"}, {"Smit", "Smit"},         {"Smiths", "Smiths"},         {"smith", "smith"},
      {"Le", "Le"},               {"Zzz", "Zzz"},               {"Aaa", "Aaa"},               {"Wood", "Wood,P"},
  };
  int slot = 0;
  for (const Case& c : cases) {
    PlayerRecord& p = Player(++slot, 30, 600);
    p.ShortName = FixedText(c.shortName, 15);
    p.LastName = FixedText(c.shortName, 20);
  }
  Complete();
  slot = 0;
  for (const Case& c : cases) EXPECT_EQ(Trim(session.Rosters[kSide][++slot].ShortName), c.after) << c.shortName;
}

TEST_F(RosterCompletionTest, OriginalTeamStatusDurabilityAndShortNames) {
  PlayerRecord& a = Player(1, 35, 700);
  a.PlayerType = "C";
  a.ShortName = FixedText("Smith", 15);
  a.LastName = FixedText("Smith", 20);
  a.FirstName = FixedText("Bill", 15);
  a.InactiveStatus = 99;
  PlayerRecord& b = Player(2, 14, 300);
  b.PlayerType = "C";
  b.ShortName = FixedText("Smithers", 15);
  b.OriginalTeam = "BOS";
  b.OriginalInactiveStatus = 5;
  PlayerRecord& c = Player(3, 10, 100);
  c.ShortName = FixedText("Smith", 15);
  // The marker keeps a common surname as it is, where player a with the same short name becomes
  // "Smith,B".
  c.KeepShortNameMarker = PlayerRecord::kKeepShortName;
  c.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
  // Lets the one-time durability step run; it turns the two college players' games into ratings
  // and sets the marker again.
  Team().CollegeDurabilityMarker = 0;
  Team().Wins = 0;
  Complete();
  EXPECT_EQ(Trim(a.ShortName), "Smith,B");
  EXPECT_EQ(Trim(b.ShortName), "Smithers");
  EXPECT_EQ(Trim(c.ShortName), "Smith");
  EXPECT_EQ(a.OriginalTeam, "TST");
  EXPECT_EQ(b.OriginalTeam, "TST");  // the first time it is filled from the team recorded for the block
  EXPECT_EQ(c.OriginalTeam, "TST");  // blank: the loaded team
  EXPECT_EQ(a.OriginalInactiveStatus, 99);  // no game played: follows the roster status
  EXPECT_EQ(b.OriginalInactiveStatus, 0);
  EXPECT_EQ(a.DurabilityRating, 10);  // 35 games: 13, capped
  EXPECT_EQ(b.DurabilityRating, 5);
  EXPECT_EQ(Team().CollegeDurabilityMarker, TeamRecord::kCollegeDurabilityDone);

  // After the first game the season's starting status stays; a status other than 0 or 99 follows.
  Team().Wins = 1;
  // With a game won, the 99 stored by the first run must survive the change of roster status. The
  // 5 given to b is neither 0 nor 99, so it is replaced by his present status, 0.
  a.InactiveStatus = 0;
  b.OriginalInactiveStatus = 5;
  // The first run marked his original team as filled, so this value now stays instead of being
  // replaced by "TST".
  b.OriginalTeam = "BOS";
  Complete();
  EXPECT_EQ(a.OriginalInactiveStatus, 99);
  EXPECT_EQ(b.OriginalInactiveStatus, 0);
  EXPECT_EQ(b.OriginalTeam, "BOS");
  EXPECT_EQ(session.Rosters[kSide].PlayerNicknames[1], "");
}

TEST_F(RosterCompletionTest, AlternateRealityFactorsAreDrawnWhileAGameIsSetUp) {
  // Replacing the generator destroys the scripted one, so rng must not be used in this test. The
  // checks are on ranges and need no fixed draws.
  session.random = std::make_unique<SeededRandom>(11);
  session.game.GameSessionOpen = true;
  PlayerRecord& fresh = Player(1, 60, 1500);
  PlayerRecord& played = Player(2, 60, 1500);
  played.Stats[1].Games = 4;
  // Kept because he already has games in Stats[1]. Values below 4 could not come from a new draw,
  // so they also prove that none was made.
  played.AlternateRealityFactors = {1, 2, 3, 4, 5};
  PlayerRecord& corrupt = Player(3, 60, 1500);
  corrupt.Stats[1].Games = 4;
  // The 30 is above the highest factor, 20, so this player gets new factors although he has games.
  corrupt.AlternateRealityFactors = {9, 9, 30, 9, 9};
  Complete();
  for (const PlayerRecord* p : {&fresh, &corrupt})
    for (std::uint8_t f : p->AlternateRealityFactors) {
      EXPECT_LE(f, 20);
      EXPECT_GE(f, 4);
    }
  EXPECT_EQ(played.AlternateRealityFactors, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}));
}
