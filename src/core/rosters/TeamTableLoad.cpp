// The team table load with its one-time repairs, and the league structure.
#include "rosters/TeamTableLoad.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <system_error>

#include "data/DamagedFile.h"
#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/TeamIdentity.h"
#include "rosters/TeamRepairs.h"

namespace zo {

namespace {

constexpr long long kChunk = 64;

bool IsLeagueTeam(const TeamRecord& t) { return t.InLeague == 1; }
bool HasPlayed(const TeamRecord& t) { return t.Wins + t.Losses != 0; }

// Reads the slots of teams 1..720 of a league file in chunks and hands each to `load` with the
// bytes the file holds for it (fewer than a record, or none, past the file's end).
template <class Load>
void ReadTeamSlots(RecordFile& file, std::size_t length, Load&& load) {
  std::vector<std::uint8_t> buf;
  for (long long first = 1; first <= kLeagueTeamSlots; first += kChunk) {
    const long long n = std::min<long long>(kChunk, kLeagueTeamSlots - first + 1);
    const std::size_t got = file.ReadSlots(first, n, buf);
    for (long long i = 0; i < n; ++i) {
      const std::size_t start = static_cast<std::size_t>(i) * length;
      const std::size_t avail = got > start ? std::min(got - start, length) : 0;
      load(static_cast<int>(first + i), buf.data() + start, avail);
    }
  }
}

// The game plans with their repairs, written back through `commit` (none: in memory only).
void LoadGamePlans(League& league, LeagueCommit* commit) {
  RecordFile file(LeagueFile(league, kGamePlanFile), GamePlanRecord::kFileLength);
  const std::size_t length = GamePlanRecord::kFileLength;
  ReadTeamSlots(file, length, [&](int t, const std::uint8_t* bytes, std::size_t avail) {
    GamePlanRecord& plan = league.GamePlans[static_cast<std::size_t>(t)];
    DecodeRecord(plan, bytes, avail);
    bool changed = false;
    if (plan.ComputerCoachMarker != GamePlanRecord::kComputerCoachDone) {
      plan.ComputerCoachMarker = GamePlanRecord::kComputerCoachDone;
      plan.ComputerCoach = 1;
      changed = true;
    }
    if (plan.DailyLineupsMarker != GamePlanRecord::kDailyLineupsDone) {
      plan.DailyLineupsMarker = GamePlanRecord::kDailyLineupsDone;
      plan.UseDailyLineups = 0;
      plan.ComputerGm = 1;
      changed = true;
    }
    if (changed && commit)
      commit->WriteChanges(kGamePlanFile, static_cast<std::uint64_t>(t - 1) * length, bytes, avail,
                          EncodeRecord(plan));
  });
}

// The repairs of one team record. `store` is called at each step whose result is written
// back at once, with the record as it stands at that point.
template <class Store>
void RepairTeam(TeamRecord& t, Store&& store) {
  const bool inLeague = IsLeagueTeam(t);
  if (inLeague && t.TeamCountersMarker != TeamRecord::kTeamCountersDone) {
    t.TeamCountersMarker = TeamRecord::kTeamCountersDone;
    t.TeamTurnovers = 0;
    t.OpponentTeamTurnovers = 0;
    t.OpponentTeamRebounds = 0;
  }
  if (inLeague && t.AbbreviationMarker != TeamRecord::kAbbreviationDone) {
    t.AbbreviationMarker = TeamRecord::kAbbreviationDone;
    SetTeamAbbreviation(t);
    store();
  }
  if (FixedText(t.Abbreviation, 3) == "   ") t.Abbreviation = FixedText(Left(FixedText(t.City, 20), 3), 3);
  if (t.SeasonYear < 1946) t.SeasonYear = 2013;
  if (t.BackColor == 0 && t.ForeColor == 0) t.BackColor = 16777215;
  {
    std::string_view type = TrimView(t.TeamType);
    if (type != "A" && type != "C" && type != "O" && type != "D") t.TeamType = "P";
  }
  if (!HasPlayed(t)) {
    t.NeutralWins = 0;
    t.NeutralLosses = 0;
    t.DivisionWins = 0;
    t.DivisionLosses = 0;
    t.Streak = 0;
    t.HomeWins = 0;
    t.HomeLosses = 0;
  }
  if (t.RealRecordMarker != TeamRecord::kRealRecordDone || t.RealWins > 120 || t.RealLosses > 120) {
    t.RealRecordMarker = TeamRecord::kRealRecordDone;
    t.RealWins = 0;
    t.RealLosses = 0;
  }
  if (t.ConferenceRecordMarker != TeamRecord::kConferenceRecordDone) {
    t.ConferenceRecordMarker = TeamRecord::kConferenceRecordDone;
    t.ConferenceWins = t.DivisionWins;
    t.ConferenceLosses = t.DivisionLosses;
    store();
  }
  if (!HasPlayed(t) || t.SplitRecordsMarker != TeamRecord::kSplitRecordsDone) {
    t.SplitRecordsMarker = TeamRecord::kSplitRecordsDone;
    ClearSplitRecords(t);
    store();
  }
}

void LoadTeamRecords(League& league, LeagueCommit& commit) {
  RecordFile file(LeagueFile(league, kTeamFile), TeamRecord::kFileLength);
  const std::size_t length = TeamRecord::kFileLength;
  std::vector<std::uint8_t> stored;
  ReadTeamSlots(file, length, [&](int t, const std::uint8_t* bytes, std::size_t avail) {
    TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    DecodeRecord(team, bytes, avail);
    bool toStore = false;
    RepairTeam(team, [&] {
      stored = EncodeRecord(team);
      toStore = true;
    });
    // Only the bytes that differ from what the file holds are written.
    if (toStore) commit.WriteChanges(kTeamFile, static_cast<std::uint64_t>(t - 1) * length, bytes, avail, stored);
  });
}

}  // namespace

int HistoricalLeagueSize(int y) {
  struct Row {
    int from, teams;
  };
  static const Row rows[] = {{2004, 30}, {1995, 29}, {1989, 27}, {1980, 23}, {1976, 22}, {1974, 18}, {1970, 17},
                             {1968, 14}, {1967, 12}, {1966, 10}, {1961, 9},  {1955, 8},  {1953, 9},  {1951, 10}};
  for (const auto& r : rows)
    if (y >= r.from) return r.teams;
  return 11;
}

LeagueStructure DeriveLeagueStructure(const std::vector<TeamRecord>& table) {
  LeagueStructure s;
  auto team = [&](int t) -> const TeamRecord& { return table[static_cast<std::size_t>(t)]; };
  const int last = std::min<int>(kLeagueTeamSlots, static_cast<int>(table.size()) - 1);

  // Seasons of the league teams. A season beyond the usual range still counts as a season.
  std::set<int> years;
  bool proOnly = true;
  int count = 0;
  for (int t = 1; t <= last; ++t) {
    if (!IsLeagueTeam(team(t))) continue;
    ++count;
    if (team(t).SeasonYear >= 1850) years.insert(team(t).SeasonYear);
    std::string_view type = TrimView(team(t).TeamType);
    if (type == "A" || type == "C") proOnly = false;
  }
  s.MixedSeasonLeague = years.size() >= 2 ? 1 : 0;
  s.LeagueTeamCount = static_cast<std::int16_t>(count);
  s.ProLeagueOnly = proOnly ? 1 : 0;
  s.HistoricalTeamCount = 0;
  if (proOnly) s.HistoricalTeamCount = static_cast<std::int16_t>(HistoricalLeagueSize(years.empty() ? 0 : *years.rbegin()));

  for (int t = 1; t <= kLeagueTeamSlots; ++t) s.TeamDivisions[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(DivisionOfSlot(t));
  for (int d = 1; d <= kDivisions; ++d)
    for (int k = 1; k <= 20; ++k) {
      int t = k <= 12 ? 12 * (d - 1) + k : 432 + 8 * (d - 1) + (k - 12);
      s.DivisionOrderTeams[static_cast<std::size_t>(20 * (d - 1) + k)] = static_cast<std::int16_t>(t);
    }

  for (int t = 1; t <= last; ++t) {
    if (!IsLeagueTeam(team(t))) continue;
    auto d = static_cast<std::size_t>(s.TeamDivisions[static_cast<std::size_t>(t)]);
    s.DivisionInUse[d] = 1;
    ++s.DivisionTeamCounts[d];
    if (HasPlayed(team(t))) s.DivisionHasGames[d] = 1;
  }

  s.TeamsPerDivision = 0;
  s.EqualDivisionSizes = 1;
  int inUse = 0;
  for (int d = 1; d <= kDivisions; ++d) {
    if (!s.DivisionInUse[static_cast<std::size_t>(d)]) continue;
    ++inUse;
    std::int16_t n = s.DivisionTeamCounts[static_cast<std::size_t>(d)];
    if (s.TeamsPerDivision == 0) s.TeamsPerDivision = n;
    else if (n != s.TeamsPerDivision) s.EqualDivisionSizes = 0;
  }
  if (s.TeamsPerDivision == 0) s.TeamsPerDivision = 1;
  s.DivisionsInUseCount = static_cast<std::int16_t>(inUse);

  // The first half of the divisions in use (exact halves) form conference 1.
  int split = 0, c = 0;
  for (int d = 1; d <= kDivisions; ++d) {
    if (!s.DivisionInUse[static_cast<std::size_t>(d)]) continue;
    ++c;
    if (c <= inUse / 2.0) split = d;
  }
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    int d = s.TeamDivisions[static_cast<std::size_t>(t)];
    int conference;
    if (t <= last && TrimView(team(t).TeamType) == "C") conference = d;
    else if (inUse == 1) conference = 1;
    else conference = (split != 0 && d <= split) ? 1 : 2;
    s.TeamConferences[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(conference);
  }
  return s;
}

int HighestRosterTeam(const League& league) {
  const fs::path path = LeagueFile(league, kPlayerFile);
  // Where a record keeps its team number: the one byte pair that changes with it.
  PlayerRecord probe;
  const std::vector<std::uint8_t> zero = EncodeRecord(probe);
  probe.TeamNumber = 0x0101;
  const std::vector<std::uint8_t> set = EncodeRecord(probe);
  std::size_t at = 0;
  while (at + 1 < zero.size() && zero[at] == set[at]) ++at;
  if (at + 1 >= zero.size()) return 0;
  RecordFile file(path, PlayerRecord::kFileLength);
  const long long count = std::clamp<long long>(file.Count(kPlayerFileRounding), 0, kMaxPlayerRecords);
  constexpr long long kPlayersAtOnce = 256;
  std::vector<std::uint8_t> buf;
  int highest = 0;
  for (long long first = 1; first <= count; first += kPlayersAtOnce) {
    const long long n = std::min(kPlayersAtOnce, count - first + 1);
    const std::size_t got = file.ReadSlots(first, n, buf);
    for (long long i = 0; i < n; ++i) {
      const std::size_t start = static_cast<std::size_t>(i) * PlayerRecord::kFileLength + at;
      if (start + 2 > got) break;
      const int team = static_cast<std::int16_t>(buf[start] | buf[start + 1] << 8);
      if (team >= 1 && team <= kLeagueTeamSlots) highest = std::max(highest, team);
    }
  }
  return highest;
}

namespace {

using Tell = std::function<void(const std::string&)>;

// A file of `R` records as its writers leave it: whole slots, the last perhaps only the record's
// own bytes.
template <class R>
RecordFileShape ShapeOf(const fs::path& file) {
  static const std::size_t own = std::min(R::kFileLength, EncodeRecord(R{}).size());
  return RecordFileShapeOf(file, R::kFileLength, own);
}

// A file of one record a team slot (teams, game plans) of a length no writer leaves: a last
// record cut part-way, more records than a league has slots (something was put into it, so the
// teams after it are read from the wrong slots), or fewer records than the league's
// players need (players on the rosters of slots past its end: it was cut). Told once, naming the
// file, and kept beside it as it was before the load's repairs write to it. An empty file is
// told with what it lost, once the team table is read (TellLostFiles); a missing one is made
// afresh, as a new league's is.
void TellDamagedTeamSlotFile(const League& league, const fs::path& file, const RecordFileShape& shape, int needed,
                             const char* kind, const Tell& tellDamage) {
  if (shape.bytes == 0) return;
  const bool tooMany = shape.records > kLeagueTeamSlots;
  const bool cut = shape.records < needed;
  if (!shape.partWay && !tooMany && !cut) return;
  const std::string kept = KeepDamagedFile(file);
  if (!tellDamage) return;
  const std::string held = std::to_string(shape.records);
  std::string text = "The " + std::string(kind) + " file " + file.filename().string() + " of the league in " +
                     league.LeagueFolder + " is damaged: it holds " + held + " " + kind + " records";
  if (shape.partWay) text += ", the last of them cut part-way";
  if (tooMany)
    text += ", more than the " + std::to_string(kLeagueTeamSlots) + " a league has: something was put into it, so the " +
            kind + "s after it may be read from the wrong slots";
  if (cut)
    text += ", but the league's players are on teams up to slot " + std::to_string(needed) + ". The " + kind +
            "s past record " + held + " are lost and come back empty";
  tellDamage(text + "; " + kept + ".");
}

// The highest player record a league team's roster names, 0 for none.
int HighestRosterPlayer(const League& league) {
  int highest = 0;
  const int last = std::min<int>(kLeagueTeamSlots, static_cast<int>(league.TeamTable.size()) - 1);
  for (int t = 1; t <= last; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (IsLeagueTeam(team))
      for (const std::int16_t entry : team.Roster) highest = std::max<int>(highest, entry);
  }
  return highest;
}

int LeagueTeamCount(const League& league) {
  int n = 0;
  const int last = std::min<int>(kLeagueTeamSlots, static_cast<int>(league.TeamTable.size()) - 1);
  for (int t = 1; t <= last; ++t) n += IsLeagueTeam(league.TeamTable[static_cast<std::size_t>(t)]) ? 1 : 0;
  return n;
}

// What the league's players and game plans would lose to their files as they stand: the player
// file holds fewer records than the teams' rosters name or than the daily records kept beside it
// (one a player), or the game-plan file is empty while the league has teams.
struct LostFiles {
  RecordFileShape players, daily, plans;
  int rosterPlayers = 0;  // the highest record a roster names
  int teams = 0;          // league teams
  bool PlayersCut() const { return players.records < std::max<long long>(rosterPlayers, daily.records); }
  bool PlayersGone() const { return players.records == 0 && PlayersCut(); }
  bool PlansGone() const { return plans.exists && plans.bytes == 0 && teams > 0; }
};

LostFiles LostFilesOf(const League& league) {
  LostFiles lost;
  lost.players = ShapeOf<PlayerRecord>(LeagueFile(league, kPlayerFile));
  lost.daily = ShapeOf<DailyRecord>(LeagueFile(league, kDailyFile));
  lost.plans = ShapeOf<GamePlanRecord>(LeagueFile(league, kGamePlanFile));
  lost.rosterPlayers = HighestRosterPlayer(league);
  lost.teams = LeagueTeamCount(league);
  return lost;
}

constexpr const char* kNoDayPlayed = " No day of the league is played until ";

// The files of the players and their game plans that a load cannot make whole: the player file
// emptied, cut short or cut part-way through a record (a load reads no player past its end, and
// every team then has too few to play), the daily records cut part-way (their last record is
// made whole: its lost bytes read as zeros, as before), and the game plans emptied (every team's
// plan lost: they are not made anew over the empty file, so it stays as it was found). Each is
// told, naming the file and what it still holds, and kept beside it as it was. The team table
// must be read: its rosters say which players the league has.
void TellLostFiles(const League& league, const LostFiles& lost, LeagueCommit* commit, const Tell& tellDamage) {
  const fs::path players = LeagueFile(league, kPlayerFile);
  if (lost.players.partWay || (lost.players.exists && lost.PlayersCut())) {
    const std::string kept = KeepDamagedFile(players);
    const std::string held = std::to_string(lost.players.records);
    std::string text = "The player file " + players.filename().string() + " of the league in " + league.LeagueFolder +
                       " is damaged: ";
    text += lost.players.bytes == 0 ? "it is empty" : "it holds " + held + " player records";
    if (lost.players.partWay) text += ", the last of them cut part-way";
    if (lost.PlayersCut()) {
      text += lost.daily.records > lost.rosterPlayers
                  ? ", but the league keeps daily records for " + std::to_string(lost.daily.records) + " players"
                  : ", but the league's rosters name players up to record " + std::to_string(lost.rosterPlayers);
      text += lost.players.bytes == 0
                  ? ". Every player of the league is lost." + std::string(kNoDayPlayed) +
                        "they are back: put the file back from a copy of the league"
                  : ". The players past record " + held + " are lost, so teams may have too few players to play";
    }
    if (lost.players.bytes > 0) text += ". The players it holds were kept";
    if (tellDamage) tellDamage(text + "; " + kept + ".");
  }
  const fs::path daily = LeagueFile(league, kDailyFile);
  if (lost.daily.partWay) {
    const std::string kept = KeepDamagedFile(daily);
    if (tellDamage)
      tellDamage("The daily records file " + daily.filename().string() + " of the league in " + league.LeagueFolder +
                 " is damaged: it holds " + std::to_string(lost.daily.records) +
                 " daily records, the last of them cut part-way. The records it holds were kept and the cut one made "
                 "whole with what it lost left empty; " +
                 kept + ".");
    if (commit) {
      const std::uint64_t whole = static_cast<std::uint64_t>(lost.daily.records) * DailyRecord::kFileLength;
      const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(whole - lost.daily.bytes), 0);
      commit->Write(kDailyFile, lost.daily.bytes, zeros.data(), zeros.size());
    }
  }
  if (lost.PlansGone()) {
    const fs::path plans = LeagueFile(league, kGamePlanFile);
    const std::string kept = KeepDamagedFile(plans);
    if (tellDamage)
      tellDamage("The game plan file " + plans.filename().string() + " of the league in " + league.LeagueFolder +
                 " is damaged: it is empty, but the league has " + std::to_string(lost.teams) +
                 " teams. Every team's game plan is lost." + kNoDayPlayed +
                 "they are back: put the file back from a copy of the league, or remove it to give every team a new "
                 "game plan; " +
                 kept + ".");
  }
}

}  // namespace

std::string PlayersOrGamePlansGone(const League& league) {
  const LostFiles lost = LostFilesOf(league);
  if (lost.PlayersGone())
    return "The players of the league in " + league.LeagueFolder + " are gone: its player file " +
           LeagueFile(league, kPlayerFile).filename().string() + " is empty, but its teams have players. No game was played.";
  if (lost.PlansGone())
    return "The game plans of the league in " + league.LeagueFolder + " are gone: its game plan file " +
           LeagueFile(league, kGamePlanFile).filename().string() + " is empty, but it has teams. No game was played.";
  return {};
}

void LoadTeams(League& league) { LoadTeams(league, {}); }

void LoadTeams(League& league, const std::function<void(const std::string&)>& tellDamage) {
  const fs::path teams = LeagueFile(league, kTeamFile);
  std::error_code ec;
  if (!fs::is_regular_file(teams, ec) || fs::file_size(teams, ec) == 0 || ec) {
    // No league here: an empty table, and not one league file written into the folder.
    league.TeamTable.assign(std::max<std::size_t>(league.TeamTable.size(), kTeamTableSize), TeamRecord{});
    league.GamePlans = GamePlanTable(std::max<std::size_t>(league.GamePlans.size(), kTeamTableSize));
    league.Structure = DeriveLeagueStructure(league.TeamTable);
    return;
  }
  // A damaged team or game plan file: told, and kept as it was, before the repairs below pad
  // it. Only a file short of a record a team slot can be cut: the players' teams (the whole
  // player file read) are wanted only then.
  const fs::path plans = LeagueFile(league, kGamePlanFile);
  const RecordFileShape teamShape = ShapeOf<TeamRecord>(teams), planShape = ShapeOf<GamePlanRecord>(plans);
  const int needed = teamShape.records < kLeagueTeamSlots || (planShape.bytes > 0 && planShape.records < kLeagueTeamSlots)
                         ? HighestRosterTeam(league)
                         : 0;
  TellDamagedTeamSlotFile(league, teams, teamShape, needed, "team", tellDamage);
  TellDamagedTeamSlotFile(league, plans, planShape, needed, "game plan", tellDamage);
  league.TeamTable.resize(std::max<std::size_t>(league.TeamTable.size(), kTeamTableSize));
  league.GamePlans.resize(std::max<std::size_t>(league.GamePlans.size(), kTeamTableSize));
  // The repairs reach the files together: a stop half-way leaves none of them, and the next
  // load makes them again.
  LeagueCommit commit(fs::path(league.LeagueFolder), CommitOptions{.caches = league.Commits.get()});
  LoadTeamRecords(league, commit);
  const LostFiles lost = LostFilesOf(league);
  TellLostFiles(league, lost, &commit, tellDamage);
  // Emptied game plans are repaired in memory only: made anew over the empty file, every team's
  // plan would be lost without a trace.
  LoadGamePlans(league, lost.PlansGone() ? nullptr : &commit);
  commit.Commit();
  league.Structure = DeriveLeagueStructure(league.TeamTable);
}

namespace {

// A file written this recently may be written again within the same tick of the file system's
// clock (two seconds on the coarsest), its modification time unchanged: a load of it keeps
// nothing. An older modification time (even one set back by hand) is changed by any write.
constexpr std::chrono::seconds kSettledFileAge{2};

std::uint64_t MarkedCommits(const League& league) { return league.Commits ? league.Commits->MarkedCommits() : 0; }

bool Settled(const FileStamp& stamp) {
  const auto modified = std::chrono::seconds(stamp.modifiedSeconds) + std::chrono::nanoseconds(stamp.modifiedNanoseconds);
  return std::chrono::system_clock::now().time_since_epoch() - modified >= kSettledFileAge;
}

bool KeptStillHolds(const League& league, const TeamFilesKept& kept, const fs::path& teams, const fs::path& plans) {
  if (kept.teamPath != teams.string() || kept.planPath != plans.string() || kept.commits != MarkedCommits(league))
    return false;
  const std::optional<FileStamp> t = FileStampOf(teams), p = FileStampOf(plans);
  return t && p && *t == kept.teams && *p == kept.plans;
}

}  // namespace

void RefreshTeams(League& league) { RefreshTeams(league, {}); }

void RefreshTeams(League& league, const std::function<void(const std::string&)>& tellDamage) {
  const fs::path teams = LeagueFile(league, kTeamFile), plans = LeagueFile(league, kGamePlanFile);
  if (const std::shared_ptr<const TeamFilesKept> kept = league.TeamFilesLoaded;
      kept && KeptStillHolds(league, *kept, teams, plans)) {
    league.TeamTable.resize(std::max<std::size_t>(league.TeamTable.size(), kTeamTableSize));
    league.GamePlans.resize(std::max<std::size_t>(league.GamePlans.size(), kTeamTableSize));
    // Slots 1..720, as a load reads them; the other entries stay as they are.
    for (std::size_t t = 1; t <= kLeagueTeamSlots; ++t) {
      league.TeamTable[t] = kept->table[t];
      league.GamePlans[t] = kept->gamePlans[t];
    }
    league.Structure = kept->structure;
    // A daily records file cut part-way is made whole by a load.
    if (const LostFiles lost = LostFilesOf(league); !lost.daily.partWay) {
      TellLostFiles(league, lost, nullptr, tellDamage);
      return;
    }
  }
  league.TeamFilesLoaded.reset();
  const std::uint64_t commits = MarkedCommits(league);
  const std::optional<FileStamp> teamsBefore = FileStampOf(teams), plansBefore = FileStampOf(plans);
  LoadTeams(league, tellDamage);
  // Kept only when the load read files that stood still through it and had settled before it.
  if (!teamsBefore || !plansBefore || !Settled(*teamsBefore) || !Settled(*plansBefore) ||
      MarkedCommits(league) != commits || FileStampOf(teams) != teamsBefore || FileStampOf(plans) != plansBefore)
    return;
  auto kept = std::make_shared<TeamFilesKept>();
  kept->teamPath = teams.string();
  kept->planPath = plans.string();
  kept->teams = *teamsBefore;
  kept->plans = *plansBefore;
  kept->commits = commits;
  kept->table.resize(kLeagueTeamSlots + 1);
  kept->gamePlans.resize(kLeagueTeamSlots + 1);
  for (std::size_t t = 1; t <= kLeagueTeamSlots; ++t) {
    kept->table[t] = league.TeamTable[t];
    kept->gamePlans[t] = league.GamePlans[t];
  }
  kept->structure = league.Structure;
  league.TeamFilesLoaded = std::move(kept);
}

}  // namespace zo
