/*
 * Builds a team's game list as text lines, first the played games from the results table with a
 * running record, then the unplayed ones from the schedule. Next to the lines it keeps the results
 * record number of each played game, so that a chosen line can be turned into that game's box
 * score. The played lines must stay first and in step with those numbers, because a line's
 * position is the only link between the two. The list can also be given out as a plain report.
 */
#include "reports/team/TeamGameList.h"

#include "data/League.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "season/BoxViewReport.h"
#include "session/Session.h"

namespace zo {

namespace {

std::string RightIn(const std::string& text, int width) { return Right(Space(width) + text, width); }
std::string LeftIn(const std::string& text, int width) { return Left(text + Space(width), width); }

// A side's total of statistic `stat` (1 FGA, 2 FGM, 3 3PA, 4 3PM, 5 FTA, 6 FTM, 7 rebounds,
// 8 assists, 9 turnovers, 10 steals, 11 blocks, 12 fouls) in a results record.
int Total(const ScheduleGameRecord& g, int stat, int side) {
  // The totals lie in pairs from entry 1 on: statistic 1 takes entries 1 and 2, statistic 12 takes
  // 23 and 24, for sides 1 and 2.
  return g.TeamTotals[static_cast<std::size_t>(2 * (stat - 1) + side)];
}

// Right-aligned in 5 with a blank before it: a perfect 1.000 would fill the field and run into
// the figure before it (".6471.000"), so it is written 1.00.
std::string Pct(int made, int attempted) {
  const double pct = Percentage(made, attempted);
  std::string shown = Format(pct, "#.000");
  if (shown.size() > 4) shown = Format(pct, "0.00");
  return RightIn(shown, 5);
}

// A team number outside the table gives an empty name; the static text lets the function return a
// reference in that case too.
const std::string& CityOf(const League& league, int team) {
  static const std::string none;
  return team >= 0 && team < static_cast<int>(league.TeamTable.size()) ? league.TeamTable[static_cast<std::size_t>(team)].City
                                                                       : none;
}

}  // namespace

// The month table runs in season order from September: month 9 is entry 1, 12 is entry 4, 1 is
// entry 5 and 8 is entry 12. Any other month takes entry 0.
std::string GameListDate(int month, int day) {
  const auto& months = SeasonMonthNames();
  int index = 0;
  if (month >= 1 && month <= 8) index = month + 4;
  else if (month >= 9 && month <= 12) index = month - 8;
  return Left(months[static_cast<std::size_t>(index)], 3) + " " + LeftIn(CStr(day), 2);
}

TeamGameList BuildTeamGameList(const League& league, int team, int gameLogOrder) {
  TeamGameList list;
  if (team <= 0 || team > kLeagueTeamSlots) return list;
  const bool three = league.RulesRecord.ThreePointShot == 1;
  list.header = three ? kGameListHeaderWithThree : kGameListHeader;
  const TeamRecord& own = league.TeamTable[static_cast<std::size_t>(team)];
  const bool newestFirst = gameLogOrder == 0;
  // Newest first starts from the team's present record and works backwards; oldest first starts
  // from 0-0 and counts up. In both orders a line shows the record as it stood after its game.
  int wins = newestFirst ? own.Wins : 0;
  int losses = newestFirst ? own.Losses : 0;
  // Records are numbered from 1, so the table holds one fewer than its size, and the stored count
  // is not trusted beyond that.
  const int count = std::min<int>(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  char before = ' ';
  for (int k = 0; k < count; ++k) {
    const int r = newestFirst ? count - k : k + 1;
    const ScheduleGameRecord& g = league.ScoresTable[static_cast<std::size_t>(r)];
    if (g.Teams[0] != team && g.Teams[1] != team) continue;
    // One checked total above 254 on either side drops the statistics from the line; date,
    // opponent, result and score are still shown.
    bool totals = true;
    for (int side = 1; side <= 2; ++side)
      for (int stat : {1, 2, 5, 6, 3, 4, 7, 8, 12, 9})
        if (Total(g, stat, side) > 254) totals = false;
    list.resultRecords.push_back(r);
    // Teams[0] is the visiting side, marked "@", so the team is side 2 when it plays at home.
    const int ownSide = g.Teams[1] == team ? 2 : 1;
    const int oppSide = 3 - ownSide;
    const int ownScore = g.Scores[static_cast<std::size_t>(ownSide - 1)];
    const int oppScore = g.Scores[static_cast<std::size_t>(oppSide - 1)];
    std::string line = GameListDate(g.Month, g.Day) + (g.Teams[0] == team ? " @" : "  ");
    line += Left(FixedText(CityOf(league, g.Teams[static_cast<std::size_t>(oppSide - 1)]), 20), 16) + " ";
    line += g.Overtime == 1 ? "OT " : "   ";
    const char result = ownScore < oppScore ? 'L' : 'W';  // a tie counts as a win
    line += std::string(" ") + result;
    if (newestFirst) {
      // Going backwards, the result of the newer game is taken off before the older one is shown:
      // at 10-5 with a win last, the first line reads 10-5 and the next 9-5. On the first line
      // `before` is blank and nothing is taken off.
      if (before == 'W') --wins;
      if (before == 'L') --losses;
    } else if (result == 'W') {
      ++wins;
    } else {
      ++losses;
    }
    before = result;
    line += " " + RightIn(CStr(wins), 3) + "-" + LeftIn(CStr(losses), 3);
    line += " " + RightIn(CStr(ownScore), 3) + "-" + LeftIn(CStr(oppScore), 3);
    // No field goal attempts means there are no statistics to show, so the line ends after the
    // score.
    if (totals && Total(g, 1, ownSide) != 0) {
      line += " " + Pct(Total(g, 2, ownSide), Total(g, 1, ownSide)) + Pct(Total(g, 2, oppSide), Total(g, 1, oppSide));
      if (three)
        line += " " + Pct(Total(g, 4, ownSide), Total(g, 3, ownSide)) + Pct(Total(g, 4, oppSide), Total(g, 3, oppSide));
      line += " " + Pct(Total(g, 6, ownSide), Total(g, 5, ownSide)) + Pct(Total(g, 6, oppSide), Total(g, 5, oppSide));
      line += " " + RightIn(CStr(Total(g, 7, ownSide)), 3) + "-" + LeftIn(CStr(Total(g, 7, oppSide)), 3);
      for (int stat : {8, 9, 10, 11, 12})
        line += " " + RightIn(CStr(Total(g, stat, ownSide)), 2) + "-" + LeftIn(CStr(Total(g, stat, oppSide)), 2);
    }
    list.lines.push_back(std::move(line));
  }
  // Must be taken before the scheduled games are added, as it marks where the lines with a results
  // record end.
  list.playedCount = static_cast<int>(list.lines.size());
  const int scheduled = std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int k = 1; k <= scheduled; ++k) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(k)];
    if (g.Status != "U" || (g.Teams[0] != team && g.Teams[1] != team)) continue;
    const int opponent = g.Teams[0] == team ? g.Teams[1] : g.Teams[0];
    list.lines.push_back(GameListDate(g.Month, g.Day) + (g.Teams[0] == team ? " @" : "  ") +
                         FixedText(CityOf(league, opponent), 20));
  }
  return list;
}

TextReport PlayedGameBox(Session& session, const TeamGameList& list, int line) {
  TextReport report;
  report.kind = "BOX";
  // Lines from `playedCount` on are scheduled games without a results record, so they give an
  // empty box report.
  if (line < 0 || line >= list.playedCount) return report;
  // The list holds record numbers and not the games, so the results table must still be the one
  // the list was built from.
  const ScheduleGameRecord& g = session.league.ScoresTable[static_cast<std::size_t>(list.resultRecords[static_cast<std::size_t>(line)])];
  const std::string name = RTrim(g.BoxFileName);
  // Read view-only: a game in progress keeps its own box and session. Only a plain name of the
  // league folder is read; any other reads as a missing box.
  if (name.empty() || PlainFileName(name) != name) return report;
  const BoxViewReport box = BuildBoxViewReport(session, name);
  if (box.Loaded) report.lines = box.Lines;
  return report;
}

// Copies the header and lines as they stand, so `team` has to be the one the list was built for;
// it supplies only the title.
TextReport GameScoresReport(const League& league, int team, const TeamGameList& list) {
  TextReport report;
  if (team <= 0 || team > kLeagueTeamSlots) return report;
  report.lines.push_back(Trim(league.TeamTable[static_cast<std::size_t>(team)].City) + " Game Scores");
  report.lines.push_back(list.header);
  report.lines.insert(report.lines.end(), list.lines.begin(), list.lines.end());
  return report;
}

}  // namespace zo
