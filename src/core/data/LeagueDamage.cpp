// The checks of a league's files: each judged by its length, then against the others.
#include "data/LeagueDamage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

#include "data/DailyRecord.h"
#include "data/DamagedFile.h"
#include "data/FileLimits.h"
#include "data/GameBoxRecord.h"
#include "data/GamePlanRecord.h"
#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/RulesRecord.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

namespace fs = std::filesystem;

// ---- reading without changing anything ----

// A file opened to read only (a check never creates a file a league lacks).
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Up to `n` bytes at `at` into `out`, which holds what the file has of them.
  void Read(std::uint64_t at, std::size_t n, std::vector<std::uint8_t>& out) const {
    out.resize(n);
    std::size_t got = 0;
    while (fd_ >= 0 && got < n) {
      const ssize_t r = ::pread(fd_, out.data() + got, n - got, static_cast<off_t>(at + got));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      got += static_cast<std::size_t>(r);
    }
    out.resize(got);
  }

 private:
  int fd_;
};

// The byte at which field `name` starts in a record of type R.
template <class R>
std::size_t FieldStart(const char* name) {
  return static_cast<std::size_t>(LayoutOf<R>().Offset(name));
}

std::int16_t Int16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  if (at + 2 > bytes.size()) return 0;
  return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::string TextAt(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t width) {
  if (at >= bytes.size()) return {};
  const std::size_t n = std::min(width, bytes.size() - at);
  return Trim(std::string(reinterpret_cast<const char*>(bytes.data()) + at, n));
}

// The file as it stands: what tells this state of it from any other. Empty for no file.
std::string StampKey(const fs::path& path) {
  const std::optional<FileStamp> s = FileStampOf(path);
  std::string key = path.string() + '|';
  if (!s) return key + '-';
  for (const auto v : {s->device, s->inode, s->size}) key += std::to_string(v) + ',';
  for (const auto v : {s->modifiedSeconds, s->modifiedNanoseconds, s->changedSeconds, s->changedNanoseconds})
    key += std::to_string(v) + ',';
  return key;
}

template <class R>
RecordFileShape ShapeOf(const fs::path& file) {
  static const std::size_t own = std::min(R::kFileLength, RecordBytes<R>());
  return RecordFileShapeOf(file, R::kFileLength, own);
}

// The whole records of a file of that shape: a last record of its own bytes only counts.
template <class R>
long long WholeRecords(const RecordFileShape& shape) {
  const bool ownBytesLast = !shape.partWay && shape.bytes % R::kFileLength != 0;
  return static_cast<long long>(shape.bytes / R::kFileLength) + (ownBytesLast ? 1 : 0);
}

// A schedule game's (and a result's) own bytes, which a record written alone at a file's end has.
std::size_t GameRecordOwnBytes() {
  static const std::size_t own = std::min(kScheduleRecordLength, RecordBytes<ScheduleGameRecord>());
  return own;
}

bool Swollen(const fs::path& file, const RecordFileShape& shape) {
  return shape.bytes > MostBytesOfFile(file.filename().string());
}

// ---- the league's files as the check reads them ----

struct LeagueFiles {
  fs::path teams, plans, players, daily, rules, schedule, backup, scores, records;
};

LeagueFiles FilesOf(const League& league) {
  const fs::path folder(league.LeagueFolder);
  LeagueFiles f;
  f.teams = ResolveInFolder(folder, kTeamFile);
  f.plans = ResolveInFolder(folder, kGamePlanFile);
  f.players = ResolveInFolder(folder, kPlayerFile);
  f.daily = ResolveInFolder(folder, kDailyFile);
  f.rules = ResolveInFolder(folder, kRulesFile);
  f.schedule = ScheduleFilePath(league);
  f.backup = ScheduleBackupPath(league);
  f.scores = ResolveInFolder(folder, kScoresFile);
  f.records = ResolveInFolder(folder, kRecordsBookFile);
  return f;
}

// A league team's slot, city and roster, as the team file holds them.
struct RosteredTeam {
  int slot = 0;
  std::string city;
  std::array<std::int16_t, 30> roster{};
};

// The league teams of the team file's slots 1..720 (a record of it cut short reads as far as it
// goes, its lost bytes empty).
std::vector<RosteredTeam> ReadLeagueTeams(const fs::path& file) {
  static const std::size_t inLeague = FieldStart<TeamRecord>("InLeague");
  static const std::size_t roster = FieldStart<TeamRecord>("Roster");
  static const std::size_t city = FieldStart<TeamRecord>("City");
  std::vector<RosteredTeam> teams;
  const ReadOnlyFile in(file);
  std::vector<std::uint8_t> bytes;
  constexpr long long kTeamsAtOnce = 64;
  for (long long first = 1; first <= kLeagueTeamSlots; first += kTeamsAtOnce) {
    const long long n = std::min<long long>(kTeamsAtOnce, kLeagueTeamSlots - first + 1);
    in.Read(static_cast<std::uint64_t>(first - 1) * TeamRecord::kFileLength,
            static_cast<std::size_t>(n) * TeamRecord::kFileLength, bytes);
    for (long long i = 0; i < n; ++i) {
      const std::size_t base = static_cast<std::size_t>(i) * TeamRecord::kFileLength;
      if (base >= bytes.size()) return teams;
      if (Int16At(bytes, base + inLeague) != 1) continue;
      RosteredTeam t;
      t.slot = static_cast<int>(first + i);
      t.city = TextAt(bytes, base + city, 20);
      for (std::size_t k = 0; k < t.roster.size(); ++k) t.roster[k] = Int16At(bytes, base + roster + 2 * k);
      teams.push_back(std::move(t));
    }
  }
  return teams;
}

// The highest league slot a player of the player file is on, 0 for none: read from the records'
// team numbers alone.
int HighestPlayersTeam(const fs::path& file, long long records) {
  static const std::size_t team = FieldStart<PlayerRecord>("TeamNumber");
  const ReadOnlyFile in(file);
  const long long count = std::clamp<long long>(records, 0, kMaxPlayerRecords);
  constexpr long long kPlayersAtOnce = 256;
  std::vector<std::uint8_t> bytes;
  int highest = 0;
  for (long long first = 1; first <= count; first += kPlayersAtOnce) {
    const long long n = std::min(kPlayersAtOnce, count - first + 1);
    in.Read(static_cast<std::uint64_t>(first - 1) * PlayerRecord::kFileLength,
            static_cast<std::size_t>(n) * PlayerRecord::kFileLength, bytes);
    for (long long i = 0; i < n; ++i) {
      const int t = Int16At(bytes, static_cast<std::size_t>(i) * PlayerRecord::kFileLength + team);
      if (t >= 1 && t <= kLeagueTeamSlots) highest = std::max(highest, t);
    }
  }
  return highest;
}

// Roster entries past this are no players (the team load drops them).
constexpr int kLastRosterEntry = 32400;

// ---- the judge ----

constexpr const char* kNoDayPlayed =
    " No day of the league is played, and none of its files is written, until it is whole: ";
constexpr const char* kFromCopy = "put it back from a copy of the league";

// The message of a damaged file, the file kept beside it first.
DamagedLeagueFile Damage(const fs::path& file, const std::string& folder, const std::string& kind,
                         const std::string& what, const std::string& remedy) {
  const std::string key = StampKey(file);
  const std::string kept = KeepDamagedFile(file);
  const std::string name = file.filename().string();
  return {name,
          "The " + kind + " file " + name + " of the league in " + folder + " is damaged: " + what + "." + kNoDayPlayed +
              remedy + "; " + kept + ".",
          key};
}

// A team file emptied beside the league's players: the league is there, its teams are lost.
std::optional<DamagedLeagueFile> EmptiedTeamFile(const LeagueFiles& f, const std::string& folder) {
  const RecordFileShape teams = ShapeOf<TeamRecord>(f.teams), players = ShapeOf<PlayerRecord>(f.players);
  if (!teams.exists || teams.bytes > 0 || players.bytes == 0) return std::nullopt;
  return Damage(f.teams, folder, "team",
                "it is empty, but the league's player file holds " + std::to_string(WholeRecords<PlayerRecord>(players)) +
                    " players. Every team of the league is lost",
                kFromCopy);
}

class Judge {
 public:
  // The box files of the results from `boxesFrom` on are judged (those before were, this open).
  Judge(std::string folder, LeagueFiles f, std::size_t boxesFrom)
      : folder_(std::move(folder)), f_(std::move(f)), boxesFrom_(boxesFrom) {}

  std::vector<DamagedLeagueFile> Run() {
    if (!TeamFile()) return std::move(found_);
    GamePlanFile();
    PlayerFile();
    DailyFile();
    RulesFile();
    ScheduleFile();
    ResultsFile();
    BoxFiles();
    RecordsBook();
    return std::move(found_);
  }

  // The box files the results name, read with them, and those found damaged.
  std::vector<std::string> boxes;
  std::vector<DamagedLeagueFile> damagedBoxes;
  // Where the box files judged began: the results' first when they hold fewer than before.
  std::size_t BoxesFrom() const { return boxesFrom_ <= boxes.size() ? boxesFrom_ : 0; }

 private:
  void Damaged(const fs::path& file, const std::string& kind, const std::string& what, const std::string& remedy) {
    found_.push_back(Damage(file, folder_, kind, what, remedy));
  }

  std::string SwollenText(const fs::path& file, std::uint64_t bytes, const std::string& kind) const {
    return "it is " + std::to_string(bytes) + " bytes long, far longer than any league of this program writes (a " +
           kind + " file holds at most " + std::to_string(MostBytesOfFile(file.filename().string())) + " bytes)";
  }

  // A file of one record a team slot: a last record cut part-way, more records than a league
  // has slots (something was put into it, so the slots after it are read from the wrong bytes),
  // or fewer than the league's players need (players on teams past its end). False when
  // damaged.
  bool TeamSlotFile(const fs::path& file, const RecordFileShape& shape, const std::string& kind) {
    if (Swollen(file, shape)) {
      Damaged(file, kind, SwollenText(file, shape.bytes, kind), kFromCopy);
      return false;
    }
    const bool tooMany = shape.records > kLeagueTeamSlots;
    const bool cut = shape.records < NeededTeams();
    if (!shape.partWay && !tooMany && !cut) return true;
    const std::string held = std::to_string(shape.records);
    std::string what = "it holds " + held + " " + kind + " records";
    if (shape.partWay) what += ", the last of them cut part-way";
    if (tooMany)
      what += ", more than the " + std::to_string(kLeagueTeamSlots) + " a league has: something was put into it, so the " +
              kind + "s after it would be read from the wrong slots";
    if (cut)
      what += ", but the league's players are on teams up to slot " + std::to_string(NeededTeams()) + ". The " + kind +
              "s past record " + held + " are lost";
    Damaged(file, kind, what, kFromCopy);
    return false;
  }

  // The slots the players' teams need, read only for a file short of the league's slots.
  int NeededTeams() {
    if (!needed_) needed_ = HighestPlayersTeam(f_.players, players_.records);
    return *needed_;
  }

  // False when nothing more is judged: no team file (no league), or an empty one (damage where
  // the league's players are beside it).
  bool TeamFile() {
    teams_ = ShapeOf<TeamRecord>(f_.teams);
    plans_ = ShapeOf<GamePlanRecord>(f_.plans);
    players_ = ShapeOf<PlayerRecord>(f_.players);
    daily_ = ShapeOf<DailyRecord>(f_.daily);
    if (!teams_.exists) return false;
    if (teams_.bytes == 0) {
      if (auto emptied = EmptiedTeamFile(f_, folder_)) found_.push_back(std::move(*emptied));
      return false;
    }
    if (teams_.records >= kLeagueTeamSlots && (plans_.bytes == 0 || plans_.records >= kLeagueTeamSlots)) needed_ = 0;
    teamsWhole_ = TeamSlotFile(f_.teams, teams_, "team");
    if (!Swollen(f_.teams, teams_)) leagueTeams_ = ReadLeagueTeams(f_.teams);
    for (const RosteredTeam& t : leagueTeams_)
      for (const std::int16_t entry : t.roster)
        if (entry > 0 && entry <= kLastRosterEntry) highestRostered_ = std::max<int>(highestRostered_, entry);
    return true;
  }

  void GamePlanFile() {
    if (!plans_.exists) return;
    if (plans_.bytes == 0) {
      if (!leagueTeams_.empty())
        Damaged(f_.plans, "game plan",
                "it is empty, but the league has " + std::to_string(leagueTeams_.size()) +
                    " teams. Every team's game plan is lost",
                "put it back from a copy of the league, or remove it to give every team a new game plan");
      return;
    }
    TeamSlotFile(f_.plans, plans_, "game plan");
  }

  // Which players the rosters name past the player file's last whole record, told by team.
  std::string MissingPlayers(long long whole) const {
    int lost = 0, first = 0, last = 0;
    std::vector<std::string> teams;
    for (const RosteredTeam& t : leagueTeams_) {
      int ofTeam = 0;
      for (const std::int16_t entry : t.roster)
        if (entry > whole && entry <= kLastRosterEntry) {
          ++ofTeam;
          first = first == 0 ? entry : std::min<int>(first, entry);
          last = std::max<int>(last, entry);
        }
      if (ofTeam == 0) continue;
      lost += ofTeam;
      teams.push_back((t.city.empty() ? "team " + std::to_string(t.slot) : t.city) + " " + std::to_string(ofTeam));
    }
    constexpr std::size_t kTeamsNamed = 8;
    std::string list;
    for (std::size_t k = 0; k < teams.size() && k < kTeamsNamed; ++k) list += (k == 0 ? "" : ", ") + teams[k];
    if (const std::size_t more = teams.size() > kTeamsNamed ? teams.size() - kTeamsNamed : 0; more > 0)
      list += " and " + std::to_string(more) + (more == 1 ? " more team" : " more teams");
    return std::to_string(lost) + (lost == 1 ? " player" : " players") + " of the rosters (" + list + "), " +
           (first == last ? "record " + std::to_string(first)
                          : "records " + std::to_string(first) + " to " + std::to_string(last));
  }

  // The record, of the highest the rosters name and the file's last, that carries another
  // record's number: every writer puts a player at the record his number names, so records put
  // in or taken out before a record move it (and every record after it). 0 when neither moved;
  // `carried` gets the number it carries.
  long long MovedRecord(long long whole, int& carried) const {
    static const std::size_t number = FieldStart<PlayerRecord>("RecordNumber");
    const ReadOnlyFile in(f_.players);
    std::vector<std::uint8_t> bytes;
    for (const long long k : {std::min<long long>(highestRostered_, whole), whole}) {
      if (k < 1 || k > kLastRosterEntry) continue;
      in.Read(static_cast<std::uint64_t>(k - 1) * PlayerRecord::kFileLength + number, 2, bytes);
      const std::int16_t n = Int16At(bytes, 0);
      if (n != 0 && n != static_cast<std::int16_t>(k)) {
        carried = n;
        return k;
      }
    }
    return 0;
  }

  // The player file: swollen, cut part-way, past the most players a league has, or (its team file
  // whole) short of the players the rosters name, or holding them out of place.
  void PlayerFile() {
    if (!players_.exists) return;
    const std::string kind = "player";
    if (Swollen(f_.players, players_)) {
      Damaged(f_.players, kind, SwollenText(f_.players, players_.bytes, kind), kFromCopy);
      return;
    }
    const long long whole = WholeRecords<PlayerRecord>(players_);
    const std::string held = std::to_string(players_.records);
    const bool tooMany = players_.records > kMaxPlayerRecords;
    // Judged against the rosters only while the team file is whole: a shifted one's bytes read
    // as roster numbers would name players nobody has.
    const bool short_ = teamsWhole_ && whole < highestRostered_;
    int carried = 0;
    const long long moved = teamsWhole_ && !players_.partWay && !short_ ? MovedRecord(whole, carried) : 0;
    if (!players_.partWay && !tooMany && !short_ && moved == 0) return;
    std::string what = players_.bytes == 0 ? "it is empty" : "it holds " + held + " player records";
    if (players_.partWay) what += ", the last of them cut part-way";
    if (tooMany) what += ", more than the " + std::to_string(kMaxPlayerRecords) + " a league can have";
    if (short_) {
      what += ", but the league's rosters name players up to record " + std::to_string(highestRostered_);
      what += whole == 0 ? ". Every player of the league is lost"
                         : ". The players past record " + std::to_string(whole) + " are lost: " + MissingPlayers(whole);
    }
    if (moved != 0)
      what += ": record " + std::to_string(moved) + " holds the player of record " + std::to_string(carried) +
              ", so something was put into it or taken out of it and the rosters' players would be read from the "
              "wrong records";
    Damaged(f_.players, kind, what, kFromCopy);
  }

  // The daily records: swollen, cut part-way, or emptied while the rosters name players. A file
  // short of the rostered players is no damage: a player signed or drafted has his record only
  // once his team's first game is saved, and a load reads a missing one as empty. Nor is one
  // longer than the player file: a new league made over a larger one keeps its daily records.
  // A cut at a record's end leaves no trace either: no record carries its player's number, and
  // nothing tells a record lost from one never written.
  void DailyFile() {
    if (!daily_.exists) return;
    const std::string kind = "daily records";
    const std::string remedy =
        "put it back from a copy of the league, or remove it to clear every player's inactive dates";
    if (Swollen(f_.daily, daily_)) {
      Damaged(f_.daily, kind, SwollenText(f_.daily, daily_.bytes, kind), remedy);
      return;
    }
    const bool emptied = daily_.bytes == 0 && highestRostered_ > 0;
    if (!daily_.partWay && !emptied) return;
    std::string what = emptied ? "it is empty, but the league's rosters name players up to record " +
                                     std::to_string(highestRostered_) + ". Every player's inactive dates are lost"
                               : "it holds " + std::to_string(daily_.records) + " daily records";
    if (daily_.partWay) what += ", the last of them cut part-way";
    Damaged(f_.daily, kind, what, remedy);
  }

  // The rules: both records, as every save writes them (or two whole slots).
  void RulesFile() {
    std::error_code ec;
    if (!fs::is_regular_file(f_.rules, ec)) return;
    const std::uint64_t bytes = fs::file_size(f_.rules, ec);
    if (ec) return;
    const std::uint64_t whole = kRulesRecordLength + RecordBytes<RulesCalendarRecord>();
    if (bytes == whole || bytes == 2 * kRulesRecordLength) return;
    std::string what;
    if (bytes == 0) what = "it is empty";
    else if (bytes < whole)
      what = "it is cut short at " + std::to_string(bytes) + " of its " + std::to_string(whole) + " bytes";
    else if (bytes > MostBytesOfFile(kRulesFile)) what = SwollenText(f_.rules, bytes, "rules");
    else
      what = "it is " + std::to_string(bytes) + " bytes long, longer than its two records (" + std::to_string(whole) +
             " bytes): something was put into it, so the rules after it would be read from the wrong bytes";
    Damaged(f_.rules, "rules", what, "put it back from a copy of the league, or remove it to play by the default rules");
  }

  // The schedule: swollen, or cut part-way. A file its backup holds whole is put back from it
  // by the schedule's load, which tells it: the games played are the backup's. An empty one is
  // whole whatever the results hold: deleting every scheduled game and a new blank schedule
  // write it so (and the backup with it), and the load makes a missing one empty.
  void ScheduleFile() {
    if (ScheduleBackupRestores(f_.schedule, f_.backup)) {
      scheduleWhole_ = true;
      CountPlayedGames(f_.backup);
      return;
    }
    const RecordFileShape shape = RecordFileShapeOf(f_.schedule, kScheduleRecordLength, GameRecordOwnBytes());
    if (!shape.exists) return;
    const std::string kind = "schedule";
    std::string what;
    if (Swollen(f_.schedule, shape)) what = SwollenText(f_.schedule, shape.bytes, kind);
    else if (shape.partWay) what = "it holds " + std::to_string(shape.records) + " games, the last of them cut part-way";
    if (what.empty()) {
      scheduleWhole_ = true;
      CountPlayedGames(f_.schedule);
      return;
    }
    Damaged(f_.schedule, kind, what, kFromCopy);
  }

  long long ResultsHeld() const {
    std::error_code ec;
    const std::uintmax_t bytes = fs::is_regular_file(f_.scores, ec) ? fs::file_size(f_.scores, ec) : 0;
    return ec ? 0 : static_cast<long long>(bytes / kScoresRecordLength);
  }

  // The games the schedule marks played outside the playoffs: each has its result.
  void CountPlayedGames(const fs::path& file) {
    static const std::size_t status = FieldStart<ScheduleGameRecord>("Status");
    static const std::size_t playoff = FieldStart<ScheduleGameRecord>("PlayoffGame");
    const ReadOnlyFile in(file);
    std::vector<std::uint8_t> bytes;
    constexpr long long kGamesAtOnce = 1024;
    for (long long first = 0; first < kScheduleCapacity; first += kGamesAtOnce) {
      in.Read(static_cast<std::uint64_t>(first) * kScheduleRecordLength, kGamesAtOnce * kScheduleRecordLength, bytes);
      for (std::size_t at = 0; at + kScheduleRecordLength <= bytes.size(); at += kScheduleRecordLength)
        if (bytes[at + status] == 'P' && bytes[at + playoff] != 'Y') ++played_;
      if (bytes.size() < kGamesAtOnce * kScheduleRecordLength) return;
    }
  }

  // The results: swollen, cut part-way, fewer than the games played, or out of place (result n
  // names box file n).
  void ResultsFile() {
    const RecordFileShape shape = RecordFileShapeOf(f_.scores, kScoresRecordLength, GameRecordOwnBytes());
    if (!shape.exists) return;
    const std::string kind = "results";
    if (Swollen(f_.scores, shape)) {
      Damaged(f_.scores, kind, SwollenText(f_.scores, shape.bytes, kind), kFromCopy);
      return;
    }
    const long long held = static_cast<long long>(shape.bytes / kScoresRecordLength);
    std::string what = shape.bytes == 0 ? "it is empty" : "it holds " + std::to_string(held) + " results";
    bool damaged = shape.partWay;
    if (shape.partWay) what = "it holds " + std::to_string(shape.records) + " results, the last of them cut part-way";
    if (scheduleWhole_ && played_ > held) {
      what += ", but the schedule has " + std::to_string(played_) + " games played. The results of " +
              std::to_string(played_ - held) + " games are lost";
      damaged = true;
    }
    if (!damaged) {
      const long long moved = ReadBoxNames(held);
      if (moved == 0) return;
      what += ": result " + std::to_string(held) + " is of the game whose box file is BOX" + std::to_string(moved) +
              ".BOX, so something was put into it or taken out of it";
    }
    boxes.clear();
    Damaged(f_.scores, kind, what, kFromCopy);
  }

  // Reads the box file names of the results; returns the number of the last one's box where it is
  // not its own (BOX<n>.BOX for result n), else 0.
  long long ReadBoxNames(long long held) {
    static const std::size_t box = FieldStart<ScheduleGameRecord>("BoxFileName");
    const ReadOnlyFile in(f_.scores);
    std::vector<std::uint8_t> bytes;
    constexpr long long kResultsAtOnce = 1024;
    std::string last;
    for (long long first = 0; first < held; first += kResultsAtOnce) {
      const long long n = std::min(kResultsAtOnce, held - first);
      in.Read(static_cast<std::uint64_t>(first) * kScoresRecordLength, static_cast<std::size_t>(n) * kScoresRecordLength,
              bytes);
      for (std::size_t at = 0; at + kScoresRecordLength <= bytes.size(); at += kScoresRecordLength) {
        last = TextAt(bytes, at + box, 15);
        const std::string plain = PlainFileName(last);
        if (!plain.empty() && plain == last && UCase(plain).ends_with(".BOX")) boxes.push_back(plain);
      }
    }
    const std::string name = UCase(last);
    if (!name.starts_with("BOX") || !name.ends_with(".BOX")) return 0;
    const std::string digits = name.substr(3, name.size() - 7);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    const long long number = std::stoll(digits);
    return number == held ? 0 : number;
  }

  // Each box file the results name: one record, as the game's update wrote it.
  void BoxFiles() {
    const fs::path folder(folder_);
    const std::size_t mainFound = found_.size();
    for (std::size_t k = BoxesFrom(); k < boxes.size(); ++k) {
      const std::string& name = boxes[k];
      const fs::path file = ResolveInFolder(folder, name);
      std::error_code ec;
      if (!fs::is_regular_file(file, ec)) continue;  // a box the user removed is no damage
      const std::uint64_t bytes = fs::file_size(file, ec);
      if (ec || bytes == GameBoxRecord::kFileLength) continue;
      std::string what;
      if (bytes == 0) what = "it is empty";
      else if (bytes > MostBytesOfFile(name)) what = SwollenText(file, bytes, "box");
      else
        what = "it is " + std::to_string(bytes) + " bytes long, not the " + std::to_string(GameBoxRecord::kFileLength) +
               " of a game's box";
      Damaged(file, "box", what + ". The game's box score is lost",
              "put it back from a copy of the league, or remove it to do without that game's box score");
    }
    damagedBoxes.assign(std::make_move_iterator(found_.begin() + static_cast<std::ptrdiff_t>(mainFound)),
                        std::make_move_iterator(found_.end()));
    found_.resize(mainFound);
  }

  // The records book: every save writes it whole; an empty one is a league's before its first
  // game (or of an older version's reset).
  void RecordsBook() {
    std::error_code ec;
    if (!fs::is_regular_file(f_.records, ec)) return;
    const std::uint64_t bytes = fs::file_size(f_.records, ec);
    const std::uint64_t whole =
        static_cast<std::uint64_t>(RecordsBookRecordNumber(kRecordCategories, kGameScope)) * kRecordsBookRecordLength;
    const bool played = ResultsHeld() > 0 || played_ > 0;
    if (ec || bytes == whole || (bytes == 0 && !played)) return;
    std::string what;
    if (bytes == 0) what = "it is empty, but the league has played games. Every record of the league is lost";
    else if (bytes > MostBytesOfFile(kRecordsBookFile)) what = SwollenText(f_.records, bytes, "records book");
    else
      what = "it is " + std::to_string(bytes) + " bytes long, not the " + std::to_string(whole) +
             " of a whole records book: it was cut or had bytes put into it";
    Damaged(f_.records, "records book", what,
            "put it back from a copy of the league, or remove it to start the league's records book afresh");
  }

  std::string folder_;
  LeagueFiles f_;
  std::size_t boxesFrom_;
  std::vector<DamagedLeagueFile> found_;
  RecordFileShape teams_, plans_, players_, daily_;
  std::vector<RosteredTeam> leagueTeams_;
  std::optional<int> needed_;
  int highestRostered_ = 0;
  long long played_ = 0;
  bool teamsWhole_ = false, scheduleWhole_ = false;
};

// What the check reads, as it stands: another state of any of them is checked again. The box
// files are not among them: each is judged once an open, when its result is first met.
std::string InputsKey(const std::string& folder, const LeagueFiles& f) {
  std::string key = folder + '\n';
  for (const fs::path* p :
       {&f.teams, &f.plans, &f.players, &f.daily, &f.rules, &f.schedule, &f.backup, &f.scores, &f.records})
    key += StampKey(*p) + '\n';
  return key;
}

// The finding of `d` brought up to the files as they stand: judged again when one of them
// changed since. Throws what a folder that cannot be looked at throws.
void JudgeAsTheyStand(const std::string& folder, const LeagueFiles& f, LeagueDamage& d) {
  const std::string inputs = InputsKey(folder, f);
  if (inputs == d.inputs) return;
  Judge judge(folder, f, d.boxesJudged);
  d.files = judge.Run();
  // A box found damaged before stays so while it stands as it was found.
  std::vector<DamagedLeagueFile> boxes;
  if (judge.BoxesFrom() > 0)
    for (DamagedLeagueFile& box : d.damagedBoxes)
      if (StampKey(ResolveInFolder(fs::path(folder), box.name)) == box.key) boxes.push_back(std::move(box));
  for (DamagedLeagueFile& box : judge.damagedBoxes) boxes.push_back(std::move(box));
  d.damagedBoxes = std::move(boxes);
  d.files.insert(d.files.end(), d.damagedBoxes.begin(), d.damagedBoxes.end());
  d.boxesJudged = judge.boxes.size();
  d.inputs = inputs;
}

std::string SaveRefusalText(std::string_view lead, const std::vector<DamagedLeagueFile>& files) {
  if (files.empty()) return {};
  std::string text(lead);
  for (const DamagedLeagueFile& file : files) text += "\n\n" + file.message;
  return text;
}

// Why a save of the league is refused now: its damaged files, or, once they are whole again, that
// what it asks to save was read while one was damaged. Empty when it may go on.
std::string WhyRefused(std::string_view lead, const LeagueDamage& d) {
  if (!d.files.empty()) return SaveRefusalText(lead, d.files);
  return d.readWhileDamaged ? kReadBeforeReopenMessage : std::string();
}

// Holds the league's saves from its first finding of a damaged file until the league is opened
// again from its files (a fresh state, whose check lifts them). A held save asks again, judging
// the files anew when they changed since: one put back from a copy while the program runs is
// told as whole again, and the save is refused all the same, since what it would write was read
// while the file was damaged.
void HoldSavesWhileDamaged(League& league, const LeagueFiles& f) {
  CommitCaches* caches = league.Commits.get();
  if (!caches) return;
  const LeagueDamage& d = league.Damage;
  if (!d.readWhileDamaged) {
    caches->ReleaseSaves(league.LeagueFolder);
    return;
  }
  const std::string finding = d.inputs;
  if (const auto held = caches->SavesHeld(league.LeagueFolder); held && held->finding == finding) return;
  auto held = std::make_shared<CommitCaches::HeldSaves>();
  held->finding = finding;
  for (const fs::path* p :
       {&f.teams, &f.plans, &f.players, &f.daily, &f.rules, &f.schedule, &f.backup, &f.scores, &f.records})
    held->files.push_back(p->filename().string());
  for (const DamagedLeagueFile& box : d.damagedBoxes) held->files.push_back(box.name);
  LeagueDamage found = d;
  found.told.clear();
  held->why = [folder = league.LeagueFolder, f, found = std::move(found)]() -> std::string {
    LeagueDamage now = found;
    try {
      JudgeAsTheyStand(folder, f, now);
    } catch (const std::exception&) {
      // A folder that cannot be looked at now is taken as the check found it.
    }
    return WhyRefused(kDamagedLeagueSaveLead, now);
  };
  caches->HoldSaves(league.LeagueFolder, std::move(held));
}

}  // namespace

bool CheckLeagueFiles(League& league, const DamageTell& tell) {
  LeagueDamage& d = league.Damage;
  if (d.folder != league.LeagueFolder) {
    d = LeagueDamage{};
    d.folder = league.LeagueFolder;
  }
  try {
    if (league.LeagueFolder.empty()) return true;
    const LeagueFiles f = FilesOf(league);
    JudgeAsTheyStand(league.LeagueFolder, f, d);
    if (!d.files.empty()) d.readWhileDamaged = true;
    HoldSavesWhileDamaged(league, f);
  } catch (const std::exception&) {
    // A folder that cannot be looked at is told by the loads that read it.
    return true;
  }
  for (const DamagedLeagueFile& file : d.files) {
    if (std::find(d.told.begin(), d.told.end(), file.key) != d.told.end()) continue;
    if (!tell) continue;
    d.told.push_back(file.key);
    tell(file.message);
  }
  return d.files.empty() && !d.readWhileDamaged;
}

bool LeagueWholeAgain(League& league) {
  CheckLeagueFiles(league);
  return league.Damage.readWhileDamaged && league.Damage.files.empty();
}

std::string EmptiedTeamFileMessage(const std::string& folder) {
  try {
    LeagueFiles f;
    f.teams = ResolveInFolder(folder, kTeamFile);
    f.players = ResolveInFolder(folder, kPlayerFile);
    if (auto emptied = EmptiedTeamFile(f, folder)) return emptied->message;
  } catch (const std::exception&) {
  }
  return {};
}

std::string DamagedLeagueMessage(League& league) {
  if (CheckLeagueFiles(league)) return {};
  if (league.Damage.files.empty())
    return "The league's files are whole again, but what the program holds of them was read while one was damaged: "
           "the league is opened again from its files first. No game was played.";
  std::string text;
  for (const DamagedLeagueFile& file : league.Damage.files) text += file.message + "\n";
  return text + "No game was played.";
}

std::string DamagedLeagueSaveMessage(League& league, std::string_view lead) {
  if (CheckLeagueFiles(league)) return {};
  return WhyRefused(lead, league.Damage);
}

void RefuseSaveWhileDamaged(const League& league, std::string_view file) {
  if (!league.Commits) return;
  if (std::string why = league.Commits->SaveRefusal(league.LeagueFolder, file); !why.empty())
    throw DamagedLeagueRefusal(why);
}

void RefuseSavesWhileDamaged(League& league) {
  if (std::string why = DamagedLeagueSaveMessage(league); !why.empty()) throw DamagedLeagueRefusal(why);
}

}  // namespace zo
