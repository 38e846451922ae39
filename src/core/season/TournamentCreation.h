#pragma once
// The tournament creator's rules without its window: the team rows, the automatic berths of the
// division leaders, the refusals, the field taken by power rank, its serpentine over one, two
// or four brackets, the seed positions of each bracket's ranks, the series lengths and the
// optional pairing. The creator ranks a copy of the team table that holds the regular-season
// records in a playoff folder; the team file itself is never written.
//
// The ranking over the copied table and the creator's model are league/TournamentCreator.h; the
// window is ui/season/TournamentCreationDialog.
#include <array>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/TeamRecord.h"

namespace zo {

struct League;
struct LeagueStructure;
struct PlayoffRecord;
struct RulesRecord;
class PlayoffWindow;

inline constexpr const char* kTournamentCreationCaption = "Basketball Tournament Creation";
inline constexpr const char* kTournamentOverwriteQuestion = "Are you sure? Previous tournament settings will be overwritten.";
inline constexpr const char* kClearBerthsQuestion = "Clear all automatic berths?";
inline constexpr const char* kTournamentCreated = "Tournament Creation Is Complete!";

// The team table the creator ranks: a copy of the league's, every negative power rating made 0,
// and in a playoff folder (`RulesRecord.PlayoffMode` 1) each team's wins, losses and power
// rating replaced by its stored regular-season ones.
std::vector<TeamRecord> TournamentRankingTable(const League& league);

// The league teams (`InLeague` 1) of slots 1..720 by city, character code by character code.
std::vector<int> TournamentTeams(const std::vector<TeamRecord>& table);

// A row of the team list: the city in 20 characters, a blank, the wins right-aligned in two,
// "-", the losses left-aligned in two, a blank, the power rank right-aligned in four.
std::string TournamentTeamRow(const TeamRecord& team, int powerRank);

// The division leaders' berths: for each division in use whose trimmed name is not
// INDEPENDENTS in any letter case, the first team of `standingsOrder` in that division.
std::vector<int> AutomaticBerthTeams(const RulesRecord& rules, const LeagueStructure& structure,
                                     const std::vector<int>& standingsOrder);

// "Automatic Berths(" + the count + ")".
std::string AutomaticBerthCaption(int count);

// The refusal of a field of `size` (16, 32 or 64) with `berths` automatic berths out of
// `teams` teams, or "" when it can be made.
std::string CheckTournamentSize(int size, int berths, int teams);

// The field in power-rank order: every team with a berth, and the best others until the field
// is full.
std::vector<int> TournamentField(const std::vector<int>& powerRankTeams, const std::array<bool, 721>& berths,
                                 int berthCount, int size);

// The seeds of brackets 1..B (B = 1, 2 or 4 for 16, 32 or 64 teams): the field dealt to the
// brackets in a serpentine, sixteen ranks a bracket, rank k at the position that shows overall
// seed k. [bracket 1..4][position 1..16]; 0 where nothing is dealt.
std::array<std::array<int, 17>, 5> TournamentSeeds(const std::vector<int>& field);

// Writes the tournament into the record: brackets 1..4 emptied of seeds, series teams, wins and
// scores (results, box names, dates, the finals bracket and the settings stay), the seeds, and
// every round's length (`lengthEntry` 0 one game .. 3 best of seven).
void PlaceTournament(PlayoffRecord& p, const std::array<std::array<int, 17>, 5>& seeds, int lengthEntry);

// The whole of "Create Tournament" once the question is answered: placed, optionally paired
// bracket by bracket on the playoff window, bracket 1 selected, saved and loaded again.
void CreateTournament(League& league, PlayoffWindow& window, const std::vector<int>& field, int lengthEntry,
                      bool setPairings, const CommitOptions& options = {});

}  // namespace zo
