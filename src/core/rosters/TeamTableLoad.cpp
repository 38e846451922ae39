// The team table load with its one-time repairs, and the league structure.
#include "rosters/TeamTableLoad.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <system_error>

#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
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

void LoadTeams(League& league) { LoadTeams(league, {}); }

void LoadTeams(League& league, const std::function<void(const std::string&)>& tellDamage) {
  // The damage the league's files show is told before anything is written.
  if (tellDamage) CheckLeagueFiles(league, tellDamage);
  const fs::path teams = LeagueFile(league, kTeamFile);
  std::error_code ec;
  if (!fs::is_regular_file(teams, ec) || fs::file_size(teams, ec) == 0 || ec) {
    // No league here: an empty table, and not one league file written into the folder.
    league.TeamTable.assign(std::max<std::size_t>(league.TeamTable.size(), kTeamTableSize), TeamRecord{});
    league.GamePlans = GamePlanTable(std::max<std::size_t>(league.GamePlans.size(), kTeamTableSize));
    league.Structure = DeriveLeagueStructure(league.TeamTable);
    return;
  }
  league.TeamTable.resize(std::max<std::size_t>(league.TeamTable.size(), kTeamTableSize));
  league.GamePlans.resize(std::max<std::size_t>(league.GamePlans.size(), kTeamTableSize));
  // The repairs reach the files together: a stop half-way leaves none of them, and the next
  // load makes them again.
  LeagueCommit commit(fs::path(league.LeagueFolder), CommitOptions{.caches = league.Commits.get()});
  LoadTeamRecords(league, commit);
  LoadGamePlans(league, &commit);
  // While a file of the league is damaged the repairs stay in memory: made from a shifted or
  // cut file they would be saved over the teams and plans as they were, and the file put back
  // from a copy would no longer fit them. The next load makes them again.
  if (!commit.Empty() && CheckLeagueFiles(league)) commit.Commit();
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
    if (tellDamage) CheckLeagueFiles(league, tellDamage);
    return;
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
