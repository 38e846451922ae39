#pragma once
// The roster's edit dialogs for its listed players: "Edit Roster" (names and biography),
// "Real Life Positions Played", the choice "Edit Stats Type" and "Edit Player Stats". They
// change the roster block in memory; the roster window saves it with the team. The grids and
// their saves are in core (teams/RosterEditing.h).
#include <QDialog>
#include <memory>
#include <vector>

#include "teams/RosterEditing.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class RosterPrompt;
}

namespace zo::ui {

class CellEditGrid;
class Desktop;

// ZOEDITROSTER.
class PlayerBiographyDialog : public QDialog {
  Q_OBJECT
 public:
  PlayerBiographyDialog(Session& session, Desktop& desktop, int side, std::vector<int> listed,
                        QWidget* parent = nullptr);
  CellEditGrid* Grid() const { return grid_; }
  // "&Save Changes": stores every row, tells the cells it refused, and closes.
  void Save();

 private:
  Session& s_;
  Desktop& desktop_;
  int side_;
  std::vector<int> slots_;
  CellEditGrid* grid_ = nullptr;
};

// ZOPOSITIONS: every click on a position cell steps it at once; there is no cancel.
class PositionsDialog : public QDialog {
  Q_OBJECT
 public:
  PositionsDialog(Session& session, Desktop& desktop, int side, std::vector<int> listed, QWidget* parent = nullptr);
  QTableWidget* Grid() const { return grid_; }
  // A click on grid cell (row, column), both counted with the headers as row and column 0.
  void ClickCell(int row, int column);
  // "&Clear Positions".
  void ClearAll();

 private:
  void DisplayGrid();

  Session& s_;
  Desktop& desktop_;
  int side_;
  std::vector<int> slots_;
  QTableWidget* grid_ = nullptr;
};

// ZoEditZ: real or replay statistics, kept in the session's `EditStatLine`.
class EditStatsTypeDialog : public QDialog {
  Q_OBJECT
 public:
  EditStatsTypeDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~EditStatsTypeDialog() override;
  // The button of `index` (1 real, 2 replay).
  void Choose(int index);

 private:
  Session& s_;
  std::unique_ptr<RosterPrompt> prompt_;
};

// ZOEDITSTATS: the statistics line `EditStatLine` of the listed players.
class PlayerStatsDialog : public QDialog {
  Q_OBJECT
 public:
  PlayerStatsDialog(Session& session, Desktop& desktop, int side, std::vector<int> listed, QWidget* parent = nullptr);
  CellEditGrid* Grid() const { return grid_; }
  int Line() const { return line_; }
  void Save();

 private:
  Session& s_;
  Desktop& desktop_;
  int side_;
  int line_;
  std::vector<int> slots_;
  CellEditGrid* grid_ = nullptr;
};

// "Player Statistics": the choice, then the editor on the line chosen last. The choice closed
// before any choice was ever made opens nothing: the editor needs a line.
void ShowPlayerStatsEditor(QWidget* owner, Session& session, Desktop& desktop, int side,
                           const std::vector<int>& listed);
// Shows the choice; true when a line is chosen (or had been chosen before).
bool ShowEditStatsType(QWidget* owner, Session& session, Desktop& desktop);

// The notice of refused cells, when there are any.
void TellRefused(Desktop& desktop, QWidget* parent, const std::vector<RefusedCell>& refused);

}  // namespace zo::ui
