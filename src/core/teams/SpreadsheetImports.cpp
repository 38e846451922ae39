/*
 * Reads roster and statistics text files from the league's folder into one team's slots of a
 * roster block. The two Run functions check the choice, load the text, pass it to an import
 * function and turn the result into a message with flags for the window. The import functions
 * parse a whole file before they change a slot, so a refusal leaves the block and the team record
 * as they were. Roster data updates players already on the team, matched by name; the statistics
 * formats write new players from slot 1 on, numbered after the records in the player file. A
 * shared counter collects the values that did not fit their fields.
 */
#include "teams/SpreadsheetImports.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>

#include "data/FieldStream.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "session/Session.h"
#include "teams/RosterMoves.h"

namespace zo {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr const char* kDataBaseFull = "Data base is full!";

// Stores `v` into a whole-number field (halves to the even side), counting a value held at
// one of the field's limits.
template <class T>
T Store(double v, int& held) {
  const double r = RoundHalfEven(v);
  // Written as a negated range test so that a NaN, which fails both comparisons, is counted too.
  // For a 16-bit field 40000 is counted, while 32767.4 rounds to 32767 and is not.
  if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
        r <= static_cast<double>(std::numeric_limits<T>::max())))
    ++held;
  return StoreRounded<T>(v);
}

// The characters of a UTF-8 text, one a piece.
std::vector<std::string> Characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xC3 falls in the two-byte range, so the two bytes of an
    // accented letter stay together. A stray continuation byte (0x80 to 0xBF) counts as a
    // character of its own, and the next line shortens a sequence that the end of the text cuts
    // off.
    std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    n = std::min(n, s.size() - i);
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string Line(int n) { return "line " + std::to_string(n); }

// ---- roster data ----

struct RosterDataRecord {
  std::vector<std::string> items;  // by place, [0] = place 1
  // Places count from 1. Place 0 marks an item the layout lacks and must not be passed here, since
  // the index would wrap around.
  const std::string& At(int place) const { return items[static_cast<std::size_t>(place - 1)]; }
};

void ApplyRosterData(PlayerRecord& p, const RosterDataRecord& r, const RosterDataPlaces& places, bool withClass,
                     int& held) {
  // The item goes through a number and back, so text after the digits is dropped before the cut to
  // two characters.
  p.Uniform = FixedText(Left(CStr(LeadingNumber(r.At(places.uniform))), 2), 2);
  // Without the class column this place is 0, so the test also keeps At from being called with it.
  if (withClass) p.CollegeYear = FixedText(r.At(places.collegeYear), 2);
  const std::string& position = r.At(places.position);
  struct Code {
    const char* item;
    std::uint8_t primary, secondary;  // 0: unchanged
  };
  // The item has to equal a code exactly; another text, such as "PG-SG", leaves both positions
  // alone. "G" sets primary 1 and secondary 2, while "PG" sets primary 1 and keeps the secondary
  // position the player had.
  static constexpr Code kCodes[] = {{"PG", 1, 0}, {"SG", 2, 0}, {"SF", 3, 0}, {"PF", 4, 0},
                                    {"C", 5, 0},  {"G", 1, 2},  {"F", 3, 4}};
  for (const Code& c : kCodes) {
    if (position != c.item) continue;
    p.PrimaryPosition = c.primary;
    if (c.secondary != 0) p.SecondaryPosition = c.secondary;
  }
  const std::string& height = r.At(places.height);
  // Feet are the first character and inches start at the third, so the separator can be any single
  // character: "6-11" gives 6 and 11, "6-5" gives 6 and 5.
  p.HeightFeet = Store<std::uint8_t>(LeadingNumber(Left(height, 1)), held);
  p.HeightInches = Store<std::uint8_t>(LeadingNumber(Mid(height, 3, 2) + "   "), held);
  p.Weight = Store<std::int16_t>(LeadingNumber(r.At(places.weight)), held);
  p.School = FixedText(Trim(r.At(places.school)), 25);
}

// ---- statistics sheets ----

struct SheetPlayer {
  std::string first, last;
  StatLine stats;  // the fields the sheet gives; the others unused
};

// The name field of a sheet: the last name up to the first comma (blanks left out; layout 2
// capitalised), the first name after it (blanks and full stops left out).
void SheetName(std::string_view field, bool capitalise, SheetPlayer& out) {
  // The first comma switches from the last name to the first; without one the whole field becomes
  // the last name. With capitalise, "VAN DYKE, A.J." gives "Vandyke" and "AJ": the last name is
  // lowered after its first character, but the first name keeps its case. The leading flag belongs
  // to the field's first character, so a blank there uses it up.
  bool first = false;
  bool leading = true;  // the field's first character (column 4)
  for (const std::string& c : Characters(field)) {
    std::string ch = c;
    if (capitalise) ch = leading ? UCase(ch) : ch;
    const bool wasLeading = leading;
    leading = false;
    if (!first) {
      if (ch == ",") {
        first = true;
        continue;
      }
      if (ch == " ") continue;
      out.last += capitalise && !wasLeading ? LCase(ch) : ch;
    } else if (ch != " " && ch != ".") {
      out.first += ch;
    }
  }
}

// Returns nothing on success, otherwise the text of the problem. A failure can leave `out` partly
// filled, so the caller must discard it.
std::optional<std::string> ReadSheetLine(const std::string& line, int number, int layout, SheetPlayer& out,
                                         int& held) {
  if (layout == 1) {
    // The numbers are cut out by column below, so a line that is too short is refused rather than
    // read as missing figures.
    if (Len(line) < kSheetLineLength)
      return Line(number) + ": shorter than " + std::to_string(kSheetLineLength) + " characters";
    SheetName(Mid(line, 4, 20), false, out);
    const auto at = [&](int start, int count) { return Store<std::int16_t>(LeadingNumber(Mid(line, start, count)), held); };
    StatLine& s = out.stats;
    s.Games = at(24, 3);
    s.GamesStarted = at(27, 3);
    s.Minutes = at(30, 4);
    s.FieldGoalsMade = at(40, 4);
    s.FieldGoalsAttempted = at(44, 4);
    s.ThreesMade = at(55, 3);
    s.ThreesAttempted = at(58, 3);
    s.FreeThrowsMade = at(68, 3);
    s.FreeThrowsAttempted = at(72, 3);
    s.OffensiveRebounds = at(82, 4);
    // This layout's field holds the defensive rebounds, so the offensive ones are added to get the
    // total: 45 and 110 are stored as 155. The offensive figure must therefore be read first.
    s.Rebounds = Store<std::int16_t>(LeadingNumber(Mid(line, 86, 4)) + s.OffensiveRebounds, held);
    s.PersonalFouls = at(101, 3);
    s.Disqualifications = at(104, 3);
    s.Assists = at(107, 4);
    s.Turnovers = at(111, 4);
    s.Blocks = at(115, 4);
    s.Steals = at(119, 4);
    return std::nullopt;
  }
  // The name field is one column narrower than in layout 1, because the numbers start at column 23
  // here and not at 24.
  SheetName(Mid(line, 4, 19), true, out);
  // From column 23: tokens each ended by its delimiter; the stored ones by their place.
  StatLine& s = out.stats;
  std::int16_t unused = 0;
  // One entry per token, in the order of the line; percentages, averages and defensive rebounds
  // point at `unused` so that the later tokens keep their places. Rebounds comes straight from the
  // total here, with no sum as in layout 1. A change to this list needs the same change in the
  // delimiters.
  std::int16_t* const fields[] = {&s.Games, &s.GamesStarted, &s.Minutes, &unused, &s.FieldGoalsMade,
                                  &s.FieldGoalsAttempted, &unused, &s.ThreesMade, &s.ThreesAttempted, &unused,
                                  &s.FreeThrowsMade, &s.FreeThrowsAttempted, &unused, &s.OffensiveRebounds, &unused,
                                  &s.Rebounds, &unused, &s.PersonalFouls, &s.Disqualifications, &s.Assists,
                                  &s.Turnovers, &s.Blocks, &s.Steals};
  // Token k + 1 ends at kDelimiters[k]: the made-attempted pairs at their hyphens.
  static constexpr char kDelimiters[] = {'-', ' ', ' ', ' ', '-', ' ', ' ', '-', ' ', ' ', '-', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  static_assert(std::size(kDelimiters) == std::extent_v<decltype(fields)>);
  const std::string rest = Mid(line, 23);
  std::size_t from = 0;
  for (std::size_t k = 0; k < std::size(fields); ++k) {
    const char delimiter = kDelimiters[k];
    // A line going on "30-28 912 32.6 310-650 " gives 30 games, 28 starts, 912 minutes, a skipped
    // average, then 310 made of 650. Blanks are not merged: a second blank in a row ends an empty
    // token and moves the later numbers one place on. The last token needs a blank after it as
    // well.
    const std::size_t end = rest.find(delimiter, from);
    if (end == std::string::npos)
      return Line(number) + ": number " + std::to_string(k + 1) + " is not followed by " +
             (delimiter == '-' ? std::string("\"-\"") : std::string("a blank"));
    const double value = LeadingNumber(std::string_view(rest).substr(from, end - from));
    // Skipped tokens do not go through Store, so they cannot add to the count of held values.
    if (fields[k] != &unused) *fields[k] = Store<std::int16_t>(value, held);
    from = end + 1;
  }
  return std::nullopt;
}

// ---- site tables ----

struct SiteRow {
  std::vector<FieldItem> items;  // [0] = place 1
  const FieldItem& At(int place) const { return items[static_cast<std::size_t>(place - 1)]; }
};

// The site's name item: the first name up to the first blank, then the last name, each
// character added to the last name trimmed so far (the words joined), up to a backslash.
void SiteName(std::string_view name, std::string& first, std::string& last) {
  // For "Jan van der Berg\x" the first name is "Jan" and the last name "vanderBerg": a blank is
  // appended, then trimmed off when the next character arrives. The backslash ends the name only
  // once the first blank has been passed; a name without a blank goes wholly into `first`.
  bool inLast = false;
  for (const std::string& c : Characters(name)) {
    if (!inLast) {
      if (c == " ") inLast = true;
      else first += c;
      continue;
    }
    if (c == "\\") break;
    last = Trim(last) + c;
  }
}

// Roster slot `slot` of the team for a new player, numbered after the player file's records.
PlayerRecord& TakeRosterSlot(RosterBlock& block, TeamRecord& teamRecord, int team, int slot,
                             long long playerFileRecords) {
  // With 500 records in the player file, slot 3 gets number 503. The callers compare the highest
  // number they will give with kPlayerRecordLimit before they take a slot. The same number goes
  // into the player and into the team's roster list, which counts from 0, and the two must agree.
  // Other fields of the slot keep their values until the caller sets them.
  const auto number = static_cast<std::int16_t>(playerFileRecords + slot);
  PlayerRecord& p = block[slot];
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.RecordNumber = number;
  teamRecord.Roster[At(slot - 1)] = number;
  return p;
}

std::string HeldNote(int held) {
  if (held == 1) return "1 value was too large for its field and was held at the field's limit.";
  return std::to_string(held) + " values were too large for their fields and were held at their limits.";
}

}  // namespace

// ---- roster data ----

RosterDataPlaces DefaultRosterDataPlaces(bool withClass) {
  // The layout with class is the struct's own default. The other one has no class item, marked by
  // place 0, and 9 items to a record.
  if (withClass) return {};
  RosterDataPlaces p;
  p.collegeYear = 0;
  p.position = 3;
  p.height = 4;
  p.weight = 5;
  p.school = 9;
  p.count = 9;
  return p;
}

SpreadsheetImport ImportRosterData(RosterBlock& block, int team, std::string_view text, bool withClass) {
  SpreadsheetImport result;
  RosterDataPlaces places = DefaultRosterDataPlaces(withClass);
  const int n = places.count;
  FieldStream in{std::string(text)};
  // The item of place `place`: the college of the layout with class is the rest of its line,
  // so that layout starts each record on a line of its own.
  const auto item = [&](int place) { return withClass && place == n ? in.RestOfLine() : in.Next().text; };
  // Reading the headings also moves the stream past the header line, so all n must be taken. Only
  // the uniform and name columns can be moved by their heading; the others stay at the layout's
  // places.
  for (int place = 1; place <= n; ++place) {
    const std::string heading = Trim(item(place));
    if (heading == "#" || (!withClass && heading == "No.")) places.uniform = place;
    if (heading == "Player") places.name = place;
  }
  std::vector<RosterDataRecord> records;
  while (!in.AtEnd()) {
    // Tested before the next record is read, so a file with exactly the maximum passes. No player
    // has been touched yet at this point.
    if (static_cast<int>(records.size()) == kMaxRosterDataRecords) {
      result.problem = Line(in.Line()) + ": more than " + std::to_string(kMaxRosterDataRecords) + " records";
      return result;
    }
    RosterDataRecord r;
    for (int place = 1; place <= n; ++place) r.items.push_back(item(place));
    records.push_back(std::move(r));
  }
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    PlayerRecord& p = block[slot];
    if (p.TeamNumber != team) continue;
    // The key is built once per slot; that holds because ApplyRosterData does not change the
    // names.
    const std::string key = UCase(Trim(p.FirstName)) + " " + UCase(Trim(p.LastName));
    for (const RosterDataRecord& r : records) {
      const std::string name = UCase(Trim(r.At(places.name)));
      // The item only has to begin with the key, so "John Smith Jr." matches the player John
      // Smith. The search does not stop at a match: if several records fit one player, each is
      // counted and applied, and the last one decides the values.
      if (name.compare(0, key.size(), key) != 0) continue;
      ++result.matches;
      ApplyRosterData(p, r, places, withClass, result.held);
    }
  }
  result.records = static_cast<int>(records.size());
  result.done = true;
  return result;
}

// ---- statistics ----

long long ImportRecordBase(long long playerFileLength) {
  // A negative length becomes 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  return RecordCount(static_cast<std::uint64_t>(std::max(0LL, playerFileLength)), PlayerRecord::kFileLength, 0.5);
}

SpreadsheetImport ImportStatisticsSheet(RosterBlock& block, int team, TeamRecord& teamRecord,
                                        const std::vector<std::string>& lines, int layout, long long playerFileRecords) {
  SpreadsheetImport result;
  if (layout != 1 && layout != 2) {
    result.problem = "no such text format";
    return result;
  }
  // Works on a copy so that blank lines at the end can be dropped; they would otherwise count as
  // players and be refused. A blank line between players stays in and stops the import.
  std::vector<std::string> sheet = lines;
  while (!sheet.empty() && Trim(sheet.back()).empty()) sheet.pop_back();
  if (static_cast<int>(sheet.size()) > kMaxImportedPlayers) {
    result.problem = Line(kMaxImportedPlayers + 1) + ": more than " + std::to_string(kMaxImportedPlayers) + " players";
    return result;
  }
  // The last player gets number playerFileRecords plus the line count, and that number has to stay
  // below the limit.
  if (playerFileRecords + static_cast<long long>(sheet.size()) >= kPlayerRecordLimit) {
    result.problem = kDataBaseFull;
    return result;
  }
  // Every line is read before any slot changes.
  std::vector<SheetPlayer> players(sheet.size());
  int held = 0;
  for (std::size_t k = 0; k < sheet.size(); ++k)
    if (auto problem = ReadSheetLine(sheet[k], static_cast<int>(k + 1), layout, players[k], held)) {
      result.problem = *problem;
      return result;
    }
  for (std::size_t k = 0; k < players.size(); ++k) {
    // Line k of the sheet goes to slot k, whoever held it before. Slots beyond the last line are
    // not changed.
    PlayerRecord& p = TakeRosterSlot(block, teamRecord, team, static_cast<int>(k) + 1, playerFileRecords);
    p.FirstName = FixedText(Left(players[k].first, 15), 15);
    p.LastName = FixedText(players[k].last, 20);
    p.LastName15 = FixedText(players[k].last, 15);
    p.ShortName = FixedText(players[k].last, 15);
    p.SeasonYear = teamRecord.SeasonYear;
    StatLine& to = p.Stats[0];
    // Copied field by field because the sheet fills only these; assigning the whole line would
    // overwrite the player's other statistics with unused values.
    const StatLine& from = players[k].stats;
    to.Games = from.Games;
    to.GamesStarted = from.GamesStarted;
    to.Minutes = from.Minutes;
    to.FieldGoalsMade = from.FieldGoalsMade;
    to.FieldGoalsAttempted = from.FieldGoalsAttempted;
    to.ThreesMade = from.ThreesMade;
    to.ThreesAttempted = from.ThreesAttempted;
    to.FreeThrowsMade = from.FreeThrowsMade;
    to.FreeThrowsAttempted = from.FreeThrowsAttempted;
    to.OffensiveRebounds = from.OffensiveRebounds;
    to.Rebounds = from.Rebounds;
    to.PersonalFouls = from.PersonalFouls;
    to.Disqualifications = from.Disqualifications;
    to.Assists = from.Assists;
    to.Turnovers = from.Turnovers;
    to.Blocks = from.Blocks;
    to.Steals = from.Steals;
  }
  result.records = static_cast<int>(players.size());
  result.held = held;
  result.done = true;
  return result;
}

SpreadsheetImport ImportSiteTable(RosterBlock& block, TeamRecord& teamRecord, int team, std::string_view text,
                                  bool withAge, long long playerFileRecords) {
  SpreadsheetImport result;
  const int r = withAge ? 27 : 30;
  FieldStream in{std::string(text)};
  // The header has as many items as a row, so skipping r items puts the stream on the first row.
  for (int i = 0; i < r; ++i) in.Next();  // the header
  std::vector<SiteRow> rows;
  while (!in.AtEnd()) {
    const int row = static_cast<int>(rows.size()) + 1;
    const std::string where = "row " + std::to_string(row) + " (" + Line(in.Line()) + ")";
    if (row > kMaxImportedPlayers) {
      result.problem = where + ": more than " + std::to_string(kMaxImportedPlayers) + " rows";
      return result;
    }
    SiteRow items;
    for (int i = 0; i < r; ++i) {
      // The outer loop has already made sure of the first item; running out later means a partial
      // row. If 30 items follow the header of a 27-item table, row 1 takes 27 and row 2 is refused
      // with "3 items where a row has 27".
      if (i > 0 && in.AtEnd()) {
        result.problem = where + ": " + std::to_string(i) + " items where a row has " + std::to_string(r);
        return result;
      }
      items.items.push_back(in.Next());
    }
    rows.push_back(std::move(items));
  }
  if (rows.empty()) {
    result.problem = "the table has no rows";
    return result;
  }
  if (playerFileRecords + static_cast<long long>(rows.size()) >= kPlayerRecordLimit) {
    result.problem = kDataBaseFull;
    return result;
  }
  // Item places of the statistics: games, started, minutes, field goals made and tried, threes
  // made and tried, free throws made and tried, offensive and all rebounds, assists, steals,
  // blocks, turnovers, personal fouls.
  static constexpr std::array<int, 16> kWithPosition{4, 5, 6, 7, 8, 10, 11, 17, 18, 20, 22, 23, 24, 25, 26, 27};
  // Both lists agree up to the threes. The table with position has one more percentage, eFG%, at
  // place 16, so its free throws start at 17 and not 16, and the places after them are one higher
  // too.
  static constexpr std::array<int, 16> kWithAge{4, 5, 6, 7, 8, 10, 11, 16, 17, 19, 21, 22, 23, 24, 25, 26};
  const auto& places = withAge ? kWithAge : kWithPosition;
  if (!withAge)
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      // Done only for the table without age, and only after the last check that can refuse it. The
      // team's old slots are emptied first, so those beyond the last row stay empty; the table
      // with age leaves such slots as they were.
      block[slot].TeamNumber = 0;
      teamRecord.Roster[At(slot - 1)] = 0;
    }
  int held = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const SiteRow& row = rows[k];
    PlayerRecord& p = TakeRosterSlot(block, teamRecord, team, static_cast<int>(k) + 1, playerFileRecords);
    std::string first, last;
    SiteName(row.At(2).text, first, last);
    p.FirstName = FixedText(first, 15);
    p.LastName = FixedText(last, 20);
    p.LastName15 = FixedText(last, 15);
    p.ShortName = FixedText(last, 15);
    if (withAge) {
      p.Age = Store<std::uint8_t>(row.At(3).Number(), held);
    } else {
      const std::string& position = row.At(3).text;
      // Matches single letters only; other texts leave the position as it was. "G" means 2 here,
      // whereas the roster data import sets 1 with 2 as secondary.
      if (position == "C") p.PrimaryPosition = 5;
      else if (position == "F") p.PrimaryPosition = 3;
      else if (position == "G") p.PrimaryPosition = 2;
    }
    StatLine& s = p.Stats[0];
    // Entry f receives the item at places[f], so this order must stay that of the two place lists:
    // steals, blocks, turnovers, then fouls at the end.
    std::int16_t* const fields[] = {&s.Games,          &s.GamesStarted,        &s.Minutes,          &s.FieldGoalsMade,
                                    &s.FieldGoalsAttempted, &s.ThreesMade,      &s.ThreesAttempted,  &s.FreeThrowsMade,
                                    &s.FreeThrowsAttempted, &s.OffensiveRebounds, &s.Rebounds,       &s.Assists,
                                    &s.Steals,         &s.Blocks,              &s.Turnovers,        &s.PersonalFouls};
    for (std::size_t f = 0; f < places.size(); ++f) *fields[f] = Store<std::int16_t>(row.At(places[f]).Number(), held);
    // Makes the player available for the whole year, 1 January to 31 December.
    p.AvailableStartMonth = 1;
    p.AvailableStartDay = 1;
    p.AvailableEndMonth = 12;
    p.AvailableEndDay = 31;
    if (withAge && s.Games == 0) s.Games = 1;
    // Minutes per game to the nearest whole number, so it must follow the statistics: 2400 minutes
    // in 80 games give 29.96, plus 0.5, cut to 30. The 0.1 keeps the division defined for 0 games
    // in the table with position, and pulls exact halves down: 2440 in 80 gives 30, not 31.
    p.PreferredMinutes = Store<std::uint8_t>(static_cast<double>(Int(s.Minutes / (s.Games + 0.1) + 0.5)), held);
  }
  result.records = static_cast<int>(rows.size());
  result.held = held;
  result.done = true;
  return result;
}

// ---- the window's commands ----

const char* const kStatisticsLayoutCaptions[4] = {
    "## Player              GP-GS  Min--Avg  FG-FGA   Pct 3FG-FGA   Pct  FT-FTA   Pct  Off Def  Tot  Avg  PF FO   A  "
    "TO Blk Stl  Pts  Avg",
    "PDF - Same stat display order as above BUT text file was created from a PDF file so the spacing in the text "
    "file is different.",
    "Team table, 30 columns - Rk, Player, Pos, G, GS, MP, FG, FGA, FG%, 3P, 3PA, 3P%, 2P, 2PA, 2P%, eFG%, FT, FTA, "
    "FT%, ORB, DRB, TRB, AST, STL, BLK, TOV, PF, PTS and two more",
    "PRO team table, 27 columns - Rk, Player, Age, G, GS, MP, FG, FGA, FG%, 3P, 3PA, 3P%, 2P, 2PA, 2P%, FT, FTA, FT%, "
    "ORB, DRB, TRB, AST, STL, BLK, TOV, PF, PTS",
};

namespace {

// Starts with a blank because it is appended to a finished sentence.
constexpr const char* kNothingImported = " Nothing was imported.";

// The team must lie within the fixed range and also within the loaded table, which is indexed by
// team number, so its size has to exceed the number.
bool ValidTarget(const Session& s, int side, int team) {
  return side >= 1 && side <= 3 && team >= 1 && team <= kLeagueTeamSlots &&
         static_cast<std::size_t>(team) < s.league.TeamTable.size();
}

// The chosen file's text, or the message why it cannot be had.
std::optional<std::string> ReadChosenFile(const Session& s, const std::string& fileName, std::string& message) {
  const std::filesystem::path path = SafePathInFolder(std::filesystem::path(s.league.LeagueFolder), fileName);
  // An empty path from SafePathInFolder counts as a refusal of the name, and the file is then
  // never opened.
  if (s.league.LeagueFolder.empty() || path.empty()) {
    message = fileName + " could not be read." + kNothingImported;
    return std::nullopt;
  }
  FieldFile file = ReadFieldFile(path);
  if (!file.ok) {
    message = file.message + kNothingImported;
    return std::nullopt;
  }
  return std::move(file.text);
}

std::string Refusal(const std::string& fileName, const SpreadsheetImport& r) {
  // Compared by text, so the import functions must report a full data base with this same
  // constant. That message is shown alone, without the file name.
  if (r.problem == kDataBaseFull) return kDataBaseFull;
  return fileName + ", " + r.problem + "." + kNothingImported;
}

}  // namespace

SpreadsheetOutcome RunRosterDataImport(Session& s, int side, int team, const std::string& fileName, bool withClass) {
  SpreadsheetOutcome out;
  // A name of three characters or fewer is taken as no file chosen.
  if (Len(fileName) <= 3) {
    out.message = "Highlight A Text File!";
    out.kind = MessageKind::Warning;
    return out;
  }
  // An invalid side or team returns the default outcome, with no message.
  if (!ValidTarget(s, side, team)) return out;
  const std::optional<std::string> text = ReadChosenFile(s, fileName, out.message);
  if (!text) {
    out.kind = MessageKind::Failure;
    return out;
  }
  const SpreadsheetImport r = ImportRosterData(s.Rosters[At(side)], team, *text, withClass);
  if (!r.done) {
    out.message = Refusal(fileName, r);
    out.kind = MessageKind::Warning;
    return out;
  }
  // Records that match nobody are still a completed import, with "Player Matches: 0 of ..." as the
  // message, but the roster is not marked as changed.
  out.changed = r.matches > 0;
  out.message = "Player Matches: " + std::to_string(r.matches) + " of " + std::to_string(r.records);
  if (r.held > 0) out.message += "\n\n" + HeldNote(r.held);
  return out;
}

SpreadsheetOutcome RunStatisticsImport(Session& s, int side, int team, const std::string& fileName, int layout) {
  SpreadsheetOutcome out;
  // Checked first, so the later choice can treat whatever is above 2 as a site table.
  if (layout < 1 || layout > 4) {
    out.message = "Choose A Text Format!";
    out.kind = MessageKind::Warning;
    return out;
  }
  if (!ValidTarget(s, side, team)) return out;
  const std::optional<std::string> text = ReadChosenFile(s, fileName, out.message);
  if (!text) {
    out.kind = MessageKind::Failure;
    return out;
  }
  long long records = 0;
  try {
    // The count has to be known before the import, since the new players' numbers continue from
    // it. A failure to get the file's length ends the command while the roster is still untouched.
    records = ImportRecordBase(PlayerFileLength(s));
  } catch (const std::exception& e) {
    out.message = std::string("The player file could not be read: ") + e.what() + "." + kNothingImported;
    out.kind = MessageKind::Failure;
    return out;
  }
  RosterBlock& block = s.Rosters[At(side)];
  TeamRecord& record = s.league.TeamTable[At(team)];
  // Layouts 1 and 2 are read line by line, 3 and 4 as a stream of items; 4 is the table with age.
  const SpreadsheetImport r =
      layout <= 2 ? ImportStatisticsSheet(block, team, record, TextLines(*text), layout, records)
                  : ImportSiteTable(block, record, team, *text, layout == 4, records);
  if (!r.done) {
    out.message = Refusal(fileName, r);
    out.kind = MessageKind::Warning;
    return out;
  }
  out.changed = true;
  out.hide = true;
  // A successful import has no message of its own; one appears only when values were held.
  if (r.held > 0) {
    out.message = HeldNote(r.held);
    out.kind = MessageKind::Warning;
  }
  return out;
}

std::vector<std::string> SpreadsheetFiles(const Session& s) {
  std::vector<std::string> names;
  if (s.league.LeagueFolder.empty()) return names;
  std::error_code ec;
  // The error code overloads keep a folder error from throwing: the loop ends and the names found
  // so far are returned.
  for (std::filesystem::directory_iterator it(std::filesystem::path(s.league.LeagueFolder), ec), end;
       !ec && it != end; it.increment(ec)) {
    // A separate code, so an entry whose type cannot be read is skipped without ending the loop,
    // which tests `ec`.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    // Looks for the ending in either case and anywhere in the name, not just at its end.
    if (UCase(name).find(".TXT") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Sorts without regard to case; names equal that way, such as "A.txt" and "a.txt", fall back
    // to the exact text, so the order does not depend on how the folder is listed.
    const std::string ua = UCase(a), ub = UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

}  // namespace zo
