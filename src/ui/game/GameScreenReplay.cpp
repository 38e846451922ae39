// The game screen's replay list: filled line by line as the narration shows them, a rule after
// each play, emptied at the start of a game and kept with a saved game.
#include <QListWidget>

#include "ui/game/GameScreen.h"
#include "ui/game/ReplayPanel.h"

namespace zo::ui {

void GameScreen::ShowReplay() {
  if (ReplayPanel* replay = Replay()) replay->ShowOverPanel();
}

void GameScreen::EndLines(const Session&) {
  if (ReplayPanel* replay = Replay()) replay->AddRule();
}

void GameScreen::ClearReplayList() {
  if (ReplayPanel* replay = Replay()) replay->Clear();
}

void GameScreen::HideReplayFrame() {
  if (ReplayPanel* replay = Replay()) replay->hide();
}

std::vector<std::string> GameScreen::ReplayListLines() const {
  const ReplayPanel* replay = Replay();
  return replay != nullptr ? replay->Lines() : std::vector<std::string>{};
}

void GameScreen::SetReplayLines(const std::vector<std::string>& lines) {
  if (ReplayPanel* replay = Replay()) replay->SetLines(lines);
}

}  // namespace zo::ui
