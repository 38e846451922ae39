// The court sound of a shown line: which slot of the sound table, how loud, the one whistle a
// play, the anthems, the home team's timeout music, and silence in manual entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "game/sounds/ActionSounds.h"
#include "game/sounds/GameSounds.h"
#include "data/SoundTable.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// A player that logs what it is told, in order.
class LogChannel : public SoundChannel {
 public:
  // All channels of a test can share one log, which keeps the order of calls across them. The log
  // is held by reference and must outlive the channel.
  explicit LogChannel(std::vector<std::string>& log) : log_(log) {}
  void Play(const std::string& path) override { log_.push_back("play " + path); }
  void Stop() override { log_.push_back("stop"); }
  // Reports itself idle at all times, so no sound is held back because another is still playing.
  bool Busy() const override { return false; }
  int SecondsLeft() const override { return 0; }
  void SetVolume(int v) override { log_.push_back("volume " + std::to_string(v)); }

 private:
  std::vector<std::string>& log_;
};

// The references below are bound in the order of declaration, so session has to stay the first
// member. The scripted stream holds just the draws a test queues, and state carries over from one
// Line call to the next.
struct ActionFixture {
  std::unique_ptr<Session> session = MakeTestGame();
  Session& s = *session;
  Game& g = s.game;
  SettingsRecord& set = s.settings.SettingsRecord;
  ScriptedRandom display;
  LineSoundState state;

  ActionFixture() {
    SetDefaultSoundTable(set);
    s.settings.SoundsFolder = "/snd";
    set.SoundEffects = 1;
    // Three different volumes, so the volume of a request shows which setting it was worked out
    // from.
    set.CourtSoundVolume = 80;
    set.WhistleVolume = 50;
    set.HornVolume = 60;
    g.Period = 2;
    g.GameClock = 3000;
  }
  // Stores the code in the play's line table first, because the request reads it from there by
  // line number.
  SoundRequest Line(int line, int code) {
    g.Lines.LineSoundCodes[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(code);
    return ActionSoundRequest(s, line, display, state);
  }
};

TEST(ActionSound, EachCodePlaysItsEffectAtItsVolume) {
  struct Case {
    const char* what;
    int code;
    const char* playKind;
    // The slot drawn is a place in the sound table, not the number in the file name: slot 10 gives
    // "Rim 1", slot 5 "Board 2" and slot 10 "Pass 5".
    int slot;        // the slot drawn, 1..10 as RandomNumber(10) gives it
    float r;         // the volume draw, when the code makes one (< 0: none)
    const char* file;
    int volume;
  };
  // The court volume is 80. A swish plays at 0.8 of it, 64. With a draw of 0.5 a rim sound on a
  // long two also gives 64, but near the basket 0.6 of it, 48. The softer buzzer is half the horn
  // volume, 30, and the anthems take 100 whatever the settings say.
  const Case cases[] = {
      {"swish", 9, "INSIDE", 3, -1, "ZPC Swish 3.mp3", 64},
      {"rim on a three: the full game-action volume", 7, "THREE", 1, -1, "ZPC Rim 1.mp3", 80},
      {"rim on a long two", 7, "OUTSIDE", 10, 0.5f, "ZPC Rim 1.mp3", 64},
      {"rim near the basket", 7, "INSIDE", 2, 0.5f, "ZPC Rim 2.mp3", 48},
      {"backboard, slot 4", 41, "INSIDE", 5, 0.0f, "ZPC Board 2.mp3", 56},
      {"made shot", 43, "INSIDE", 1, 0.5f, "ZPC Made 1.mp3", 68},
      {"squeak", 3, "INSIDE", 2, 0.5f, "ZPC Squeek 2.mp3", 32},
      {"bounce", 4, "INSIDE", 3, -1, "ZPC Bounce 3.mp3", 40},
      {"pass", 5, "INSIDE", 10, 0.5f, "ZPC Pass 5.mp3", 48},
      {"dribble", 6, "INSIDE", 4, 0.5f, "ZPC Dribble 4.mp3", 32},
      {"dunk", 8, "INSIDE", 1, -1, "ZPC Dunk 1.mp3", 64},
      {"blocked shot", 31, "INSIDE", 2, 0.5f, "ZPC Blocked Shot 2.mp3", 68},
      {"hard contact", 51, "INSIDE", 5, 0.5f, "ZPC Hard Contact 5.mp3", 32},
      {"buzzer: the horn volume", 22, "INSIDE", 7, -1, "ZPC Buzzer.mp3", 60},
      {"softer buzzer", 23, "INSIDE", 7, -1, "ZPC Buzzer.mp3", 30},
      {"USA anthem", 81, "INSIDE", 2, -1, "USA_anthem_short 2.mp3", 100},
      {"Canadian anthem", 82, "INSIDE", 3, -1, "CAN_anthem_short 3.mp3", 100},
  };
  for (const Case& c : cases) {
    ActionFixture f;
    f.g.PlayKind = c.playKind;
    // Queued in the order the code draws: the slot first, then the volume where there is one. A
    // draw left over fails at ExpectAllUsed.
    f.display.N(c.slot, 10);
    if (c.r >= 0) f.display.U(c.r);
    const SoundRequest r = f.Line(5, c.code);
    f.display.ExpectAllUsed();
    EXPECT_TRUE(r.Play) << c.what;
    EXPECT_EQ(r.File, c.file) << c.what;
    EXPECT_EQ(f.state.CurrentSoundFile, c.file) << c.what;
    EXPECT_EQ(r.Path, std::string("/snd/") + c.file) << c.what;
    EXPECT_EQ(r.Volume, c.volume) << c.what;
  }
}

TEST(ActionSound, NoCodeOrAnUnknownCodePlaysNothing) {
  // Zero, a negative code and numbers beside the known ones, such as 80 and 83 on either side of
  // the two anthems.
  for (int code : {0, 1, 10, 25, 80, 83, -4}) {
    ActionFixture f;
    // The name left by an earlier line must be cleared too, or it would look as if that sound
    // belonged to this line.
    f.state.CurrentSoundFile = "ZPC Swish 1.mp3";
    f.display.N(4, 10);
    const SoundRequest r = f.Line(3, code);
    f.display.ExpectAllUsed();  // the slot is drawn all the same
    EXPECT_FALSE(r.Play) << code;
    EXPECT_TRUE(f.state.CurrentSoundFile.empty()) << code;
  }
}

TEST(ActionSound, OneWhistleAPlay) {
  ActionFixture f;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<LogChannel>> channels;
  SoundChannels all{};
  // Every channel writes to the same log, so the test does not depend on which one the sound goes
  // to. The vector owns the channels and the array holds plain pointers to them.
  for (auto& c : all) {
    channels.push_back(std::make_unique<LogChannel>(log));
    c = channels.back().get();
  }
  GameSounds sounds(all, f.display);
  // The codes are set directly and not through Line, because here GameSounds keeps the whistle
  // state between the calls, not the fixture.
  f.g.Lines.LineSoundCodes[2] = kWhistleSound;
  f.g.Lines.LineSoundCodes[4] = kWhistleSound;
  f.display.N(1, 10).U(0.5f);  // the first whistle: 50 x 0.6
  f.display.N(2, 10);          // the second: the slot, then nothing
  sounds.PlayActionSound(f.s, 2);
  sounds.PlayActionSound(f.s, 4);
  f.display.ExpectAllUsed();
  // The volume goes first, then the file.
  EXPECT_EQ(log, (std::vector<std::string>{"volume 30", "play /snd/ZPC Referee Whistle 1.mp3"}));
  // The next play sounds its whistle again.
  sounds.BeginPlay();
  f.display.N(3, 10).U(0.0f);
  sounds.PlayActionSound(f.s, 4);
  f.display.ExpectAllUsed();
  EXPECT_EQ(log.back(), "play /snd/ZPC Referee Whistle 3.mp3");
  // The volume is logged just before the file. A draw of 0 gives 50 x 0.4 = 20, where 0.5 gave 30
  // above.
  EXPECT_EQ(log[log.size() - 2], "volume 20");
}

TEST(ActionSound, AVolumeOfZeroSilencesItsSoundsButNotTheAnthems) {
  ActionFixture f;
  f.set.CourtSoundVolume = 0;
  f.set.WhistleVolume = 0;
  f.set.HornVolume = 0;
  f.display.N(1, 10);
  EXPECT_FALSE(f.Line(1, 9).Play);
  // The volume draw is made although the setting is 0, so muting a sound does not shift the later
  // draws of the display stream.
  f.display.N(1, 10).U(0.9f);
  EXPECT_FALSE(f.Line(1, 43).Play);
  f.display.N(1, 10).U(0.9f);
  EXPECT_FALSE(f.Line(1, kWhistleSound).Play);
  f.display.N(1, 10);
  EXPECT_FALSE(f.Line(1, 22).Play);
  f.display.N(1, 10);
  // The anthem's volume is a fixed 100 and comes from none of the three settings.
  const SoundRequest anthem = f.Line(1, kUsaAnthemSound);
  EXPECT_TRUE(anthem.Play);
  EXPECT_EQ(anthem.Volume, 100);
  f.display.ExpectAllUsed();
}

TEST(ActionSound, TheHomeTeamsTimeoutMusicPlaysOnlyAnMp3InTheSoundsFolder) {
  struct Case {
    const char* stored;
    bool plays;
    const char* path;
  };
  const Case cases[] = {
      {"Home Timeout.mp3", true, "/snd/Home Timeout.mp3"},
      {"  Home Timeout.MP3  ", true, "/snd/Home Timeout.MP3"},
      {"../../elsewhere/Loud.mp3", true, "/snd/Loud.mp3"},  // a name from data stays in the folder
      {"Home Timeout.wav", false, ""},
      {"", false, ""},
      {"-------------------------", false, ""},
  };
  for (const Case& c : cases) {
    ActionFixture f;
    f.s.league.GamePlans[static_cast<std::size_t>(f.s.SideTeams[2])].TimeoutMusicFiles[6] = c.stored;
    // The visitors have a playable file in the same slot, so music picked from the wrong side
    // would show in the path.
    f.s.league.GamePlans[static_cast<std::size_t>(f.s.SideTeams[1])].TimeoutMusicFiles[6] = "Visitor.mp3";
    // Draws run from 1 and the list from 0: a 7 picks entry 6, the one filled above.
    f.display.N(7, 10);
    const SoundRequest r = f.Line(9, kTimeoutMusicSound);
    f.display.ExpectAllUsed();
    EXPECT_EQ(r.Play, c.plays) << c.stored;
    EXPECT_EQ(r.Path, c.path) << c.stored;
    if (c.plays) { EXPECT_EQ(r.Volume, 60) << c.stored; }
  }
}

TEST(ActionSound, AUsersTableAndItsNoneMarker) {
  ActionFixture f;
  // Entry 4 of the swish row is the fifth slot, which the draw of 5 picks. A name without an
  // extension gets .mp3 added.
  f.set.SoundFile(0, 4) = "My Swish";
  f.display.N(5, 10);
  EXPECT_EQ(f.Line(1, 9).Path, "/snd/My Swish.mp3");
  // Dashes name no file: the player is handed a file that is not there and stays silent.
  f.set.SoundFile(0, 4) = kNoSound;
  f.display.N(5, 10);
  EXPECT_EQ(f.Line(1, 9).File, std::string(kNoSound) + ".mp3");
  f.display.ExpectAllUsed();
}

TEST(ActionSound, ManualEntryPlaysNothingAndDrawsNothing) {
  ActionFixture f;
  f.g.ManualEntryMode = 1;
  f.state.CurrentSoundFile = "kept.mp3";
  for (int code : {kWhistleSound, 9, kUsaAnthemSound}) EXPECT_FALSE(f.Line(1, code).Play);
  // Manual entry is decided before the slot is drawn, unlike an unknown code, which still uses up
  // a draw.
  EXPECT_EQ(f.display.Drawn(), 0);
  EXPECT_FALSE(f.state.WhistleSounded);
}

}  // namespace
}  // namespace zo::test
