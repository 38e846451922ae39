// A timeout taken by the prompted side.
#include <filesystem>

#include "PlayChoiceFixture.h"

namespace zo::test {
namespace {

// The timeout choice with its display stream scripted apart from the game's.
struct TimeoutFixture : ChoiceFixture {
  // The timeout choice gets this stream as its own argument, next to the session that holds the
  // game. Checking the two streams separately shows which one a sound draw came from.
  ScriptedRandom display;
  TimeoutFixture() {
    s.settings.SettingsRecord.TimeoutVolume = 0;  // no music unless a test wants it
    // Music needs both settings: the volume above zero and sound effects on. With effects on here,
    // a test turns music on by raising the volume.
    s.settings.SettingsRecord.SoundEffects = 1;
  }
  bool Take() { return TimeoutChosen(s, display, r); }
};

TEST(TimeoutChosen, ChargesTheSideAndRestsThePlayers) {
  TimeoutFixture f;
  f.g.Period = 3;
  f.g.GameClock = 3000;
  // The leading blank is there on purpose: the game's copy, checked below, must come out as "As".
  SideTeam(f.s, 1).Abbreviation = " As";
  ASSERT_TRUE(f.Take());
  const GameSide& side = f.g.Side(1);
  // A side starts with 5 timeouts here, as the untouched side 2 still shows, so 4 means exactly
  // one was charged.
  EXPECT_EQ(side.TimeoutsLeft, 4);
  // The count is kept by period number: a call in period 3 goes into entry 3 and leaves entry 1 at
  // zero.
  EXPECT_EQ(side.PeriodTimeouts[3], 1);
  EXPECT_EQ(side.PeriodTimeouts[1], 0);
  EXPECT_EQ(f.g.Side(2).TimeoutsLeft, 5);
  EXPECT_EQ(f.g.CurrentSide, 1);
  EXPECT_EQ(f.g.TimeoutFocusTime, 600);
  EXPECT_EQ(f.g.TimeoutPending, 1);
  EXPECT_EQ(f.g.Play.AfterTimeout, 1);
  EXPECT_EQ(f.g.TimeoutTeamAbbreviation, "As");
  EXPECT_TRUE(f.Logged("RestPlayersDuringTimeout"));
  EXPECT_TRUE(f.view.Called("RefreshGameScreen"));
  EXPECT_FALSE(f.view.timeoutEnabled);
  EXPECT_EQ(f.g.Play.TimeoutCalledFlag, 0);  // set only after the driver
  f.rng.ExpectAllUsed();
  f.display.ExpectAllUsed();
}

TEST(TimeoutChosen, CountsTheCallInItsSixSecondBand) {
  // The clock counts tenths of a second, so a band of six seconds is 60 units and the bucket is
  // clock / 60, held at 20. 59 gives 0, 60 gives 1 and 1199 gives 19; 7200 would give 120 but
  // lands in 20, the last bucket.
  const std::pair<int, int> cases[] = {{0, 0}, {59, 0}, {60, 1}, {599, 9}, {1199, 19}, {1200, 20}, {7200, 20}};
  for (const auto& [clock, bucket] : cases) {
    // A new fixture for each clock starts the buckets at zero, so a count from an earlier case
    // can't carry over.
    TimeoutFixture f;
    f.g.GameClock = static_cast<std::int16_t>(clock);
    f.Take();
    const auto& buckets = f.g.Side(1).TimeoutsByClockBucket;
    // The loop covers all 21 buckets, so a call counted twice or in a neighbouring band fails too.
    for (int b = 0; b <= 20; ++b)
      EXPECT_EQ(buckets[static_cast<std::size_t>(b)], b == bucket ? 1 : 0) << "clock " << clock << " bucket " << b;
  }
}

// With 2:00 or less left in the second half of a game a backcourt inbound moves up.
TEST(TimeoutChosen, MovesTheInboundToTheFrontcourtLateInAHalf) {
  struct Case {
    int periods, period, clock, spot, spotAfter, timeoutSpot;
  };
  // The rows fix the edges. A clock of 1200 moves the spot and 1201 does not. Period 2 of 4 and
  // period 1 of 2 count as well as the last period and overtime (5 of 4), but period 2 of 3 does
  // not. Spots 3 and 4 become 2, while 0 and 2 stay. The timeout spot is set to 2 just when the
  // inbound moved; a ball already at 2 leaves it 0.
  const Case cases[] = {
      {4, 4, 1200, 3, 2, 2}, {4, 4, 1200, 4, 2, 2}, {4, 4, 1201, 3, 3, 0}, {4, 3, 1200, 3, 3, 0},
      {4, 1, 100, 4, 4, 0},  {4, 2, 1200, 4, 2, 2}, {4, 5, 100, 3, 2, 2},  {2, 1, 1200, 3, 2, 2},
      {2, 2, 500, 4, 2, 2},  {3, 2, 100, 3, 3, 0},  {4, 4, 600, 2, 2, 0},  {4, 4, 600, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TimeoutFixture f;
    f.s.league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.InboundSpot = static_cast<std::int16_t>(c.spot);
    // A timeout keeps this state, as the next test shows, so the rows differ in period, clock and
    // spot alone.
    f.g.GameState = "DEADBALL-OFFENSE";
    f.Take();
    SCOPED_TRACE(testing::Message() << c.periods << " periods, period " << c.period << ", clock " << c.clock
                                    << ", spot " << c.spot);
    EXPECT_EQ(f.g.InboundSpot, c.spotAfter);
    EXPECT_EQ(f.g.TimeoutInboundSpot, c.timeoutSpot);
  }
}

TEST(TimeoutChosen, TheStateThatFollows) {
  struct Case {
    const char* state;
    bool kept;
  };
  // Free throws, dead balls and quarter starts go on where they were after the timeout. The other
  // states listed, among them a timeout state and a jump ball, give way to TIMEOUT-DEFENSE.
  const Case cases[] = {
      {"FREETHROW-SHOOT", true}, {"FREETHROW-WAIT", true},   {"DEADBALL-DEFENSE", true}, {"DEADBALL-OFFENSE", true},
      {"QUARTER-DEFENSE", true}, {"QUARTER-OFFENSE", true},  {"OFFENSE", false},         {"OFFREB", false},
      {"FASTBREAK", false},      {"TIMEOUT-OFFENSE", false}, {"JUMPBALL-1", false},      {"DEFENSE", false},
  };
  for (const Case& c : cases) {
    TimeoutFixture f;
    f.g.GameState = c.state;
    // The visitor has to be the caller: with side 2 prompted from the start, the move to side 2
    // could not be told from no move.
    f.g.PromptedSide = 1;  // the visitor calls it
    f.Take();
    SCOPED_TRACE(c.state);
    EXPECT_EQ(f.g.GameState, c.kept ? c.state : "TIMEOUT-DEFENSE");
    EXPECT_EQ(f.g.PromptedSide, c.kept ? 1 : 2);  // else the defense (the home side) decides first
  }
}

TEST(TimeoutChosen, NothingWhenNoSideIsPrompted) {
  TimeoutFixture f;
  // Zero stands for no side. The choice must return false before it charges a timeout, marks one
  // pending or logs a step.
  f.g.PromptedSide = 0;
  EXPECT_FALSE(f.Take());
  EXPECT_EQ(f.g.Side(1).TimeoutsLeft, 5);
  EXPECT_EQ(f.g.TimeoutPending, 0);
  EXPECT_TRUE(f.log.empty());
}

TEST(TimeoutChosen, PlaysTheHomeTeamsMusic) {
  struct Case {
    int volume, effects, caller;
    const char* entry;  // entry 3 of the home team's list
    const char* played;  // "" none
    bool drawn;
  };
  // The first two rows differ in the caller, yet the home team's file plays both times. A blank
  // entry still uses up the draw, since the entry is known only after drawing, whereas zero volume
  // or effects off stops the music before a draw is made.
  const Case cases[] = {
      {80, 1, 1, "Home Horn.mp3", "Home Horn.mp3", true},
      {80, 1, 2, "  Home Horn.mp3 ", "Home Horn.mp3", true},
      {80, 1, 1, "../../etc/passwd", "passwd", true},  // only a plain name inside the sounds folder
      {80, 1, 1, "   ", "", true},                      // an empty entry plays nothing
      {0, 1, 1, "Home Horn.mp3", "", false},
      {80, 0, 1, "Home Horn.mp3", "", false},
  };
  for (const Case& c : cases) {
    TimeoutFixture f;
    f.s.settings.SettingsRecord.TimeoutVolume = static_cast<std::uint8_t>(c.volume);
    f.s.settings.SettingsRecord.SoundEffects = static_cast<std::uint8_t>(c.effects);
    f.s.settings.SoundsFolder = "/sounds/";
    f.g.PromptedSide = static_cast<std::int16_t>(c.caller);
    // SideTeams maps a side to its team, and side 2 is the home side. The visitor's list gets a
    // different name at the same index, so music taken from the caller's or the wrong team's list
    // would show.
    auto& homeMusic = f.s.league.GamePlans[static_cast<std::size_t>(f.s.SideTeams[2])].TimeoutMusicFiles;
    auto& visitorMusic = f.s.league.GamePlans[static_cast<std::size_t>(f.s.SideTeams[1])].TimeoutMusicFiles;
    homeMusic[3] = c.entry;
    visitorMusic[3] = "Visitor Horn.mp3";
    // The scripted draw of 4 leads to index 3, the entry filled above. The silent settings script
    // nothing, as no draw is expected there.
    if (c.drawn) f.display.N(4, 10);
    f.Take();
    SCOPED_TRACE(c.entry);
    if (*c.played == '\0') {
      EXPECT_TRUE(f.view.music.empty());
    } else {
      ASSERT_EQ(f.view.music.size(), 1u);
      // The expected path is the sounds folder plus the bare file name, so "../../etc/passwd"
      // becomes "/sounds/passwd".
      EXPECT_EQ(f.view.music[0], (std::filesystem::path("/sounds/") / c.played).string());
    }
    f.display.ExpectAllUsed();
    f.rng.ExpectAllUsed();  // the game's stream gives no sound draw
  }
}

TEST(TimeoutChosen, TheHostSendsTheNewValues) {
  TimeoutFixture f;
  int sent = 0;
  f.s.services.SendUpdate = [&sent](Session&) { ++sent; };
  f.Take();
  EXPECT_EQ(sent, 0);
  f.g.InternetHost = true;
  // The first timeout may have passed the prompt to the other side, so the caller is set again
  // before the second one. That second call, made as host, accounts for the single update.
  f.g.PromptedSide = 1;
  f.Take();
  EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace zo::test
