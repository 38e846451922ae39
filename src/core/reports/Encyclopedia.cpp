/*
 * Reads, summarises and rewrites the player-season and team-season files of an encyclopedia.
 * Visitor passes go through one chunked reader that decodes each slot and hands over its raw bytes
 * too, so a caller can patch single fields and keep the other bytes as they were. Clean and the
 * add of seasons build their output in memory and write it only after the pass has ended
 * uncancelled; Delete Found Records does the same with a plain byte copy. Commands ask through the
 * prompt first, turn a FileError into a told problem, and call the beforeWrite hook ahead of each
 * write. Blanking a team number is how a record is deleted, and such a record no longer marks its
 * season as present.
 */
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

// With 1500-byte slots a full read is 1,536,000 bytes, and progress, and with it Cancel, is asked
// once per such read.
constexpr long long kChunk = 1024;  // records a read
constexpr int kLeagueSlots = 720;
constexpr int kFreeAgents = 999;
// In bytes, compared with the player file's size before Clean reads anything.
constexpr std::uintmax_t kShortestCleanedFile = 1000;
constexpr int kMostFolders = 10000;

// ---- files ----

void BeforeWrite(const UpkeepOptions& options, const fs::path& file) {
  if (options.beforeWrite) options.beforeWrite(file);
}

void Save(const UpkeepOptions& options, const fs::path& file, std::string_view bytes) {
  // The hook runs before the file is touched, so an exception thrown from it leaves the file as it
  // was.
  BeforeWrite(options, file);
  SaveWholeFile(file, bytes);
}

// A copy of a whole file made as a whole-file save is: a temporary file, then a rename.
void CopyWholeFile(const UpkeepOptions& options, const fs::path& from, const fs::path& to) {
  BeforeWrite(options, to);
  // On POSIX systems a rename needs write permission on the folder only, so a read-only target has
  // to be refused here explicitly.
  if (IsReadOnlyFile(to)) throw FileError(to.string() + " is read-only, so it was not replaced.");
  const fs::path tmp = TemporaryPathFor(to);
  std::error_code ec;
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  if (!ec) {
    // The contents are synced before the rename, so that the final name does not come to point at
    // data that has not reached the disk.
    if (SyncToDisk()) SyncFile(tmp);
    fs::rename(tmp, to, ec);
  }
  // Reached with an error from either the copy or the rename. The temporary file is removed under
  // a separate error code, so the message still tells the first failure.
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    throw FileError("Cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
  }
  // The rename is a change to the folder, so the folder is synced as well for the new name to
  // last.
  if (SyncToDisk()) SyncFolder(to.parent_path());
}

// The whole file as bytes, read in chunks with progress; false when cancelled.
bool ReadFileBytes(const fs::path& file, std::string& bytes, const EncyclopediaProgress& progress) {
  RecordFile in(file, kEncyclopediaRecordLength);
  const std::uint64_t length = in.Length();
  // Rounded up, unlike the count below, so that a stray tail is read too and survives the rewrite.
  // For 3100 bytes this gives 3 slots while the count is 2; the progress figure is therefore
  // capped at the count.
  const long long slots = static_cast<long long>((length + kEncyclopediaRecordLength - 1) / kEncyclopediaRecordLength);
  const long long total = in.Count(0.5);
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(length));
  std::vector<std::uint8_t> buf;
  for (long long first = 1; first <= slots; first += kChunk) {
    const long long n = std::min(kChunk, slots - first + 1);
    const std::size_t got = in.ReadSlots(first, n, buf);
    // Only the bytes really read are added, so the text ends up as long as the file even when its
    // last slot is short.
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
// The layout supplies a field's offset but its width comes from here, so the widths must agree
// with the record's layout. A field missing from this table makes PatchPlayerFields throw.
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

// Built on the first call and shared from then on.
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
  // Line breaks keep the three names apart, and the comma after each number keeps the figures
  // apart: 12 and 3 give "12,3," while 1 and 23 give "1,23,". Names are brought to a fixed width
  // and upper case first, so letter case makes no difference.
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
  // A record blanked by DeleteFoundRecords has team number 0 and fails here, which is how its
  // season can vanish from the list.
  return p.TeamNumber != 0 && p.TeamNumber != kFreeAgents && p.TeamNumber <= kLeagueSlots;
}

// Questions and notices whose title repeats their text.
bool AskSame(EncyclopediaPrompt& prompt, const std::string& text) { return prompt.Ask(text, text, false); }

void TellSame(EncyclopediaPrompt& prompt, const std::string& text, MessageKind kind) { prompt.Tell(text, text, kind); }

}  // namespace

// ---- 1. names and files ----

bool RepairEncyclopediaNames(SettingsRecord& r) {
  bool changed = false;
  for (int k = 1; k <= kEncyclopediaNames; ++k) {
    // Encyclopedia numbers start at 1 and the array at 0.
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
  // Returning before any path is set leaves all three members empty, so Valid() is false and the
  // commands stop without touching a file.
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
  // Any failure to get the size counts as no records. Half a slot is enough to count: 3750 bytes
  // are 3 records, 3749 are 2.
  return ec ? 0 : RecordCount(size, kEncyclopediaRecordLength, 0.5);
}

// ---- 2. the record reader ----

namespace {

template <class R, class Visit>
PassEnd ReadRecordsOf(const fs::path& file, const Visit& visit, const EncyclopediaProgress& progress) {
  // The one loop behind both public readers; R selects which record type the slots are decoded as.
  // An empty file ends as Finished with neither the visitor nor the progress function called.
  RecordFile in(file, kEncyclopediaRecordLength);
  const long long total = in.Count(0.5);
  std::vector<std::uint8_t> buf;
  R record;
  for (long long first = 1; first <= total; first += kChunk) {
    const long long n = std::min(kChunk, total - first + 1);
    const std::size_t got = in.ReadSlots(first, n, buf);
    for (long long i = 0; i < n; ++i) {
      const std::size_t start = static_cast<std::size_t>(i) * kEncyclopediaRecordLength;
      // The bytes of this slot that were really read. With 2999 bytes read, the second slot starts
      // at 1500 and has 1499; a slot wholly past the end has 0.
      const std::size_t avail = got > start ? std::min(got - start, kEncyclopediaRecordLength) : 0;
      // The one record object is reused, so it is reset first; otherwise a short slot could leave
      // values of the record before it in the fields it does not reach.
      record = R{};
      DecodeRecord(record, buf.data() + start, avail);
      if (!visit(first + i, record, std::span<const std::uint8_t>(buf.data() + start, avail))) return PassEnd::Stopped;
    }
    // Asked after the chunk's records have been visited: for 2500 records at 1024, 2048 and 2500.
    // A refusal at the last call still gives Cancelled although every record was seen, so callers
    // must go by the returned value.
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
  // The whole record is encoded once, then just the named ranges are copied over, which keeps
  // bytes the decoder does not carry.
  const std::vector<std::uint8_t> encoded = EncodeRecord(record);
  for (const char* name : fields) {
    const FieldExtent* extent = nullptr;
    for (const FieldExtent& f : kPatchableFields)
      if (std::strcmp(f.name, name) == 0) extent = &f;
    // An unknown name is a programming error, so it is a logic_error and not a FileError; the
    // commands' handlers for file trouble do not catch it.
    if (!extent) throw std::logic_error(std::string("PatchPlayerFields: no field ") + name);
    const auto at = static_cast<std::size_t>(PlayerLayout().Offset(name));
    // A field that does not fit wholly in a short slot is skipped without notice. Callers that
    // need it written must lengthen the slot first, as Clean and the add do.
    if (at + extent->width > slot.size()) continue;
    std::memcpy(slot.data() + at, encoded.data() + at, extent->width);
  }
}

// ---- 3. seasons present ----

bool EncyclopediaMarks::Player(int year) const {
  // The range is tested before the index is formed, so any year may be asked. 1999 looks at index
  // 123.
  return year >= kFirstMarkedYear && year <= kLastMarkedYear &&
         PlayerYears[static_cast<std::size_t>(year - kFirstMarkedYear)] == 1;
}

bool EncyclopediaMarks::Team(int year) const {
  return year >= kFirstMarkedYear && year <= kLastMarkedYear &&
         TeamYears[static_cast<std::size_t>(year - kFirstMarkedYear)] == 1;
}

PassEnd BuildEncyclopediaMarks(const EncyclopediaFiles& files, EncyclopediaMarks& marks,
                               const EncyclopediaProgress& progress) {
  // Cleared before the validity test, so an unusable name gives empty marks and not those of the
  // encyclopedia shown before.
  marks = EncyclopediaMarks{};
  if (!files.Valid()) return PassEnd::Finished;
  const PassEnd players = ReadEncyclopediaPlayers(
      files.player,
      [&](long long, PlayerRecord& p, std::span<const std::uint8_t>) {
        // The year test also guards the array index, since the year comes straight from the file.
        if (MarksPlayerYear(p) && p.SeasonYear >= kFirstMarkedYear && p.SeasonYear <= kLastMarkedYear)
          marks.PlayerYears[static_cast<std::size_t>(p.SeasonYear - kFirstMarkedYear)] = 1;
        return true;
      },
      progress);
  // On a cancel the team file is not opened: the player marks gathered so far stay and the team
  // marks are blank.
  if (players == PassEnd::Cancelled) return players;
  return ReadEncyclopediaTeams(
      files.team,
      [&](long long, TeamRecord& t, std::span<const std::uint8_t>) {
        // The lower limit is a later year than the first array slot, so team marks begin at index
        // 4.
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
  // Taken before the summary entry is added, so it counts seasons only. Three seasons give four
  // entries and the text "Seasons:3".
  const std::size_t count = list.entries.size();
  if (count == 0) {
    // SeasonListChoice recognises the empty list by this exact text together with an entry count
    // of 1, so the two must stay in step.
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
  // The repair goes first because the file pair is worked out from these settings. A failed save
  // is only noted: the names repaired in memory are used all the same.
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
    // The pass may have marked some years before it failed; they are dropped so that the list
    // reads "None" and not a partial set. A cancelled pass, by contrast, keeps the marks it had
    // made.
    built.marks = EncyclopediaMarks{};
    built.problem = std::string("The encyclopedia could not be read: ") + e.what();
  }
  built.list = BuildSeasonList(built.marks);
  return built;
}

bool SeasonListChoice(const std::string& text, int entries, std::string& yearBoxes) {
  if (text == "None" && entries == 1) return false;
  // The summary entry is told from a season by its first word, as season entries begin with the
  // year.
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
  // A missing file ends here as well, because its size cannot be read.
  if (ec || size < kShortestCleanedFile) return result;
  try {
    // The survivors, each migrated, packed into the new file as the pass goes; the old file
    // is copied aside before the new one replaces it.
    std::string cleaned;
    // The result is seldom longer than the old file, so reserving its size avoids repeated growth.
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
          // The migration can change the last name and so the key. That is why the key is built
          // again for the insert below instead of reusing the one just looked up.
          if (MigrateLongLastName(p, completions)) {
            const auto nameEnd = static_cast<std::size_t>(PlayerLayout().Offset("LastName")) + 20;
            // Zero bytes lengthen a short last slot just far enough for the last name; without
            // them the patch would skip that field.
            if (slot.size() < nameEnd) slot.resize(nameEnd, 0);
            PatchPlayerFields(slot, p, {"LongNameFixMarker", "LastName"});
          }
          kept.insert(DuplicateKey(p));
          cleaned.append(reinterpret_cast<const char*>(slot.data()), slot.size());
          ++result.kept;
          return true;
        },
        options.progress);
    // Nothing has been written yet at this point, so a cancel leaves the disk untouched and the
    // counts are thrown away with the result.
    if (end == PassEnd::Cancelled) return UpkeepResult{};
    // The copy must succeed before the player file is replaced. If it throws, the save below is
    // not reached and the old file stands.
    CopyWholeFile(options, files.player, SafePathInFolder(DataRoot(), kCleanCopyPrefix + files.name));
    Save(options, files.player, cleaned);
  } catch (const FileError& e) {
    result = UpkeepResult{};
    result.problem = e.what();
    prompt.Tell("The encyclopedia could not be cleaned: " + result.problem, "Clean Encyclopedia", MessageKind::Failure);
    return result;
  }
  result.done = true;
  TellSame(prompt, "Cleanup Complete!", MessageKind::Information);
  return result;
}

UpkeepResult DeleteFoundRecords(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files, FoundRecords& found,
                                const UpkeepOptions& options) {
  UpkeepResult result;
  // Numbers of a team search, of another encyclopedia, or of a file changed since would mark
  // records the user never saw.
  const bool current = found.kind == FoundRecords::Kind::PlayerSeasons && files.Valid() && found.file == files.player &&
                       found.stamp && found.stamp == FileStampOf(files.player);
  // A list that no longer fits the file gets the same answer as an empty one, and no question is
  // asked. A list without a stamp counts as outdated.
  if (!current || found.numbers.empty()) {
    TellSame(prompt, "No records found to delete!", MessageKind::Information);
    return result;
  }
  if (!AskSame(prompt, "Delete all found records?")) return result;
  if (!AskSame(prompt, "Confirm..Delete all found records?")) return result;
  try {
    std::string bytes;
    // Later steps change only this copy in memory, so a cancelled read ends the command with the
    // file unchanged.
    if (!ReadFileBytes(files.player, bytes, options.progress)) return result;
    const std::size_t at = TeamNumberOffset();
    for (long long r : found.numbers) {
      if (r < 1) continue;
      // Record numbers start at 1: record 3 starts at byte 3000, and the field's offset is added
      // to that.
      const std::size_t start = static_cast<std::size_t>(r - 1) * kEncyclopediaRecordLength + at;
      // A number past the end of the file, or a last slot cut off before the team number, is
      // passed over and not counted as removed.
      if (start + 2 > bytes.size()) continue;
      // Both bytes of the 16-bit team number are cleared, which gives 0.
      bytes[start] = '\0';
      bytes[start + 1] = '\0';
      ++result.removed;
    }
    Save(options, files.player, bytes);
  } catch (const FileError& e) {
    result = UpkeepResult{};
    result.problem = e.what();
    prompt.Tell("The found records could not be deleted: " + result.problem, "Delete Found Records",
                MessageKind::Failure);
    return result;
  }
  // The save has changed the file, so the old stamp would make this same list look outdated on the
  // next call.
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
    // Saving no bytes leaves a file of length 0, which the reader takes as an encyclopedia without
    // records.
    Save(options, files.player, {});
    Save(options, files.team, {});
  } catch (const FileError& e) {
    result.problem = e.what();
    prompt.Tell("The encyclopedia could not be erased: " + result.problem, "Erase Encyclopedia", MessageKind::Failure);
    return result;
  }
  result.done = true;
  return result;
}

// ---- 6. adding seasons ----

std::vector<std::string> SeasonFolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // Errors go to the code and end the loop, so a folder that is missing or cannot be read gives an
  // empty list and no exception.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate code, so that failing to tell what one entry is skips that entry and does not end
    // the whole listing.
    std::error_code kind;
    if (!it->is_directory(kind)) continue;
    const std::string name = it->path().filename().string();
    // Hidden folders are the program's own work in progress (a roll or a new league being built).
    if (name.empty() || name[0] == '.') continue;
    names.push_back(name);
    // The limit cuts the listing before the sort, so which folders remain beyond it depends on the
    // file system's order.
    if (static_cast<int>(names.size()) >= kMostFolders) break;
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UCase(a), ub = UCase(b);
    // Names that differ only in case are ordered by their exact characters, so the result does not
    // depend on the order they were found in.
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
  // One element more than there are slots, so that a team number is its own index; element 0 stays
  // a default record.
  season.teams.resize(kLeagueSlots + 1);
  std::vector<TeamRecord> stored =
      ReadRecords<TeamRecord>(ResolveInFolder(folder, "ZOTEAMS"), TeamRecord::kFileLength, 0.5, kLeagueSlots);
  for (int t = 1; t <= kLeagueSlots; ++t) {
    TeamRecord& team = season.teams[static_cast<std::size_t>(t)];
    team = std::move(stored[static_cast<std::size_t>(t - 1)]);
    // The abbreviation the team load would give the team in memory.
    if (team.InLeague == 1 && team.AbbreviationMarker != TeamRecord::kAbbreviationDone) SetTeamAbbreviation(team);
    // A blank abbreviation falls back to the first three characters of the city, so "Boston" gives
    // "Bos". This changes the copy in memory only.
    if (FixedText(team.Abbreviation, 3) == "   ") team.Abbreviation = FixedText(Left(FixedText(team.City, 20), 3), 3);
  }
  RecordFile rules(ResolveInFolder(folder, "ZORULES"), kRulesRecordLength);
  const auto record = std::make_unique<RulesRecord>();
  rules.Read(1, *record);
  // The mode counts only when its marker is 99; with any other marker the season is taken as a
  // regular one.
  season.playoff = record->PlayoffModeMarker == 99 && record->PlayoffMode == 1;
  return season;
}

// Appends whole slots after the file's last record in one write; a write that fails leaves the
// file as long as it was.
void AppendSlots(const UpkeepOptions& options, const fs::path& file, const std::string& slots) {
  // With nothing to add the hook is not called and the file is not opened.
  if (slots.empty()) return;
  BeforeWrite(options, file);
  std::error_code ec;
  // The length is taken before the file is opened for the append, as this is what a failed write
  // is cut back to.
  const std::uintmax_t before = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
  RecordFile out(file, kEncyclopediaRecordLength);
  // A last record of at least half a slot counts, so the new slots start on the next slot
  // boundary: after 2999 bytes the count is 2 and writing starts at byte 3000.
  const long long count = out.Count(0.5);
  try {
    out.WriteSlots(count + 1, reinterpret_cast<const std::uint8_t*>(slots.data()), slots.size());
  } catch (const FileError&) {
    std::error_code ignored;
    if (fs::exists(file, ignored)) fs::resize_file(file, before, ignored);
    // Passed on so that AddDataToEncyclopedia can name the season that failed.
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
        // Team numbers outside 1..720 have no team entry; those players get "FA" and no draft
        // mark.
        const TeamRecord* t = leagueTeam ? &season.teams[static_cast<std::size_t>(team)] : nullptr;
        p.SeasonTeamAbbreviation = t ? FixedText(t->Abbreviation, 3) : "FA";
        p.EncyclopediaDraftFlag = t && TrimView(t->DraftType) == "D" ? kEncyclopediaMark : 0;
        // Both flags are set or cleared for every player, so whatever the season folder's record
        // held there is not carried over.
        p.EncyclopediaPlayoffFlag = season.playoff ? kEncyclopediaMark : 0;
        // The return value is not needed, because the last name and its marker are patched below
        // in either case.
        MigrateLongLastName(p, completions);
        slot.assign(bytes.begin(), bytes.end());
        // Every slot is brought to full length before patching. This keeps the fields from being
        // skipped and keeps each player, and the season appended next, on a slot boundary.
        slot.resize(kEncyclopediaRecordLength, 0);
        PatchPlayerFields(slot, p,
                          {"SeasonTeamAbbreviation", "EncyclopediaDraftFlag", "EncyclopediaPlayoffFlag",
                           "LongNameFixMarker", "LastName"});
        slots.append(reinterpret_cast<const char*>(slot.data()), slot.size());
        return true;
      },
      progress);
  // After a cancel the text holds only part of the season, so the caller must not append it.
  return end != PassEnd::Cancelled;
}

// The league teams of one season folder, byte for byte.
std::string SeasonTeamSlots(const fs::path& folder) {
  // The slots are copied undecoded, so the abbreviations filled in by ReadSeasonTeams do not reach
  // the team file. AppendSlots counts in encyclopedia record lengths, and these slots have to be
  // of that same length.
  RecordFile in(ResolveInFolder(folder, "ZOTEAMS"), TeamRecord::kFileLength);
  std::vector<std::uint8_t> buf;
  in.ReadSlots(1, kLeagueSlots, buf);
  std::string slots;
  for (int t = 1; t <= kLeagueSlots; ++t) {
    const std::uint8_t* slot = buf.data() + static_cast<std::size_t>(t - 1) * TeamRecord::kFileLength;
    // The league flag is the slot's first two bytes, low byte first: 01 00 reads as 1.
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
    TellSame(prompt, "You must select at least one season folder.", MessageKind::Warning);
    return result;
  }
  if (!request.players && !request.teams) {
    prompt.Tell("You must select player data, team data, or both!", "Invalid Choice!", MessageKind::Warning);
    return result;
  }
  if (!files.Valid()) return result;
  const std::string kind = request.players && request.teams ? "PLAYER and TEAM" : request.players ? "PLAYER" : "TEAM";
  if (!prompt.Ask("Add " + kind + " data to the encyclopedia " + files.name + "?", "Confirm Data Addition.", false))
    return result;
  if (request.emptyFirst) {
    // Answering No here gives up the whole add, not just the emptying.
    if (!prompt.Ask("Delete Current Encyclopedia?", "Please Confirm!", true)) return result;
    try {
      // Both files are emptied even when only players or only teams are to be added.
      Save(options, files.player, {});
      Save(options, files.team, {});
    } catch (const FileError& e) {
      result.problem = e.what();
      prompt.Tell("The encyclopedia could not be emptied: " + result.problem, "Add Data To Encyclopedia",
                  MessageKind::Failure);
      return result;
    }
    result.emptied = true;
  }

  // One step for each folder and kind of data: three folders with both kinds make 6 steps.
  const int steps = static_cast<int>(request.folders.size()) * ((request.players ? 1 : 0) + (request.teams ? 1 : 0));
  int step = 0;
  // Progress by season, and within a season by its records.
  auto seasonProgress = [&](int at) -> EncyclopediaProgress {
    // An empty function is handed on when there is no progress to report, since the readers test
    // for that before calling.
    if (!options.progress) return {};
    return [&options, at, steps](long long done, long long total) {
      // Each step is worth 1000 units. With two steps done and half of the third season read, the
      // report is 2500 of 6000. A total of 0 counts as a finished step and avoids dividing by
      // zero.
      const double part = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
      return options.progress(static_cast<long long>((at + part) * 1000), static_cast<long long>(steps) * 1000);
    };
  };
  // The last report says the add is over, before its closing message.
  auto finished = [&] {
    // The answer is ignored, because there is nothing left to cancel.
    if (options.progress) options.progress(static_cast<long long>(steps) * 1000, static_cast<long long>(steps) * 1000);
  };
  fs::path failed;
  try {
    if (request.players)
      for (const fs::path& folder : request.folders) {
        // Noted before the folder is read, so that the handler below can name the season whichever
        // call throws.
        failed = folder;
        const SeasonFolderTeams season = ReadSeasonTeams(folder);
        std::string slots;
        // A cancel in the middle of a season leaves the loop before its append, so none of that
        // season's players are written.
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
        // The teams of a folder are read in one go, so a cancel is asked for once before each
        // folder, with 0 of 1 done.
        if (options.progress && !seasonProgress(step)(0, 1)) {
          result.cancelled = true;
          break;
        }
        AppendSlots(options, files.team, SeasonTeamSlots(folder));
        ++result.teamSeasons;
        ++step;
      }
  } catch (const FileError& e) {
    // The closing progress report comes before the message on this path as well, and the counts of
    // seasons already added stay in the result.
    finished();
    result.added = true;
    result.problem = "The season " + failed.filename().string() + " could not be added: " + e.what() +
                     " The seasons before it are in the encyclopedia.";
    prompt.Tell(result.problem, "Add Data To Encyclopedia", MessageKind::Failure);
    return result;
  }
  finished();
  result.added = true;
  if (result.cancelled) {
    prompt.Tell("The update was cancelled. The seasons added before it are in the encyclopedia.",
                "Add Data To Encyclopedia", MessageKind::Information);
    return result;
  }
  TellSame(prompt, "Encyclopedia Update Complete!", MessageKind::Information);
  return result;
}

}  // namespace zo
