// The player-season search of the encyclopedia (`DisplayPlayerData`) and the rows it shows;
// a visitor of the record reader in Encyclopedia.cpp.
#include "reports/Encyclopedia.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/RulesRecord.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/SettingsRecord.h"
#include "data/TeamIdentity.h"
#include "data/TeamRecord.h"
#include "reports/EncyclopediaFilterBoxes.h"
#include "rosters/DefaultSalary.h"
#include "teams/GridSort.h"
#include "teams/PlayerLookup.h"

namespace zo {

// Handles the singular apart from the other counts. The search below does not use it for 0 but
// shows its own text for an empty list.
std::string RecordsFoundText(int count) {
  if (count == 1) return "  1 Record Found  ";
  return " " + std::to_string(count) + " Records Found ";
}

namespace {

// A column's heading and its grid width; the leading blanks of a heading are part of the text, so
// code that looks for a heading must trim it first.
struct Column {
  const char* head;
  int width;
};

// The order is fixed by two other places: `FillStatRow` writes cells 4 to 24 by number, and
// `PlayerTotalsLine` finds the made and attempted sums just left of each percentage. A column
// moved here has to be moved there too.
constexpr Column kStatColumns[] = {
    {"Player", 1800},     {"Year", 500},       {"Team", 520},      {"Pos", 800},       {"       G", 580},
    {"       Min", 754},  {"   FGM ", 580},    {"     FGA", 696},  {"   FG%", 580},    {"    FTM", 580},
    {"    FTA", 580},     {"   FT%", 580},     {"    F3M", 580},   {"    F3A", 580},   {"   F3%", 580},
    {"    Off", 580},     {"      Reb", 696},  {"     Ast", 580},  {"      To", 580},  {"      St", 580},
    {"     Bk", 522},     {"    Pf", 522},     {"   Dq", 464},     {"     Pts", 696},  {"    Avg", 580},
};

// Cells 4 to 21 are written by number in `FillRatingRow`, so the order here has to follow that
// method.
constexpr Column kRatingColumns[] = {
    {"Player", 1800}, {"Year", 500},   {"Team", 520},   {"Pos", 800},     {"Offense", 760}, {"      In", 600},
    {"     Out", 600}, {"      3", 600}, {"   Drv", 600}, {"   Fast", 600}, {"   Pass", 600},  {" Dunk", 600},
    {"Clutch", 600},  {"   Dur", 600},  {"  Spo", 600},  {"  In%", 600},   {"  DOut", 600},  {"   DIn", 600},
    {"  DTo", 600},   {" OReb", 600},   {" DReb", 600},  {"Overall", 700},
};

// A season's or a career's figures, wide enough for any career.
struct Totals {
  // Used for a single season as well as for a career, so that one row filler and one points rule
  // serve both lists.
  long long games = 0, minutes = 0, fgm = 0, fga = 0, ftm = 0, fta = 0, tpm = 0, tpa = 0, off = 0, reb = 0, ast = 0,
            to = 0, st = 0, bk = 0, pf = 0, dq = 0;
  long long Points() const { return PointsFrom(fgm, tpm, ftm); }
  void Add(const StatLine& s) {
    games += s.Games;
    minutes += s.Minutes;
    fgm += s.FieldGoalsMade;
    fga += s.FieldGoalsAttempted;
    ftm += s.FreeThrowsMade;
    fta += s.FreeThrowsAttempted;
    tpm += s.ThreesMade;
    tpa += s.ThreesAttempted;
    off += s.OffensiveRebounds;
    reb += s.Rebounds;
    ast += s.Assists;
    to += s.Turnovers;
    st += s.Steals;
    bk += s.Blocks;
    pf += s.PersonalFouls;
    dq += s.Disqualifications;
  }
};

// Gives 0 for a zero divisor, so a player without attempts or games shows a zero figure and the
// formatter does not receive an infinite or undefined number.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// The box as typed (blanks kept), upper-cased, as a prefix of the trimmed, upper-cased name.
bool PrefixMatches(const std::string& box, const std::string& field) {
  if (!BoxHolds(box)) return true;
  const std::string typed = UCase(box);
  const std::string name = UCase(Trim(field));
  const std::size_t n = Len(typed);
  // The length is tested first, so a box longer than the name fails. As blanks in the box count,
  // "Smi" finds "Smith" but " Smi" does not.
  return Len(name) >= n && Left(name, static_cast<long long>(n)) == typed;
}

// The text of the Player cell, which is also what the career search uses to tell whether a player
// is already listed.
std::string PlayerText(const PlayerRecord& p) { return Trim(p.LastName) + "," + Trim(p.FirstName); }

// Joins up to three positions with dashes. A number outside the league's table gives an empty text
// instead of a read past its end.
std::string PositionsText(const League& league, const PlayerRecord& p) {
  auto text = [&](int position) {
    return position >= 0 && position < static_cast<int>(league.PositionAbbreviations.size())
               ? league.PositionAbbreviations[static_cast<std::size_t>(position)]
               : std::string();
  };
  std::string cell = text(p.PrimaryPosition);
  // For the second and third position 0 stands for none, so no dash is added.
  if (p.SecondaryPosition != 0) cell += "-" + text(p.SecondaryPosition);
  if (p.SpotPosition != 0) cell += "-" + text(p.SpotPosition);
  return cell;
}

// 10 stays "10" and 11 becomes "10+".
std::string TenPlus(int rating) { return rating > 10 ? "10+" : std::to_string(rating); }

// Writes cells 4 to 24 and leaves the first four to the caller, so `row` must already have all 25
// cells of the stat layout.
void FillStatRow(std::vector<std::string>& row, const Totals& t) {
  const long long counts[] = {t.games, t.minutes, t.fgm, t.fga};
  for (int k = 0; k < 4; ++k) row[static_cast<std::size_t>(4 + k)] = std::to_string(counts[k]);
  row[8] = Format(Ratio(static_cast<double>(t.fgm), static_cast<double>(t.fga)), "#.000");
  row[9] = std::to_string(t.ftm);
  row[10] = std::to_string(t.fta);
  row[11] = Format(Ratio(static_cast<double>(t.ftm), static_cast<double>(t.fta)), "#.000");
  row[12] = std::to_string(t.tpm);
  row[13] = std::to_string(t.tpa);
  row[14] = Format(Ratio(static_cast<double>(t.tpm), static_cast<double>(t.tpa)), "#.000");
  const long long rest[] = {t.off, t.reb, t.ast, t.to, t.st, t.bk, t.pf, t.dq, t.Points()};
  for (int k = 0; k < 9; ++k) row[static_cast<std::size_t>(15 + k)] = std::to_string(rest[k]);
  // The scoring average is worked out from the summed points and games, so for a career it weighs
  // long seasons more than short ones.
  row[24] = Format(Ratio(static_cast<double>(t.Points()), static_cast<double>(t.games)), "#0.0");
}

void FillRatingRow(std::vector<std::string>& row, const League& league, const PlayerRecord& p) {
  // Brings the stored rating to a scale of ten, rounding halves up and stopping at 10: 87 gives
  // 9.2 and so 9, while 98 gives 10.3 and so 10.
  row[4] = std::to_string(std::min(10, static_cast<int>(p.OffenseRating / 10.0 + 0.5)));
  const int asStored[] = {p.InsideRating, p.OutsideRating, p.ThreeRating, p.DriveRating, p.FastbreakRating};
  for (int k = 0; k < 5; ++k) row[static_cast<std::size_t>(5 + k)] = std::to_string(asStored[k]);
  row[10] = TenPlus(p.PassingRating);
  const int more[] = {p.DunkRating,   p.ClutchRating,         p.DurabilityRating,    p.SportsmanshipRating,
                      p.RealInsidePct, p.DefenseOutsideRating, p.DefenseInsideRating, p.ForceTurnoverRating};
  for (int k = 0; k < 8; ++k) row[static_cast<std::size_t>(11 + k)] = std::to_string(more[k]);
  row[19] = TenPlus(p.OffensiveReboundRating);
  row[20] = TenPlus(p.DefensiveReboundRating);
  row[21] = Format(OverallRatingOnly(league, p), "##.0");
}

// The season line a list shows: the real season for "Real Stats", else the replay season.
int LineOf(PlayerList list) { return list == PlayerList::RealStats ? 0 : 1; }

// The career list's key: the 20-character last name and the 15-character first name, upper-cased.
std::string CareerKey(const PlayerRecord& p) { return UCase(FixedText(p.LastName, 20) + FixedText(p.FirstName, 15)); }

// What the key pass keeps of each record for the careers: its key's group and its season line.
struct CareerIndex {
  std::unordered_map<std::string, std::vector<long long>> groups;  // record numbers by key, ascending
  std::vector<StatLine> lines;                                     // by record number (0 unused)
};

// Judges one record for both kinds of search. In a career search the minimums are left out here,
// because they apply to the summed figures and are tested later by `CareerPassesMinimums`.
bool PassesFilter(const PlayerSearchFilter& f, const PlayerRecord& p, const StatLine& s) {
  if (TrimView(p.LastName).empty()) return false;
  // A season without games has nothing to show in a stat list, but its ratings can still be
  // listed.
  if (s.Games == 0 && f.list != PlayerList::Ratings) return false;
  if (f.position >= 1 && f.position <= 5 && p.PrimaryPosition != f.position && p.SecondaryPosition != f.position &&
      p.SpotPosition != f.position)
    return false;
  if (!PrefixMatches(f.firstName, p.FirstName)) return false;
  if (!PrefixMatches(f.lastName, p.LastName)) return false;
  // One filled box turns the condition on; with all four blank, every team passes.
  if (std::any_of(f.abbreviations.begin(), f.abbreviations.end(), BoxHolds)) {
    // Empty boxes take part too, so they match a blank abbreviation.
    const std::string team = UCase(Trim(p.SeasonTeamAbbreviation));
    if (std::none_of(f.abbreviations.begin(), f.abbreviations.end(),
                     [&](const std::string& box) { return UCase(Trim(box)) == team; }))
      return false;
  }
  // A box whose text does not begin with a number above 0 sets no limit. The bounds themselves are
  // included.
  if (BoxHolds(f.startYear) && BoxNumber(f.startYear) > 0 && BoxNumber(f.startYear) > p.SeasonYear) return false;
  if (BoxHolds(f.lastYear) && BoxNumber(f.lastYear) > 0 && BoxNumber(f.lastYear) < p.SeasonYear) return false;
  if (p.TeamNumber == 0 || TrimView(p.ShortName).empty()) return false;
  const bool playoff = p.EncyclopediaPlayoffFlag == kEncyclopediaMark;
  // Keeps the two kinds of record apart: the playoff list takes just the marked ones, and every
  // other list just the unmarked ones.
  if ((f.list == PlayerList::PlayoffStats) != playoff) return false;
  if (f.draft && p.EncyclopediaDraftFlag != kEncyclopediaMark) return false;
  if (!f.career) {
    // The check looks at the real season whichever line is shown: a record with a made count below
    // 0 or above 3000 is left out of the season lists.
    const StatLine& real = p.Stats[0];
    for (int made : {static_cast<int>(real.FieldGoalsMade), static_cast<int>(real.FreeThrowsMade),
                     static_cast<int>(real.ThreesMade)})
      if (made < 0 || made > 3000) return false;
  }
  if (p.SeasonYear < 1900 || p.SeasonYear > 2100) return false;
  if (!f.career) {
    const std::pair<const std::string*, double> minimums[] = {
        {&f.games, s.Games},         {&f.minutes, s.Minutes},     {&f.rebounds, s.Rebounds},
        {&f.assists, s.Assists},     {&f.turnovers, s.Turnovers}, {&f.steals, s.Steals},
        {&f.blocks, s.Blocks},       {&f.points, s.Points()},
    };
    for (const auto& [box, value] : minimums)
      if (BoxNumber(*box) > 0 && value < BoxNumber(*box)) return false;
    const double average = Ratio(s.Points(), s.Games);
    if (BoxNumber(f.average) > 0 && BoxNumber(f.average) > average) return false;
  }
  // A blank type counts as "P". A type other than "P" or "C" passes whatever the two switches say.
  std::string_view type = TrimView(p.PlayerType);
  if (type.empty()) type = "P";
  if (type == "P" && !f.pro) return false;
  if (type == "C" && !f.college) return false;
  return true;
}

// Tests the summed career, so three seasons of 700 points pass a minimum of 2000 although no
// single one would. A blank box sets no minimum.
bool CareerPassesMinimums(const PlayerSearchFilter& f, const Totals& t) {
  const std::pair<const std::string*, long long> minimums[] = {
      {&f.games, t.games}, {&f.rebounds, t.reb}, {&f.assists, t.ast},      {&f.turnovers, t.to},
      {&f.steals, t.st},   {&f.blocks, t.bk},    {&f.points, t.Points()},
  };
  for (const auto& [box, value] : minimums)
    if (BoxNumber(*box) > 0 && static_cast<double>(value) < BoxNumber(*box)) return false;
  const double average = Ratio(static_cast<double>(t.Points()), static_cast<double>(t.games));
  return !(BoxNumber(f.average) > 0 && BoxNumber(f.average) > average);
}

}  // namespace

// Adds up the shown cells from column 4 on, so the line agrees with what the grid displays. It
// needs the headings in the stat layout, since the average reads the points and games by column
// number.
std::vector<std::string> PlayerTotalsLine(const std::vector<std::string>& heads,
                                          const std::vector<std::vector<std::string>>& rows) {
  const std::size_t columns = heads.size();
  std::vector<double> sums(columns, 0.0);
  // A row shorter than the headings adds what it has, and its missing cells count as nothing.
  for (const auto& row : rows)
    for (std::size_t c = 4; c < columns && c < row.size(); ++c) sums[c] += Val(row[c]);
  std::vector<std::string> line(columns);
  line[0] = "Total";
  for (std::size_t c = 4; c < columns; ++c) {
    const std::string head = UCase(Trim(heads[c]));
    // Percentages are worked out anew from the sums of the two columns to the left, not averaged:
    // 5 of 10 and 1 of 30 make 6 of 40, which is .150.
    if (head == "FG%" || head == "FT%" || head == "F3%")
      line[c] = Format(Ratio(sums[c - 2], sums[c - 1]), "#.000");
    else if (head == "AVG")
      line[c] = Format(Ratio(sums[23], sums[4]), "#0.0");
    else
      line[c] = CStr(static_cast<long long>(sums[c]));
  }
  return line;
}

// Sorting again flips the direction: a last order of 0 or 2 sorts ascending and leaves 1, and 1
// sorts descending and leaves 2. The caller has to keep the variable between calls for this to
// work.
void SortFoundRows(std::vector<std::vector<std::string>>& rows, int column, int& lastSortOrder) {
  const bool descending = lastSortOrder == 1;
  SortByCell(rows, [column](const std::vector<std::string>& row) -> std::string_view {
    // A column outside the row gives an empty key instead of a read past the end.
    return column >= 0 && static_cast<std::size_t>(column) < row.size() ? std::string_view(row[static_cast<std::size_t>(column)])
                                                                         : std::string_view();
  }, descending);
  lastSortOrder = descending ? 2 : 1;
}

// A season search is one pass that turns each matching record into a row. A career search first
// runs a pass that groups the records by name and keeps their stat lines, then sums them in the
// second pass. Sorting, label and totals follow, also when a read error ended the listing pass
// early.
PlayerSearchResult DisplayPlayerData(const PlayerSearchFilter& filter, const EncyclopediaFiles& files,
                                     const League& league, const NameCompletionTable& completions,
                                     const EncyclopediaProgress& progress) {
  PlayerSearchResult result;
  const bool ratings = filter.list == PlayerList::Ratings;
  for (const Column& c : ratings ? std::span<const Column>(kRatingColumns) : std::span<const Column>(kStatColumns)) {
    result.heads.push_back(c.head);
    result.widths.push_back(c.width);
  }
  // A career spans years, teams and positions, so these columns lose their heading and get width
  // 0. They stay in place because the cell numbers of the row fillers depend on them.
  if (filter.career)
    for (int c = 1; c <= 3; ++c) {
      result.heads[static_cast<std::size_t>(c)].clear();
      result.widths[static_cast<std::size_t>(c)] = 0;
    }
  result.found.kind = FoundRecords::Kind::PlayerSeasons;
  result.found.file = files.player;
  const int line = LineOf(filter.list);
  const std::size_t columns = result.heads.size();

  // Both passes share one progress: the key pass is the first half of a career search.
  const int passes = filter.career ? 2 : 1;
  // Wraps the caller's progress so that two passes read as one: with 1000 records, record 250 of
  // the second pass is reported as 1250 of 2000. Without a caller's progress the result is empty.
  auto passProgress = [&](int pass) -> EncyclopediaProgress {
    if (!progress) return {};
    return [&progress, pass, passes](long long done, long long total) {
      return progress(done + (pass - 1) * total, total * passes);
    };
  };

  try {
    if (!files.Valid()) throw FileError("No encyclopedia is chosen.");
    CareerIndex careers;
    if (filter.career) {
      // The key pass: every record migrated (and written back in place), its key and its line kept.
      RecordFile out(files.player, kEncyclopediaRecordLength);
      bool writable = true;
      std::vector<std::uint8_t> slot;
      // One more than the record count, because records are numbered from 1 and used directly as
      // the index.
      careers.lines.resize(static_cast<std::size_t>(EncyclopediaRecordCount(files.player)) + 1);
      const PassEnd keys = ReadEncyclopediaPlayers(
          files.player,
          [&](long long r, PlayerRecord& p, std::span<const std::uint8_t> bytes) {
            // The migration stands first in the condition on purpose: it must run even when the
            // file cannot be written, since the key below is built from the migrated name.
            if (MigrateLongLastName(p, completions) && writable) {
              // Starts from the bytes as read and patches just the two named fields, so the rest
              // of the record goes back unchanged.
              slot.assign(bytes.begin(), bytes.end());
              PatchPlayerFields(slot, p, {"LongNameFixMarker", "LastName"});
              try {
                out.WriteSlot(r, slot.data(), slot.size());
              } catch (const FileError&) {
                // A file that cannot be written is still searched; its records migrate in memory.
                writable = false;
              }
            }
            careers.groups[CareerKey(p)].push_back(r);
            // The size was taken before the pass, so a record beyond it is not stored rather than
            // written outside the list.
            if (static_cast<std::size_t>(r) < careers.lines.size())
              careers.lines[static_cast<std::size_t>(r)] = p.Stats[static_cast<std::size_t>(line)];
            return true;
          },
          passProgress(1));
      // Without the full groups no career could be summed, so a cancel here returns at once with
      // no rows and the text for an empty list.
      if (keys == PassEnd::Cancelled) {
        result.cancelled = true;
        result.label = kNoRecordsText;
        return result;
      }
    }

    std::unordered_set<std::string> listedPlayers;  // the career list's Player cells
    const PassEnd end = ReadEncyclopediaPlayers(
        files.player,
        [&](long long r, PlayerRecord& p, std::span<const std::uint8_t>) {
          // Needed again in this pass: it is the only migration in a season search, and in a
          // career search the file may have refused the write. The career key must come out as it
          // did in the key pass.
          MigrateLongLastName(p, completions);
          const StatLine& season = p.Stats[static_cast<std::size_t>(line)];
          if (!PassesFilter(filter, p, season)) return true;
          const std::string player = PlayerText(p);
          // Stands before the limit test, so further seasons of a player already listed do not
          // count as a row too many.
          if (filter.career && listedPlayers.contains(player)) return true;
          // Reached just when one more matching record turns up, so a list that fills the limit
          // exactly is not reported as cut off.
          if (static_cast<int>(result.rows.size()) >= kPlayerSearchRowLimit) {
            result.limitReached = true;
            return false;
          }
          Totals totals;
          if (filter.career) {
            const std::vector<long long>& group = careers.groups[CareerKey(p)];
            // Sums from this record to the end of the player's group: with records 3, 9 and 20 and
            // the filter first passing at 9, the career is 9 and 20. The binary search relies on
            // the group being in ascending order.
            for (auto k = std::lower_bound(group.begin(), group.end(), r); k != group.end(); ++k)
              totals.Add(careers.lines[static_cast<std::size_t>(*k)]);
            if (!CareerPassesMinimums(filter, totals)) return true;
          } else {
            totals.Add(season);
          }
          std::vector<std::string> row(columns);
          row[0] = player;
          if (!filter.career) {
            row[1] = std::to_string(p.SeasonYear);
            row[2] = FixedText(p.SeasonTeamAbbreviation, 3);
            row[3] = PositionsText(league, p);
          }
          if (ratings)
            FillRatingRow(row, league, p);
          else
            FillStatRow(row, totals);
          result.rows.push_back(std::move(row));
          // Record numbers are kept in reading order. The sort at the end moves the rows alone, so
          // a number's place in this list does not tell which row it belongs to.
          result.found.numbers.push_back(r);
          // Done once the row is in the list, so a player whose sums missed the minimums is tried
          // again at a later record, with the sums taken from there.
          if (filter.career) listedPlayers.insert(player);
          return true;
        },
        passProgress(passes));
    result.cancelled = end == PassEnd::Cancelled;
  } catch (const FileError& e) {
    result.problem = e.what();
  }

  // Taken after the passes because the key pass may have written to the file, and a stamp from
  // before would describe its earlier state.
  result.found.stamp = FileStampOf(files.player);
  // Starting from 0 makes the first sort ascending, by the Player cell.
  int order = 0;
  SortFoundRows(result.rows, 0, order);
  const int found = static_cast<int>(result.rows.size());
  // A list that was cut short gets the red limit text and no totals, since sums over part of the
  // matches would mislead.
  if (result.limitReached) {
    result.label = kRowLimitText;
    result.labelRed = true;
  } else {
    result.label = found == 0 ? kNoRecordsText : RecordsFoundText(found);
    // Ratings are not figures to add up, and their columns do not follow the layout the totals
    // line expects.
    if (!ratings && found > 0) result.totals = PlayerTotalsLine(result.heads, result.rows);
  }
  return result;
}

}  // namespace zo
