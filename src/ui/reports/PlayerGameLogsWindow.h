#pragma once
// ZOPLAYERGAMELOGS, "Box Search: Players": single-game lines of players from the stored box
// scores, by team, player and minimums; a heading click sorts, a double-click shows the
// line's box score, "View/Print" the list as a report. "E&xit" only hides it: the boxes,
// lists and grid wait for the next showing, and each showing resets the team to "All Teams".
#include <QDialog>
#include <array>
#include <vector>

#include "reports/GameLogs.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace zo {
class ReportPresenter;
struct Session;
}  // namespace zo

namespace zo::ui {

class Desktop;

class PlayerGameLogsWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerGameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent = nullptr);

  // Reloads the results, rebuilds the team list and chooses "All Teams".
  void Activate();
  void Refresh();
  void ClearFilter();
  void ViewPrint();
  void SortOn(int column);
  void ShowBox(int gridRow);

  QComboBox* TeamList() const { return teamList_; }
  QComboBox* PlayerList() const { return playerList_; }
  QTableView* Grid() const { return grid_; }
  QLineEdit* Minimum(GameLogStat stat) const { return minimums_[static_cast<std::size_t>(stat)]; }
  QPushButton* Button(const QString& caption) const;
  const GameLogTable& Table() const { return table_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseTeam(int index);
  void ChoosePlayer(int index);

  Session& s_;
  Desktop& desktop_;
  ReportPresenter& reports_;
  QComboBox* teamList_ = nullptr;
  QComboBox* playerList_ = nullptr;
  std::array<QLineEdit*, kGameLogStats> minimums_{};
  QTableView* grid_ = nullptr;
  QStandardItemModel* cells_ = nullptr;
  std::vector<int> listTeams_;    // by TeamList entry 1 on
  std::vector<int> listPlayers_;  // record numbers by PlayerList entry 1 on
  int selectedTeam_ = 0;
  int selectedPlayer_ = 0;
  GameLogTable table_;
  std::vector<std::string> boxNames_;  // by results record, as the last refresh read them
  HeadingSortToggle sort_;
  bool activating_ = false;
};

}  // namespace zo::ui
