// The game screen's sound calls from the engine and the presentation, passed to its players.
#include "ui/game/GameScreen.h"
#include "ui/game/GameSoundPlayers.h"

namespace zo::ui {

void GameScreen::TurnOffAllSounds() {
  const auto probe = pacer_.Probe("sounds off");
  sounds_->TurnOffAllSounds();
}

// A team's music goes on the fight-song player, so the fight-song timer cuts it too.
void GameScreen::PlayTeamMusic(const std::string& path) { sounds_->StartFightSong(path); }
void GameScreen::StopFightSong() { sounds_->StopFightSong(); }

void GameScreen::StopGameAndCrowdSounds() { sounds_->StopGameAndCrowdSounds(); }

void GameScreen::SetAmbienceLevel(const Session&) { sounds_->SetAmbienceLevel(); }

void GameScreen::StopCrowdAmbience() { sounds_->StopCrowdAmbience(); }

void GameScreen::StartCrowdAmbience(Session&) { sounds_->StartCrowdAmbience(); }

// The allowed seconds are the settings' own, read by the fight-song timer at each tick.
void GameScreen::StartFightSong(const std::string& path, int) { sounds_->StartFightSong(path); }

bool GameScreen::FightSongPlaying() const { return sounds_->FightSongPlaying(); }

bool GameScreen::CrowdSoundPlaying() const { return sounds_->CrowdSoundPlaying(); }

void GameScreen::PlayActionSound(Session& s, int line) { sounds_->Core().PlayActionSound(s, line); }

void GameScreen::PlayCrowdSound(Session& s, int line) { sounds_->Core().PlayCrowdSound(s, line); }

// The crowd's reactions are drawn from the screen's display stream, like its other sounds.
RandomSource* GameScreen::SoundRandom() { return &displayRandom_; }

}  // namespace zo::ui
