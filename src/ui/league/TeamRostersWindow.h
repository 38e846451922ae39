#pragma once
// ZoRosters2021, the team rosters window (the league organiser): one page of six divisions of
// the league's team slots, painted by `SlotBoardWidget` from the core slot board, with the
// league's name and logo, the division names, the page buttons, the recent-league switch and
// the organiser's commands, the team dialogs among them (ui/league/TeamSlotDialogs.h) and the
// team editor and the older leader boards. The schedule, league tools, player database, draft
// and new-league windows are the main window's, opened by their names (`AppState::OpenWindow`);
// without an opener their commands are disabled.
#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "league/TeamRosters.h"
#include "session/MessageKind.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}

namespace zo::ui {

// The slots of the board, painted; a click gives the slot's team number.
class SlotBoardWidget : public QWidget {
  Q_OBJECT
 public:
  explicit SlotBoardWidget(QWidget* parent = nullptr);
  void SetBoard(SlotBoard board);
  const SlotBoard& Board() const { return board_; }
  // The team number of the slot under `point`, 0 for none.
  int TeamAt(const QPoint& point) const;
  // The rectangle of team `team`'s slot (empty when it is not shown).
  QRect SlotRect(int team) const;
  // Division boxes' places: the board's column lefts scaled to the widget.
  int ColumnLeft(const DivisionColumn& column) const;
  int BoxWidth() const;
  int RowHeight() const { return 22; }

 signals:
  void slotPressed(int team, Qt::MouseButton button, const QPoint& global);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  SlotBoard board_;
};

struct TeamRostersHooks {
  // Makes `folder` the active league; returns a message to show ("... is not available!"), or
  // empty.
  std::function<std::string(const std::string& folder)> switchLeague{};
  // Exit: the front page is built again.
  std::function<void()> repaintFrontPage{};
  // A main-window command (its control in the command table) to run once the window has
  // closed: "Play" and "Exhibition". Without it those buttons stay disabled.
  std::function<void(const std::string& control)> runAfterClose;
  // Where the windows it opens show their reports (the leader boards' report).
  ReportPresenter* reports = nullptr;
};

class TeamRostersWindow : public QDialog {
  Q_OBJECT
 public:
  TeamRostersWindow(Session& session, Desktop& desktop, TeamRostersHooks hooks, QWidget* parent = nullptr);

  void Activate();
  void BuildTeamList();
  void PressExit();
  void StepPage(int delta);
  void OpenRoster(int team);
  void ReleaseAll();
  // The links to the main window's windows; each rebuilds the slots where the league may change.
  void OpenSchedule();
  void OpenLeagueTools();
  void OpenDatabase();
  void OpenFreeAgents();
  void CreateBlankLeague();
  void CreateDraftLeague();
  void ChooseRecent(int index);
  // The Teams menu's dialogs and the slot pop-up's commands on slot `team`.
  void ModifyTeams();  // the team editor in league scope
  void CreateNewTeams();
  void ImportTeams();
  void MoveTeams();
  void DeleteTeams();
  void CreateSingle(int team);
  void ImportSingle(int team);
  void MoveSingle(int team);
  void DeleteSingle(int team);
  int SingleTeamTarget() const { return singleTeamTarget_; }
  // The command "Play" or "Exhibition" left for the main window, once; empty: none.
  std::string TakePendingCommand() { return std::exchange(pending_, {}); }
  const TeamRostersHooks& Hooks() const { return hooks_; }
  void ClearSingleTeamTarget() { singleTeamTarget_ = 0; }

  SlotBoardWidget* Board() const { return board_; }
  QLineEdit* LeagueName() const { return leagueName_; }
  QComboBox* RecentList() const { return recent_; }
  QMenu* SingleTeamMenu() const { return singleTeam_; }
  void reject() override;  // Esc and the close box: Exit

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceDivisionBoxes();
  void SaveRulesTold();
  // A message whose text is its title; a refusal warns.
  void TellSame(const std::string& text, MessageKind kind);
  void Refuse(const std::string& text);
  void AfterTeamChange();
  bool OpenByName(const char* window);

  Session& s_;
  Desktop& desktop_;
  TeamRostersHooks hooks_;
  SlotBoardWidget* board_ = nullptr;
  QLineEdit* leagueName_ = nullptr;
  std::array<QLineEdit*, 37> divisionNames_{};
  std::array<QLabel*, 2> logos_{};
  QGroupBox* pageFrame_ = nullptr;
  QCheckBox* openSlots_ = nullptr;
  QCheckBox* opening_ = nullptr;
  QComboBox* recent_ = nullptr;
  std::vector<int> recentEntries_;
  QMenu* singleTeam_ = nullptr;
  bool filling_ = false;
  // 0: the move and import dialogs work on the whole list; else on that slot.
  int singleTeamTarget_ = 0;
  std::string pending_;
};

// Opens the window modally over `parent` (loading it the first time); each opening clears the
// current team and the sides.
void ShowTeamRosters(QWidget* parent, Session& session, Desktop& desktop, TeamRostersHooks hooks);

}  // namespace zo::ui
