#pragma once
// ZoTeamVsTeam, "Team vs Team Game Logs": the played games between the chosen teams, one row a
// game with its leaders and the season series after it, and the head-to-head summary of every
// pair that met; "View/Print" writes both as a report, a double-click shows a game's box
// score with its scoring plays. "Close" empties both grids and hides it.
#include <QDialog>
#include <vector>

#include "data/GridTable.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

class TeamVsTeamWindow : public QDialog {
  Q_OBJECT
 public:
  TeamVsTeamWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent = nullptr);

  // Both grids back to their heading rows (the menu entry does this before each showing).
  void EmptyGrids();
  // Rebuilds the team lists (the selection goes): the roster window's team is selected and
  // must be included; while a game is open its two teams are selected and listed at once.
  void Activate();
  void Refresh();
  void SelectAll();
  void ClearSelection();
  void ViewPrint();
  void ShowBox(int gridRow);

  QListWidget* TeamList() const { return teamList_; }
  QComboBox* MustIncludeList() const { return mustInclude_; }
  QTableView* Grid() const { return grid_; }
  QTableView* SumGrid() const { return sumGrid_; }
  QPushButton* Button(const QString& caption) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowGrids();
  void SizeColumns();
  int RosterWindowTeam() const;
  void SelectTeam(int team);

  Session& s_;
  Desktop& desktop_;
  ReportPresenter& reports_;
  QListWidget* teamList_ = nullptr;
  QComboBox* mustInclude_ = nullptr;
  QTableView* grid_ = nullptr;
  QTableView* sumGrid_ = nullptr;
  QStandardItemModel* gameCells_ = nullptr;
  QStandardItemModel* sumCells_ = nullptr;
  std::vector<int> listTeams_;
  GridTable games_;
  GridTable summary_;
  std::vector<std::string> rowBoxFiles_;
};

}  // namespace zo::ui
