#pragma once
// What the two box-search windows ("Box Search: Players" and "Box Search: Teams") share: the
// grid of found lines (a heading press sorts, a double-click shows the line's box score), the
// team list, the search over the box files and the report. "E&xit" only hides a window; each
// showing reloads the results and resets the team to "All Teams".
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "reports/GameLogs.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

// One minimum's text box of a search filter: its object name, its caption and its statistic.
struct GameLogMinimumBox {
  const char* name;
  const char* label;
  GameLogStat stat;
};

class GameLogsWindow : public QDialog {
  Q_OBJECT
 public:
  // Reloads the results, rebuilds the team list and chooses "All Teams".
  virtual void Activate() = 0;
  // The search with the window's filter, shown in the grid.
  virtual void Refresh() = 0;
  virtual void ClearFilter() = 0;
  // The list as a report.
  virtual void ViewPrint() = 0;
  void SortOn(int column);
  void ShowBox(int gridRow);

  QComboBox* TeamList() const { return teamList_; }
  QTableView* Grid() const { return grid_; }
  QPushButton* Button(const QString& caption) const;
  const GameLogTable& Table() const { return table_; }

 protected:
  // `widthTwips` and `heightTwips` the window's first size; `columns` the empty grid's.
  GameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent, const char* objectName,
                 const char* title, int widthTwips, int heightTwips, int columns);
  void showEvent(QShowEvent* event) override;

  // The "Search Filter and Minimums" frame, and the team list made in it.
  QGroupBox* MakeFilterFrame();
  // "&Clear Filter", made in `parent` and wired.
  QPushButton* MakeClearButton(QWidget* parent);
  // Lays the window out below the filter frame: the grid of found lines, then the double-click
  // hint and the buttons "&Refresh", "&Clear Filter" (when `clearInFoot`), `printCaption` and
  // "E&xit", each wired.
  void LayOut(QGroupBox* frame, const char* printCaption, bool clearInFoot);
  // Reloads the results (a table that cannot be read is used as it stands) and fills the team
  // list with "All Teams" and the league's teams; no entry is chosen here.
  void FillTeamList();
  // Runs `search` over a snapshot of the league's boxes under the progress window and shows
  // what it found; a cancelled search leaves the grid with the last refresh.
  void Search(bool playerLines, const std::function<GameLogTable(const GameLogSnapshot&, int, const GameLogProgress&)>& search);
  // Writes `lines` as the game logs report and shows it.
  void ShowLogReport(const std::vector<std::string>& lines);

  Session& s_;
  Desktop& desktop_;
  ReportPresenter& reports_;
  QComboBox* teamList_ = nullptr;
  std::vector<int> listTeams_;  // by TeamList entry 1 on

 private:
  QTableView* grid_ = nullptr;
  QStandardItemModel* cells_ = nullptr;
  GameLogTable table_;
  std::vector<std::string> boxNames_;  // by results record, as the last refresh read them
  HeadingSortToggle sort_;
};

}  // namespace zo::ui
