// Play runner throughput and allocations: runs a long stretch of instant plays between two
// invented teams (the outcome branches, the play time and the clock are simple stand-ins
// until their parts are built) and prints the time per play and the heap allocations made
// after the warm-up, which an instant game must keep at zero.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "session/Session.h"
#include "engine/PlayRunner.h"

namespace {
// Counts heap requests by replacing the global operator new, so whatever the engine allocates
// through plain new shows up in one shared counter. The session gets its league and lineups first,
// then the service callbacks, then a live possession. After that main alternates RunPlay, which
// produces a result, with NextPossession, which tallies it and restores a playable state. The
// counter is read before and after the timed loop, and the difference decides the exit code.
std::atomic<long long> allocations{0};
}  // namespace

// The standard new[] forwards here too, so arrays and growing strings or vectors are counted,
// while direct malloc calls are not. A zero size asks for one byte, because malloc(0) may return
// null and would then be taken for exhausted memory.
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Memory comes from malloc above, so both the plain and the sized form must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void SetUpLeague(zo::Session& s) {
  zo::RulesRecord& r = s.league.RulesRecord;
  r.PeriodsPerGame = 4;
  r.MinutesPerPeriod = 12;
  r.ShotClockSeconds = 24;
  r.ThreePointShot = 1;
  r.FoulOutLimit = 6;
  r.FoulLimit1 = 5;
  zo::EraSeasonRecord& era = s.league.ProEraTable.Season(2020);
  era.Games = 82;
  era.Fga = 88;
  era.Fgm = 41;
  era.ThreesAttempted = 34;
  era.ThreesMade = 12;
  era.Fta = 23;
  era.Ftm = 18;
  era.Steals = 7.6f;
  era.Blocks = 4.9f;
  era.Turnovers = 13.4f;
  era.PersonalFouls = 19.9f;
  for (int side = 1; side <= 2; ++side) {
    zo::TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(side)];
    team.City = side == 1 ? "Ashbury" : "Northwick";
    team.Abbreviation = side == 1 ? "ASH" : "NOR";
    team.TeamType = "P";
    team.SeasonYear = 2020;
    team.Wins = 20;
    team.Losses = 20;
    s.SideTeams[static_cast<std::size_t>(side)] = side;
    for (int slot = 1; slot <= 10; ++slot) {
      zo::PlayerRecord& p = s.Rosters[static_cast<std::size_t>(side)][slot];
      // Slots 1 to 5 get positions 1 to 5 and the bench repeats them: slot 6 gives 5 % 5 + 1 = 1,
      // slot 10 gives 5.
      const int position = (slot - 1) % 5 + 1;
      p.LastName = "Player" + std::to_string(slot);
      p.ShortName = p.LastName;
      p.TeamNumber = static_cast<std::int16_t>(side);
      p.SeasonYear = 2020;
      p.PlayerType = "P";
      p.Sex = "M";
      p.PrimaryPosition = static_cast<std::uint8_t>(position);
      p.PassingRating = 5;
      p.InsideRating = p.OutsideRating = p.DriveRating = p.ThreeRating = p.FastbreakRating = 5;
      p.ForceTurnoverRating = 5;
      zo::StatLine& real = p.Stats[0];
      real.Games = 70;
      real.Minutes = 2000;
      real.FieldGoalsAttempted = 900;
      real.FieldGoalsMade = 420;
      real.ThreesAttempted = 300;
      real.ThreesMade = 110;
      real.FreeThrowsAttempted = 200;
      real.FreeThrowsMade = 160;
      real.Turnovers = 120;
      real.PersonalFouls = 150;
      real.Steals = 60;
      real.Blocks = 30;
      real.Assists = 200;
      p.Stats[1] = real;
    }
    // The lineup stores roster slots by position, and slot n plays position n for the first five,
    // so one number serves as both.
    for (int position = 1; position <= 5; ++position)
      s.game.Side(side).OnCourtLineups[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(position);
  }
}

void SetUpStandIns(zo::Session& s) {
  zo::EngineServices& sv = s.services;
  // The clocks run at ten units a second (a 12-minute period is 7200, a 24-second shot clock 240),
  // so each play takes 15 seconds.
  sv.CalculatePlayTime = [](zo::Session& ss) { ss.game.PlayTime = 150; };
  sv.RunGameClock = [](zo::Session& ss) {
    zo::Game& g = ss.game;
    g.GameClock = static_cast<std::int16_t>(g.GameClock - g.PlayTime);
    g.ShotClock = static_cast<std::int16_t>(g.ShotClock - g.PlayTime);
    // Refilled in the same call, so no caller sees a clock at or below zero; at 150 a play a full
    // period lasts 48 calls.
    if (g.GameClock <= 0) g.GameClock = 7200;  // one endless period
  };
  sv.ShotResult = [](zo::Session& ss) {
    const int draw = ss.rng().RandomNumber(2);
    ss.game.ResultCode = draw == 1 ? "G" : "M";
  };
  sv.TurnoverResult = [](zo::Session& ss) { ss.game.ResultCode = "TO"; };
  sv.PersonalFoulResult = [](zo::Session& ss) { ss.game.ResultCode = "F0"; };
  sv.DoubleFoulResult = [](zo::Session& ss) { ss.game.ResultCode = "2XPF"; };
  sv.FreeThrowResult = [](zo::Session& ss) { ss.game.ResultCode = "FTG"; };
}

// Keeps the stand-in game moving: a dead ball or a missed shot goes back to a live half-court
// possession, as a whole game's driver and clock would.
long long baskets = 0, misses = 0, turnovers = 0, fouls = 0;

// Must follow each RunPlay, since it reads the result that play left. Double fouls and free throws
// have codes with no tally, and warm-up plays are tallied too, so the four printed counts need not
// add up to the timed plays.
void NextPossession(zo::Session& s) {
  zo::Game& g = s.game;
  if (g.ResultCode == "G") ++baskets;
  if (g.ResultCode == "M") ++misses;
  if (g.ResultCode == "TO") ++turnovers;
  if (g.ResultCode == "F0") ++fouls;
  // A miss restarts the possession even if the state still reads OFFENSE.
  if (g.GameState != "OFFENSE" || g.ResultCode == "M") {
    g.GameState = "OFFENSE";
    g.InboundSpot = 0;
    g.MoveUpFlags = {};
  }
  g.PlayKind = "SHOOT";
  // From 240, one play leaves 90 and a second leaves -60, which brings the refill.
  if (g.ShotClock <= 0) g.ShotClock = 240;
}

}  // namespace

int main(int argc, char** argv) {
  const long long plays = argc > 1 ? std::atoll(argv[1]) : 200000;
  auto s = std::make_unique<zo::Session>();
  SetUpLeague(*s);
  SetUpStandIns(*s);
  zo::Game& g = s->game;
  g.QuickPlayMode = 1;
  g.GameClock = 7200;
  g.ShotClock = 240;
  g.GameState = "OFFENSE";
  g.PlayKind = "SHOOT";

  for (int i = 0; i < 2000; ++i) {  // warm-up: every buffer reaches its size
    zo::RunPlay(*s);
    NextPossession(*s);
  }
  // Read after the warm-up so that setup and first-time buffer growth stay out of the difference.
  const long long before = allocations.load();
  const auto t0 = std::chrono::steady_clock::now();
  for (long long i = 0; i < plays; ++i) {
    zo::RunPlay(*s);
    NextPossession(*s);
  }
  const auto t1 = std::chrono::steady_clock::now();
  // Taken before the printing, whose own allocations would otherwise count.
  const long long made = allocations.load() - before;
  const double us = std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(plays);
  std::printf("plays: %lld\ntime per play: %.2f us\nallocations after warm-up: %lld\n", plays, us, made);
  std::printf("baskets %lld, misses %lld, turnovers %lld, fouls %lld\n", baskets, misses, turnovers, fouls);
  return made == 0 ? 0 : 1;
}
