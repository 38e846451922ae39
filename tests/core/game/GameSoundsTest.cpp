// The game screen's sounds over fake channels: the crowd's loudness, the cross-fade of the quiet
// crowd, the stadium crowd, the fight-song cut-off and the silencing of every player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/SettingsFile.h"
#include "session/GameView.h"
#include "game/sounds/GameSounds.h"
#include "game/sounds/SoundSwitches.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// A player that plays whatever it is given for `length` seconds; every call goes to a log
// shared by the seven.
class FakeChannel : public SoundChannel {
 public:
  // Keeps a reference to the log rather than a copy, so the log must outlive the channel. Sharing
  // one log preserves the order of calls across channels.
  FakeChannel(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void Play(const std::string& path) override {
    log_.push_back(name_ + " play " + path);
    source = path;
    left = length;
  }
  void Stop() override {
    log_.push_back(name_ + " stop");
    source.clear();
    left = 0;
  }
  // A channel is busy as long as it has a source, even with 0 seconds left. It becomes idle
  // through Stop, not by running out.
  bool Busy() const override { return !source.empty(); }
  int SecondsLeft() const override { return Busy() ? left : 0; }
  void SetVolume(int v) override {
    log_.push_back(name_ + " volume " + std::to_string(v));
    volume = v;
  }
  // Playing `path` with `seconds` left.
  void Playing(const std::string& path, int seconds) {
    source = path;
    left = seconds;
  }

  std::string source;
  int left = 0;
  int length = 60;
  // Stays at -1 until SetVolume is called, which lets a test tell a volume left alone from one set
  // to 0.
  int volume = -1;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// A test game whose seven sound channels are fakes. The log is declared before the fakes and the
// fakes before the sounds, so they are destroyed in reverse and nothing outlives what it points
// to.
struct SoundsFixture {
  std::unique_ptr<Session> session = MakeTestGame();
  Session& s = *session;
  Game& g = s.game;
  SettingsRecord& set = s.settings.SettingsRecord;
  ScriptedRandom display;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<FakeChannel>> fakes;
  std::unique_ptr<GameSounds> sounds;

  SoundsFixture() {
    // The order must match SoundChannelId, because Fake() uses the id as an index into this list.
    const char* names[] = {"Action", "Crowd", "FightSong", "Ambient0", "Ambient1", "Ambient2", "Stadium"};
    SoundChannels all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
      // Each fake lives on the heap, so the plain pointers handed to GameSounds stay good while
      // the vector grows.
      fakes.push_back(std::make_unique<FakeChannel>(names[i], log));
      all[i] = fakes.back().get();
    }
    sounds = std::make_unique<GameSounds>(all, display);
    s.settings.SoundsFolder = "/snd";
    for (int i = 0; i < 4; ++i)
      s.settings.CrowdAmbienceSounds[static_cast<std::size_t>(i)] = "ZPC Crowd Quiet " + std::to_string(i + 1);
    set.SoundEffects = 1;
    set.CrowdBackgroundVolume = 40;  // a base of 10, a quiet-crowd volume of 7
    set.FightSongSeconds = 3;
    g.GameStarted = true;
    g.GameSessionOpen = true;
    g.Period = 2;
    // In tenths of a second, 8:20 on the clock. With the tie below, the level is a plain 1 unless
    // a test changes the score or the time.
    g.GameClock = 5000;
    Score(50, 50);
  }
  FakeChannel& Fake(SoundChannelId id) { return *fakes[static_cast<std::size_t>(id)]; }
  void Score(int visitor, int home) {
    g.Side(1).GameScores = static_cast<std::int16_t>(visitor);
    g.Side(2).GameScores = static_cast<std::int16_t>(home);
  }
  void Tick(bool visible = true) { sounds->AmbienceTick(s, visible); }
};

TEST(AmbienceLevel, FollowsTheScoreAndTheClock) {
  struct Case {
    const char* what;
    int period, clock, visitor, home, crowd;
    double level;
    int volume;
  };
  // The volume is a quarter of the crowd setting times the level, rounded and held at 100: 25 x
  // 1.35 = 33.75 gives 34. Each point of a home lead adds 0.05 and each point of a visitor lead
  // takes 0.05 away. Under 30 seconds in the last period the level is multiplied by 4.5, and by 3
  // more when the margin is at most 3; a blowout loses a further share per point instead.
  const Case cases[] = {
      {"tie, 20 s left in the last period: 13.5, held at 100", 4, 200, 90, 90, 100, 13.5, 100},
      {"tie, 20 s left, small base: 2 x 13.5", 4, 200, 90, 90, 8, 13.5, 27},
      {"3-point game under 30 s", 4, 299, 90, 93, 8, (1 + 3 * 0.05) * 13.5, 31},
      {"5-point game under 30 s: no x3", 4, 299, 95, 90, 100, (1 - 5 * 0.05) * 4.5, 84},
      {"8-point game under 6 minutes: none", 4, 3000, 80, 88, 100, 1 + 8 * 0.05, 35},
      {"7 points at exactly 6:00 left: not under", 4, 3600, 80, 87, 100, 1 + 7 * 0.05, 34},
      {"tie late in the third of four: no late factors", 3, 200, 70, 70, 100, 1, 25},
      {"first period, 6:00 left: the lead not yet counted", 1, 3600, 10, 20, 100, 1, 25},
      {"first period under 6:00: home lead adds", 1, 3599, 10, 20, 100, 1.5, 38},
      {"visitor blowout by 40: floor 0.03", 4, 3000, 100, 60, 100, 0.03, 1},
      {"home blowout by 40", 4, 3000, 60, 100, 100, 1 + 40 * 0.05 - 40 * 0.01, 65},
      {"visitor up 10 with 20 s left: a blowout", 4, 200, 70, 60, 100, 1 - 10 * 0.05 - 10 * 0.03, 5},
      {"no crowd volume", 4, 200, 90, 90, 0, 13.5, 0},
  };
  SoundsFixture f;
  for (const Case& c : cases) {
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.Score(c.visitor, c.home);
    f.set.CrowdBackgroundVolume = static_cast<std::int16_t>(c.crowd);
    const AmbienceLevel a = ComputeAmbienceLevel(f.s);
    EXPECT_NEAR(a.Level, c.level, 1e-9) << c.what;
    EXPECT_EQ(a.Volume, c.volume) << c.what;
  }
}

TEST(AmbienceTick, CrossFadesTheQuietCrowdOverItsLastSeconds) {
  struct Case {
    int left;
    bool nextBusy;
    int currentVolume, nextVolume;  // -1: not set
    bool nextStarted;
    int currentAfter;
  };
  // The fade begins under 5 seconds. The old loop gets 7 x left / 5 and the new one 7 x (6 - left)
  // / 6, both rounded, so at 0 left they stand at 0 and 7 and the other loop becomes the current
  // one.
  const Case cases[] = {
      {30, false, 7, -1, false, 0},  // plenty left: full quiet volume, the other stopped
      {5, false, 7, -1, false, 0},
      {4, false, 6, 2, true, 0},   // 7 x 4/5 and 7 x 2/6
      {1, false, 1, 6, true, 0},   // 7 x 1/5 and 7 x 5/6
      {0, false, 0, 7, true, 1},   // ended: the other carries the crowd
      {4, true, -1, -1, false, 0},  // the other already fading in: volumes stay
      {0, true, -1, -1, false, 1},
  };
  for (const Case& c : cases) {
    SoundsFixture f;
    FakeChannel& p = f.Fake(SoundChannelId::Ambient0);
    FakeChannel& q = f.Fake(SoundChannelId::Ambient1);
    // With 100 seconds left the stadium crowd is far above any draw up to 7, so it isn't restarted
    // and doesn't disturb the case.
    f.Fake(SoundChannelId::StadiumCrowd).Playing("/snd/stadium", 100);
    p.Playing("/snd/ZPC Crowd Quiet 3.mp3", c.left);
    if (c.nextBusy) q.Playing("/snd/ZPC Crowd Quiet 1.mp3", 50);
    // The first number is the scripted draw and the second its upper limit. Starting the other
    // loop takes a draw before the stadium's, so the two must be scripted in this order.
    if (c.nextStarted) f.display.N(2, 2);
    f.display.N(7, 7);
    f.Tick();
    const std::string what = "left " + std::to_string(c.left) + (c.nextBusy ? ", next busy" : "");
    EXPECT_EQ(p.volume, c.currentVolume) << what;
    EXPECT_EQ(q.volume, c.nextVolume) << what;
    if (c.nextStarted) {
      EXPECT_EQ(q.source, "/snd/ZPC Crowd Quiet 2.mp3") << what;
    } else if (!c.nextBusy) {
      EXPECT_TRUE(q.source.empty()) << what;
    }
    EXPECT_EQ(f.sounds->CurrentAmbientPlayer(), c.currentAfter) << what;
    // A tick that took fewer draws than scripted fails here, which proves that no new loop was
    // picked in the cases without one.
    f.display.ExpectAllUsed();
  }
}

TEST(AmbienceTick, TheSecondLoopFadesBackToTheFirst) {
  SoundsFixture f;
  FakeChannel& p = f.Fake(SoundChannelId::Ambient0);
  FakeChannel& q = f.Fake(SoundChannelId::Ambient1);
  f.Fake(SoundChannelId::StadiumCrowd).Playing("/snd/stadium", 100);
  p.Playing("/snd/a", 0);
  // The first tick draws the new loop and then the stadium's 7; the second draws for the stadium
  // alone, since the loop then has plenty left.
  f.display.N(1, 2).N(7, 7).N(7, 7);
  f.Tick();  // the first ends: the second carries the crowd
  ASSERT_EQ(f.sounds->CurrentAmbientPlayer(), 1);
  EXPECT_EQ(q.source, "/snd/ZPC Crowd Quiet 1.mp3");
  // Still well above the fade's 5 seconds, so this tick plays the second loop at the full quiet
  // volume.
  q.left = 20;
  f.Tick();
  EXPECT_EQ(q.volume, 7);
  EXPECT_TRUE(p.source.empty());  // the one no longer current is stopped
}

TEST(AmbienceTick, RestartsTheStadiumCrowdBeforeItEnds) {
  struct Case {
    bool playing;
    int left, draw;
    bool restarted;
  };
  // The crowd restarts when the seconds left are below a draw of 1 to 7: 3 left with a draw of 3
  // plays on, with a draw of 4 it starts again. A stopped crowd has 0 left, so even a draw of 1
  // restarts it.
  const Case cases[] = {{false, 0, 1, true}, {true, 3, 3, false}, {true, 3, 4, true}, {true, 7, 7, false}};
  for (const Case& c : cases) {
    SoundsFixture f;
    f.g.Period = 4;
    f.g.GameClock = 200;  // a tie in the last 20 seconds: volume held at 40 x 0.25 x 13.5 = 135 -> 100
    // Thirty seconds left keep the quiet loop out of its fade, so the stadium's draw is the tick's
    // only one.
    f.Fake(SoundChannelId::Ambient0).Playing("/snd/a", 30);
    FakeChannel& stadium = f.Fake(SoundChannelId::StadiumCrowd);
    if (c.playing) stadium.Playing("/snd/old", c.left);
    f.display.N(c.draw, 7);
    f.Tick();
    const std::string what = std::to_string(c.left) + " left, draw " + std::to_string(c.draw);
    if (c.restarted) {
      EXPECT_EQ(stadium.source, "/snd/ZPC Large Stadium Crowd.mp3") << what;
      EXPECT_EQ(stadium.volume, 100) << what;
    } else {
      EXPECT_EQ(stadium.source, "/snd/old") << what;
      // Still unset: a tick that does not restart the stadium crowd leaves its volume alone too,
      // even though the computed volume below has changed.
      EXPECT_EQ(stadium.volume, -1) << what;
    }
    EXPECT_EQ(f.sounds->AmbienceVolume(), 100) << what;
    f.display.ExpectAllUsed();
  }
}

TEST(AmbienceTick, SilencesOrWaitsByTheGameAndTheSettings) {
  enum class Then { Nothing, Silenced, SilencedAndStopped };
  struct Case {
    const char* what;
    void (*set)(SoundsFixture&);
    bool visible;
    Then then;
  };
  const Case cases[] = {
      {"game over", [](SoundsFixture& f) { f.g.GameOver = true; }, true, Then::SilencedAndStopped},
      {"results processed", [](SoundsFixture& f) { f.g.GameResultsProcessed = true; }, false, Then::SilencedAndStopped},
      {"sound effects off", [](SoundsFixture& f) { f.set.SoundEffects = 0; }, true, Then::Silenced},
      {"lines showing", [](SoundsFixture& f) { f.g.PlayLinesShowing = 1; }, true, Then::Nothing},
      {"hidden window", [](SoundsFixture&) {}, false, Then::Nothing},
      {"not started", [](SoundsFixture& f) { f.g.GameStarted = false; }, true, Then::Nothing},
      {"instant game", [](SoundsFixture& f) { f.g.QuickPlayMode = 1; }, true, Then::Nothing},
      {"no crowd volume", [](SoundsFixture& f) { f.set.CrowdBackgroundVolume = 0; }, true, Then::Nothing},
      {"no game open", [](SoundsFixture& f) { f.g.GameSessionOpen = false; }, true, Then::Nothing},
  };
  for (const Case& c : cases) {
    SoundsFixture f;
    // Used up by StartCrowdAmbience. Nothing is scripted for the tick itself, because in each of
    // these cases it ends before it takes a draw.
    f.display.N(1, 4);
    f.sounds->StartCrowdAmbience(f.s);
    ASSERT_TRUE(f.sounds->AmbienceTimerOn());
    f.Fake(SoundChannelId::FightSong).Playing("/snd/song", 30);
    c.set(f);
    // Drops the entries made by starting the crowd, so the log holds the tick's calls and nothing
    // else.
    f.log.clear();
    f.Tick(c.visible);
    if (c.then == Then::Nothing) {
      EXPECT_TRUE(f.log.empty()) << c.what;
    } else {
      // The whole list is compared, so the order counts too: all seven channels stop first, and
      // then each volume goes to 0.
      const std::vector<std::string> off = {
          "Action stop",     "Crowd stop",      "FightSong stop",   "Ambient0 stop",    "Ambient1 stop",
          "Ambient2 stop",   "Stadium stop",    "Action volume 0",  "Crowd volume 0",   "FightSong volume 0",
          "Ambient0 volume 0", "Ambient1 volume 0", "Ambient2 volume 0", "Stadium volume 0"};
      EXPECT_EQ(f.log, off) << c.what;
    }
    // Switching the effects off silences the channels but leaves the timer running; the end of the
    // game also stops the timer.
    EXPECT_EQ(f.sounds->AmbienceTimerOn(), c.then != Then::SilencedAndStopped) << c.what;
    f.display.ExpectAllUsed();
  }
}

TEST(StartCrowdAmbience, StartsAQuietLoopAndTheStadiumAndTheTimer) {
  SoundsFixture f;
  f.g.Period = 4;
  f.g.GameClock = 200;
  f.display.N(3, 4);
  f.sounds->StartCrowdAmbience(f.s);
  EXPECT_EQ(f.Fake(SoundChannelId::Ambient0).source, "/snd/ZPC Crowd Quiet 3.mp3");
  // The loop starts at the crowd setting itself, 40, and not at the quiet volume of 7 that a tick
  // gives it.
  EXPECT_EQ(f.Fake(SoundChannelId::Ambient0).volume, 40);
  EXPECT_EQ(f.Fake(SoundChannelId::StadiumCrowd).source, "/snd/ZPC Large Stadium Crowd.mp3");
  // A tie with 20 seconds left in the last period works out at 10 x 13.5 = 135, held at 100.
  EXPECT_EQ(f.Fake(SoundChannelId::StadiumCrowd).volume, 100);
  EXPECT_TRUE(f.sounds->AmbienceTimerOn());
  f.display.ExpectAllUsed();

  SoundsFixture instant;
  instant.g.QuickPlayMode = 1;
  instant.display.N(1, 4);
  instant.sounds->StartCrowdAmbience(instant.s);
  EXPECT_FALSE(instant.sounds->AmbienceTimerOn());
}

TEST(StopCrowdAmbience, StopsTheLoopsAndTheStadiumAndNothingElse) {
  SoundsFixture f;
  f.display.N(2, 4);
  f.sounds->StartCrowdAmbience(f.s);
  // Starting the crowd uses the first loop only, so the second is set playing by hand to show that
  // stopping reaches it as well.
  f.Fake(SoundChannelId::Ambient1).Playing("/snd/loop", 10);
  f.Fake(SoundChannelId::Action).Playing("/snd/swish", 2);
  f.Fake(SoundChannelId::Crowd).Playing("/snd/cheer", 2);
  f.Fake(SoundChannelId::FightSong).Playing("/snd/song", 20);
  ASSERT_TRUE(f.sounds->AmbienceTimerOn());
  f.sounds->StopCrowdAmbience();
  for (SoundChannelId id : {SoundChannelId::Ambient0, SoundChannelId::Ambient1, SoundChannelId::Ambient2,
                            SoundChannelId::StadiumCrowd})
    EXPECT_FALSE(f.Fake(id).Busy()) << static_cast<int>(id);
  for (SoundChannelId id : {SoundChannelId::Action, SoundChannelId::Crowd, SoundChannelId::FightSong})
    EXPECT_TRUE(f.Fake(id).Busy()) << static_cast<int>(id);
  EXPECT_FALSE(f.sounds->AmbienceTimerOn());
}

TEST(StartCrowdAmbience, TheWindowStartsItOnceUnlessATimerTickActivatedIt) {
  SoundsFixture f;
  f.display.N(1, 4);
  f.sounds->Activated(f.s);
  EXPECT_TRUE(f.sounds->AmbienceTimerOn());
  // After this, any call made by the second activation would show up in the log.
  f.log.clear();
  f.sounds->Activated(f.s);  // the timer runs: nothing restarts
  EXPECT_TRUE(f.log.empty());

  SoundsFixture afterTick;
  afterTick.Fake(SoundChannelId::FightSong).Playing("/snd/song", 30);
  // Ten seconds allowed, so the single tick below counts without cutting the song.
  afterTick.set.FightSongSeconds = 10;
  afterTick.sounds->FightSongTick(afterTick.s, true);  // a fight-song tick leaves the flag down
  afterTick.display.N(1, 4);
  afterTick.sounds->Activated(afterTick.s);
  EXPECT_TRUE(afterTick.sounds->AmbienceTimerOn());

  SoundsFixture quiet;
  quiet.g.GameOver = true;
  quiet.Tick();  // an ambience tick raises the flag: the activation it causes is skipped
  // With the game open to sound again, the flag alone can hold back the activation that follows.
  quiet.g.GameOver = false;
  quiet.sounds->Activated(quiet.s);
  EXPECT_FALSE(quiet.sounds->AmbienceTimerOn());
  quiet.display.N(1, 4);
  // The skipped activation has used up the flag, so it holds back one activation and no more.
  quiet.sounds->Activated(quiet.s);  // the next one starts the crowd
  EXPECT_TRUE(quiet.sounds->AmbienceTimerOn());

  for (auto off : {0, 1}) {
    SoundsFixture none;
    if (off == 0) none.set.SoundEffects = 0;
    else none.set.CrowdBackgroundVolume = 0;
    none.sounds->Activated(none.s);
    EXPECT_FALSE(none.sounds->AmbienceTimerOn());
    EXPECT_TRUE(none.log.empty());
  }
}

TEST(FightSongTick, CutsTheSongAfterItsAllowedSeconds) {
  struct Case {
    int allowed;
    int cutAtTick;
  };
  // A limit of 0 acts like 1: the first tick counts one second and cuts the song. With 3 the song
  // survives two ticks and ends on the third.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
    SoundsFixture f;
    f.set.FightSongSeconds = static_cast<std::int16_t>(c.allowed);
    FakeChannel& song = f.Fake(SoundChannelId::FightSong);
    song.length = 120;
    f.sounds->StartFightSong("/snd/fight.mp3");
    EXPECT_EQ(song.volume, 100);
    ASSERT_TRUE(f.sounds->FightSongTimerOn());
    f.sounds->FightSongTick(f.s, false);  // a hidden window does not count
    EXPECT_EQ(f.sounds->FightSongSecondsElapsed(), 0);
    for (int tick = 1; tick < c.cutAtTick; ++tick) {
      f.sounds->FightSongTick(f.s, true);
      EXPECT_TRUE(song.Busy()) << c.allowed << " s, tick " << tick;
    }
    f.sounds->FightSongTick(f.s, true);
    EXPECT_FALSE(song.Busy()) << c.allowed << " s";
    // The count goes back to 0 with the cut, so the next song gets its full time.
    EXPECT_EQ(f.sounds->FightSongSecondsElapsed(), 0);
    EXPECT_TRUE(f.sounds->FightSongTimerOn());  // it keeps running after the cut
  }
}

TEST(GameSounds, AMissingNameGivesNoPathAndAPlainNameStaysInTheFolder) {
  SoundsFixture f;
  EXPECT_EQ(SoundFilePath(f.s, "   "), "");
  // Folder parts are dropped and only the last part of the name is kept, with the sounds folder in
  // front and ".mp3" behind it. In the line below, the closing blank is trimmed before the ending
  // is added.
  EXPECT_EQ(SoundFilePath(f.s, "../../etc/x"), "/snd/x.mp3");
  EXPECT_EQ(SoundFilePath(f.s, "ZPC Crowd Quiet 1 "), "/snd/ZPC Crowd Quiet 1.mp3");
}

class ShootView : public GameView {
 public:
  bool ClickToShootShown() const override { return shootShown; }
  bool shootShown = false;
};

// Reads the settings back from their file, so a check against it shows what was saved rather than
// what the session holds in memory.
SettingsRecord SavedSettings(const Session& s) {
  SettingsRecord r;
  ReadSettingsRecord(SettingsFilePath(s.settings), r);
  return r;
}

TEST(SoundSwitches, SoundEffectsFlipsSavesAndStartsOrSilences) {
  using Sounds = SoundSwitchOutcome::Sounds;
  struct Case {
    int before, crowd;
    bool shootWaits;
    int after;
    Sounds sounds;
    bool redraw;
  };
  // The switch turns 0 into 1 and 1 into 0; a 2 stays as it is but is still saved and redrawn. The
  // crowd starts only if its volume is above 0, and while the view shows the shoot prompt the
  // click does nothing.
  const Case cases[] = {
      {0, 50, false, 1, Sounds::StartCrowd, true}, {0, 0, false, 1, Sounds::Unchanged, true},
      {1, 50, false, 0, Sounds::TurnOff, true},    {2, 50, false, 2, Sounds::Unchanged, true},
      {0, 50, true, 0, Sounds::Unchanged, false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Session> s = MakeTestGame();
    ShootView view;
    view.shootShown = c.shootWaits;
    s->view = &view;
    // The file is written before the test changes the settings in memory, so the value under test
    // reaches the disk only if the click saves it.
    SaveSetup(s->settings, s->league);
    s->settings.SettingsRecord.SoundEffects = static_cast<std::uint8_t>(c.before);
    s->settings.SettingsRecord.CrowdBackgroundVolume = static_cast<std::int16_t>(c.crowd);
    const SoundSwitchOutcome out = SoundEffectsClicked(*s);
    const std::string what = std::to_string(c.before) + (c.shootWaits ? " while Shoot waits" : "");
    EXPECT_EQ(s->settings.SettingsRecord.SoundEffects, c.after) << what;
    EXPECT_EQ(out.sounds, c.sounds) << what;
    EXPECT_EQ(out.menu.redraw, c.redraw) << what;
    EXPECT_EQ(out.menu.saved, c.redraw) << what;
    if (c.redraw) {
      EXPECT_EQ(SavedSettings(*s).SoundEffects, c.after) << what;
    }
  }
}

TEST(SoundSwitches, NarratorFlipsZeroAndOneOnly) {
  // Each entry is the value before, the value after and whether the shoot prompt is showing. A 3
  // is neither 0 nor 1, so it stays, yet the click still saves and asks for a redraw.
  for (const auto& [before, after, shoot] : {std::tuple{0, 1, false}, {1, 0, false}, {3, 3, false}, {1, 1, true}}) {
    std::unique_ptr<Session> s = MakeTestGame();
    ShootView view;
    view.shootShown = shoot;
    s->view = &view;
    SaveSetup(s->settings, s->league);
    s->settings.SettingsRecord.Narrator = static_cast<std::uint8_t>(before);
    const MenuOutcome out = NarratorClicked(*s);
    EXPECT_EQ(s->settings.SettingsRecord.Narrator, after) << before;
    EXPECT_EQ(out.redraw, !shoot) << before;
    if (!shoot) {
      EXPECT_EQ(SavedSettings(*s).Narrator, after) << before;
    }
  }
}

}  // namespace
}  // namespace zo::test
