#pragma once
// What the dead-ball bench panel shows at a dead ball, as data: whether it may show at all in
// the game state and internet role, the grid with energy, foul and usage marks, the substitutes
// of each court position (`BenchGridSlots`), the six strategy lists, the free-throw shooter
// substitutes, the timeout focus, the fatigue warning and the period-start music. The screen
// only draws it (ui/game/DeadBallBenchPanel).
#include <array>
#include <string>
#include <vector>

#include "game/court/CourtLayout.h"
#include "game/benchpanel/DeadBallBench.h"

namespace zo {

struct Session;
class RandomSource;

// The six strategy lists of the panel (and of the strategy window), in the panel's order.
enum class BenchList { Type, Pressure, Help, Inside, Pace, CrashBoards };
inline constexpr int kBenchLists = 6;

struct BenchListView {
  std::vector<std::string> items;
  int stored = 0;      // the side's stored position
  int selection = -1;  // the stored position when the list holds it; -1 shows no selection
};

struct BenchPanelView {
  bool shows = false;
  // The internet host leaves the decision to the client's own panel.
  bool clientBenchDue = false;
  // Filled for the defending side (or in manual entry): the driver offers the defense the bench
  // once before a trip to the line.
  bool defenseBenchOffered = false;
  // Team banner, colours, grid texts, `BenchGridSlots` (grid.substitutes), check boxes, shooter
  // list.
  DeadBallBenchGrid grid;
  std::array<BenchListView, kBenchLists> lists;
  bool freeThrowEnabled = false;
  bool timeoutFocusShown = false;
  std::string timeoutFocus;
  bool fatigueWarningShown = false;
  std::string fatigueWarning;
  std::string music;  // full path of the period-start music to play; "" none
};

// The timeout-focus choices of the panel's list.
inline constexpr std::array<const char*, 6> kTimeoutFocusItems = {"None",     "Offense",   "Defense",
                                                                  "Pressure", "Fastbreak", "Rebound"};

// Builds the panel for the side that must decide. Leaves `CurrentSide` on the bench side, clears
// `FreeThrowSubstitute` and the skip-once flag as the display does, marks inactive players for
// the game; the music is drawn from `displayRandom`, never the game's stream.
BenchPanelView BuildBenchPanel(Session& s, RandomSource& displayRandom);

// The entries of a strategy list for the game state (the late-game pace entries only when they
// are offered), and the side's stored position in it.
std::vector<std::string> BenchListItems(const Session& s, BenchList list);
int StoredStrategy(const Session& s, int side, BenchList list);
// Stores a chosen position of a strategy list for `side`.
void StoreStrategy(Session& s, int side, BenchList list, int position);

// How far a player is over his real-life usage: 0 none, 1..3.
int UsageOverLevel(const Session& s, int side, int slot);
// The energy cell of a player: energy (with "*" below 80 on the court) and usage mark.
std::string BenchEnergyText(const Session& s, int side, int slot, bool onCourt);

// The panel's place over the court picture: it takes the court's size, 20 twips below its top
// on the half court, over it exactly on the full court; another court size leaves it at
// `previous`'s left and top.
TwipRect BenchPanelPlace(const TwipRect& court, int courtSize, const TwipRect& previous = {});

}  // namespace zo
