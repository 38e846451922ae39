/*
 * Turns the league's player file into a filtered, sortable and printable list. SelectPlayers tests
 * each player against the filters and yields indexes in file order, and DatabaseTable lays these
 * out as rows whose cells are worked out on demand. DisplayDatabaseData joins the two steps and
 * leaves the indexes in the list state, from which the next Combo Search builds on. Sorting,
 * printing and the CSV grid all need a table that has been built, and they fill in the cells still
 * absent. Heading presses and the minimum boxes write into the settings record, so a later refresh
 * can restore them.
 */
#include "reports/DatabaseSelection.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include "data/League.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/ReportFile.h"
#include "data/SettingsFile.h"
#include "data/SortedTeamList.h"
#include "reports/TeamChoice.h"
#include "session/Session.h"
#include "teams/GridSort.h"

namespace zo {

namespace {

// Highest team number that "All Teams" and the divisions can choose. It lies below the free agent
// number 999, so neither choice marks the free agents.
constexpr int kLeagueSlots = 720;

// The player entries of the file: 1 to the player count, as far as the table holds them.
int ListablePlayers(const League& league) {
  // Entry 0 is not a player, so a table of 501 entries holds 500. An empty table gives -1 here,
  // which the clamp below turns into 0.
  const int held = static_cast<int>(league.PlayerDatabase.size()) - 1;
  return std::max(0, std::min(league.PlayerCount, held));
}

// Whether the trimmed name starts with the typed text (as typed, blanks included), ignoring case.
bool PrefixMatches(const std::string& name, const std::string& typed) {
  // A box left blank lets every name pass.
  if (TrimView(typed).empty()) return true;
  // The name is cut to the typed length before comparing: "mc" matches "McHale", while "Jo " with
  // its blank does not match "Joe".
  const std::string start = Left(Trim(name), static_cast<long long>(Len(typed)));
  return UCase(start) == UCase(typed);
}

// A year box: a bound only from 1870 to 2100.
std::optional<double> YearBound(const std::string& text) {
  // Text outside the range sets no bound at all: "85" is ignored and does not become the year 85.
  const double y = Val(text);
  if (y >= 1870 && y <= 2100) return y;
  return std::nullopt;
}

std::string PositionsText(const PlayerRecord& p, const std::array<std::string, 6>& abbreviations) {
  // A position number outside 0 to 5 gives empty text, so a bad record cannot index past the six
  // abbreviations.
  auto abbreviation = [&](int k) -> std::string {
    return k >= 0 && k <= 5 ? abbreviations[static_cast<std::size_t>(k)] : std::string();
  };
  std::string text = abbreviation(p.PrimaryPosition);
  // Position 0 means there is no second or third position, so neither its dash nor its
  // abbreviation is added.
  if (p.SecondaryPosition != 0) text += "-" + abbreviation(p.SecondaryPosition);
  if (p.SpotPosition != 0) text += "-" + abbreviation(p.SpotPosition);
  return text + "  ";
}

std::string TeamText(const League& league, const PlayerRecord& p) {
  const int team = DatabaseRowTeam(p);
  if (team == kDatabaseFreeAgentTeam) {
    // A free agent shows the original team when that name has at least two characters, otherwise
    // "FA".
    const std::string original = Trim(p.OriginalTeam);
    return Len(original) >= 2 ? original : "FA";
  }
  // A released player (team + 1000) counts as team 0 here, like any number out of range.
  if (team >= static_cast<int>(league.TeamTable.size())) return "";
  return FixedText(league.TeamTable[static_cast<std::size_t>(team)].Abbreviation, 3);
}

}  // namespace

// ---- teams ----

DatabaseTeamList BuildDatabaseTeamList(const League& league) {
  // The order of the entries is a contract with DatabaseTeamSelection, which finds the kind of
  // choice from the position alone: 0 all teams, 1 to 36 divisions, then the teams, and the free
  // agents last.
  DatabaseTeamList list;
  list.entries.push_back("All Teams");
  for (const std::string& name : league.RulesRecord.DivisionNames) list.entries.push_back(RTrim(name));
  for (const TeamListLine& line : SortedTeamList(league.TeamTable)) {
    // Number and city are added in step, so that a list position can be turned back into a team
    // number.
    list.sortedTeams.push_back(line.team);
    list.entries.push_back(line.city);
  }
  list.entries.push_back("Free Agents Only");
  return list;
}

DatabaseTeamSet DatabaseTeamSelection(const League& league, const DatabaseTeamList& list, int position) {
  DatabaseTeamSet set{};
  // With 30 teams the list has 68 entries: positions 37 to 66 are sortedTeams[0] to [29], and 67
  // is the free agents. A position outside the list returns an empty set.
  const int last = static_cast<int>(list.entries.size()) - 1;
  if (position == 0) {
    for (int t = 1; t <= kLeagueSlots; ++t) set[static_cast<std::size_t>(t)] = 1;
  } else if (position >= 1 && position <= 36) {
    // Every slot of the division, its eight further slots from 433 on included.
    for (int t = 1; t <= kLeagueSlots; ++t)
      if (league.Structure.TeamDivisions[static_cast<std::size_t>(t)] == position) set[static_cast<std::size_t>(t)] = 1;
  } else if (position == last) {
    set[kDatabaseFreeAgentTeam] = 1;
  } else if (position > 36 && position - 37 < static_cast<int>(list.sortedTeams.size())) {
    const int team = list.sortedTeams[static_cast<std::size_t>(position - 37)];
    if (team >= 0 && team < kDatabaseTeamSetSize) set[static_cast<std::size_t>(team)] = 1;
  }
  return set;
}

int RestoredDatabaseTeamChoice(int stored, const RulesRecord& rules) { return ListedTeamChoice(stored, rules); }

DatabaseTeamSet ChooseDatabaseTeam(SettingsRecord& settings, const League& league, const DatabaseTeamList& list,
                                   int position) {
  settings.DatabaseTeamFilter = Saturate<std::int16_t>(position);
  return DatabaseTeamSelection(league, list, position);
}

// ---- the other controls ----

int DatabaseReportNumber(int stored) { return stored >= 1 && stored <= 100 ? stored : 1; }

int PlayersMenuReport(std::string_view caption) {
  std::string plain;
  // Access keys are dropped first, so "&Basic" finds "Basic". The comparison after that is exact,
  // including case.
  for (char ch : caption)
    if (ch != '&') plain += ch;
  static constexpr std::pair<const char*, int> kEntries[] = {
      {"Expanded", 1},   {"Basic", 2},      {"Per Game", 3}, {"Per 48 Minutes", 4}, {"Home Games", 5},
      {"Road Games", 6}, {"High Games", 7}, {"Shooting", 8}, {"Ratings", 10},       {"Real vs Replay", 11}};
  for (const auto& [name, report] : kEntries)
    if (plain == name) return report;
  return 0;
}

std::vector<std::string> DatabaseMinimumStatEntries(const RulesRecord& rules) {
  // Four periods of 12 minutes give "Per 48". The order of the entries must match the minimumStat
  // values 0, 1 and 2 that SelectPlayers tests.
  return {"Season Total", "Per Game", "Per " + std::to_string(rules.MinutesPerPeriod * rules.PeriodsPerGame)};
}

bool StoreDatabaseMinimum(SettingsRecord& settings, DatabaseMinimumBox box, std::string& text) {
  double v = Val(text);
  // Only a negative number rewrites the box. Text without a number is stored as 0 but stays in the
  // box as typed.
  const bool replaced = v < 0;
  if (replaced) {
    text = "0";
    v = 0;
  }
  switch (box) {
    case DatabaseMinimumBox::Games: settings.DatabaseMinimumGames = StoreRounded<std::uint8_t>(v); break;
    case DatabaseMinimumBox::Minutes: settings.DatabaseMinimumMinutes = StoreRounded<std::int16_t>(v); break;
    case DatabaseMinimumBox::MinutesPerGame: settings.DatabaseMinMinutesPerGame = v; break;
    case DatabaseMinimumBox::Points: settings.DatabaseMinPointsPerGame = v; break;
    case DatabaseMinimumBox::Rebounds: settings.DatabaseMinReboundsPerGame = v; break;
    case DatabaseMinimumBox::Assists: settings.DatabaseMinAssistsPerGame = v; break;
    case DatabaseMinimumBox::Steals: settings.DatabaseMinStealsPerGame = v; break;
    case DatabaseMinimumBox::Blocks: settings.DatabaseMinBlocksPerGame = v; break;
  }
  return replaced;
}

int FindDatabasePlayer(const League& league, const std::string& name) {
  const std::string wanted = Trim(name);
  const int count = ListablePlayers(league);
  for (int i = 1; i <= count; ++i) {
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(i)];
    // This builds the name in the same way as the table's name cell, so a listed name finds its
    // record again. When several records share a name, the first one in the file is returned.
    if (Trim(p.LastName) + "," + Trim(p.FirstName) == wanted) return i;
  }
  return 0;
}

// ---- selection ----

int DatabaseRowTeam(const PlayerRecord& p) { return p.TeamNumber > 999 || p.TeamNumber < 0 ? 0 : p.TeamNumber; }

bool DatabaseRowDerivesDefense(const PlayerRecord& p) {
  // The bases are used when the marker is not set, or when it is set but both ratings are 0 and
  // some base is not. Ratings 0 and 0 with bases 3 and 0 take the bases; ratings 0 and 2 are kept.
  return p.DefenseRatingsMarker != PlayerRecord::kDefenseRatingsDone ||
         (p.DefenseOutsideRating == 0 && p.DefenseInsideRating == 0 &&
          (p.OutsideDefenseBase != 0 || p.InsideDefenseBase != 0));
}

std::vector<int> SelectPlayers(const League& league, const DatabaseFilters& f, int line, const std::vector<int>& previous) {
  const int count = ListablePlayers(league);
  // One flag for each player index makes the Combo Search test a single lookup, however long the
  // previous list is.
  std::vector<char> before;
  if (f.combo) {
    before.assign(static_cast<std::size_t>(count) + 1, 0);
    // Indexes beyond the present player count are dropped, since the earlier list may come from a
    // longer file.
    for (int p : previous)
      if (p >= 1 && p <= count) before[static_cast<std::size_t>(p)] = 1;
  }
  DatabaseTeamSet teams = f.teams;
  // The check box alone decides about free agents, replacing whatever the team choice put into
  // this slot.
  teams[kDatabaseFreeAgentTeam] = f.freeAgents ? 1 : 0;

  const double minGames = Val(f.minimumGames), minMinutes = Val(f.minimumMinutes);
  const std::optional<double> firstYear = YearBound(f.firstYear), lastYear = YearBound(f.lastYear);
  // When all three name boxes are blank, the trimming and case work is skipped for every player.
  const bool anyName = !TrimView(f.firstName).empty() || !TrimView(f.lastName).empty() || !TrimView(f.college).empty();
  const RulesRecord& rules = league.RulesRecord;
  const double gameLength = static_cast<double>(rules.MinutesPerPeriod) * rules.PeriodsPerGame;
  // The order here must match the values array in the loop: minutes, points, rebounds, assists,
  // blocks, steals.
  const double minimums[6] = {Val(f.minMinutes), Val(f.minPoints),  Val(f.minRebounds),
                              Val(f.minAssists), Val(f.minBlocks), Val(f.minSteals)};
  const std::size_t statLine = line == 1 ? 0 : 1;

  std::vector<int> listed;
  for (int i = 1; i <= count; ++i) {
    // Earlier players are taken before any test and in the same pass, so the result stays in file
    // order and no player appears twice.
    if (f.combo && before[static_cast<std::size_t>(i)]) {
      listed.push_back(i);
      continue;
    }
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(i)];
    const StatLine& s = p.Stats[statLine];
    const int team = DatabaseRowTeam(p);
    // The row team lies between 0 and 999, so it always fits the set. Team 0, which also stands
    // for numbers out of range such as 1012, is never listed here, even if its slot is set.
    if (teams[static_cast<std::size_t>(team)] == 0 || team < 1 || p.RecordNumber < 1) continue;
    if (p.SeasonYear < 1800 || p.SeasonYear > 2050) continue;
    if (TrimView(p.FirstName).empty() && TrimView(p.LastName).empty()) continue;
    if (f.position > 0 && p.PrimaryPosition != f.position) continue;
    // A minimum of 0 or a blank box sets no limit, and a player who exactly reaches the minimum
    // passes.
    if (minGames > 0 && minGames > s.Games) continue;
    if (minMinutes > 0 && minMinutes > s.Minutes) continue;
    if (anyName && (!PrefixMatches(p.FirstName, f.firstName) || !PrefixMatches(p.LastName, f.lastName) ||
                    !PrefixMatches(p.School, f.college)))
      continue;
    if (firstYear && *firstYear > p.SeasonYear) continue;
    if (lastYear && *lastYear < p.SeasonYear) continue;
    // The totals are divided by d before the comparison. With 2400 minutes and a 48 minute game d
    // is 50, so 1000 points count as 20. When d stays 0, as with no choice, no games or no game
    // length, the six minimums are not tested and nothing is divided by zero.
    double d = 0;
    if (f.minimumStat == 0) d = 1;
    else if (f.minimumStat == 1) d = s.Games;
    else if (f.minimumStat == 2) d = gameLength == 0 ? 0 : s.Minutes / gameLength;
    if (d > 0) {
      const double values[6] = {static_cast<double>(s.Minutes), static_cast<double>(s.Points()),
                                static_cast<double>(s.Rebounds), static_cast<double>(s.Assists),
                                static_cast<double>(s.Blocks), static_cast<double>(s.Steals)};
      bool short_ = false;
      // The loop ends at the first minimum that is missed; minimums of 0 are passed over.
      for (int k = 0; k < 6 && !short_; ++k) short_ = minimums[k] > 0 && values[k] / d < minimums[k];
      if (short_) continue;
    }
    listed.push_back(i);
  }
  return listed;
}

// ---- the table ----

void DatabaseTable::Build(const League& league, const SettingsRecord& settings, int report, const DatabaseChecks& checks,
                          int line, std::vector<int> players) {
  league_ = &league;
  report_ = report;
  columns_ = DatabaseColumns(settings, report, checks);
  hideRealStats_ = league.RulesRecord.HideRealStats == 1;
  // The context starts afresh so that nothing from the previous report remains, above all the
  // pointer to the efficiency object, which is destroyed just below.
  context_ = DatabaseCellContext{};
  context_.line = line;
  context_.salaryDisplay = league.RulesRecord.SalaryDisplay;
  context_.league = &league;
  per_.reset();
  // The efficiency rating adds up the league once for the whole list.
  if (std::any_of(columns_.begin(), columns_.end(), [](const DatabaseColumn& c) { return c.category == 281; })) {
    per_.emplace(league);
    // The context points at the object held in per_, so it may be used only until per_ is next
    // reset or refilled.
    context_.per = &*per_;
  }
  rows_.clear();
  rows_.reserve(players.size());
  // Rows start with a player index and no cells, which keeps a build cheap even for a very long
  // list.
  for (int p : players) rows_.push_back(Row{p, {}, false});
}

void DatabaseTable::Fill(std::size_t r, bool categories) {
  Row& row = rows_[r];
  const PlayerRecord& p = league_->PlayerDatabase[static_cast<std::size_t>(row.player)];
  // Empty cells mean that the first stage has not run. Filling has two stages so that sorting by
  // name or team does not work out the report's figures for every row.
  if (row.cells.empty()) {
    // The cells every row has without its report's rules: name, team, the optional columns
    // and the salaries (a category never writes into a salary column).
    row.cells.assign(columns_.size(), std::string());
    const long long salary = DatabaseSalary(p, context_.salaryDisplay);
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      std::string& cell = row.cells[c];
      switch (columns_[c].kind) {
        case DatabaseColumnKind::Name: cell = Trim(p.LastName) + "," + Trim(p.FirstName); break;
        case DatabaseColumnKind::Team: cell = TeamText(*league_, p); break;
        case DatabaseColumnKind::Year: cell = std::to_string(p.SeasonYear); break;
        case DatabaseColumnKind::Positions: cell = PositionsText(p, league_->PositionAbbreviations); break;
        case DatabaseColumnKind::College: cell = FixedText(p.School, 25); break;
        case DatabaseColumnKind::Age: cell = std::to_string(p.Age); break;
        // The amount is multiplied by 1000 for display, so 1500 shows as 1,500,000. The hidden
        // column keeps the plain 1500, without separators.
        case DatabaseColumnKind::Salary: cell = Format(static_cast<double>(salary) * 1000, "##,###,###"); break;
        case DatabaseColumnKind::HiddenSalary: cell = std::to_string(salary); break;
        default: break;
      }
    }
  }
  // The full flag makes the second stage run once per row, so repeated calls from Cell cost
  // little.
  if (!categories || row.full) return;
  row.full = true;
  if (DatabaseRowDerivesDefense(p)) {
    // The row shows the bases as the ratings; the record itself is left as it is.
    PlayerRecord derived = p;
    derived.DefenseOutsideRating = p.OutsideDefenseBase;
    derived.DefenseInsideRating = p.InsideDefenseBase;
    DatabaseCategoryCells(derived, columns_, report_, hideRealStats_, context_, row.cells);
  } else {
    DatabaseCategoryCells(p, columns_, report_, hideRealStats_, context_, row.cells);
  }
}

std::string DatabaseTable::Cell(int row, int col) {
  // Row 0 is the headings, so the last valid row equals RowCount. Negative numbers must be turned
  // away before the casts to an unsigned index.
  if (col < 0 || col >= ColumnCount() || row < 0 || row > RowCount()) return {};
  if (row == 0) return columns_[static_cast<std::size_t>(col)].heading;
  // The row number comes from the place in the list and not from the player, so after a sort the
  // rows still count 1, 2, 3. It needs no cells worked out.
  if (col == 0) return std::to_string(row);
  Fill(static_cast<std::size_t>(row - 1), true);
  return rows_[static_cast<std::size_t>(row - 1)].cells[static_cast<std::size_t>(col)];
}

bool DatabaseTable::RowFilled(int row) const {
  return row >= 1 && row <= RowCount() && rows_[static_cast<std::size_t>(row - 1)].full;
}

int DatabaseTable::PlayerOfRow(int row) const {
  return row >= 1 && row <= RowCount() ? rows_[static_cast<std::size_t>(row - 1)].player : 0;
}

void DatabaseTable::Sort(int col, bool descending) {
  if (col < 0 || col >= ColumnCount()) return;
  const std::size_t n = rows_.size();
  // Each cell is read as a number once, not at every comparison.
  struct Key {
    bool number = false;
    double value = 0;
    std::string_view text;
  };
  std::vector<std::string> numbers;
  // Row numbers are not stored in the cells, so their text is made here and must live until the
  // sort has finished.
  if (col == 0) {
    numbers.resize(n);
    for (std::size_t r = 0; r < n; ++r) numbers[r] = std::to_string(r + 1);
  }
  // A category column needs every row's report cells; the other columns only their own.
  const bool byCategory = columns_[static_cast<std::size_t>(col)].kind == DatabaseColumnKind::Category;
  std::vector<Key> keys(n);
  for (std::size_t r = 0; r < n; ++r) {
    if (col != 0) Fill(r, byCategory);
    // The keys only view text held in numbers or in the rows' cells. Neither may change or move
    // before the order is settled, which is why the sort works on indexes and the rows are moved
    // afterwards.
    keys[r].text = col == 0 ? std::string_view(numbers[r]) : std::string_view(rows_[r].cells[static_cast<std::size_t>(col)]);
    keys[r].number = CellNumber(keys[r].text, keys[r].value);
  }
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Key& x = keys[a];
    const Key& y = keys[b];
    int c;
    if (x.number && y.number) c = x.value < y.value ? -1 : (x.value > y.value ? 1 : 0);
    else c = x.text.compare(y.text);
    // Descending swaps the test and does not reverse the result, so equal cells keep their earlier
    // order in both directions.
    return descending ? c > 0 : c < 0;
  });
  std::vector<Row> sorted;
  sorted.reserve(n);
  // Moving a row takes its cells and its full flag along, so nothing worked out so far is lost.
  for (std::size_t r : order) sorted.push_back(std::move(rows_[r]));
  rows_ = std::move(sorted);
}

int DatabaseSortColumn(const DatabaseTable& table, int pressed, int currentRow) {
  const auto& cols = table.columns();
  // The column to the right must exist before it can be chosen, so a "Salary" heading in the last
  // column sorts itself.
  if (pressed >= 0 && pressed + 1 < table.ColumnCount() && (currentRow == 0 || currentRow == 1) &&
      Trim(cols[static_cast<std::size_t>(pressed)].heading) == "Salary")
    return pressed + 1;
  return pressed;
}

bool DisplayDatabaseData(Session& session, DatabaseListState& state, const DatabaseFilters& f, int report,
                         const DatabaseChecks& checks, int line, bool refreshPressed, DatabaseTable& table) {
  // Leaving before anything is touched keeps both the table and the stored list as they were.
  if (f.combo && !refreshPressed) return false;
  std::vector<int> listed = SelectPlayers(session.league, f, line, f.combo ? state.result : std::vector<int>{});
  // The list is copied into the state first, because the build below takes it over by move.
  state.result = listed;
  table.Build(session.league, session.settings.SettingsRecord, report, checks, line, std::move(listed));
  return true;
}

void PressDatabaseHeading(Session& session, DatabaseListState& state, DatabaseTable& table, int pressed, int currentRow) {
  if (pressed < 0 || pressed >= table.ColumnCount()) return;
  int& sortDirection = state.sortDirection;
  const int sortColumn = DatabaseSortColumn(table, pressed, currentRow);
  // Starting from 0 the direction runs 2, 1, 2 and so on. It is shared by all columns and reports,
  // so pressing a different heading also flips it.
  sortDirection = sortDirection == 2 ? 1 : 2;
  table.Sort(sortColumn, sortDirection == 2);
  const int position = table.report() - 1;
  if (position >= 0 && position <= 100) {
    SettingsRecord& r = session.settings.SettingsRecord;
    // The pressed column is remembered, not the one actually sorted. ApplyRememberedDatabaseSort
    // then decides again whether the hidden salary column applies.
    r.DatabaseSortColumn[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(pressed);
    r.DatabaseSortOrder[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(sortDirection);
    SaveSetup(session.settings, session.league);
  }
}

void ApplyRememberedDatabaseSort(const SettingsRecord& settings, DatabaseTable& table, int currentRow) {
  const int position = table.report() - 1;
  if (position < 0 || position > 100) return;
  const int column = settings.DatabaseSortColumn[static_cast<std::size_t>(position)];
  if (column > table.ColumnCount() - 1) return;  // beyond the last column: file order
  // Any stored value other than 2 means ascending. Column 0 with order 0 sorts by row number and
  // so leaves the list as it was built.
  const bool descending = settings.DatabaseSortOrder[static_cast<std::size_t>(position)] == 2;
  table.Sort(DatabaseSortColumn(table, column, currentRow), descending);
}

std::optional<int> DatabaseStatLine(int statChoice, bool hideRealStats, int report) {
  const int line = hideRealStats ? 2 : statChoice + 1;
  if (line == 1 && report >= 5 && report <= 8) return std::nullopt;
  return line;
}

// ---- View/Print ----

std::vector<std::string> DatabasePrintLines(DatabaseTable& table, int printMax) {
  const int cols = table.ColumnCount();
  std::vector<int> widths(static_cast<std::size_t>(std::max(cols, 0)), 0);
  std::vector<bool> left(widths.size(), false);
  for (int c = 2; c < cols; ++c) {
    const DatabaseColumn& col = table.columns()[static_cast<std::size_t>(c)];
    // Column widths are divided by 100 to get characters. From column 3 on, widths above 7 get one
    // more: 800 gives 8 and then 9. "DQ" and "G" are set to 3 afterwards, whatever their width.
    int w = static_cast<int>(CInt(col.width / 100.0));
    if (c > 2 && w > 7) ++w;
    const std::string heading = Trim(col.heading);
    if (heading == "DQ" || heading == "G") w = 3;
    widths[static_cast<std::size_t>(c)] = w;
    left[static_cast<std::size_t>(c)] = UCase(heading) == "POS";
  }
  ReportWriter out;
  // The name takes fixed tab stops from 6 to 20, so columns 0 and 1 have no entry in widths.
  out.Tab(6).Print(Left(table.Cell(0, 1), 15)).Tab(20);
  for (int c = 2; c < cols; ++c) {
    const int w = widths[static_cast<std::size_t>(c)];
    const std::string heading = table.Cell(0, c);
    // Text is padded first and then cut to the width. Left alignment loses the end of a long text,
    // right alignment its beginning.
    if (left[static_cast<std::size_t>(c)]) out.Print(Left(" " + heading + Space(13), w));
    else out.Print(Right(Space(28) + heading, w));
  }
  out.EndLine();
  int n = printMax;
  if (n <= 0 || n > table.RowCount()) n = table.RowCount();
  for (int r = 1; r <= n; ++r) {
    // The row number is set right in four characters, so 7 becomes three blanks and a 7.
    out.Print(Right(Space(4) + Trim(table.Cell(r, 0)), 4)).Print(" ");
    // Reading a cell works out its row, so a limited print fills only the rows it prints.
    out.Tab(6).Print(Left(table.Cell(r, 1), 14)).Tab(20);
    for (int c = 2; c < cols; ++c) {
      const int w = widths[static_cast<std::size_t>(c)];
      const std::string text = Trim(table.Cell(r, c));
      if (left[static_cast<std::size_t>(c)]) out.Print(Left("  " + text + Space(12), w));
      else out.Print(Right(Space(28) + text, w));
    }
    out.EndLine();
  }
  return SplitReportText(out.Take());
}

// "All" reads as 0, which DatabasePrintLines takes as every row.
int PrintMaxRows(const std::string& entry) { return static_cast<int>(Val(entry)); }

void WriteDatabaseReport(Session& session, DatabaseTable& table, int printMax) {
  // The settings are saved first, so they are already written if the report file then fails.
  SaveSetup(session.settings, session.league);
  WriteReportFile(session.league, DatabasePrintLines(table, printMax));
}

CsvGrid DatabaseCsvGrid(DatabaseTable& table) {
  CsvGrid grid;
  // One extra row holds the headings, which Cell returns for row 0.
  grid.Resize(table.RowCount() + 1, table.ColumnCount());
  for (int c = 0; c < table.ColumnCount(); ++c) grid.ColWidths[static_cast<std::size_t>(c)] = table.columns()[static_cast<std::size_t>(c)].width;
  // Unlike a limited print, this works out the report's cells of every listed row.
  for (int r = 0; r <= table.RowCount(); ++r)
    for (int c = 0; c < table.ColumnCount(); ++c) grid.Cell(r, c) = table.Cell(r, c);
  return grid;
}

}  // namespace zo
