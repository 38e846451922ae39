#pragma once
// ZOREALTEAM, "Real Team Stats": the season totals of every league team in one grid, the teams'
// own (Offense) or their opponents' (Defense), of the line chosen last. Switching the kind keeps
// the grid's edits in the team table; "&Ok" writes the whole team file.
#include <QDialog>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class CellEditGrid;
class Desktop;

class TeamStatsDialog : public QDialog {
  Q_OBJECT
 public:
  TeamStatsDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  CellEditGrid* Grid() const { return grid_; }
  QRadioButton* OffenseOption() const { return offense_; }
  QRadioButton* DefenseOption() const { return defense_; }
  QLabel* Title() const { return title_; }
  // "Offense" (`type` "O") or "Defense" ("D"): saves the grid into the kind shown, then shows
  // the other.
  void ShowKind(const char* type);
  // "&Ok": saves the grid, writes the team file and closes; a failed write is told and the
  // dialog stays open.
  void Ok();

 private:
  void SaveGrid();
  void DisplayTeams();

  Session& s_;
  Desktop& desktop_;
  std::vector<int> teams_;
  CellEditGrid* grid_ = nullptr;
  QRadioButton* offense_ = nullptr;
  QRadioButton* defense_ = nullptr;
  QLabel* title_ = nullptr;
};

// The main window's "&Edit Team Stats": the choice of line, then the dialog.
void ShowEditTeamStats(QWidget* owner, Session& session, Desktop& desktop);
// The roster's "Real Team Stats": the dialog on the line chosen last.
void ShowTeamStats(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
