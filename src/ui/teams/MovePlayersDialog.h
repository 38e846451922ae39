#pragma once
// ZoMoveMultiplePlayers, "Move Multiple Players": the roster's players in its row order, several
// of them chosen at once, released to the free-agent pool, deleted from the league folder or
// traded to another team in one step (teams/MultiplePlayers.h). The roster window redraws after it closes.
#include <QDialog>
#include <memory>
#include <vector>

#include "teams/MultiplePlayers.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class RosterPrompt;
}

namespace zo::ui {

class MovePlayersDialog : public QDialog {
  Q_OBJECT
 public:
  // `rosterLabel`: the roster's team label, copied with its colours (null: none).
  MovePlayersDialog(Session& session, Desktop& desktop, int side, int team, std::vector<int> rows,
                    const QLabel* rosterLabel, QWidget* parent = nullptr);
  ~MovePlayersDialog() override;

  void Activate();
  void ReleaseClicked();
  void DeleteClicked();
  void TradeClicked();

  QListWidget* PlayerList() const { return playerList_; }
  QComboBox* TeamList() const { return teamList_; }
  QLabel* TeamLabel() const { return teamLabel_; }
  bool changed() const { return changed_; }

 private:
  std::vector<int> ChosenSlots() const;

  Session& s_;
  Desktop& desktop_;
  int side_, team_;
  std::vector<int> rows_;
  const QLabel* rosterLabel_;
  std::unique_ptr<RosterPrompt> prompt_;
  std::vector<MovePlayerItem> items_;
  std::vector<TradeTeamItem> teams_;
  int tradeTeam_ = 0;
  bool changed_ = false;

  QLabel* teamLabel_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QComboBox* teamList_ = nullptr;
};

}  // namespace zo::ui
