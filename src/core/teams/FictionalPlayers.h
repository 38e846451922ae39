#pragma once
// Fictional players: the generator that makes one complete player (names, body, a season of
// statistics from the era averages of his year, default ratings and salary), and the run that
// makes any number of them for one roster or spreads them over the league's teams by need.
//
// Every chance comes from the session's random stream, drawn into named locals in the
// written order, so a seeded session makes the same players every time.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"

namespace zo {

struct EraTable;
struct FictionNameLists;
struct League;
class RandomSource;
struct Session;

// The four kinds of player a run can make (the Quality list's positions).
enum FictionQualityCode : int {
  kFictionReplacementValue = 0,
  kFictionRookieMix = 1,
  kFictionVeteranMix = 2,
  kFictionVeteranRookieMix = 3,
};

inline constexpr const char* kMissingFictionDataMessage = "Missing TZS Fiction Data Files!";
// The generator makes nobody while the last-name list holds fewer entries than this.
inline constexpr int kFictionMinLastNames = 10;
inline constexpr int kFictionFirstYear = 1920;
inline constexpr int kFictionLastYear = 2100;
// The largest record number a roster entry and a player record can carry (16-bit fields).
inline constexpr int kFictionLastRecordNumber = 32767;

// What one player is made of.
struct FictionalPlayerInputs {
  int Team = kFreeAgentTeam;  // 1..720, or 999 for a free agent
  int Year = 0;               // his season; held to 1920..2100
  int Position = 1;           // 1 PG, 2 SG, 3 SF, 4 PF, 5 C
  int Quality = kFictionVeteranRookieMix;
};

// What the identity-and-body phase leaves for the statistics phase.
struct FictionBody {
  int Year = 0;          // the season, held to 1920..2100
  int BodyPosition = 1;  // the position whose means shaped his age and body
  int HeightInches = 0;  // his whole height
  // The age, height and weight means of this player's call, by position 1..5 (element 0 unused).
  std::array<double, 6> AgeMeans{};
  std::array<double, 6> HeightMeans{};
  std::array<double, 6> WeightMeans{};
  double Talent = 0;  // hidden: 4.5 is average, 0 the lowest
};

// ---- the three phases of one player ----

// Names, positions, uniform, age, height, weight and talent. Resets `player` first. Needs at
// least 10 last names (the caller checks).
FictionBody FictionIdentityAndBody(RandomSource& rng, const FictionNameLists& lists,
                                   const FictionalPlayerInputs& in, PlayerRecord& player);

// His real-season line (`Stats[0]`) from the professional era row of his year, scaled by his
// minutes, position, talent, age and body.
void FictionSeasonStatistics(RandomSource& rng, const EraTable& pro, const FictionBody& body, int quality,
                             PlayerRecord& player);

// Type, default ratings and salary, measured as a member of `team` (1..720, or 999 for the
// free-agent entry, which takes team 1's type and the player's year first). The salary
// routine reads its player from a roster block, so the player is lent to roster block
// `side`, slot `slot` for that call and taken back; the block is left as it was.
void RateFictionalPlayer(Session& session, PlayerRecord& player, int team, int side, int slot);

// The divided statistics of the skill step (turnovers, fouls) divide by a factor that a skill
// below 0 would take to 0 or below; it is held at its value for a skill of 0.
double FictionSkillFactor(double skill, double top, double bottom);
double FictionDividedSkillFactor(double skill, double top, double bottom);

// All three phases on the session's random stream, word lists and era table. False (and
// `player` untouched) when the last-name list holds fewer than 10 entries. Writes no file.
bool GenerateFictionalPlayer(Session& session, const FictionalPlayerInputs& in, PlayerRecord& player, int side,
                             int slot);

// ---- the team tables of a league-wide run ----

struct FictionTeamTally {
  // Players on each team's roster, by team number 0..720.
  std::array<std::int16_t, kLeagueTeamSlots + 1> PlayerCounts{};
  // Real-season minutes by team and by where its players play: 0.75 of a player's minutes at
  // his primary position, 0.2 at his secondary and 0.05 at his spot position (positions 1..5).
  std::array<std::array<std::int32_t, 6>, kLeagueTeamSlots + 1> PositionMinutes{};

  // Counts `player` on `team` (1..720).
  void Add(int team, const PlayerRecord& player);
};

// `TallyTeamRosters`: every league team's roster entries whose player (looked up in the
// player database by record number) belongs to the team. Reads memory only.
FictionTeamTally TallyTeamRosters(const League& league);

// ---- the creation run ----

struct FictionRunRequest {
  int Wanted = 1;          // players to make, 1 or more
  int PositionChoice = 0;  // 0 "Mixed Positions" (drawn per player), 1..5 PG..C
  int Quality = kFictionVeteranRookieMix;
  int Year = 0;
  // League-wide runs: a team receives players only while it holds fewer than this (0..30;
  // 0 makes every player a free agent).
  int MaxAssign = 0;
  // A roster run: the team (1..720) whose roster window is shown and the roster block it is
  // loaded in; every player goes to that team's next empty slot. 0: a league-wide run.
  int RosterTeam = 0;
  int RosterSide = 1;
};

enum class FictionRunOutcome {
  Created,           // every player wanted was made and stored
  RosterFull,        // a roster run found no empty slot; the players before it were stored
  MissingWordLists,  // too few last names: nothing made
  Refused,           // the request cannot be carried out: nothing made
  Cancelled,         // stopped through the progress callback: nothing stored
  Failed,            // a league file could not be read or written
};

struct FictionRunResult {
  FictionRunOutcome Outcome = FictionRunOutcome::Refused;
  int Wanted = 0;
  int Made = 0;        // players stored
  int Assigned = 0;    // of them on a team
  int FreeAgents = 0;  // of them free agents
  bool RosterMode = false;
  std::string RosterCity;  // the roster team's city, trimmed
  // The last player stored, as written, his team and roster slot (0 for a free agent).
  PlayerRecord LastPlayer;
  int LastTeam = 0;
  int LastSlot = 0;
  // What to tell the user when the outcome is not Created (empty otherwise).
  std::string Problem;
};

// Called after each player with the number made so far; returning false stops the run and
// nothing is stored.
using FictionRunProgress = std::function<bool(int made, int wanted)>;

// `CreateFictionalPlayers`: makes `request.Wanted` players one after another; each team choice
// sees the players made before it. The players are built in memory and stored at the end:
// the player file first, written whole, then (league-wide) the team file, written whole, so
// no roster ever names a record the player file lacks. Before they are stored, the new players
// and their namesakes already in the league take the short names that tell them apart
// (`NamesakeShortNames`); a renamed older player loaded in a roster block is renamed there too. A league-wide run reads the team table
// and the player file afresh; a roster run puts its players into the roster block and the
// team's roster in memory (the roster window saves the team). The new records also enter the
// session's player database at their record numbers. Shows nothing: the caller reports.
FictionRunResult CreateFictionalPlayers(Session& session, const FictionRunRequest& request,
                                        const FictionRunProgress& progress = {});

// The run's report: the title and the lines of its message.
struct FictionRunReport {
  std::string Title;
  std::string Text;  // lines separated by "\n"
};
FictionRunReport MakeFictionRunReport(const FictionRunResult& result);

}  // namespace zo
