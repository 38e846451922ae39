#pragma once
// One side's box-score panel on the game screen: the lines of `BuildBoxScorePanel` in a
// fixed-width font, the heading in the team's colours, shown as rows of labels over the grid
// (BoxLabelPanel). The panel has as many rows as its height holds; a click on a player's line
// names the player drawn there.
#include <QTableWidget>

#include "game/BoxScorePanel.h"

namespace zo {
struct Session;
}

namespace zo::ui {

class BoxLabelPanel;

class GameBoxPanel : public QTableWidget {
  Q_OBJECT
 public:
  GameBoxPanel(int side, QWidget* parent = nullptr);

  // Redraws the panel (nothing while a play's lines are shown).
  void Show(const Session& s);
  const BoxPanel& Panel() const { return panel_; }
  // The label view drawn over the grid.
  BoxLabelPanel* Labels() const { return labels_; }
  // The rows its height holds.
  int RowsThatFit() const;

 signals:
  // Not built yet: the player card and the roster window these open.
  void playerClicked(int side, int slot);
  void teamClicked(int side);

 private:
  int side_;
  BoxPanel panel_;
  BoxLabelPanel* labels_ = nullptr;
};

}  // namespace zo::ui
