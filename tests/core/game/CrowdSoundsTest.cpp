// The home crowd: the reactions queued on the line written last (with scripted display draws),
// their scaling by the period, the clock and the margin, the crowd sound of a shown line, and
// a whole watched game that is the same game with every sound on or off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "session/GameView.h"
#include "game/sounds/CrowdSounds.h"
#include "game/sounds/GameSounds.h"
#include "data/SoundTable.h"
#include "narration/Presentation.h"
#include "support/HeadlessGame.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// A session ready to queue and play crowd reactions, with a scripted display stream in place of a
// random one. The references point into the session, and members are initialised in the order they
// are declared, so the session has to stay first, followed by s.
struct CrowdFixture {
  std::unique_ptr<Session> session = MakeTestGame();
  Session& s = *session;
  Game& g = s.game;
  SettingsRecord& set = s.settings.SettingsRecord;
  ScriptedRandom display;
  LineSoundState state;

  CrowdFixture() {
    SetDefaultSoundTable(set);
    s.settings.SoundsFolder = "/snd";
    set.SoundEffects = 1;
    set.CrowdReactionVolume = 100;
    s.league.RulesRecord.PeriodsPerGame = 4;
    s.league.RulesRecord.MinutesPerPeriod = 12;
    // The second period of four, so a queued reaction is scaled by 0.8. The clock runs in tenths
    // of a second: 3000 is 5:00 left.
    g.Period = 2;
    g.GameClock = 3000;
    // Reactions are queued on the line written last. With a count of 3 that is entry 3, the one
    // Code() and Factor() read.
    g.Lines.PlayByPlayLineCount = 3;
  }
  void Score(int visitors, int home) {
    g.Side(1).GameScores = static_cast<std::int16_t>(visitors);
    g.Side(2).GameScores = static_cast<std::int16_t>(home);
  }
  // The draws of a scaling that changes nothing but the early-game 0.8 (margin 0).
  void Scaling(int n1000 = 1, int n2000 = 1) {
    // The ranges must come in the order in which the scaling draws them: 1000, 5, 5, 2000. With a
    // margin of 0 the two draws of 5 calm nothing.
    display.N(n1000, 1000).N(5, 5).N(5, 5).N(n2000, 2000);
  }
  int Code() const { return g.Lines.LineCrowdReactions[3]; }
  double Factor() const { return g.Lines.LineCrowdVolumes[3]; }
};

// Checks which sound a result brings and how loud it is. For a home three the sum is 0.675, times
// 1.2 is 0.81, and the 0.8 of the second period leaves 0.648. Free throws carry a further 0.3:
// 0.115 x 0.3 x 1.2 x 0.8 = 0.03312.
TEST(CrowdReaction, AShotOrFreeThrowCheersTheHomeTeamAndGroansAtTheVisitors) {
  struct Case {
    const char* what;
    int offense;
    const char* result;
    bool blocked;
    int code;
    double factor;  // before scaling, with r = 0.5
  };
  const Case cases[] = {
      {"home three made", 2, "G3", false, kSmallCheer, (0.35 + 0.075 + 0.1 + 0.15) * 1.2},
      {"home two made", 2, "G", false, kSmallCheer, (0.35 + 0.075) * 1.2},
      {"home fouled three made: no F second", 2, "G3F", false, kSmallCheer, (0.35 + 0.075 + 0.1) * 1.2},
      {"home fouled miss", 2, "MF", false, kSmallCheer, (0.35 + 0.075 + 0.1) * 1.2},
      {"home miss", 2, "M", false, kGroan, (0.10 + 0.015) * 1.2},
      {"home free throw missed", 2, "FTM", false, kGroan, (0.10 + 0.015) * 0.3 * 1.2},
      {"visitors' three missed", 1, "M3", false, kSmallCheer, (0.15 + 0.01 + 0.15) * 1.2},
      {"visitors' blocked miss", 1, "M", true, kSmallCheer, (0.15 + 0.01 + 0.15) * 1.2},
      {"visitors' free throw made", 1, "FTG", false, kGroan, (0.10 + 0.015) * 0.3 * 1.2},
      {"visitors' two made", 1, "G", false, kGroan, (0.10 + 0.015) * 1.2},
  };
  for (const Case& c : cases) {
    CrowdFixture f;
    f.g.OffenseSide = static_cast<std::int16_t>(c.offense);
    f.g.ResultCode = c.result;
    f.g.Play.ShotBlocked = c.blocked;
    // The loudness draw comes first and the scaling draws follow; the script has to keep that
    // order.
    f.display.U(0.5f);
    f.Scaling();
    QueueShotCrowdReaction(f.s, f.display);
    f.display.ExpectAllUsed();
    EXPECT_EQ(f.Code(), c.code) << c.what;
    EXPECT_NEAR(f.Factor(), c.factor * 0.8, 1e-5) << c.what;  // the second period: x 0.8
  }
}

// In quick play the function returns before its first draw, so neither the line nor the display
// stream is touched.
TEST(CrowdReaction, InstantPlayQueuesNothing) {
  CrowdFixture f;
  f.g.QuickPlayMode = 1;
  f.g.ResultCode = "G3";
  QueueShotCrowdReaction(f.s, f.display);
  EXPECT_EQ(f.display.Drawn(), 0);
  EXPECT_EQ(f.Code(), 0);
}

// The three other queue functions share one table. Their factors have no 1.2 as the shots do, so a
// ball lost by the visitors gives 0.30 x 0.8 = 0.24.
TEST(CrowdReaction, LostBallsFoulsAndOffensiveRebounds) {
  struct Case {
    const char* what;
    void (*queue)(Session&, RandomSource&);
    // A 0 for fouler or rebounder means that the row has no such side.
    int offense, fouler, rebounder;
    const char* result;
    int code;
    double factor;  // r = 0.5, before the 0.8 of the second period
  };
  const Case cases[] = {
      {"visitors lose the ball", QueueOffenseCrowdReaction, 1, 0, 0, "TO", kSmallCheer, 0.30},
      {"home team loses the ball", QueueOffenseCrowdReaction, 2, 0, 0, "TO", kGroan, 0.075},
      {"foul on the visitors", QueueDefenseCrowdReaction, 2, 1, 0, "PF", kSmallCheer, 0.25},
      {"foul on the home team", QueueDefenseCrowdReaction, 1, 2, 0, "PF", kGroan, 0.075},
      {"visitors' offensive rebound", QueueLooseBallCrowdReaction, 1, 0, 1, "M", kGroan, 0.045},
      {"home offensive rebound", QueueLooseBallCrowdReaction, 2, 0, 2, "M", kSmallCheer, 0.175},
  };
  for (const Case& c : cases) {
    CrowdFixture f;
    f.g.OffenseSide = static_cast<std::int16_t>(c.offense);
    f.g.Play.FoulerSide = static_cast<std::int16_t>(c.fouler);
    f.g.Play.RebounderSide = static_cast<std::int16_t>(c.rebounder);
    f.g.ResultCode = c.result;
    f.display.U(0.5f);
    f.Scaling();
    c.queue(f.s, f.display);
    f.display.ExpectAllUsed();
    EXPECT_EQ(f.Code(), c.code) << c.what;
    EXPECT_NEAR(f.Factor(), c.factor * 0.8, 1e-5) << c.what;
  }
}

// The result leaves code and volume at 0, but the loudness draw and the four scaling draws are
// still used up. Returning early for a loose ball would shift the display draws that follow and
// fail ExpectAllUsed.
TEST(CrowdReaction, ALooseBallLeavesNoReaction) {
  for (const char* loose : {"LOOSE-OFF", "LOOSE-DEF"}) {
    CrowdFixture f;
    f.g.OffenseSide = 2;
    f.g.Play.RebounderSide = 2;
    f.g.ResultCode = loose;
    f.display.U(0.5f);
    f.Scaling();
    QueueLooseBallCrowdReaction(f.s, f.display);
    f.display.ExpectAllUsed();
    EXPECT_EQ(f.Code(), 0) << loose;
    EXPECT_EQ(f.Factor(), 0) << loose;
  }
}

// Scales a volume already queued. Before the last period, and early in it, the factor is 0.8. A
// wide margin can add two steps of 0.6, each with its own draw. Late in the last period or in
// overtime, three more draws can each take off another tenth.
TEST(CrowdReaction, ScalingByPeriodClockAndMargin) {
  struct Case {
    const char* what;
    int period, clock, margin;
    std::vector<int> draws;  // RandomNumber results, in order: 1000, 5, 5, 2000 [, 5, 5, 5]
    double scale;
  };
  // Overtime with a 30-point margin takes both calming groups but not the 0.8: 0.6 x 0.6 x 0.9 x
  // 0.9 x 0.9 = 0.26244, so the starting 0.5 ends at 0.13122.
  const Case cases[] = {
      {"before the last period: 0.8", 3, 100, 0, {1000, 1, 1, 1}, 0.8},
      {"last period, early: 0.8", 4, 5000, 0, {1000, 1, 1, 1}, 0.8},
      {"last period, 7:00 left with a late draw: full", 4, 4200, 0, {1000, 1, 1, 1}, 1.0},
      {"last period, 7:00 left with an early draw: 0.8", 4, 4200, 0, {500, 1, 1, 1}, 0.8},
      {"a 30-point margin always gets both x 0.6", 2, 3000, 30, {1, 5, 5, 1}, 0.8 * 0.36},
      {"a 20-point margin gets neither", 2, 3000, 20, {1, 1, 1, 1}, 0.8},
      {"a 22-point margin, lucky draws", 2, 3000, 22, {1, 2, 1, 1}, 0.8 * 0.6},
      {"late, close enough for no calming", 4, 1000, 7, {1, 1, 1, 1, 1, 1, 1}, 1.0},
      {"late, 15 points: all three x 0.9", 4, 1000, 15, {1, 1, 1, 1, 5, 5, 2}, 0.9 * 0.9 * 0.9},
      {"late, 12 points: two of them", 4, 1000, 12, {1, 1, 1, 1, 5, 2, 1}, 0.9 * 0.9},
      {"overtime, 30 points", 5, 200, 30, {1, 5, 5, 1, 5, 5, 5}, 0.36 * 0.729},
  };
  for (const Case& c : cases) {
    CrowdFixture f;
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.Score(50, 50 + c.margin);
    f.g.Lines.LineCrowdVolumes[3] = 0.5f;
    const int ranges[] = {1000, 5, 5, 2000, 5, 5, 5};
    // Only as many draws are scripted as the row lists, so a row of four also checks that the
    // three late draws are not made.
    for (std::size_t i = 0; i < c.draws.size(); ++i) f.display.N(c.draws[i], ranges[i]);
    ScaleCrowdReaction(f.s, f.display);
    f.display.ExpectAllUsed();
    EXPECT_NEAR(f.Factor(), 0.5 * c.scale, 1e-5) << c.what;
  }
}

TEST(CrowdSound, TheShownLinePlaysItsReaction) {
  struct Case {
    const char* what;
    int code;
    float factor;
    int volumeSetting;
    float r;  // the chant's loudness draw (< 0: none)
    const char* file;
    int volume;
  };
  const Case cases[] = {
      {"a cheer at half", kSmallCheer, 0.5f, 100, -1, "ZPC Short Cheer 3.mp3", 50},
      {"a factor of 0 plays at full volume", kGroan, 0.0f, 80, -1, "ZPC Ohh 1.mp3", 80},
      {"a factor of 1.2 plays at full volume", kSmallCheer, 1.2f, 80, -1, "ZPC Short Cheer 3.mp3", 80},
      {"a loud cheer", kLoudCheer, 0.25f, 100, -1, "ZPC Cheer 3.mp3", 25},
      {"applause", kApplause, 0.5f, 60, -1, "ZPC Applause 3.mp3", 30},
      {"boo", kBoo, 0.5f, 60, -1, "ZPC Boo 1.mp3", 30},
      {"loud boo", kLoudBoo, 0.5f, 60, -1, "ZPC Boo 1.mp3", 30},
      {"air-ball chant", kAirBallChant, 0.1f, 100, 0.5f, "ZPC Airball.mp3", 50},
  };
  for (const Case& c : cases) {
    CrowdFixture f;
    f.set.CrowdReactionVolume = static_cast<std::uint8_t>(c.volumeSetting);
    f.g.Lines.LineCrowdReactions[6] = static_cast<std::int16_t>(c.code);
    f.g.Lines.LineCrowdVolumes[6] = c.factor;
    // The draw from 1 to 10 that picks among a sound's files is made for each code here, the chant
    // with its single file included.
    f.display.N(3, 10);
    if (c.r >= 0) f.display.U(c.r);
    const CrowdSoundRequest r = CrowdSoundRequestFor(f.s, 6, f.display, f.state);
    f.display.ExpectAllUsed();
    EXPECT_TRUE(r.Play) << c.what;
    EXPECT_EQ(r.Path, std::string("/snd/") + c.file) << c.what;
    EXPECT_EQ(r.Volume, c.volume) << c.what;
    EXPECT_EQ(r.PauseAfterMs, 0) << c.what;
  }
}

// The draw moves the loudness from 40 to 60 percent, and the crowd setting counts twice. At 100
// the ends are 40 and 60; at 50 they fall to a quarter, 40 x 0.5 x 0.5 = 10 and 60 x 0.5 x 0.5 =
// 15.
TEST(CrowdSound, TheHomeTeamsChantAndOrganAreBetweenFortyAndSixtyPercent) {
  struct Case {
    int code;
    int volumeSetting;
    float r;
    int volume;
  };
  const Case cases[] = {
      {kDefenseChant, 100, 0.0f, 40}, {kDefenseChant, 100, 0.9999f, 60}, {kDefenseChant, 50, 0.0f, 10},
      {kDefenseChant, 50, 0.9999f, 15}, {kOrganCharge, 100, 0.5f, 50},
  };
  for (const Case& c : cases) {
    CrowdFixture f;
    // Side 2 is the home side; SideTeams turns it into the index of the team's game plan.
    GamePlanRecord& home = f.s.league.GamePlans[static_cast<std::size_t>(f.s.SideTeams[2])];
    home.DefenseChantFiles[4] = "Home Defense.mp3";
    // Only the file name is used: the leading folder part is dropped and the sounds folder put in
    // front.
    home.OrganMusicFiles[4] = "../Home Organ.wav";
    f.set.CrowdReactionVolume = static_cast<std::uint8_t>(c.volumeSetting);
    f.g.Lines.LineCrowdReactions[1] = static_cast<std::int16_t>(c.code);
    // The first draw is the general file draw and does not matter for these two codes. The second
    // picks the team's file counting from 1, so 5 reads entry 4. The last sets the loudness.
    f.display.N(9, 10).N(5, 10).U(c.r);
    const CrowdSoundRequest r = CrowdSoundRequestFor(f.s, 1, f.display, f.state);
    f.display.ExpectAllUsed();
    EXPECT_EQ(r.Path, c.code == kDefenseChant ? "/snd/Home Defense.mp3" : "/snd/Home Organ.wav");
    EXPECT_EQ(r.Volume, c.volume) << c.code << " " << c.volumeSetting << " " << c.r;
    EXPECT_EQ(r.PauseAfterMs, kChantPauseMs);
  }
}

// Two ways to get no sound. Before the tip nothing happens at all, not even a draw; with an
// unknown code the file draw is made and the sound still playing is stopped.
TEST(CrowdSound, NothingBeforeTheOpeningTipOrForAnUnknownCode) {
  CrowdFixture f;
  f.g.Period = 1;
  // 12 minutes of 600 tenths are the whole period, so the clock has not started. One tenth less,
  // below, is enough to let reactions through.
  f.g.GameClock = 12 * 600;
  f.g.Lines.LineCrowdReactions[1] = kSmallCheer;
  EXPECT_FALSE(CrowdSoundRequestFor(f.s, 1, f.display, f.state).Play);
  EXPECT_EQ(f.display.Drawn(), 0);

  f.g.GameClock = 12 * 600 - 1;
  f.g.Lines.LineCrowdReactions[1] = 65;
  f.state.CurrentSoundFile = "ZPC Defense.mp3";
  f.display.N(1, 10);
  const CrowdSoundRequest r = CrowdSoundRequestFor(f.s, 1, f.display, f.state);
  f.display.ExpectAllUsed();
  EXPECT_FALSE(r.Play);
  EXPECT_TRUE(r.StopActionFirst);  // the chant heard last is cut off all the same
  EXPECT_TRUE(f.state.CurrentSoundFile.empty());
}

// Waits the game screen's pacer is asked for.
class LogPacer : public Pacer {
 public:
  void Wait(int ms) override { waits.push_back(ms); }
  void WaitWhile(const std::function<bool()>&) override {}
  std::vector<int> waits;
};

// A sound player that makes no sound and records what it was told. It is never busy, so nothing
// has to wait for it, and a volume of -1 means that none was set.
class CountChannel : public SoundChannel {
 public:
  void Play(const std::string& path) override {
    ++plays;
    last = path;
  }
  void Stop() override { ++stops; }
  bool Busy() const override { return false; }
  int SecondsLeft() const override { return 0; }
  void SetVolume(int v) override { volume = v; }
  int plays = 0, stops = 0, volume = -1;
  std::string last;
};

struct Channels {
  std::array<CountChannel, kSoundChannelCount> all;
  // The pointers lead into this object's own array, so it has to stay in place and outlive the
  // GameSounds that uses them.
  SoundChannels pointers() {
    SoundChannels p{};
    for (std::size_t i = 0; i < all.size(); ++i) p[i] = &all[i];
    return p;
  }
  CountChannel& action() { return all[static_cast<std::size_t>(SoundChannelId::Action)]; }
  CountChannel& crowd() { return all[static_cast<std::size_t>(SoundChannelId::Crowd)]; }
};

// Plays a chant and then a cheer on the same channels. The chant asks the pacer for one pause; the
// cheer stops the action player and adds no pause.
TEST(CrowdSound, AChantStopsTheLinesForASecondAndAHalfOnThePacer) {
  CrowdFixture f;
  LogPacer pacer;
  f.s.pacer = &pacer;
  Channels ch;
  GameSounds sounds(ch.pointers(), f.display);
  f.s.league.GamePlans[static_cast<std::size_t>(f.s.SideTeams[2])].DefenseChantFiles[0] = "ZPC Defense.mp3";
  f.g.Lines.LineCrowdReactions[1] = kDefenseChant;
  f.g.Lines.LineCrowdReactions[2] = kSmallCheer;
  f.g.Lines.LineCrowdVolumes[2] = 0.5f;
  // File draw, team file 1 (entry 0), then the loudness: 0.5 lies midway between 40 and 60
  // percent, hence the volume of 50.
  f.display.N(1, 10).N(1, 10).U(0.5f);
  sounds.PlayCrowdSound(f.s, 1);
  EXPECT_EQ(pacer.waits, std::vector<int>{kChantPauseMs});
  EXPECT_EQ(ch.crowd().last, "/snd/ZPC Defense.mp3");
  EXPECT_EQ(ch.crowd().volume, 50);
  // The next reaction cuts off the action player first.
  f.display.N(1, 10);
  sounds.PlayCrowdSound(f.s, 2);
  f.display.ExpectAllUsed();
  // One stop over both calls, so the chant did not cut off the action player itself.
  EXPECT_EQ(ch.action().stops, 1);
  EXPECT_EQ(ch.crowd().last, "/snd/ZPC Short Cheer 1.mp3");
  EXPECT_EQ(pacer.waits.size(), 1u);
  // The pacer is a local that is destroyed before the fixture, so the session must not keep its
  // address.
  f.s.pacer = nullptr;
}

// A watched game's screen that plays every sound on fake players from its own display stream.
class SoundingView : public GameView, public PlayPresenter {
 public:
  SoundingView() : display(99), sounds(channels.pointers(), display) {}
  PlayPresenter* Presenter() override { return this; }
  bool GameScreenVisible() const override { return true; }
  // Sound draws come from the view's own stream, which keeps them out of the numbers that decide
  // the game.
  RandomSource* SoundRandom() override { return &display; }
  void BeginPlayDisplay(const Session&, const PresentationPlan&) override { sounds.BeginPlay(); }
  void PlayActionSound(Session& s, int line) override {
    sounds.PlayActionSound(s, line);
    ++actionCalls;
  }
  void PlayCrowdSound(Session& s, int line) override {
    sounds.PlayCrowdSound(s, line);
    ++crowdCalls;
  }
  // The order matters: the constructor hands the channels and the stream to sounds, so both have
  // to be declared before it.
  Channels channels;
  SeededRandom display;
  GameSounds sounds;
  int actionCalls = 0, crowdCalls = 0;
};

// Plays the same seed twice, once with sounds and once without, and compares exit, score, length
// and statistics. If a sound drew from the game's stream, the two games would drift apart.
TEST(GameSoundsInAGame, OneSeedIsOneGameWithSoundOnOrOff) {
  HeadlessGames games({.teams = 2, .seasonYear = 2010});
  Session& s = games.session();
  s.league.RulesRecord.MinutesPerPeriod = 4;
  SettingsRecord& set = s.settings.SettingsRecord;
  // The folder need not exist, because the fake channels only note the path.
  s.settings.SoundsFolder = "/no-such-sounds";
  set.CourtSoundVolume = set.WhistleVolume = set.HornVolume = 80;
  set.CrowdReactionVolume = 100;
  set.CrowdBackgroundVolume = 50;

  set.SoundEffects = 1;
  SoundingView sounding;
  HeadlessGameOptions options;
  options.watchingView = &sounding;
  const HeadlessGameResult loud = games.Play(23, options);

  // The same screen with sound off: no sound, no display draw for it.
  set.SoundEffects = 0;
  SoundingView silent;
  options.watchingView = &silent;
  const HeadlessGameResult quiet = games.Play(23, options);
  // With sound effects off the presenter is not asked for sounds at all, rather than asked and
  // left silent.
  EXPECT_EQ(silent.actionCalls + silent.crowdCalls, 0);

  EXPECT_EQ(loud.exit, DriverExit::GameOver);
  // These minimums make sure that the loud game really played sounds; otherwise the equal results
  // would prove nothing.
  EXPECT_GT(sounding.actionCalls, 50);
  EXPECT_GT(sounding.crowdCalls, 10);
  EXPECT_GT(sounding.channels.crowd().plays, 10);
  EXPECT_EQ(loud.score, quiet.score);
  EXPECT_EQ(loud.periods, quiet.periods);
  EXPECT_EQ(loud.playingTenths, quiet.playingTenths);
  for (int side = 1; side <= 2; ++side) {
    const auto sd = static_cast<std::size_t>(side);
    EXPECT_EQ(loud.teams[sd].FieldGoalsAttempted, quiet.teams[sd].FieldGoalsAttempted);
    EXPECT_EQ(loud.teams[sd].FreeThrowsAttempted, quiet.teams[sd].FreeThrowsAttempted);
    EXPECT_EQ(loud.teams[sd].PersonalFouls, quiet.teams[sd].PersonalFouls);
    // Stops here if the player lists differ in length, since the loop indexes both by the size of
    // the first.
    ASSERT_EQ(loud.players[sd].size(), quiet.players[sd].size());
    for (std::size_t i = 0; i < loud.players[sd].size(); ++i)
      EXPECT_EQ(loud.players[sd][i].Points(), quiet.players[sd][i].Points()) << side << "/" << i;
  }
}

}  // namespace
}  // namespace zo::test
