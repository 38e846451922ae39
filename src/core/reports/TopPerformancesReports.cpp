// The top performances reports: the forty best single-game player performances of the top-40
// file, and the forty best team performances ranked from the results each time.
#include "data/LeaderBoards.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Scores.h"
#include "rosters/TeamTableLoad.h"
#include "data/Top40Performances.h"
#include "reports/LeagueTextReports.h"
#include "reports/ReportColumns.h"
#include "data/ReportFile.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace {

constexpr int kGameScoreCategory = 6;

// One player category of the report: its heading and where its values are kept.
struct PlayerColumn {
  const char* heading;
  int category;  // 1..12 of the shared table; 13 the three-point attempts block
};

constexpr PlayerColumn kPlayerSections[4][3] = {
    {{"    Scoring", 1}, {"    Rebounds", 2}, {"    Assists", 3}},
    {{"    Steals", 4}, {"    Blocks", 5}, {"     Game Score", 6}},
    {{"    Field Goals-Made", 7}, {"    Three Pointers-Made", 8}, {"     Free Throws-Made", 9}},
    {{"    Field Goals-Att", 11}, {"    Three Pointers-Att", 13}, {"     Free Throws-Att", 12}},
};
constexpr int kColumnStops[3] = {1, 45, 90};

void PrintPlayerEntry(ReportWriter& out, const Top40Record& top, int category, int rank) {
  const bool apart = category == kTop40Categories;
  const std::size_t i = apart ? static_cast<std::size_t>(rank - 1) : Top40Record::Index(category, rank);
  const float value = apart ? top.ThreeAttemptValues[i] : top.Values[i];
  if (value == 0) return;
  const std::string shown =
      category == kGameScoreCategory ? RightAligned(Format(value, "##0.0"), 5) : RightAligned(CStr(value), 3);
  out.Print(PerformanceEntry(shown, apart ? top.ThreeAttemptNames[i] : top.PlayerNames[i],
                             apart ? top.ThreeAttemptTexts[i] : top.GameTexts[i]));
}

// A side's value in team category 1..9: the points, then from the game's team totals
// rebounds, assists, steals, blocks, fouls, field goals, three-pointers and free throws made.
int SideValue(const ScheduleGameRecord& game, int category, int side) {
  // The team totals' statistic numbers (1 FGA, 2 FGM, 3 3PA, 4 3PM, 5 FTA, 6 FTM, 7 rebounds,
  // 8 assists, 9 turnovers, 10 steals, 11 blocks, 12 fouls), side by side.
  static constexpr int kTotalsStat[10] = {0, 0, 7, 8, 10, 11, 12, 2, 4, 6};
  if (category == 1) return game.Scores[static_cast<std::size_t>(side - 1)];
  return game.TeamTotals[static_cast<std::size_t>(2 * (kTotalsStat[category] - 1) + side)];
}

std::string TeamEntry(const League& league, const ScheduleGameRecord& game, int value, int side) {
  auto team = [&league](int t) -> const TeamRecord* {
    return t >= 1 && t <= kLeagueTeamSlots ? &league.TeamTable[static_cast<std::size_t>(t)] : nullptr;
  };
  const TeamRecord* named = team(game.Teams[static_cast<std::size_t>(side - 1)]);
  const TeamRecord* visitor = team(game.Teams[0]);
  const TeamRecord* home = team(game.Teams[1]);
  return RightAligned(value, 3) + " " + FixedText(named ? named->City : std::string(), 18) + " " +
         (visitor ? Trim(visitor->Abbreviation) : std::string()) + " vs " +
         (home ? Trim(home->Abbreviation) : std::string()) + CStr(game.Month) + "/" + CStr(game.Day);
}

}  // namespace

TextReport TopPlayerPerformancesReport(const Top40Record& top) {
  ReportWriter out;
  out.Print("Top 40 Performances").EndLine();
  for (int section = 0; section < 4; ++section) {
    if (section > 0) out.EndLine();
    for (int j = 0; j < 3; ++j) out.Tab(kColumnStops[j]).Print(kPlayerSections[section][j].heading);
    out.EndLine();
    for (int r = 1; r <= kTop40Ranks; ++r) {
      for (int j = 0; j < 3; ++j) {
        out.Tab(kColumnStops[j]);
        PrintPlayerEntry(out, top, kPlayerSections[section][j].category, r);
      }
      out.EndLine();
    }
  }
  return {SplitReportText(out.Take()), kTopPerformancesReportKind};
}

TextReport TopPlayerPerformances(const League& league) {
  return TopPlayerPerformancesReport(LoadTop40Performances(league.LeagueFolder));
}

TextReport TopTeamPerformancesReport(const League& league) {
  constexpr int kCategories = 9, kHighest = 299;
  // entries[c][r]: category 1..9, rank 1..40; empty until filled.
  std::vector<std::vector<std::string>> entries(kCategories + 1, std::vector<std::string>(kTop40Ranks + 1));
  const int count = std::min(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  for (int c = 1; c <= kCategories; ++c) {
    int filled = 0;
    // Highest value first; equal values in results-file order; a game whose two sides share a
    // value enters once, under the visitor.
    for (int v = kHighest; v >= 1 && filled < kTop40Ranks; --v) {
      for (int k = 1; k <= count && filled < kTop40Ranks; ++k) {
        const ScheduleGameRecord& game = league.ScoresTable[static_cast<std::size_t>(k)];
        const bool visitor = SideValue(game, c, 1) == v;
        if (!visitor && SideValue(game, c, 2) != v) continue;
        entries[static_cast<std::size_t>(c)][static_cast<std::size_t>(++filled)] =
            TeamEntry(league, game, v, visitor ? 1 : 2);
      }
    }
  }

  ReportWriter out;
  out.Print("Top 40 Performances").EndLine().EndLine();
  static constexpr const char* kHeadings[3][3] = {{"Points", "Rebounds", "Assists"},
                                                  {" Steals", "Blocks", "Fouls"},
                                                  {" Field Goals", "Three Pointers", "Free Throws"}};
  for (int block = 0; block < 3; ++block) {
    if (block > 0) out.EndLine();
    out.Print(kHeadings[block][0]).Tab(46).Print(kHeadings[block][1]).Tab(91).Print(kHeadings[block][2]).EndLine();
    for (std::size_t r = 1; r <= kTop40Ranks; ++r) {
      const auto& a = entries[static_cast<std::size_t>(3 * block + 1)][r];
      const auto& b = entries[static_cast<std::size_t>(3 * block + 2)][r];
      const auto& c = entries[static_cast<std::size_t>(3 * block + 3)][r];
      // The first two blocks print only the ranks all three categories reach; the last prints
      // every rank.
      if (block < 2 && (Trim(a).empty() || Trim(b).empty() || Trim(c).empty())) continue;
      out.Print(a).Tab(45).Print(b).Tab(90).Print(c).EndLine();
    }
  }
  return {SplitReportText(out.Take()), kTopPerformancesReportKind};
}

TextReport TopTeamPerformances(League& league) {
  LoadTeams(league);
  LoadScores(league);
  return TopTeamPerformancesReport(league);
}

QuickLeagueReportTables QuickLeagueFileTables(const LeaderBoardRecord& leaders, const Top40Record& top) {
  QuickLeagueReportTables t;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 5; ++r) {
      const std::size_t i = LeaderBoardRecord::Index(c, r);
      t.leaders[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = {leaders.Names[i], leaders.Teams[i],
                                                                              leaders.Values[i]};
    }
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 5; ++r) {
      const std::size_t i = Top40Record::Index(c, r);
      t.performances[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = {top.Values[i], top.PlayerNames[i],
                                                                                   top.GameTexts[i]};
    }
  return t;
}

QuickLeagueReportTables QuickLeagueFileTables(const League& league) {
  return QuickLeagueFileTables(LoadLeaderBoards(league.LeagueFolder), LoadTop40Performances(league.LeagueFolder));
}

}  // namespace zo
