#pragma once
// ZoGeneralManagerDashboard, the "Coach and General Manager Dashboard": the league's teams with
// who runs them, the roster limits and the roster and coaching tools for the whole league. It
// shows what `league/Dashboard.h` builds and hands every click back to it; the draft window, the
// league roster organiser and a team's roster window are opened through the main window's
// openers.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Dashboard.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

struct DashboardHooks {
  // Opens another window by its id ("ZODRAFTFORM", "ZoRosters2021", "ZOROSTER"); false when it
  // has no opener.
  std::function<bool(std::string_view)> openWindow;
  // Whether a window has an opener; a button whose window has none is disabled.
  std::function<bool(std::string_view)> hasWindow;
};

class DashboardWindow : public QDialog {
  Q_OBJECT
 public:
  DashboardWindow(Session& session, Desktop& desktop, DashboardHooks hooks, QWidget* parent = nullptr);

  // Refills the lists, selects "Computer Teams", clears the check boxes (all but the MAX one),
  // sets their captions and redraws the grid.
  void Activate();
  // `DisplayGeneralManagerDashboardTeams`.
  void DisplayTeams();
  void DoubleClickCell(int viewRow, int column);
  void ExecuteRosterTools();
  void ExecuteCoachingTools();

  QTableView* Grid() const { return grid_; }
  QComboBox* ActiveLimitList() const { return activeList_; }
  QComboBox* MaxLimitList() const { return maxList_; }
  QCheckBox* ActiveCheck() const { return activeCheck_; }
  QCheckBox* MaxCheck() const { return maxCheck_; }
  QComboBox* RosterToolsList() const { return rosterApply_; }
  QComboBox* CoachingToolsList() const { return coachingApply_; }
  QCheckBox* CoachingCheck(int tool) const { return coaching_[static_cast<std::size_t>(tool)]; }
  const std::vector<DashboardRow>& Rows() const { return rows_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void ChooseActive(int index);
  void ChooseMax(int index);
  void SetAll(bool coaches, bool computer);
  // Runs a tool run under a progress box with Cancel; tells its outcome.
  ToolRunResult RunWithProgress(const std::function<ToolRunResult(const ToolRunProgress&)>& run);
  void Open(const char* window);

  Session& s_;
  Desktop& desktop_;
  DashboardHooks hooks_;
  std::vector<DashboardRow> rows_;
  QTableView* grid_ = nullptr;
  QStandardItemModel* model_ = nullptr;
  QComboBox* activeList_ = nullptr;
  QComboBox* maxList_ = nullptr;
  QCheckBox* activeCheck_ = nullptr;
  QCheckBox* maxCheck_ = nullptr;
  QComboBox* rosterApply_ = nullptr;
  QComboBox* coachingApply_ = nullptr;
  std::array<QCheckBox*, kCoachingToolCount> coaching_{};
};

// Shows the dashboard modally.
void ShowDashboardWindow(QWidget* parent, Session& session, Desktop& desktop, DashboardHooks hooks);

}  // namespace zo::ui
