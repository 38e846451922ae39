#include "ui/season/ScheduledGamesWindow.h"

#include "ui/season/ScheduledGamesParts.h"
#include "ui/app/WindowTexture.h"

#include "data/LeagueCommit.h"
#include "data/ScheduleCalendar.h"

namespace zo::ui {

using namespace scheduled_games;

// ---------------------------------------------------------------------------------------
// The window

ScheduledGamesWindow::ScheduledGamesWindow(Session& session, Desktop& desktop, ReportPresenter* reports,
                                           QWidget* parent, bool developer)
    : QDialog(parent),
      s_(session),
      desktop_(desktop),
      reports_(reports),
      observer_(std::make_unique<Observer>(this)),
      developer_(developer),
      bulkObserver_(std::make_unique<BulkObserver>(this)) {
  setObjectName(QStringLiteral("ZOAUTOPLAY"));
  ApplyWindowTexture(this);
  setWindowTitle(QString::fromLatin1(kTitle));
  setMouseTracking(true);
  BuildWindow();
}

ScheduledGamesWindow::~ScheduledGamesWindow() { StopWorker(); }

void ScheduledGamesWindow::StopWorker() {
  if (runner_) runner_->RequestCancel();
  bulkObserver_->cancel = true;
  observer_->Stop();
  if (worker_.joinable()) worker_.join();
  running_ = false;
}

// ---------------------------------------------------------------------------------------
// Activation and the day

void ScheduledGamesWindow::Activate() {
  if (running_) return;
  // Games played here change the leaders: the boards are built again at their next opening.
  s_.app.LeaderBoardsLoaded = 0;
  League& league = s_.league;
  LoadLeague(s_.settings, league);
  if (s_.settings.SettingsRecord.OpeningScreen == 1) options_->TickOpeningScreen();
  options_->ShowTicker(league.RulesRecord.ScoreTicker == 1);
  const int tab = s_.settings.SettingsRecord.ScheduledGamesTab;
  tabs_->setCurrentIndex(tab <= 2 ? tab : 0);
  observer_->live = tabs_->currentIndex() == 1;
  ShowSpeed();
  calendar_->ShowLeagueName(Q(Trim(league.RulesRecord.LeagueName)));
  calendar_->ShowSeasonComplete(false);
  try {
    for (const std::string& note : LoadSchedule(league, s_.rng())) (void)note;
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The schedule could not be read: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
  }
  LoadTeams(league);
  commands_->ShowTeams(league);
  const ShownDate shown = ChooseShownDate(league);
  calendar_->ShowSeasonComplete(shown.seasonComplete);
  ShowDate(shown.month, shown.day);
}

void ScheduledGamesWindow::ShowDate(int month, int day) {
  calendar_->ShowDate(CalendarYear(s_.league, month), month, day);
  // The shown date is the date a game set up elsewhere next takes (an exhibition's when none
  // is clicked): all three of its fields, or a game's title pairs this day with an old month.
  s_.game.GameMonth = static_cast<std::int16_t>(month);
  s_.game.GameDay = static_cast<std::int16_t>(day);
  s_.game.SeasonMonth = static_cast<std::int16_t>(SeasonPositionOfMonth(month));
  commands_->ShowDate(month, day);
  if (running_) return;  // the day is redrawn after the game under way
  DisplaySked();
  DisplayStandings();
}

void ScheduledGamesWindow::DisplaySked() {
  // The bulk panel's runs replay the whole season: the day stays as it was meanwhile.
  if (bulk_->Shown()) return;
  cards_->Show(BuildDayView(s_.league, calendar_->Month(), calendar_->Day()), s_.league, s_.settings.TeamLogosFolder);
  DrawLeaders();
  DrawHighlights();
  UpdateCommands();
}

void ScheduledGamesWindow::DrawLeaders() {
  LeaderBoardRecord boards;
  try {
    boards = LoadLeaderBoards(s_.league.LeagueFolder);
  } catch (const std::exception&) {
    // A boards file that cannot be read shows empty grids.
  }
  leaders_->Show(BuildLeadersPanel(s_.league, boards, cards_->Day().hideScores, s_.settings.PhotoFolder));
}

void ScheduledGamesWindow::DrawHighlights() {
  // Read again at every redraw, so a game's new highlights come in at the top.
  try {
    // An emptied file (a league reset) empties the list too.
    highlights_->Show(HighlightsReport(s_.league));
  } catch (const std::exception&) {
  }
}

void ScheduledGamesWindow::ChooseStandingsRecord(int mode) {
  s_.league.RulesRecord.StandingsMode = static_cast<std::uint8_t>(mode);
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The league rules could not be saved: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
  }
  DisplayStandings();
}

void ScheduledGamesWindow::DisplayStandings() {
  if (bulk_->Shown()) return;
  menus_->ShowStandingsRecord(s_.league.RulesRecord.StandingsMode);
  const bool hide = HideScoresFor(CountDayGames(s_.league, calendar_->Month(), calendar_->Day()), s_.league.RulesRecord.ScoreTicker);
  standings_->Show(BuildStandingsGrid(s_.league.TeamTable, s_.league.RulesRecord, s_.settings.SettingsRecord.StandingsTeamName,
                                     standings_->Page(), hide));
}

void ScheduledGamesWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  standings_->Resized();
  mouseBox_->FollowOver(tabs_->geometry());
}

void ScheduledGamesWindow::UpdateCommands() {
  // Nothing starts while a game runs or is held.
  const bool idle = !running_;
  // A bulk run owns the session: nothing that reads or writes it is offered meanwhile.
  const bool free = !bulkRunning_;
  commands_->SetEnabled(idle || waitingAfterFinish_, idle, running_ && !bulkRunning_);
  options_->SetEnabled(idle, free);
  calendar_->SetEnabled(free);
  standings_->SetEnabled(free);
  tabs_->setEnabled(free);
  menus_->SetEnabled(free);
  cards_->SetIdle(idle);
  live_->OfferStopCommands(held_);
}

// ---------------------------------------------------------------------------------------
// Options

void ScheduledGamesWindow::SetTicker(bool on) {
  if (running_) return;
  s_.league.RulesRecord.ScoreTicker = on ? 1 : 0;
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The rules could not be saved: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
  }
  if (options_->TickerLoading()) return;
  DisplaySked();
  DisplayStandings();
}

void ScheduledGamesWindow::SetOpeningScreen(bool on) {
  auto& opening = s_.settings.SettingsRecord.OpeningScreen;
  if (on && opening != 1) {
    opening = 1;
  } else if (!on && opening == 1) {
    opening = 0;
  } else {
    return;  // another window's choice stays
  }
  SaveSetup(s_.settings, s_.league);
}

void ScheduledGamesWindow::ChooseSpeed(int index) {
  if (held_ || running_) {
    QApplication::beep();
    ShowSpeed();
    return;
  }
  s_.settings.SettingsRecord.ViewComputerGames = static_cast<std::uint8_t>(index);
  ShowSpeed();
  SaveSetup(s_.settings, s_.league);
}

void ScheduledGamesWindow::ShowSpeed() {
  // The option pair and the Display menu show the one setting the preferences window shows too.
  const int speed = s_.settings.SettingsRecord.ViewComputerGames == 1 ? 1 : 0;
  menus_->ShowSpeed(speed);
  options_->ShowSpeed(speed);
}

void ScheduledGamesWindow::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The game under way ends first; the window closes when the run has stopped.
    CancelRun();
    event->ignore();
    return;
  }
  EndVisit();
  QDialog::closeEvent(event);
}

void ScheduledGamesWindow::reject() {
  if (running_) {
    CancelRun();
    return;
  }
  EndVisit();
  QDialog::reject();
}

void ScheduledGamesWindow::EndVisit() {
  // The games the run played opened the session one after another; only a game handed on to
  // the game screen keeps it open.
  if (screenGameEntry_ == 0) s_.game.GameSessionOpen = false;
  // The front page is rebuilt and painted after every run, however it ended: a game screen
  // closed earlier (a game saved to be resumed) leaves its paint held back.
  s_.app.RebuildNews = true;
  s_.app.SkipNewsPaint = 0;
}

void ScheduledGamesWindow::Leave() {
  EndVisit();
  hide();
}

bool ShowScheduledGames(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports,
                        bool poolWarning) {
  if (session.game.GameSessionOpen) return false;
  try {
    LoadSchedule(session.league, session.rng());
    if (DropSelections(session.league) > 0) SaveSchedule(session.league, session.rng());
  } catch (const DamagedLeagueRefusal&) {
    // The dropped selections' save is held while a file of the league is damaged (told at its
    // open): the window opens all the same.
  } catch (const std::exception& e) {
    desktop.Tell(parent, QStringLiteral("The schedule could not be read: ") + e.what(), QString::fromLatin1(kTitle),
                 Desktop::Icon::Critical);
    return false;
  }
  ScheduledGamesWindow window(session, desktop, reports, parent, DeveloperToolsAllowed());
  window.Activate();
  // Once the window is up and laid out: the warning lies over its play commands.
  if (poolWarning) QTimer::singleShot(0, &window, [&window] { window.ShowIncompletePoolWarning(); });
  window.exec();
  session.app.RebuildNews = true;
  session.app.SkipNewsPaint = 0;
  if (window.ScreenGameEntry() == 0) return false;
  if (window.ScreenGameJoined()) {
    GameScreen::OpenResumed(session, desktop, parent, window.JoinedReplayLines());
    return true;
  }
  // The human game's coaches and options, then the game screen (or, if the user handed both
  // sides to the computer unwatched, the game at once, counted by its own update).
  ShowGamePreferences(parent, session, desktop);
  // Played at once, or called off in the preferences: no screen.
  if (PlayPreparedGame(session) != PlayOutcome::GameScreen) return false;
  GameScreen::Open(session, desktop, parent);
  return true;
}

}  // namespace zo::ui
