#include "app/LeagueRepairs.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

constexpr std::uint8_t kFreeAgentFixDone = 99;
constexpr std::uint8_t kCombinedTotalsFixDone = 22;

PlayerRecord& Player(League& league, int i) { return league.PlayerDatabase[static_cast<std::size_t>(i)]; }

int LastPlayer(const League& league) {
  return std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
}

int LeagueSeason(const League& league) { return league.TeamTable[1].SeasonYear; }

// Records of one person: equal first names, equal 20-character last names and equal ages.
std::vector<int> PersonIds(const League& league, int last) {
  std::unordered_map<std::string, int> ids;
  ids.reserve(static_cast<std::size_t>(last) + 1);
  std::vector<int> person(static_cast<std::size_t>(last) + 1, 0);
  for (int i = 1; i <= last; ++i) {
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(i)];
    std::string key = FixedText(p.FirstName, 15);
    key += '\n';
    key += FixedText(p.LastName, 20);
    key += '\n';
    key += std::to_string(p.Age);
    person[static_cast<std::size_t>(i)] = ids.emplace(std::move(key), static_cast<int>(ids.size())).first->second;
  }
  return person;
}

constexpr std::size_t kMergedRatings = 13;

std::array<std::uint8_t*, kMergedRatings> Ratings(PlayerRecord& p) {
  return {&p.PassingRating,          &p.OffenseRating,          &p.InsideRating,        &p.OutsideRating,
          &p.FastbreakRating,        &p.DriveRating,            &p.ThreeRating,         &p.DunkRating,
          &p.DefensiveReboundRating, &p.OffensiveReboundRating, &p.SportsmanshipRating, &p.DefenseOutsideRating,
          &p.DefenseInsideRating};
}
constexpr std::size_t kOffense = 1;  // the offense rating is kept ten times larger

// A one-time pass's players and its marker in the rules reach the files together, so a stop
// never leaves the marker set over players not changed (or changed players to be changed again).
void CommitPlayersAndRules(League& league, const std::vector<int>& changed) {
  LeagueCommit commit(fs::path(league.LeagueFolder), CommitOptions{.caches = league.Commits.get()});
  for (int i : changed) commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, i, Player(league, i));
  commit.ReplaceFile(kRulesFile, RulesFileBytes(league));
  commit.Commit();
}

}  // namespace

int LoadPlayersWithNameMigration(League& league, const NameCompletionTable& completions) {
  // The players a rebuild loaded are kept while the file is unchanged (75 MB to decode in a big
  // league).
  RefreshPlayerDatabase(league);
  const int last = LastPlayer(league);
  // The marker and the name it guards reach the file together (a marker without its name
  // would never be repaired again); only the changed bytes are journalled.
  LeagueCommit commit(fs::path(league.LeagueFolder), CommitOptions{.caches = league.Commits.get()});
  int changed = 0;
  for (int i = 1; i <= last; ++i) {
    PlayerRecord& p = Player(league, i);
    if (p.LongNameFixMarker == PlayerRecord::kLongNameFixDone) continue;
    const std::vector<std::uint8_t> before = EncodeRecord(p);
    MigrateLongLastName(p, completions);
    commit.WriteChanges(kPlayerFile, static_cast<std::uint64_t>(i - 1) * PlayerRecord::kFileLength, before.data(),
                        before.size(), EncodeRecord(p));
    ++changed;
  }
  // While a file of the league is damaged the names are migrated in memory only, and the next
  // load reads the file again.
  if (changed > 0 && !CheckLeagueFiles(league)) {
    ForgetPlayerFileLoad(league);
    return changed;
  }
  commit.Commit();
  return changed;
}

int CleanRosterSlots(League& league) {
  const int last = static_cast<int>(league.PlayerDatabase.size()) - 1;
  // A player cut from a damaged player file belongs to no team, and every roster place of the
  // players it lost would be emptied: while a league file is damaged the rosters are all that
  // says who played where, and are kept for the file's return.
  if (last < 1 || !CheckLeagueFiles(league)) return 0;
  LeagueCommit commit(fs::path(league.LeagueFolder), CommitOptions{.caches = league.Commits.get()});
  int teams = 0;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    bool changed = false;
    for (auto& slot : team.Roster) {
      const int p = slot;
      if (p <= 0) continue;
      // A number past the loaded players holds nobody, so it belongs to no team.
      const int owner = p <= last ? Player(league, p).TeamNumber : 0;
      if (owner == t || owner == t + kReleasedTeamOffset) continue;
      slot = 0;
      changed = true;
    }
    if (changed) {
      commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, t, team);
      ++teams;
    }
  }
  commit.Commit();
  return teams;
}

bool MergeFreeAgentRatings(League& league) {
  auto& marker = league.RulesRecord.FreeAgentFixMarker;
  if (TrimView(league.TeamTable[1].TeamType) == "C" || LeagueSeason(league) != 2017 || marker == kFreeAgentFixDone)
    return false;
  marker = kFreeAgentFixDone;
  const int last = LastPlayer(league);
  const std::vector<int> person = PersonIds(league, last);
  const std::size_t people = last > 0 ? static_cast<std::size_t>(*std::max_element(person.begin() + 1, person.end())) + 1 : 0;

  // Minute-weighted sums of every person's records; a merged record's share is updated as it
  // changes, so later free agents of the same person see it as it stands.
  std::vector<double> weight(people, 0);
  std::vector<std::array<double, kMergedRatings>> sums(people, std::array<double, kMergedRatings>{});
  for (int j = 1; j <= last; ++j) {
    PlayerRecord& p = Player(league, j);
    const auto id = static_cast<std::size_t>(person[static_cast<std::size_t>(j)]);
    const double w = p.Stats[0].Minutes;
    weight[id] += w;
    auto r = Ratings(p);
    for (std::size_t k = 0; k < kMergedRatings; ++k) sums[id][k] += *r[k] * w;
  }

  std::vector<int> changed;
  for (int i = 1; i <= last; ++i) {
    PlayerRecord& p = Player(league, i);
    if (p.TeamNumber != kFreeAgentTeam) continue;
    const auto id = static_cast<std::size_t>(person[static_cast<std::size_t>(i)]);
    const double own = p.Stats[0].Minutes;
    const double total = weight[id] - own;
    if (!(total > 0)) continue;
    auto r = Ratings(p);
    bool any = false;
    for (std::size_t k = 0; k < kMergedRatings; ++k) {
      const double others = sums[id][k] - *r[k] * own;
      const long long merged = k == kOffense ? Int(others / total / 10 + 0.5) * 10 : Int(others / total + 0.5);
      const std::uint8_t value = Saturate<std::uint8_t>(merged);
      if (value == *r[k]) continue;
      sums[id][k] += (static_cast<double>(value) - *r[k]) * own;
      *r[k] = value;
      any = true;
    }
    if (any) changed.push_back(i);
  }
  CommitPlayersAndRules(league, changed);
  return true;
}

bool CombineSeasonTotals(League& league) {
  auto& marker = league.RulesRecord.DuplicatePlayerFixMarker;
  const int last = LastPlayer(league);
  if (marker == kCombinedTotalsFixDone || last < 1 || Player(league, 1).SeasonYear != 2022) return false;
  const std::vector<int> person = PersonIds(league, last);
  const std::size_t people = static_cast<std::size_t>(*std::max_element(person.begin() + 1, person.end())) + 1;

  // Per person, over the records of teams 1..999: how many, their games, turnovers and fouls.
  struct Totals {
    long long records = 0, games = 0, turnovers = 0, fouls = 0;
  };
  auto counts = [](const PlayerRecord& p) { return p.TeamNumber >= 1 && p.TeamNumber <= kFreeAgentTeam; };
  std::vector<Totals> totals(people);
  for (int j = 1; j <= last; ++j) {
    const PlayerRecord& p = Player(league, j);
    if (!counts(p)) continue;
    Totals& t = totals[static_cast<std::size_t>(person[static_cast<std::size_t>(j)])];
    ++t.records;
    t.games += p.Stats[0].Games;
    t.turnovers += p.Stats[0].Turnovers;
    t.fouls += p.Stats[0].PersonalFouls;
  }

  std::vector<int> changed;
  for (int i = 1; i <= last; ++i) {
    PlayerRecord& p = Player(league, i);
    Totals& t = totals[static_cast<std::size_t>(person[static_cast<std::size_t>(i)])];
    StatLine& s = p.Stats[0];
    const int self = counts(p) ? 1 : 0;
    const long long others = t.records - self;
    const long long games = t.games - self * s.Games;
    if (others < 2 || games != s.Games) continue;
    const auto turnovers = Saturate<std::int16_t>(t.turnovers - self * s.Turnovers);
    const auto fouls = Saturate<std::int16_t>(t.fouls - self * s.PersonalFouls);
    if (turnovers == s.Turnovers && fouls == s.PersonalFouls) continue;
    t.turnovers += self * (turnovers - s.Turnovers);
    t.fouls += self * (fouls - s.PersonalFouls);
    s.Turnovers = turnovers;
    s.PersonalFouls = fouls;
    changed.push_back(i);
  }
  marker = kCombinedTotalsFixDone;
  CommitPlayersAndRules(league, changed);
  return true;
}

}  // namespace zo
