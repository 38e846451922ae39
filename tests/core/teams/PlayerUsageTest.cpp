/*
 * Checks the usage section of the player card, which works on one record in the session's rosters.
 * DisplayUsage turns the record into what the card shows, and it also repairs out-of-range values
 * in the record as it goes, so a display call can change stored data. The Set functions take what
 * was typed or picked and store it, some converting list positions to stored numbers. Most tests
 * alternate the two on a shared fixture and rely on state left by earlier steps. The last one
 * saves a team and loads it on several game dates to show an inactive period taking effect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "teams/PlayerUsage.h"

using namespace zo;

namespace {

struct UsageFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  // Members are initialised in the order they are declared: the session first, then this reference
  // to it, then the request that is built from it. Moving one above what it uses would read an
  // object that isn't there yet.
  Session& s = *owned;
  PlayerCardRequest request = CardForLeaguePlayer(s, 1, 4);

  UsageFixture() {
    PlayerRecord& p = Player();
    p.LastName = "Smith";
    p.PrimaryPosition = 1;
    p.SecondaryPosition = 2;
    p.OffensePreferences = {3, 3, 3, 3, 3};
  }
  PlayerRecord& Player() { return s.Rosters[1][4]; }
};

TEST_F(UsageFixture, FlagRepairAndExclusivePairs) {
  PlayerRecord& p = Player();
  // A 2 is outside the yes/no range. One bad flag resets the whole group, so the valid 1s in the
  // two fields below are cleared as well, and "don't play when tired" comes back switched on.
  p.DontPlayAtCrunchTime = 2;
  p.PlayAtCrunchTime = 1;
  p.OnlyPlayInBlowouts = 1;
  const UsageDisplay d = DisplayUsage(s, request);
  EXPECT_FALSE(d.dontPlayAtCrunchTime || d.playAtCrunchTime || d.onlyPlayInBlowouts || d.dontPlayInBlowouts);
  EXPECT_TRUE(d.dontPlayWhenTired);
  // The repair is written to the record itself, not just to the returned display.
  EXPECT_EQ(p.DontPlayAtCrunchTime, 0);
  EXPECT_EQ(p.PlayAtCrunchTime, 0);
  EXPECT_EQ(p.DontPlayWhenTired, 1);

  struct Step {
    UsageFlag flag;
    bool on;
    int dontBlow, onlyBlow, crunch, dontCrunch;
  };
  // The steps run on the same record, each from the state the last one left. Turning a flag on
  // clears its opposite; turning it off doesn't switch the opposite on. The blowout pair and the
  // crunch time pair don't affect each other.
  const Step steps[] = {
      {UsageFlag::DontPlayInBlowouts, true, 1, 0, 0, 0},   {UsageFlag::OnlyPlayInBlowouts, true, 0, 1, 0, 0},
      {UsageFlag::DontPlayInBlowouts, true, 1, 0, 0, 0},   {UsageFlag::DontPlayInBlowouts, false, 0, 0, 0, 0},
      {UsageFlag::PlayAtCrunchTime, true, 0, 0, 1, 0},     {UsageFlag::DontPlayAtCrunchTime, true, 0, 0, 0, 1},
      {UsageFlag::PlayAtCrunchTime, true, 0, 0, 1, 0},     {UsageFlag::PlayAtCrunchTime, false, 0, 0, 0, 0},
  };
  for (const Step& st : steps) {
    SetUsageFlag(p, st.flag, st.on);
    EXPECT_EQ(p.DontPlayInBlowouts, st.dontBlow);
    EXPECT_EQ(p.OnlyPlayInBlowouts, st.onlyBlow);
    EXPECT_EQ(p.PlayAtCrunchTime, st.crunch);
    EXPECT_EQ(p.DontPlayAtCrunchTime, st.dontCrunch);
  }
  SetUsageFlag(p, UsageFlag::DontPlayWhenTired, false);
  EXPECT_EQ(p.DontPlayWhenTired, 0);
}

TEST_F(UsageFixture, PositionRepairAndRedCaptions) {
  PlayerRecord& p = Player();
  // Here just the bad entry is repaired: the 7 becomes 0 and the valid entries stay, unlike the
  // usage flags, which are reset together.
  p.PlayablePositions = {1, 1, 0, 0, 7};
  UsageDisplay d = DisplayUsage(s, request);
  EXPECT_EQ(p.PlayablePositions, (std::array<std::uint8_t, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(d.positions, (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_EQ(d.positionRed, (std::array<bool, 5>{}));
  // Positions count from 1, so 5 is the last entry of the array. It turns red when ticked, being
  // neither his primary position 1 nor his secondary 2.
  SetPlayablePosition(p, 5, true);
  d = DisplayUsage(s, request);
  EXPECT_EQ(d.positionRed, (std::array<bool, 5>{false, false, false, false, true}));
  EXPECT_EQ(p.PlayablePositions[4], 1);  // 1 is in range: no repair
}

TEST_F(UsageFixture, PreferredMinutesTextAndWarning) {
  PlayerRecord& p = Player();
  struct Case {
    const char* text;
    bool stored;
    int value;
  };
  p.PreferredMinutes = 20;
  // The cases run in order, and a refused text leaves the value of the case before, so "55" still
  // shows 32. Halves round to even: 30.5 gives 30 and 31.5 gives 32. The number at the start of
  // the text is used, and text without one stores 0.
  const Case cases[] = {{"30.5", true, 30}, {"31.5", true, 32}, {"55", false, 32}, {"abc", true, 0},
                        {"12abc", true, 12}, {"50", true, 50},  {"-1", false, 50}, {"", true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetPreferredMinutesText(p, c.text), c.stored) << c.text;
    EXPECT_EQ(p.PreferredMinutes, c.value) << c.text;
  }
  // Real season 10 games, 253 minutes: 25 a game; 26 is black, 27 red.
  p.Stats[0].Games = 10;
  // 253 / 10 is 25.3, rounded to 25.
  p.Stats[0].Minutes = 253;
  EXPECT_EQ(RealMinutesPerGame(p), 25);
  const std::pair<int, bool> warnings[] = {{25, false}, {26, false}, {27, true}};
  for (const auto& [minutes, red] : warnings) {
    p.PreferredMinutes = static_cast<std::uint8_t>(minutes);
    const UsageDisplay d = DisplayUsage(s, request);
    EXPECT_EQ(d.minutesText, std::to_string(minutes));
    EXPECT_EQ(d.minutesRed, red) << minutes;
    // The tool tip goes with the red colour and is empty when the minutes are acceptable.
    EXPECT_EQ(d.minutesToolTip, red ? " Smith may play tired with this setting. " : "");
  }
  // With no games there is nothing to divide by. Even 2 minutes is red then, as it would be
  // against an average of 0.
  p.Stats[0].Games = 0;
  p.PreferredMinutes = 2;
  EXPECT_TRUE(DisplayUsage(s, request).minutesRed);
}

TEST_F(UsageFixture, FatigueAndExemptionCaptions) {
  PlayerRecord& p = Player();
  // 80 is the lowest value shown without red. Lower ones are marked but still stored as given, 0
  // included.
  const std::pair<int, bool> fatigue[] = {{79, true}, {80, false}, {100, false}, {0, true}};
  for (const auto& [value, red] : fatigue) {
    SetPullWhenFatigue(p, value);
    const UsageDisplay d = DisplayUsage(s, request);
    EXPECT_EQ(d.pullWhenFatigue, value);
    EXPECT_EQ(d.pullWhenFatigueRed, red) << value;
  }
  struct Case {
    int rule;
    const char* caption;
    const char* tip;
    bool enabled;
  };
  // Only rule 0 disables the box. Rule 2 matches neither text, which leaves the caption and tip
  // empty but the box enabled.
  const Case cases[] = {{0, "Injury Exempt(NA)", "Injury Exemptions Not Allowed Per League Rules", false},
                        {1, "Injury Exempt", "Injury Exemption Setting", true},
                        {2, "", "", true}};
  for (const Case& c : cases) {
    s.league.RulesRecord.AllowUsageExemptions = static_cast<std::uint8_t>(c.rule);
    const UsageDisplay d = DisplayUsage(s, request);
    EXPECT_EQ(d.injuryExemptCaption, c.caption);
    EXPECT_EQ(d.injuryExemptToolTip, c.tip);
    EXPECT_EQ(d.injuryExemptEnabled, c.enabled);
  }
  SetInjuryExempt(p, true);
  EXPECT_TRUE(DisplayUsage(s, request).injuryExempt);
}

TEST_F(UsageFixture, FramesShownOnlyForARoster) {
  EXPECT_TRUE(DisplayUsage(s, request).framesShown);
  // A card opened from the leaders hides the frames even though its block and slot are unchanged.
  request.fromLeaders = true;
  EXPECT_FALSE(DisplayUsage(s, request).framesShown);
  request.fromLeaders = false;
  // Once a game session is open the mode decides: "E" hides the frames and "L" shows them.
  s.game.GameSessionOpen = true;
  s.game.GameMode = "E";
  EXPECT_FALSE(DisplayUsage(s, request).framesShown);
  s.game.GameMode = "L";
  EXPECT_TRUE(DisplayUsage(s, request).framesShown);
  // Slots 1 to 30 are the roster; slot 31 loses both the frames and the inactive periods.
  request.slot = 31;
  const UsageDisplay d = DisplayUsage(s, request);
  EXPECT_FALSE(d.framesShown);
  EXPECT_FALSE(d.periodsShown);
}

TEST_F(UsageFixture, ActiveAndAvailability) {
  RosterBlock& block = s.Rosters[1];
  // Being inactive is recorded twice, as status 99 in the record and as a flag in the block.
  // Setting him active again must clear both.
  SetActive(block, 4, false);
  EXPECT_EQ(Player().InactiveStatus, 99);
  EXPECT_EQ(block.InactivePlayerFlags[4], 1);
  EXPECT_FALSE(DisplayUsage(s, request).active);
  SetActive(block, 4, true);
  EXPECT_EQ(Player().InactiveStatus, 0);
  EXPECT_EQ(block.InactivePlayerFlags[4], 0);

  PlayerRecord& p = Player();
  // The availability lists count from 0 and the record from 1, so position 2 is stored as month 3.
  // Months follow the season from September, which makes 3 November.
  SetAvailability(p, AvailabilityList::StartMonth, 2);  // November
  SetAvailability(p, AvailabilityList::StartDay, 14);
  SetAvailability(p, AvailabilityList::EndMonth, 11);
  SetAvailability(p, AvailabilityList::EndDay, 30);
  EXPECT_EQ(p.AvailableStartMonth, 3);
  EXPECT_EQ(p.AvailableStartDay, 15);
  EXPECT_EQ(p.AvailableEndMonth, 12);
  EXPECT_EQ(p.AvailableEndDay, 31);
  UsageDisplay d = DisplayUsage(s, request);
  EXPECT_EQ(d.startMonth, 2);
  EXPECT_EQ(d.startDay, 14);
  EXPECT_FALSE(AvailabilityReversed(p));
  // A start after the end is stored as chosen; the lists show it red.
  SetAvailability(p, AvailabilityList::StartMonth, 6);
  SetAvailability(p, AvailabilityList::EndMonth, 2);
  EXPECT_EQ(p.AvailableStartMonth, 7);
  EXPECT_TRUE(AvailabilityReversed(p));
  p.AvailableStartMonth = 0;
  // A stored 0 means that no month was set. Taking off the 1 gives -1, a list with nothing
  // selected.
  EXPECT_EQ(DisplayUsage(s, request).startMonth, -1);

  // These lists have "None" at position 0, so the position is stored as it is, without the 1 that
  // the availability dates add. The period number does count from 1: period 2 lands at index 1.
  SetInactivePeriod(p, 4, 2, InactiveList::StartMonth, 4);
  SetInactivePeriod(p, 4, 2, InactiveList::StartDay, 20);
  SetInactivePeriod(p, 4, 2, InactiveList::StopMonth, 5);
  SetInactivePeriod(p, 4, 2, InactiveList::StopDay, 5);
  SetInactivePeriod(p, 31, 3, InactiveList::StartMonth, 4);  // no periods beyond slot 30
  EXPECT_EQ(p.InactiveStartMonth[1], 4);
  EXPECT_EQ(p.InactiveStopDay[1], 5);
  EXPECT_EQ(p.InactiveStartMonth[2], 0);
  d = DisplayUsage(s, request);
  EXPECT_EQ(d.inactiveStartDay[1], 20);
  EXPECT_EQ(d.inactiveStartDay[0], 0);  // "None"
  ClearInactiveDates(p);
  d = DisplayUsage(s, request);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(d.inactiveStartMonth[static_cast<std::size_t>(k)], 0);
    EXPECT_EQ(d.inactiveStopDay[static_cast<std::size_t>(k)], 0);
  }
}

TEST_F(UsageFixture, OffensePreferences) {
  PlayerRecord& p = Player();
  // The kind counts from 1 and the choice from 0, and the choice is stored plus 1: kind 2 with
  // choice 4 puts a 5 at index 1. Kind 6 is ignored.
  SetOffensePreference(p, 2, 4);
  SetOffensePreference(p, 5, 0);
  SetOffensePreference(p, 6, 0);  // no such kind
  EXPECT_EQ(p.OffensePreferences, (std::array<std::uint8_t, 5>{3, 5, 3, 3, 1}));
  p.OffensePreferences[0] = 0;
  const UsageDisplay d = DisplayUsage(s, request);
  // The display takes the 1 off again, so a stored 0 shows as -1, nothing selected.
  EXPECT_EQ(d.offense, (std::array<int, 5>{-1, 4, 2, 2, 0}));
}

// A period set on the card, the team saved as the roster window saves it when it closes: a
// league game on a date of the period loads the team without him, and one after it with him.
TEST(PlayerUsageLeague, InactivePeriodKeepsPlayerOutOfALeagueGame) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 4, .seasonYear = 2010});
  auto owned = std::make_unique<Session>();
  Session& s = *owned;
  test::OpenTestLeague(s, league);
  LoadTeams(s.league);
  s.league.RulesRecord.UseTransactionDates = 1;
  const int team = league.teams[0];
  LoadTeam(s, 1, team);
  s.SideTeams[1] = team;
  PlayerRecord& p = s.Rosters[1][2];
  // Without a real player in slot 2 the checks further down would prove nothing, so the test stops
  // here.
  ASSERT_EQ(p.TeamNumber, team);
  // Month 1 day 1 to month 12 day 31 covers every date tried below, so an absence can come from
  // the inactive period alone.
  SetAvailability(p, AvailabilityList::StartMonth, 0);  // the whole season
  SetAvailability(p, AvailabilityList::StartDay, 0);
  SetAvailability(p, AvailabilityList::EndMonth, 11);
  SetAvailability(p, AvailabilityList::EndDay, 30);
  // December 20 to January 5.
  SetInactivePeriod(p, 2, 1, InactiveList::StartMonth, 4);
  SetInactivePeriod(p, 2, 1, InactiveList::StartDay, 20);
  SetInactivePeriod(p, 2, 1, InactiveList::StopMonth, 5);
  SetInactivePeriod(p, 2, 1, InactiveList::StopDay, 5);
  // The loads below read the team back from the league, so the period must be saved first.
  ASSERT_TRUE(SaveTeam(s, 1, team).saved());

  // Months count from September, so 4 is December and 5 is January. The period includes both its
  // ends: he is out on December 20 and January 5, and available the day before and the day after.
  const std::pair<int, int> dates[] = {{4, 19}, {4, 20}, {5, 5}, {5, 6}};
  const bool absent[] = {false, true, true, false};
  for (std::size_t i = 0; i < 4; ++i) {
    Session& game = *owned;
    game.game.GameMode = "L";
    game.game.GameSessionOpen = true;
    game.game.SeasonMonth = static_cast<std::int16_t>(dates[i].first);
    game.game.GameDay = static_cast<std::int16_t>(dates[i].second);
    // The team goes into block 2, so the result comes from the saved data and not from the record
    // edited in block 1.
    LoadTeam(game, 2, team);
    EXPECT_EQ(game.Rosters[2].DateUnavailable[2] == 1, absent[i]) << dates[i].first << "/" << dates[i].second;
    // The period stays in the loaded record on days he can play as well; what changes with the
    // date is the DateUnavailable mark.
    EXPECT_EQ(game.Rosters[2][2].InactiveStartMonth[0], 4);
  }
}

}  // namespace
