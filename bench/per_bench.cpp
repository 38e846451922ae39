// Efficiency rating speed: a league of 720 teams that have played 40 games each and a player
// database of 50,000 players of many seasons, rated the way a player list rates them (the
// league's replay season added up once for the list), and, for comparison, adding the 720
// teams up again for every player. The goal: the whole database well under a second.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "data/League.h"
#include "rosters/PlayerSource.h"
#include "teams/PlayerEfficiency.h"

namespace {

// A small fixed pseudo-random sequence, so every run rates the same players.
struct Sequence {
  std::uint32_t state = 12345;
  // Returns a whole number from lo to hi, both included; hi must not be below lo. The unsigned
  // state wraps around by design. The low 8 bits are dropped because they repeat soonest in a
  // generator of this type. With 27 left after the shift, Between(10, 22) gives 10 + 27 % 13 = 11.
  int Between(int lo, int hi) {
    state = state * 1664525u + 1013904223u;
    return lo + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  }
};

// Makes a stat line that holds together: makes are a share of attempts and offensive rebounds a
// share of rebounds, so no part exceeds its whole. It takes 13 draws whatever the arguments, even
// for 0 games, where every count ends at 0.
zo::StatLine Line(Sequence& r, int games, int minutesPerGame) {
  zo::StatLine s;
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = static_cast<std::int16_t>(games * minutesPerGame);
  // Counts scale with 48-minute stretches. A team line of 40 games at 240 minutes has 9,600
  // minutes, so m is 200 and field goal attempts reach at most 4,400, well inside 16 bits.
  const double m = s.Minutes / 48.0;
  s.FieldGoalsAttempted = static_cast<std::int16_t>(m * r.Between(10, 22));
  s.FieldGoalsMade = static_cast<std::int16_t>(s.FieldGoalsAttempted * r.Between(38, 55) / 100);
  // At most 40 percent of the shots are threes and at most 42 percent of those go in, under 17
  // percent of all shots, so threes made stay below the 38 percent minimum for field goals made.
  s.ThreesAttempted = static_cast<std::int16_t>(s.FieldGoalsAttempted * r.Between(0, 40) / 100);
  s.ThreesMade = static_cast<std::int16_t>(s.ThreesAttempted * r.Between(25, 42) / 100);
  s.FreeThrowsAttempted = static_cast<std::int16_t>(m * r.Between(2, 9));
  s.FreeThrowsMade = static_cast<std::int16_t>(s.FreeThrowsAttempted * r.Between(60, 90) / 100);
  s.Rebounds = static_cast<std::int16_t>(m * r.Between(4, 14));
  s.OffensiveRebounds = static_cast<std::int16_t>(s.Rebounds * r.Between(15, 35) / 100);
  s.Assists = static_cast<std::int16_t>(m * r.Between(1, 10));
  s.Steals = static_cast<std::int16_t>(m * r.Between(0, 3));
  s.Blocks = static_cast<std::int16_t>(m * r.Between(0, 3));
  s.Turnovers = static_cast<std::int16_t>(m * r.Between(1, 4));
  s.PersonalFouls = static_cast<std::int16_t>(m * r.Between(2, 5));
  return s;
}

}  // namespace

int main() {
  constexpr int kPlayers = 50000;
  Sequence r;
  auto league = std::make_unique<zo::League>();

  for (int year = zo::kEraFirstSeason; year <= zo::kEraLastStoredSeason; ++year) {
    for (zo::EraTable* table : {&league->ProEraTable, &league->CollegeEraTable}) {
      zo::EraSeasonRecord& e = table->Season(year);
      e.Games = 82;
      e.Fga = 80 + year % 9;
      e.Fgm = 37 + year % 4;
      // Early seasons get zeros for some counts, so the ratings also meet league averages with
      // gaps: 1960 has rebounds but no threes and no offensive rebounds.
      e.ThreesAttempted = year < 1980 ? 0 : 20;
      e.ThreesMade = year < 1980 ? 0 : 7;
      e.Fta = 22;
      e.Ftm = 17;
      e.Rebounds = year < 1951 ? 0 : 44;
      e.OffensiveRebounds = year < 1974 ? 0 : 11;
      e.Assists = 22;
      e.Steals = 8;
      e.Blocks = 5;
      e.Turnovers = 14;
      e.PersonalFouls = 21;
    }
  }
  for (int t = 1; t <= zo::kLeagueTeamSlots; ++t) {
    zo::TeamRecord& team = league->TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.Wins = static_cast<std::int16_t>(r.Between(10, 30));
    // Wins and losses add up to the 40 games in the stat lines below.
    team.Losses = static_cast<std::int16_t>(40 - team.Wins);
    team.Stats[0] = Line(r, 40, 240);
    team.Stats[1] = Line(r, 40, 240);
  }
  // Records are numbered from 1, so entry 0 stays unused and one more is needed.
  league->PlayerDatabase.resize(kPlayers + 1);
  for (int k = 1; k <= kPlayers; ++k) {
    zo::PlayerRecord& p = league->PlayerDatabase[static_cast<std::size_t>(k)];
    p.SeasonYear = static_cast<std::int16_t>(r.Between(1940, 2060));
    p.PlayerType = r.Between(0, 9) == 0 ? "C" : "P";
    // About one player in ten is a free agent; the others are spread over team slots 1 to 720.
    p.TeamNumber = static_cast<std::int16_t>(r.Between(0, 9) == 0 ? zo::kFreeAgentTeam : r.Between(1, 720));
    p.Stats[0] = Line(r, r.Between(0, 82), r.Between(5, 40));
    p.Stats[1] = Line(r, r.Between(0, 40), r.Between(5, 40));
    for (std::size_t i = 0; i < 8; ++i) {
      p.RealTeamTotals[i][0] = static_cast<std::int16_t>(r.Between(500, 7000));
      p.RealTeamTotals[i][1] = static_cast<std::int16_t>(r.Between(500, 7000));
    }
  }

  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };

  double sum = 0;
  const auto t0 = Clock::now();
  // Built after the clock starts, so adding up the league once is part of the measured time.
  const zo::PlayerEfficiency per(*league);
  for (int k = 1; k <= kPlayers; ++k) {
    const zo::PerValues v = per.Rate(league->PlayerDatabase[static_cast<std::size_t>(k)], zo::kDatabasePlayerMode);
    sum += v[1] + v[2];
  }
  const auto t1 = Clock::now();

  double again = 0;
  for (int k = 1; k <= kPlayers; ++k) {
    const zo::PlayerRecord& p = league->PlayerDatabase[static_cast<std::size_t>(k)];
    // A new object for each player repeats the adding up 50,000 times.
    const zo::PerValues v = zo::PlayerEfficiency(*league).Rate(p, zo::kDatabasePlayerMode);
    again += v[1] + v[2];
  }
  const auto t2 = Clock::now();

  std::printf("per_bench: %d database players, league of %d teams\n", kPlayers, zo::kLeagueTeamSlots);
  std::printf("  league added up once:        %.3f s (%.2f us a player)\n", seconds(t0, t1),
              seconds(t0, t1) / kPlayers * 1e6);
  std::printf("  league added up every player: %.3f s\n", seconds(t1, t2));
  std::printf("  check sums: %.6f %.6f\n", sum, again);
  // The exact comparison works because both loops add the same values in the same order. A single
  // differing rating, or a NaN, makes the program return 1.
  return sum == again ? 0 : 1;
}
