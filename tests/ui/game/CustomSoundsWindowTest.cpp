// The custom sound effects window (its lists, slot choices, Restore, Save and the main
// window's menu that drops what was not saved), and the game screen playing a line's court
// sound and crowd reaction on its real players: a made file and a missing one, with or without
// an audio device, never a crash.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "game/sounds/CrowdSounds.h"
#include "data/SoundTable.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"
#include "ui/app/MainWindow.h"
#include "ui/game/CustomSoundsWindow.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameSoundPlayers.h"
#include "ui/game/MediaChannel.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using ui::CustomSoundsWindow;
using ui::GameScreen;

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
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 0.3))));
}

void SaveShot(QWidget& w, const char* name) {
  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
    w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name));
}

SettingsRecord SavedRecord(const Session& s) {
  SettingsRecord r;
  ReadSettingsRecord(SettingsFilePath(s.settings), r);
  return r;
}

// A sounds folder with a few files, one of them a real tone.
fs::path MakeSoundsFolder() {
  const fs::path folder = FreshFolder("sounds");
  WriteWav(folder / "Tone Test.wav", 300);
  for (const char* name : {"ZPC Swish 3.mp3", "Home Cheer.mp3", "A Sound Name Far Too Long For Slots.mp3"})
    std::ofstream(folder / name) << "x";
  return folder;
}

// Runs `step` on the custom sounds window once its modal loop is running.
void WhenShown(std::function<void(CustomSoundsWindow&)> step) {
  QTimer::singleShot(0, [step = std::move(step)] {
    auto* w = qobject_cast<CustomSoundsWindow*>(QApplication::activeModalWidget());
    if (!w) {
      ADD_FAILURE() << "the custom sounds window is not open";
      if (QWidget* other = QApplication::activeModalWidget()) other->hide();
      return;
    }
    step(*w);
  });
}

TEST(CustomSoundsWindow, SlotChoicesTheFileListAndRestore) {
  auto s = MakeTestGame();
  SetDefaultSoundTable(s->settings.SettingsRecord);
  s->settings.SoundsFolder = MakeSoundsFolder().string();
  ScriptedDesktop desktop;
  CustomSoundsWindow w(*s, desktop);
  w.Activate();
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Custom Sound Effects");
  EXPECT_EQ(w.SoundEffectList()->count(), 24);
  EXPECT_EQ(w.SoundEffectList()->itemText(23), "Timeout Break");
  EXPECT_EQ(w.SoundList()->count(), 5);  // the none entry and four files
  EXPECT_EQ(w.SoundList()->item(3)->text(), "Tone Test.wav");
  ASSERT_EQ(w.SoundOptionList(0)->count(), 4);  // no ".wav" in a slot
  EXPECT_EQ(w.SoundOptionList(0)->itemText(0), QString(99, QLatin1Char('-')));
  EXPECT_EQ(w.SoundOptionList(5)->currentText(), "ZPC Swish 2");
  EXPECT_NE(w.findChild<QLabel*>("Label1"), nullptr);
  SaveShot(w, "custom-sounds.png");

  // Slot 5 of "Swish": the file without its extension.
  w.ChooseSlot(5, w.SoundOptionList(5)->findText("ZPC Swish 3.mp3"));
  EXPECT_EQ(s->settings.SettingsRecord.SoundFile(0, 5), "ZPC Swish 3");
  // Another effect shows its own slots.
  w.SoundEffectList()->setCurrentIndex(16);
  EXPECT_EQ(w.Model().CurrentSoundId(), 16);
  EXPECT_EQ(w.SoundOptionList(0)->currentText(), "ZPC Short Cheer 1");
  w.ChooseSlot(0, 0);
  EXPECT_EQ(s->settings.SettingsRecord.SoundFile(16, 0), kNoSound);
  // A name too long for the table is refused with a message; the slot keeps its sound.
  w.ChooseSlot(1, w.SoundOptionList(1)->findText("A Sound Name Far Too Long For Slots.mp3"));
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "File names must be less than 25 characters.");
  EXPECT_EQ(desktop.titles[0], desktop.told[0]);
  EXPECT_EQ(s->settings.SettingsRecord.SoundFile(16, 1), "ZPC Short Cheer 2");
  EXPECT_EQ(w.SoundOptionList(1)->currentText(), "ZPC Short Cheer 2");

  // "Restore Default Sounds?": No changes nothing, Yes gives back every effect.
  desktop.Answer(false).Answer(true);
  w.RestoreDefaultsCommand()->click();
  EXPECT_EQ(s->settings.SettingsRecord.SoundFile(16, 0), kNoSound);
  w.RestoreDefaultsCommand()->click();
  EXPECT_EQ(desktop.asked, (std::vector<QString>{"Restore Default Sounds?", "Restore Default Sounds?"}));
  EXPECT_EQ(s->settings.SettingsRecord.SoundFile(16, 0), "ZPC Short Cheer 1");
  EXPECT_EQ(s->settings.SettingsRecord.SoundFile(0, 5), "ZPC Swish 2");
  EXPECT_EQ(w.SoundOptionList(0)->currentText(), "ZPC Short Cheer 1");
}

TEST(CustomSoundsWindow, TheTestPlayerPlaysAMadeFileAndIsSilentOnAMissingOne) {
  auto s = MakeTestGame();
  const fs::path folder = MakeSoundsFolder();
  s->settings.SoundsFolder = folder.string();
  ScriptedDesktop desktop;
  CustomSoundsWindow w(*s, desktop);
  w.Activate();
  w.TestSound(0);  // the none entry plays nothing
  EXPECT_FALSE(w.TestPlayer().Opened());
  EXPECT_TRUE(w.TestPlayer().Source().empty());
  w.TestSound(3);
  if (QMediaDevices::audioOutputs().isEmpty()) {
    EXPECT_FALSE(w.TestPlayer().Opened());
  } else {
    EXPECT_EQ(w.TestPlayer().Source(), (folder / "Tone Test.wav").string());
    EXPECT_EQ(w.TestPlayer().Volume(), 100);
  }
  // A file gone since the list was read stays silent.
  fs::remove(folder / "Home Cheer.mp3");
  w.TestSound(2);
  EXPECT_FALSE(w.TestPlayer().Busy());
  w.TestPlayer().Stop();
}

TEST(CustomSoundsWindow, TheMenuDropsWhatWasNotSavedAndSaveWritesIt) {
  Session session;
  ScriptedDesktop desktop;
  ui::MainWindow window{session, desktop};
  session.settings.SoundsFolder = MakeSoundsFolder().string();
  QAction* menu = window.MenuCommand("CustomSoundMenu");
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->text(), "&Custom Sounds");
  const std::string before = session.settings.SettingsRecord.SoundFile(0, 0);

  auto whenShown = WhenShown;
  // Closed without "Save": the choice is dropped.
  whenShown([](CustomSoundsWindow& w) {
    w.ChooseSlot(0, w.SoundOptionList(0)->findText("Home Cheer.mp3"));
    w.reject();
  });
  menu->trigger();
  EXPECT_EQ(session.settings.SettingsRecord.SoundFile(0, 0), before);

  // Reopened: the saved choices; "Save" writes the settings file.
  whenShown([](CustomSoundsWindow& w) {
    EXPECT_EQ(w.SoundOptionList(0)->currentText().toStdString(), w.Model().SlotText(0));
    w.ChooseSlot(0, w.SoundOptionList(0)->findText("Home Cheer.mp3"));
    w.OkCommand()->click();
  });
  menu->trigger();
  EXPECT_EQ(session.settings.SettingsRecord.SoundFile(0, 0), "Home Cheer");
  EXPECT_EQ(Trim(SavedRecord(session).SoundFile(0, 0)), "Home Cheer");
  EXPECT_EQ(window.findChildren<CustomSoundsWindow*>().size(), 1u) << "loaded once, then hidden";
}

TEST(CustomSoundsWindow, ThePreferencesWindowSavesItselfFirstAndShowsTheSavedSettingsAfter) {
  auto s = MakeTestGame();
  s->settings.SoundsFolder = MakeSoundsFolder().string();
  SetDefaultSoundTable(s->settings.SettingsRecord);
  ScriptedDesktop desktop;
  ui::GamePreferencesDialog prefs(*s, desktop);
  prefs.Activate();
  auto* button = prefs.findChild<QPushButton*>("CustomSoundsCommand");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Custom Sounds");
  const auto icons = s->settings.SettingsRecord.PlayByPlayIcons;
  prefs.model().SetValue("PbpIconsCheck", icons == 1 ? 0 : 1);
  bool ran = false;
  WhenShown([&](CustomSoundsWindow& w) {
    ran = true;
    // The preferences reached the file before the window opened.
    EXPECT_EQ(SavedRecord(*s).PlayByPlayIcons, icons == 1 ? 0 : 1);
    w.SoundEffectList()->setCurrentIndex(23);
    w.ChooseSlot(2, w.SoundOptionList(2)->findText("Home Cheer.mp3"));
    w.OkCommand()->click();
  });
  button->click();
  ASSERT_TRUE(ran);
  EXPECT_EQ(Trim(SavedRecord(*s).SoundFile(23, 2)), "Home Cheer");
  EXPECT_EQ(s->settings.SettingsRecord.SoundFile(23, 2), "Home Cheer");
}

TEST(GameScreenSounds, ALinesCourtSoundAndCrowdReactionPlayOnTheScreensPlayers) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(7, "H", "C");
  QuietGameSettings(s.settings.SettingsRecord);
  SettingsRecord& set = s.settings.SettingsRecord;
  SetDefaultSoundTable(set);
  set.SoundEffects = 1;
  set.CourtSoundVolume = 80;
  set.CrowdReactionVolume = 90;
  set.CrowdBackgroundVolume = 0;
  const fs::path folder = FreshFolder("sounds");
  s.settings.SoundsFolder = folder.string();
  // Every swish slot names this tone (slots 0..9 of effect 0).
  for (int slot = 0; slot < kSoundSlots; ++slot) set.SoundFile(0, slot) = "Tone";
  WriteWav(folder / "Tone.mp3", 300);
  auto* screen = new GameScreen(s, desktop);
  screen->pacer().SetTimeScale(0);
  PlayPresenter& presenter = *screen;
  ASSERT_NE(presenter.SoundRandom(), nullptr);
  ui::GameSoundPlayers& sounds = screen->Sounds();

  s.game.Lines.LineSoundCodes[1] = 9;
  presenter.PlayActionSound(s, 1);
  const ui::MediaChannel& action = sounds.Channel(SoundChannelId::Action);
  EXPECT_EQ(action.Volume(), 64);
  if (!QMediaDevices::audioOutputs().isEmpty()) { EXPECT_EQ(action.Source(), (folder / "Tone.mp3").string()); }

  // A cheer whose file is missing: silent, the game goes on.
  s.game.Period = 2;
  s.game.Lines.LineCrowdReactions[2] = kSmallCheer;
  s.game.Lines.LineCrowdVolumes[2] = 0.5f;
  presenter.PlayCrowdSound(s, 2);
  EXPECT_EQ(sounds.Channel(SoundChannelId::Crowd).Volume(), 45);
  EXPECT_FALSE(sounds.Channel(SoundChannelId::Crowd).Busy());
  EXPECT_FALSE(sounds.Channel(SoundChannelId::Crowd).Opened());
  screen->TurnOffAllSounds();
  delete screen;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace zo::test
