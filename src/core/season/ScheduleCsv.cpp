/*
 * Turns the league schedule into a four-column grid (month, day, visitor, home team) and reads a
 * CSV file of the same columns back in. An import checks the bytes, splits them into one flat list
 * of fields, and builds its records from each group of four. The league is left alone until every
 * month, day and team has been accepted. Only then is the new table put in place and saved, and a
 * FileError from the save brings the old one back.
 */
#include "season/ScheduleCsv.h"

#include <unordered_map>

#include "data/Cp1252.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ScheduleCalendar.h"
#include "season/ScheduleGenerator.h"

namespace zo {

namespace {

// A month, a day or a city is short; a longer field means the file is not a schedule.
constexpr std::size_t kMaxFieldLength = 255;
// Four fields of that length for each of 9999 games, with room for quotes and line breaks.
constexpr std::uint64_t kMaxFileBytes = 16ull * 1024 * 1024;

constexpr const char* kNotProperFormat = "This file is not in the proper format!";

// Indexed by season position, so the empty entry 0 only fills the place before September. A name
// here is used when the league's own name for that month is blank.
const std::array<const char*, 13> kDefaultMonthNames = {"",        "September", "October", "November", "December",
                                                        "January", "February",  "March",   "April",    "May",
                                                        "June",    "July",      "August"};

// Month name at season position 1..12 (1 September).
std::string SeasonMonthName(const League& league, int position) {
  if (position < 1 || position > 12) return "";
  std::string name = Trim(league.Phrases.MonthNames[static_cast<std::size_t>(position)]);
  return name.empty() ? kDefaultMonthNames[static_cast<std::size_t>(position)] : name;
}

// A number outside the team table gives an empty name, so a game whose team is not in it still
// gets its row in the export.
std::string TeamName(const League& league, int team) {
  if (team < 1 || team >= static_cast<int>(league.TeamTable.size())) return "";
  return Trim(league.TeamTable[static_cast<std::size_t>(team)].City);
}

// The lead byte tells how many continuation bytes (top bits 10) must follow. The bytes C3 A9 pass:
// C3 asks for one more and A9 is of that kind. A Windows-1252 E9 followed by a plain letter asks
// for two and fails at the first. A sequence cut off by the end of the text fails too.
bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (more < 0 || i + static_cast<std::size_t>(more) >= s.size()) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 0x2) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

}  // namespace

std::string ScheduleMonthName(const League& league, int calendarMonth) {
  return SeasonMonthName(league, SeasonPositionOfMonth(calendarMonth));
}

CsvGrid ScheduleExportGrid(const League& league) {
  std::vector<const ScheduleGameRecord*> games;
  // The count is held to the entries the table really has; an empty table gives -1 and the loop
  // does not run.
  const int count = std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(n)];
    const std::string_view status = TrimView(g.Status);
    // Deleted games ("D") and records with a blank status get no row.
    if (status == "N" || status == "P" || status == "U") games.push_back(&g);
  }
  CsvGrid grid;
  grid.Resize(static_cast<int>(games.size()), 4);
  grid.ColWidths.assign(4, 1000);
  for (std::size_t r = 0; r < games.size(); ++r) {
    const ScheduleGameRecord& g = *games[r];
    const int row = static_cast<int>(r);
    grid.Cell(row, 0) = ScheduleMonthName(league, g.Month);
    grid.Cell(row, 1) = std::to_string(g.Day);
    grid.Cell(row, 2) = TeamName(league, g.Teams[0]);
    grid.Cell(row, 3) = TeamName(league, g.Teams[1]);
  }
  return grid;
}

// Commas and line breaks both just end a field, so the rows are not kept and blank lines add
// nothing. The line "Nov,5,,Belmont" gives four fields, the third empty. Blanks before a field are
// dropped, those after an unquoted one stay for the caller to trim. Returns "" on success, else
// the message to show; the fields read before an error remain in the list.
std::string ReadCsvFields(std::string_view text, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t i = 0;
  int line = 1;
  bool pending = false;  // a comma was read, so a field follows even if it is empty
  auto tooLong = [&] {
    return std::string(kNotProperFormat) + " Line " + std::to_string(line) + " holds a field of more than " +
           std::to_string(kMaxFieldLength) + " characters.";
  };
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) break;
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // A comma at the end of a line still owes a field: "Nov,5," gives three, the last one empty.
      if (pending) fields.emplace_back();
      pending = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
      ++line;
      continue;
    }
    std::string field;
    if (c == '"') {
      // Line breaks inside quotes belong to the field and move the line count on, so the opening
      // line is kept for the message.
      const int opened = line;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        if (text[i] == '"') {
          // A doubled quote stands for one quote character and does not close the field.
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        if (text[i] == '\n') ++line;
        field += text[i++];
        if (field.size() > kMaxFieldLength) return tooLong();
      }
      if (!closed)
        return std::string(kNotProperFormat) + " The quote opened on line " + std::to_string(opened) + " is never closed.";
      // Anything after the closing quote up to the separator is not part of the field.
      while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
        field += text[i++];
        if (field.size() > kMaxFieldLength) return tooLong();
      }
    }
    fields.push_back(std::move(field));
    pending = false;
    if (i < text.size() && text[i] == ',') {
      pending = true;
      ++i;
    }
  }
  if (pending) fields.emplace_back();
  return "";
}

// Accepts the league's month name, any text sharing its first three letters, or a number, and
// returns the calendar month or 0. A number is a season position, not a calendar month: 3 is
// November. A fraction such as 2.5 matches no position. When several months match, the last in
// season order wins.
int ImportMonth(const League& league, std::string_view text) {
  const std::string upper = UCase(Trim(text));
  const double value = Val(upper);
  int found = 0;
  for (int p = 1; p <= 12; ++p) {
    const std::string name = UCase(SeasonMonthName(league, p));
    if (upper == name || Left(upper, 3) == Left(name, 3) || (value >= 1 && value <= 12 && value == p)) found = p;
  }
  return found == 0 ? 0 : CalendarMonthAtPosition(found);
}

std::string ImportQuestion(const std::filesystem::path& file) {
  return "Import " + file.filename().string() + " from " + file.parent_path().string() + "?";
}

ScheduleImportResult ImportCsvSchedule(League& league, const std::filesystem::path& file, RandomSource& rng,
                                       const ScheduleFileWriter& write) {
  ScheduleImportResult out;
  std::string bytes;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    out.Message = "Cannot read " + file.string() + ": it is not a file.";
    return out;
  }
  // On an error file_size returns the largest possible value, so a file whose size cannot be read
  // also stops here.
  if (std::filesystem::file_size(file, ec) > kMaxFileBytes) {
    out.Message = "Cannot import " + file.filename().string() + ": it is too large to be a schedule.";
    return out;
  }
  try {
    bytes = ReadWholeFile(file, kMaxFileBytes);
  } catch (const FileError& e) {
    out.Message = std::string("Cannot read ") + file.string() + ": " + e.what();
    return out;
  }
  int line = 1;
  for (char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') ++line;
    // UTF-16 text is refused here as well, since its plain letters carry zero bytes.
    if (u < 32 && c != '\n' && c != '\r' && c != '\t') {
      out.Message = "This file is not a text file: line " + std::to_string(line) + " holds binary data.";
      return out;
    }
  }
  // The byte order mark has to go before the split, or it would become part of the first month's
  // text.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  const std::string text = IsUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes);

  std::vector<std::string> fields;
  if (std::string error = ReadCsvFields(text, fields); !error.empty()) {
    out.Message = error;
    return out;
  }
  // Only the total is checked: eight fields make two games wherever the line breaks fall. No
  // fields at all also passes, as zero games.
  if (fields.size() % 4 != 0) {
    out.Message = kNotProperFormat;
    return out;
  }
  const std::size_t games = fields.size() / 4;
  if (games > static_cast<std::size_t>(kCsvImportMaxGames)) {
    out.Message = "This file holds " + std::to_string(games) + " games; at most " +
                  std::to_string(kCsvImportMaxGames) + " can be imported.";
    return out;
  }

  // The first month text is cut to three letters when it is not a number.
  if (games > 0) {
    // There is a first field only when there is a game. "November" becomes "Nov", which
    // ImportMonth still matches by its three letters.
    std::string& firstMonth = fields[0];
    firstMonth = Trim(firstMonth);
    if (Val(firstMonth) == 0 && firstMonth.size() >= 3) firstMonth = Left(firstMonth, 3);
  }

  std::vector<ScheduleGameRecord> records(games);
  for (std::size_t n = 0; n < games; ++n) {
    const std::string& monthText = fields[4 * n];
    const std::string& dayText = fields[4 * n + 1];
    const int month = ImportMonth(league, monthText);
    if (month == 0) {
      out.Message = "Invalid month: " + monthText + " Game: " + std::to_string(n + 1);
      return out;
    }
    const double day = Val(dayText);
    // The range is tested before rounding, so the value stored stays within 1 to 31 and fits its
    // byte. A day of 2.5 is stored as 2.
    if (day < 1 || day > (month == 2 ? 29 : 31)) {
      out.Message = "Invalid Day For " + ScheduleMonthName(league, month) + " : " + dayText;
      return out;
    }
    records[n].Month = static_cast<std::uint8_t>(month);
    records[n].Day = static_cast<std::uint8_t>(RoundHalfEven(day));
  }

  // The league's teams by city; the highest team number of a city wins.
  std::unordered_map<std::string, int> cities;
  for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(league.TeamTable.size()); ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    const std::string city = UCase(Trim(team.City));
    // Blank cities are left out, so an empty team field finds no match and is refused. Keys are
    // trimmed and upper-cased just as the lookup below does it.
    if (team.InLeague == 1 && !city.empty()) cities[city] = t;
  }
  for (std::size_t n = 0; n < games; ++n)
    for (int side = 0; side < 2; ++side) {
      // The second game (n = 1) takes its visitor from field 6 and its home team from field 7.
      const std::string& teamText = fields[4 * n + 2 + static_cast<std::size_t>(side)];
      auto it = cities.find(UCase(Trim(teamText)));
      if (it == cities.end()) {
        out.Message = "Invalid Team: " + teamText;
        return out;
      }
      records[n].Teams[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(it->second);
    }

  const int year = LeagueSeasonYear(league);
  for (auto& r : records) {
    r.Year = static_cast<std::int16_t>(year);
    r.Status = "U";
    r.CoachTypes = {"C", "C"};
    r.NeutralCourt = 0;
  }

  // The old table comes back if the save fails, so a failed import changes nothing.
  std::vector<ScheduleGameRecord> oldTable = std::move(league.ScheduleTable);
  const int oldCount = league.ScheduleCount;
  const int oldYear = league.ScheduleYear;
  // Entry 0 is the unused one; the imported games follow from entry 1, which keeps ScheduleCount
  // equal to the last index.
  league.ScheduleTable.assign(1, ScheduleGameRecord{});
  league.ScheduleTable.insert(league.ScheduleTable.end(), records.begin(), records.end());
  league.ScheduleCount = static_cast<int>(games);
  league.ScheduleYear = year;
  try {
    // The save is handed the league itself, so the new table, count and year must be in place
    // before this call.
    out.Notes = SaveSchedule(league, rng, write);
  } catch (const FileError& e) {
    // Table, count and year go back together, since the count must match the table it was taken
    // with.
    league.ScheduleTable = std::move(oldTable);
    league.ScheduleCount = oldCount;
    league.ScheduleYear = oldYear;
    out.Message = std::string("The schedule was not imported: ") + e.what();
    return out;
  }
  out.Imported = true;
  out.Games = static_cast<int>(games);
  out.Message = "Imported " + std::to_string(games) + " games!";
  return out;
}

}  // namespace zo
