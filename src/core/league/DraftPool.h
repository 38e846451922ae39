#pragma once
// The free-agent pool the draft works on: every record of the player file in the session's
// player database, with the pool's repairs made in memory, and the value each free agent's
// computer general manager starts from.
#include <array>
#include <cstdint>
#include <vector>

#include "data/TeamRecord.h"

namespace zo {

struct PlayerRecord;
struct RulesRecord;
struct Session;


// A free agent: team 999 and a season year in 1850..2050.
bool IsFreeAgent(const PlayerRecord& p);

// One free agent with both names as the computer general manager reads him, in record order:
// a compact copy, so a pick's walk over the pool stays in a few megabytes.
struct DraftAgent {
  double value = 0;          // `AgentValues`: salary + youth premium
  double youth = 0;          // `DatabaseSalaries`
  double offense = 0, defensiveRebound = 0, passing = 0, defense = 0;  // the preferences' ratings
  std::int16_t record = 0;
  std::int16_t seasonYear = 0, minutes = 0, games = 0;
  std::uint8_t age = 0;
  std::uint8_t position = 0;  // primary, 0..5
  bool available = true;      // still a free agent (drafting, deleting, cancelling keep it)
  bool eligible = true;       // within the league's draft ranges (DraftPool::SettleEligibility)
};

// Whether the agent's season, age, minutes and games lie within the rules' draft ranges.
bool WithinDraftRanges(const RulesRecord& rules, const DraftAgent& a);

struct DraftPool {
  bool loaded = false;               // `AgentsLoaded`
  std::vector<double> AgentValues;   // by record number; 0 for every record not a free agent
  std::vector<DraftAgent> agents;
  std::vector<std::int32_t> agentIndex;  // by record number: its entry in `agents`, or -1

  // Marks the record's availability after its team number changed in the player database.
  void Refresh(const Session& s, int record);
  // Sets every agent's `eligible` for the rules' draft ranges, worked out again only when they
  // differ from the ranges it was last worked out for (every pick asks; the ranges seldom
  // change within a draft).
  void SettleEligibility(const RulesRecord& rules);

  // The ranges `eligible` was worked out for: minutes, games, age and year, each minimum and
  // maximum.
  std::array<std::int16_t, 8> eligibleUnder{};
  bool eligibilitySettled = false;
};

// `LoadAgents`: reads the player file into the session's player database (a missing file gives
// an empty pool), repairs the copies (more than 80 real games: durability 10; the correction
// table, which ships empty) and values every free agent in full ("DATA"), his value the salary
// plus the youth premium. A record past 32,767 is valued but never drafted: rosters and the
// draft's tables hold 16-bit record numbers.
DraftPool LoadAgents(Session& s);

}  // namespace zo
