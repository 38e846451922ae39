#pragma once
// The roster window's commands that open another window: what each checks before (and the
// message when the check fails), and what the roster does after the window closes. The window
// runs every such command through this one table; an entry not marked `built`
// is not opened through it.
#include <optional>
#include <string>
#include <string_view>

namespace zo {

enum class OpenerNeed {
  None,
  ListedPlayers,       // "This team doesn't have any players!" titled "No Players"
  ListedPlayersPlain,  // "There are no players here!" without a title
  HighlightedPlayer,   // "You must highlight a player!"
};

struct RosterOpener {
  const char* control;  // the menu entry's or button's name
  const char* caption;
  const char* window;   // the window it shows modally
  OpenerNeed need;
  bool warnsRosterChange;  // asks the roster-change warning first; its No opens nothing
  bool keepsTeam;          // the team on show is kept before and put back after
  bool redraws;            // the roster redraws after the window closes
  bool writesGamePlan;     // the team's game plan is written to its file at once after
  bool built;              // false: the entry stays disabled
};

inline constexpr RosterOpener kRosterOpeners[] = {
    {"CardCommand", "Cards", "ZoPlayerCardsALL", OpenerNeed::None, false, false, false, false, true},
    {"MODIFYTEAMMENU", "Modify Team", "ZOMODIFYTEAM", OpenerNeed::None, false, true, false, false, true},
    {"DailyLineupsMenu", "Daily Lineups", "ZoDailyLineups", OpenerNeed::None, false, false, true, false, true},
    {"DEFAULTRATINGS", "Default Ratings", "zoratings", OpenerNeed::None, false, true, true, false, true},
    {"EDITGENERAL", "General Player Information", "ZOEDITROSTER", OpenerNeed::ListedPlayers, false, false, true,
     false, true},
    {"EDITSTATS", "Player Statistics", "ZOEDITSTATS", OpenerNeed::ListedPlayers, false, false, true, false, true},
    {"GamePlanMenu2", "Game Plan", "ZOGAMEPLAN", OpenerNeed::None, false, true, false, true, true},
    {"ModifyPlayerMenu", "Modify Player", "ZoModifyPlayer", OpenerNeed::HighlightedPlayer, true, false, true, false,
     true},
    {"PLAYERPHOTOSMENU", "Player Photos", "ZOPHOTOS", OpenerNeed::None, false, false, true, false, true},
    {"PLAYERRATINGSMENU", "Player Ratings", "ZOEDITRATINGS", OpenerNeed::None, false, false, true, false, true},
    {"PlayerUsageCommand", "Player Usage", "ZOAVAIL", OpenerNeed::None, false, false, true, false, true},
    {"MultiplePlayersMenu", "Release/Delete Multiple Players", "ZoMoveMultiplePlayers", OpenerNeed::None, false,
     false, true, false, true},
    {"POSITIONS", "Real Life Positions", "ZOPOSITIONS", OpenerNeed::ListedPlayersPlain, false, false, true, false,
     true},
    {"PrintPlayerCards", "Print Player Cards", "ZOPrintPlayerCards", OpenerNeed::None, false, false, false, false,
     true},
    {"REALTEAMSTATS", "Real Team Stats", "ZOREALTEAM", OpenerNeed::None, false, true, true, false, true},
};

// The opener of a control name; nullptr when there is none.
const RosterOpener* FindRosterOpener(std::string_view control);

struct OpenerRefusal {
  std::string text;
  std::string title;  // empty: the box has no title of its own
};

// The failed check of `opener` with `rowCount` players listed and roster slot `selected`
// highlighted (0 none); nothing when the window may open.
std::optional<OpenerRefusal> CheckRosterOpener(const RosterOpener& opener, int rowCount, int selected);

}  // namespace zo
