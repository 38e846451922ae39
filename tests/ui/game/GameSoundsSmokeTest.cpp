// The media channels on this machine's audio back end, which may have no audio device: a real
// file is handed over and stopped, a missing or undecodable one stays silent, and the game
// screen runs its crowd ambience on an empty sounds folder. Nothing here may crash or hang.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ui/game/GameScreen.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/GameSoundPlayers.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using zo::ui::GameScreen;
using zo::ui::MediaChannel;

// A mono 16-bit tone of `ms` milliseconds at 8000 samples a second.
void WriteWav(const fs::path& path, int ms) {
  const std::uint32_t rate = 8000, samples = rate * static_cast<std::uint32_t>(ms) / 1000, bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 0.3))));
}

// Runs the event loop until `done` or `ms` pass.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  const int limit = WaitLimitMs(ms);
  while (!done() && t.elapsed() < limit) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(MediaChannel, PlaysARealFileAndStopsIt) {
  const fs::path wav = FreshFolder("snd") / "tone.wav";
  WriteWav(wav, 1500);
  QObject owner;
  MediaChannel ch(&owner);
  ch.SetVolume(140);  // held at 100 before the back end is opened
  EXPECT_EQ(ch.Volume(), 100);
  ch.Play(wav.string());
  if (QMediaDevices::audioOutputs().isEmpty()) {
    // No audio device on this machine: the channel stays silent and opens no back end.
    EXPECT_FALSE(ch.Opened());
    EXPECT_FALSE(ch.Busy());
    EXPECT_EQ(ch.SecondsLeft(), 0);
    ch.SetVolume(30);
    EXPECT_EQ(ch.Volume(), 30);
    return;
  }
  EXPECT_TRUE(ch.Opened());
  EXPECT_EQ(ch.Source(), wav.string());
  // With or without a device, the back end settles (plays, or reports it cannot) in bounded time.
  WaitFor([&ch] { return ch.Busy(); }, 1000);
  EXPECT_GE(ch.SecondsLeft(), 0);
  EXPECT_LE(ch.SecondsLeft(), 2);
  ch.SetVolume(30);
  EXPECT_EQ(ch.Volume(), 30);
  ch.Stop();
  EXPECT_FALSE(ch.Busy());
  EXPECT_EQ(ch.SecondsLeft(), 0);
  EXPECT_TRUE(ch.Source().empty());
}

TEST(MediaChannel, AMissingOrUndecodableFileIsSilent) {
  QObject owner;
  MediaChannel missing(&owner);
  missing.Play((FreshFolder("snd") / "ZPC Crowd Quiet 1.mp3").string());
  missing.Play("");
  EXPECT_FALSE(missing.Opened());  // no back end for a file that is not there
  EXPECT_FALSE(missing.Busy());
  EXPECT_EQ(missing.SecondsLeft(), 0);

  const fs::path junk = FreshFolder("snd") / "junk.mp3";
  std::ofstream(junk, std::ios::binary) << std::string(300, 'z');
  MediaChannel bad(&owner);
  bad.Play(junk.string());
  EXPECT_TRUE(WaitFor([&bad] { return !bad.Busy(); }, 5000));
  EXPECT_EQ(bad.SecondsLeft(), 0);
  bad.Stop();
}

TEST(GameSoundPlayers, TheScreenRunsItsCrowdOnAnEmptySoundsFolder) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(7, "H", "C");
  QuietGameSettings(s.settings.SettingsRecord);
  s.settings.SettingsRecord.SoundEffects = 1;
  s.settings.SettingsRecord.CrowdBackgroundVolume = 60;
  s.settings.SettingsRecord.FightSongSeconds = 0;
  s.settings.SoundsFolder = FreshFolder("sounds").string();
  auto* screen = new GameScreen(s, desktop);
  screen->pacer().SetTimeScale(0);
  screen->show();
  screen->Activate();
  ui::GameSoundPlayers& sounds = screen->Sounds();
  EXPECT_TRUE(sounds.AmbienceTimer()->isActive());
  EXPECT_EQ(sounds.AmbienceTimer()->interval(), 5000);
  s.game.GameStarted = true;
  s.game.GameSessionOpen = true;
  sounds.AmbienceTick();
  EXPECT_FALSE(sounds.Channel(SoundChannelId::StadiumCrowd).Busy());
  EXPECT_FALSE(sounds.Channel(SoundChannelId::StadiumCrowd).Opened());

  // The presentation's fight song: missing, so not playing, and the wait for it ends at once.
  static_cast<PlayPresenter*>(screen)->StartFightSong((fs::path(s.settings.SoundsFolder) / "song.mp3").string(), 5);
  EXPECT_TRUE(sounds.FightSongTimer()->isActive());
  EXPECT_FALSE(static_cast<PlayPresenter*>(screen)->FightSongPlaying());
  EXPECT_EQ(sounds.Channel(SoundChannelId::FightSong).Volume(), 100);
  // Closing the bench panel silences it, even when the lineup keeps the panel open.
  ASSERT_NE(screen->Bench(), nullptr);
  screen->Bench()->close->click();
  EXPECT_FALSE(sounds.FightSongTimer()->isActive());
  EXPECT_EQ(sounds.Channel(SoundChannelId::FightSong).Volume(), 0);

  // "Sound Effects" off silences every player at once; on again restarts the crowd.
  ASSERT_NE(sounds.SoundEffectsItem(), nullptr);
  EXPECT_EQ(sounds.SoundEffectsItem()->objectName(), "QuickSoundEffectsMenu");
  EXPECT_TRUE(sounds.SoundEffectsItem()->isChecked());
  sounds.SoundEffectsItem()->trigger();
  EXPECT_EQ(s.settings.SettingsRecord.SoundEffects, 0);
  EXPECT_FALSE(sounds.SoundEffectsItem()->isChecked());
  EXPECT_EQ(sounds.Channel(SoundChannelId::StadiumCrowd).Volume(), 0);
  sounds.SoundEffectsItem()->trigger();
  EXPECT_EQ(s.settings.SettingsRecord.SoundEffects, 1);
  EXPECT_EQ(sounds.Channel(SoundChannelId::Ambient0).Volume(), 60);  // the quiet loop restarted
  sounds.NarratorItem()->trigger();
  EXPECT_EQ(s.settings.SettingsRecord.Narrator, 1);
  EXPECT_TRUE(sounds.NarratorItem()->isChecked());

  s.game.GameOver = true;
  sounds.AmbienceTick();
  EXPECT_FALSE(sounds.AmbienceTimer()->isActive());
  EXPECT_EQ(sounds.Channel(SoundChannelId::Ambient0).Volume(), 0);
  delete screen;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace zo::test
