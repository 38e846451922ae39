#pragma once
// ZoTeamGameLogs, "Box Search: Teams": the team lines of the league's played games, summed
// from each stored box, with minimums for one team's line ("One Team") and for both teams'
// lines together ("Both Teams"); a heading click sorts, a double-click shows the game's box
// score with its scoring plays, "View/Print/Disk" the list as a report. "E&xit" only hides it.
#include <array>

#include "ui/app/WindowDeclarations.h"
#include "ui/reports/GameLogsWindow.h"

namespace zo::ui {

class TeamGameLogsWindow : public GameLogsWindow {
  Q_OBJECT
 public:
  TeamGameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent = nullptr);

  void Activate() override;
  void Refresh() override;
  void ClearFilter() override;
  void ViewPrint() override;

  // Row 0 "One Team", row 1 "Both Teams".
  QLineEdit* Minimum(int row, GameLogStat stat) const {
    return minimums_[static_cast<std::size_t>(row)][static_cast<std::size_t>(stat)];
  }

 private:
  std::array<std::array<QLineEdit*, kGameLogStats>, 2> minimums_{};
};

}  // namespace zo::ui
