#pragma once
// ZoGamePlanTeamChoose, "Choose Opponent For Game Plan": the league's teams by city, and "No
// specific team", for the plan the game plan window has chosen. A double-click stores the
// choice through the window's model and closes; "Cancel" stores nothing.
#include <QDialog>
#include <vector>

#include "teams/GamePlanModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

class GamePlanTeamChooser : public QDialog {
  Q_OBJECT
 public:
  GamePlanTeamChooser(GamePlanModel& model, Desktop& desktop, QWidget* parent = nullptr);

  QListWidget* TeamList() const { return teamList_; }
  // A double-click on row `row`: stored and closed, or refused with a message.
  void ChooseRow(int row);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  GamePlanModel& model_;
  Desktop& desktop_;
  QListWidget* teamList_ = nullptr;
};

}  // namespace zo::ui
