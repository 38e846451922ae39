#pragma once
// The game screen's display controls in one place: the scoreboard strip, the information
// tabs and the two box-score panels. The screen places them and calls the redraws; they draw
// the core display models.
#include <QString>
#include <array>

#include "data/TeamFont.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GameScoreboard.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

struct GameDisplayWidgets {
  GameDisplayWidgets(Session& s, QWidget* parent);
  // Built in steps (each a turn of the event loop): the scoreboard now, then `BuildTabs` and
  // `BuildBoxPanels`; nothing is drawn before the last.
  struct InSteps {};
  GameDisplayWidgets(Session& s, QWidget* parent, InSteps);
  void BuildTabs();
  void BuildBoxPanels();
  // One side's box panel (1 or 2), when not built yet: the first grid is slow, so the opening
  // builds each in a turn of its own.
  void BuildBoxPanel(int side);

  // The whole display after a change of the game: scoreboard, tabs and box panels.
  void Refresh(const Session& s);
  // The scoreboard and the information tabs it redraws.
  void RefreshScoreboard(const Session& s);
  void SetClockText(const QString& text);
  // Puts the panels under the screen's overlays (bench, custom player panel).
  void Lower();

  GameScoreboard* scoreboard;
  GameInfoTabs* tabs = nullptr;
  std::array<GameBoxPanel*, 3> boxPanels{};  // [side]

 private:
  QWidget* parent_;
  Session& session_;       // the team fonts are checked and repaired in its game plans
  FontNameCheck fontCheck_;
};

}  // namespace zo::ui
