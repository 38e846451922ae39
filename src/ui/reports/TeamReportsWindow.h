#pragma once
#include <QDialog>
#include <array>
#include <functional>

#include "reports/LeagueTextReports.h"
#include "reports/team/TeamReportModel.h"
#include "ui/app/WindowDeclarations.h"

class QTabBar;

namespace zo::ui {

// ZOTEAMREPORTS, the Team Reports window: the league's teams, the chosen team's header (logo,
// coach photo, abbreviation, record, coach), one of eight pages in the main grid sorted by a
// click, the roster list that opens a player's card, and the real or replay statistics. "&Ok"
// only hides it, so its choices are still there when it is opened again.
class TeamReportsWindow : public QDialog {
  Q_OBJECT
 public:
  // `showReport` makes a report and shows it the way the settings choose (the main window's).
  TeamReportsWindow(Session& session, Desktop& desktop, std::function<void(std::function<TextReport()>)> showReport,
                    QWidget* parent = nullptr);

  // Opens the window modally as the main window does: it is filled afresh.
  void Open();
  // Opens the player card of roster block 1's slot (the session's current side and slot are set).
  using CardOpener = std::function<void(int slot)>;
  void SetCardOpener(CardOpener opener) { cardOpener_ = std::move(opener); }

  const TeamReportModel& Model() const { return model_; }
  QListWidget* TeamList() const { return teamList_; }
  QTabBar* Pages() const { return pages_; }
  QTableView* GridView() const { return grid_; }
  QTableView* RosterView() const { return rosterGrid_; }
  QTabWidget* SmallTabs() const { return teamTab_; }
  QRadioButton* RealOption() const { return real_; }
  QRadioButton* ReplayOption() const { return replay_; }
  QRadioButton* AllTeamsOption() const { return allTeams_; }
  QLabel* Label(const QString& name) const;
  QPushButton* Button(const QString& caption) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  // Draws what the model holds: the header, the main grid and the small grids.
  void ShowModel();
  void ShowGrid(QTableView* view, QStandardItemModel* cells, const ReportGrid& grid, int firstRightColumn);
  int Pixels(int twips) const;
  void ClickTeam(int row);
  void ClickGrid(int row, int column);
  void ClickRoster(int row);
  void Ok();
  void ViewPrint();
  // Writes the settings record (the sort choices); a failure is told.
  bool WriteSettings();

  Session& s_;
  Desktop& desktop_;
  std::function<void(std::function<TextReport()>)> showReport_;
  CardOpener cardOpener_;
  TeamReportModel model_;
  QListWidget* teamList_ = nullptr;
  QFrame* picture1_ = nullptr;
  QLabel* logo_ = nullptr;
  QLabel* coach_ = nullptr;
  QLabel* abbrev_ = nullptr;
  QLabel* record_ = nullptr;
  QLabel* coachName_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* seasonMode_ = nullptr;
  QLabel* headerLabel_ = nullptr;
  QTabBar* pages_ = nullptr;
  QTableView* grid_ = nullptr;
  QStandardItemModel* cells_ = nullptr;
  QTabWidget* teamTab_ = nullptr;
  QTableView* rosterGrid_ = nullptr;
  QStandardItemModel* rosterCells_ = nullptr;
  std::array<QTableView*, 3> smallGrids_{};  // team totals, highs, lows
  std::array<QStandardItemModel*, 3> smallCells_{};
  QRadioButton* real_ = nullptr;
  QRadioButton* replay_ = nullptr;
  QRadioButton* allTeams_ = nullptr;
  QRadioButton* oneTeam_ = nullptr;
  QListWidget* boxList_ = nullptr;
};

}  // namespace zo::ui
