#pragma once
// The game screen's seven media players and its two sound timers around the core `GameSounds`:
// the ambience timer (5000 ms) and the fight-song timer (1000 ms) run while the core says so.
#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "game/sounds/GameSounds.h"
#include "game/sounds/SoundSwitches.h"
#include "ui/game/MediaChannel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class RandomSource;
}  // namespace zo

namespace zo::ui {

class GameSoundPlayers : public QObject {
  Q_OBJECT
 public:
  // `visible` tells whether the window shows (the ticks do nothing on a hidden window).
  GameSoundPlayers(QObject* parent, Session& s, RandomSource& displayRandom, std::function<bool()> visible);
  ~GameSoundPlayers() override;

  GameSounds& Core() { return *core_; }
  MediaChannel& Channel(SoundChannelId id) { return channels_[static_cast<std::size_t>(id)]; }
  QTimer* AmbienceTimer() const { return ambienceTimer_; }
  QTimer* FightSongTimer() const { return fightSongTimer_; }

  void TurnOffAllSounds();
  void StopGameAndCrowdSounds();
  void SetAmbienceLevel();
  void StopCrowdAmbience();
  // Draws from the display stream, never the game's.
  void StartCrowdAmbience();
  void Activated();
  void StartFightSong(const std::string& path);
  void StopFightSong();
  bool FightSongPlaying() const;
  bool CrowdSoundPlaying() const;
  // Adds "Sound Effects" and "Narrator" to the screen's Options menu; clicks do nothing while
  // `busy`. Their check marks follow the settings each time the menu opens.
  void AddMenuItems(QWidget* screen, Desktop& desktop, std::function<bool()> busy);
  QAction* SoundEffectsItem() const { return soundEffects_; }
  QAction* NarratorItem() const { return narrator_; }
  void ShowMarks();
  // The timers' ticks (also called by tests).
  void AmbienceTick();
  void FightSongTick();

 private:
  void SyncTimers();
  void ApplyMenu(QWidget* screen, Desktop& desktop, const MenuOutcome& out);

  Session& s_;
  std::function<bool()> visible_;
  std::array<MediaChannel, kSoundChannelCount> channels_;
  std::unique_ptr<GameSounds> core_;
  QTimer* ambienceTimer_;
  QTimer* fightSongTimer_;
  QAction* soundEffects_ = nullptr;
  QAction* narrator_ = nullptr;
};

}  // namespace zo::ui
