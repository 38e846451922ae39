#pragma once
// The playoff folder of a league ("<league>-Playoffs", beside it) and the ways between it and
// the league's regular-season folder: the creation checks, the creation itself, the season-mode
// toggle and the way back.
//
// The playoff folder is built whole in a hidden folder beside the league and renamed into
// place; only then does the regular season record that it has one (`PlayoffModuleExists`), and
// only then does the playoff folder become the active league. A failure or a stop at any
// step leaves both folders as they were and the regular season active.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/LeagueCommit.h"
#include "session/FrontPageState.h"

namespace zo {

struct League;
struct Session;
struct Settings;

inline constexpr const char* kPlayoffFolderEnding = "-Playoffs";

inline constexpr const char* kIsPlayoffModuleMessage = "This is a playoff module!";
inline constexpr const char* kPlayoffModuleExistsMessage = "A playoff module already exists for this league!";
inline constexpr const char* kCreateWithUnplayedQuestion =
    "Create a playoff folder? There are unplayed games on the schedule. Continue?";
inline constexpr const char* kUnplayedGamesQuestion = "There are unplayed games on the schedule. Continue?";
inline constexpr const char* kNoPlayoffModuleQuestion =
    "A playoff module does not exist for this league. Create it now?";

// The captions of the front page's playoff-folder button.
inline constexpr const char* kCreatePlayoffFolderCaption = "Create Playoff Folder";
inline constexpr const char* kSwitchToPlayoffFolderCaption = "Switch To Playoff Folder";
inline constexpr const char* kSwitchToRegularSeasonFolderCaption = "Switch To Regular Season Folder";

struct PlayoffFolderSwitch {
  bool Switched = false;
  // Why nothing was switched, or a warning of the league's loading; shown with the message as
  // its own title. Empty after a question answered No.
  std::string Message;
};

// A Yes/No question (the question as its own title); true for Yes.
using PlayoffQuestion = std::function<bool(const std::string& question)>;

struct PlayoffFolderOptions {
  // Called before each step of the creation with its caption ("Creating Playoffs.."); false
  // stops the creation there, with nothing changed.
  std::function<bool(int step, int steps, const std::string& caption)> progress;
  // The regular season's one write (tests stop it part-way).
  CommitOptions RegularSeasonCommit;
};

// The regular-season folder of `leagueFolder` (ending in '/') when its leaf ends in "-Playoffs"
// after a name of its own; "" otherwise.
std::string RegularSeasonFolderFor(const std::string& leagueFolder);

// The playoff folder of a league folder, with or without its trailing separator: the folder
// beside it named "<leaf>-Playoffs", ending in '/'.
std::string PlayoffFolderFor(const std::string& leagueFolder);

// When the active league is a playoff folder whose regular-season folder holds a league (its
// rules file), makes that folder the active league: first in the recent leagues, the settings
// saved, its teams, rules, schedule and records loaded, and the front page to be rebuilt.
// Otherwise nothing changes and the message says why.
PlayoffFolderSwitch SwitchToRegularSeasonFolder(Session& session);

// Makes the playoff folder of the active league and opens it: every file of the league copied,
// the teams' won-lost records, power ratings and division losses kept in their regular-season
// fields, the statistics and results reset, the rules marked as a playoff league, the schedule
// emptied once the season-mode toggle was used, and the playoff file emptied (a college league
// keeps its own). Files of an earlier playoff folder that the league does not have stay.
PlayoffFolderSwitch CreatePlayoffModule(Session& session, const PlayoffFolderOptions& options = {});

// The menu "Create Playoff Folder" and the button of that caption: refused in a playoff folder
// and when one exists; asks about unplayed games and whether to create it; then creates it.
PlayoffFolderSwitch CreatePlayoffFolderChecked(Session& session, const PlayoffQuestion& ask,
                                               const PlayoffFolderOptions& options = {});

// The season-mode label, the "Switch To Regular Season" button and the Playoffs menu's switch:
// from a regular-season folder to its playoff folder (made when there is none, after the
// questions), from a playoff folder back to its regular season.
PlayoffFolderSwitch ToggleSeasonMode(Session& session, const PlayoffQuestion& ask,
                                     const PlayoffFolderOptions& options = {});

// The front page's playoff-folder button by its caption; any other caption does nothing.
PlayoffFolderSwitch RunPlayoffFolderCommand(Session& session, std::string_view caption, const PlayoffQuestion& ask,
                                            const PlayoffFolderOptions& options = {});

// What a playoff folder's front page shows in its leader panel before the first playoff game:
// the regular season it was made from, its teams and players read from its own folder, with
// the front page's player and team tables made from them. The playoff folder itself holds no
// figures until then (its statistics were reset); the real season's figures would be a year
// early.
struct PlayoffFolderSeasonFigures {
  std::unique_ptr<League> league;
  FrontPageState news;
};

// The regular season's figures for the front page of `playoffs` (a copy of `news` with its
// player and team tables remade). None in a regular-season folder, once a team of the playoff
// folder has won or lost a game, or when the regular season's folder cannot be read (the
// playoff folder's own figures are shown then).
std::optional<PlayoffFolderSeasonFigures> RegularSeasonFigures(const Settings& settings, const League& playoffs,
                                                                const FrontPageState& news);

}  // namespace zo
