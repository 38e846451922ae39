#pragma once
// A small, quiet game for the play-resolution tests: two pro teams of the 2000 season whose
// era row makes the league averages easy numbers, five ordinary players a side, a scripted
// random source, and every situational switch off (exhibition game, neutral court, first
// period, no fatigue or usage rules). A test turns on only what it is about.
#include <gtest/gtest.h>

#include <memory>

#include "session/Session.h"
#include "support/ScriptedRandom.h"

namespace zo::test {

class ResolutionFixture : public ::testing::Test {
 public:
  static constexpr int kOffense = 2;
  static constexpr int kDefense = 1;

  void SetUp() override {
    auto scripted = std::make_unique<ScriptedRandom>();
    rng = scripted.get();
    s = std::make_unique<Session>();
    s->random = std::move(scripted);

    RulesRecord& rules = s->league.RulesRecord;
    rules.PeriodsPerGame = 4;
    rules.MinutesPerPeriod = 12;
    rules.FoulOutLimit = 6;
    rules.ThreePointShot = 1;
    rules.DisplayTenths = 1;

    // Season 2000: 80 attempts and 37 makes a game, 16 and 6 of them threes: two-point rate
    // 31 / 64 = 0.484375, field-goal rate 0.4625, all exact in single precision.
    EraSeasonRecord& era = s->league.ProEraTable.Season(2000);
    era.Games = 82;
    era.Fga = 80;
    era.Fgm = 37;
    era.ThreesAttempted = 16;
    era.ThreesMade = 6;
    era.Fta = 25;
    era.Ftm = 19;
    era.Rebounds = 42;
    era.Blocks = 5;
    era.Steals = 8;
    era.Turnovers = 14;
    era.PersonalFouls = 21;
    s->league.CollegeEraTable.Season(2000) = era;

    s->SideTeams = {0, 1, 2, 0};
    for (int team : {1, 2}) {
      TeamRecord& t = s->league.TeamTable[static_cast<std::size_t>(team)];
      t.City = "Team " + std::to_string(team);
      t.TeamType = "P";
      t.DraftType = " ";
      t.Sex = "M";
      t.SeasonYear = 2000;
    }

    Game& g = s->game;
    g.GameMode = "E";
    g.GameSessionOpen = true;
    g.NeutralCourt = true;
    g.Period = 1;
    g.GameClock = 7200;
    g.OffenseSide = kOffense;
    g.DefenseSide = kDefense;
    g.PlayKind = "INSIDE";
    for (int side : {1, 2}) {
      GameSide& gs = g.Side(side);
      gs.OnCourtPassingRatings = 25;
      gs.BaselinePassing = 25;
      gs.TeamOffenseRatings = 250;
      gs.TeamForceTurnoverRatings = 26;
      gs.TeamOutsideDefenseRatings = 25;
      gs.AvailablePlayerCounts = 12;
      gs.SideEraFieldGoalAttempts = 80;
      gs.SideEraTwoPointPct = 31.0 / 64;
      gs.SideEraThreePointPct = 6 / 17.0;
      gs.SideEraPersonalFouls = 21;
      gs.SideEraFreeThrowAttempts = 25;
      gs.SideEraTurnovers = 14;
      for (int p = 1; p <= 5; ++p) {
        gs.OnCourtLineups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
        MakeAverage(Player(side, p), p);
        GamePlayer& gp = g.Player(side, p);
        gp.ShotKinds = 1;
        gp.PreferredShotKinds = 1;
        gp.InsideShotShares = 0.4;
        gp.OffensiveReboundShotShares = 0.1;
        gp.OutsideShotShares = 0.3;
        gp.DriveShotShares = 0.1;
        gp.FastbreakShotShares = 0.1;
      }
    }
    PlayState& play = g.Play;
    play.BallHandlerSlot = 3;
    play.BallHandlerPosition = 3;
    play.DefenderSlot = 3;
    play.EraSeason = 2000;
    play.ShotRange = "TWO";
    play.DefenderCoverage = 3;
    play.OpenLevels = {0, 2, 2, 2, 2, 2};
    // The coverage of a defense exactly at its reference: no coverage or team-defense term.
    play.TeamFgDefense = 23.1;
    play.TeamFgDefenseNorm = 23.1;
  }

  void TearDown() override { rng->ExpectAllUsed(); }

  // A player of season 2000 who shoots like his league: 387 of 801 twos.
  static void MakeAverage(PlayerRecord& p, int position) {
    p.SeasonYear = 2000;
    p.PlayerType = "P";
    p.LastName = "Player" + std::to_string(position);
    p.PrimaryPosition = static_cast<std::uint8_t>(position);
    p.OffenseRating = 50;
    p.InsideRating = 6;
    p.OutsideRating = 5;
    p.DriveRating = 5;
    p.ThreeRating = 5;
    p.FastbreakRating = 6;
    p.PassingRating = 5;
    p.DunkRating = 5;
    p.ClutchRating = 5;
    p.RealInsidePct = 50;
    p.DefenseOutsideRating = 5;
    p.DefenseInsideRating = 5;
    p.ForceTurnoverRating = 5;
    p.OffensePreferences = {3, 3, 3, 3, 3};
    p.AlternateRealityFactors = {10, 10, 10, 10, 10};
    StatLine& real = p.Stats[0];
    real.Games = 80;
    real.Minutes = 2400;
    real.FieldGoalsAttempted = 1000;
    real.FieldGoalsMade = 462;
    real.ThreesAttempted = 200;
    real.ThreesMade = 75;
    real.FreeThrowsAttempted = 300;
    real.FreeThrowsMade = 228;
    real.Rebounds = 400;
    real.Turnovers = 150;
    real.PersonalFouls = 200;
    real.Blocks = 40;
  }

  PlayerRecord& Player(int side, int slot) { return s->Rosters[static_cast<std::size_t>(side)][slot]; }
  PlayerRecord& Handler() { return Player(kOffense, s->game.Play.BallHandlerSlot); }
  PlayerRecord& Defender() { return Player(kDefense, s->game.Play.DefenderSlot); }
  GamePlayer& HandlerGame() { return s->game.Player(kOffense, s->game.Play.BallHandlerSlot); }
  GameSide& Offense() { return s->game.Side(kOffense); }
  GameSide& Defense() { return s->game.Side(kDefense); }
  PlayState& Play() { return s->game.Play; }

  std::unique_ptr<Session> s;
  ScriptedRandom* rng = nullptr;
};

}  // namespace zo::test
