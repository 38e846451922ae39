// The player database list over a file of 50,000 players: report 1 ("Expanded") for
// "All Teams", selected and every row filled, then sorted by "Pts". Goals: the selection and
// fill under 300 ms, the sort under 100 ms. Also shown: the list as a window first shows it
// (selected, sorted by the remembered column, the first screen of rows filled).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "data/NumText.h"
#include "reports/DatabaseSelection.h"
#include "session/Session.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int kPlayers = 50000;
constexpr int kTeams = 30;

struct Lcg {
  std::uint32_t state = 12345;
  int Next(int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
  }
};

void MakeLeague(zo::Session& s) {
  zo::League& league = s.league;
  league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  league.RulesRecord.MinutesPerPeriod = 12;
  league.RulesRecord.PeriodsPerGame = 4;
  for (int t = 1; t <= kTeams; ++t) {
    zo::TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = "City " + std::to_string(t);
    team.Abbreviation = "T" + std::to_string(t);
  }
  Lcg rng;
  league.PlayerDatabase.resize(kPlayers + 1);
  for (int i = 1; i <= kPlayers; ++i) {
    zo::PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(i)];
    p.RecordNumber = static_cast<std::int16_t>(i % 30000 + 1);
    p.TeamNumber = static_cast<std::int16_t>(i % 10 == 0 ? 999 : 1 + rng.Next(kTeams));
    p.LastName = "Last" + std::to_string(rng.Next(20000));
    p.FirstName = "First" + std::to_string(rng.Next(500));
    p.SeasonYear = static_cast<std::int16_t>(1950 + rng.Next(70));
    p.PrimaryPosition = static_cast<std::uint8_t>(1 + rng.Next(5));
    p.DefenseRatingsMarker = 99;
    p.Salary = 300 + rng.Next(20000);
    zo::StatLine& st = p.Stats[0];
    st.Games = static_cast<std::int16_t>(rng.Next(83));
    st.Minutes = static_cast<std::int16_t>(st.Games * (5 + rng.Next(35)));
    st.FieldGoalsAttempted = static_cast<std::int16_t>(st.Minutes * (2 + rng.Next(8)) / 10);
    st.FieldGoalsMade = static_cast<std::int16_t>(st.FieldGoalsAttempted * (35 + rng.Next(20)) / 100);
    st.ThreesAttempted = static_cast<std::int16_t>(st.FieldGoalsAttempted * rng.Next(40) / 100);
    st.ThreesMade = static_cast<std::int16_t>(st.ThreesAttempted * (25 + rng.Next(20)) / 100);
    st.FreeThrowsAttempted = static_cast<std::int16_t>(st.FieldGoalsAttempted * (10 + rng.Next(30)) / 100);
    st.FreeThrowsMade = static_cast<std::int16_t>(st.FreeThrowsAttempted * (60 + rng.Next(35)) / 100);
    st.Rebounds = static_cast<std::int16_t>(st.Minutes * (5 + rng.Next(30)) / 100);
    st.OffensiveRebounds = static_cast<std::int16_t>(st.Rebounds * rng.Next(40) / 100);
    st.Assists = static_cast<std::int16_t>(st.Minutes * (3 + rng.Next(25)) / 100);
    st.Turnovers = static_cast<std::int16_t>(st.Minutes * (2 + rng.Next(8)) / 100);
    st.Steals = static_cast<std::int16_t>(st.Minutes * (1 + rng.Next(5)) / 100);
    st.Blocks = static_cast<std::int16_t>(st.Minutes * rng.Next(6) / 100);
    st.PersonalFouls = static_cast<std::int16_t>(st.Minutes * (5 + rng.Next(10)) / 100);
    st.Disqualifications = static_cast<std::int16_t>(rng.Next(5));
  }
  league.PlayerCount = kPlayers;

  zo::SettingsRecord& r = s.settings.SettingsRecord;
  r.PlayerReportNames[1] = "Expanded";
  r.DatabaseSortColumn[0] = 1;  // the settings' default: the name column, descending
  r.DatabaseSortOrder[0] = 2;
  const int expanded[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 16, 17, 18, 19, 20, 21, 22, 45};
  int c = 1;
  for (int code : expanded) r.PlayerReportColumn(1, c++) = static_cast<std::int16_t>(code);
}

}  // namespace

int main() {
  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  MakeLeague(s);
  const zo::DatabaseTeamList teams = zo::BuildDatabaseTeamList(s.league);
  zo::DatabaseFilters filters;
  filters.teams = zo::DatabaseTeamSelection(s.league, teams, 0);  // "All Teams"
  filters.freeAgents = true;
  zo::DatabaseListState state;

  double bestShown = 1e9, bestFill = 1e9, bestSort = 1e9;
  int rows = 0, ptsColumn = -1;
  std::string top;
  for (int run = 0; run < 5; ++run) {
    zo::DatabaseTable shown;
    const auto a = Clock::now();
    zo::DisplayDatabaseData(s, state, filters, 1, {}, 1, true, shown);
    zo::ApplyRememberedDatabaseSort(s.settings.SettingsRecord, shown, 0);  // by name, descending
    for (int r = 1; r <= 40 && r <= shown.RowCount(); ++r)
      for (int c = 0; c < shown.ColumnCount(); ++c) (void)shown.Cell(r, c);
    const auto b = Clock::now();
    bestShown = std::min(bestShown, Ms(a, b));

    zo::DatabaseTable table;
    const auto c0 = Clock::now();
    zo::DisplayDatabaseData(s, state, filters, 1, {}, 1, true, table);
    for (int r = 1; r <= table.RowCount(); ++r) (void)table.RowFilled(r), (void)table.Cell(r, 3);
    const auto c1 = Clock::now();
    for (int c = 0; c < table.ColumnCount(); ++c)
      if (zo::Trim(table.columns()[static_cast<std::size_t>(c)].heading) == "Pts") ptsColumn = c;
    table.Sort(ptsColumn, true);
    const auto c2 = Clock::now();
    bestFill = std::min(bestFill, Ms(c0, c1));
    bestSort = std::min(bestSort, Ms(c1, c2));
    rows = table.RowCount();
    top = table.Cell(1, 1) + " " + table.Cell(1, ptsColumn);
  }
  std::printf("database_bench: %d players, report 1 for All Teams: %d rows, %d columns (Pts = column %d)\n", kPlayers,
              rows, 3 + 21, ptsColumn);
  std::printf("  selected and every row filled: %.1f ms (goal < 300 ms)\n", bestFill);
  std::printf("  sorted by Pts:                 %.1f ms (goal < 100 ms); first row %s\n", bestSort, top.c_str());
  std::printf("  as a refresh shows it (selected, sorted by name, first 40 rows filled): %.1f ms\n", bestShown);
  return bestFill < 300 && bestSort < 100 ? 0 : 1;
}
