/*
 * Searches the team seasons of an encyclopedia, lays grids out as text reports or CSV, and edits
 * the names stored in encyclopedia files. A team search passes each record that was read through a
 * filter, formats it into text cells, sorts the rows by year and adds a totals row where the
 * report has one. The cells stay text from then on, so totals and reports parse them back with Val
 * and depend on heading text and column positions. The editors check the input and ask first,
 * gather what is to change, and write only after that.
 */
#include "reports/EncyclopediaBooks.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/SettingsRecord.h"
#include "data/TeamRecord.h"
#include "reports/EncyclopediaFilterBoxes.h"

namespace zo {

namespace {

// Files of this many bytes or fewer are not copied when a name changes, and they do not bring up
// the question about replacing seasons.
constexpr std::uintmax_t kShortestCopiedFile = 100;

// A file that is missing or cannot be measured counts as 0 bytes. The error_code form keeps
// file_size from throwing, so callers can compare sizes without checking that the file exists.
std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

// ---- the team-season search ----

struct Column {
  const char* head;
  int width;
};

// TeamRow pushes its cells in exactly this order for the general report, so a column added, moved
// or removed here needs the same change there.
constexpr Column kGeneralColumns[] = {
    {"Year", 450}, {"Team", 1900},  {"Coach", 1800}, {"    G", 460},  {"    W", 460},
    {"    L", 470}, {"  Pct", 470}, {"  Avg", 600},   {"  Opp", 600}, {"   Diff", 600},
};

// The order is shared with TeamRow and TeamTotalRow. Each shooting percentage must stand directly
// after its made and attempted columns, because the totals find them one and two places to the
// left.
constexpr Column kTeamStatColumns[] = {
    {"Year", 450},      {"Team", 1900},     {"    G", 460},     {"    W", 460},     {"    L", 460},
    {"  Pct", 470},     {"   FGM", 600},    {"     FGA", 720},  {"   FG%", 600},    {"    F3M", 600},
    {"    F3A", 600},   {"   F3%", 600},    {"    FTM", 600},   {"    FTA", 600},   {"   FT%", 600},
    {"    Reb", 600},   {"      Off", 600}, {"     Ast", 600},  {"      To", 600},  {"      St", 600},
    {"     Bk", 540},   {"    Pf", 540},    {"   Dq", 480},     {"     Pts", 720},  {"    Avg", 600},
};
// Zero-based indexes into kTeamStatColumns. They must follow a column that moves, since the totals
// and the hidden points column use them.
constexpr int kPointsColumn = 23;
constexpr int kGamesColumn = 2;

// Seasons without a game are rejected first, which also keeps TeamRow from dividing by zero games.
// If no abbreviation box is filled, teams are not filtered by abbreviation.
bool TeamPasses(const TeamSearchFilter& f, const TeamRecord& t) {
  if (t.Wins + t.Losses == 0) return false;
  if (std::any_of(f.abbreviations.begin(), f.abbreviations.end(), BoxHolds)) {
    // Blank boxes take part too, so they match a blank abbreviation.
    const std::string team = UCase(Trim(t.Abbreviation));
    if (std::none_of(f.abbreviations.begin(), f.abbreviations.end(),
                     [&](const std::string& box) { return UCase(Trim(box)) == team; }))
      return false;
  }
  // Both year limits are inclusive, and a box whose number is 0 or less leaves that side open.
  // With 1980 and 1985, the seasons 1980 through 1985 pass.
  if (BoxNumber(f.startYear) > 0 && t.SeasonYear < BoxNumber(f.startYear)) return false;
  if (BoxNumber(f.lastYear) > 0 && t.SeasonYear > BoxNumber(f.lastYear)) return false;
  // Only the types P and C are tied to a checkbox. A record with another type passes whatever the
  // two flags say.
  const std::string_view type = TrimView(t.TeamType);
  if (type == "P" && !f.pro) return false;
  if (type == "C" && !f.college) return false;
  return true;
}

// Builds one row of cells in heading order. The caller must have ruled out a record with no wins
// and no losses, because the games played are the divisor throughout.
std::vector<std::string> TeamRow(const TeamSearchFilter& f, const TeamRecord& t) {
  const int games = t.Wins + t.Losses;
  const double g = games;
  std::vector<std::string> row;
  row.push_back(std::to_string(t.SeasonYear));
  row.push_back(FixedText(t.City, 20));
  if (f.report == TeamReport::General) {
    const int scored = t.Stats[0].Points(), allowed = t.Stats[1].Points();
    row.push_back(FixedText(t.CoachName, 20));
    for (int v : {games, static_cast<int>(t.Wins), static_cast<int>(t.Losses)}) row.push_back(std::to_string(v));
    row.push_back(Format(t.Wins / g, "#.000"));
    // The difference is divided once from the season totals, not taken from the two rounded
    // averages. With 8000 scored and 7800 allowed in 80 games the cells are 100.0, 97.5 and 2.5.
    for (int v : {scored, allowed, scored - allowed}) row.push_back(Format(v / g, "##0.0"));
    return row;
  }
  const bool own = f.report == TeamReport::TeamStats;
  const StatLine& s = t.Stats[own ? 0 : 1];
  // Team rebounds and team turnovers are stored outside the stat line, so they are added here from
  // the matching side. Offensive rebounds get no such addition.
  const int rebounds = s.Rebounds + (own ? t.TeamRebounds : t.OpponentTeamRebounds);
  const int turnovers = s.Turnovers + (own ? t.TeamTurnovers : t.OpponentTeamTurnovers);
  const bool averages = f.type == TeamStatsType::GameAverages;
  // Writes a figure as a per-game average or as a season total, depending on the chosen kind.
  // Shooting percentages go through ratio instead, as they are the same in both kinds.
  auto count = [&](int v) { row.push_back(averages ? Format(v / g, "##0.0") : std::to_string(v)); };
  auto ratio = [&](int made, int attempted) { row.push_back(PercentageText(made, attempted)); };
  for (int v : {games, static_cast<int>(t.Wins), static_cast<int>(t.Losses)}) row.push_back(std::to_string(v));
  row.push_back(Format(t.Wins / g, "#.000"));
  count(s.FieldGoalsMade);
  count(s.FieldGoalsAttempted);
  ratio(s.FieldGoalsMade, s.FieldGoalsAttempted);
  count(s.ThreesMade);
  count(s.ThreesAttempted);
  ratio(s.ThreesMade, s.ThreesAttempted);
  count(s.FreeThrowsMade);
  count(s.FreeThrowsAttempted);
  ratio(s.FreeThrowsMade, s.FreeThrowsAttempted);
  for (int v : {rebounds, static_cast<int>(s.OffensiveRebounds), static_cast<int>(s.Assists), turnovers,
                static_cast<int>(s.Steals), static_cast<int>(s.Blocks), static_cast<int>(s.PersonalFouls),
                static_cast<int>(s.Disqualifications)})
    count(v);
  row.push_back(std::to_string(s.Points()));  // season points in both kinds (the Avg total needs them)
  row.push_back(Format(s.Points() / g, "##0.0"));
  return row;
}

// Works from left to right, because percentages and averages use totals already stored in earlier
// columns. The heads must be those of the team statistics, and every row needs a cell for each
// head. The team column stays blank.
std::vector<std::string> TeamTotalRow(const std::vector<std::string>& heads,
                                      const std::vector<std::vector<std::string>>& rows) {
  const std::size_t columns = heads.size();
  std::vector<double> totals(columns, 0.0);
  std::vector<std::string> line(columns);
  line[0] = "Total";
  for (std::size_t c = 2; c < columns; ++c) {
    const std::string head = UCase(Trim(heads[c]));
    if (head == "FG%" || head == "F3%" || head == "FT%") {
      // The percentage comes from the summed made and attempted figures, not from the percentages
      // of the rows, so seasons with more attempts weigh more.
      totals[c] = Percentage(totals[c - 2], totals[c - 1]);
      line[c] = Format(totals[c], "#.000");
    } else if (head == "AVG") {
      // Total points over total games, so longer seasons weigh more. Seasons of 8000 points in 80
      // games and 4000 in 50 give 12000 / 130, or 92.3, where the plain mean of 100 and 80 would
      // be 90.
      totals[c] = PerGame(totals[kPointsColumn], totals[kGamesColumn]);
      line[c] = Format(totals[c], "#0.0");
    } else if (head == "PCT") {
      // The wins over the games of every listed season.
      totals[c] = PerGame(totals[3], totals[kGamesColumn]);
      line[c] = Format(totals[c], "#.000");
    } else {
      double sum = 0;
      // The running sum is rounded to a whole number after every row, not once at the end. Two
      // cells of 10.4 therefore go to 10 and then to 20, and the cast below drops no fraction.
      for (const auto& row : rows) sum = RoundHalfEven(sum + Val(row[c]));
      totals[c] = sum;
      line[c] = CStr(static_cast<long long>(sum));
    }
  }
  return line;
}

}  // namespace

std::string TeamRecordsFoundText(int count) {
  return "  " + std::to_string(count) + (count == 1 ? " Record Found  " : " Records Found  ");
}

// One row is added for the headings and the height stops at 22. An empty list gives 1, 21 data
// rows give 22, and longer lists give 22 as well.
int ListGridRows(int dataRows) { return std::min(dataRows + 1, 22); }

// Reading problems do not leave this function as a FileError from the pass: the text goes into the
// result's problem, and rows collected before the error are still sorted, totalled and returned.
TeamSearchResult DisplayTeamData(const TeamSearchFilter& filter, const EncyclopediaFiles& files,
                                 const EncyclopediaProgress& progress) {
  TeamSearchResult result;
  const bool general = filter.report == TeamReport::General;
  for (const Column& c : general ? std::span<const Column>(kGeneralColumns) : std::span<const Column>(kTeamStatColumns)) {
    result.heads.push_back(c.head);
    result.widths.push_back(c.width);
  }
  if (filter.report == TeamReport::OpponentStats) result.heads[1] = "Opponent";
  result.found.kind = FoundRecords::Kind::TeamSeasons;
  result.found.file = files.team;
  try {
    // Thrown inside the try so that an unchosen encyclopedia takes the same path as a file that
    // cannot be read.
    if (!files.Valid()) throw FileError("No encyclopedia is chosen.");
    const PassEnd end = ReadEncyclopediaTeams(
        files.team,
        [&](long long r, TeamRecord& t, std::span<const std::uint8_t>) {
          if (!TeamPasses(filter, t)) return true;
          // Record numbers are kept in the order of reading, while the rows are sorted by year
          // further down. After that, an index into the rows does not point to the matching
          // number.
          result.found.numbers.push_back(r);
          result.rows.push_back(TeamRow(filter, t));
          return true;
        },
        progress);
    result.cancelled = end == PassEnd::Cancelled;
  } catch (const FileError& e) {
    result.problem = e.what();
  }
  result.found.stamp = FileStampOf(files.team);
  // The year is compared as a number parsed from the first cell. The sort is stable, so teams of
  // the same season keep the order in which they were read.
  std::stable_sort(result.rows.begin(), result.rows.end(),
                   [](const auto& a, const auto& b) { return Val(a[0]) < Val(b[0]); });
  const int found = static_cast<int>(result.rows.size());
  // The points column gets width 0 instead of being removed. Its cells still hold season points,
  // which the total of the Avg column needs, and removing it would shift the column indexes.
  if (!general && filter.type == TeamStatsType::GameAverages && found > 0) result.widths[kPointsColumn] = 0;
  if (!general && found > 0) result.totals = TeamTotalRow(result.heads, result.rows);
  result.label = found == 0 ? kTeamNoRecordsText : TeamRecordsFoundText(found);
  return result;
}

// ---- reports and CSV ----

namespace {

// Gives a column's width in characters, ignoring case and padding in the heading. "  Pct" gives 6,
// "    G" gives 4, and a heading not named here, such as "Reb", gives 5.
int ListWidth(const std::string& head) {
  const std::string h = UCase(Trim(head));
  if (h == "G") return 4;
  for (const char* six : {"MIN", "FGA", "FGM", "FG%", "FT%", "F3%", "PTS", "PCT", "AVG"})
    if (h == six) return 6;
  return 5;
}

// A line built by print columns, where a later text may stand over an earlier one's blanks.
struct PlacedLine {
  std::string text;
  // Columns count from 1, and smaller values are treated as 1. The line grows with blanks as
  // needed, so placing "12" at column 5 of an empty line gives four blanks and then 12. Blanks
  // within the placed text also overwrite what stood there.
  void Place(int column, const std::string& s) {
    const std::size_t at = static_cast<std::size_t>(std::max(column, 1) - 1);
    if (text.size() < at + s.size()) text.resize(at + s.size(), ' ');
    text.replace(at, s.size(), s);
  }
};

// Count adds up its own column, Ratio takes a shooting percentage from two summed columns, and
// Average divides one summed column by another.
enum class TotalKind { Count, Ratio, Average };
// The head decides which column the total stands under and must be written trimmed and in
// capitals, as columnOf compares it that way. For a Count, num and den are null and are not read.
struct TotalSpec {
  int line;
  const char* head;
  TotalKind kind;
  const char* num;
  const char* den;
};
constexpr TotalSpec kTotals[] = {
    {1, "G", TotalKind::Count, nullptr, nullptr},      {1, "FGM", TotalKind::Count, nullptr, nullptr},
    {1, "FG%", TotalKind::Ratio, "FGM", "FGA"},         {1, "FTA", TotalKind::Count, nullptr, nullptr},
    {1, "F3M", TotalKind::Count, nullptr, nullptr},    {1, "F3%", TotalKind::Ratio, "F3M", "F3A"},
    {1, "REB", TotalKind::Count, nullptr, nullptr},    {1, "TO", TotalKind::Count, nullptr, nullptr},
    {1, "BK", TotalKind::Count, nullptr, nullptr},     {1, "DQ", TotalKind::Count, nullptr, nullptr},
    {1, "AVG", TotalKind::Average, "PTS", "G"},         {2, "MIN", TotalKind::Count, nullptr, nullptr},
    {2, "FGA", TotalKind::Count, nullptr, nullptr},    {2, "FTM", TotalKind::Count, nullptr, nullptr},
    {2, "FT%", TotalKind::Ratio, "FTM", "FTA"},         {2, "F3A", TotalKind::Count, nullptr, nullptr},
    {2, "OFF", TotalKind::Count, nullptr, nullptr},    {2, "AST", TotalKind::Count, nullptr, nullptr},
    {2, "ST", TotalKind::Count, nullptr, nullptr},     {2, "PF", TotalKind::Count, nullptr, nullptr},
    {2, "PTS", TotalKind::Count, nullptr, nullptr},
};

}  // namespace

// Returns the heading line, one line per row, and then two lines of totals. Those two are added
// even when they are empty, so the result has three more lines than there are rows.
std::vector<std::string> EncyclopediaListReport(const std::vector<std::string>& heads,
                                                const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> lines;
  const std::size_t columns = heads.size();
  auto writeRow = [&](const std::vector<std::string>& row) {
    ReportWriter w;
    // A row with fewer cells than headings is treated as if the rest were blank.
    auto cell = [&](std::size_t c) { return c < row.size() ? Trim(row[c]) : std::string(); };
    w.Print(FixedText(cell(0), 18)).Tab(20);
    // Right-aligns the cell within its column. A cell wider than the column keeps only its
    // rightmost characters, while "82" under G becomes two blanks and 82.
    for (std::size_t c = 1; c < columns; ++c) w.Print(Right(Space(5) + cell(c), ListWidth(heads[c])));
    lines.push_back(w.Take());
  };
  writeRow(heads);
  for (const auto& row : rows) writeRow(row);

  // The last print column of each column, and the columns by heading.
  std::vector<int> last(columns, 18);
  // Must agree with the Tab(20) and the widths used in writeRow, or the totals drift away from
  // their columns. A G in the second column ends at 19 + 4 = 23, and a MIN after it ends at 29.
  for (std::size_t c = 1; c < columns; ++c) last[c] = (c == 1 ? 19 : last[c - 1]) + ListWidth(heads[c]);
  auto columnOf = [&](const char* head) -> int {
    for (std::size_t c = 0; c < columns; ++c)
      if (UCase(Trim(heads[c])) == head) return static_cast<int>(c);
    return -1;
  };
  // Adds up the numbers parsed from the cell text. A heading that is not in the list gives 0, and
  // rows too short to reach the column are passed over.
  auto sumOf = [&](const char* head) {
    const int c = columnOf(head);
    double sum = 0;
    if (c >= 0)
      for (const auto& row : rows)
        if (static_cast<std::size_t>(c) < row.size()) sum += Val(row[static_cast<std::size_t>(c)]);
    return sum;
  };
  for (int line = 1; line <= 2; ++line) {
    // Left to right by the columns that hold them; a list without a column has no total for it.
    std::vector<std::pair<int, const TotalSpec*>> placed;
    for (const TotalSpec& t : kTotals)
      if (t.line == line && columnOf(t.head) >= 0) placed.emplace_back(columnOf(t.head), &t);
    // Later placements can write over earlier ones, so the totals go in by column position and not
    // in the order of the table.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    PlacedLine out;
    for (const auto& [c, t] : placed) {
      const int end = last[static_cast<std::size_t>(c)];
      switch (t->kind) {
        case TotalKind::Count:
          // Seven characters starting at end - 6 put the last digit in the column's last position.
          // With an end of 29 the text covers columns 23 to 29.
          out.Place(end - 6, Right(Space(7) + Str(sumOf(t->head)), 7));
          break;
        case TotalKind::Ratio: {
          const double q = Percentage(sumOf(t->num), sumOf(t->den));
          // Going from text to number and back drops trailing zeros, so a formatted .450 is
          // printed as .45.
          out.Place(end - 4, Str(Val(Format(q, "#.000"))));
          break;
        }
        case TotalKind::Average: {
          const double a = PerGame(sumOf(t->num), sumOf(t->den));
          // Averages below 10 get a leading blank so that the decimal points line up: 8.5 and 12.5
          // both take four characters.
          out.Place(end - 3, (a < 10 ? " " : "") + Format(a, "#0.0"));
          break;
        }
      }
    }
    lines.push_back(out.text);
  }
  return lines;
}

// Prints three grids side by side, with as many lines as the longest grid has rows. The grids 0, 1
// and 2 must exist, and each row needs at least four cells.
std::vector<std::string> EncyclopediaRecordReport(const RecordBook& book) {
  std::size_t count = 0;
  for (const auto& g : book.grids) count = std::max(count, g.size());
  // Each block is 40 characters wide: 6 + 1 + 23 + 1 + 4 + 1 + 4. The tab stops at 42 and 84
  // depend on this, so a wider field means moving them too.
  auto block = [](const RecordRow& row) {
    return Right(Space(8) + row[0], 6) + " " + FixedText(row[1], 23) + " " + FixedText(row[2], 4) + " " +
           FixedText(row[3], 4);
  };
  std::vector<std::string> lines;
  for (std::size_t r = 0; r < count; ++r) {
    ReportWriter w;
    if (r < book.grids[0].size())
      w.Print(block(book.grids[0][r]));
    else
      w.Tab(40);
    // Once the first grid has run out, the tabs alone carry the line to column 42, so the second
    // grid keeps its place.
    w.Tab(42);
    if (r < book.grids[1].size())
      w.Print(block(book.grids[1][r]));
    else
      w.Tab(80);
    if (r < book.grids[2].size()) w.Tab(84).Print(block(book.grids[2][r]));
    lines.push_back(w.Take());
  }
  return lines;
}

// Row 0 takes the headings, so data row r lands in grid row r + 1. Cells beyond the last heading
// are dropped, and a column without a given width gets 0.
CsvGrid EncyclopediaCsvGrid(const std::vector<std::string>& heads, const std::vector<int>& widths,
                            const std::vector<std::vector<std::string>>& rows) {
  CsvGrid grid;
  const int cols = static_cast<int>(heads.size());
  grid.Resize(static_cast<int>(rows.size()) + 1, cols);
  for (int c = 0; c < cols; ++c) {
    grid.ColWidths[static_cast<std::size_t>(c)] = c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 0;
    grid.Cell(0, c) = heads[static_cast<std::size_t>(c)];
  }
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < cols && c < static_cast<int>(rows[r].size()); ++c)
      grid.Cell(static_cast<int>(r) + 1, c) = rows[r][static_cast<std::size_t>(c)];
  return grid;
}

// ---- the editors ----

namespace {

void TellSame(EncyclopediaPrompt& prompt, const std::string& text, MessageKind kind) { prompt.Tell(text, text, kind); }

void CopyEncyclopediaFile(const UpkeepOptions& options, const fs::path& from, const fs::path& to) {
  // The source is read completely before the hook runs and the target is written, so a read that
  // throws leaves the target as it was.
  const std::string bytes = ReadWholeFile(from);
  if (options.beforeWrite) options.beforeWrite(to);
  SaveWholeFile(to, bytes);
}

// Writes changed slots back under their numbers; the file's other records stay untouched.
void WriteSlotsInPlace(const UpkeepOptions& options, const fs::path& file,
                       const std::vector<std::pair<long long, std::vector<std::uint8_t>>>& changed) {
  // With nothing changed, the hook is not called and the file is not opened for writing.
  if (changed.empty()) return;
  if (options.beforeWrite) options.beforeWrite(file);
  RecordFile out(file, kEncyclopediaRecordLength);
  for (const auto& [r, slot] : changed) out.WriteSlot(r, slot.data(), slot.size());
}

// Writes back, in place, the player records `pick` changes (it edits the record and says
// whether it did), each slot's bytes patched by `patch`. A file that cannot be read or
// written is told, headed `failure`, under `title`.
template <class Pick, class Patch>
UpkeepResult RewritePlayers(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files, const UpkeepOptions& options,
                            const std::string& failure, const char* title, Pick&& pick, Patch&& patch) {
  UpkeepResult result;
  try {
    if (files.Valid()) {
      // Changed slots wait in memory until the pass has ended, so an exception in the middle of
      // reading leaves the file without any partial change.
      std::vector<std::pair<long long, std::vector<std::uint8_t>>> changed;
      ReadEncyclopediaPlayers(
          files.player,
          [&](long long r, PlayerRecord& p, std::span<const std::uint8_t> bytes) {
            if (!pick(p)) return true;
            // The patch works on a copy of the record's own bytes, so whatever it does not touch
            // is written back as it was read.
            std::vector<std::uint8_t> slot(bytes.begin(), bytes.end());
            patch(slot, p);
            changed.emplace_back(r, std::move(slot));
            return true;
          },
          options.progress);
      WriteSlotsInPlace(options, files.player, changed);
      // Here the count means records changed, not records deleted. It is set only after the write
      // has returned.
      result.removed = static_cast<long long>(changed.size());
    }
  } catch (const FileError& e) {
    result.problem = e.what();
    prompt.Tell(failure + result.problem, title, MessageKind::Failure);
    return result;
  }
  // A pass that matched no record also ends here, with done set and the completion message shown.
  result.done = true;
  TellSame(prompt, "Modification Complete!", MessageKind::Information);
  return result;
}

}  // namespace

// Works in two stages: first every typed name is checked and put into the settings, then the
// settings are saved and the files copied. The files under the old name are copied, not moved, so
// they remain.
NamesEditResult SaveEncyclopediaNames(EncyclopediaPrompt& prompt, Settings& settings, const League& league,
                                      const std::array<std::string, kEditableNames>& typed,
                                      const std::array<std::string, kEditableNames>& oldNames,
                                      const UpkeepOptions& options) {
  NamesEditResult result;
  struct Copy {
    EncyclopediaFiles from, to;
  };
  // Copies are only noted during the checks and carried out after the settings are saved, so a
  // failed save copies nothing.
  std::vector<Copy> copies;
  for (int k = 0; k < kEditableNames; ++k) {
    const std::string text = typed[static_cast<std::size_t>(k)];
    const std::string trimmed = Trim(text);
    // Fewer than three characters counts as no entry, and that slot keeps its present name.
    if (Len(trimmed) < 3) continue;
    // The name becomes the files' name: it must be one plain name in the data folder.
    if (PlainFileName(trimmed) != trimmed) {
      prompt.Tell("The name " + trimmed + " cannot be used: an encyclopedia name cannot hold a folder.",
                  "Edit Encyclopedia Names", MessageKind::Warning);
      continue;
    }
    const std::string old = Trim(oldNames[static_cast<std::size_t>(k)]);
    // A change in capitals alone, such as Legends to LEGENDS, updates the stored name but copies
    // no files.
    if (UCase(trimmed) != UCase(old)) {
      const EncyclopediaFiles from = EncyclopediaFilesNamed(old), to = EncyclopediaFilesNamed(trimmed);
      if (from.Valid() && to.Valid()) {
        // The question is needed only if a file that will really be copied meets a target that
        // already has content. Players and teams are judged separately, and either one is enough.
        const bool replaces = (SizeOf(from.player) > kShortestCopiedFile && SizeOf(to.player) > 0) ||
                              (SizeOf(from.team) > kShortestCopiedFile && SizeOf(to.team) > 0);
        // Answering no skips the rest of this turn, so the slot keeps its old name and its files
        // are not copied. The other slots go on.
        if (replaces && !prompt.Ask("The encyclopedia " + trimmed + " already holds seasons. Replace them with those of " +
                                        old + "?",
                                    "Edit Encyclopedia Names", true))
          continue;
        copies.push_back({from, to});
      }
    }
    settings.SettingsRecord.EncyclopediaNames[static_cast<std::size_t>(k)] = Left(text, 20);
  }
  try {
    SaveSetup(settings, league);
    // Set before copying begins. If a copy then fails, saved stays true, problem holds the reason,
    // and copied lists the files finished up to that point.
    result.saved = true;
    for (const Copy& c : copies) {
      const std::pair<fs::path, fs::path> files[] = {{c.from.player, c.to.player}, {c.from.team, c.to.team}};
      for (const auto& [from, to] : files) {
        if (SizeOf(from) <= kShortestCopiedFile) continue;
        CopyEncyclopediaFile(options, from, to);
        result.copied.push_back(to.filename().string());
      }
    }
  } catch (const FileError& e) {
    result.problem = e.what();
    prompt.Tell("The encyclopedia names could not be saved: " + result.problem, "Edit Encyclopedia Names",
                MessageKind::Failure);
  }
  return result;
}

UpkeepResult ChangeEncyclopediaAbbreviation(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                                            std::string& oldText, const std::string& newText,
                                            const UpkeepOptions& options) {
  UpkeepResult result;
  // The caller's own string is trimmed here, and stays trimmed even if the user then declines.
  oldText = Trim(oldText);
  if (oldText.empty()) {
    TellSame(prompt, "You Must Specify A New Abbreviation!", MessageKind::Warning);
    return result;
  }
  const std::string question = "Confirm: Change All Players With '" + oldText + "' to '" + Trim(newText) + "?";
  if (!prompt.Ask(question, question, true)) return result;
  const std::string replacement = FixedText(newText, 3);
  return RewritePlayers(
      prompt, files, options, "The abbreviations could not be changed: ", "Edit Encyclopedia Team Abbreviations",
      [&](PlayerRecord& p) {
        // Capitals matter in this comparison, unlike in the player name change: an old text of
        // "bos" does not match a stored "BOS".
        if (Trim(p.SeasonTeamAbbreviation) != oldText) return false;
        p.SeasonTeamAbbreviation = replacement;
        return true;
      },
      [](std::vector<std::uint8_t>& slot, const PlayerRecord& p) { PatchPlayerFields(slot, p, {"SeasonTeamAbbreviation"}); });
}

// All four names must be filled in. The first blank one, in the order of the table below, gives
// its message and ends the call before anything is asked or read.
UpkeepResult ChangeEncyclopediaPlayerNames(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                                           const std::array<std::string, 2>& current,
                                           const std::array<std::string, 2>& renamed,
                                           const NameCompletionTable& completions, const UpkeepOptions& options) {
  UpkeepResult result;
  const std::string first = Trim(current[0]), last = Trim(current[1]);
  const std::string newFirst = Trim(renamed[0]), newLast = Trim(renamed[1]);
  const std::pair<const std::string*, const char*> tests[] = {
      {&first, "You Must Specify A First Name!"},
      {&last, "You Must Specify A Last Name!"},
      {&newFirst, "You Must Specify A New First Name!"},
      {&newLast, "You Must Specify A New Last Name!"},
  };
  for (const auto& [box, message] : tests)
    if (box->empty()) {
      TellSame(prompt, message, MessageKind::Warning);
      return result;
    }
  const std::string question = "Confirm: Change All Players With '" + first + " " + last + "' to '" + newFirst + " " +
                               newLast + "'";
  if (!prompt.Ask(question, question, true)) return result;
  return RewritePlayers(
      prompt, files, options, "The player names could not be changed: ", "Edit Encyclopedia Player Names",
      [&](PlayerRecord& p) {
        // Compared as every reader sees the record: with its long surname completed. The marker
        // goes back with the new name, or the next reader's completion would undo it.
        MigrateLongLastName(p, completions);
        // Capitals and surrounding blanks are ignored, and both names must match. Returning false
        // drops the record, so a surname completed just above is not written for players who are
        // not being renamed.
        if (!EqualsNoCase(Trim(p.LastName), last) || !EqualsNoCase(Trim(p.FirstName), first)) return false;
        p.FirstName = FixedText(newFirst, 15);
        p.LastName = FixedText(newLast, 20);
        return true;
      },
      [](std::vector<std::uint8_t>& slot, const PlayerRecord& p) {
        // A slot that ends before the surname field does is lengthened with zero bytes first, so
        // the patch has the whole field to write into. The end is worked out from the record
        // layout once and then kept.
        static const auto nameEnd = static_cast<std::size_t>(LayoutOf<PlayerRecord>().Offset("LastName")) + 20;
        if (slot.size() < nameEnd) slot.resize(nameEnd, 0);
        PatchPlayerFields(slot, p, {"FirstName", "LastName", "LongNameFixMarker"});
      });
}

}  // namespace zo
