#pragma once
// One player on one club measured against era tables that hold a single filled season (every
// other season falls back to it), ready for the default rating routines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/EraTable.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"
#include "teams/RatingContext.h"

namespace zo::test {

// A modern season's per-game team averages.
inline EraSeasonRecord FilledEraRow() {
  EraSeasonRecord r;
  r.Games = 82;
  r.Fga = 83;
  r.Fgm = 38;
  r.ThreesAttempted = 20;
  r.ThreesMade = 7;
  r.Fta = 22;
  r.Ftm = 17;
  r.Rebounds = 44;
  r.OffensiveRebounds = 11;
  r.Assists = 22;
  r.Steals = 8;
  r.Blocks = 5;
  r.Turnovers = 14;
  r.PersonalFouls = 21;
  return r;
}

struct Rated {
  std::unique_ptr<EraTable> pro = std::make_unique<EraTable>();
  std::unique_ptr<EraTable> college = std::make_unique<EraTable>();
  TeamRecord club;
  PlayerRecord player;
  RatingContext ctx{player, club, *pro, *college};

  explicit Rated(int year = 2010) {
    pro->Season(year) = FilledEraRow();
    college->Season(year) = FilledEraRow();
    club.InLeague = 1;
    club.SeasonYear = static_cast<std::int16_t>(year);
    club.TeamType = "P";
    club.Sex = "M";
    player.SeasonYear = static_cast<std::int16_t>(year);
    player.PlayerType = "P";
    player.Sex = "M";
    ctx.RatingYear = year;
  }
  Rated(const Rated&) = delete;

  StatLine& real() { return player.Stats[0]; }
  EraSeasonRecord& proRow() { return pro->Season(player.SeasonYear); }
  EraSeasonRecord& collegeRow() { return college->Season(player.SeasonYear); }
  // Moves the player, his club and the filled era rows to another season.
  void SetYear(int year) {
    const EraSeasonRecord p = proRow(), c = collegeRow();
    *pro = EraTable{};
    *college = EraTable{};
    pro->Season(year) = p;
    college->Season(year) = c;
    player.SeasonYear = static_cast<std::int16_t>(year);
    club.SeasonYear = static_cast<std::int16_t>(year);
    ctx.RatingYear = year;
  }
};

// A row of a table of cases: how to set the fixture up, and the rating expected.
struct RatingCase {
  std::string name;
  std::function<void(Rated&)> setUp;
  int expected;
};

// Rates a fresh fixture for each case with `rate` and compares what `result` reads off it.
template <class Rate, class Result>
void ExpectRatings(const std::vector<RatingCase>& cases, Rate rate, Result result) {
  for (const RatingCase& c : cases) {
    Rated r;
    c.setUp(r);
    rate(r.ctx);
    EXPECT_EQ(result(r), c.expected) << c.name;
  }
}

}  // namespace zo::test
