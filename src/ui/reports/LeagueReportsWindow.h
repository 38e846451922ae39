#pragma once
#include <QDialog>
#include <functional>

#include "reports/LeagueTextReports.h"
#include "reports/league/LeagueReportsModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// ZOLEAGUEREPORTS, the League Reports window: every chosen team's season statistics (or its
// opponents') in one grid with the league row under it, sorted by a click on the header, and
// the standings, power rankings, grid copy and injuries reports. "&Ok" only hides it, so the
// sort direction survives until it is shown again; every showing refills it from the team
// table. Each choice is written to the settings file at once.
class LeagueReportsWindow : public QDialog {
  Q_OBJECT
 public:
  // `showReport` makes a report and shows it the way the settings choose (the main window's).
  LeagueReportsWindow(Session& session, Desktop& desktop, std::function<void(std::function<TextReport()>)> showReport,
                      QWidget* parent = nullptr);

  QTableView* GridView() const { return grid_; }
  QTableView* LeagueRowView() const { return leagueRow_; }
  QComboBox* ReportList() const { return reportList_; }
  QComboBox* TeamList() const { return teamList_; }
  QPushButton* Button(const QString& caption) const;
  const LeagueReportsModel& Model() const { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void DisplayGrid();
  // `sortedColumn` is the column whose heading shows the sort arrow (-1 none).
  void ShowGrid(int sortedColumn);
  void WriteSettings();
  void SortOn(int row, int column);

  Session& s_;
  Desktop& desktop_;
  std::function<void(std::function<TextReport()>)> showReport_;
  LeagueReportsModel model_;
  QLabel* leagueName_ = nullptr;
  QTableView* grid_ = nullptr;
  QTableView* leagueRow_ = nullptr;
  QStandardItemModel* cells_ = nullptr;
  QStandardItemModel* leagueCells_ = nullptr;
  QComboBox* reportList_ = nullptr;
  QComboBox* teamList_ = nullptr;
  int currentRow_ = 1;  // the grid's current row, 1 = the first team row
  bool activating_ = false;
};

}  // namespace zo::ui
