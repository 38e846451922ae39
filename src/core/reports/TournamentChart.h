#pragma once
// The bracket chart of the playoff window's "View/Print Brackets": the teams of every series of
// one bracket, round by round in columns, each with its seed, name and series wins (or, in a
// one-game round, its points), and a placeholder for a team still to come.
#include <string>

#include "reports/LeagueTextReports.h"

namespace zo {

struct League;

inline constexpr const char* kTournamentReportKind = "TOURNAMENT";
inline constexpr const char* kNoPairingMessage = "You must specify at least one game or series!";
inline constexpr const char* kUnknownTeamLine = "TBD_______________";

// The chart of bracket `bracket` (1..5), laid out from the first round that has a series of two
// teams: sixteen, eight or four teams, or the final alone. A bracket without such a series has
// no chart: `refusal` gets the message and the report is empty.
TextReport TournamentChart(const League& league, int bracket, std::string& refusal);

}  // namespace zo
