/*
 * Turns records into grids of text and reads edited grids back, for the players of a roster block
 * and the teams of a league. A save first builds the grid of the unchanged records, then goes
 * through the rows and stores the numbers that pass their check straight into the records in
 * memory. A value that fails leaves its field as it was and is gathered by Refusals, whose list
 * the save returns for RefusedCellsText. Column tables give the statistics their captions and
 * checks, and their order matters because some cells are checked against a column stored earlier
 * in the same row.
 */
#include "teams/RosterEditing.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

#include "data/League.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RulesRecord.h"
#include "data/TeamRecord.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "teams/RosterSession.h"

namespace zo {
namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A number shown only when above 0 (the grids leave 0 and below blank).
std::string Positive(long long v) { return v > 0 ? CStr(v) : std::string(); }

// Adds the caption row to `rows`, so 12 players give 13 rows. Captions beyond the widths are
// dropped and missing ones stay blank.
EditGrid NewGrid(std::vector<int> widths, const std::vector<std::string>& captions, int rows) {
  EditGrid g;
  g.widths = std::move(widths);
  g.cells.assign(At(rows + 1), std::vector<std::string>(g.widths.size()));
  for (std::size_t c = 0; c < captions.size() && c < g.widths.size(); ++c) g.cells[0][c] = captions[c];
  return g;
}

// Outside the grid this gives a blank instead of failing, so a short row reads as empty text, or
// as 0 through CellNumber. The result refers into the grid and lasts no longer than that cell.
const std::string& Cell(const EditGrid& g, int row, int column) {
  static const std::string kBlank;
  if (row < 0 || row >= g.rows() || column < 0 || column >= static_cast<int>(g.cells[At(row)].size())) return kBlank;
  return g.cells[At(row)][At(column)];
}

// Collects the refused cells of one save. A cell whose text is still the one the grid showed is
// not reported: the record was not changed by the user there (a blank "Ft" of a player without
// a height, say), so there is nothing to tell.
class Refusals {
 public:
  explicit Refusals(const EditGrid& shown) : shown_(shown) {}
  void Refuse(const EditGrid& grid, int row, int column) {
    if (TrimView(Cell(grid, row, column)) == TrimView(Cell(shown_, row, column))) return;
    list_.push_back({row, column, Trim(Cell(grid, row, 0)), Trim(Cell(grid, 0, column))});
  }
  std::vector<RefusedCell> Take() { return std::move(list_); }

 private:
  // Only a reference: the shown grid must outlive this object.
  const EditGrid& shown_;
  std::vector<RefusedCell> list_;
};

// Stores `v` when it lies within lo..hi (tested before rounding); false when refused.
template <class T>
bool StoreInRange(T& field, double v, double lo, double hi) {
  // Written as a negated test so that a NaN is refused too. With 11 as the top, 11.4 is refused
  // although it would round to 11.
  if (!(v >= lo && v <= hi)) return false;
  field = StoreRounded<T>(v);
  return true;
}

}  // namespace

double CellNumber(std::string_view text) { return Val(text); }

std::string RefusedCellsText(const std::vector<RefusedCell>& refused) {
  if (refused.empty()) return {};
  std::string text = "These values were out of range and were not stored:";
  for (const RefusedCell& c : refused) text += "\n" + c.who + ": " + c.caption;
  return text;
}

// ---- biographies ----

EditGrid BiographyGrid(const Session& s, int side, const std::vector<int>& slots) {
  EditGrid g = NewGrid({1400, 1400, 1400, 1400, 850, 350, 350, 750, 750, 1000, 750},
                       {"", "First", "Last", "Short", "Age", " Ft", " In", "        Wt", "       $$$", "College-Year",
                        "Uniform"},
                       static_cast<int>(slots.size()));
  for (int r = 1; r <= static_cast<int>(slots.size()); ++r) {
    const PlayerRecord& p = SidePlayer(s, side, slots[At(r - 1)]);
    auto& row = g.cells[At(r)];
    row[0] = p.ShortName;
    row[1] = RTrim(p.FirstName);
    row[2] = RTrim(p.LastName);
    row[3] = RTrim(p.ShortName);
    row[4] = Positive(p.Age);
    row[5] = Positive(p.HeightFeet);
    row[6] = Positive(p.HeightInches);
    row[7] = Positive(p.Weight);
    row[8] = Positive(p.Salary);
    row[9] = p.CollegeYear;
    row[10] = p.Uniform;
  }
  return g;
}

std::vector<RefusedCell> SaveBiography(Session& s, int side, const std::vector<int>& slots, const EditGrid& grid) {
  // Must be built before the first store: it reads the same records the loop changes, and Refusals
  // compares against what the user was shown.
  const EditGrid shown = BiographyGrid(s, side, slots);
  Refusals refusals(shown);
  for (int r = 1; r <= static_cast<int>(slots.size()) && r < grid.rows(); ++r) {
    PlayerRecord& p = SidePlayer(s, side, slots[At(r - 1)]);
    p.FirstName = FixedText(Cell(grid, r, 1), 15);
    p.LastName = FixedText(Cell(grid, r, 2), 20);
    p.ShortName = FixedText(Cell(grid, r, 3), 15);
    // The last name is already stored here, so a blank short name takes the new one, limited to 15
    // characters. If both are blank it stays blank.
    if (TrimView(p.ShortName).empty()) p.ShortName = FixedText(p.LastName, 15);
    struct Range {
      int column;
      double lo, hi;
    };
    // Takes `auto&` so that StoreInRange rounds to each field's own type. A refused cell leaves
    // its field alone and the row goes on.
    const auto store = [&](auto& field, Range range) {
      if (!StoreInRange(field, CellNumber(Cell(grid, r, range.column)), range.lo, range.hi))
        refusals.Refuse(grid, r, range.column);
    };
    store(p.Age, {4, 0, 255});
    // A blank reads as 0, below the 4 feet asked for here, so the old height stays; in the columns
    // whose range starts at 0 a blank stores 0.
    store(p.HeightFeet, {5, 4, 8});
    store(p.HeightInches, {6, 0, 11});
    store(p.Weight, {7, 0, 500});
    store(p.Salary, {8, 0, 32000});
    p.CollegeYear = FixedText(Cell(grid, r, 9), 2);
    p.Uniform = FixedText(Cell(grid, r, 10), 2);
  }
  return refusals.Take();
}

// ---- positions ----

EditGrid PositionsGrid(const Session& s, int side, const std::vector<int>& slots) {
  EditGrid g = NewGrid({1500, 1500, 1500, 1500}, {"", "Primary", "Secondary", "Spot"}, static_cast<int>(slots.size()));
  // The value is unsigned, so the upper test alone keeps the index within 0 to 5; anything higher
  // shows as blank.
  const auto name = [&](std::uint8_t v) { return v <= 5 ? s.league.PositionNames[v] : std::string(); };
  for (int r = 1; r <= static_cast<int>(slots.size()); ++r) {
    const PlayerRecord& p = SidePlayer(s, side, slots[At(r - 1)]);
    auto& row = g.cells[At(r)];
    row[0] = RTrim(p.LastName) + "," + RTrim(p.FirstName);
    row[1] = name(p.PrimaryPosition);
    row[2] = name(p.SecondaryPosition);
    row[3] = name(p.SpotPosition);
  }
  return g;
}

bool StepPosition(Session& s, int side, int slot, int column) {
  if (slot < 1 || slot > 30) return false;
  PlayerRecord& p = SidePlayer(s, side, slot);
  // Column 0 and columns past 3 give a null pointer and so change nothing. For the others the step
  // goes 4, 5, 0, and a stored value above 5 also goes to 0.
  std::uint8_t* field = column == 1   ? &p.PrimaryPosition
                        : column == 2 ? &p.SecondaryPosition
                        : column == 3 ? &p.SpotPosition
                                      : nullptr;
  if (field == nullptr) return false;
  *field = *field >= 5 ? 0 : static_cast<std::uint8_t>(*field + 1);
  return true;
}

void ClearPositions(Session& s, int side) {
  for (int slot = 1; slot <= 30; ++slot) {
    PlayerRecord& p = SidePlayer(s, side, slot);
    p.PrimaryPosition = 0;
    p.SecondaryPosition = 0;
    p.SpotPosition = 0;
  }
}

// ---- player statistics ----

namespace {

// Decides what happens to a number that is too high: Range refuses it, Attempts lowers it to the
// bounding field, ThirdOfRebounds lowers it to a third of that field. Lowered values are not
// reported as refused.
enum class Limit { Range, Attempts, ThirdOfRebounds };

struct StatColumn {
  const char* caption;
  std::int16_t StatLine::*field;
  Limit limit;
  double hi;                         // Range: 0 .. hi
  std::int16_t StatLine::*bound;     // Attempts, ThirdOfRebounds: the field that limits
};

// A bounding column must stand before the columns it bounds, since a save stores the row from left
// to right: FGA before FGM and 3PA, 3PA before 3PM, FTA before FTM, Reb before Off. An entry added
// here widens the grid and is saved without further code.
constexpr StatColumn kStatColumns[] = {
    {"   G", &StatLine::Games, Limit::Range, 255, nullptr},
    {"  GS", &StatLine::GamesStarted, Limit::Range, 255, nullptr},
    {" Min", &StatLine::Minutes, Limit::Range, 5000, nullptr},
    {"FGA", &StatLine::FieldGoalsAttempted, Limit::Range, 5000, nullptr},
    {"FGM", &StatLine::FieldGoalsMade, Limit::Attempts, 0, &StatLine::FieldGoalsAttempted},
    {"3PA", &StatLine::ThreesAttempted, Limit::Attempts, 0, &StatLine::FieldGoalsAttempted},
    {"3PM", &StatLine::ThreesMade, Limit::Attempts, 0, &StatLine::ThreesAttempted},
    {"FTA", &StatLine::FreeThrowsAttempted, Limit::Range, 5000, nullptr},
    {"FTM", &StatLine::FreeThrowsMade, Limit::Attempts, 0, &StatLine::FreeThrowsAttempted},
    {" Reb", &StatLine::Rebounds, Limit::Range, 5000, nullptr},
    {" Off", &StatLine::OffensiveRebounds, Limit::ThirdOfRebounds, 0, &StatLine::Rebounds},
    {" Ast", &StatLine::Assists, Limit::Range, 5000, nullptr},
    {"  To", &StatLine::Turnovers, Limit::Range, 5000, nullptr},
    {"  St", &StatLine::Steals, Limit::Range, 5000, nullptr},
    {"  Bk", &StatLine::Blocks, Limit::Range, 5000, nullptr},
    {"  Pf", &StatLine::PersonalFouls, Limit::Range, 5000, nullptr},
    {" Dq", &StatLine::Disqualifications, Limit::Range, 255, nullptr},
};
constexpr int kStatColumnCount = static_cast<int>(std::size(kStatColumns));

bool EditLineValid(int line) { return line == 1 || line == 2; }

}  // namespace

int ChooseEditStatLine(int index, const RulesRecord& rules, RosterPrompt& prompt) {
  // Returns before the question below, so a league hiding real stats goes to the replay line
  // without a confirmation.
  if (index == 1 && rules.HideRealStats == 1) {
    prompt.Tell("Not available for leagues hiding real stats!", "Invalid Choice!", MessageKind::Warning);
    return 2;
  }
  if (index == 2) {
    const std::string question = "Confirm, edit REPLAY statistics?";
    if (!prompt.Ask(question, question, false)) return 0;
  }
  return index == 1 || index == 2 ? index : 0;
}

EditGrid PlayerStatsGrid(const Session& s, int side, const std::vector<int>& slots, int line) {
  std::vector<int> widths(At(kStatColumnCount + 1), 562);
  widths.front() = 1650;
  widths.back() = 481;
  std::vector<std::string> captions{""};
  for (const StatColumn& c : kStatColumns) captions.emplace_back(c.caption);
  EditGrid g = NewGrid(std::move(widths), captions, static_cast<int>(slots.size()));
  for (int r = 1; r <= static_cast<int>(slots.size()); ++r) {
    const PlayerRecord& p = SidePlayer(s, side, slots[At(r - 1)]);
    g.cells[At(r)][0] = p.ShortName;
    if (!EditLineValid(line)) continue;
    const StatLine& stats = p.Stats[At(line - 1)];
    for (int c = 1; c <= kStatColumnCount; ++c) g.cells[At(r)][At(c)] = Positive(stats.*kStatColumns[At(c - 1)].field);
  }
  return g;
}

std::vector<RefusedCell> SavePlayerStats(Session& s, int side, const std::vector<int>& slots, int line,
                                         const EditGrid& grid) {
  if (!EditLineValid(line)) return {};
  const EditGrid shown = PlayerStatsGrid(s, side, slots, line);
  Refusals refusals(shown);
  for (int r = 1; r <= static_cast<int>(slots.size()) && r < grid.rows(); ++r) {
    StatLine& stats = SidePlayer(s, side, slots[At(r - 1)]).Stats[At(line - 1)];
    for (int c = 1; c <= kStatColumnCount; ++c) {
      const StatColumn& column = kStatColumns[At(c - 1)];
      const double v = CellNumber(Cell(grid, r, c));
      std::int16_t& field = stats.*column.field;
      if (column.limit == Limit::Range) {
        // A refused value leaves the old one in the record, and that then bounds the columns that
        // depend on it: refuse an FGA of 6000 over a stored 800, and FGM is held to 800.
        if (!StoreInRange(field, v, 0, column.hi)) refusals.Refuse(grid, r, c);
        continue;
      }
      // The limit is read now, after the earlier columns of the row were stored. A count
      // cannot be negative, so a number below 0 is refused as the ranges refuse theirs.
      const std::int16_t bound = stats.*column.bound;
      if (!(v >= 0)) {
        refusals.Refuse(grid, r, c);
      } else if (v > bound) {
        // With 10 rebounds an entry of 12 offensive ones becomes Int(3.33) = 3, while 7 is not
        // above 10 and is stored as typed. With 400 FGA an FGM of 450 becomes 400.
        field = column.limit == Limit::Attempts ? bound : static_cast<std::int16_t>(Int(bound * 0.333));
      } else {
        field = StoreRounded<std::int16_t>(v);
      }
    }
  }
  return refusals.Take();
}

// ---- team statistics ----

namespace {

// BelowPrevious wants less than the column to its left, not equal to it; WinsLosses wants less
// than 100. Unlike the player limits, these refuse a value and do not lower it.
enum class TeamCheck { Count, BelowPrevious, WinsLosses };

struct TeamColumn {
  const char* caption;
  TeamCheck check;
};

// Entry c - 1 describes the column that VisitTeamColumns visits as c, so this order must match
// TeamCounts, followed by wins and losses.
constexpr TeamColumn kTeamColumns[] = {
    {"FGA", TeamCheck::Count},      {"FGM", TeamCheck::BelowPrevious}, {"F3A", TeamCheck::Count},
    {"F3M", TeamCheck::BelowPrevious}, {"FTA", TeamCheck::Count},      {"FTM", TeamCheck::BelowPrevious},
    {"Reb", TeamCheck::Count},      {"Off", TeamCheck::BelowPrevious}, {"Ast", TeamCheck::Count},
    {" St", TeamCheck::Count},      {" Bk", TeamCheck::Count},         {" To", TeamCheck::Count},
    {" Pf", TeamCheck::Count},      {" Wins", TeamCheck::WinsLosses},  {"Losses", TeamCheck::WinsLosses},
};
constexpr int kTeamColumnCount = static_cast<int>(std::size(kTeamColumns));

// The count fields of columns 1 to 13 in column order; the real totals and the replay season's
// line name them alike.
template <class T>
auto TeamCounts(T& t) {
  // The array takes its element type from the first field, so the others must share it. For a
  // const team the pointers are to const, which lets the grid and the save use the same list.
  return std::array<decltype(&t.FieldGoalsAttempted), 13>{&t.FieldGoalsAttempted, &t.FieldGoalsMade, &t.ThreesAttempted, &t.ThreesMade, &t.FreeThrowsAttempted,
          &t.FreeThrowsMade,      &t.Rebounds,       &t.OffensiveRebounds, &t.Assists,  &t.Steals,
          &t.Blocks,              &t.Turnovers,      &t.PersonalFouls};
}

std::size_t TeamElement(std::string_view type) { return type == "D" ? 1 : 0; }

// Reads or writes one team's columns 1 to 15 through `visit(column, field)`.
template <class Team, class Visit>
void VisitTeamColumns(Team& team, int editLine, std::string_view type, Visit visit) {
  const std::size_t k = TeamElement(type);
  const auto counts = editLine == 1 ? TeamCounts(team.RealTotals[k]) : TeamCounts(team.Stats[k]);
  // The ascending order is part of the contract: SaveTeamStats checks a column against the one
  // visited before it.
  for (int c = 1; c <= 13; ++c) visit(c, *counts[At(c - 1)]);
  // Wins and losses have no element for the type, so editing them in the opponents' grid changes
  // the same fields as in the team's own.
  if (editLine == 1) {
    visit(14, team.RealWins);
    visit(15, team.RealLosses);
  } else {
    visit(14, team.Wins);
    visit(15, team.Losses);
  }
}

}  // namespace

std::vector<int> TeamStatsTeams(const League& league) {
  // 1-based like the exchange loop below, whose exact order is the one the teams are listed in.
  std::vector<int> numbers{0};
  std::vector<std::string> names{""};
  for (int team = 1; team <= kLeagueTeamSlots && At(team) < league.TeamTable.size(); ++team) {
    if (league.TeamTable[At(team)].InLeague != 1) continue;
    numbers.push_back(team);
    names.push_back(league.TeamTable[At(team)].City);
  }
  const std::size_t n = numbers.size() - 1;
  // The comparison looks reversed, but the full inner loop gives ascending order: for B, A the
  // first pass leaves both, and the second finds A below B and swaps them. Starting j at i + 1
  // would sort descending.
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= n; ++j)
      if (names[i] < names[j]) {
        std::swap(names[i], names[j]);
        std::swap(numbers[i], numbers[j]);
      }
  numbers.erase(numbers.begin());
  return numbers;
}

EditGrid TeamStatsGrid(const League& league, const std::vector<int>& teams, int editLine, std::string_view type) {
  std::vector<int> widths(At(kTeamColumnCount + 1), 700);
  widths.front() = 1600;
  std::vector<std::string> captions{""};
  for (const TeamColumn& c : kTeamColumns) captions.emplace_back(c.caption);
  EditGrid g = NewGrid(std::move(widths), captions, static_cast<int>(teams.size()));
  for (int r = 1; r <= static_cast<int>(teams.size()); ++r) {
    const TeamRecord& team = league.TeamTable[At(teams[At(r - 1)])];
    auto& row = g.cells[At(r)];
    row[0] = RTrim(team.City);
    if (!EditLineValid(editLine)) continue;
    VisitTeamColumns(team, editLine, type, [&](int c, const auto& field) { row[At(c)] = Positive(field); });
  }
  return g;
}

std::vector<RefusedCell> SaveTeamStats(League& league, const std::vector<int>& teams, int editLine,
                                       std::string_view type, const EditGrid& grid) {
  if (!EditLineValid(editLine)) return {};
  const EditGrid shown = TeamStatsGrid(league, teams, editLine, type);
  Refusals refusals(shown);
  for (int r = 1; r <= static_cast<int>(teams.size()) && r < grid.rows(); ++r) {
    TeamRecord& team = league.TeamTable[At(teams[At(r - 1)])];
    double previous = 0;  // the field stored (or kept) by the column before
    VisitTeamColumns(team, editLine, type, [&](int c, auto& field) {
      using Field = std::remove_reference_t<decltype(field)>;
      const double v = CellNumber(Cell(grid, r, c));
      const double largest = static_cast<double>(std::numeric_limits<Field>::max());
      // The top is the field type's own maximum, so the rounded number always fits the field.
      bool ok = v >= 0 && v <= largest;
      switch (kTeamColumns[At(c - 1)].check) {
        case TeamCheck::Count: break;
        case TeamCheck::BelowPrevious: ok = ok && v < previous; break;
        case TeamCheck::WinsLosses: ok = ok && v < 100; break;
      }
      if (ok)
        field = StoreRounded<Field>(v);
      else
        refusals.Refuse(grid, r, c);
      // Takes the field and not the typed number: if an FGA of -5 is refused over a stored 7000,
      // FGM is tested against 7000, so 6999 is stored and 7000 refused.
      previous = static_cast<double>(field);
    });
  }
  return refusals.Take();
}

std::string TeamStatsTitle(int editLine) {
  if (editLine == 1) return "Modify REAL Team Stats";
  if (editLine == 2) return "Modify REPLAY Team Stats";
  return {};
}

}  // namespace zo
