#include "league/DraftPick.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/DraftLog.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/RecordFile.h"
#include "league/DraftPool.h"
#include "league/RosterNeeds.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"

namespace zo {
namespace {

// What the valuation reads of the team at one position, worked out once a pick instead of
// once for each of the tens of thousands of agents a pick values.
struct PositionNeeds {
  double top1 = 0, top2 = 0;
  bool deep = false;     // tier-1 players are a fifth of the roster or more (of RC + 0.01)
  bool noTier3 = false;
  int smallRosterCuts = 0;  // a small roster's 0.9 cuts: per tier-4, -3 and -2 player, 3 a tier at most
  bool crowded = false;  // RC >= 1 and the share of tier-1 players reaches S
  bool oneTier1 = false, twoTier1 = false;  // T1 <= 1, T1 <= 2
  bool empty = false;    // RC >= 1 and tier-1 players under a fifth of the roster
};

struct TeamNeeds {
  int rc = 0;
  std::array<PositionNeeds, 6> at{};
};

TeamNeeds NeedsOf(const RosterAssessment& a) {
  TeamNeeds n;
  const int rc = a.RosterCount;
  n.rc = rc;
  for (std::size_t q = 1; q <= 5; ++q) {
    PositionNeeds& p = n.at[q];
    const double t1 = a.PositionCountsTier1[q];
    p.top1 = static_cast<double>(a.PositionTopScores[1][q]);
    p.top2 = static_cast<double>(a.PositionTopScores[2][q]);
    p.deep = t1 / (rc + 0.01) >= 0.2;
    p.noTier3 = a.PositionCountsTier3[q] == 0;
    for (const auto* tier : {&a.PositionCountsTier4, &a.PositionCountsTier3, &a.PositionCountsTier2})
      p.smallRosterCuts += std::clamp((*tier)[q], 0, 3);
    if (rc >= 1) {
      const double share = t1 / rc;
      p.crowded = share >= (q == 1 ? 0.3 : 0.2);
      p.empty = share < 0.2;
    }
    p.oneTier1 = t1 <= 1;
    p.twoTier1 = t1 <= 2;
  }
  return n;
}

// The steps that weigh the team's needs at the candidate's position `q` (1..5). `Rng` is the
// session's source or its seeded stream's place held in locals (RandomSource::LocalStream): a
// pick's walk over the pool (tens of thousands of agents, a dozen draws each) keeps it in a
// register instead of storing it after every draw.
// Where a step's condition turns on a draw and nothing later waits on its outcome, its factor
// or addend is looked up by the condition instead of branched on: the same arithmetic (times 1,
// plus 0 where it does not hold), without the mispredicted branches of a coin toss.
template <class Rng>
double WeighNeeds(Rng& rng, const TeamNeeds& n, const DraftAgent& c, std::size_t q, double boost) {
  const int rc = n.rc;
  const PositionNeeds& p = n.at[q];

  // A deep roster of strong positions asks more of the young.
  const int deepDraw = rng.RandomNumber(5);
  if (p.deep && rc >= 7 + deepDraw) {
    int strong = 0;
    for (std::size_t k = 1; k <= 5; ++k) {
      const int bar = rng.RandomNumber(3000);
      if (n.at[k].top1 > 3000 + bar) ++strong;
    }
    constexpr double kStep[2] = {0.0, 0.1};
    const int s1 = rng.RandomNumber(2), r1 = rng.RandomNumber(4);
    boost += kStep[(strong >= 3 + s1) & (rc >= 8 + r1)];
    const int s2 = rng.RandomNumber(2), r2 = rng.RandomNumber(4);
    boost += kStep[(strong >= 4 + s2) & (rc >= 10 + r2)];
    const int s3 = rng.RandomNumber(2), r3 = rng.RandomNumber(4);
    boost += kStep[(strong >= 5 + s3) & (rc >= 12 + r3)];
  }
  double v = c.value + (1 + boost) * c.youth;
  if (v > 1.1 * p.top1) v *= 1.5;

  const double u = rng.Next();
  if (p.noTier3 || v < p.top1 || 15000 + 5000 * u > v) {
    const int small = rng.RandomNumber(2);
    if (rc <= 3 + small && v < p.top1) v *= 0.1;
    const int middle = rng.RandomNumber(3);
    if (rc >= 5 && rc <= 7 + middle && v < p.top2) v *= 0.1;
    const int tiny = rng.RandomNumber(3);
    if (rc <= 3 + tiny)
      for (int i = 0; i < p.smallRosterCuts; ++i) v *= 0.9;
    if (rc >= 1) {
      if (p.crowded) {
        const double cheap = rng.Next();
        if (c.value < 2000 + 1000 * cheap) {
          for (int base : {6, 9, 12}) {
            const int d = rng.RandomNumber(3);
            if (rc >= base + d) v *= 0.1;
          }
        }
        for (int base : {9, 11}) {
          const int d = rng.RandomNumber(3);
          if (rc >= base + d) v *= 0.1;
        }
      }
      const int big = rng.RandomNumber(3);
      if (rc >= 8 + big) {
        if (!p.crowded) v = 3 * v + 1000;
        if (p.oneTier1) v = 5 * v + 10000;
      }
      const int bigger = rng.RandomNumber(3);
      const bool larger = rc >= 11 + bigger;
      constexpr double kThousandfold[2] = {1, 3000}, kFivefold[2] = {1, 5}, kPlus[2] = {0, 1000};
      v = kThousandfold[larger & !p.crowded] * v;
      v = kFivefold[larger & p.twoTier1] * v + kPlus[larger & p.twoTier1];
    }
  }
  const int empty = rng.RandomNumber(3);
  constexpr double kEmptyBonus[2] = {0, 100000};
  return v + kEmptyBonus[(rc >= 4 + empty) & p.empty];
}

// The agent's value; every draw is made whether or not he is `eligible` (worth 0 when not).
template <class Rng>
double Value(Rng& rng, const TeamNeeds& n, const DraftAgent& c, const DraftWeights& w, bool eligible) {
  const double boost = 0.1 + 0.1 * rng.Next();
  double v;
  if (c.position > 0) v = WeighNeeds(rng, n, c, c.position, boost);
  else v = c.value + (1 + boost) * c.youth;
  const double chance1 = rng.Next();
  const double chance2 = rng.Next();
  v *= 1 + 0.15 * chance1 + 0.15 * chance2;
  rng.RandomNumber(7);  // the preferences' gate, which the draft always passes
  if (w.scoring > 0) v += c.offense * w.scoring / 1000;
  if (w.rebounding > 0) v += c.defensiveRebound * w.rebounding / 100;
  if (w.passing > 0) v += c.passing * w.passing / 100;
  if (w.defense > 0) v += c.defense * w.defense / 200;
  if (!eligible) v = 0;
  return v;
}

// The most draws one agent's value makes: the boost, the chances and the gate (4); the needs'
// deep roster (1, then 5 bars and 3 pairs), the outcome draw (1), the small, middle and tiny
// rosters (3), the crowded position's cheap player (1 and 3) and large rosters (2), the big and
// bigger rosters (2) and the empty position (1).
constexpr int kMostDrawsOfAnAgent = 4 + 1 + 5 + 6 + 1 + 3 + 4 + 2 + 2 + 1;

// The available agent of the highest value above 0 (the first on a tie), 0 when none. Every
// call within is made inline (flatten), the draws among them, but a new block of draws. From the
// seeded stream, an agent whose draws all lie in the current block takes them unchecked.
template <class Rng>
[[gnu::flatten]] int BestAgent(Rng& rng, const DraftPool& pool, const TeamNeeds& needs, const DraftWeights& w) {
  int suggested = 0;
  double best = 0;
  for (const DraftAgent& c : pool.agents) {
    if (!c.available) continue;
    double v;
    if constexpr (std::is_same_v<Rng, RandomSource::LocalStream>) {
      if (rng.Holds(kMostDrawsOfAnAgent)) {
        auto stretch = rng.Stretch();
        v = Value(stretch, needs, c, w, c.eligible);
      } else {
        v = Value(rng, needs, c, w, c.eligible);
      }
    } else {
      v = Value(rng, needs, c, w, c.eligible);
    }
    if (v > best) {
      best = v;
      suggested = c.record;
    }
  }
  return suggested;
}

// Record `n` of `file` as `commit` finds it on the disk, as RecordFile::Read gives it: what lies
// past the end of the file reads as zeros and blanks.
template <class R>
void ReadThrough(LeagueCommit& commit, std::string_view file, std::size_t length, long long n, R& rec) {
  const std::uint64_t at = static_cast<std::uint64_t>(n - 1) * length;
  const std::uint64_t fileLength = commit.PlannedLength(file);
  const std::size_t held = at >= fileLength ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(length, fileLength - at));
  std::vector<std::uint8_t> bytes;
  commit.PlannedRange(file, at, held, bytes);
  DecodeRecord(rec, bytes.data(), held);
}

// The team's game plan asks for its coaching to be rebuilt: the one byte of the flag where the
// file holds the team's plan, else the whole record as an empty slot reads with the flag set.
void SetCoachingResetPending(LeagueCommit& commit, int team) {
  static const auto flagAt = static_cast<std::uint64_t>(LayoutOf<GamePlanRecord>().Offset("CoachingResetPending"));
  const std::uint64_t at = static_cast<std::uint64_t>(team - 1) * GamePlanRecord::kFileLength;
  if (commit.PlannedLength(kGamePlanFile) >= at + GamePlanRecord::kFileLength) {
    const std::uint8_t one = 1;
    commit.Write(kGamePlanFile, at + flagAt, &one, 1);
    return;
  }
  GamePlanRecord plan;
  ReadThrough(commit, kGamePlanFile, GamePlanRecord::kFileLength, team, plan);
  plan.CoachingResetPending = 1;
  commit.WriteRecord(kGamePlanFile, GamePlanRecord::kFileLength, team, plan);
}

}  // namespace

double DraftValue(RandomSource& rng, const RosterAssessment& a, const DraftAgent& c, const DraftWeights& w,
                  const RulesRecord& rules) {
  return Value(rng, NeedsOf(a), c, w, WithinDraftRanges(rules, c));
}

int ComputerSuggestPlayer(Session& s, DraftPool& pool, int team) {
  if (team < 1 || team > kDraftTeams) return 0;
  s.SideTeams[1] = team;
  LoadTeam(s, 1, team);
  const RosterAssessment a = AssessRosterNeeds(s, 1, team);
  const DraftSettingsBlock& d = s.league.DraftSettings;
  const auto t = static_cast<std::size_t>(team);
  const DraftWeights w{static_cast<double>(d.GmWeights[1][t]), static_cast<double>(d.GmWeights[2][t]),
                       static_cast<double>(d.GmWeights[3][t]), static_cast<double>(d.GmWeights[4][t])};
  const TeamNeeds needs = NeedsOf(a);
  pool.SettleEligibility(s.league.RulesRecord);
  RandomSource& rng = s.rng();
  if (!rng.IsSeeded()) return BestAgent(rng, pool, needs, w);
  RandomSource::LocalStream stream(rng);
  return BestAgent(stream, pool, needs, w);
}

const char* SigningMessage(SigningResult result) {
  switch (result) {
    case SigningResult::NoTeam: return "No Team Selected!";
    case SigningResult::NoPlayer: return "No Player Selected!";
    case SigningResult::TeamFull: return "This team is full!";
    case SigningResult::Signed: break;
  }
  return "";
}

namespace {

// Record 1 of the draft log as the session holds it: only its bytes that differ go.
void WriteDraftSettings(const League& league, LeagueCommit& commit) {
  commit.WriteSlotChanges(kDraftLogFile, kDraftLogRecordLength, 1, EncodeRecord(league.DraftSettings));
}

}  // namespace

SigningResult PutPlayerOnTeam(Session& s, DraftPool& pool, const DraftSigning& signing, const CommitOptions& options) {
  League& league = s.league;
  const int team = signing.team, player = signing.player;
  if (player <= 0 || static_cast<std::size_t>(player) >= league.PlayerDatabase.size()) return SigningResult::NoPlayer;
  if (team < 1 || team > kDraftTeams) return SigningResult::NoTeam;

  // The team record is read through the commit that writes it: the file is opened once for
  // both (a commit keeps its descriptors from one pick to the next).
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  TeamRecord teamRecord;
  ReadThrough(commit, kTeamFile, TeamRecord::kFileLength, team, teamRecord);
  // The lowest slot that holds nobody of the team's.
  int free = 0;
  for (int slot = 30; slot >= 1; --slot) {
    const int held = teamRecord.Roster[static_cast<std::size_t>(slot - 1)];
    if (held == 0) {
      free = slot;
      continue;
    }
    if (held < 0 || static_cast<std::size_t>(held) >= league.PlayerDatabase.size()) continue;
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(held)];
    const bool gone = p.TeamNumber == team + 1000 || p.TeamNumber == kFreeAgentTeam;
    if (p.TeamNumber == 0 || (gone && p.Stats[1].Games == 0)) free = slot;
  }
  if (free == 0) return SigningResult::TeamFull;

  PlayerRecord signed_ = league.PlayerDatabase[static_cast<std::size_t>(player)];
  signed_.DepthChart.fill(0);
  for (auto& row : signed_.RotationGrid) row.fill(0);
  signed_.SpecialLineups.fill(0);
  signed_.TeamNumber = static_cast<std::int16_t>(team);
  teamRecord.Roster[static_cast<std::size_t>(free - 1)] = static_cast<std::int16_t>(player);

  commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, team, teamRecord);
  commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, player, signed_);
  SetCoachingResetPending(commit, team);
  DraftRegisterRecord round;
  DraftPicksBlock log;
  const bool roundByRound = signing.round >= 1 && signing.round < static_cast<int>(league.DraftRegister.size()) &&
                            signing.pick >= 1 && signing.pick <= kDraftTeams;
  int entry = 0;
  if (roundByRound) {
    round = league.DraftRegister[static_cast<std::size_t>(signing.round)];
    round.Players[static_cast<std::size_t>(signing.pick)] = static_cast<std::int16_t>(player);
    commit.WriteRecord(kDraftRegisterFile, kDraftRegisterRecordLength, signing.round, round);
  } else if (signing.logged) {
    for (int k = 1; k <= kDraftLogEntries && entry == 0; ++k)
      if (league.DraftPicks.Teams[static_cast<std::size_t>(k)] == 0) entry = k;
    if (entry > 0) {
      log = league.DraftPicks;
      log.Teams[static_cast<std::size_t>(entry)] = static_cast<std::int16_t>(team);
      log.Players[static_cast<std::size_t>(entry)] = static_cast<std::int16_t>(player);
      commit.WriteRecord(kDraftLogFile, kDraftLogRecordLength, 2, log);
    }
  }
  if (signing.withSettings) WriteDraftSettings(league, commit);
  commit.Commit();

  league.PlayerDatabase[static_cast<std::size_t>(player)] = std::move(signed_);
  pool.Refresh(s, player);
  league.TeamTable[static_cast<std::size_t>(team)].Roster = teamRecord.Roster;
  league.GamePlans[static_cast<std::size_t>(team)].CoachingResetPending = 1;
  if (roundByRound) league.DraftRegister[static_cast<std::size_t>(signing.round)] = round;
  else if (entry > 0) league.DraftPicks = std::move(log);
  return SigningResult::Signed;
}

void RecordDraftPick(Session& s, int round, int pick, int player, const CommitOptions& options, bool withSettings) {
  League& league = s.league;
  if (round < 1 || static_cast<std::size_t>(round) >= league.DraftRegister.size() || pick < 1 || pick > kDraftTeams) return;
  DraftRegisterRecord record = league.DraftRegister[static_cast<std::size_t>(round)];
  record.Players[static_cast<std::size_t>(pick)] = static_cast<std::int16_t>(player);
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  commit.WriteRecord(kDraftRegisterFile, kDraftRegisterRecordLength, round, record);
  if (withSettings) WriteDraftSettings(league, commit);
  commit.Commit();
  league.DraftRegister[static_cast<std::size_t>(round)] = record;
}

void DeleteDraftAgent(Session& s, DraftPool& pool, int player, const CommitOptions& options) {
  League& league = s.league;
  if (player <= 0 || player >= static_cast<int>(league.PlayerDatabase.size())) return;
  PlayerRecord deleted = league.PlayerDatabase[static_cast<std::size_t>(player)];
  deleted.TeamNumber = 0;
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, player, deleted);
  commit.Commit();
  league.PlayerDatabase[static_cast<std::size_t>(player)] = std::move(deleted);
  pool.Refresh(s, player);
}

}  // namespace zo
