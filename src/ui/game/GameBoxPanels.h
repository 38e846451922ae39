#pragma once
// One side's box-score panel on the game screen: the lines of `BuildBoxScorePanel` in a
// fixed-width font, the heading in the team's colours, shown as rows of labels over the grid
// (BoxLabelPanel). The panel has as many rows as its height holds; a click on a player's line
// names the player drawn there.
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/BoxScorePanel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class BoxLabelPanel;

class GameBoxPanel : public QTableWidget {
  Q_OBJECT
 public:
  GameBoxPanel(int side, QWidget* parent = nullptr);
  // The panels' type: the system's fixed-width font, bold.
  static QFont PanelFont();

  // Redraws the panel (nothing while a play's lines are shown).
  void Show(const Session& s);
  const BoxPanel& Panel() const { return panel_; }
  // The label view drawn over the grid.
  BoxLabelPanel* Labels() const { return labels_; }
  // The rows its height holds (in its font, or in `f`).
  int RowsThatFit() const;
  int RowsThatFit(const QFont& f) const;

 signals:
  // A player's line (the player card) and the team's name (the roster window).
  void playerClicked(int side, int slot);
  void teamClicked(int side);

 private:
  int side_;
  BoxPanel panel_;
  BoxLabelPanel* labels_ = nullptr;
  // What the grid's items show now (a refresh that changes none of it leaves them).
  std::vector<std::string> shownRows_;
  std::array<std::int32_t, 5> shownColors_{};
  int shownRowHeight_ = -1;
};

}  // namespace zo::ui
