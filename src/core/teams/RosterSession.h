#pragma once
// The open roster window's state and commands, without a window: the block and team shown,
// the tab, the highlighted player, the rotation period and minute cycle, and each command of
// the window as a function that changes the roster block in memory and says what to redraw.
// Questions and notices go through `RosterPrompt` (message boxes in the window, a script in
// tests). Saving follows one rule: the team is written back only outside a game session and
// when the window was not opened from the game screen.
#include <array>
#include <string>

#include "session/MessageKind.h"
#include "teams/RosterView.h"

namespace zo {

struct Session;

class RosterPrompt {
 public:
  virtual ~RosterPrompt() = default;
  // A Yes/No question; true for Yes. `warns`: it warns of a loss or a broken limit (the warning
  // icon).
  virtual bool Ask(const std::string& text, const std::string& title, bool warns) = 0;
  // A notice with an OK button, with the icon of its kind; an empty title leaves the box
  // without one of its own.
  virtual void Tell(const std::string& text, const std::string& title, MessageKind kind) = 0;
};

// What a command changed, for the window to repaint.
struct RosterRedraw {
  bool roster = false;    // the view (header, grid)
  bool depth = false;     // the depth chart and lineup grids
  bool rotation = false;  // the rotation grid
  RosterRedraw& operator|=(const RosterRedraw& o) {
    roster |= o.roster;
    depth |= o.depth;
    rotation |= o.rotation;
    return *this;
  }
  static RosterRedraw All() { return {true, true, true}; }
};

// Row 0 and column 0 are the headers.
struct DepthGridView {
  std::array<std::array<std::string, 7>, 6> cells;  // "Starters" .. "Sub-5" by position
};
struct LineupGridView {
  std::array<std::array<std::string, 8>, 6> cells;  // lineups 1..7 by position
};
struct RotationGridView {
  std::array<std::array<std::string, 6>, 21> cells;  // minutes 1..20 by position
};

// Which entries of the window can be used.
struct RosterMenus {
  bool teamList = true;
  bool playerMenu = true;      // the menu itself
  bool activeInactive = true;  // "Active/Inactive"
  bool playerEdits = true;     // the Player menu's other entries, "Edit ", "Release/Delete Multiple Players", "Create Fictional Player(s)"
  bool dailyLineups = true;
  bool playerUsage = true;
  bool computerRotation = false;  // "CPU": the computer's rotation grid, outside a game
  bool computerGmChecked = false;
};

struct RosterOpening {
  int side = 1;  // 1 outside a game; from the game screen, the side shown
  int team = 0;
  bool fromGameScreen = false;
};

enum class RotationButton { Left, Right, Other };

inline constexpr const char* kRotationOptions[] = {
    "Clear Rotation Grid", "Copy 1st Period", "Copy 2nd Period", "Copy 3rd Period",
    "Copy 4th Period",     "Copy OT Period",  "Clear Position",  "Clear Period"};
inline constexpr const char* kPeriodTabs[] = {"1st", "2nd", "3rd", "4th", "OT"};
inline constexpr const char* kLineupNames[] = {"Blowout", "Offense", "Three Point", "Free Throw",
                                               "Fastbreak", "Defense", "Press"};
inline constexpr const char* kCourtPositionNames[] = {"Point Guard", "Shooting Guard", "Small Forward",
                                                      "Power Forward", "Center"};
inline constexpr const char* kDepthColumns[] = {"Starters", "Sub-1", "Sub-2", "Sub-3", "Sub-4", "Sub-5"};

class RosterSession {
 public:
  RosterSession(Session& session, RosterPrompt& prompt, const RosterOpening& opening);

  // The opening: the block's team (loaded unless the game screen holds it), the tab kept in the
  // settings, the rotation period of a game in progress, the one-time tips, the first redraw.
  void Open();

  int side() const { return side_; }
  int team() const { return team_; }
  int tab() const { return tab_; }
  int selectedSlot() const { return selected_; }
  int rotationPeriod() const { return period_; }
  int minuteCycle() const { return cycle_; }
  bool fromGameScreen() const { return fromGameScreen_; }
  const RosterView& view() const { return view_; }
  // A game is chosen or being played: menus are limited and nothing is saved.
  bool inGame() const;

  // Builds the view afresh; a sort setting it had to repair is kept for the next settings save.
  const RosterView& Redraw();
  DepthGridView DepthGrid() const;
  LineupGridView LineupGrid() const;
  RotationGridView RotationGrid() const;
  RosterMenus Menus() const;
  // The league teams for the team list, by city (trimmed, byte order).
  std::vector<std::pair<int, std::string>> TeamList() const;

  // ---- the tab strip, check boxes and the grid ----
  RosterRedraw SelectTab(int tab);
  RosterRedraw SetShowAllPlayers(bool on);
  RosterRedraw SetShowPhotos(bool on);
  // A click on grid row `row` highlights its player.
  void ClickRow(int row);
  // Highlights the player of roster slot `slot` (0: none), as a command leaves it.
  void Highlight(int slot) { selected_ = slot; }
  // A click on the caption of `column`: sorts the view's rows and remembers the sort per tab.
  RosterRedraw ClickHeader(int column);

  // ---- depth chart and situational lineups (row = court position 1..5) ----
  RosterRedraw ClickDepth(int row, int column);
  RosterRedraw DoubleClickDepth(int row, int column);
  RosterRedraw ClickLineup(int row, int column);
  RosterRedraw DoubleClickLineup(int row, int column);
  RosterRedraw ComputerDepth();
  RosterRedraw ClearDepth();
  RosterRedraw ClearLineups();
  RosterRedraw ComputerLineups();

  // ---- rotation grid (row = minute 1..20, column = court position 1..5) ----
  RosterRedraw SelectRotationPeriod(int period);
  void SetMinuteCycle(int minutes);
  RosterRedraw PressRotation(int minute, int column, RotationButton button);
  RosterRedraw RotationOption(int option, int currentColumn);

  // ---- OK, active players, general manager, team change, closing ----
  // True when the window may close.
  bool Ok();
  RosterRedraw ToggleActive();
  RosterRedraw ToggleComputerGm();
  RosterRedraw ChangeTeam(int team);
  // The close box: true when the window may close (after a save that failed, only when the user
  // agrees to close without it).
  bool Close();
  // Saves the team now by the window's rule (nothing while a game is chosen or from the game
  // screen), as a command does after a window it opened; false when the save failed (told).
  bool Save();

 private:
  bool SavesTeam() const;
  bool SaveTeamNow();
  void SaveSettings();
  RosterRedraw StatusRefresh() const;

  Session& s_;
  RosterPrompt& prompt_;
  int side_ = 1;
  int team_ = 0;
  int tab_ = 0;
  int selected_ = 0;
  int period_ = 1;
  int cycle_ = 6;
  bool fromGameScreen_ = false;
  RosterView view_;
};

}  // namespace zo
