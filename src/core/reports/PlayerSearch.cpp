/*
 * Finds players in the league's player file by name, college, season, age and real-season minimums
 * and lays them out as sorted grid rows. The typed boxes become criteria once; the search then
 * takes each record through a team filter, repair, test and cell building, in that order. Repair
 * must precede the test, so that the test, the cells and the copy kept in the row agree on the
 * same values. Statistics come from `Stats[0]` throughout. Headings, cells and sorting share one
 * column numbering, so a column moved in one must move in the others.
 */
#include "reports/PlayerSearch.h"

#include <algorithm>

#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "teams/GridSort.h"

namespace zo {

namespace {

// Not a league team's number, so the filter and the cells test for it before they look a team up.
constexpr int kFreeAgents = 999;

std::string CriterionText(const std::string& box) { return UCase(Trim(box)); }

// Expects a criterion already trimmed and upper-cased by `CriterionText`; only the field is
// normalised here. A typed "smi" arrives as "SMI" and matches "Smith", but not "Desmith".
bool BeginsWith(const std::string& field, const std::string& criterion) {
  return criterion.empty() || UCase(Trim(field)).starts_with(criterion);
}

// Not PerGame: a games count below 1 divides as 1, so a player without games shows his totals.
double PerAtLeastOneGame(int total, int games) { return total / static_cast<double>(std::max(1, games)); }


// Gives null for a number outside the table. The negative test must come before the cast, which
// would turn -1 into a huge index.
const TeamRecord* TeamOf(const League& league, int team) {
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return nullptr;
  return &league.TeamTable[static_cast<std::size_t>(team)];
}

bool Kept(int team) { return (team >= 1 && team <= kLeagueTeamSlots) || team == kFreeAgents; }

}  // namespace

// The trimmed texts also steer `PlayerSearchSortDescending`: renaming "Pos", "Team" or "College"
// here changes which way a press on that column sorts.
const std::array<std::string, kPlayerSearchColumns>& PlayerSearchHeadings() {
  static const std::array<std::string, kPlayerSearchColumns> headings{
      "", "", "Pos", "  Year", "Team", "College", "      G", "   Min", "   Reb", "    Ast", "   Pts"};
  return headings;
}

// Ranges are not checked against each other: a start year of 2000 with an end year of 1990 simply
// finds nobody.
PlayerSearchCriteria ReadSearchCriteria(const PlayerSearchBoxes& b) {
  PlayerSearchCriteria c;
  c.First = CriterionText(b.First);
  c.Last = CriterionText(b.Last);
  c.College = CriterionText(b.College);
  c.YearStart = Val(b.YearStart);
  c.YearEnd = Val(b.YearEnd);
  c.AgeStart = Val(b.AgeStart);
  c.AgeEnd = Val(b.AgeEnd);
  c.Games = Val(b.Games);
  c.Minutes = Val(b.Minutes);
  c.Rebounds = Val(b.Rebounds);
  c.Assists = Val(b.Assists);
  c.Points = Val(b.Points);
  return c;
}

const std::vector<SearchRatingCorrection>& ShippedSearchCorrections() {
  static const std::vector<SearchRatingCorrection> none;
  return none;
}

// Changes the record in place, so callers must pass a copy they own. Corrections run last and in
// list order, each seeing what the earlier ones left.
void RepairSearchCopy(PlayerRecord& p, const std::vector<SearchRatingCorrection>& corrections) {
  StatLine& l = p.Stats[0];
  if (l.ThreesMade < 0) l.ThreesMade = 0;
  if (l.FieldGoalsMade < 0) l.FieldGoalsMade = 0;
  for (std::int16_t* made : {&l.FieldGoalsMade, &l.FreeThrowsMade, &l.ThreesMade})
    if (*made > 10000) *made = 0;
  // Exactly 80 games leaves the rating alone; 81 sets it.
  if (l.Games > 80) p.DurabilityRating = 10;
  // Compared as stored, so unlike the search boxes a correction's name must match in case too.
  const std::string fullName = Trim(p.FirstName) + " " + Trim(p.LastName);
  for (const SearchRatingCorrection& c : corrections) {
    if (c.fullName != fullName || c.seasonYear != p.SeasonYear) continue;
    if (c.field == SearchRatingCorrection::Field::RealInsidePct) {
      if (p.RealInsidePct <= c.onlyWhenAtMost) p.RealInsidePct = static_cast<std::uint8_t>(c.value);
    } else {
      // `value` and `onlyWhenAtMost` play no part for this field: 49 games give 11, 50 give 12.
      p.DefensiveReboundRating = l.Games >= 50 ? 12 : 11;
    }
  }
}

bool PassesPlayerSearch(const PlayerRecord& p, const PlayerSearchCriteria& c, const League& league) {
  const StatLine& l = p.Stats[0];
  if (!BeginsWith(p.FirstName, c.First) || !BeginsWith(p.LastName, c.Last) || !BeginsWith(p.School, c.College))
    return false;
  // A limit of 0 or below switches its test off, so ages 25 to 0 mean 25 and older.
  auto atLeast = [](double value, double minimum) { return minimum <= 0 || value >= minimum; };
  auto atMost = [](double value, double maximum) { return maximum <= 0 || value <= maximum; };
  if (!atLeast(p.Age, c.AgeStart) || !atMost(p.Age, c.AgeEnd)) return false;
  if (!atLeast(p.SeasonYear, c.YearStart) || !atMost(p.SeasonYear, c.YearEnd)) return false;
  if (!atLeast(l.Games, c.Games)) return false;
  // The unrounded average is compared: 1999 minutes in 80 games are 24.9875 and miss a minimum of
  // 25, though the cell shows 25.0.
  if (!atLeast(PerAtLeastOneGame(l.Minutes, l.Games), c.Minutes)) return false;
  if (!atLeast(PerAtLeastOneGame(l.Rebounds, l.Games), c.Rebounds)) return false;
  if (!atLeast(PerAtLeastOneGame(l.Assists, l.Games), c.Assists)) return false;
  if (!atLeast(PerAtLeastOneGame(l.Points(), l.Games), c.Points)) return false;

  if (p.TeamNumber == 0) return false;
  if (p.TeamNumber != kFreeAgents) {
    const TeamRecord* team = TeamOf(league, p.TeamNumber);
    if (!team || team->InLeague != 1) return false;
  }
  if (p.SeasonYear < 1800 || p.SeasonYear > 2050) return false;
  // One of the two names is enough; only a record with both blank is dropped.
  return !(Trim(p.FirstName).empty() && Trim(p.LastName).empty());
}

std::array<std::string, kPlayerSearchColumns> PlayerSearchCells(const PlayerRecord& p, int recordNumber,
                                                                const League& league) {
  const StatLine& l = p.Stats[0];
  std::array<std::string, kPlayerSearchColumns> cells;
  cells[0] = std::to_string(recordNumber);
  // Last name first, so that sorting this column orders by last name.
  cells[1] = Trim(p.LastName) + "," + Trim(p.FirstName);
  // Any other position leaves the cell empty instead of indexing the abbreviations with it.
  if (p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5) cells[2] = league.PositionAbbreviations[p.PrimaryPosition];
  cells[3] = std::to_string(p.SeasonYear);
  if (p.TeamNumber == kFreeAgents) {
    cells[4] = "FA";
  } else if (const TeamRecord* team = TeamOf(league, p.TeamNumber)) {
    cells[4] = FixedText(team->Abbreviation, 3);
  }
  cells[5] = FixedText(p.School, 25);
  cells[6] = std::to_string(l.Games);
  cells[7] = Format(PerAtLeastOneGame(l.Minutes, l.Games), "#0.0");
  cells[8] = Format(PerAtLeastOneGame(l.Rebounds, l.Games), "#0.0");
  cells[9] = Format(PerAtLeastOneGame(l.Assists, l.Games), "#0.0");
  cells[10] = Format(PerAtLeastOneGame(l.Points(), l.Games), "#0.0");
  return cells;
}

std::vector<PlayerSearchRow> RunPlayerSearch(const League& league, const PlayerSearchCriteria& criteria,
                                             const std::vector<SearchRatingCorrection>& corrections) {
  std::vector<PlayerSearchRow> rows;
  RecordFile file(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength);
  const long long count = std::min<long long>(file.Count(kPlayerFileRounding), kMaxPlayerRecords);
  // Read in chunks: one pass, and never the whole file in memory at once.
  constexpr long long kChunk = 256;
  std::vector<std::uint8_t> buf;
  // Records count from 1. With 600 records the chunks start at 1, 257 and 513, and the last one
  // holds 600 - 513 + 1 = 88.
  for (long long first = 1; first <= count; first += kChunk) {
    const long long n = std::min(kChunk, count - first + 1);
    const std::size_t got = file.ReadSlots(first, n, buf);
    for (long long i = 0; i < n; ++i) {
      const std::size_t start = static_cast<std::size_t>(i) * PlayerRecord::kFileLength;
      // `got` is in bytes and may fall short of the chunk. If it ends halfway through the third
      // record, that one decodes from half its length and later ones from 0 bytes. Testing `got >
      // start` first keeps the unsigned subtraction from wrapping.
      const std::size_t avail = got > start ? std::min(got - start, PlayerRecord::kFileLength) : 0;
      PlayerRecord p;
      DecodeRecord(p, buf.data() + start, avail);
      if (!Kept(p.TeamNumber)) continue;
      RepairSearchCopy(p, corrections);
      if (!PassesPlayerSearch(p, criteria, league)) continue;
      const int recordNumber = static_cast<int>(first + i);
      // Braces evaluate left to right, so the cells are built before the record is moved away.
      rows.push_back({PlayerSearchCells(p, recordNumber, league), std::move(p)});
    }
  }
  SortPlayerSearch(rows, 1, false);
  return rows;
}

// A column outside the grid gets an empty heading and so counts as text, like the two untitled
// columns. A left press on "Year" gives descending, on "Team" ascending.
bool PlayerSearchSortDescending(int column, bool rightButton) {
  const auto& headings = PlayerSearchHeadings();
  const std::string heading = column >= 0 && column < kPlayerSearchColumns ? Trim(headings[column]) : std::string();
  const bool textColumn = heading.empty() || heading == "Pos" || heading == "Team" || heading == "College";
  return textColumn ? rightButton : !rightButton;
}

void SortPlayerSearch(std::vector<PlayerSearchRow>& rows, int column, bool descending) {
  if (column < 0 || column >= kPlayerSearchColumns) return;
  // The explicit reference return type keeps each comparison from copying the cell's string.
  SortByCell(rows, [column](const PlayerSearchRow& r) -> const std::string& { return r.cells[column]; }, descending);
}

const std::vector<CardOffenseDefault>& ShippedCardOffenseDefaults() {
  static const std::vector<CardOffenseDefault> none;
  return none;
}

// Once an entry has set a rating other than 0, later entries for the same name no longer apply.
void ApplyCardOffenseDefaults(PlayerRecord& p, const std::vector<CardOffenseDefault>& defaults) {
  for (const CardOffenseDefault& d : defaults)
    if (p.OffenseRating == 0 && Trim(p.FirstName) == d.first && Trim(p.LastName) == d.last)
      p.OffenseRating = static_cast<std::uint8_t>(d.offense);
}

}  // namespace zo
