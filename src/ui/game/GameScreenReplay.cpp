// The game screen's replay list: filled line by line as the narration shows them, a rule after
// each play, emptied at the start of a game and kept with a saved game.
#include <QListWidget>

#include "ui/game/GameScreen.h"
#include "ui/game/ReplayPanel.h"

namespace zo::ui {

void GameScreen::ShowReplay() {
  if (replay_ != nullptr) replay_->ShowOverPanel();
}

void GameScreen::EndLines(const Session&) {
  if (replay_ != nullptr) replay_->AddRule();
}

void GameScreen::ClearReplayList() {
  if (replay_ != nullptr) replay_->Clear();
}

void GameScreen::HideReplayFrame() {
  if (replay_ != nullptr) replay_->hide();
}

std::vector<std::string> GameScreen::ReplayListLines() const {
  return replay_ != nullptr ? replay_->Lines() : std::vector<std::string>{};
}

void GameScreen::SetReplayLines(const std::vector<std::string>& lines) {
  if (replay_ != nullptr) replay_->SetLines(lines);
}

}  // namespace zo::ui
