#pragma once
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueChoice.h"
#include "app/ListedGameBox.h"
#include "app/MainCommands.h"
#include "ui/app/ProgramDocuments.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
struct DatabaseListState;
struct Session;
struct TextReport;
struct WebPages;
}

class QTimer;

namespace zo::ui {

class Desktop;
class GameScreen;
class AboutBox;
class FontWarmUp;
class FrontPage;
class GameTeamsWindow;
class StatReportWindow;
class LeagueReportsWindow;
class TeamReportsWindow;
class PlayerGameLogsWindow;
class TeamGameLogsWindow;
class TeamVsTeamWindow;
class LeaderBoardsWindow;
class DatabaseWindow;
class EncyclopediaWindow;
class InternetSession;

// ZOMAINMENU: the program's main window and its start-up object. Creating it starts the
// program (marks the run open, seeds the random stream, makes the data folders and loads the
// active league); showing and re-activating it enables the menus, shows the session and league
// captions and repaints the front page when league data changed; closing it ends the program.
//
// Menu commands are QActions named after their controls (findChild<QAction*>("SETUP")), built
// from the command table; a command whose window has no registered opener is shown disabled.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Runs every time the window becomes the active one; public so that tests can run it.
  void Activate();
  // Once a damaged file of the league is put back: every window of the league closed, then the
  // league opened again from its files and the user told so (app/LeagueReopen.h). Run by a timer
  // while the league holds what was read while a file was damaged; public so that tests can run
  // it. True when the league was opened again.
  bool ReopenIfPutBack();
  // The first start: when the data root holds no league, the starter league is built (with a
  // progress window) and becomes the active league. True when it was made.
  bool CreateStarterLeagueIfNone();
  // Front page: rebuild its state, then paint it (each does its work only when asked to).
  void SetNews();
  void PaintNews();

  // League choice on the front page.
  void ChooseRecentLeague(int listPosition);
  void SetOpeningSeasonList();
  void ChooseOpeningSeason(const QString& folderName);

  // Windows and commands.
  void ShowActiveSeason();
  void ShowAbout();
  void OpenFirewallPort();
  void ForwardPortRouter();
  void FindMyAddress();
  void FreeNewsletter();
  void OpenManual();
  void OpenStrategyGuide();
  // Opens a web page; when no browser can be started, tells so with the address (under the
  // headline `failure`). True when the page was handed to a browser.
  void OpenWebPageCommand(const QString& address, const QString& failure);
  void MainCommandClicked(int index);
  // A click on an upcoming game: its preview, and on "Play Now!" the game screen.
  void PlayUpcomingGame(int scheduleIndex);
  // "Resume Saved Game" runs `choose` (the saved-game chooser: a box file name, or "" when
  // cancelled) once the rosters and notes are cleared. The window sets the resume chooser
  // dialog; a test can put its own choice in.
  void SetResumeChooser(std::function<std::string()> choose);
  // Resumes the saved game of this box file, shows the game preferences and opens the game
  // screen at its saved situation; true when the game goes on.
  bool ResumeChosenGame(const std::string& boxFileName);
  // True, having told why, when a file of the league is damaged (data/LeagueDamage.h): no
  // league game is played, its save would go over the league's files.
  bool LeagueFilesDamaged();
  // The front page rebuilt and painted once `screen` (opened from here) has gone.
  void RepaintFrontPageAfter(GameScreen* screen);
  // A game set up to be played: its coaches and options in the game preferences, then the
  // game screen, or the final score of a game played at once.
  void PlaySetUpGame();
  // Runs the menu command of this control through the command table.
  CommandOutcome RunCommand(const std::string& control);
  // Gives a window id its opener (true when it left a game under way) and enables the
  // commands that open it.
  void RegisterWindow(const std::string& window, std::function<bool()> opener);
  MainCommands& Commands() { return commands_; }
  // Enables every menu row and bar button by the command table's rule.
  void UpdateCommandStates();
  // A league text report: made by `produce`, written to the report file and shown the way
  // the settings choose. A report that cannot be made is told, and nothing is shown.
  void ShowLeagueReport(const std::function<TextReport()>& produce);
  // A click on a finished game listed on the front page (`cellText`: the row's box file name):
  // its box score in the report window; a name that is no file of the league folder is told.
  // The front page's recent games and its leader labels come here; it shows no top-scoring
  // games grid, so that place is never asked for.
  void ShowListedGameBox(ListedGamePlace place, const std::string& cellText);
  // The report window every report of this window is shown in.
  StatReportWindow& ReportWindow();
  // The League Reports window (Team Compare, the Compare button), built once and kept.
  LeagueReportsWindow& LeagueReports();
  TeamReportsWindow& TeamReports();
  // The box searches and the team-versus-team game logs, built once and kept (their exits
  // only hide them).
  PlayerGameLogsWindow& PlayerGameLogs();
  TeamGameLogsWindow& TeamGameLogs();
  TeamVsTeamWindow& TeamVsTeam();
  // The scheduled-games window (Play > Scheduled League Game, Playoffs > Scheduled Playoff
  // Games and the Play button).
  bool OpenScheduledGames();
  // The game teams window (Play > Exhibition Game, Scenario Game, Unscheduled League Game,
  // Playoffs > Unscheduled Playoff Games and the Exhibition button); true when it left a game
  // on the game screen.
  bool OpenGameTeams();
  GameTeamsWindow* GameTeams() const { return gameTeams_; }
  // The player database window (the Database menu and button, Reports > Players); null until
  // its first opening and after a close by its title bar.
  DatabaseWindow* Database() const { return database_; }

  // Organize > Schedule: the schedule window, modally.
  void OpenPlayoffBrackets();
  void OpenScheduleWindow();

  // The ways out.
  void ExitMenu();
  void ExitRoutine();
  void SeasonsLabelClicked();
  // True once the program has been ended by one of the ways out.
  bool Ended() const { return ended_; }

  // The fonts the game screen needs first have been looked up (`FontWarmUp`).
  bool FontsWarmed() const;

  // The splash panel shown while the program finishes starting.
  void LoadSplashScreen();
  bool SplashShown() const;
  // The two league logos beside the title.
  void DisplayLeagueLogo();

  QAction* MenuCommand(const char* name) const;
  QMenu* TopMenu(const char* name) const;
  QPushButton* BarButton(int index) const;
  QComboBox* RecentList() const { return RecentList_; }
  QComboBox* OpeningSeasonList() const { return OpeningSeasonList_; }
  QString CurrentLabelText() const;
  QString WinsockLabelText() const;
  // The Internet menu's head-to-head session (its host and join windows).
  InternetSession& Internet() const { return *internet_; }
  bool NoTeamsMessageShown() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The speech-test frame (`SpeechFrame`: `SpeechText`, "Test").
  void BuildSpeechTest();
  void Initialize();
  void Load();
  void BuildMenus();
  // Every window and command the main window opens, registered with its commands
  // (MainWindowCommands.cpp), group by group.
  void RegisterOpeners();
  void RegisterSetUpAndPlayWindows(MainCommands& c);
  void RegisterTeamAndDraftWindows(MainCommands& c);
  void RegisterPackCommands(MainCommands& c);
  void RegisterLeagueFolderWindows(MainCommands& c);
  void RegisterPlayerWindows(MainCommands& c);
  void RegisterTextAndHelpWindows(MainCommands& c);
  void RegisterInternetSession(MainCommands& c);
  void RegisterWebPages(MainCommands& c, const WebPages& pages);
  void RegisterReportWindows(MainCommands& c);
  void OpenDatabase();
  // The league folders' commands (MainWindowFolders.cpp): the playoff and All-Star folders,
  // the tidying commands of Utilities and the photo assignments of User Mods.
  void RegisterFolderCommands();
  enum class PlayoffFolderCommand { Create, Toggle, Button };
  void RunPlayoffFolderCommand(PlayoffFolderCommand command);
  // Runs the event loop (no input) until the desktop has taken the question just answered off
  // the window and the window has painted the place again, at most a moment: for work that holds
  // the window's thread after a question.
  void LetQuestionGo();
  // The front page rebuilt and repainted for the league now active.
  void ShowActiveLeague();
  class Host;
  void BuildPage();
  void LayoutPage();
  // The league folder's label under the standings, with the standings switch beside it.
  void PlaceCurrentLabel();
  void SetInternetCaption();
  void EnableInternetClientMenus(bool on);
  void SetCurrentLabel();
  void FillRecentList();
  void OfferFirstRunInstalls();
  void HideSplashAfterWait();
  void EndProgramNow();
  int LeagueTeams() const;
  // A game is being set up or played: the window refuses work.
  bool GameOpen() const;
  void SaveSettingsReporting();
  bool OpenWebPageOrTell(const QString& address, const QString& failure);
  void OpenDocument(const QString& name, const QString& shownName);

  Session& s_;
  Desktop& desktop_;
  MainCommands commands_{s_};
  FontWarmUp* fontWarmUp_ = nullptr;
  // Made at its first use, then hidden and shown again.
  GameTeamsWindow* gameTeams_ = nullptr;

  QWidget* page_ = nullptr;
  std::vector<QPushButton*> MainCommand_;
  QLabel* YearLabel_ = nullptr;
  QLabel* WinsockLabel_ = nullptr;
  QLabel* CurrentLabel_ = nullptr;
  QLabel* SeasonModeLabel_ = nullptr;
  QLabel* ZandorImage_ = nullptr;
  QFrame* ZandorImageShape_ = nullptr;
  QLabel* LeagueLogoImage_[2] = {nullptr, nullptr};
  QComboBox* RecentList_ = nullptr;
  std::vector<RecentListItem> recentItems_;
  QFrame* OpeningPicture_ = nullptr;
  QComboBox* OpeningSeasonList_ = nullptr;
  QLabel* SeasonsLabel_ = nullptr;
  FrontPage* FrontPage_ = nullptr;
  QFrame* NewsPicture_ = nullptr;
  QFrame* LeaderPicture_ = nullptr;
  QLabel* NoTeamsLabel_ = nullptr;
  QFrame* SplashPicture_ = nullptr;
  QLabel* SplashTZSImage_ = nullptr;
  QFrame* MainMenuShape_ = nullptr;
  QLabel* SplashLoadingLabel_ = nullptr;
  AboutBox* about_ = nullptr;
  StatReportWindow* reportWindow_ = nullptr;
  LeagueReportsWindow* leagueReports_ = nullptr;
  TeamReportsWindow* teamReports_ = nullptr;
  PlayerGameLogsWindow* playerGameLogs_ = nullptr;
  TeamGameLogsWindow* teamGameLogs_ = nullptr;
  TeamVsTeamWindow* teamVsTeam_ = nullptr;
  LeaderBoardsWindow* leaders_ = nullptr;  // made at the first "Leaders", kept for the run
  DatabaseWindow* database_ = nullptr;
  InternetSession* internet_ = nullptr;
  std::unique_ptr<DatabaseListState> databaseList_;  // the list's run-time values, for the run
  EncyclopediaWindow* encyclopedia_ = nullptr;  // made at the first opening, kept for the run

  std::vector<std::string> startProblems_;
  QTimer* putBackWatch_ = nullptr;
  int commandsRunning_ = 0;     // the main window's commands under way (their windows open)
  std::string reopenFailedAt_;  // the files as they stood when the league could not be opened again
  bool activating_ = false;
  bool shownOnce_ = false;
  bool ended_ = false;
  bool splashHiding_ = false;
  int openingScreenDone_ = 0;
  bool fillingLists_ = false;
};

// The message of a web page no browser could open: the headline, then the address to open by
// hand.
QString WebPageNotOpenedText(const QString& failure, const QString& address);

}  // namespace zo::ui
