#pragma once
// The team strategy window (`ZODEFENSE`) without a window: one side's defense, offense and
// special instructions for the game in progress. The option lists store a choice at once; the
// nine check boxes, the quick foul and "Computer Matchups" only through Ok, which also
// refreshes the standing coverages the play engine restores after every play. The grids and
// the matchup lists are in game/plays/StrategyGrids.h. Nothing here writes a file.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/plays/DecisionPrompt.h"
#include "game/InGameDialogs.h"
#include "game/plays/StrategyGrids.h"

namespace zo {

struct Session;

// The window's option lists, in the order of its frames.
enum class StrategyOption {
  Type,                // `TypeList`
  Pressure,            // `PressureList`
  Help,                // `HelpList`
  DefenseCrashBoards,  // `CrashBoardsDefenseList`
  OffenseCrashBoards,  // `CrashBoardsOffenseList`
  Pace,                // `PaceList`
  InsidePlayers,       // `InsideOffenseList`
  GlobalOffense,       // `GlobalOffenseList`: every own player's preferred positioning
  InsideCoverage,      // `InsideList`, `OutsideList`, `ThreeList`: every opposing player's coverage
  OutsideCoverage,
  ThreeCoverage,
  DoubleInside,  // `DoubleInList`, `DoubleOutList`, `DoubleThreeList`: every opposing player's double team
  DoubleOutside,
  DoubleThree,
  QuickFoul,  // `QuickFoulList`: stored by Ok only
};
inline constexpr int kStrategyOptions = 15;

// The nine check boxes, stored by Ok.
enum class StrategyCheck {
  AutoSubTired,            // "Auto Sub When Tired"
  AutoSubFoulTrouble,      // "Auto Sub When In Foul Trouble"
  UseRotationGrid,         // "Use Rotation Grid"
  LastShot,                // "Last Shot"
  QuickShot,               // "Quick Shot"
  StealFoul,               // "Steal/Foul"
  NoFouls,                 // "No Fouls"
  TimeoutAfterScore,       // "Timeout After Score"
  TimeoutAfterPossession,  // "Timeout After Opp Possession"
};
inline constexpr int kStrategyChecks = 9;

inline constexpr const char* kEachPositionDefended =
    "Each position must be defended..check the Defensive Matchups Grid";

struct StrategyOptionList {
  std::vector<std::string> items;
  int selection = -1;  // -1: no item selected
};

struct TeamStrategyView {
  int side = 0;
  int opponent = 0;
  ColoredText title;  // the window caption and `Label1`: "<city> Strategy" in the club's colours
  std::array<StrategyOptionList, kStrategyOptions> lists;
  std::array<bool, kStrategyChecks> checks{};
  std::filesystem::path logo;        // empty: the logo stays hidden
  std::filesystem::path coachPhoto;  // empty: the photo stays hidden
};

// What a change asks the window to draw again.
enum StrategyRedraw : unsigned {
  kRedrawNothing = 0,
  kRedrawMatchups = 1,
  kRedrawCoverage = 2,  // the coverage grid, with the matchup lists
  kRedrawOffense = 4,
  kRedrawSafe = 8,
  kRedrawCoverageRow = 16,  // only the changed row's coverage and double-team cells
};

// The side the game screen opens the window for: the prompted side, or, for the "Strategy"
// button, the side with the ball when nobody is prompted. Nothing in an internet game when this
// program's coach is not the one who decides.
std::optional<int> StrategyWindowSide(const Session& s, bool strategyButton);
// The side the court's defence label opens the window for: the prompted side, or the defending
// side (whose defence the label shows) when no side is prompted; in an internet game nothing
// unless this program coaches the prompted side.
std::optional<int> DefenseLabelStrategySide(const Session& s);

// The fourth quick-foul item: the opposing player on court with more than 9 real-season free
// throws and the lowest rate below 1.000 ("<last name> .625"), or " 1.000" when there is none.
std::string PoorShooterItem(const Session& s, int opponent);

// A coach photo or logo of the window: its name must end in a picture extension, be at least 6
// characters long and name a file in `folder`; empty otherwise.
std::filesystem::path StrategyPicturePath(const std::string& folder, const std::string& storedName);

class TeamStrategy {
 public:
  explicit TeamStrategy(Session& s) : s_(s) {}

  // Activation: the window's side (0 or another value: the defending side, else 2) and every
  // control filled from the game's stored settings; nothing is stored by filling.
  void Activate(int side);

  int Side() const { return view_.side; }
  const TeamStrategyView& View() const { return view_; }
  const StrategyGridView& CoverageGrid() const { return coverage_; }
  const StrategyGridView& OffenseGrid() const { return offense_; }
  const StrategyGridView& SafeGrid() const { return safe_; }
  const MatchupListsView& Matchups() const { return matchups_; }
  // The row the last coverage click changed.
  int ChangedRow() const { return changedRow_; }

  // A list's item `position` (0-based) picked by the user: stored at once. A position the list
  // does not hold changes nothing. Returns what to redraw (`StrategyRedraw` bits).
  unsigned OptionChosen(StrategyOption list, int position);

  // "Computer Defense": the computer coach sets how the side covers the opposing players (and,
  // for a computer-coached side, its defense); the coverage grid is redrawn.
  unsigned ComputerDefense();
  // "Clear Defense": every opposing slot covered "Normal" and double-teamed nowhere.
  unsigned ClearDefense();

  // Ok: refused (with its message) while the matchups leave a position undefended; otherwise
  // stores the boxes, the quick foul (a list with no selection keeps the stored choice) and a
  // shown "Computer Matchups" box into the club's game plan, and refreshes the standing copies.
  std::optional<DialogMessage> Ok(const std::array<bool, kStrategyChecks>& checks, int quickFoulSelection,
                                  bool computerMatchups);

  // The grids' clicks (rows as the grids show them).
  unsigned CoverageReleased(int row, int column);
  unsigned OffenseClicked(int row);
  unsigned SafeClicked(int row);

  // The defender list's drag: pressed on row `row` (1-based; 0 none), released over `row`.
  void MatchupPressed(int row);
  unsigned MatchupReleased(int row);
  int SelectedMatchupRow() const { return selectedMatchupRow_; }
  unsigned MatchByPosition();
  unsigned ComputerSuggest();

 private:
  void Redraw(unsigned what);

  Session& s_;
  TeamStrategyView view_;
  StrategyGridView coverage_;
  StrategyGridView offense_;
  StrategyGridView safe_;
  MatchupListsView matchups_;
  int changedRow_ = 0;
  int selectedMatchupRow_ = 0;
  int swapMatchupRow_ = 0;
};

}  // namespace zo
