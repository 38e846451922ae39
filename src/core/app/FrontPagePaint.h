#pragma once
// What the front-page paint shows on the news panel, worked out without a window: the records
// shown in the standings, the standings groups with their header and team rows, the group
// leaders' logos, the playoff series panel, the playoff-folder button, and the places of the
// games lists. Positions and sizes are in twips (1/1440 inch) inside the news panel, most of
// them proportions of its width W and height H, so the page scales with the window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/TeamRecord.h"

namespace zo {

struct League;
struct Settings;
struct FrontPageState;

// Measures the layout depends on, in twips.
struct NewsMeasures {
  double W = 9000;        // width of the news panel
  double H = 9000;        // its height
  double h = 255;         // height of a standings label
  double L = 380;         // height of a group leader's logo as it stands before the paint
  double S = 255;         // height of the standings scroll bar
  double ScrollWidth = 3000;
  double ButtonHeight = 375;  // the playoff-folder button
};

// The record each league team shows in the standings, by team number.
struct ShownRecords {
  std::array<int, kLeagueTeamSlots + 1> Wins{};
  std::array<int, kLeagueTeamSlots + 1> Losses{};
};
// The replay record, or the real-life one before any result, before any replay game, or when
// the user asked for it.
ShownRecords ShownRecordsOf(const League& league, const FrontPageState& news);

// One label of the news panel (a `Slab` label).
struct SlabLabel {
  std::string Caption;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool RightAligned = false;
  bool Heading = false;  // black back colour, white bold text
  int Team = 0;          // the team of a standings row; 0 for headings and the playoff panel
  bool TeamColors = false;  // a favourite team's row: the team's colours
  std::int32_t BackColor = 0xFFFFFF, ForeColor = 0;  // 24-bit, red in the low byte
};

// The frame around a standings group, from its header's top left to its last row's bottom right.
struct GroupBorder {
  int Group = 0;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Where a group leader's logo goes (over the start of the group's header row).
struct LeaderLogoPlace {
  int Group = 0;
  int Team = 0;
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct NewsPanel {
  std::vector<SlabLabel> Slabs;
  std::vector<GroupBorder> Borders;
  std::vector<LeaderLogoPlace> Logos;
  // The greatest top among the labels (0 without labels).
  double LastTop = 0;
  // The standings set the no-teams message and the scroll bar; the playoff panel leaves both
  // as the previous paint left them.
  bool SetsMessageAndScroll = false;
  int RowCounter = 0;  // league teams
  bool NoTeamsShown = false;
  int GroupsShown = 0;
  bool ScrollShown = false;
  int ScrollMax = 0;
  double ScrollLeft = 0, ScrollTop = 0;
};

// The standings of a regular-season folder: the groups (divisions, or two conferences in leagues
// of quarters with division standings), at most eight of them from the scroll position, in one
// or two columns, each a header row and up to 20 team rows in the team table's order.
NewsPanel StandingsPanel(const League& league, const Settings& settings, const FrontPageState& news,
                         const ShownRecords& shown, const NewsMeasures& m);

// The playoff series of a playoff folder: a title, then one line per series whose teams are
// known (the pairing, the last game's score of a one-game round, or the series standing), slot
// by slot across the brackets, in columns of 23.
NewsPanel PlayoffPanel(const League& league, const NewsMeasures& m);

// The team's logo, when its stored logo name (read afresh from the team file) is a picture of
// at least 50 bytes in the team logos folder; empty otherwise. The name is reduced to a plain
// file name inside that folder.
std::filesystem::path UsableLogoFile(const League& league, const Settings& settings, int team);

// The button that offers a playoff folder once no scheduled game waits ("U"), or the way back
// from a played-out playoff folder.
struct PlayoffFolderButton {
  bool Visible = false;
  std::string Caption;
};
PlayoffFolderButton PlayoffFolderButtonOf(const League& league);

// The main window's controls that follow the season mode of the league folder: a regular-season
// folder (`PlayoffMode` 0) or a playoff folder (1); any other value leaves the menus as they are.
struct SeasonModeControls {
  bool MenusSet = false;
  bool PlayoffGameMenus = false;       // ScheduledPlayoffGamesMenu, UnscheduledPlayoffGamesMenu, TOURNAMENTGAMEMENU
  bool LeagueGameMenus = false;        // LEAGUEGAME, SCHEDULEDGAME
  bool CreatePlayoffFolderMenu = false;
  std::string SwitchMenuCaption;       // SwtchToPlayoffsMenu
  bool PlayoffCommandsShown = false;   // PlayoffBracketsCommand, SwitchToRegularSeasonCommand
  bool AlternateRealityShown = false;  // AlternateRealityModeLabel
};
SeasonModeControls SeasonModeControlsOf(const League& league);

// The message a league without teams shows in place of the standings: what the user can do
// about it with the commands this program offers. The commands that give a league teams are
// named only while their windows exist; the ways to open another league always are.
struct NoTeamsWays {
  bool InstallSeason = false;  // Install > Season
  bool Rosters = false;        // Organize > Rosters
  bool CreateLeague = false;   // Utilities > Create New League
};
std::string NoTeamsMessage(const NoTeamsWays& ways);

// The games lists below the standings or the playoff panel.
struct GamesGridsPlace {
  double RecentLeft = 0, UpcomingLeft = 0, Top = 0, Height = 0;
  bool RecentShown = true, UpcomingShown = false;
};
struct GamesGridsInput {
  double LastTop = 0;      // greatest top of the panel's labels
  double Slab1Left = 0;    // left edge of the panel's first label
  bool ScrollShown = false;
  double ScrollTop = 0;
  bool NoTeamsShown = false;
  int RowCounter = 0;
  bool ButtonVisible = false;
  std::string ButtonCaption;
  int UpcomingRows = 1;    // the upcoming list's rows, heading included
  bool PlayoffFolder = false;
  // A button sits at the panel's foot (the playoff-folder button, or the playoff folder's own
  // buttons): the grids end above it.
  bool FootButtonsShown = false;
};
GamesGridsPlace PlaceGamesGrids(const GamesGridsInput& in, const NewsMeasures& m);

}  // namespace zo
