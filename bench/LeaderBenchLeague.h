#pragma once
// The league of the leader-board benchmarks: 720 teams that have played 40 games each and
// 50,000 league players with both statistics lines, their home games, shot kinds and defensive
// counts, the same on every run.
#include <cstdint>
#include <memory>
#include <string>

#include "data/League.h"

namespace leader_bench {

// A small fixed pseudo-random sequence, so every run builds the same league.
struct Sequence {
  std::uint32_t state = 12345;
  int Between(int lo, int hi) {
    state = state * 1664525u + 1013904223u;
    return lo + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  }
};

inline zo::StatLine Line(Sequence& r, int games, int minutesPerGame) {
  zo::StatLine s;
  s.Games = static_cast<std::int16_t>(games);
  s.GamesStarted = static_cast<std::int16_t>(games / 2);
  s.Minutes = static_cast<std::int16_t>(games * minutesPerGame);
  const double m = s.Minutes / 48.0;
  s.FieldGoalsAttempted = static_cast<std::int16_t>(m * r.Between(10, 22));
  s.FieldGoalsMade = static_cast<std::int16_t>(s.FieldGoalsAttempted * r.Between(38, 55) / 100);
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
  s.Dunks = static_cast<std::int16_t>(m * r.Between(0, 2));
  return s;
}

inline zo::StatLine Half(const zo::StatLine& s) {
  zo::StatLine h = s;
  for (std::int16_t* f : {&h.Games, &h.GamesStarted, &h.Minutes, &h.FieldGoalsAttempted, &h.FieldGoalsMade,
                          &h.ThreesAttempted, &h.ThreesMade, &h.FreeThrowsAttempted, &h.FreeThrowsMade,
                          &h.Rebounds, &h.OffensiveRebounds, &h.Assists, &h.Steals, &h.Blocks, &h.Turnovers,
                          &h.PersonalFouls})
    *f = static_cast<std::int16_t>(*f / 2);
  return h;
}

inline constexpr int kPlayers = 50000;

// Fills `league`'s era table, team table and player database.
inline void FillLeague(zo::League& l) {
  zo::League* league = &l;
  Sequence r;
  league->RulesRecord.MinutesPerPeriod = 12;
  league->RulesRecord.PeriodsPerGame = 4;
  for (int year = zo::kEraFirstSeason; year <= zo::kEraLastStoredSeason; ++year) {
    zo::EraSeasonRecord& e = league->ProEraTable.Season(year);
    e.Games = 82;
    e.Fga = 80 + year % 9, e.Fgm = 37 + year % 4;
    e.ThreesAttempted = year < 1980 ? 0 : 20, e.ThreesMade = year < 1980 ? 0 : 7;
    e.Fta = 22, e.Ftm = 17, e.Rebounds = 44, e.OffensiveRebounds = 11;
    e.Assists = 22, e.Steals = 8, e.Blocks = 5, e.Turnovers = 14, e.PersonalFouls = 21;
    league->CollegeEraTable.Season(year) = e;
  }
  for (int t = 1; t <= zo::kLeagueTeamSlots; ++t) {
    zo::TeamRecord& team = league->TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.Abbreviation = "T" + std::to_string(t % 100);
    team.Wins = static_cast<std::int16_t>(r.Between(10, 30));
    team.Losses = static_cast<std::int16_t>(40 - team.Wins);
    team.RealWins = static_cast<std::uint8_t>(r.Between(20, 62));
    team.RealLosses = static_cast<std::uint8_t>(82 - team.RealWins);
    team.Stats[0] = Line(r, 82, 240);
    team.Stats[1] = Line(r, 40, 240);
  }
  league->PlayerDatabase.resize(kPlayers + 1);
  for (int k = 1; k <= kPlayers; ++k) {
    zo::PlayerRecord& p = league->PlayerDatabase[static_cast<std::size_t>(k)];
    p.SeasonYear = static_cast<std::int16_t>(r.Between(1950, 2030));
    p.PlayerType = r.Between(0, 9) == 0 ? "C" : "P";
    p.TeamNumber = static_cast<std::int16_t>(r.Between(1, zo::kLeagueTeamSlots));
    p.DefenseOutsideRating = static_cast<std::uint8_t>(r.Between(0, 10));
    p.Stats[0] = Line(r, r.Between(1, 82), r.Between(5, 40));
    p.Stats[1] = Line(r, r.Between(1, 40), r.Between(5, 40));
    p.HomeStats[1] = Half(p.Stats[1]);
    for (std::size_t i = 0; i < 8; ++i) {
      p.RealTeamTotals[i][0] = static_cast<std::int16_t>(r.Between(500, 7000));
      p.RealTeamTotals[i][1] = static_cast<std::int16_t>(r.Between(500, 7000));
    }
    for (std::size_t i = 0; i < 6; ++i) {
      p.ShotCounts[0][i] = static_cast<std::int16_t>(p.Stats[1].FieldGoalsAttempted / 5);
      p.ShotCounts[0][i + 8] = static_cast<std::int16_t>(p.ShotCounts[0][i] * r.Between(35, 65) / 100);
    }
    p.PlusMinus = static_cast<std::int16_t>(r.Between(-300, 300));
    p.OpponentFga = static_cast<std::int16_t>(p.Stats[1].Minutes / 3);
    p.OpponentFgm = static_cast<std::int16_t>(p.OpponentFga * r.Between(40, 50) / 100);
    p.BlockPctBase = p.OpponentFga;
    p.OffensiveReboundPctBase = static_cast<std::int16_t>(p.Stats[1].Minutes / 4);
    p.DefensiveReboundPctBase = static_cast<std::int16_t>(p.Stats[1].Minutes / 4);
    p.FieldGoalStreak = static_cast<std::int16_t>(r.Between(-5, 8));
    p.LongFieldGoalStreak = static_cast<std::int16_t>(r.Between(3, 15));
  }
  league->PlayerCount = kPlayers;
}

}  // namespace leader_bench
