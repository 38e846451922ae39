#pragma once
// ZOLEADERBOARD, "Zandor! PC Basketball Leader Boards": the fifty custom leader boards of the
// settings, each a primary list and fifteen sections of three statistics, edited on a key grid
// (a left click enters the key statistic, a right click empties the cell) and built into the
// "LEADERS" report. The rules live in core (reports/CustomLeaderBoards.h); this window shows
// them and passes the clicks on. It ranks the players it is handed.
#include <QDialog>

#include "reports/CustomLeaderBoards.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

class CustomLeaderBoardsWindow : public QDialog {
 public:
  // `players` must outlive the window.
  CustomLeaderBoardsWindow(Session& session, Desktop& desktop, BoardPlayers players, QWidget* parent = nullptr);

  // Where "Build/View Report" shows its report; without one the button only writes the file.
  void SetReportPresenter(ReportPresenter* presenter) { reports_ = presenter; }

  // Redraws the grid, the frame's caption, the name box and the board's list choices.
  void DisplayKeyReport();
  // The buttons' work.
  void ClearGrid();
  void BuildViewReport();
  void ExitWindow();

  const CustomBoardsModel& Model() const { return model_; }
  // The controls, for tests.
  QComboBox* ReportList() const { return reportList_; }
  QLineEdit* ReportText() const { return reportText_; }
  QComboBox* MainDisplay() const { return mainDisplay_; }
  QComboBox* MainList() const { return mainList_; }
  QComboBox* SubList() const { return subList_; }
  QComboBox* KeyList() const { return keyList_; }
  QTableWidget* LeaderGrid() const { return grid_; }
  QListWidget* TeamList() const { return teamList_; }
  QListWidget* StatList() const { return statList_; }
  QGroupBox* BoardFrame() const { return frame2_; }
  QPushButton* ExitButton() const { return exit_; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* BuildButton() const { return build_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillLists();
  void SaveSettings();
  void BoardChosen(int index);
  void NameEdited();
  void GridPressed(int row, int column, Qt::MouseButton button);
  void Refuse();

  Session& s_;
  Desktop& desktop_;
  BoardPlayers players_;
  ReportPresenter* reports_ = nullptr;
  CustomBoardsModel model_;
  bool filling_ = false;

  QGroupBox* frame2_ = nullptr;
  QComboBox* reportList_ = nullptr;
  QLineEdit* reportText_ = nullptr;
  QComboBox* mainDisplay_ = nullptr;
  QComboBox* mainList_ = nullptr;
  QComboBox* subList_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QComboBox* keyList_ = nullptr;
  QListWidget* teamList_ = nullptr;
  QListWidget* statList_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* build_ = nullptr;
};

// The Custom Leaders command of the leader windows: the custom leader boards over `players`
// (element i the player of database index i + 1), shown modally over `parent`; the window's
// report is shown through `reports`. Returns when the window is left.
void ShowCustomLeaders(QWidget* parent, Session& session, Desktop& desktop, BoardPlayers players,
                       ReportPresenter* reports = nullptr);
// The same over the league's player database as loaded.
void ShowCustomLeaders(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports = nullptr);

}  // namespace zo::ui
