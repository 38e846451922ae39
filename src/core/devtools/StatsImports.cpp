/*
 * Turns statistics and roster CSV files into changes to a league's player and team records. Each
 * import reads the league into a private LeagueFiles copy, parses the CSV into a table of cells,
 * edits the copy and hands it to CommitLeague, which writes it in one commit and reloads the
 * session's tables. A return before that call therefore leaves the files as they were. Player and
 * team lists are indexed by record number with a blank entry at 0, and table columns count from 1.
 * Numbers that do not fit a field are held at its limit and counted for the closing message.
 */
#include "devtools/StatsImports.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "data/DailyRecord.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "devtools/DevPaths.h"
#include "devtools/ImportLeague.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

// A row is simply the next `fieldsPerRow` fields of the stream, so the count must match the file
// exactly: one field too many or too few shifts every row after it. `headerFields` is likewise a
// number of fields, not of lines, to pass over first.
ImportTable ReadImportTable(const fs::path& path, int fieldsPerRow, int headerFields) {
  ImportTable table;
  if (path.empty()) {
    table.message = "The file name is not a plain file name.";
    return table;
  }
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    table.message = "The file " + path.string() + " was not found.";
    return table;
  }
  FieldFile file = ReadFieldFile(path);
  if (!file.ok) {
    table.message = file.message;
    return table;
  }
  FieldStream in(std::move(file.text));
  for (int i = 0; i < headerFields; ++i) in.Next();
  while (!in.AtEnd()) {
    std::vector<FieldItem> row;
    row.reserve(static_cast<std::size_t>(fieldsPerRow));
    for (int i = 0; i < fieldsPerRow; ++i) row.push_back(in.Next());
    table.rows.push_back(std::move(row));
  }
  table.ok = true;
  return table;
}

// The lookup ignores case and outer spaces, so " pho" gives "Phx". A code not in the table comes
// back just as it was passed, spaces included.
std::string TranslateTeamCode(std::string_view code) {
  static const std::map<std::string, std::string> kCodes = {
      {"PHO", "Phx"}, {"NOP", "NO"}, {"NYK", "NY"}, {"GSW", "GS"}, {"CHO", "CHA"}, {"SAS", "SA"}, {"BRK", "BKN"}};
  const std::string key = UCase(Trim(code));
  const auto it = kCodes.find(key);
  return it == kCodes.end() ? std::string(code) : it->second;
}

bool TeamCodeMatches(std::string_view code, std::string_view abbreviation) {
  return UCase(Trim(code)) == UCase(Trim(abbreviation));
}

// The full names are compared as one string, so it does not matter where the split falls: "A B" +
// "C" equals "A" + "B C". Only the record's padded fields are trimmed; spaces around `first` or
// `last` prevent a match.
bool NameMatches(std::string_view first, std::string_view last, const PlayerRecord& p) {
  return UCase(first) + " " + UCase(last) == UCase(Trim(p.FirstName)) + " " + UCase(Trim(p.LastName));
}

// The tests run in order and a later one overrides an earlier one, so they cannot be rearranged
// freely. With 100 field goals, 50 threes tried and 5 assists, the rates are about 0.5 and 0.05:
// first 5, then 3 by the last test. With 20 assists the same player becomes 2, which the last test
// leaves alone.
int EstimatePosition(double fieldGoalsMade, double threesAttempted, double assists) {
  // The added 0.01 keeps a player without field goals from dividing by zero; a line of all zeros
  // comes out as position 5.
  const double threeRate = threesAttempted / (fieldGoalsMade + 0.01);
  const double assistRate = assists / (fieldGoalsMade + 0.01);
  int position = 4;
  if (assistRate < 0.1) position = 5;
  if (threeRate > 0.25 && assistRate > 0.1) position = 2;
  if (assistRate > 0.3) position = 2;
  if (assistRate > 0.5) position = 1;
  if ((position == 4 || position == 5) && threeRate > 0.4) position = 3;
  return position;
}

// An empty cell is an ordinary 0, while text is also read as 0 but counted in `held`, so the user
// hears of it.
long long CellValues::Whole(const FieldItem& cell, long long low, long long high) {
  if (cell.kind == FieldItem::Kind::Empty) return 0;
  if (cell.kind == FieldItem::Kind::Text) {
    ++held;
    return 0;
  }
  return Held(RoundHalfEven(cell.Number()), low, high);
}

// Brings `v` into low..high and counts each value it had to change: 300 in 0..255 returns 255 and
// adds one to `held`. The final cast drops any fraction, so callers round first.
long long CellValues::Held(double v, long long low, long long high) {
  if (v < static_cast<double>(low)) {
    ++held;
    return low;
  }
  if (v > high) {
    ++held;
    return high;
  }
  return static_cast<long long>(v);
}

// Reads from the league's files, not from the session's tables, so edits to the result touch
// nothing until CommitLeague.
LeagueFiles ReadLeague(const Session& s) {
  LeagueFiles l;
  l.folder = fs::path(s.league.LeagueFolder);
  // Every slot exists even when the team file is shorter, so `teams[1]` to
  // `teams[kLeagueTeamSlots]` can be indexed without a size check.
  l.teams.assign(kLeagueTeamSlots + 1, TeamRecord{});
  auto teams = ReadRecords<TeamRecord>(ResolveInFolder(l.folder, kTeamFile), TeamRecord::kFileLength, 0.5,
                                       kLeagueTeamSlots);
  for (std::size_t i = 0; i < teams.size(); ++i) l.teams[i + 1] = std::move(teams[i]);
  auto players = ReadRecords<PlayerRecord>(ResolveInFolder(l.folder, kPlayerFile), PlayerRecord::kFileLength, 0.5);
  l.players.reserve(players.size() + 1);
  // The blank entry at 0 makes a player's index equal his record number; CommitLeague leaves it
  // out again when writing.
  l.players.emplace_back();
  for (auto& p : players) l.players.push_back(std::move(p));
  return l;
}

// The player file is replaced whole, but only the team records listed in `teams` are written: an
// edit to an unlisted team is lost. `newPlayers` names the records that get a blank daily record.
// `l.players` must still have its blank entry at 0.
void CommitLeague(Session& s, const LeagueFiles& l, const std::vector<int>& teams, const std::vector<int>& newPlayers,
                  const CommitOptions& options) {
  LeagueCommit commit(l.folder, WithCaches(options, s.league.Commits.get()));
  std::vector<PlayerRecord> records(l.players.begin() + 1, l.players.end());
  const std::vector<std::uint8_t> bytes = EncodeRecords(records, PlayerRecord::kFileLength);
  commit.ReplaceFile(kPlayerFile, std::string(bytes.begin(), bytes.end()));
  for (int t : teams) commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, t, l.teams[static_cast<std::size_t>(t)]);
  for (int r : newPlayers) commit.WriteRecord(kDailyFile, DailyRecord::kFileLength, r, DailyRecord{});
  commit.Commit();
  // The reload has to follow the commit, since the session's tables still hold the league as it
  // was before the import.
  LoadTeams(s.league);
  LoadPlayerDatabase(s.league);
  s.app.RebuildNews = true;
}

namespace {

// The range of the 16-bit record fields; values held to it first cannot wrap in the casts that
// follow.
constexpr long long kStatLow = std::numeric_limits<std::int16_t>::min();
constexpr long long kStatHigh = std::numeric_limits<std::int16_t>::max();

std::string HeldNote(const CellValues& values) {
  if (values.held == 0) return "";
  return "\nValues held at a field's limit (text as 0):" + Str(values.held);
}

std::string Name(const FieldItem& first, const FieldItem& last) { return Trim(first.text + " " + last.text); }

// The real-season line and age from a statistics row.
void SetSeason(PlayerRecord& p, const ImportTable& t, std::size_t row, CellValues& v) {
  // Columns are those of the 30-field statistics layout, with first and last name apart. Only the
  // fields set here change, and an empty cell overwrites the old value with 0.
  auto c = [&](int column) { return static_cast<std::int16_t>(v.Whole(t.Cell(row, column), kStatLow, kStatHigh)); };
  p.Age = static_cast<std::uint8_t>(v.Whole(t.Cell(row, 4), 0, 255));
  StatLine& line = p.Stats[0];
  line.Games = c(5);
  line.GamesStarted = c(6);
  line.Minutes = c(7);
  line.FieldGoalsMade = c(8);
  line.FieldGoalsAttempted = c(9);
  line.ThreesMade = c(11);
  line.ThreesAttempted = c(12);
  line.FreeThrowsMade = c(18);
  line.FreeThrowsAttempted = c(19);
  line.OffensiveRebounds = c(21);
  line.Rebounds = c(23);
  line.Assists = c(24);
  line.Steals = c(25);
  line.Blocks = c(26);
  line.Turnovers = c(27);
  line.PersonalFouls = c(28);
}

// Held at the 16-bit maximum so that a large index cannot turn into a negative record number.
std::int16_t RecordNumber(std::size_t n) { return static_cast<std::int16_t>(std::min<std::size_t>(n, kStatHigh)); }

}  // namespace

ImportOutcome ImportSeasonStatistics(Session& s, const DevPaths& paths, CommitOptions options) {
  LeagueFiles l = ReadLeague(s);
  const fs::path file = DevFile(paths.StatisticsFolder, StatisticsFileName(l.SeasonYear(), "Stats.csv"));
  ImportTable t = ReadImportTable(file, 30, 30);
  if (!t.ok) return {false, t.message};
  // The file's code for this team is changed once up front, because all passes compare column 3
  // directly with the league's abbreviations. `row[2]` is the field that Cell reads as column 3.
  for (auto& row : t.rows)
    if (UCase(row[2].text) == "BRK") row[2].text = "BKN";
  const std::size_t rows = t.rows.size();
  // Marks the rows used by pass 1, so that pass 3 does not add those players a second time.
  std::vector<bool> imported(rows, false);
  CellValues values;
  int count = 0;
  std::vector<int> saved;
  std::vector<int> newPlayers;

  // Pass 1: the players on the league's teams, each from the last row of his name and team.
  for (int team = 1; team <= kLeagueTeamSlots; ++team) {
    if (!l.InLeague(team)) continue;
    saved.push_back(team);
    const std::string abbreviation = UCase(Trim(l.teams[static_cast<std::size_t>(team)].Abbreviation));
    for (std::int16_t r : l.teams[static_cast<std::size_t>(team)].Roster) {
      if (r <= 0 || static_cast<std::size_t>(r) >= l.players.size()) continue;
      PlayerRecord& p = l.players[static_cast<std::size_t>(r)];
      // A roster entry may point to a player who now belongs to another team; his line is not this
      // team's to fill.
      if (p.TeamNumber != team) continue;
      std::optional<std::size_t> taken;
      for (std::size_t i = 0; i < rows; ++i)
        if (NameMatches(t.Cell(i, 1).text, t.Cell(i, 2).text, p) && UCase(t.Cell(i, 3).text) == abbreviation) taken = i;
      if (!taken) continue;
      imported[*taken] = true;
      SetSeason(p, t, *taken, values);
      ++count;
    }
  }

  // Pass 2: a free-agent copy of the last record of each "FA" row's name.
  const std::size_t loaded = l.players.size();
  for (std::size_t i = 0; i < rows; ++i) {
    if (t.Cell(i, 3).text != "FA") continue;
    std::optional<std::size_t> from;
    for (std::size_t r = 1; r < loaded; ++r)
      if (NameMatches(t.Cell(i, 1).text, t.Cell(i, 2).text, l.players[r])) from = r;
    // A free agent whose name the league does not have is dropped here, as pass 3 passes over "FA"
    // rows as well.
    if (!from) continue;
    // Has to be a copy, not a reference: the push_back below may move the whole list in memory.
    PlayerRecord copy = l.players[*from];
    const std::size_t number = l.players.size();
    copy.LastName15 = FixedText(RTrim(copy.LastName).substr(0, 15), 15);
    copy.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
    copy.TeamNumber = kFreeAgentTeam;
    copy.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
    copy.OriginalTeam = FixedText("FA", 3);
    copy.RecordNumber = RecordNumber(number);
    SetSeason(copy, t, i, values);
    l.players.push_back(std::move(copy));
    ++count;
  }

  // Pass 3: the players the league lacks, on the lowest free slot of their team.
  const int original = std::min<int>(s.devTools.OriginalPlayerCount, static_cast<int>(l.players.size()) - 1);
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string& code = t.Cell(i, 3).text;
    if (imported[i] || code == "FA") continue;
    int team = 0;
    for (int k = 1; k <= kLeagueTeamSlots; ++k)
      if (l.InLeague(k) && UCase(Trim(l.teams[static_cast<std::size_t>(k)].Abbreviation)) == code) team = k;
    if (team == 0) continue;
    TeamRecord& record = l.teams[static_cast<std::size_t>(team)];
    int slot = -1;
    for (int k = 0; k < 30 && slot < 0; ++k) {
      const std::int16_t r = record.Roster[static_cast<std::size_t>(k)];
      // A slot also counts as free when its number is out of range or its player is on another
      // team. Players added by this pass have their team set, so the next row for the team moves
      // on to the next slot.
      if (r <= 0 || static_cast<std::size_t>(r) >= l.players.size() || l.players[static_cast<std::size_t>(r)].TeamNumber != team)
        slot = k;
    }
    // A full roster skips the row without a word in the closing message, and the player is not
    // counted.
    if (slot < 0) continue;
    const std::string first = Trim(t.Cell(i, 1).text), last = Trim(t.Cell(i, 2).text);
    // A separate counter, because SetSeason reads the same age cell again and would otherwise
    // count a held value twice.
    CellValues ageCheck;
    const long long age = ageCheck.Whole(t.Cell(i, 4), 0, 255);
    for (int r = 1; r <= original; ++r) {
      const PlayerRecord& old = l.players[static_cast<std::size_t>(r)];
      // Names must agree here in capitals too, unlike in NameMatches. One duplicate ends the whole
      // import, and the work of the earlier passes is discarded with `l`.
      if (Trim(old.LastName) == last && Trim(old.FirstName) == first && old.Age == age)
        return {false, "Duplicate player: " + first + " " + last + ", age " + std::to_string(age) +
                           "\nNothing was imported."};
    }
    const std::size_t number = l.players.size();
    PlayerRecord p;
    p.RecordNumber = RecordNumber(number);
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = FixedText(first, 15);
    p.LastName = FixedText(last, 20);
    p.ShortName = FixedText(last.substr(0, std::min<std::size_t>(15, last.size())), 15);
    p.LastName15 = p.ShortName;
    p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
    p.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
    p.OriginalTeam = FixedText("FA", 3);
    p.School = FixedText(std::string(20, 'X'), 25);
    p.CollegeMarker = 0;
    // The throwaway CellValues serves the same purpose as `ageCheck`: these three cells are
    // counted once, by SetSeason.
    const auto whole = [&](int column) { return CellValues{}.Whole(t.Cell(i, column), kStatLow, kStatHigh); };
    p.PrimaryPosition = static_cast<std::uint8_t>(EstimatePosition(static_cast<double>(whole(8)),
                                                                   static_cast<double>(whole(12)),
                                                                   static_cast<double>(whole(24))));
    SetSeason(p, t, i, values);
    record.Roster[static_cast<std::size_t>(slot)] = p.RecordNumber;
    l.players.push_back(std::move(p));
    newPlayers.push_back(static_cast<int>(number));
    ++count;
  }

  CommitLeague(s, l, saved, newPlayers, options);
  return {true, "PlayersImported:" + Str(count) + HeldNote(values)};
}

// Finds a player's row by full name plus games, minutes and field goal attempts, so his season
// line must already hold the file's numbers. A line of 70 games, 2000 minutes and 900 attempts
// takes its starts only from a row with those same three values, which tells apart several rows of
// one name.
ImportOutcome CorrectGamesStarted(Session& s, const DevPaths& paths, CommitOptions options) {
  LeagueFiles l = ReadLeague(s);
  const fs::path file = DevFile(paths.StatisticsFolder, StatisticsFileName(l.SeasonYear(), "Stats.csv"));
  // This layout has the full name in one column, so each statistic sits one column earlier than in
  // the 30-field file.
  ImportTable t = ReadImportTable(file, 29, 29);
  if (!t.ok) return {false, t.message};
  CellValues values;
  // Only a numeric cell can match: an empty cell does not equal a 0 in the record.
  const auto equal = [](const FieldItem& cell, long long v) {
    return cell.kind == FieldItem::Kind::Number && cell.Number() == static_cast<double>(v);
  };
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    const std::string name = Trim(p.FirstName) + " " + Trim(p.LastName);
    StatLine& line = p.Stats[0];
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (t.Cell(i, 1).text != name || !equal(t.Cell(i, 4), line.Games) || !equal(t.Cell(i, 6), line.Minutes) ||
          !equal(t.Cell(i, 8), line.FieldGoalsAttempted))
        continue;
      // The search goes on after a match, so the last matching row decides.
      line.GamesStarted = static_cast<std::int16_t>(values.Whole(t.Cell(i, 5), kStatLow, kStatHigh));
    }
  }
  // No team changes and no player is added, so both lists are empty and only the player file is
  // written.
  CommitLeague(s, l, {}, {}, options);
  return {true, "DONE!" + HeldNote(values)};
}

std::string RosterImportQuestion(const Session& s) {
  // Taken from the session's loaded table, not from the files; the year is 0 while no team is
  // loaded.
  const int year = s.league.TeamTable.size() > 1 ? s.league.TeamTable[1].SeasonYear : 0;
  return "Import roster data for" + Str(year) + "?";
}

const RosterExceptions& RosterExceptions2023() {
  // The maker's own list of players left out of the 2023 rosters; none ships in this build.
  static const RosterExceptions kNone;
  return kNone;
}

ImportOutcome ImportRosterFile(Session& s, const DevPaths& paths, CommitOptions options) {
  return ImportRosterFile(s, paths, RosterExceptions2023(), options);
}

// Builds the league's players anew from the file: rosters are emptied and refilled, and everyone
// from the old player file, free agents included, is gone after the commit.
ImportOutcome ImportRosterFile(Session& s, const DevPaths& paths, const RosterExceptions& exceptions,
                               CommitOptions options) {
  LeagueFiles l = ReadLeague(s);
  const fs::path file = DevFile(paths.StatisticsFolder, StatisticsFileName(l.SeasonYear(), "Rosters.csv"));
  ImportTable t = ReadImportTable(file, 9, 0);
  if (!t.ok) return {false, t.message};
  CellValues values;
  // Starts with just the blank entry at 0, so numbering begins again at 1.
  std::vector<PlayerRecord> players(1);
  std::vector<int> teams, newPlayers;
  std::string leftOut;
  for (int team = 1; team <= kLeagueTeamSlots; ++team) {
    if (!l.InLeague(team)) continue;
    TeamRecord& record = l.teams[static_cast<std::size_t>(team)];
    record.Roster.fill(0);
    teams.push_back(team);
    const std::string abbreviation = UCase(Trim(record.Abbreviation));
    const std::string city = Trim(record.City);
    int slots = 0;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (UCase(t.Cell(i, 4).text) != abbreviation) continue;
      const std::string& last = t.Cell(i, 3).text;
      // The exceptions apply only to teams whose season is 2023, and match on city and last name
      // exactly, capitals included.
      if (record.SeasonYear == 2023 &&
          std::find(exceptions.begin(), exceptions.end(), std::pair<std::string, std::string>{city, last}) != exceptions.end())
        continue;
      // A player beyond the 30th does not stop the import; he is named in the closing message
      // instead.
      if (slots == 30) {
        leftOut += "\nNo roster slot left on " + city + ": " + Name(t.Cell(i, 2), t.Cell(i, 3));
        continue;
      }
      const std::size_t number = players.size();
      PlayerRecord p;
      p.RecordNumber = RecordNumber(number);
      p.TeamNumber = static_cast<std::int16_t>(team);
      p.SeasonYear = record.SeasonYear;
      p.PlayerType = "P";
      p.Sex = "M";
      p.OriginalTeam = FixedText(Trim(record.Abbreviation), 3);
      p.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
      p.InactiveStatus = 0;
      p.Uniform = FixedText(CStr(LeadingNumber(t.Cell(i, 1).text)).substr(0, 2), 2);
      p.UniformMarker = PlayerRecord::kUniformDone;
      p.FirstName = FixedText(t.Cell(i, 2).text, 15);
      p.LastName = FixedText(last, 20);
      p.ShortName = FixedText(last.substr(0, std::min<std::size_t>(15, last.size())), 15);
      p.LastName15 = p.ShortName;
      p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
      p.Stats[0].Games = 1;
      static const char* kPositions[] = {"PG", "SG", "SF", "PF", "C"};
      // Any other position text leaves PrimaryPosition as a new record has it.
      for (int k = 0; k < 5; ++k)
        if (t.Cell(i, 5).text == kPositions[k]) p.PrimaryPosition = static_cast<std::uint8_t>(k + 1);
      const std::string& height = t.Cell(i, 6).text;
      // Height is written as one number, feet then two digits of inches: 611 gives 6 feet 11.
      // Anything below 400 leaves the height unset. The test also ensures the text is long enough
      // for the two-character cut at its end.
      if (LeadingNumber(height) >= 400) {
        p.HeightFeet = static_cast<std::uint8_t>(std::clamp(LeadingNumber(height.substr(0, 1)), 0.0, 255.0));
        const std::string inches = height.substr(height.size() - 2);
        p.HeightInches = static_cast<std::uint8_t>(std::clamp(std::fabs(LeadingNumber(inches)), 0.0, 255.0));
      }
      p.Weight = static_cast<std::int16_t>(values.Held(RoundHalfEven(LeadingNumber(t.Cell(i, 7).text)), kStatLow, kStatHigh));
      const long long experience = RoundHalfEven(LeadingNumber(t.Cell(i, 8).text));
      // Season year less years of experience: 2023 with 5 years gives 2018, and 0 years gives the
      // season itself. Unlike the weight, a value clamped here is not counted in the closing
      // message.
      p.DebutYear = static_cast<std::int16_t>(std::clamp<long long>(record.SeasonYear - experience, kStatLow, kStatHigh));
      p.School = FixedText(t.Cell(i, 9).text, 25);
      p.CollegeMarker = 155;
      p.AvailableStartMonth = 1;
      p.AvailableStartDay = 1;
      p.AvailableEndMonth = 12;
      p.AvailableEndDay = 31;
      record.Roster[static_cast<std::size_t>(slots)] = p.RecordNumber;
      ++slots;
      players.push_back(std::move(p));
      newPlayers.push_back(static_cast<int>(number));
    }
    // One league team without any imported player rejects the whole file, even if the teams before
    // it were filled, since nothing has been written yet.
    if (slots == 0) return {false, "Players not found: " + FixedText(record.City, 20) + "\nNothing was changed."};
  }
  // The old player list is replaced only once every team has been filled.
  l.players = std::move(players);
  CommitLeague(s, l, teams, newPlayers, options);
  return {true, "Rosters Imported Players:" + Str(static_cast<int>(newPlayers.size())) + HeldNote(values) + leftOut};
}

}  // namespace zo
