#pragma once
// ZOPLAYERGAMELOGS, "Box Search: Players": single-game lines of players from the stored box
// scores, by team, player and minimums; a heading click sorts, a double-click shows the
// line's box score, "View/Print" the list as a report. "E&xit" only hides it: the boxes,
// lists and grid wait for the next showing, and each showing resets the team to "All Teams".
#include <array>
#include <vector>

#include "ui/app/WindowDeclarations.h"
#include "ui/reports/GameLogsWindow.h"

namespace zo::ui {

class PlayerGameLogsWindow : public GameLogsWindow {
  Q_OBJECT
 public:
  PlayerGameLogsWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent = nullptr);

  // Reloads the results, rebuilds the team list and chooses "All Teams".
  void Activate() override;
  void Refresh() override;
  void ClearFilter() override;
  void ViewPrint() override;

  QComboBox* PlayerList() const { return playerList_; }
  QLineEdit* Minimum(GameLogStat stat) const { return minimums_[static_cast<std::size_t>(stat)]; }

 private:
  void ChooseTeam(int index);
  void ChoosePlayer(int index);

  QComboBox* playerList_ = nullptr;
  std::array<QLineEdit*, kGameLogStats> minimums_{};
  std::vector<int> listPlayers_;  // record numbers by PlayerList entry 1 on
  int selectedTeam_ = 0;
  int selectedPlayer_ = 0;
  bool activating_ = false;
};

}  // namespace zo::ui
