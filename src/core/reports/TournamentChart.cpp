/*
 * Draws one playoff bracket as lines of text. The first series with both teams known sets the
 * opening round, and that round picks a fixed layout whose rows are filled in from top to bottom.
 * The small lambdas build a team's line from its seed label, name and result, all reading the same
 * bracket of the playoff record. A final alone skips the layouts and prints as three plain lines.
 */
#include "reports/TournamentChart.h"

#include <vector>

#include "data/League.h"
#include "data/NumText.h"
#include "data/PlayoffRecord.h"
#include "season/PlayoffDates.h"
#include "season/PlayoffWindow.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// One line of a layout: a series' road or home line, a blank line, or a caption, at a column.
struct Row {
  char what;  // 'R', 'H', ' ' or 'T'
  int series;
  int column;
  const char* text = "";
};

// Rows are in print order, one output line each, so a later-round series sits between the two
// series that lead to it, as 9 does between 1 and 2. Series 1 to 8 open the sixteen-team chart, 9
// to 12 the eight-team one, and 13 and 14 the four-team one. A first round of 4 would also get the
// last layout, but the caller returns before asking.
const std::vector<Row>& Layout(int firstRound) {
  static const std::vector<Row> kSixteen = {
      {'R', 1, 1},   {'H', 1, 1},   {'R', 9, 29},  {'H', 9, 29},  {'R', 2, 1},   {'H', 2, 1},
      {' ', 0, 1},   {'R', 13, 58}, {'H', 13, 58}, {' ', 0, 1},   {'R', 3, 1},   {'H', 3, 1},
      {'R', 10, 29}, {'H', 10, 29}, {'R', 4, 1},   {'H', 4, 1},   {' ', 0, 1},   {'T', 0, 83, "*Championship*"},
      {'R', 15, 83}, {'H', 15, 83}, {' ', 0, 1},   {'R', 5, 1},   {'H', 5, 1},   {'R', 11, 29},
      {'H', 11, 29}, {'R', 6, 1},   {'H', 6, 1},   {' ', 0, 1},   {'R', 14, 58}, {'H', 14, 58},
      {' ', 0, 1},   {'R', 7, 1},   {'H', 7, 1},   {'R', 12, 29}, {'H', 12, 29}, {'R', 8, 1},
      {'H', 8, 1},
  };
  static const std::vector<Row> kEight = {
      {'R', 9, 1},   {'H', 9, 1},   {'R', 13, 29}, {'H', 13, 29}, {'R', 10, 1},  {'H', 10, 1},
      {' ', 0, 1},   {'T', 0, 51, " Championship"}, {'R', 15, 51}, {'H', 15, 51}, {' ', 0, 1},
      {'R', 11, 1},  {'H', 11, 1},  {'R', 14, 29}, {'H', 14, 29}, {'R', 12, 1},  {'H', 12, 1},
  };
  static const std::vector<Row> kFour = {
      {'R', 13, 1}, {'H', 13, 1}, {' ', 0, 1}, {'T', 0, 35, " Championship"},
      {'R', 15, 35}, {'H', 15, 35}, {' ', 0, 1}, {'R', 14, 1}, {'H', 14, 1},
  };
  return firstRound == 1 ? kSixteen : firstRound == 2 ? kEight : kFour;
}

}  // namespace

TextReport TournamentChart(const League& league, int bracket, std::string& refusal) {
  // Cleared first, so a message left from an earlier call cannot outlive a chart that succeeds.
  refusal.clear();
  TextReport report;
  if (bracket < 1 || bracket > 5) {
    refusal = kNoPairingMessage;
    return report;
  }
  const PlayoffRecord& p = league.Playoffs;
  const std::size_t b = At(bracket);
  // Series run round by round, so the first complete pairing is in the lowest round.
  int firstRound = 0;
  // Both teams must be known; a series with one side still open does not set the first round.
  for (int s = 1; s <= 15 && firstRound == 0; ++s)
    if (p.RoadTeams[b][At(s)] > 0 && p.HomeTeams[b][At(s)] > 0) firstRound = PlayoffRoundOf(s);
  if (firstRound == 0) {
    refusal = kNoPairingMessage;
    return report;
  }

  // Bracket 5 never gets labels, and entry 16 must be filled before any seed of a bracket is
  // shown.
  const bool labels = bracket <= 4 && p.Seeds[b][16] != 0;
  auto name = [&](int team) {
    return team >= 1 && At(team) < league.TeamTable.size() ? Trim(league.TeamTable[At(team)].City) : "";
  };
  auto label = [&](int team) -> std::string {
    if (!labels) return "";
    // The lowest matching position wins; a team found in none is printed without a label.
    for (int pos = 1; pos <= 16; ++pos)
      if (p.Seeds[b][At(pos)] == team) return OverallSeedText(pos) + " ";
    return "";
  };
  auto column = [&](int series, bool road) -> std::string {
    const int needed = p.WinsNeeded[At(PlayoffRoundOf(series))];
    if (needed != 1) return Str(road ? p.RoadWins[b][At(series)] : p.HomeWins[b][At(series)]);
    // The road score of 0 marks a game without a result, and blanks the home side's column too.
    if (p.LastGameScores[0][b][At(series)] == 0) return "";
    // Padded to three characters so scores line up: 98 becomes " 98", 104 stays as it is.
    return Right(Space(3) + Str(p.LastGameScores[road ? 0 : 1][b][At(series)]), 3);
  };
  auto teamLine = [&](int series, bool road) -> std::string {
    const int team = road ? p.RoadTeams[b][At(series)] : p.HomeTeams[b][At(series)];
    // An open place prints the placeholder alone, without label or result.
    if (team < 1) return kUnknownTeamLine;
    return label(team) + name(team) + column(series, road);
  };

  report.kind = kTournamentReportKind;
  report.lines.push_back("Zandor! PC Basketball Playoffs                 Bracket:" + Str(bracket));
  if (firstRound == 4) {
    report.lines.push_back("Championship");
    report.lines.push_back(name(p.RoadTeams[b][15]) + column(15, true));
    report.lines.push_back(name(p.HomeTeams[b][15]) + column(15, false));
    return report;
  }
  for (const Row& row : Layout(firstRound)) {
    // Columns count from 1, so column 29 is 28 spaces in.
    const std::string indent = Space(row.column - 1);
    switch (row.what) {
      case 'R': report.lines.push_back(indent + teamLine(row.series, true)); break;
      case 'H': report.lines.push_back(indent + teamLine(row.series, false)); break;
      case 'T': report.lines.push_back(indent + row.text); break;
      default: report.lines.push_back(""); break;
    }
  }
  return report;
}

}  // namespace zo
