#pragma once
// ZOAVAIL, "Player Usage and Availability": the roster's players by short name in the roster's
// row order and the usage and availability panel (with the five shot-selection lists) of the
// one picked. Every edit goes into the roster block at once; the window writes no file, the
// roster window saves its team. "&Ok" recounts the team's players and payroll and closes.
#include <QDialog>
#include <array>
#include <vector>

#include "rosters/TeamPayroll.h"
#include "teams/UsagePanel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class UsageWindow : public QDialog {
  Q_OBJECT
 public:
  // `rows`: the roster window's rows (roster slots, in its order); `selected`: the roster's
  // highlighted slot (0: none, the panel shows no player).
  UsageWindow(Session& session, Desktop& desktop, int side, int team, std::vector<int> rows, int selected,
              QWidget* parent = nullptr);

  // Each showing: the shot-selection lists filled anew, the roster and the player shown.
  void Activate();
  void ChooseRow(int row);
  void SetAllToRealLife();
  void OkClicked();

  int selected() const { return selected_; }
  const TeamPayroll& counts() const { return counts_; }
  QListWidget* PlayerList() const { return playerList_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void PaintPlayer();
  PlayerRecord* Player();

  Session& s_;
  Desktop& desktop_;
  int side_, team_;
  std::vector<int> rows_;
  int selected_;
  TeamPayroll counts_;
  bool painting_ = false;

  QListWidget* playerList_ = nullptr;
  QCheckBox* activeCheck_ = nullptr;
  std::array<QComboBox*, 4> dates_{};
  std::array<std::array<QComboBox*, 4>, 5> inactive_{};
  QLineEdit* minutesText_ = nullptr;
  std::array<QCheckBox*, 5> positions_{};
  std::array<QCheckBox*, 5> checks_{};  // only/never blowouts, crunch, don't crunch, tired
  std::array<QComboBox*, 5> offense_{};
};

}  // namespace zo::ui
