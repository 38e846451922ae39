#pragma once
// ZOTRADEPLAYER, "Trade Players": asks to which league team the highlighted player of a roster
// block goes, and hands the choice to the trade of `teams/RosterMoves.h`. Any window that shows
// a team's players (the roster window, later the transactions window) opens it the same way.
#include <QDialog>
#include <memory>
#include <vector>

#include "teams/RosterMoves.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

class TradeDialog : public QDialog {
  Q_OBJECT
 public:
  TradeDialog(Session& session, Desktop& desktop, const RosterMoveTarget& target, QWidget* parent = nullptr);
  ~TradeDialog() override;

  QLabel* Question() const { return question_; }
  QListWidget* TeamList() const { return teams_; }
  QPushButton* TradeButton() const { return trade_; }
  QPushButton* CancelButton() const { return cancel_; }
  // True once the player was traded (the dialog then closes).
  bool Traded() const { return traded_; }

  void TradeClicked();

 private:
  Session& s_;
  RosterMoveTarget target_;
  std::unique_ptr<RosterPrompt> prompt_;
  std::vector<int> teamNumbers_;
  QLabel* question_ = nullptr;
  QListWidget* teams_ = nullptr;
  QPushButton* trade_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool traded_ = false;
};

// Shows the dialog modally for the highlighted player of `target`; true when he was traded.
bool ShowTradeDialog(QWidget* owner, Session& session, Desktop& desktop, const RosterMoveTarget& target);

}  // namespace zo::ui
