#pragma once
// The main window's commands: one table of every menu row and every button-bar command, each
// with the rule that enables it, the values it sets, the question it asks first, the window it
// opens (by id) and what it refreshes after. Windows register their openers from the UI; a
// command whose window has no opener stays disabled. The menu bar is built from this table and
// the button bar dispatches its captions through it.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "app/ButtonBar.h"
#include "app/GameLaunch.h"
#include "session/MessageKind.h"

namespace zo {

struct Session;
struct SeasonModeControls;

// When a command may run.
enum class CommandRule {
  NoGameSession,  // refused while a game is being chosen or played
  Always,
};

// Values a command sets before its window opens, or work it asks for after it closes.
enum CommandStep : unsigned {
  kOpenSession = 1u << 0,    // a game is being chosen: the window refuses other work
  kCloseSession = 1u << 1,   // no game is open
  kRebuildNews = 1u << 2,    // the front page is rebuilt before its next paint
  kKeepNews = 1u << 3,       // the front page is left as it is
  kShowNews = 1u << 4,       // the front page may be repainted again
  kClearSides = 1u << 5,     // no team is loaded into the game sides
  kLoadTeams = 1u << 6,      // the team table is read again
  kExhibition = 1u << 7,     // an exhibition, not a playoff game nor a scenario
  kLeagueGame = 1u << 8,     // a league game, not a playoff game nor a scenario
  kPlayoffGame = 1u << 9,    // a playoff game of the league
  kRegularGame = 1u << 10,   // not a playoff game (the mode is kept)
  kBracketGame = 1u << 11,   // the roster blocks emptied; a bracket game, not of the schedule
  kSetNews = 1u << 12,       // the front page is rebuilt (after)
  kPaintNews = 1u << 13,     // the front page is repainted (after)
  kReactivate = 1u << 14,    // the main window's activation runs again (after)
  kScenario = 1u << 15,      // a scenario game (after kExhibition, which clears it)
};

// The check a command makes before its window opens.
enum class CommandQuestion {
  None,
  GamesPlayed,      // "Schedule": asks when a game of the schedule is played
  EraWarning,       // "Historical Era Data": always asks
  LeagueHasTeams,   // "Team Information": refuses a league without teams
  RosterLimit,      // the scheduled-games window: rosters over the limit, then the schedule reset
  LegacyChecks,     // the Legacy button: mixed eras, playoffs played, the playoff folder
};

struct MainCommandRow {
  const char* menu;     // control name of the top-level menu; "MainCommand" for the button bar
  const char* submenu;  // caption of a sub-menu ("Outer/Inner"), or nullptr
  const char* control;  // control name of the command; "" for a separator
  const char* caption;
  const char* window;   // the id of the window it opens (the control's own name when the main
                        // window carries the command out itself)
  CommandRule rule = CommandRule::NoGameSession;
  unsigned before = 0;
  CommandQuestion question = CommandQuestion::None;
  unsigned after = 0;
};

// The menu bar's top-level menus, in their order.
struct TopMenuRow {
  const char* name;
  const char* caption;
};
std::span<const TopMenuRow> TopMenus();
// Every row of the table: the menu rows in menu order, separators included, then the bar's.
std::span<const MainCommandRow> MainCommandRows();
// The row of a control ("MainCommand.Rosters" for a bar command); nullptr for none.
const MainCommandRow* FindMainCommand(std::string_view control);
// The control a bar button carrying `command` runs; "" for None.
std::string_view BarCommandControl(BarCommand command);

// Questions and messages a command shows; the main window answers them.
class CommandHost {
 public:
  virtual ~CommandHost() = default;
  virtual bool Ask(const std::string& text, const std::string& title) = 0;
  // A message with the icon of its kind.
  virtual void Tell(const std::string& text, const std::string& title, MessageKind kind) = 0;
  virtual void Beep() {}
  // Front-page and activation work a command asks for after its window (kSetNews, kPaintNews,
  // kReactivate bits).
  virtual void Refresh(unsigned steps) = 0;
};

enum class CommandOutcome {
  Disabled,     // refused: no opener, or its rule forbids it now
  Declined,     // the question was answered No, or the check refused
  Opened,       // the window opened and closed
  GameStarted,  // the window started a game (the game session stays open)
};

// An opener shows its window; it returns true when the window left a game under way.
using WindowOpener = std::function<bool()>;

class MainCommands {
 public:
  explicit MainCommands(Session& s) : s_(s) {}

  // Registers the opener of a window id (a later one replaces it).
  void Register(std::string window, WindowOpener opener);
  // The same for a window that never starts a game.
  void RegisterWindow(std::string window, std::function<void()> opener);
  bool Registered(std::string_view window) const;
  // Runs a window's opener directly, as another window does that opens it (no rule, values or
  // question of a menu row); false when none is registered.
  bool OpenWindow(std::string_view window);

  // A command is enabled when its window has an opener and its rule allows it now.
  bool Enabled(std::string_view control) const;
  // The states of the menu rows that follow the league's season mode (the playoff game rows,
  // the league game rows, "Create Playoff Folder"), taken each time the front page is painted;
  // a mode that sets no menus keeps the last states.
  void SetSeasonMode(const SeasonModeControls& controls);
  // A menu row's state: Enabled, and the season mode's state for the rows that follow it. The
  // bar's buttons follow Enabled only.
  bool MenuEnabled(std::string_view control) const;
  // Runs a command: its values, its question, its window, its refresh. A command that opened
  // the game session and started no game closes it again.
  CommandOutcome Run(std::string_view control, CommandHost& host);
  // A bar button: dispatches on its caption; an unknown caption does nothing.
  CommandOutcome RunCaption(std::string_view caption, CommandHost& host);

  // The row whose window is being opened by Run (an opener shared by several rows reads which
  // one); nullptr outside Run.
  const MainCommandRow* RunningRow() const { return running_; }

  // What the tournament check before the scheduled-games window found.
  const TournamentCheck& LastTournamentCheck() const { return tournament_; }

 private:
  bool Ask(const MainCommandRow& row, CommandHost& host);
  Session& s_;
  std::map<std::string, WindowOpener, std::less<>> openers_;
  TournamentCheck tournament_;
  const MainCommandRow* running_ = nullptr;
  std::map<std::string, bool, std::less<>> seasonMode_;
};

// The questions' texts.
inline constexpr const char* kGamesPlayedQuestion = "Warning: Games have already been played! Continue?";
inline constexpr const char* kEraWarningText = "Warning: Changing era data affects all aspects of the game...continue?";
inline constexpr const char* kEraWarningTitle = "Warning!";
inline constexpr const char* kNoTeamsText = "This league does not contain any teams!";
inline constexpr const char* kNoTeamsTitle = "Invalid Choice!";
inline constexpr const char* kMixedEraText = "Legacy is not available for mixed era leagues!";
inline constexpr const char* kNoPlayoffsQuestion = "Playoffs have not been played for this league. Continue?";
inline constexpr const char* kPlayoffFolderQuestion =
    "You are viewing the playoff folder for this league. Switch to regular season folder?";

// True when the league's teams come from two or more seasons.
bool MixedEraLeague(const League& league);

}  // namespace zo
