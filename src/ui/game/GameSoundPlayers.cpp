/*
 * The core `GameSounds` decides what sounds and whether each timer should run, while this class
 * owns the Qt timers and channels that carry it out. Starting or stopping the crowd ambience or
 * the fight song, being activated and the ticks themselves end in SyncTimers, which copies the
 * core's timer flags onto the QTimers. The two menu items change the settings through
 * SoundEffectsClicked and NarratorClicked, and their check marks are then set again from the
 * session.
 */
#include "ui/game/GameSoundPlayers.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <utility>

#include "session/Session.h"
#include "game/GameDisplay.h"
#include "ui/app/Desktop.h"
#include "ui/game/GameScreenMenus.h"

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
  // The core works on pointers into `channels_`. That array is declared before `core_`, so it is
  // built first and destroyed last, and the pointers hold for the core's whole life.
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
  // The timers are children of this object, so ~QObject deletes them only after `core_` is gone.
  // Both are stopped here, while what their ticks use still exists.
  ambienceTimer_->stop();
  fightSongTimer_->stop();
}

void GameSoundPlayers::SyncTimers() {
  // A timer is touched only when its state differs from the core's flag, because QTimer::start()
  // on a running timer begins its interval again. If a fight song starts 3000 ms into the ambience
  // interval and the ambience stays on, the next ambience tick is still 2000 ms away.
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

void GameSoundPlayers::StopCrowdAmbience() {
  core_->StopCrowdAmbience();
  SyncTimers();
}

void GameSoundPlayers::StartCrowdAmbience() {
  core_->StartCrowdAmbience(s_);
  SyncTimers();
}

void GameSoundPlayers::StartFightSong(const std::string& path) {
  core_->StartFightSong(path);
  SyncTimers();
}

void GameSoundPlayers::StopFightSong() {
  core_->StopFightSong();
  SyncTimers();
}

bool GameSoundPlayers::FightSongPlaying() const { return core_->Channel(SoundChannelId::FightSong).Busy(); }
bool GameSoundPlayers::CrowdSoundPlaying() const { return core_->Channel(SoundChannelId::Crowd).Busy(); }

void GameSoundPlayers::AmbienceTick() {
  // With no `visible_` function the window counts as hidden; testing it first also avoids calling
  // an empty std::function, which throws.
  core_->AmbienceTick(s_, visible_ && visible_());
  SyncTimers();
}

void GameSoundPlayers::FightSongTick() {
  core_->FightSongTick(s_, visible_ && visible_());
  SyncTimers();
}

void GameSoundPlayers::AddMenuItems(QWidget* screen, Desktop& desktop, std::function<bool()> busy) {
  QMenu* options = FindOrCreateGameMenu(screen, "OptionsMenu", "Options");
  soundEffects_ = options->addAction("Sound Effects");
  soundEffects_->setObjectName("QuickSoundEffectsMenu");
  soundEffects_->setCheckable(true);
  narrator_ = options->addAction("Narrator");
  narrator_->setObjectName("QuickNarratorMenu");
  narrator_->setCheckable(true);
  connect(options, &QMenu::aboutToShow, this, &GameSoundPlayers::ShowMarks);
  connect(soundEffects_, &QAction::triggered, this, [this, screen, &desktop, busy] {
    // Qt has already toggled the checkable item when `triggered` arrives. Setting the mark back
    // from the settings first means a click dropped by `busy` leaves no trace.
    ShowMarks();  // a click alone never moves the mark
    if (busy && busy()) return;
    const SoundSwitchOutcome out = SoundEffectsClicked(s_);
    if (out.sounds == SoundSwitchOutcome::Sounds::StartCrowd) core_->StartCrowdAmbience(s_);
    if (out.sounds == SoundSwitchOutcome::Sounds::TurnOff) core_->TurnOffAllSounds();
    SyncTimers();
    ApplyMenu(screen, desktop, out.menu);
  });
  connect(narrator_, &QAction::triggered, this, [this, screen, &desktop, busy] {
    ShowMarks();
    if (busy && busy()) return;
    ApplyMenu(screen, desktop, NarratorClicked(s_));
  });
  ShowMarks();
}

void GameSoundPlayers::ApplyMenu(QWidget* screen, Desktop& desktop, const MenuOutcome& out) {
  if (!out.saveProblem.empty()) {
    const QString problem = QString::fromStdString(out.saveProblem);
    desktop.Tell(screen, problem, problem, Desktop::Icon::Warning);
  }
  if (out.redraw) s_.gameView().RefreshGameScreen(s_);
  // Runs last, after any warning and redraw, so the marks show the settings as they stand even
  // when saving them failed.
  ShowMarks();
}

void GameSoundPlayers::ShowMarks() {
  const MenuMarks marks = BuildMenuMarks(s_);
  // Both items are null until AddMenuItems has run, and this method can be called before that.
  if (soundEffects_ != nullptr) soundEffects_->setChecked(marks.soundEffects);
  if (narrator_ != nullptr) narrator_->setChecked(marks.narrator);
}

}  // namespace zo::ui
