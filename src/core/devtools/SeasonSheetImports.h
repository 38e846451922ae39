#pragma once
// The developer imports of a new season's sheets that set players' fields from a statistics
// spreadsheet: each works on a copy of the league's player file, asks its Yes/No questions
// through a callback, and writes the player file whole in one league commit or nothing.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "data/LeagueCommit.h"
#include "devtools/StatsImports.h"

namespace zo {

struct Session;
struct DevPaths;

// A Yes/No question of an import; true is Yes. `critical` asks with the critical-stop icon.
using SheetQuestion = std::function<bool(const std::string& text, bool critical)>;

// The three playing positions picked from shares of minutes at court positions 1..5.
struct PositionPicks {
  int primary = 0, secondary = 0, spot = 0;
  bool operator==(const PositionPicks&) const = default;
};

// "Import Position Estimates": whole percentages from 100 down to 7, positions 1 to 5 within
// each; the first three positions found become primary, secondary and spot.
PositionPicks RankPositionEstimates(const std::array<double, 5>& shares);

inline constexpr const char* kPositionEstimatesQuestion = "Import Position Estimates?";
// Sets the players' positions from "ZO<year>PositionEstimates.csv" (nine fields a row: team
// code, first name, last name, minutes, percentages at positions 1 to 5). A free agent's come
// from his team rows weighted by their minutes.
ImportOutcome ImportPositionEstimates(Session& s, const DevPaths& paths, const SheetQuestion& ask,
                                      CommitOptions options = {});

// "Import Player Positions", the older layout: the best three shares of at least 5 (a later
// position replaces the best so far only with a strictly larger share) among the positions not
// taken, then the player's previous positions (nonzero, not taken) filling the fields still 0.
PositionPicks PickPlayerPositions(const std::array<double, 5>& shares, const PositionPicks& previous);

// The older sheet's team code: upper-cased, then BRO and BRK BKN, NYK NY, NOP NO, PHO PHX,
// GSW GS, CHO CHA, SAS SA.
std::string TranslateOlderTeamCode(std::string_view code);

inline constexpr const char* kOtherToolNotice = "NOPE, other tool!";
inline constexpr const char* kPlayerPositionsQuestion = "Import Player Positions?";
// Sets the players' positions from the older layout of "ZO<year>PositionEstimates.csv" (eight
// fields a row: team code, "First Last", minutes, percentages at positions 1 to 5), a row
// serving one player only, and rebuilds the computer depth chart of every league team; the
// player file and the teams' game plans are written in one commit.
ImportOutcome ImportPlayerPositions(Session& s, const DevPaths& paths, const SheetQuestion& ask,
                                    CommitOptions options = {});

}  // namespace zo
