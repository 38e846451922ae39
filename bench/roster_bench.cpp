// Roster window redraw speed: a league of 720 teams with a season's results and schedule, the
// front page's team table and power rankings, and a 30-player team in block 1. Builds every tab
// of the roster window for that team and prints the milliseconds a build takes, per tab. The
// goal: under 5 ms a tab. The Career tab reads an encyclopedia of 100,000 seasons, written to a
// scratch data root first, ten of them each player's: its goal is under 50 ms. Then the Team tab's
// grids and the History tab over an encyclopedia of 36,000 seasons (RosterPagesBench.h; the goal:
// under 100 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "teams/PlayerLookup.h"
#include "teams/RosterView.h"
#include "RosterPagesBench.h"

namespace {

constexpr int kEncyclopediaSeasons = 100000;

// Seasons of made-up players, and every 333rd one a season of one of the team's 30 players
// (born in 1972, give or take three years).
void WriteEncyclopedia(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  zo::PlayerRecord p;
  for (int k = 1; k <= kEncyclopediaSeasons; ++k) {
    const bool ours = k % 333 == 0;
    p.FirstName = ours ? "First" : "Other" + std::to_string(k % 97);
    p.LastName = ours ? "Player" + std::to_string(k / 333 % 30 + 1) : "Name" + std::to_string(k % 1013);
    p.SeasonYear = static_cast<std::int16_t>(1990 + k % 12);
    p.Age = static_cast<std::uint8_t>(p.SeasonYear - 1972 + k % 7 - 3);
    zo::StatLine& line = p.Stats[1];
    line.Games = static_cast<std::int16_t>(50 + k % 30);
    line.Rebounds = static_cast<std::int16_t>(300 + k % 200);
    line.Assists = static_cast<std::int16_t>(150 + k % 100);
    line.FieldGoalsMade = static_cast<std::int16_t>(300 + k % 150);
    line.FreeThrowsMade = static_cast<std::int16_t>(100 + k % 80);
    std::vector<std::uint8_t> bytes = zo::EncodeRecord(p);
    bytes.resize(zo::PlayerRecord::kFileLength, 0);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  zo::League& league = s.league;
  league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  league.RulesRecord.ThreePointShot = 1;
  league.RulesRecord.UsagePenalties = 1;
  league.RulesRecord.UsagePenaltyGames = {10, 20, 30};
  league.RulesRecord.UsagePenaltyMinutes = {10, 20, 30};

  zo::GridTable& grid = s.frontPage.TeamGrid;
  grid.Reset(zo::kLeagueTeamSlots + 1, 19);
  for (int t = 1; t <= zo::kLeagueTeamSlots; ++t) {
    zo::TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = "City " + std::to_string(t);
    team.Nickname = "Team " + std::to_string(t);
    team.Abbreviation = "T" + std::to_string(t % 100);
    team.SeasonYear = static_cast<std::int16_t>(1990 + t % 30);
    team.TeamType = "P";
    team.Sex = "M";
    team.Wins = static_cast<std::int16_t>(t % 60);
    team.Losses = static_cast<std::int16_t>(82 - t % 60);
    team.Streak = static_cast<std::int16_t>(t % 7 - 3);
    grid.SetText(t, 0, zo::CStr(t));
    grid.SetText(t, 3, zo::Format(90.0 + (t * 37 % 300) / 10.0, "##0.0"));
    grid.SetText(t, 4, zo::Format(90.0 + (t * 53 % 300) / 10.0, "##0.0"));
    s.frontPage.PowerRankTeams.push_back(zo::kLeagueTeamSlots + 1 - t);
  }
  // A season's results up to the results table's capacity, and its schedule.
  league.ScoresTable.assign(1, {});
  league.ScheduleTable.assign(1, {});
  for (int k = 1; k <= 20000; ++k) {
    zo::ScheduleGameRecord r;
    r.Month = static_cast<std::uint8_t>(1 + k % 12);
    r.Day = static_cast<std::uint8_t>(1 + k % 28);
    r.Teams = {static_cast<std::int16_t>(1 + k % 720), static_cast<std::int16_t>(1 + (k * 7 + 3) % 720)};
    r.Scores = {static_cast<std::int16_t>(80 + k % 40), static_cast<std::int16_t>(85 + k % 37)};
    r.PointsLeader = "Leader " + std::to_string(k % 90);
    r.PlayoffGame = "N";
    league.ScoresTable.push_back(r);
    league.ScheduleTable.push_back(r);
  }
  league.ScoresCount = 20000;
  league.ScheduleCount = 20000;

  const int team = 5;
  s.SideTeams[1] = team;
  for (int slot = 1; slot <= 30; ++slot) {
    zo::PlayerRecord& p = s.Rosters[1][slot];
    p.TeamNumber = team;
    p.LastName = "Player" + std::to_string(slot);
    p.FirstName = "First";
    p.SeasonYear = 2000;
    p.Age = 28;  // born in 1972: his seasons of the encyclopedia
    p.Sex = "M";
    p.PrimaryPosition = static_cast<std::uint8_t>(1 + slot % 5);
    p.SecondaryPosition = static_cast<std::uint8_t>(slot % 3);
    p.HeightFeet = 6;
    p.HeightInches = static_cast<std::uint8_t>(slot % 12);
    p.Salary = 1000 * slot;
    for (int line = 0; line < 2; ++line) {
      zo::StatLine& st = p.Stats[static_cast<std::size_t>(line)];
      st.Games = static_cast<std::int16_t>(40 + slot + line * 5);
      st.Minutes = static_cast<std::int16_t>(800 + slot * 40);
      st.FieldGoalsAttempted = static_cast<std::int16_t>(300 + slot * 9);
      st.FieldGoalsMade = static_cast<std::int16_t>(140 + slot * 4);
      st.ThreesAttempted = static_cast<std::int16_t>(slot * 5);
      st.ThreesMade = static_cast<std::int16_t>(slot * 2);
      st.FreeThrowsAttempted = static_cast<std::int16_t>(100 + slot);
      st.FreeThrowsMade = static_cast<std::int16_t>(75 + slot);
      st.Rebounds = static_cast<std::int16_t>(200 + slot * 3);
      st.Assists = static_cast<std::int16_t>(100 + slot * 2);
    }
  }
  // Sorted on the average, descending, on the three statistics tabs.
  for (int tab = 0; tab < 3; ++tab) {
    s.settings.SettingsRecord.RosterSortColumn[static_cast<std::size_t>(tab)] = 17;
    s.settings.SettingsRecord.RosterSortOrder[static_cast<std::size_t>(tab)] = 2;
  }

  using Clock = std::chrono::steady_clock;
  // The encyclopedia in a scratch data root, removed at the end.
  char scratch[] = "/tmp/zo-roster-bench-XXXXXX";
  if (!mkdtemp(scratch)) {
    std::perror("mkdtemp");
    return 1;
  }
  ::setenv("ZO_DATA_DIR", scratch, 1);
  WriteEncyclopedia(std::filesystem::path(scratch) / "Bench");
  s.settings.SettingsRecord.EncyclopediaNames[0] = "Bench";
  s.settings.SettingsRecord.CurrentEncyclopedia = 1;
  league.RulesRecord.DisplayCareerStats = 1;
  const auto indexStart = Clock::now();
  const std::string problem = zo::LoadCareerSnapshots(s.settings, s.frontPage);
  const double indexMs = std::chrono::duration<double, std::milli>(Clock::now() - indexStart).count();
  if (!problem.empty()) std::printf("encyclopedia: %s\n", problem.c_str());

  std::size_t rows = 0;
  double worst = 0, career = 0;
  std::printf("roster_bench: 720-team league, 30 players, %d builds a tab\n", rounds);
  for (int tab = 0; tab < zo::kRosterTabs; ++tab) {
    const auto t0 = Clock::now();
    for (int k = 0; k < rounds; ++k) rows += zo::BuildRosterView(s, {1, team, tab}).rows.size();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / rounds;
    if (tab == zo::kRosterTabCareer) career = ms;
    else worst = std::max(worst, ms);
    std::printf("  tab %2d %-8s %.3f ms\n", tab, zo::RosterTabCaption(tab, league.TeamTable[team]).c_str(), ms);
  }
  const zo::RosterView careers = zo::BuildRosterView(s, {1, team, zo::kRosterTabCareer});
  const std::string games = careers.rows.empty() ? std::string() : careers.rows[0].cells[5].text;
  std::printf("slowest tab but Career %.3f ms (goal under 5 ms); rows built %zu\n", worst, rows);
  std::printf("Career over %zu encyclopedia records %.3f ms (goal under 50 ms); index built in %.1f ms; "
              "first row's career games %s\n",
              s.frontPage.EncyclopediaIndex.size(), career, indexMs, games.c_str());
  zo::bench::RunRosterPagesBench(s, team, rounds);
  std::filesystem::remove_all(scratch);
  return 0;
}
