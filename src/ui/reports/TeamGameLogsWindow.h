#pragma once
// ZoTeamGameLogs, "Box Search: Teams": the team lines of the league's played games, summed
// from each stored box, with minimums for one team's line ("One Team") and for both teams'
// lines together ("Both Teams"); a heading click sorts, a double-click shows the game's box
// score with its scoring plays, "View/Print/Disk" the list as a report. "E&xit" only hides it.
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

class TeamGameLogsWindow : public QDialog {
  Q_OBJECT
 public:
  TeamGameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent = nullptr);

  void Activate();
  void Refresh();
  void ClearFilter();
  void ViewPrint();
  void SortOn(int column);
  void ShowBox(int gridRow);

  QComboBox* TeamList() const { return teamList_; }
  QTableView* Grid() const { return grid_; }
  // Row 0 "One Team", row 1 "Both Teams".
  QLineEdit* Minimum(int row, GameLogStat stat) const {
    return minimums_[static_cast<std::size_t>(row)][static_cast<std::size_t>(stat)];
  }
  QPushButton* Button(const QString& caption) const;
  const GameLogTable& Table() const { return table_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& s_;
  Desktop& desktop_;
  ReportPresenter& reports_;
  QComboBox* teamList_ = nullptr;
  std::array<std::array<QLineEdit*, kGameLogStats>, 2> minimums_{};
  QTableView* grid_ = nullptr;
  QStandardItemModel* cells_ = nullptr;
  std::vector<int> listTeams_;
  GameLogTable table_;
  std::vector<std::string> boxNames_;
  HeadingSortToggle sort_;
};

}  // namespace zo::ui
