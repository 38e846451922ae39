#pragma once
// What the roster window shows for one team and one tab, computed without a window: the team
// header, the listed players in grid order, the grid's columns and its rows (each cell a text
// and the key it sorts on), and the sort it applied. The window only paints this; every redraw
// builds it afresh, in the same order of steps each time.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rosters/TeamPayroll.h"
#include "teams/RosterPictures.h"

namespace zo {

struct Session;
struct TeamRecord;

inline constexpr int kRosterTabs = 14;
// The window width, in twips, the column widths are designed for.
inline constexpr int kRosterDesignWidth = 15500;

enum RosterTab : int {
  kRosterTabReal = 0,
  kRosterTabRealPerMinute = 1,  // "Real/48", or "Real/40" for a college team
  kRosterTabReplay = 2,
  kRosterTabRatings = 3,
  kRosterTabOffense = 4,
  kRosterTabDefense = 5,
  kRosterTabSpecial = 6,
  kRosterTabHighs = 7,
  kRosterTabUsage = 8,
  kRosterTabInfo = 9,
  kRosterTabStatus = 10,
  kRosterTabCareer = 11,
  kRosterTabTeam = 12,
  kRosterTabHistory = 13,
};

// The caption of a tab: tab 1 reads "Real/40" for a college team, else "Real/48".
std::string RosterTabCaption(int tab, const TeamRecord& team);

struct RosterRequest {
  int side = 1;  // the roster block: 1 outside a game, the game side from the game screen
  int team = 0;  // the team shown, 1..720
  int tab = 0;   // 0..13
  bool gameScreenShown = false;
};

struct RosterLabel {
  std::string text;
  bool shown = false;
};

struct RosterHeader {
  RosterLabel record;    // record, streak, rank and averages
  RosterLabel poolPlay;  // the in-season tournament's pool record
  RosterLabel lastGame;
  std::string teamName;  // name with season years and nickname
  // The logo, coach, uniforms, arena and league logo; the name stands right of a shown logo.
  TeamPictures pictures;
  std::string coach;     // "Coach: ..."
  std::string arena;     // "Arena: ..."
  // Players and active players, the payroll when there is one, the kind of team: lines
  // joined by a carriage return.
  std::string players;
  // The team's road colours: the name, the record labels and the grids' fixed cells.
  std::int32_t foreColor = 0;
  std::int32_t backColor = 0;
  std::int32_t accentColor = 0;
  std::string tab1Caption;
};

struct RosterColumn {
  std::string caption;  // as the header grid shows it, blanks included
  int width = 0;        // twips in a window 15500 twips wide
  bool hidden = false;  // the slot column, the season column when not shown, three-point columns
};

struct RosterCell {
  std::string text;  // what the grid shows
  std::string key;   // what it sorts on, when that differs from the text
  bool keyed = false;
  const std::string& sortText() const { return keyed ? key : text; }
};

struct RosterRow {
  int slot = 0;  // roster slot of the row's player (also the text of column 0)
  std::vector<RosterCell> cells;  // one per column
};

struct RosterSortSetting {
  int column = 0;  // 0 = the slot column, so roster order
  int order = 1;   // 1 ascending, 2 descending
  bool repaired = false;  // the stored setting was out of range and was reset: save it
};

struct RosterView {
  bool drawn = false;  // false: a team outside 1..720, nothing to redraw
  RosterHeader header;
  // The team's slots in the block in slot order, then the first rows' entries rewritten in
  // grid order after the sort; `RosterRowCount` of them (index 0 = grid row 0).
  std::vector<int> RosterRowSlots;
  int RosterRowCount = 0;
  bool YearColumnShown = false;
  int TeamScheduledGames = 0;
  // Filled rotation cells of periods 1 to 4 per slot; 0 for a slot without one.
  std::array<int, 31> RotationEntryCount{};
  std::vector<RosterColumn> columns;
  std::vector<RosterRow> rows;
  RosterSortSetting sort;
  bool gridShown = false;          // hidden on "Team" and "History" and without a listed player
  bool playingTimeShown = false;   // the "Playing Time" frame of the Status tab
  TeamPayroll payroll;
};

// The redraw of the roster window. Reads the session; changes only the pool tallies of the
// league's calendar record, which it recounts. Saves nothing: a repaired sort setting is
// returned for the caller to store.
RosterView BuildRosterView(Session& session, const RosterRequest& request);

// A designed width as a window of `windowTwips` shows it: the nearest whole number.
int ScaledColumnWidth(int designed, int windowTwips);

// The position text of a player: primary, then secondary and spot when given ("PG-SG-SF").
std::string PlayerPositionText(const Session& session, int primary, int secondary, int spot);

}  // namespace zo
