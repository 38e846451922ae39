/*
 * Creates the scoreboard, the information tabs and two box panels on one parent widget and redraws
 * them from the session. The scoreboard exists from construction, while tabs and boxPanels stay
 * null until their build steps have run, so Refresh and Lower must wait for those. In a redraw the
 * team fonts are checked before the scoreboard model is built, and the model then decides whether
 * the tabs are redrawn.
 */
#include "ui/game/GameDisplayWidgets.h"

#include "session/Session.h"
#include "game/GameDisplay.h"
#include "game/ScoreboardFonts.h"
#include "ui/game/FontCheck.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GameScoreboard.h"

namespace zo::ui {

GameDisplayWidgets::GameDisplayWidgets(Session& s, QWidget* parent) : GameDisplayWidgets(s, parent, InSteps{}) {
  BuildTabs();
  BuildBoxPanels();
}

GameDisplayWidgets::GameDisplayWidgets(Session& s, QWidget* parent, InSteps)
    : scoreboard(new GameScoreboard(parent)), parent_(parent), session_(s), fontCheck_(InstalledFontCheck()) {}

void GameDisplayWidgets::BuildTabs() {
  // The null test here and in BuildBoxPanel lets a step be repeated without making a second
  // widget.
  if (tabs == nullptr) tabs = new GameInfoTabs(session_, parent_);
}

void GameDisplayWidgets::BuildBoxPanels() {
  for (int side = 1; side <= 2; ++side) BuildBoxPanel(side);
}

void GameDisplayWidgets::BuildBoxPanel(int side) {
  // The array is indexed by side, 1 or 2, so element 0 stays null.
  auto& panel = boxPanels[static_cast<std::size_t>(side)];
  if (panel == nullptr) panel = new GameBoxPanel(side, parent_);
}

void GameDisplayWidgets::Refresh(const Session& s) {
  RefreshScoreboard(s);
  for (int side = 1; side <= 2; ++side) boxPanels[static_cast<std::size_t>(side)]->Show(s);
}

void GameDisplayWidgets::RefreshScoreboard(const Session& s) {
  // The team-font styles check each club's font first (an unknown one becomes "Arial").
  if (ScoreboardUsesTeamFonts(s))
    for (int side = 1; side <= 2; ++side) SetScoreboardTeamFonts(session_, side, fontCheck_);
  const ScoreboardModel model = BuildScoreboard(s);
  scoreboard->Show(model);
  if (model.drawn) tabs->Show(s);
}

void GameDisplayWidgets::SetClockText(const QString& text) { scoreboard->SetClockText(text); }

void GameDisplayWidgets::Lower() {
  // lower() sends a widget beneath its siblings, so the box panels, lowered last, end up under the
  // tabs.
  tabs->lower();
  for (int side = 1; side <= 2; ++side) boxPanels[static_cast<std::size_t>(side)]->lower();
}

}  // namespace zo::ui
