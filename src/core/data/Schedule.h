#pragma once
// The league schedule: one game record per scheduled or played game. The results file
// SCORES holds the same record, one per game played.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct League;
class RandomSource;

inline constexpr std::size_t kScheduleRecordLength = 200;
// Default name of the schedule file, and the backup copy every schedule save keeps.
inline constexpr const char* kDefaultScheduleFile = "Sked.skd";
inline constexpr const char* kScheduleBackupFile = "SKED";
// The most games the schedule table holds.
inline constexpr int kScheduleCapacity = 20000;

// One game, 200 bytes on file. Two-element fields hold the visitor at [0], the home team at [1].
struct ScheduleGameRecord {
  std::array<std::uint8_t, 2> LegacyTeams{};  // team numbers of the old one-byte layout
  std::array<std::string, 2> CoachTypes{};    // "H" human, "C" computer
  std::uint8_t Month = 0;                     // calendar month 1..12
  std::uint8_t Day = 0;
  std::int16_t Year = 0;  // the calendar year the season starts in
  std::string SavedDate;
  std::string PointsLeader;
  std::string ReboundsLeader;
  std::string AssistsLeader;
  std::string Status;  // "P" played, "N" selected, "U" unselected, "D" deleted (memory only)
  std::array<std::int16_t, 2> Scores{};
  std::array<std::string, 2> WinLossRecords{};
  std::string BoxFileName;
  std::array<std::int16_t, 2> Teams{};  // 1..720, or 999 for a team still to be decided
  std::uint8_t NeutralCourt = 0;
  std::string PlayoffGame;  // "Y" or "N"
  std::uint8_t Overtime = 0;
  std::string StealsLeader;
  std::string BlocksLeader;
  std::string ReservedCode;
  std::array<std::uint8_t, 26> TeamTotals{};
  std::string GameType;  // "R", "P", "N", "Q", "L", "S" or "C"
  std::string ReservedText;

  template <class IO>
  void Fields(IO& io) {
    io("LegacyTeams", LegacyTeams);
    io.text("CoachTypes", CoachTypes, 1);
    io("Month", Month);
    io("Day", Day);
    io("Year", Year);
    io.text("SavedDate", SavedDate, 12);
    io.text("PointsLeader", PointsLeader, 20);
    io.text("ReboundsLeader", ReboundsLeader, 20);
    io.text("AssistsLeader", AssistsLeader, 20);
    io.text("Status", Status, 1);
    io("Scores", Scores);
    io.text("WinLossRecords", WinLossRecords, 7);
    io.text("BoxFileName", BoxFileName, 15);
    io("Teams", Teams);
    io("NeutralCourt", NeutralCourt);
    io.text("PlayoffGame", PlayoffGame, 1);
    io("Overtime", Overtime);
    io.text("StealsLeader", StealsLeader, 20);
    io.text("BlocksLeader", BlocksLeader, 20);
    io.text("ReservedCode", ReservedCode, 1);
    io("TeamTotals", TeamTotals);
    io.text("GameType", GameType, 1);
    io.text("ReservedText", ReservedText, 11);
  }

  // Every field: two records that compare equal have the same bytes on file.
  bool operator==(const ScheduleGameRecord&) const = default;
};

// What the last schedule save encoded, kept with the league: each game of the file as it was
// encoded, and the file's bytes. The next save encodes again only the games that differ from
// what their place in the file was encoded from; when the number of games written changes, it
// encodes them all.
struct ScheduleSaveKept {
  std::vector<ScheduleGameRecord> games;
  std::vector<std::uint8_t> bytes;
};

// What a schedule routine has to tell the user (damaged entries, a full table); empty when all
// went well.
using ScheduleNotes = std::vector<std::string>;

// Receives every whole file a schedule routine writes: its path and its complete bytes. The
// direct writer saves through a temporary file and a rename; a league commit can collect the
// files instead and write them with the rest of its work.
using ScheduleFileWriter = std::function<void(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)>;
void WriteScheduleFileDirect(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The current schedule file: `RulesRecord.ScheduleFile` trimmed and reduced to a plain name
// inside the league folder ("Sked.skd" when nothing is left), and the backup "SKED" beside it.
std::filesystem::path ScheduleFilePath(const League& league);
std::filesystem::path ScheduleBackupPath(const League& league);

// Whether the schedule file `schedule` is the default one, emptied or cut short, while its backup
// "SKED" holds all its whole games and more: the load puts the backup in its place (and tells
// it), so the league loses nothing of its schedule.
bool ScheduleBackupRestores(const std::filesystem::path& schedule, const std::filesystem::path& backup);

// Reads the current schedule file into `ScheduleTable` (entries 1..ScheduleCount; entry 0
// unused) and sets `ScheduleCount`, `ScheduleYear`, `ScheduleHasAugust` and
// `ScheduleHasSeptember`. An emptied or cut "Sked.skd" is first restored from the backup "SKED"
// where that holds it whole (ScheduleBackupRestores; the note tells it, and the file as it was
// is kept as "Sked.skd.damaged"). Old
// one-byte team numbers are moved into `Teams`. Each dated game takes its type from the league's
// game-type calendar (a championship game is on a neutral court). Ends with
// `BuildScheduleTables`, which may add in-season tournament games and rewrite the file through
// `write`. A file of more than `kScheduleCapacity` games loads its first games only, and a game
// whose day is past 31 keeps its stored type; both give a note. Throws FileError when a file
// cannot be read or written.
ScheduleNotes LoadSchedule(League& league, RandomSource& rng,
                           const ScheduleFileWriter& write = WriteScheduleFileDirect);

// The bytes `SaveSchedule` writes: every game of the table whose two teams are league teams
// with a name (team 999 is named "TBD" and put in the league first), stamped with
// `ScheduleYear` in the table too, leaving out deleted games. At most `kScheduleCapacity`
// games; more give a note. The bytes are kept in `League::ScheduleSaved` for the next save.
std::vector<std::uint8_t> ScheduleSaveBytes(League& league, ScheduleNotes& notes);
// Writes those bytes to the current schedule file, then the same bytes to "SKED", then runs
// `BuildScheduleTables`. The table is not compacted: left-out games stay in memory until the
// next load. A failed write throws FileError and leaves the files it had not yet replaced as
// they were ("SKED" is written only after the schedule file). While the league's saves are held
// (a file of it damaged) it throws DamagedLeagueRefusal and writes nothing.
ScheduleNotes SaveSchedule(League& league, RandomSource& rng, const ScheduleFileWriter& write = WriteScheduleFileDirect);
// Receives the schedule file and its backup, which a save gives the same bytes: a league commit
// holds them once for both.
using ScheduleFilesWriter = std::function<void(const std::filesystem::path& path, const std::filesystem::path& backup,
                                               const std::vector<std::uint8_t>& bytes)>;
// The same, the schedule file and "SKED" through `writeBoth`, anything else through `write`.
ScheduleNotes SaveSchedule(League& league, RandomSource& rng, const ScheduleFilesWriter& writeBoth,
                           const ScheduleFileWriter& write);

// The bytes of the schedule file in season date order: October to September, day 1..31, games
// of one date in table order; games without both teams, deleted games and games whose date is
// not a calendar date (month 1..12, day 1..31) are left out. Games of no year (0) are written
// with `ScheduleYear`; every other game as it stands.
std::vector<std::uint8_t> SortedScheduleBytes(const League& league, ScheduleNotes& notes);
// Rewrites the current schedule file with those bytes, then recounts the game-type tables. The
// table in memory keeps its order.
ScheduleNotes UnloadSortedSchedule(League& league, const ScheduleFileWriter& write = WriteScheduleFileDirect);

}  // namespace zo
