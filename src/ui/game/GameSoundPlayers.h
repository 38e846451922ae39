#pragma once
// The game screen's seven media players and its two sound timers around the core `GameSounds`:
// the ambience timer (5000 ms) and the fight-song timer (1000 ms) run while the core says so.
#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "game/GameSounds.h"
#include "ui/game/MediaChannel.h"

class QTimer;

namespace zo {
struct Session;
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
  void Activated();
  void StartFightSong(const std::string& path);
  bool FightSongPlaying() const;
  bool CrowdSoundPlaying() const;
  // The timers' ticks (also called by tests).
  void AmbienceTick();
  void FightSongTick();

 private:
  void SyncTimers();

  Session& s_;
  std::function<bool()> visible_;
  std::array<MediaChannel, kSoundChannelCount> channels_;
  std::unique_ptr<GameSounds> core_;
  QTimer* ambienceTimer_;
  QTimer* fightSongTimer_;
};

}  // namespace zo::ui
