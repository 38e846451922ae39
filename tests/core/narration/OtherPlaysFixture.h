#pragma once
// The fixture of the tests of the other plays' narration: a narration game with the real
// describers, recognisable phrases and all ten players on court named, a scripted random
// stream that must be used up, and a short way to script a run of draws.
//
//   home (2), "Ashbury" "Foxes" (ASH): 1 "Pryce", 2 "Tolliver", 3 "Lasko", 4 "Ferrand",
//     5 "Dunmore" (6'10", first name "Idris");
//   visitors (1), "Port Calder" "Herons" (POR): 1 "Quennell", 2 "Abernath", 3 "Stoddard",
//     4 "Beckwith", 5 "Hollister" (7'0", first name "Cyrus").
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationRoutines.h"
#include "support/NarrationKit.h"

namespace zo::test {

using Lines = std::vector<std::string>;

// One scripted draw: the value and the range the code must ask for.
struct Draw {
  int value, n;
};
// A phrase lookup taking variant `v` (the phrase variety of a narration game is one
// RandomNumber(20) draw).
constexpr Draw Ph(int v = 1) { return {v, 20}; }

inline void NameOtherPlaysPlayer(Session& s, int side, int slot, const char* first, const char* shortName) {
  PlayerRecord& p = SidePlayer(s, side, slot);
  p.FirstName = first;
  p.ShortName = shortName;
  p.UseFirstNameInPbp = 0;
}

inline void NameOtherPlaysTeam(Session& s, int side, const char* city, const char* nickname,
                               const char* abbreviation) {
  TeamRecord& team = SideTeam(s, side);
  team.City = city;
  team.Nickname = nickname;
  team.Abbreviation = abbreviation;
  team.ArenaName = std::string(city) + " Fieldhouse";
}

inline std::unique_ptr<Session> MakeOtherPlaysGame() {
  auto s = MakeNarrationGame();
  s->services.Narration = DefaultNarrationRoutines();
  NameOtherPlaysPlayer(*s, 2, 2, "Niall", "Tolliver");
  NameOtherPlaysPlayer(*s, 2, 4, "Aldo", "Ferrand");
  NameOtherPlaysPlayer(*s, 1, 1, "Soren", "Quennell");
  NameOtherPlaysPlayer(*s, 1, 2, "Piet", "Abernath");
  NameOtherPlaysPlayer(*s, 1, 3, "Lucan", "Stoddard");
  NameOtherPlaysTeam(*s, 1, "Port Calder", "Herons", "POR");
  NameOtherPlaysTeam(*s, 2, "Ashbury", "Foxes", "ASH");
  auto& ordinals = s->league.Phrases.OrdinalWords;
  for (int k = 1; k < static_cast<int>(ordinals.size()); ++k) {
    const int last = (k % 100 >= 11 && k % 100 <= 13) ? 0 : k % 10;
    ordinals[static_cast<std::size_t>(k)] =
        std::to_string(k) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
  }
  return s;
}

struct OtherPlays : ::testing::Test {
  std::unique_ptr<Session> s = MakeOtherPlaysGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayState& p = g.Play;
  NarrationPlayFlags& f = g.Play.Narration;

  void Draws(std::initializer_list<Draw> draws) {
    for (const Draw& d : draws) rng.N(d.value, d.n);
  }
  PlayerRecord& Player(int side, int slot) { return SidePlayer(*s, side, slot); }
  int Animation(int line) const { return g.Lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(line)]; }

  void TearDown() override { rng.ExpectAllUsed(); }
};

}  // namespace zo::test
