#pragma once
// The game screen's information panel: the five tabs "Teams", "Players", "Stats", "Match" and
// "Ticker", redrawn together from the display models whichever tab is showing (the ticker only
// while it shows: it reads the league's ticker file). Choosing a tab keeps it in the settings.
#include <QTabWidget>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QCheckBox;
class QFrame;
class QTableWidget;

namespace zo {
struct Session;
}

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

 signals:
  // A player of the lineup tab was clicked (not built yet: the player card it opens).
  void playerClicked(int side, int slot);
  // The Match tab's buttons and its "Computer Matchups" box (the screen's controller acts).
  void matchByPositionClicked();
  void computerSuggestClicked();
  void computerMatchupsClicked(bool on);

 private:
  Session& s_;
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
