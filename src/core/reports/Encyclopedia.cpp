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
#include "rosters/DefaultSalary.h"
#include "teams/GridSort.h"
#include "teams/PlayerLookup.h"

namespace zo {

namespace {

constexpr long long kChunk = 1024;  // records a read
constexpr int kLeagueSlots = 720;
constexpr int kFreeAgents = 999;
constexpr std::uint8_t kEncyclopediaMark = 99;
constexpr std::uintmax_t kShortestCleanedFile = 1000;
constexpr int kMostFolders = 10000;

// ---- files ----

void BeforeWrite(const UpkeepOptions& options, const fs::path& file) {
  if (options.beforeWrite) options.beforeWrite(file);
}

void Save(const UpkeepOptions& options, const fs::path& file, std::string_view bytes) {
  BeforeWrite(options, file);
  SaveWholeFile(file, bytes);
}

// A copy of a whole file made as a whole-file save is: a temporary file, then a rename.
void CopyWholeFile(const UpkeepOptions& options, const fs::path& from, const fs::path& to) {
  BeforeWrite(options, to);
  if (IsReadOnlyFile(to)) throw FileError(to.string() + " is read-only, so it was not replaced.");
  const fs::path tmp = TemporaryPathFor(to);
  std::error_code ec;
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  if (!ec) {
    if (SyncToDisk()) SyncFile(tmp);
    fs::rename(tmp, to, ec);
  }
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    throw FileError("Cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
  }
  if (SyncToDisk()) SyncFolder(to.parent_path());
}

// The whole file as bytes, read in chunks with progress; false when cancelled.
bool ReadFileBytes(const fs::path& file, std::string& bytes, const EncyclopediaProgress& progress) {
  RecordFile in(file, kEncyclopediaRecordLength);
  const std::uint64_t length = in.Length();
  const long long slots = static_cast<long long>((length + kEncyclopediaRecordLength - 1) / kEncyclopediaRecordLength);
  const long long total = in.Count(0.5);
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(length));
  std::vector<std::uint8_t> buf;
  for (long long first = 1; first <= slots; first += kChunk) {
    const long long n = std::min(kChunk, slots - first + 1);
    const std::size_t got = in.ReadSlots(first, n, buf);
    bytes.append(reinterpret_cast<const char*>(buf.data()), got);
    if (progress && !progress(std::min(first + n - 1, total), total)) return false;
  }
  return true;
}

// ---- the player record's encyclopedia fields ----

struct FieldExtent {
  const char* name;
  std::size_t width;
};
constexpr FieldExtent kPatchableFields[] = {
    {"FirstName", 15},
    {"LastName15", 15},
    {"LastName", 20},
    {"LongNameFixMarker", 1},
    {"TeamNumber", 2},
    {"EncyclopediaDraftFlag", 1},
    {"EncyclopediaPlayoffFlag", 1},
    {"SeasonTeamAbbreviation", 3},
};

const FieldLayout& PlayerLayout() {
  static const FieldLayout layout = LayoutOf<PlayerRecord>();
  return layout;
}

std::size_t TeamNumberOffset() {
  static const auto at = static_cast<std::size_t>(PlayerLayout().Offset("TeamNumber"));
  return at;
}

// The upper-cased texts and the numbers two duplicate records share.
std::string DuplicateKey(const PlayerRecord& p) {
  std::string key;
  key.reserve(96);
  key += UCase(FixedText(p.FirstName, 15));
  key += '\n';
  key += UCase(FixedText(p.LastName15, 15));
  key += '\n';
  key += UCase(FixedText(p.LastName, 20));
  key += '\n';
  for (int v : {static_cast<int>(p.SeasonYear), static_cast<int>(p.Stats[0].Minutes),
                static_cast<int>(p.Stats[0].FieldGoalsAttempted), static_cast<int>(p.Stats[0].FreeThrowsAttempted),
                static_cast<int>(p.Stats[1].Minutes), static_cast<int>(p.Stats[1].FieldGoalsAttempted),
                static_cast<int>(p.Stats[1].FreeThrowsAttempted)}) {
    key += std::to_string(v);
    key += ',';
  }
  return key;
}

bool MarksPlayerYear(const PlayerRecord& p) {
  return p.TeamNumber != 0 && p.TeamNumber != kFreeAgents && p.TeamNumber <= kLeagueSlots;
}

// Questions and notices whose title repeats their text.
bool AskSame(EncyclopediaPrompt& prompt, const std::string& text) { return prompt.Ask(text, text, false); }

void TellSame(EncyclopediaPrompt& prompt, const std::string& text) { prompt.Tell(text, text); }

}  // namespace

// ---- 1. names and files ----

bool RepairEncyclopediaNames(SettingsRecord& r) {
  bool changed = false;
  for (int k = 1; k <= kEncyclopediaNames; ++k) {
    std::string& name = r.EncyclopediaNames[static_cast<std::size_t>(k - 1)];
    if (Len(Trim(name)) >= 3) continue;
    name = std::string(kDefaultEncyclopediaName) + std::to_string(k);
    changed = true;
  }
  if (r.CurrentEncyclopedia == 0) {
    r.CurrentEncyclopedia = 1;
    changed = true;
  }
  return changed;
}

EncyclopediaFiles EncyclopediaFilesNamed(const std::string& name) {
  EncyclopediaFiles files;
  const std::string plain = PlainFileName(Trim(name));
  if (plain.empty()) return files;
  files.name = plain;
  files.player = SafePathInFolder(DataRoot(), plain);
  files.team = SafePathInFolder(DataRoot(), plain + kEncyclopediaTeamSuffix);
  return files;
}

EncyclopediaFiles CurrentEncyclopediaFiles(const Settings& settings) {
  return EncyclopediaFilesNamed(EncyclopediaFile(settings));
}

long long EncyclopediaRecordCount(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  return ec ? 0 : RecordCount(size, kEncyclopediaRecordLength, 0.5);
}

// ---- 2. the record reader ----

namespace {

template <class R, class Visit>
PassEnd ReadRecordsOf(const fs::path& file, const Visit& visit, const EncyclopediaProgress& progress) {
  RecordFile in(file, kEncyclopediaRecordLength);
  const long long total = in.Count(0.5);
  std::vector<std::uint8_t> buf;
  R record;
  for (long long first = 1; first <= total; first += kChunk) {
    const long long n = std::min(kChunk, total - first + 1);
    const std::size_t got = in.ReadSlots(first, n, buf);
    for (long long i = 0; i < n; ++i) {
      const std::size_t start = static_cast<std::size_t>(i) * kEncyclopediaRecordLength;
      const std::size_t avail = got > start ? std::min(got - start, kEncyclopediaRecordLength) : 0;
      record = R{};
      DecodeRecord(record, buf.data() + start, avail);
      if (!visit(first + i, record, std::span<const std::uint8_t>(buf.data() + start, avail))) return PassEnd::Stopped;
    }
    if (progress && !progress(first + n - 1, total)) return PassEnd::Cancelled;
  }
  return PassEnd::Finished;
}

}  // namespace

PassEnd ReadEncyclopediaPlayers(const fs::path& file, const PlayerVisitor& visit, const EncyclopediaProgress& progress) {
  return ReadRecordsOf<PlayerRecord>(file, visit, progress);
}

PassEnd ReadEncyclopediaTeams(const fs::path& file, const TeamVisitor& visit, const EncyclopediaProgress& progress) {
  return ReadRecordsOf<TeamRecord>(file, visit, progress);
}

void PatchPlayerFields(std::span<std::uint8_t> slot, const PlayerRecord& record,
                       std::initializer_list<const char*> fields) {
  const std::vector<std::uint8_t> encoded = EncodeRecord(record);
  for (const char* name : fields) {
    const FieldExtent* extent = nullptr;
    for (const FieldExtent& f : kPatchableFields)
      if (std::strcmp(f.name, name) == 0) extent = &f;
    if (!extent) throw std::logic_error(std::string("PatchPlayerFields: no field ") + name);
    const auto at = static_cast<std::size_t>(PlayerLayout().Offset(name));
    if (at + extent->width > slot.size()) continue;
    std::memcpy(slot.data() + at, encoded.data() + at, extent->width);
  }
}

// ---- 3. seasons present ----

bool EncyclopediaMarks::Player(int year) const {
  return year >= kFirstMarkedYear && year <= kLastMarkedYear &&
         PlayerYears[static_cast<std::size_t>(year - kFirstMarkedYear)] == 1;
}

bool EncyclopediaMarks::Team(int year) const {
  return year >= kFirstMarkedYear && year <= kLastMarkedYear &&
         TeamYears[static_cast<std::size_t>(year - kFirstMarkedYear)] == 1;
}

PassEnd BuildEncyclopediaMarks(const EncyclopediaFiles& files, EncyclopediaMarks& marks,
                               const EncyclopediaProgress& progress) {
  marks = EncyclopediaMarks{};
  if (!files.Valid()) return PassEnd::Finished;
  const PassEnd players = ReadEncyclopediaPlayers(
      files.player,
      [&](long long, PlayerRecord& p, std::span<const std::uint8_t>) {
        if (MarksPlayerYear(p) && p.SeasonYear >= kFirstMarkedYear && p.SeasonYear <= kLastMarkedYear)
          marks.PlayerYears[static_cast<std::size_t>(p.SeasonYear - kFirstMarkedYear)] = 1;
        return true;
      },
      progress);
  if (players == PassEnd::Cancelled) return players;
  return ReadEncyclopediaTeams(
      files.team,
      [&](long long, TeamRecord& t, std::span<const std::uint8_t>) {
        if (t.InLeague == 1 && t.SeasonYear >= 1880 && t.SeasonYear <= kLastMarkedYear)
          marks.TeamYears[static_cast<std::size_t>(t.SeasonYear - kFirstMarkedYear)] = 1;
        return true;
      },
      progress);
}

std::vector<std::string> SeasonsPresentEntries(const EncyclopediaMarks& marks) {
  std::vector<std::string> entries;
  for (int year = kFirstMarkedYear; year <= kLastMarkedYear; ++year) {
    const bool player = marks.Player(year), team = marks.Team(year);
    if (!player && !team) continue;
    entries.push_back(std::to_string(year) + (player && team ? " (Player and Team)" : player ? " (Player)" : " (Team))"));
  }
  return entries;
}

SeasonList BuildSeasonList(const EncyclopediaMarks& marks) {
  SeasonList list;
  list.entries = SeasonsPresentEntries(marks);
  const std::size_t count = list.entries.size();
  if (count == 0) {
    list.entries = {"None"};
    list.text = "None";
    return list;
  }
  list.entries.push_back("Seasons: All " + std::to_string(count));
  list.text = "Seasons:" + std::to_string(count);
  return list;
}

SeasonsIncluded BuildSeasonsIncludedList(Settings& settings, const League& league,
                                         const EncyclopediaProgress& progress) {
  SeasonsIncluded built;
  if (RepairEncyclopediaNames(settings.SettingsRecord)) {
    try {
      SaveSetup(settings, league);
    } catch (const FileError& e) {
      built.problem = std::string("The settings could not be saved: ") + e.what();
    }
  }
  try {
    built.cancelled = BuildEncyclopediaMarks(CurrentEncyclopediaFiles(settings), built.marks, progress) ==
                      PassEnd::Cancelled;
  } catch (const FileError& e) {
    built.marks = EncyclopediaMarks{};
    built.problem = std::string("The encyclopedia could not be read: ") + e.what();
  }
  built.list = BuildSeasonList(built.marks);
  return built;
}

bool SeasonListChoice(const std::string& text, int entries, std::string& yearBoxes) {
  if (text == "None" && entries == 1) return false;
  yearBoxes = text.starts_with("Seasons") ? std::string() : text;
  return true;
}

// ---- 4. upkeep ----

UpkeepResult CleanEncyclopedia(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                               const NameCompletionTable& completions, const UpkeepOptions& options) {
  UpkeepResult result;
  if (!AskSame(prompt, "Clean encyclopedia and remove duplicate entries?")) return result;
  if (!files.Valid()) return result;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(files.player, ec);
  if (ec || size < kShortestCleanedFile) return result;
  try {
    // The survivors, each migrated, packed into the new file as the pass goes; the old file
    // is copied aside before the new one replaces it.
    std::string cleaned;
    cleaned.reserve(static_cast<std::size_t>(size));
    std::unordered_set<std::string> kept;
    std::vector<std::uint8_t> slot;
    const PassEnd end = ReadEncyclopediaPlayers(
        files.player,
        [&](long long, PlayerRecord& p, std::span<const std::uint8_t> bytes) {
          // A later record is compared as it stands, against the kept ones after their migration.
          if (kept.contains(DuplicateKey(p))) {
            ++result.removed;
            return true;
          }
          // Only the file's last record can be short of its whole slot, and it stays last.
          slot.assign(bytes.begin(), bytes.end());
          if (MigrateLongLastName(p, completions)) {
            const auto nameEnd = static_cast<std::size_t>(PlayerLayout().Offset("LastName")) + 20;
            if (slot.size() < nameEnd) slot.resize(nameEnd, 0);
            PatchPlayerFields(slot, p, {"LongNameFixMarker", "LastName"});
          }
          kept.insert(DuplicateKey(p));
          cleaned.append(reinterpret_cast<const char*>(slot.data()), slot.size());
          ++result.kept;
          return true;
        },
        options.progress);
    if (end == PassEnd::Cancelled) return UpkeepResult{};
    CopyWholeFile(options, files.player, SafePathInFolder(DataRoot(), kCleanCopyPrefix + files.name));
    Save(options, files.player, cleaned);
  } catch (const FileError& e) {
    result = UpkeepResult{};
    result.problem = e.what();
    prompt.Tell("The encyclopedia could not be cleaned: " + result.problem, "Clean Encyclopedia");
    return result;
  }
  result.done = true;
  TellSame(prompt, "Cleanup Complete!");
  return result;
}

UpkeepResult DeleteFoundRecords(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files, FoundRecords& found,
                                const UpkeepOptions& options) {
  UpkeepResult result;
  // Numbers of a team search, of another encyclopedia, or of a file changed since would mark
  // records the user never saw.
  const bool current = found.kind == FoundRecords::Kind::PlayerSeasons && files.Valid() && found.file == files.player &&
                       found.stamp && found.stamp == FileStampOf(files.player);
  if (!current || found.numbers.empty()) {
    TellSame(prompt, "No records found to delete!");
    return result;
  }
  if (!AskSame(prompt, "Delete all found records?")) return result;
  if (!AskSame(prompt, "Confirm..Delete all found records?")) return result;
  try {
    std::string bytes;
    if (!ReadFileBytes(files.player, bytes, options.progress)) return result;
    const std::size_t at = TeamNumberOffset();
    for (long long r : found.numbers) {
      if (r < 1) continue;
      const std::size_t start = static_cast<std::size_t>(r - 1) * kEncyclopediaRecordLength + at;
      if (start + 2 > bytes.size()) continue;
      bytes[start] = '\0';
      bytes[start + 1] = '\0';
      ++result.removed;
    }
    Save(options, files.player, bytes);
  } catch (const FileError& e) {
    result = UpkeepResult{};
    result.problem = e.what();
    prompt.Tell("The found records could not be deleted: " + result.problem, "Delete Found Records");
    return result;
  }
  found.stamp = FileStampOf(files.player);
  result.done = true;
  return result;
}

UpkeepResult EraseEncyclopedia(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                               const UpkeepOptions& options) {
  UpkeepResult result;
  if (!AskSame(prompt, "Delete the entire encyclopedia?")) return result;
  if (!AskSame(prompt, "Confirm...Delete the entire encyclopedia?")) return result;
  if (!files.Valid()) return result;
  try {
    Save(options, files.player, {});
    Save(options, files.team, {});
  } catch (const FileError& e) {
    result.problem = e.what();
    prompt.Tell("The encyclopedia could not be erased: " + result.problem, "Erase Encyclopedia");
    return result;
  }
  result.done = true;
  return result;
}

// ---- 5. the player-season search ----

std::string RecordsFoundText(int count) {
  if (count == 1) return "  1 Record Found  ";
  return " " + std::to_string(count) + " Records Found ";
}

namespace {

struct Column {
  const char* head;
  int width;
};

constexpr Column kStatColumns[] = {
    {"Player", 1800},     {"Year", 500},       {"Team", 520},      {"Pos", 800},       {"       G", 580},
    {"       Min", 754},  {"   FGM ", 580},    {"     FGA", 696},  {"   FG%", 580},    {"    FTM", 580},
    {"    FTA", 580},     {"   FT%", 580},     {"    F3M", 580},   {"    F3A", 580},   {"   F3%", 580},
    {"    Off", 580},     {"      Reb", 696},  {"     Ast", 580},  {"      To", 580},  {"      St", 580},
    {"     Bk", 522},     {"    Pf", 522},     {"   Dq", 464},     {"     Pts", 696},  {"    Avg", 580},
};

constexpr Column kRatingColumns[] = {
    {"Player", 1800}, {"Year", 500},   {"Team", 520},   {"Pos", 800},     {"Offense", 760}, {"      In", 600},
    {"     Out", 600}, {"      3", 600}, {"   Drv", 600}, {"   Fast", 600}, {"   Pass", 600},  {" Dunk", 600},
    {"Clutch", 600},  {"   Dur", 600},  {"  Spo", 600},  {"  In%", 600},   {"  DOut", 600},  {"   DIn", 600},
    {"  DTo", 600},   {" OReb", 600},   {" DReb", 600},  {"Overall", 700},
};

// A season's or a career's figures, wide enough for any career.
struct Totals {
  long long games = 0, minutes = 0, fgm = 0, fga = 0, ftm = 0, fta = 0, tpm = 0, tpa = 0, off = 0, reb = 0, ast = 0,
            to = 0, st = 0, bk = 0, pf = 0, dq = 0;
  long long Points() const { return 2 * fgm + tpm + ftm; }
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

double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// A filter box: holds something when not blank; its number is the number its text begins with.
bool Holds(const std::string& box) { return !TrimView(box).empty(); }
double Number(const std::string& box) { return Holds(box) ? Val(box) : 0.0; }

// The box as typed (blanks kept), upper-cased, as a prefix of the trimmed, upper-cased name.
bool PrefixMatches(const std::string& box, const std::string& field) {
  if (!Holds(box)) return true;
  const std::string typed = UCase(box);
  const std::string name = UCase(Trim(field));
  const std::size_t n = Len(typed);
  return Len(name) >= n && Left(name, static_cast<long long>(n)) == typed;
}

std::string PlayerText(const PlayerRecord& p) { return Trim(p.LastName) + "," + Trim(p.FirstName); }

std::string PositionsText(const League& league, const PlayerRecord& p) {
  auto text = [&](int position) {
    return position >= 0 && position < static_cast<int>(league.PositionAbbreviations.size())
               ? league.PositionAbbreviations[static_cast<std::size_t>(position)]
               : std::string();
  };
  std::string cell = text(p.PrimaryPosition);
  if (p.SecondaryPosition != 0) cell += "-" + text(p.SecondaryPosition);
  if (p.SpotPosition != 0) cell += "-" + text(p.SpotPosition);
  return cell;
}

std::string TenPlus(int rating) { return rating > 10 ? "10+" : std::to_string(rating); }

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
  row[24] = Format(Ratio(static_cast<double>(t.Points()), static_cast<double>(t.games)), "#0.0");
}

void FillRatingRow(std::vector<std::string>& row, const League& league, const PlayerRecord& p) {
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

bool PassesFilter(const PlayerSearchFilter& f, const PlayerRecord& p, const StatLine& s) {
  if (TrimView(p.LastName).empty()) return false;
  if (s.Games == 0 && f.list != PlayerList::Ratings) return false;
  if (f.position >= 1 && f.position <= 5 && p.PrimaryPosition != f.position && p.SecondaryPosition != f.position &&
      p.SpotPosition != f.position)
    return false;
  if (!PrefixMatches(f.firstName, p.FirstName)) return false;
  if (!PrefixMatches(f.lastName, p.LastName)) return false;
  if (std::any_of(f.abbreviations.begin(), f.abbreviations.end(), Holds)) {
    // Empty boxes take part too, so they match a blank abbreviation.
    const std::string team = UCase(Trim(p.SeasonTeamAbbreviation));
    if (std::none_of(f.abbreviations.begin(), f.abbreviations.end(),
                     [&](const std::string& box) { return UCase(Trim(box)) == team; }))
      return false;
  }
  if (Holds(f.startYear) && Number(f.startYear) > 0 && Number(f.startYear) > p.SeasonYear) return false;
  if (Holds(f.lastYear) && Number(f.lastYear) > 0 && Number(f.lastYear) < p.SeasonYear) return false;
  if (p.TeamNumber == 0 || TrimView(p.ShortName).empty()) return false;
  const bool playoff = p.EncyclopediaPlayoffFlag == kEncyclopediaMark;
  if ((f.list == PlayerList::PlayoffStats) != playoff) return false;
  if (f.draft && p.EncyclopediaDraftFlag != kEncyclopediaMark) return false;
  if (!f.career) {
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
      if (Number(*box) > 0 && value < Number(*box)) return false;
    const double average = Ratio(s.Points(), s.Games);
    if (Number(f.average) > 0 && Number(f.average) > average) return false;
  }
  std::string_view type = TrimView(p.PlayerType);
  if (type.empty()) type = "P";
  if (type == "P" && !f.pro) return false;
  if (type == "C" && !f.college) return false;
  return true;
}

bool CareerPassesMinimums(const PlayerSearchFilter& f, const Totals& t) {
  const std::pair<const std::string*, long long> minimums[] = {
      {&f.games, t.games}, {&f.rebounds, t.reb}, {&f.assists, t.ast},      {&f.turnovers, t.to},
      {&f.steals, t.st},   {&f.blocks, t.bk},    {&f.points, t.Points()},
  };
  for (const auto& [box, value] : minimums)
    if (Number(*box) > 0 && static_cast<double>(value) < Number(*box)) return false;
  const double average = Ratio(static_cast<double>(t.Points()), static_cast<double>(t.games));
  return !(Number(f.average) > 0 && Number(f.average) > average);
}

}  // namespace

std::vector<std::string> PlayerTotalsLine(const std::vector<std::string>& heads,
                                          const std::vector<std::vector<std::string>>& rows) {
  const std::size_t columns = heads.size();
  std::vector<double> sums(columns, 0.0);
  for (const auto& row : rows)
    for (std::size_t c = 4; c < columns && c < row.size(); ++c) sums[c] += Val(row[c]);
  std::vector<std::string> line(columns);
  line[0] = "Total";
  for (std::size_t c = 4; c < columns; ++c) {
    const std::string head = UCase(Trim(heads[c]));
    if (head == "FG%" || head == "FT%" || head == "F3%")
      line[c] = Format(Ratio(sums[c - 2], sums[c - 1]), "#.000");
    else if (head == "AVG")
      line[c] = Format(Ratio(sums[23], sums[4]), "#0.0");
    else
      line[c] = CStr(static_cast<long long>(sums[c]));
  }
  return line;
}

void SortFoundRows(std::vector<std::vector<std::string>>& rows, int column, int& lastSortOrder) {
  const bool descending = lastSortOrder == 1;
  SortByCell(rows, [column](const std::vector<std::string>& row) -> std::string_view {
    return column >= 0 && static_cast<std::size_t>(column) < row.size() ? std::string_view(row[static_cast<std::size_t>(column)])
                                                                         : std::string_view();
  }, descending);
  lastSortOrder = descending ? 2 : 1;
}

PlayerSearchResult DisplayPlayerData(const PlayerSearchFilter& filter, const EncyclopediaFiles& files,
                                     const League& league, const NameCompletionTable& completions,
                                     const EncyclopediaProgress& progress) {
  PlayerSearchResult result;
  const bool ratings = filter.list == PlayerList::Ratings;
  for (const Column& c : ratings ? std::span<const Column>(kRatingColumns) : std::span<const Column>(kStatColumns)) {
    result.heads.push_back(c.head);
    result.widths.push_back(c.width);
  }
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
      careers.lines.resize(static_cast<std::size_t>(EncyclopediaRecordCount(files.player)) + 1);
      const PassEnd keys = ReadEncyclopediaPlayers(
          files.player,
          [&](long long r, PlayerRecord& p, std::span<const std::uint8_t> bytes) {
            if (MigrateLongLastName(p, completions) && writable) {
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
            if (static_cast<std::size_t>(r) < careers.lines.size())
              careers.lines[static_cast<std::size_t>(r)] = p.Stats[static_cast<std::size_t>(line)];
            return true;
          },
          passProgress(1));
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
          MigrateLongLastName(p, completions);
          const StatLine& season = p.Stats[static_cast<std::size_t>(line)];
          if (!PassesFilter(filter, p, season)) return true;
          const std::string player = PlayerText(p);
          if (filter.career && listedPlayers.contains(player)) return true;
          if (static_cast<int>(result.rows.size()) >= kPlayerSearchRowLimit) {
            result.limitReached = true;
            return false;
          }
          Totals totals;
          if (filter.career) {
            const std::vector<long long>& group = careers.groups[CareerKey(p)];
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
          result.found.numbers.push_back(r);
          if (filter.career) listedPlayers.insert(player);
          return true;
        },
        passProgress(passes));
    result.cancelled = end == PassEnd::Cancelled;
  } catch (const FileError& e) {
    result.problem = e.what();
  }

  result.found.stamp = FileStampOf(files.player);
  int order = 0;
  SortFoundRows(result.rows, 0, order);
  const int found = static_cast<int>(result.rows.size());
  if (result.limitReached) {
    result.label = kRowLimitText;
    result.labelRed = true;
  } else {
    result.label = found == 0 ? kNoRecordsText : RecordsFoundText(found);
    if (!ratings && found > 0) result.totals = PlayerTotalsLine(result.heads, result.rows);
  }
  return result;
}

// ---- 6. adding seasons ----

std::vector<std::string> SeasonFolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_directory(kind)) continue;
    const std::string name = it->path().filename().string();
    // Hidden folders are the program's own work in progress (a roll or a new league being built).
    if (name.empty() || name[0] == '.') continue;
    names.push_back(name);
    if (static_cast<int>(names.size()) >= kMostFolders) break;
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UCase(a), ub = UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

namespace {

// What the add takes from a season folder's teams and rules, read without a repair written.
struct SeasonFolderTeams {
  std::vector<TeamRecord> teams;  // slots 1..720 at their numbers
  bool playoff = false;
};

SeasonFolderTeams ReadSeasonTeams(const fs::path& folder) {
  SeasonFolderTeams season;
  season.teams.resize(kLeagueSlots + 1);
  std::vector<TeamRecord> stored =
      ReadRecords<TeamRecord>(ResolveInFolder(folder, "ZOTEAMS"), TeamRecord::kFileLength, 0.5, kLeagueSlots);
  for (int t = 1; t <= kLeagueSlots; ++t) {
    TeamRecord& team = season.teams[static_cast<std::size_t>(t)];
    team = std::move(stored[static_cast<std::size_t>(t - 1)]);
    // The abbreviation the team load would give the team in memory.
    if (team.InLeague == 1 && team.AbbreviationMarker != TeamRecord::kAbbreviationDone) SetTeamAbbreviation(team);
    if (FixedText(team.Abbreviation, 3) == "   ") team.Abbreviation = FixedText(Left(FixedText(team.City, 20), 3), 3);
  }
  RecordFile rules(ResolveInFolder(folder, "ZORULES"), kRulesRecordLength);
  const auto record = std::make_unique<RulesRecord>();
  rules.Read(1, *record);
  season.playoff = record->PlayoffModeMarker == 99 && record->PlayoffMode == 1;
  return season;
}

// Appends whole slots after the file's last record in one write; a write that fails leaves the
// file as long as it was.
void AppendSlots(const UpkeepOptions& options, const fs::path& file, const std::string& slots) {
  if (slots.empty()) return;
  BeforeWrite(options, file);
  std::error_code ec;
  const std::uintmax_t before = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
  RecordFile out(file, kEncyclopediaRecordLength);
  const long long count = out.Count(0.5);
  try {
    out.WriteSlots(count + 1, reinterpret_cast<const std::uint8_t*>(slots.data()), slots.size());
  } catch (const FileError&) {
    std::error_code ignored;
    if (fs::exists(file, ignored)) fs::resize_file(file, before, ignored);
    throw;
  }
}

// The players of one season folder, as they go into the encyclopedia.
bool SeasonPlayerSlots(const fs::path& folder, const SeasonFolderTeams& season, const NameCompletionTable& completions,
                       std::string& slots, const EncyclopediaProgress& progress) {
  slots.clear();
  std::vector<std::uint8_t> slot;
  const PassEnd end = ReadEncyclopediaPlayers(
      ResolveInFolder(folder, "ZOPLAYER"),
      [&](long long, PlayerRecord& p, std::span<const std::uint8_t> bytes) {
        const int team = p.TeamNumber;
        const bool leagueTeam = team >= 1 && team <= kLeagueSlots;
        const TeamRecord* t = leagueTeam ? &season.teams[static_cast<std::size_t>(team)] : nullptr;
        p.SeasonTeamAbbreviation = t ? FixedText(t->Abbreviation, 3) : "FA";
        p.EncyclopediaDraftFlag = t && TrimView(t->DraftType) == "D" ? kEncyclopediaMark : 0;
        p.EncyclopediaPlayoffFlag = season.playoff ? kEncyclopediaMark : 0;
        MigrateLongLastName(p, completions);
        slot.assign(bytes.begin(), bytes.end());
        slot.resize(kEncyclopediaRecordLength, 0);
        PatchPlayerFields(slot, p,
                          {"SeasonTeamAbbreviation", "EncyclopediaDraftFlag", "EncyclopediaPlayoffFlag",
                           "LongNameFixMarker", "LastName"});
        slots.append(reinterpret_cast<const char*>(slot.data()), slot.size());
        return true;
      },
      progress);
  return end != PassEnd::Cancelled;
}

// The league teams of one season folder, byte for byte.
std::string SeasonTeamSlots(const fs::path& folder) {
  RecordFile in(ResolveInFolder(folder, "ZOTEAMS"), TeamRecord::kFileLength);
  std::vector<std::uint8_t> buf;
  in.ReadSlots(1, kLeagueSlots, buf);
  std::string slots;
  for (int t = 1; t <= kLeagueSlots; ++t) {
    const std::uint8_t* slot = buf.data() + static_cast<std::size_t>(t - 1) * TeamRecord::kFileLength;
    const auto inLeague = static_cast<std::int16_t>(slot[0] | (slot[1] << 8));
    if (inLeague == 1) slots.append(reinterpret_cast<const char*>(slot), TeamRecord::kFileLength);
  }
  return slots;
}

}  // namespace

AddSeasonsResult AddDataToEncyclopedia(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                                       const AddSeasonsRequest& request, const NameCompletionTable& completions,
                                       const UpkeepOptions& options) {
  AddSeasonsResult result;
  if (request.folders.empty()) {
    TellSame(prompt, "You must select at least one season folder.");
    return result;
  }
  if (!request.players && !request.teams) {
    prompt.Tell("You must select player data, team data, or both!", "Invalid Choice!");
    return result;
  }
  if (!files.Valid()) return result;
  const std::string kind = request.players && request.teams ? "PLAYER and TEAM" : request.players ? "PLAYER" : "TEAM";
  if (!prompt.Ask("Add " + kind + " data to the encyclopedia " + files.name + "?", "Confirm Data Addition.", false))
    return result;
  if (request.emptyFirst) {
    if (!prompt.Ask("Delete Current Encyclopedia?", "Please Confirm!", true)) return result;
    try {
      Save(options, files.player, {});
      Save(options, files.team, {});
    } catch (const FileError& e) {
      result.problem = e.what();
      prompt.Tell("The encyclopedia could not be emptied: " + result.problem, "Add Data To Encyclopedia");
      return result;
    }
    result.emptied = true;
  }

  const int steps = static_cast<int>(request.folders.size()) * ((request.players ? 1 : 0) + (request.teams ? 1 : 0));
  int step = 0;
  // Progress by season, and within a season by its records.
  auto seasonProgress = [&](int at) -> EncyclopediaProgress {
    if (!options.progress) return {};
    return [&options, at, steps](long long done, long long total) {
      const double part = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
      return options.progress(static_cast<long long>((at + part) * 1000), static_cast<long long>(steps) * 1000);
    };
  };
  // The last report says the add is over, before its closing message.
  auto finished = [&] {
    if (options.progress) options.progress(static_cast<long long>(steps) * 1000, static_cast<long long>(steps) * 1000);
  };
  fs::path failed;
  try {
    if (request.players)
      for (const fs::path& folder : request.folders) {
        failed = folder;
        const SeasonFolderTeams season = ReadSeasonTeams(folder);
        std::string slots;
        if (!SeasonPlayerSlots(folder, season, completions, slots, seasonProgress(step))) {
          result.cancelled = true;
          break;
        }
        AppendSlots(options, files.player, slots);
        ++result.playerSeasons;
        ++step;
      }
    if (request.teams && !result.cancelled)
      for (const fs::path& folder : request.folders) {
        failed = folder;
        if (options.progress && !seasonProgress(step)(0, 1)) {
          result.cancelled = true;
          break;
        }
        AppendSlots(options, files.team, SeasonTeamSlots(folder));
        ++result.teamSeasons;
        ++step;
      }
  } catch (const FileError& e) {
    finished();
    result.added = true;
    result.problem = "The season " + failed.filename().string() + " could not be added: " + e.what() +
                     " The seasons before it are in the encyclopedia.";
    prompt.Tell(result.problem, "Add Data To Encyclopedia");
    return result;
  }
  finished();
  result.added = true;
  if (result.cancelled) {
    prompt.Tell("The update was cancelled. The seasons added before it are in the encyclopedia.",
                "Add Data To Encyclopedia");
    return result;
  }
  TellSame(prompt, "Encyclopedia Update Complete!");
  return result;
}

}  // namespace zo
