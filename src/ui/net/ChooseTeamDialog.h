#pragma once
// "Choose Team For Internet Opponent" (`ZOINTCHOOSETEAM`): the host's user picks the side
// the opponent coaches in the coming head-to-head game. Shown modally by the game set-up's Ok.
#include <QDialog>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class ChooseTeamDialog : public QDialog {
  Q_OBJECT
 public:
  ChooseTeamDialog(Session& s, QWidget* parent = nullptr);

  // The window's activation: both sides cleared, the buttons' captions from the two cities.
  void Activate();

  QPushButton* TeamCommand(int side) const { return side == 1 ? team1_ : team2_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* Heading() const { return heading_; }

 private:
  void Choose(int side);

  Session& s_;
  QLabel* heading_ = nullptr;
  QPushButton* team1_ = nullptr;
  QPushButton* team2_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Shows the window modally; the game's sides are set when a team was chosen
// (`RemoteClientSide` stays 0 otherwise).
void ChooseInternetOpponent(Session& s, QWidget* parent);

}  // namespace zo::ui
