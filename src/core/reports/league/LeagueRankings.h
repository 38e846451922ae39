#pragma once
// The league rankings behind the League Reports window: the standings and the power rankings.
// Each ranking is a function over a team table the caller gives (elements 1..720 are the team
// slots), so the standings-by-date window and the tournament creator can rank their own
// tables; the command forms reload the league and its teams first. The tables a ranking
// leaves are results the callers keep (front page, quick league report, tournament set-up).
//
// Ties are broken by one exchange sort (for i, for j >= i: swap when value[i] < value[j]);
// which of two equal entries comes first is part of the result.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/TeamRecord.h"
#include "reports/LeagueTextReports.h"

namespace zo {

struct League;
struct RulesRecord;
struct Session;
struct SettingsRecord;

inline constexpr const char* kStandingsReportKind = "STANDINGS";
inline constexpr const char* kPowerReportKind = "POWER";

// How far a league report routine goes. `ComputeOnly`: the standings write their report but
// it is not shown, the power rankings stop before their report, the all-star and MVP routines
// write titles only. `StandingsOnly`: the standings and power rankings compute their tables
// and write no report. `QuietReport`: the all-star routine leaves out its title, the MVP
// routine writes nothing.
struct LeagueReportRequest {
  bool ComputeOnly = false;
  bool StandingsOnly = false;
  bool QuietReport = false;
};

// Puts `order` (and each companion table, all the same length) into descending order of
// `value(order entry)` with the exchange sort.
template <class Value, class Swap>
void ExchangeSortDescending(int count, Value value, Swap swapEntries) {
  for (int i = 0; i < count; ++i)
    for (int j = i; j < count; ++j)
      if (value(i) < value(j)) swapEntries(i, j);
}

// The exchange sort's result on a list already in its order but for its last entry: the
// sort then only carries that entry up, swapping it with every entry below it on the way
// (the same order, equal values included), in one pass instead of n * n / 2 comparisons.
template <class Value, class Swap>
void CarryLastUpDescending(int count, Value value, Swap swapEntries) {
  for (int i = 0; i + 1 < count; ++i)
    if (value(i) < value(count - 1)) swapEntries(i, count - 1);
}

// ---- standings ----

// The points the standings-by-date window rebuilt as of its date, [team 0..720]. Given, the
// standings leave out their split columns and take the points from here.
struct ByDatePoints {
  std::array<double, 721> PointsFor{};
  std::array<double, 721> PointsAgainst{};
};

struct StandingsResult {
  std::vector<int> StandingsOrder;       // team numbers in ranking order, over all groups
  std::array<double, 721> TeamWinPcts{};  // the ranking key; for listed teams the printed percentage
  // Each slot's group: its division by slot number, or its conference 1 or 2 under conference
  // grouping. The league's own division table is left as it is.
  std::array<int, 721> TeamDivisions{};
  std::array<bool, 37> DivisionInUse{};  // [group 1..36]
  // For each report line number (1..), the team listed on it; 0 on blank and heading lines.
  std::vector<int> StandingsLabelTeams;
  TextReport report;  // empty lines with `StandingsOnly`
  bool show = false;  // the caller shows the report (neither flag set)
  int StandingsTeamCount() const { return static_cast<int>(StandingsOrder.size()); }
};

// Conference grouping: division standings in a league of quarters (two conferences).
bool StandingsConferenceGrouping(const RulesRecord& rules);
// College grouping: division standings in a league of halves (divisions ranked by their own
// record).
bool StandingsCollegeGrouping(const RulesRecord& rules);
// The division of a team slot: 36 groups of 12 slots, then 36 of 8.
int SlotDivision(int slot);

// Ranks the league teams of `teams` in their groups and, unless `StandingsOnly`, writes the
// standings report. `byDate` given: by-date mode.
StandingsResult RankStandings(std::span<const TeamRecord> teams, const RulesRecord& rules,
                              const SettingsRecord& settings, const LeagueReportRequest& request,
                              const ByDatePoints* byDate = nullptr);

// The command form: reloads the league's rules and team table first. Throws FileError.
StandingsResult DisplayStandings(Session& session, const LeagueReportRequest& request);
// The by-date form: the standings of `teams` as the caller rebuilt them, with the points it
// counted; nothing is reloaded and the league's own table is not read.
StandingsResult DisplayStandings(Session& session, std::span<const TeamRecord> teams, const ByDatePoints& points);

// ---- power rankings ----

struct PowerRankingResult {
  std::vector<int> PowerRankTeams;          // best power rating first
  std::vector<double> PowerRankValues;      // the rating of the team at that rank
  std::vector<std::string> PowerRankTexts;  // the record: wins "-" losses, a blank before wins below 10
  TextReport report;                        // empty lines when a request flag is set
  int PowerRankCount() const { return static_cast<int>(PowerRankTeams.size()); }
};

// " 9-1", "10-0".
std::string PowerRecordText(int wins, int losses);

// Recomputes the power rating of every league team of `teams` from the league's results
// (`TeamRecord.PowerRating` and the league's opponent totals change), ranks them and, when
// neither `ComputeOnly` nor `StandingsOnly` is set, writes the power rankings report.
PowerRankingResult RankPowerRatings(League& league, std::span<TeamRecord> teams, const LeagueReportRequest& request);

// The command form on the league's own team table, reloaded first. Throws FileError.
PowerRankingResult DisplayPowerRankings(League& league, const LeagueReportRequest& request);

// ---- all-star teams and MVP standings ----

inline constexpr const char* kAllStarReportKind = "ALLSTAR";
inline constexpr int kAllStarCandidatesPerPosition = 200;
inline constexpr int kMvpCandidateCount = 100;

struct AwardCandidate {
  double score = 0;  // all-stars: rounded to a whole number
  std::string text;
  int player = 0;  // index in the player database
};

struct AllStarResult {
  // [position 1..5][rank 0..199]: rank 0 is the best.
  std::array<std::vector<AwardCandidate>, 6> AllStarCandidates;
  std::vector<std::string> lines;  // the title and the five teams, as the request allows
};

struct MvpResult {
  std::vector<AwardCandidate> MvpCandidates;  // rank 0..99, best first
  std::vector<std::string> lines;
};

// The five all-star teams from the replay-season totals of `league.PlayerDatabase`, scored
// with the team's winning share and the player's outside defence.
AllStarResult RankAllStars(const League& league, const LeagueReportRequest& request);
// The MVP award standings from the same players, per 48 minutes, cut for a short share of
// the season's minutes.
MvpResult RankMvpCandidates(const League& league, const LeagueReportRequest& request);

// The menu commands: reload the team table and the player file first. Throw FileError.
TextReport AllStarTeamsCommand(League& league);
TextReport MvpAwardCommand(League& league);

// ---- quick league report ----

// The quick league report of the menu: the league files' leaders and top performances with
// the standings, power rankings, all-star and MVP sections ranked afresh. Throws FileError.
TextReport QuickLeagueReportWithRankings(Session& session);

}  // namespace zo
