#pragma once
// The game screen's information panel: the five tabs "Teams", "Players", "Stats", "Match" and
// "Ticker", redrawn together from the display models whichever tab is showing (the ticker only
// while it shows: it reads the league's ticker file). Choosing a tab keeps it in the settings.
#include <QFont>
#include <QTabWidget>
#include <array>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class TickerPanel;

class GameInfoTabs : public QTabWidget {
  Q_OBJECT
 public:
  GameInfoTabs(Session& s, QWidget* parent = nullptr);

  // Redraws every tab (nothing while the announcer's refresh asks the panel to stay).
  void Show(const Session& s);

  QTableWidget* TeamsGrid(int side) const { return analysisGrids_[static_cast<std::size_t>(side)]; }
  QTableWidget* LineupGrid(int side) const { return lineupGrids_[static_cast<std::size_t>(side)]; }
  QTableWidget* StatsGrid() const { return statsGrid_; }
  QListWidget* OffenseList() const { return offenseList_; }
  QListWidget* DefenseList() const { return defenseList_; }
  QFrame* MatchFrame() const { return matchFrame_; }
  TickerPanel* Ticker() const { return ticker_; }
  // The font the contents are drawn in, sized to the strip (GameInfoTabsFit.cpp).
  QFont ContentFont() const { return contentFont_; }

 signals:
  // A player of the lineup tab was clicked: his card opens.
  void playerClicked(int side, int slot);
  // The Match tab's buttons and its "Computer Matchups" box (the screen's controller acts).
  void matchByPositionClicked();
  void computerSuggestClicked();
  void computerMatchupsClicked(bool on);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fonts of the captions and of every tab's contents for the strip's size, so that the five
  // captions, the grids' rows, the matchup lists and the Match buttons fit it.
  void FitToSize();
  // The matchup lists' texts change with every play: their font shrinks to fit the longest.
  void FitMatchLists();

  Session& s_;
  QFont contentFont_;
  int fittedFor_ = -1;  // the list font's pixel size the lists were last fitted from
  std::array<QLabel*, 3> analysisLabels_{};
  std::array<QTableWidget*, 3> analysisGrids_{};
  std::array<QTableWidget*, 3> lineupGrids_{};
  std::array<std::array<int, 6>, 3> lineupSlots_{};
  QTableWidget* statsGrid_ = nullptr;
  QFrame* matchFrame_ = nullptr;
  QLabel* matchNotAvailable_ = nullptr;  // covered by the frame when it shows
  QLabel* offenseTeam_ = nullptr;
  QLabel* defenseTeam_ = nullptr;
  QListWidget* offenseList_ = nullptr;
  QListWidget* defenseList_ = nullptr;
  QPushButton* suggest_ = nullptr;
  QPushButton* byPosition_ = nullptr;
  QCheckBox* computerMatchups_ = nullptr;
  TickerPanel* ticker_ = nullptr;
};

}  // namespace zo::ui
