/*
 * Turns the session into the text grids and matchup lists of the strategy window, and applies
 * clicks on the grids straight to the players' game settings. A builder first fixes which roster
 * slot sits in which row, keeps that in the view's rowSlots, and fills the cells from it. The
 * click functions take the same view back and find the player through RowSlot, so a click hits the
 * man who was drawn even if the line-up has changed since. Coverages and double teams live on the
 * opposing player's record, positioning and style on the own player's. A click leaves the view as
 * it was, so the caller has to build it again.
 */
#include "game/plays/StrategyGrids.h"

#include <algorithm>
#include <cmath>

#include "data/NumText.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

bool IsSide(int side) { return side == 1 || side == 2; }
// Gives 1 for anything but 1, so an invalid side would pass as a real one; callers check IsSide
// first.
int Other(int side) { return side == 1 ? 2 : 1; }
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The measure by which the bench is ordered, most first.
int TimeMeasure(int tenths, BenchTimeMeasure measure) {
  // Negative times count as 0. With 1234 tenths the quotient is 20.57, which the capped measure
  // rounds to 21 and the truncating one cuts to 20. From 3570 tenths up (59.5 rounds to 60) the
  // capped measure gives the same 60, so such players tie.
  const double t = std::max(0, tenths);
  switch (measure) {
    case BenchTimeMeasure::RoundedMinutes: return WholeMinutes(std::max(0, tenths));
    case BenchTimeMeasure::CappedSixSeconds: return std::min(60, static_cast<int>(std::floor(t / 60.0 + 0.5)));
    case BenchTimeMeasure::SixSeconds: return static_cast<int>(std::floor(t / 60.0));
  }
  return 0;
}

bool OnCourtAnywhere(const Session& s, int side, int slot) {
  // The slot must be a real one (1 or more): an empty position could otherwise match it.
  for (int position = 1; position <= 5; ++position)
    if (OnCourt(s, side, position) == slot) return true;
  return false;
}

// Gives all 31 rows their full width at once, so the builders can write cells by index and rows
// without a player stay as empty strings.
StrategyGridView EmptyGrid(int columns) {
  StrategyGridView v;
  v.columns = columns;
  v.cells.assign(kStrategyGridRows, std::vector<std::string>(At(columns)));
  return v;
}

// Column 0 of the own side's grids: the position (rows 1..5) in three characters, the name.
std::string OwnNameCell(const Session& s, int side, int row, int slot) {
  // Padding before cutting keeps names aligned: "C" becomes "C  " and "PG" becomes "PG ". Bench
  // rows get three blanks instead.
  const std::string position =
      row >= 1 && row <= 5 ? Left(s.league.PositionAbbreviations[At(row)] + "   ", 3) : std::string(3, ' ');
  const std::string name = slot > 0 ? RTrim(SidePlayer(s, side, slot).ShortName) : std::string();
  return position + name;
}

void SetRowsShown(const Session& s, int side, StrategyGridView& v) {
  // Slot 0 fails the range test in StrategyGridRowShown, so rows without a player end up hidden.
  for (int row = 1; row < kStrategyGridRows; ++row) v.shown[At(row)] = StrategyGridRowShown(s, side, v.rowSlots[At(row)]);
}

// The slot of a grid row, 0 for the heading row, a row outside the grid or no player.
int RowSlot(const StrategyGridView& grid, int row) {
  if (row < 1 || row >= kStrategyGridRows) return 0;
  return grid.rowSlots[At(row)];
}

}  // namespace

std::array<int, kStrategyGridRows> StrategyGridRowSlots(const Session& s, int side, BenchTimeMeasure measure) {
  std::array<int, kStrategyGridRows> slots{};
  if (!IsSide(side)) return slots;
  // An empty position leaves 0 in its row; the bench does not move up to fill it.
  for (int position = 1; position <= 5; ++position) slots[At(position)] = std::max(0, OnCourt(s, side, position));
  std::vector<int> bench;
  for (int slot = 1; slot <= 30; ++slot)
    if (!OnCourtAnywhere(s, side, slot) && IsOwnPlayer(s, side, slot)) bench.push_back(slot);
  // The sort has to be stable, because players with equal measures must keep the ascending slot
  // order in which they were collected.
  std::stable_sort(bench.begin(), bench.end(), [&](int a, int b) {
    return TimeMeasure(s.game.Player(side, a).PlayingTimes, measure) >
           TimeMeasure(s.game.Player(side, b).PlayingTimes, measure);
  });
  // Rows 6..30 take at most 25 bench players. When a position on court is empty the bench can be
  // longer than that, and those with the least time are left out.
  for (std::size_t i = 0; i < bench.size() && 6 + i < slots.size(); ++i) slots[6 + i] = bench[i];
  return slots;
}

bool StrategyGridRowShown(const Session& s, int side, int slot) {
  if (!IsSide(side) || slot < 1 || slot > 30) return false;
  return IsOwnPlayer(s, side, slot) && s.Rosters[At(side)].InactivePlayerFlags[At(slot)] != 1;
}

std::string GridCoverageName(int code) {
  // Eight dashes keep the normal coverage apart from code 0, whose own text is six dashes.
  if (code == 3) return "--------";
  return code >= 0 && code <= 6 ? kCoverageNames[At(code)] : std::string();
}

std::string DoubleTeamText(int value) { return value == 1 ? "Yes" : "----"; }

std::array<std::string, 6> CoverageCells(const Session& s, int side, int slot) {
  // The settings of `side`'s defense are stored with the man being guarded, hence the other side's
  // player. The slot is not checked here, so callers pass one taken from a filled row.
  const GamePlayer& him = s.game.Player(Other(side), slot);
  return {GridCoverageName(him.InsideCoverages),  GridCoverageName(him.OutsideCoverages),
          GridCoverageName(him.ThreeCoverages),   DoubleTeamText(him.InsideDoubleTeams),
          DoubleTeamText(him.OutsideDoubleTeams), DoubleTeamText(him.ThreeDoubleTeams)};
}

StrategyGridView BuildCoverageGrid(const Session& s, int side) {
  StrategyGridView v = EmptyGrid(14);
  if (!IsSide(side)) return v;
  static constexpr std::array<const char*, 14> kHeadings = {"",   "",   "Off", "In",    "Out",  "Drv",   "3",
                                                            "Pa", "In", "Out", "Three", "2xIn", "2xOut", "2x3"};
  for (int column = 0; column < 14; ++column) v.cells[0][At(column)] = kHeadings[At(column)];
  const int opponent = Other(side);
  // The rows belong to the opponent, while `side` stays the defending side whose settings fill the
  // last six columns.
  v.rowSlots = StrategyGridRowSlots(s, opponent, BenchTimeMeasure::RoundedMinutes);
  SetRowsShown(s, opponent, v);
  static constexpr std::array<const char*, 6> kPositions = {"", "PG", "G", "F", "PF", "C"};
  for (int row = 1; row < kStrategyGridRows; ++row) {
    auto& cells = v.cells[At(row)];
    if (row <= 5) cells[0] = kPositions[At(row)];
    const int slot = v.rowSlots[At(row)];
    if (slot < 1) continue;
    const PlayerRecord& p = SidePlayer(s, opponent, slot);
    cells[1] = RTrim(p.ShortName);
    // Scales the rating to tens, rounded and at most 10: 84 gives 8.9 and shows 8, 87 gives 9.2
    // and shows 9, and 95 or more shows 10.
    cells[2] = std::to_string(std::min(10, static_cast<int>(std::floor(p.OffenseRating / 10.0 + 0.5))));
    cells[3] = std::to_string(p.InsideRating);
    cells[4] = std::to_string(p.OutsideRating);
    cells[5] = std::to_string(p.DriveRating);
    cells[6] = std::to_string(p.ThreeRating);
    cells[7] = std::to_string(std::min(10, static_cast<int>(p.PassingRating)));
    const auto covered = CoverageCells(s, side, slot);
    // The six texts fill columns 8..13, the last of the 14; a change in the width or column order
    // must be made here, in kHeadings and in CoverageGridReleased together.
    std::copy(covered.begin(), covered.end(), cells.begin() + 8);
  }
  return v;
}

bool CoverageGridReleased(Session& s, int side, const StrategyGridView& grid, int row, int column) {
  const int slot = RowSlot(grid, row);
  if (!IsSide(side) || slot < 1 || slot > 30 || column < 8 || column > 13) return false;
  GamePlayer& him = s.game.Player(Other(side), slot);
  // Must stand in the same order as the texts of CoverageCells, since column 8 picks entry 0 and
  // column 13 entry 5. Otherwise a click would change another setting than the one shown.
  std::int16_t* values[6] = {&him.InsideCoverages,   &him.OutsideCoverages,   &him.ThreeCoverages,
                             &him.InsideDoubleTeams, &him.OutsideDoubleTeams, &him.ThreeDoubleTeams};
  std::int16_t& value = *values[column - 8];
  ++value;
  // Coverages run 1..6 and wrap from 6 to 1, so a player at code 0 moves to 1 and clicks never
  // bring him back to 0. Double teams go from 1 through 2 to 0.
  if (column <= 10 && value > 6) value = 1;
  if (column >= 11 && value > 1) value = 0;
  return true;
}

StrategyGridView BuildOffenseGrid(const Session& s, int side) {
  StrategyGridView v = EmptyGrid(3);
  v.cells[0] = {"Offense", "Inside%", " Now"};
  if (!IsSide(side)) return v;
  v.rowSlots = StrategyGridRowSlots(s, side, BenchTimeMeasure::CappedSixSeconds);
  SetRowsShown(s, side, v);
  static constexpr std::array<const char*, 4> kPositionings = {"Real", "Inside", "Outside", "Three"};
  for (int row = 1; row < kStrategyGridRows; ++row) {
    const int slot = v.rowSlots[At(row)];
    auto& cells = v.cells[At(row)];
    // Written before the slot test, so an empty court position still shows its abbreviation.
    cells[0] = OwnNameCell(s, side, row, slot);
    if (slot < 1) continue;
    cells[1] = std::to_string(SidePlayer(s, side, slot).RealInsidePct);
    const int positioning = s.game.Player(side, slot).PreferredPositionings;
    cells[2] = positioning >= 0 && positioning <= 3 ? kPositionings[At(positioning)] : "";
  }
  return v;
}

bool OffenseGridClicked(Session& s, int side, const StrategyGridView& grid, int row) {
  const int slot = RowSlot(grid, row);
  if (!IsSide(side) || slot < 1 || slot > 30) return false;
  std::int16_t& positioning = s.game.Player(side, slot).PreferredPositionings;
  ++positioning;
  if (positioning > 3) positioning = 0;
  // Comes after the increment: without the three-point shot a player at 2 reaches 3 and goes on to
  // 0 in the same click.
  if (positioning == 3 && Rules(s).ThreePointShot == 0) positioning = 0;
  return true;
}

StrategyGridView BuildSafeGrid(const Session& s, int side) {
  StrategyGridView v = EmptyGrid(2);
  v.cells[0] = {"", "Style"};
  if (!IsSide(side)) return v;
  v.rowSlots = StrategyGridRowSlots(s, side, BenchTimeMeasure::SixSeconds);
  SetRowsShown(s, side, v);
  for (int row = 1; row < kStrategyGridRows; ++row) {
    const int slot = v.rowSlots[At(row)];
    auto& cells = v.cells[At(row)];
    cells[0] = OwnNameCell(s, side, row, slot);
    // Any value other than 1 reads as "Normal".
    if (slot >= 1) cells[1] = s.game.Player(side, slot).SafeDefenseFlags == 1 ? "Safe" : "Normal";
  }
  return v;
}

bool SafeGridClicked(Session& s, int side, const StrategyGridView& grid, int row) {
  const int slot = RowSlot(grid, row);
  if (!IsSide(side) || slot < 1 || slot > 30) return false;
  std::int16_t& style = s.game.Player(side, slot).SafeDefenseFlags;
  if (style == 0) style = 1;
  else if (style == 1) style = 0;
  return true;
}

// Besides building the view this can write to the game, which is why the session is not const:
// under a zone the stored matchups are replaced by 1..5 in order, and the earlier man-to-man
// pairing is not kept.
MatchupListsView BuildMatchupLists(Session& s, int side) {
  MatchupListsView v;
  if (!IsSide(side)) return v;
  Game& g = s.game;
  GameSide& own = g.Side(side);
  const int opponent = Other(side);
  const bool zone = own.DefenseTypes > 0;
  if (zone)
    for (int k = 1; k <= 5; ++k) own.DefensiveMatchups[At(k)] = static_cast<std::int16_t>(k);
  const auto& abbreviations = s.league.PositionAbbreviations;
  for (int k = 1; k <= 5; ++k) {
    std::string offense = abbreviations[At(k)];
    const int attacker = OnCourt(s, opponent, k);
    if (attacker > 0) offense += " " + Trim(SidePlayer(s, opponent, attacker).LastName);
    v.offense[At(k - 1)] = offense;

    // Entry k holds the court position of the defender who takes the attacker at position k. If
    // entry 1 is 2, the first row shows the own man at position 2 with a star, as 2 differs from
    // 1.
    const int d = own.DefensiveMatchups[At(k)];
    if (d < 1 || d > 5) continue;  // a damaged set shows an empty row; Ok refuses it
    const int defender = std::max(0, OnCourt(s, side, d));
    const PlayerRecord& p = SidePlayer(s, side, defender);
    // Cuts from the right, so short abbreviations are right-aligned in two characters: "C" becomes
    // " C".
    std::string text = Right("   " + abbreviations[At(d)], 2) + " " + Trim(p.LastName) +
                       Str(static_cast<int>(p.DefenseOutsideRating)) + "/" +
                       Str(static_cast<int>(p.DefenseInsideRating));
    if (d != k) text = "*" + text;
    v.defense[At(k - 1)] = text;
  }
  // In "DEFENSE-CALL" the flags all keep their default of false, so the box for the computer's
  // matchups is hidden as well as the controls being locked.
  if (g.GameState != "DEFENSE-CALL") {
    v.defenderListEnabled = true;
    v.matchByPositionEnabled = true;
    if (Rules(s).HumanComputerMatchups == 1) {
      v.computerSuggestEnabled = true;
      v.computerMatchupsShown = true;
      const int team = s.SideTeams[At(side)];
      const auto& plans = s.league.GamePlans;
      v.computerMatchupsChecked =
          team >= 0 && At(team) < plans.size() && plans[At(team)].ComputerMatchups == 1;
    }
  }
  // Has to follow the block above to override it. Matching by position and the computer's box are
  // left as they were set there.
  if (zone) {
    v.defenderListEnabled = false;
    v.computerSuggestEnabled = false;
  }
  return v;
}

bool MatchupsArePermutation(const Session& s, int side) {
  if (!IsSide(side)) return false;
  const auto& matchups = s.game.Side(side).DefensiveMatchups;
  // Looks for each position among the five entries. Five entries that name five positions cannot
  // repeat one, so no separate test for duplicates is needed: 1, 2, 3, 4, 4 fails because 5 is not
  // found.
  for (int position = 1; position <= 5; ++position) {
    bool named = false;
    for (int k = 1; k <= 5; ++k) named = named || matchups[At(k)] == position;
    if (!named) return false;
  }
  return true;
}

}  // namespace zo
