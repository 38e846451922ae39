#pragma once
// ZoScheduleInSeasonTournament, "In-Season Tournament Setup": every league team is put into one
// of six pools by clicks on the team grid, calendar dates get their game types through the
// change-type dialog, the games of a date are listed, and the Tools menu clears or draws the
// pools, writes or clears the pools' round-robin games and deletes the tournament.
//
// The window edits the league's calendar record and keeps it as it was when the window opened:
// Save writes it, Cancel puts the kept one back. Delete writes the calendar at once, and the
// tools that rewrite the schedule file (generate, clear post-pool games) are not undone by
// Cancel; `ScheduleWritten` tells the opener the file changed.
#include <QDialog>
#include <functional>
#include <vector>

#include "data/RulesRecord.h"
#include "season/ScheduleWindowModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class ChangeGameTypeDialog;
class Desktop;

class TournamentSetupWindow : public QDialog {
  Q_OBJECT
 public:
  TournamentSetupWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The check box from the calendar, the team list and the pools redrawn.
  void Activate();
  void DisplayPools();
  void DisplayDateList();
  void DisplayTodaysGamesGrid();

  // The commands.
  void ChooseMonth(int monthIndex);
  void ChooseDate(int dayIndex);
  void TeamClicked(int row);
  void ChangeGameType();
  void Help();
  void Save();
  void Cancel();
  void DeleteTournament();
  void RunTool(int tool);

  // How the change-type dialog is run (tests replace it: a modal loop would wait for a click).
  std::function<int(ChangeGameTypeDialog&)> runChangeTypeDialog;

  // A command of this window rewrote the schedule file.
  bool ScheduleWritten() const { return scheduleWritten_; }
  const std::vector<int>& Teams() const { return teams_; }
  ScheduleDay Chosen() const;

  QTableWidget* TeamGrid() const { return TeamGrid_; }
  QTableWidget* PoolGrid() const { return PoolGrid_; }
  QTableWidget* TodaysGamesGrid() const { return TodaysGamesGrid_; }
  QListWidget* DateList() const { return DateList_; }
  QComboBox* MonthList() const { return MonthList_; }
  QCheckBox* TournamentCheck() const { return InSeasonTournamentCheck_; }
  QPushButton* ChangeGameTypeCommand() const { return ChangeGameTypeCommand_; }
  QLabel* GameTypeRow(int k) const { return GameTypeListLabel_[static_cast<std::size_t>(k)]; }
  QLabel* SetupLabel() const { return Label3_; }
  QLabel* SeasonLabel() const { return Label2_; }
  QAction* ToolCommand(int tool) const { return ToolsSubMenu_[static_cast<std::size_t>(tool)]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;

 private:
  void ColumnWidths();
  void Tell(const std::string& text, const QString& title);
  void WriteSchedule();

  Session& s_;
  Desktop& desktop_;
  std::vector<int> teams_;
  RulesCalendarRecord kept_;
  bool scheduleWritten_ = false;

  QLabel* KeyLabel_;
  std::vector<QLabel*> GameTypeListLabel_;
  QCheckBox* InSeasonTournamentCheck_;
  QPushButton* ChangeGameTypeCommand_;
  QListWidget* DateList_;
  QComboBox* MonthList_;
  QTableWidget* TodaysGamesGrid_;
  QLabel* Label4_;
  QPushButton* SaveCommand_;
  QPushButton* CancelCommand_;
  QTableWidget* TeamGrid_;
  QTableWidget* PoolGrid_;
  QLabel* Label1_;
  QLabel* Label2_;
  QLabel* Label3_;
  std::vector<QAction*> ToolsSubMenu_;
};

}  // namespace zo::ui
