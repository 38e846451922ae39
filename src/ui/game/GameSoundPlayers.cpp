#include "ui/game/GameSoundPlayers.h"

#include <QTimer>
#include <utility>

namespace zo::ui {

GameSoundPlayers::GameSoundPlayers(QObject* parent, Session& s, RandomSource& displayRandom,
                                   std::function<bool()> visible)
    : QObject(parent),
      s_(s),
      visible_(std::move(visible)),
      channels_{MediaChannel(this), MediaChannel(this), MediaChannel(this), MediaChannel(this),
                MediaChannel(this), MediaChannel(this), MediaChannel(this)},
      ambienceTimer_(new QTimer(this)),
      fightSongTimer_(new QTimer(this)) {
  SoundChannels all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = &channels_[i];
  core_ = std::make_unique<GameSounds>(all, displayRandom);
  ambienceTimer_->setObjectName("AmbienceTimer");
  ambienceTimer_->setInterval(kAmbienceIntervalMs);
  fightSongTimer_->setObjectName("FightSongTimer");
  fightSongTimer_->setInterval(kFightSongIntervalMs);
  connect(ambienceTimer_, &QTimer::timeout, this, &GameSoundPlayers::AmbienceTick);
  connect(fightSongTimer_, &QTimer::timeout, this, &GameSoundPlayers::FightSongTick);
}

GameSoundPlayers::~GameSoundPlayers() {
  ambienceTimer_->stop();
  fightSongTimer_->stop();
}

void GameSoundPlayers::SyncTimers() {
  if (core_->AmbienceTimerOn() != ambienceTimer_->isActive()) {
    if (core_->AmbienceTimerOn())
      ambienceTimer_->start();
    else
      ambienceTimer_->stop();
  }
  if (core_->FightSongTimerOn() != fightSongTimer_->isActive()) {
    if (core_->FightSongTimerOn())
      fightSongTimer_->start();
    else
      fightSongTimer_->stop();
  }
}

void GameSoundPlayers::TurnOffAllSounds() { core_->TurnOffAllSounds(); }
void GameSoundPlayers::StopGameAndCrowdSounds() { core_->StopGameAndCrowdSounds(); }
void GameSoundPlayers::SetAmbienceLevel() { core_->SetAmbienceLevel(s_); }

void GameSoundPlayers::Activated() {
  core_->Activated(s_);
  SyncTimers();
}

void GameSoundPlayers::StartFightSong(const std::string& path) {
  core_->StartFightSong(path);
  SyncTimers();
}

bool GameSoundPlayers::FightSongPlaying() const { return core_->Channel(SoundChannelId::FightSong).Busy(); }
bool GameSoundPlayers::CrowdSoundPlaying() const { return core_->Channel(SoundChannelId::Crowd).Busy(); }

void GameSoundPlayers::AmbienceTick() {
  core_->AmbienceTick(s_, visible_ && visible_());
  SyncTimers();
}

void GameSoundPlayers::FightSongTick() {
  core_->FightSongTick(s_, visible_ && visible_());
  SyncTimers();
}

}  // namespace zo::ui
