#pragma once
// ZOSCHEDULE, "Zandor! PC Basketball Schedule": the league schedule one calendar date at a
// time. A month calendar picks the date; a grid shows its games (a click views a played game's
// box, switches a coach or the neutral mark, or edits the game); two team lists and Add Game
// build games; a team's games are listed beside a per-team count grid; a panel tells whether
// the game-type calendar and the in-season tournament are set up.
//
// The window edits the league's schedule table and keeps the table as it was when the window
// opened (or when a tool last wrote the file): Save writes the table in date order and keeps
// it; Cancel puts the kept table back. Coming back from a dialog or a report reloads nothing.
#include <QDialog>
#include <functional>
#include <vector>

#include "data/Schedule.h"
#include "season/ScheduleWindowModel.h"
#include "ui/app/WindowDeclarations.h"

class QDate;
class QMenuBar;

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

class EditGameDialog;
class TournamentSetupWindow;

class ScheduleWindow : public QDialog {
  Q_OBJECT
 public:
  ScheduleWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent = nullptr);

  // The first activation: the schedule files, the schedule loaded, the calendar on the first
  // unplayed game, the team lists, the redraw and the one-time tip. Later activations (the
  // return from a dialog or a report) change nothing.
  void Activate();
  // Redraws the grid, the calendar year, the panel, the tournament label, Add Game and the
  // team grid.
  void DisplaySked();

  // The commands.
  void PickDate(int month, int day);
  void GridClicked(int row, int column);
  void AddGame();
  void ChooseSkedTeam(int position);
  void BoxListDoubleClicked(int entry);
  void ChooseFavoriteTeam(int position);
  void ChooseScheduleFile(int position);
  void SetAllCoaches(bool human);
  void Help();
  void Save();
  void Cancel();
  void DeleteAllGames();
  void ShuffleCommand();
  void ViewPrintSchedule();
  void PrintTeamList();
  void DeleteTournament();
  void SetupTournament();

  // How the edit dialog is run (tests replace it: a modal loop would wait for a click).
  std::function<int(EditGameDialog&)> runEditDialog;
  // How the in-season tournament window is run (likewise).
  std::function<int(TournamentSetupWindow&)> runTournamentWindow;

  ScheduleDay Picked() const { return picked_; }
  const std::vector<int>& TeamListTeams() const { return teamListTeams_; }
  QTableWidget* Grid() const { return Grid_; }
  QTableWidget* TeamGrid() const { return TeamGrid_; }
  QListWidget* TeamList(int side) const { return side == 1 ? VisitorList_ : HomeList_; }
  QListWidget* BoxList() const { return BoxList_; }
  QLabel* CountLabel() const { return Label4_; }
  QLabel* TournamentLabel() const { return InSeasonTournamentLabel_; }
  QLabel* GameTypeLabel() const { return GameTypeLabel_; }
  QLabel* PanelLine(int k) const { return GameTypeListLabel_[static_cast<std::size_t>(k)]; }
  QLabel* ScheduleFileLabel() const { return ScheduleFileLabel_; }
  QComboBox* ScheduleFileList() const { return ScheduleFileList_; }
  QPushButton* AddGameCommand() const { return AddGameCommand_; }
  QCalendarWidget* MonthView() const { return MonthView_; }
  QAction* MenuCommand(const char* name) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus(QMenuBar* bar);
  void BuildTeamLists();
  void UpdateScheduleLists();
  void MoveCalendar(ScheduleDay date);
  void DisplayTeamGrid();
  void ShowBox(int index);
  void ShowReportLines(const std::vector<std::string>& lines, const char* kind);
  void EditGame(int index);
  // The table as the file holds it now: what Cancel puts back.
  void KeepTable();
  void TellNotes(const ScheduleNotes& notes);
  void ColumnWidths();

  Session& s_;
  Desktop& desktop_;
  ReportPresenter& reports_;
  ScheduleDay picked_{};
  bool activated_ = false;
  bool focusVisitorList_ = false;
  bool movingCalendar_ = false;
  bool tournamentEnabled_ = false;
  std::vector<int> teamListTeams_;
  std::vector<int> gridGameIndex_;
  std::vector<int> boxListGameIndex_;
  std::vector<ScheduleGameRecord> keptTable_;
  int keptCount_ = 0;

  QGroupBox* InSeasonTournamentFrame_;
  QPushButton* InSeasonTournamentCommand_;
  QLabel* InSeasonTournamentLabel_;
  QLabel* KeyLabel_;
  std::vector<QLabel*> GameTypeListLabel_;
  QLabel* GameTypeLabel_;
  QCalendarWidget* MonthView_;
  QTableWidget* Grid_;
  QLabel* ClickToEditLabel_;
  QTableWidget* TeamGrid_;
  QListWidget* VisitorList_;
  QListWidget* HomeList_;
  QPushButton* AddGameCommand_;
  QComboBox* SkedTeamList_;
  QListWidget* BoxList_;
  QLabel* Label4_;
  QPushButton* PrintCommand_;
  QComboBox* ScheduleFileList_;
  QLabel* ScheduleFileLabel_;
  QComboBox* FavoriteTeamList_;
  QPushButton* SAVECommand_;
  QPushButton* CANCELCOMMAND_;
};

}  // namespace zo::ui
