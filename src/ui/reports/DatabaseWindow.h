#pragma once
// ZOVIEWDATAPLAYER, "Zandor! PC Basketball Database ": every player of the league's player file
// in one list, filtered by team, position, years, college, name and statistical minimums,
// with the columns of a chosen player report, sorted by a heading press. The list itself (who
// is listed, the cells, the sort, the print and CSV texts) is reports/DatabaseSelection.h; the
// window shows it through a table model whose cells are worked out as the view asks for them,
// and hands every input back to it.
//
// Made at its first opening and then only hidden ("Exit") and shown again; a close by the
// title bar (or Escape) drops it without writing the settings, and the next opening makes it
// anew. What the list keeps for the program run (Combo Search's rows, the last sort direction)
// lives with whoever opens the window.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/LeagueSwitch.h"
#include "data/LeagueChoice.h"
#include "reports/DatabaseSelection.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
struct League;
struct Session;
}

namespace zo::ui {

class Desktop;
class DatabaseTableModel;
class ReportLayoutWindow;

// What the window asks of the program around it.
struct DatabaseWindowHooks {
  // Opens a window by its id (the player card "ZOPLAYERCARD"); false when none is registered.
  std::function<bool(std::string_view)> openWindow{};
  std::function<bool(std::string_view)> windowRegistered{};
  // Makes a recent league the active one.
  std::function<LeagueSwitch(const std::string&)> switchLeague{};
  // Where View/Print shows its report; without one it only writes the file.
  ReportPresenter* reports = nullptr;
  // The opener's change to the database just read, before the window shows it (in memory only).
  std::function<void(League&)> afterLoad{};
};

class DatabaseWindow : public QDialog {
  Q_OBJECT
 public:
  DatabaseWindow(Session& session, Desktop& desktop, DatabaseListState& list, DatabaseWindowHooks hooks,
                 QWidget* parent = nullptr);
  ~DatabaseWindow() override;

  // Each showing: the minimums, the lists and the settings read again, then one refresh.
  void Activate();
  // `RefreshReport`: the stat line, the list rebuilt and sorted by the report's remembered column.
  void RefreshReport();

  // The user's inputs, also for tests.
  void ChooseReport(int position);
  void ChooseStatLine(int position);
  // Puts the stat line list at `position` without a refresh of its own (an opener's choice).
  void SelectStatLine(int position);
  void ChooseTeam(int position);
  void ChoosePosition(int position);
  void PressHeading(int column);
  void OpenCard(int row);  // a double-click on view row `row` (0-based)
  void ChooseRecentLeague(int position);
  void ClearFilters();
  void PressRefresh();
  void OpenLayout();
  void ExportCsv();
  void ViewPrint();
  void ExitWindow();

  // True once the window was closed by its title bar: its owner drops it.
  bool Discarded() const { return discarded_; }

  // The controls, for tests.
  QComboBox* List(const char* name) const;
  QLineEdit* Text(const char* name) const;
  QCheckBox* Check(const char* name) const;
  QPushButton* Button(const char* name) const;
  QTableView* Grid() const { return grid_; }
  QLabel* SeasonModeLabel() const { return seasonMode_; }
  QLabel* LeagueLogo() const { return logo_; }
  DatabaseTable& Table() { return table_; }
  ReportLayoutWindow* LayoutWindow() const { return layout_; }

 protected:
  void reject() override;

 private:
  void Build();
  void FillRecentList();
  void DisplayLeagueLogo();
  DatabaseFilters Filters() const;
  DatabaseChecks Checks() const;
  int CurrentGridRow() const;
  void MinimumEdited(DatabaseMinimumBox box, QLineEdit* edit);
  void SaveSettings();
  void ApplyColumnWidths();

  Session& s_;
  Desktop& desktop_;
  DatabaseListState& list_;
  DatabaseWindowHooks hooks_;
  DatabaseTable table_;
  DatabaseTableModel* model_ = nullptr;
  DatabaseTeamList teamList_;
  DatabaseTeamSet teams_{};
  int reportChoice_ = 0;
  bool refreshPressed_ = false;
  bool filling_ = false;  // set while controls are filled from code: no refresh of their own
  bool discarded_ = false;
  std::vector<RecentListItem> recentItems_;
  ReportLayoutWindow* layout_ = nullptr;

  QComboBox* reportList_ = nullptr;
  QComboBox* zlist_ = nullptr;
  QComboBox* teamListBox_ = nullptr;
  QComboBox* positionList_ = nullptr;
  QComboBox* minimumStatList_ = nullptr;
  QComboBox* printMaxList_ = nullptr;
  QComboBox* recentList_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* firstYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  QLineEdit* college_ = nullptr;
  QLineEdit* firstName_ = nullptr;
  QLineEdit* lastName_ = nullptr;
  // Games, Tot Min, Min, Pts, Reb, Ast, ST, the blocked shots: in DatabaseMinimumBox order.
  std::array<QLineEdit*, 8> minimums_{};
  QCheckBox* yearCheck_ = nullptr;
  QCheckBox* positionCheck_ = nullptr;
  QCheckBox* collegeCheck_ = nullptr;
  QCheckBox* ageCheck_ = nullptr;
  QCheckBox* salaryCheck_ = nullptr;
  QCheckBox* freeAgentCheck_ = nullptr;
  QCheckBox* comboCheck_ = nullptr;
  QCheckBox* openingCheck_ = nullptr;
  QLabel* logo_ = nullptr;
  QLabel* seasonMode_ = nullptr;
};

// The openers' work before the window shows: the player file read into the database (a file
// that cannot be read is told, and the window is not shown), then the hooks' `afterLoad`. Then the window, made at its first
// opening and kept in `window`, is activated and shown modally; `statLine` 0 (real) or 1
// (replay) chooses the stat line first (Reports > Players), -1 leaves it as it was. A window
// closed by its title bar is deleted.
void ShowDatabaseWindow(QWidget* owner, Session& session, Desktop& desktop, DatabaseListState& list,
                        DatabaseWindowHooks hooks, DatabaseWindow*& window, int statLine = -1);

}  // namespace zo::ui
