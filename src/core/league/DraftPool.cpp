/*
 * Builds the list of free agents a draft chooses from and keeps it current while players are
 * signed or removed. Loading rereads the player database, repairs and values the players in
 * memory, and copies what a pick needs into compact agents, with an index from record number to
 * agent. Agents are never erased afterwards: a refresh only switches their availability, so the
 * index stays valid. Eligibility under the league's rules is stored apart from availability and
 * must be settled before a pick reads it.
 */
#include "league/DraftPool.h"

#include <array>
#include <string_view>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "rosters/DefaultSalary.h"
#include "rosters/PlayerSource.h"
#include "session/Session.h"

namespace zo {
namespace {

// Agents, rosters and the draft register hold record numbers as 16-bit signed integers, and this
// is the largest that fits.
constexpr int kLastDraftableRecord = 32767;

// Corrections of named real players' seasons: none ships.
struct PlayerCorrection {
  // An empty lastName matches on the first name alone.
  std::string_view firstName, lastName;
  void (*change)(PlayerRecord&);
};
constexpr std::array<PlayerCorrection, 0> kPlayerCorrections{};

void RepairForPool(PlayerRecord& p) {
  if (p.Stats[0].Games > 80) p.DurabilityRating = 10;
  for (const PlayerCorrection& c : kPlayerCorrections)
    if (Trim(p.FirstName) == c.firstName && (c.lastName.empty() || Trim(p.LastName) == c.lastName)) c.change(p);
}

}  // namespace

// The year range also keeps out a record whose season year is 0.
bool IsFreeAgent(const PlayerRecord& p) {
  return p.TeamNumber == kFreeAgentTeam && p.SeasonYear >= 1850 && p.SeasonYear <= 2050;
}

// Both ends of each range are included; a minimum above its maximum admits nobody.
bool WithinDraftRanges(const RulesRecord& rules, const DraftAgent& a) {
  return !(a.age < rules.DraftMinAge || a.age > rules.DraftMaxAge || a.seasonYear < rules.DraftMinYear ||
           a.seasonYear > rules.DraftMaxYear || a.minutes < rules.DraftMinMinutes || a.minutes > rules.DraftMaxMinutes ||
           a.games < rules.DraftMinGames || a.games > rules.DraftMaxGames);
}

void DraftPool::SettleEligibility(const RulesRecord& rules) {
  const std::array<std::int16_t, 8> ranges{rules.DraftMinMinutes, rules.DraftMaxMinutes, rules.DraftMinGames,
                                           rules.DraftMaxGames,   rules.DraftMinAge,     rules.DraftMaxAge,
                                           rules.DraftMinYear,    rules.DraftMaxYear};
  // Ranges are compared by value, so changed rules trigger a new pass on the next pick. The flag
  // is needed for the first call, when no agent has been judged yet.
  if (eligibilitySettled && ranges == eligibleUnder) return;
  for (DraftAgent& a : agents) a.eligible = WithinDraftRanges(rules, a);
  eligibleUnder = ranges;
  eligibilitySettled = true;
}

// Call it after the player's database record has changed, because availability is read from there.
// A record that was no agent at load has index -1 and is not added, even if he is a free agent
// now.
void DraftPool::Refresh(const Session& s, int record) {
  if (record < 0 || static_cast<std::size_t>(record) >= agentIndex.size()) return;
  const std::int32_t k = agentIndex[static_cast<std::size_t>(record)];
  if (k < 0) return;
  agents[static_cast<std::size_t>(k)].available = IsFreeAgent(s.league.PlayerDatabase[static_cast<std::size_t>(record)]);
}

DraftPool LoadAgents(Session& s) {
  League& league = s.league;
  league.PlayerDatabase.clear();
  league.PlayerCount = 0;
  LoadPlayerDatabase(league);
  // The repairs and valuations below change players in memory only.
  ForgetPlayerFileLoad(league);
  DraftPool pool;
  const std::size_t n = league.PlayerDatabase.size();
  pool.AgentValues.assign(n, 0);
  pool.agentIndex.assign(n, -1);
  for (int i = 1; i <= league.PlayerCount && static_cast<std::size_t>(i) < n; ++i)
    RepairForPool(league.PlayerDatabase[static_cast<std::size_t>(i)]);
  for (int i = 1; i <= league.PlayerCount && static_cast<std::size_t>(i) < n; ++i) {
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(i)];
    if (!IsFreeAgent(p)) continue;
    SetDefaultSalary(s, kDatabasePlayerMode, 0, i);
    const double youth = league.DatabaseSalaries[static_cast<std::size_t>(i)];
    pool.AgentValues[static_cast<std::size_t>(i)] = p.Salary + youth;
    // Agents without a full name keep their entry in AgentValues but cannot be picked.
    if (Trim(p.FirstName).empty() || Trim(p.LastName).empty() || i > kLastDraftableRecord) continue;
    DraftAgent a;
    // The value already contains youth: a salary of 5000 and youth of 800 give 5800, and the
    // pick's valuation adds youth again with its boost.
    a.value = pool.AgentValues[static_cast<std::size_t>(i)];
    a.youth = youth;
    a.offense = p.OffenseRating;
    a.defensiveRebound = p.DefensiveReboundRating;
    a.passing = p.PassingRating;
    a.defense = p.DefenseOutsideRating + p.ForceTurnoverRating;
    a.record = static_cast<std::int16_t>(i);
    a.seasonYear = p.SeasonYear;
    a.minutes = p.Stats[0].Minutes;
    a.games = p.Stats[0].Games;
    a.age = p.Age;
    // Position 0 makes the valuation skip the team's needs, which are indexed 1..5.
    a.position = p.PrimaryPosition <= 5 ? p.PrimaryPosition : 0;
    // The size before the push is the index the agent is about to get. Agents stand in ascending
    // record order, which is what gives the lower record the win on a tie.
    pool.agentIndex[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(pool.agents.size());
    pool.agents.push_back(a);
  }
  pool.loaded = true;
  return pool;
}

}  // namespace zo
