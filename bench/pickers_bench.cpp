// Player pickers and the computer coach's matchups: time per call and the heap allocations
// made after the warm-up, which the instant game's hot path must keep at zero. Each round runs
// the shooter, stealer, assister, blocker, fouler and rebounder choices, the drive switch and
// the 120-assignment matchup search on two invented teams.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "session/Session.h"
#include "engine/FoulerChoice.h"
#include "engine/PlayerPickers.h"
#include "engine/ReboundChoice.h"
#include "engine/ShooterChoice.h"
#include "engine/ShotSelection.h"

namespace {
// Counts heap allocations by replacing the program's global new and delete, then checks that the
// pickers make none once warm. SetUpGame builds two teams and a game in progress, and Round puts
// back the inputs the routines read and calls all nine in a fixed order. The main function runs
// 100 rounds to let the texts grow, notes the counter, times the remaining rounds and returns 1 if
// the counter has moved. Setup and warm-up may therefore allocate freely.
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  // Relaxed order is enough, since the counter guards no other data. Array new is counted too,
  // because its default form calls this one; direct malloc calls are not.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // A request for 0 bytes must still give a usable pointer, while malloc(0) may return null, which
  // would end in bad_alloc here.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The sized form must be replaced along with the plain one, so that memory from malloc always goes
// back through free.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void SetUpGame(zo::Session& s) {
  zo::RulesRecord& r = s.league.RulesRecord;
  r.PeriodsPerGame = 4;
  r.MinutesPerPeriod = 12;
  r.ShotClockSeconds = 24;
  r.ThreePointShot = 1;
  r.FoulOutLimit = 6;
  // The only season filled in, so it must match the 2020 given to the teams and players below.
  zo::EraSeasonRecord& era = s.league.ProEraTable.Season(2020);
  era.Games = 82;
  era.Fga = 88;
  era.Fgm = 41;
  era.ThreesAttempted = 34;
  era.ThreesMade = 12;
  era.Fta = 23;
  era.Ftm = 18;
  era.Rebounds = 44;
  era.Assists = 24;
  era.Steals = 7.6f;
  era.Blocks = 4.9f;
  era.Turnovers = 13.4f;
  era.PersonalFouls = 19.9f;
  zo::Game& g = s.game;
  g.GameMode = "L";
  g.GameState = "OFFENSE";
  g.Period = 2;
  g.GameClock = 4000;
  g.ShotClock = 200;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  for (int side = 1; side <= 2; ++side) {
    zo::TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(side)];
    team.City = side == 1 ? "Ashbury" : "Northwick";
    team.TeamType = "P";
    team.SeasonYear = 2020;
    team.Wins = 20;
    team.Losses = 20;
    s.SideTeams[static_cast<std::size_t>(side)] = side;
    zo::GameSide& gs = g.Side(side);
    gs.OnCourtReboundRatings = 30;
    gs.OnCourtDefensiveReboundRatings = 60;
    for (int slot = 1; slot <= 10; ++slot) {
      zo::PlayerRecord& p = s.Rosters[static_cast<std::size_t>(side)][slot];
      // Ten slots cover five positions twice: slots 1 and 6 are position 1, slots 5 and 10 are
      // position 5.
      const int position = (slot - 1) % 5 + 1;
      // Names of the full 15 characters: a detail "A:" + name does not fit a short string.
      p.LastName = "Longfellowsmith";
      p.ShortName = p.LastName;
      p.FirstName = "Bartholomewicks";
      p.UseFirstNameInPbp = static_cast<std::uint8_t>(slot % 2);
      p.TeamNumber = static_cast<std::int16_t>(side);
      p.SeasonYear = 2020;
      p.PlayerType = "P";
      p.PrimaryPosition = static_cast<std::uint8_t>(position);
      p.OffenseRating = 50;
      p.PassingRating = p.InsideRating = p.OutsideRating = p.DriveRating = p.ThreeRating = 5;
      p.FastbreakRating = p.DefenseInsideRating = p.DefenseOutsideRating = p.ForceTurnoverRating = 5;
      p.RealInsidePct = 50;
      p.OffensePreferences = {3, 3, 3, 3, 3};
      p.DepthChart[static_cast<std::size_t>(position - 1)] = 1;
      zo::StatLine& real = p.Stats[0];
      real.Games = 70;
      real.Minutes = 2000;
      real.FieldGoalsAttempted = 900;
      real.FieldGoalsMade = 420;
      real.FreeThrowsAttempted = 200;
      real.FreeThrowsMade = 160;
      real.Rebounds = 400;
      real.OffensiveRebounds = 100;
      real.Assists = 200;
      real.Steals = 60;
      real.Blocks = 30;
      real.PersonalFouls = 150;
      p.Stats[1] = real;
      zo::GamePlayer& gp = g.Player(side, slot);
      // Positions 1 to 5 get kinds 2, 3, 1, 2, 3. Position 3 gets spot 104 and the others 200 plus
      // their position, which gives the shot choice some variety.
      gp.ShotKinds = static_cast<std::int16_t>(position % 3 + 1);
      gp.ShotSpots = static_cast<std::int16_t>(position % 3 == 0 ? 101 + position % 4 : 200 + position);
      gp.DriveShotShares = 0.2;
      gp.OutsideShotShares = 0.3;
    }
    // Slots 1 to 5 start, each at the position of the same number; index 0 is not used.
    for (int position = 1; position <= 5; ++position)
      gs.OnCourtLineups[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(position);
  }
  g.GameEventCount = 1;
}

void Round(zo::Session& s) {
  zo::Game& g = s.game;
  // Clears what the round before may have left, so that each round starts the shooter choice from
  // the same play options.
  g.Play.PlayOptionHandler = g.Play.PlayOptionPartner = 0;
  g.Play.OpenLevels = {0, 2, 2, 2, 2, 2};
  g.Play.MatchupDefenderPosition = 0;
  zo::FindShooter(s);
  // The result code is an input: the assister is sought after a made shot, and it changes to "M"
  // before the rebounder is sought.
  g.ResultCode = "G";
  zo::FindAssister(s);
  zo::FindStealer(s);
  zo::FindBlocker(s);
  // The fouler is sought with the defense as the current side, so this must come before the call.
  g.CurrentSide = g.DefenseSide;
  zo::FindFouler(s);
  zo::FindMatchupDefender(s);
  g.ResultCode = "M";
  zo::FindRebounder(s);
  // Set for the shot selection weight below. It is not reset at the top of the round, so the
  // warm-up also brings later rounds to the same starting state.
  g.PlayKind = "OUTSIDE";
  zo::CalculateShotSelectionWeight(s);
  zo::SuggestDefensiveMatchups(s);
}

}  // namespace

int main(int argc, char** argv) {
  const long long rounds = argc > 1 ? std::atoll(argv[1]) : 50000;
  auto s = std::make_unique<zo::Session>();
  SetUpGame(*s);
  for (int i = 0; i < 100; ++i) Round(*s);  // warm-up: every text has its storage
  // Read after the warm-up and before the clock starts, so neither setup nor warm-up counts
  // against the goal.
  const long long before = allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (long long i = 0; i < rounds; ++i) Round(*s);
  const auto stop = std::chrono::steady_clock::now();
  const double us = std::chrono::duration<double, std::micro>(stop - start).count();
  std::printf("rounds: %lld\n", rounds);
  std::printf("time per round (nine routines): %.2f us\n", us / static_cast<double>(rounds));
  std::printf("allocations after warm-up: %lld\n", allocations.load() - before);
  // Any allocation at all fails the run, however many rounds were asked for, so a script can rely
  // on the exit code without reading the text.
  return allocations.load() == before ? 0 : 1;
}
