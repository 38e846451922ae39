#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QPushButton>
#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "league/BulkReplay.h"
#include "season/ScheduledGamesModel.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "ui/app/WindowDeclarations.h"
#include "ui/season/ScheduledGameCards.h"
#include "ui/season/ScheduledGamesControls.h"
#include "ui/season/ScheduledGamesStandings.h"
#include "ui/season/ScheduledGamesTabs.h"

class QHBoxLayout;
class QScrollArea;
class QTabBar;
class QVBoxLayout;

namespace zo {
class ReportPresenter;
struct Session;
}  // namespace zo

namespace zo::ui {

class Desktop;

// ZOAUTOPLAY, the scheduled-games window: one day of the schedule as game cards and a games
// grid beside the leaders, the live frame and the highlights, with the standings below. The
// play commands select games and play them through the season runner on a worker thread that
// owns the session while a game is played; between games the window redraws the day and lets
// the worker go on. A key play of a game followed on the "Live" tab holds it until Continue,
// Next, Finish, Exit or the countdown.
//
// A human-coached or watched game ends the run: the window closes and the game screen plays
// it. The card of the game being played is marked and scrolled into view.
//
// Alt+L shows the developer's bulk-replay panel, only when the window is made with
// `developer` (ZO_DEVELOPER=1): the bulk replay wipes the league's statistics.
//
// Each panel (ScheduledGamesControls.h, ScheduledGameCards.h, ScheduledGamesTabs.h,
// ScheduledGamesStandings.h) owns its widgets and what it shows; the window holds the session,
// the run and its worker, answers the panels' signals with its commands and tells each panel
// what to show. The accessors below hand out the panels' widgets, for the tests.
class ScheduledGamesWindow : public QDialog {
  Q_OBJECT
 public:
  ScheduledGamesWindow(Session& session, Desktop& desktop, ReportPresenter* reports, QWidget* parent = nullptr,
                       bool developer = false);
  ~ScheduledGamesWindow() override;

  // Every opening: reloads the league, its schedule and teams, shows the earliest unplayed day
  // (or the last one played, "Season Complete") and redraws.
  void Activate();
  // The calendar's date: relabels the play commands and redraws (after the game under way).
  void ShowDate(int month, int day);
  void DisplaySked();
  void DisplayStandings();
  // The record the standings show: 0 the total record, 1 the conference record (saved in the
  // league rules).
  void ChooseStandingsRecord(int mode);

  // ---- runs ----
  void PlayDayCommand(int index);  // 1 Day, 2 Through, 3 Month, 4 All
  void PlayCard(int card, bool manual);
  void PlayTeam(int listIndex);
  void PauseRun();
  void CancelRun();
  // The threads a run plays a day's games on.
  static int RunJobs();
  bool Running() const { return running_; }
  bool Held() const { return held_; }
  // Stops the countdown has released (a stop's Continue by hand is not counted).
  int CountdownReleases() const { return live_->CountdownReleases(); }
  int GamesPlayed() const { return played_; }
  RunEnd LastRunEnd() const { return lastEnd_; }
  // The schedule entry of a human game the run ended on, set up for the game screen, which
  // opens once this window has closed; 0 when there is none.
  int ScreenGameEntry() const { return screenGameEntry_; }
  // The game was joined under way from the now-playing frame (it goes on, without a new tip).
  bool ScreenGameJoined() const { return screenGameJoined_; }
  // The joined game's plays so far, for the game screen's replay list.
  const std::vector<std::string>& JoinedReplayLines() const { return live_->ReplayLines(); }

  // ---- cards, grid, tools ----
  void ToggleCardCoach(int card, int side);
  void ShowCardBox(int card);
  void ShowMouseBox(int card);
  void HideMouseBox();
  void GridClicked(int row, int column);
  void SetAllCoaches(const char* type);

  // ---- the now-playing frame ----
  void ContinueHold();
  void NextPlay();
  void FinishGame();
  void LiveBox();
  void ExitHold();
  // Join: the held game is taken over on the game screen, both coaches human.
  void JoinGame();

  // ---- the developer's bulk-replay panel ----
  // Alt+L: shows the panel (developers only); a beep when it is already shown.
  void AltLCommand();
  // "Bulk Run!": asks, then replays the season on the worker with progress; Cancel stops it.
  void BulkRun();
  // "X": hides the panel and redraws the day.
  void CloseBulkFrame();
  bool BulkRunning() const { return bulkRunning_; }
  const BulkReplayResult& LastBulkResult() const { return bulkResult_; }
  QAction* AltLAction() const { return menus_->AltLAction(); }
  QWidget* BulkFrame() const { return bulk_->Frame(); }
  QComboBox* BulkList() const { return bulk_->List(); }
  QPushButton* BulkRunCommand() const { return bulk_->RunCommand(); }
  QLabel* BulkCompletedLabel() const { return bulk_->CompletedLabel(); }
  QPushButton* CancelButton() const { return commands_->CancelButton(); }

  // ---- the Select and Deselect lists, the pool-play warning ----
  void SelectListClicked(int entry);
  void UnselectListClicked(int entry);
  void UnselectTeamClicked(int listIndex);
  QListWidget* SelectList() const { return commands_->SelectList(); }
  QListWidget* UnselectList() const { return commands_->UnselectList(); }
  QComboBox* UnselectTeamList() const { return commands_->UnselectTeamList(); }
  // The schedule holds pool-play games whose later rounds have no dates yet: the warning
  // covers the play commands until "Dismiss".
  void ShowIncompletePoolWarning();
  QFrame* IncompletePoolPicture() const { return commands_->PoolWarning(); }
  // The card (0-based) marked as the game now playing, or -1.
  int NowPlayingCard() const { return cards_->NowPlayingCard(); }

  // ---- options ----
  void SetTicker(bool on);
  void SetOpeningScreen(bool on);
  void ChooseSpeed(int index);
  QRadioButton* SpeedOption(int index) const { return options_->SpeedOption(index); }
  QAction* SpeedMenu(int index) const { return menus_->SpeedMenu(index); }

  // ---- what the window shows ----
  const DayView& Day() const { return cards_->Day(); }
  GameCardWidget* Card(int k) const { return cards_->Card(k); }
  QTableWidget* GamesGrid() const { return cards_->Grid(); }
  QTableWidget* StandingsGrid() const { return standings_->Grid(); }
  QTabBar* StandingsTabs() const { return standings_->Tabs(); }
  QTabWidget* RightTabs() const { return tabs_; }
  QTableWidget* LeaderGrid(int k) const { return leaders_->Grid(k); }
  QListWidget* HighlightGrid() const { return highlights_->List(); }
  QListWidget* PbpList() const { return live_->PlayList(); }
  QLabel* SeasonCompleteLabel() const { return calendar_->SeasonCompleteLabel(); }
  QLabel* ProgressLabel() const { return commands_->ProgressLabel(); }
  QLabel* CountdownLabel() const { return live_->CountdownLabel(); }
  QLabel* ScoreLabel(int side) const { return live_->ScoreLabel(side); }
  QPushButton* PlayButton(int index) const { return commands_->PlayButton(index); }
  QPushButton* ContinueButton() const { return live_->ContinueButton(); }
  QPushButton* JoinButton() const { return live_->JoinButton(); }
  QCalendarWidget* Calendar() const { return calendar_->Calendar(); }
  QCheckBox* TickerCheck() const { return options_->TickerCheck(); }
  QFrame* MouseBox() const { return mouseBox_->Box(); }
  const std::vector<QLabel*>& MouseBoxLabels() const { return mouseBox_->Lines(); }
  QScrollArea* CardArea() const { return cards_->Area(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape: as the close box.
  void reject() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Observer;
  friend class Observer;
  class BulkObserver;

  void BuildWindow();
  // The window's parts, in the order they are laid out.
  void BuildLeftPanel(QHBoxLayout* top);
  void BuildRightTabs(QHBoxLayout* top);
  void StartRun();
  void BetweenGames(int done, int selected);
  void BulkProgress();
  void BulkFinished(const BulkReplayResult& result);
  void RunFinished(const SeasonRunResult& result);
  // The run reached a game the game screen plays: a human game closes this window and leaves
  // the game screen open; a watched computer game is played over it, and the run is over.
  void PlayOnGameScreen(int entry);
  void HoldStarted(bool beforeNextGame);
  void ReleaseHold();
  void FlushLive();
  void UpdateCommands();
  void StopWorker();
  // Every way out of the window (Cancel, Escape, the close box, a run's end) ends the visit the
  // same way: the session is closed unless a game was handed on to the game screen, and the
  // front page is rebuilt.
  void EndVisit();
  void ShowSpeed();
  // Saves the window's changes to the schedule; a save that fails or is held (a file of the
  // league damaged) is told, and the table stays as changed.
  void SaveTheSchedule();
  void Leave();
  void DrawLeaders();
  void DrawHighlights();
  void ShowReportLines(const std::vector<std::string>& lines);

  Session& s_;
  Desktop& desktop_;
  ReportPresenter* reports_;
  std::unique_ptr<Observer> observer_;
  std::unique_ptr<SeasonRunner> runner_;
  std::thread worker_;
  bool running_ = false;
  // Cancel was pressed during the run: should the run still end with every game played, the
  // window closes all the same.
  bool cancelAsked_ = false;
  bool held_ = false;
  bool waitingAfterFinish_ = false;
  int played_ = 0;
  RunEnd lastEnd_ = RunEnd::AllPlayed;
  int screenGameEntry_ = 0;
  bool screenGameJoined_ = false;
  bool heldAtLastPeriodEnd_ = false;
  const bool developer_;
  std::unique_ptr<BulkObserver> bulkObserver_;
  bool bulkRunning_ = false;
  QElapsedTimer redrawClock_;  // since the day was last redrawn during a run
  static constexpr int kRunRedrawMilliseconds = 400;
  BulkReplayResult bulkResult_;

  // The panels, in the order they are laid out, and the two containers the window holds: the
  // left panel's frame (disabled while a key play holds a game) and the right-hand tabs.
  scheduled_games::WindowMenus* menus_ = nullptr;
  QFrame* frame1_ = nullptr;
  scheduled_games::CalendarPanel* calendar_ = nullptr;
  scheduled_games::PlayCommandsPanel* commands_ = nullptr;
  scheduled_games::OptionsPanel* options_ = nullptr;
  scheduled_games::BulkReplayPanel* bulk_ = nullptr;
  scheduled_games::GameCardsPanel* cards_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  scheduled_games::LeadersTab* leaders_ = nullptr;
  scheduled_games::NowPlayingPanel* live_ = nullptr;
  scheduled_games::HighlightsTab* highlights_ = nullptr;
  scheduled_games::MouseBoxPanel* mouseBox_ = nullptr;
  scheduled_games::StandingsPanel* standings_ = nullptr;
};

// Opens the window modally over `parent`: every selected game is first turned back to
// unselected and the schedule saved, so that each visit starts with nothing selected. The
// developer panel is offered when ZO_DEVELOPER=1; `poolWarning` shows the pool-play warning.
// True when it left a game under way on the game screen.
bool ShowScheduledGames(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports,
                        bool poolWarning = false);

}  // namespace zo::ui
