/*
 * Ranks the league's teams by a key made from their records and deals them into the six division
 * blocks of one tab, with every cell already turned to text. The whole league is sorted once; each
 * block then picks its own teams out of that order, so the first team met leads the block and the
 * games behind are measured from it. The masking comes in as a flag, which the counts of the shown
 * day's games decide. Nothing here changes a team except the clearing of counters for teams
 * without games.
 */
#include "season/SeasonStandings.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "season/Standings.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/RulesRecord.h"
#include "data/TeamRecord.h"
#include "season/SeasonSelection.h"

namespace zo {

namespace {

constexpr int kLastTeam = 720;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Rounds up within groups of 12, then within groups of 8 counted from slot 433. Slot 12 gives 23 /
// 12 = 1 and slot 13 gives 24 / 12 = 2; slot 433 gives 8 / 8 = 1 and slot 720 gives 295 / 8 = 36.
// Any other number gives 0, which matches no block.
int StandingsDivisionOf(int team) {
  if (team < 1 || team > kLastTeam) return 0;
  if (team <= 432) return (team + 11) / 12;
  return (team - 432 + 7) / 8;  // the same divisions again, eight slots each
}

// The base is the win margin plus the percentage times 100. A 10-5 team has 5 + 66.7 = 71.7, plus
// 10 wins = 81.7; a 0-3 team has -3, minus 3 losses = -6, so it falls below a team that has not
// played, which stays at 0.
double StandingsGridKey(const TeamRecord& t, const RulesRecord& rules) {
  const bool divisionMode = rules.StandingsMode == 1;
  int w = t.Wins, l = t.Losses;
  if (ConferenceRecordMode(rules.StandingsMode, rules.PeriodsPerGame)) {
    w = t.DivisionWins;
    l = t.DivisionLosses;
  }
  // The division record's games are summed in a byte.
  const int games = ConferenceRecordMode(rules.StandingsMode, rules.PeriodsPerGame)
                        ? static_cast<std::uint8_t>(t.DivisionWins + t.DivisionLosses)
                        : w + l;
  const double base = games == 0 ? 0.0 : w - l + 100.0 * w / games;
  if (base >= 1) return base + (divisionMode ? t.DivisionWins : t.Wins);
  if (base <= 0) return base - (divisionMode ? t.DivisionLosses : t.Losses);
  // Reached between 0 and 1 only: a 1-10 record gives -9 + 9.09 = 0.09 and is left as it is.
  return base;
}

DayCounts CountDayGames(const League& league, int month, int day) {
  DayCounts c;
  // Entry 0 is not a game, and the count may exceed the table, so the smaller bound wins; an empty
  // table gives -1 and the loop does not run.
  const int last = std::min(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const ScheduleGameRecord& e = league.ScheduleTable[At(i)];
    if (e.Month != month || e.Day != day) continue;
    const char st = StatusOf(e);
    // Entries with another status, such as the deleted "D", count on neither side.
    if (st == 'U' || st == 'N') ++c.unplayed;
    else if (st == 'P') ++c.played;
  }
  return c;
}

// Three games played and two to go are masked; once the last one is played, unplayed is 0 and the
// scores show again.
bool HideScoresFor(const DayCounts& counts, int scoreTicker) {
  return counts.unplayed >= 1 && scoreTicker == 1 && counts.played >= 1;
}

void ClearCountersOfTeamsWithoutGames(std::vector<TeamRecord>& teams) {
  for (std::size_t i = 1; i < teams.size() && i <= At(kLastTeam); ++i) {
    TeamRecord& t = teams[i];
    if (t.InLeague != 1 || t.Wins + t.Losses != 0) continue;
    t.HomeWins = t.HomeLosses = t.NeutralWins = t.NeutralLosses = 0;
    t.DivisionWins = t.DivisionLosses = 0;
    t.Streak = 0;
  }
}

std::string GamesBehindText(double behind) {
  if (behind == 0) return "-";
  if (behind == std::floor(behind)) return std::to_string(static_cast<long long>(behind));
  std::ostringstream out;
  out.precision(1);
  out << std::fixed << behind;
  return out.str();
}

int StandingsGrid::TeamRows() const {
  std::size_t rows = 0;
  for (const StandingsBlock& b : blocks) rows = std::max(rows, b.rows.size());
  return static_cast<int>(rows);
}

// The column gives both the block and the part of it: column 9 is block 2, part 1, its wins. Row 0
// is the heading, so team rows start at index row - 1.
std::string StandingsGrid::Cell(int row, int column) const {
  if (column < 0 || column >= kStandingsColumns || row < 0) return "";
  const StandingsBlock& b = blocks[At(column / 4)];
  const int part = column % 4;
  if (row == 0) {
    static const char* const kHeadings[4] = {"", "  W", "   L", "  GB"};
    return part == 0 ? b.heading : kHeadings[part];
  }
  if (row > static_cast<int>(b.rows.size())) return "";
  const StandingsRow& r = b.rows[At(row - 1)];
  switch (part) {
    case 0: return r.name;
    case 1: return r.wins;
    case 2: return r.losses;
    default: return r.behind;
  }
}

StandingsGrid BuildStandingsGrid(const std::vector<TeamRecord>& teams, const RulesRecord& rules, int teamNameSetting,
                                 int tab, bool hideScores) {
  // These two tests differ when standings mode 1 meets a league of three or more periods: games
  // behind then come from the division record, while the W and L columns show the total record.
  const bool divisionMode = rules.StandingsMode == 1;
  const bool divisionColumns = ConferenceRecordMode(rules.StandingsMode, rules.PeriodsPerGame);
  // Active teams in slot order with their keys.
  std::vector<std::pair<int, double>> list;
  for (int team = 1; team <= kLastTeam && At(team) < teams.size(); ++team)
    if (teams[At(team)].InLeague == 1) list.emplace_back(team, StandingsGridKey(teams[At(team)], rules));
  // The exchange sort of the window: equal keys may come out with the higher slot first.
  if (!hideScores)
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = i; j < list.size(); ++j)
        if (list[i].second < list[j].second) std::swap(list[i], list[j]);

  StandingsGrid grid;
  // Tab 2 starts at division 13 and shows 13 to 18. The clamp keeps the divisions within 1..36, so
  // the name lookup below has an index of 0..35.
  const int first = 6 * std::clamp(tab, 0, 5) + 1;
  for (int b = 0; b < kStandingsBlocks; ++b) {
    StandingsBlock& block = grid.blocks[At(b)];
    block.division = first + b;
    const std::string& name = rules.DivisionNames[At(block.division - 1)];
    block.heading = name + std::string(name.size() < 15 ? 15 - name.size() : 0, ' ');
    int reference = 0;
    for (const auto& [team, key] : list) {
      if (StandingsDivisionOf(team) != block.division) continue;
      const TeamRecord& t = teams[At(team)];
      const int margin = divisionMode ? t.DivisionWins - t.DivisionLosses : t.Wins - t.Losses;
      if (block.rows.empty()) reference = margin;
      // Can be negative, because the order follows the key and not the margin. A 2-0 leader (key
      // 104) stands above a 10-2 team (key 101.3), which then shows (2 - 8) / 2 = -3.
      const double behind = (reference - margin) / 2.0;
      StandingsRow row;
      row.team = team;
      row.name = teamNameSetting == 1 ? t.Nickname : t.City;
      // The sort was skipped as well, so the order of the rows gives nothing away either.
      if (hideScores) {
        row.wins = row.losses = row.behind = kMaskedNumber;
      } else {
        row.wins = std::to_string(divisionColumns ? t.DivisionWins : t.Wins);
        row.losses = std::to_string(divisionColumns ? t.DivisionLosses : t.Losses);
        row.behind = GamesBehindText(behind);
      }
      block.rows.push_back(std::move(row));
    }
    // A division of teams the rules leave unnamed (a new league's) is headed by its number, so
    // each table says which division it is.
    if (!block.rows.empty() && Trim(name).empty()) {
      const std::string numbered = "Division " + std::to_string(block.division);
      block.heading = numbered + std::string(numbered.size() < 15 ? 15 - numbered.size() : 0, ' ');
    }
  }
  return grid;
}

}  // namespace zo
