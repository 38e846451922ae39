#pragma once
// Shared by the narration benchmarks: a count of every allocation the program makes (the goal
// is none once the line buffer is warm), and two sides of named players ready to be narrated.
// Include it from one file of a benchmark program only: it replaces the global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include "session/Session.h"
#include "session/GameAccess.h"

namespace {
std::atomic<long long> gAllocations{0};
}

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// These replace the global allocation functions, so what they free is what the replacement
// above took from malloc; GCC, seeing an inlined new of the program beside them, takes the pair
// for the library's and warns of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void SetUpNarrationGame(zo::Session& s) {
  using namespace zo;
  const char* names[3][6] = {{}, {"", "Arden", "Bexley", "Corwin", "Dalby", "Everett"},
                             {"", "Fallon", "Garrow", "Hadley", "Ingram", "Jessop"}};
  for (int side = 1; side <= 2; ++side) {
    s.SideTeams[static_cast<std::size_t>(side)] = side;
    TeamRecord& team = SideTeam(s, side);
    team.City = side == 1 ? "Ashbury" : "Port Calder";
    team.ArenaName = "Harbour Hall";
    team.TeamType = "P";
    team.SeasonYear = 2020;
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      p.ShortName = names[side][slot];
      p.FirstName = "Sam";
      p.TeamNumber = static_cast<std::int16_t>(side);
      p.SeasonYear = 2020;
      p.HeightFeet = 6;
      p.HeightInches = static_cast<std::uint8_t>(3 + slot);
      p.InsideRating = 6;
      p.OutsideRating = 6;
      p.DunkRating = static_cast<std::uint8_t>(slot + 3);
      p.DefenseInsideRating = 6;
      p.DefenseOutsideRating = 6;
      p.SportsmanshipRating = 4;
      p.PassingRating = 5;
      p.RealInsidePct = 50;
      p.FavoriteShot = slot == 3 ? "baseline fadeaway jumper" : "";
      p.FavoriteShotIndex = static_cast<std::uint8_t>(slot == 3 ? 1 : 0);
      p.Stats[0].Blocks = 120;
      p.Stats[2].FieldGoalsMade = 3;
      s.game.Side(side).OnCourtLineups[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(slot);
      s.game.Player(side, slot).PlayerHeights = static_cast<std::int16_t>(75 + slot);
      s.game.Player(side, slot).ShotLocationWords = "in the paint";
    }
    s.game.Side(side).NarrationTeamNames = team.City;
  }
  s.settings.SettingsRecord.PlayByPlayStyle = 0;
  s.settings.SettingsRecord.GameStatsInPlayByPlay = 1;
  s.settings.SettingsRecord.PhraseVariety = 2;
  s.league.RulesRecord.PeriodsPerGame = 4;
}

}  // namespace
