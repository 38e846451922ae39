#pragma once
// The narration test game with all ten players on court named and both teams' names set, for
// the tests of steals, passes, two-man plays, runs and clock remarks.
//
//   home (2), on offense:  1 Pryce, 2 Tillery, 3 Lasko, 4 Wexford, 5 Dunmore ("Ashbury",
//                          nickname "Foxes", second form "Red Foxes")
//   visitors (1):          1 Abernath, 2 Brightwell, 3 Corrigan, 4 Beckwith, 5 Hollister
//                          ("Port Calder", nickname "Herons")
// Court positions are the slots; every defender guards the man at his own position.
#include <memory>

#include "session/GameAccess.h"
#include "support/NarrationKit.h"

namespace zo::test {

inline void NameCourtPlayer(Session& s, int side, int slot, const char* first, const char* shortName) {
  PlayerRecord& p = SidePlayer(s, side, slot);
  p.FirstName = first;
  p.ShortName = shortName;
  p.UseFirstNameInPbp = 0;
}

inline std::unique_ptr<Session> MakeCourtGame() {
  auto s = MakeNarrationGame();
  NameCourtPlayer(*s, 2, 2, "Milo", "Tillery");
  NameCourtPlayer(*s, 2, 4, "Anselm", "Wexford");
  NameCourtPlayer(*s, 1, 1, "Dario", "Abernath");
  NameCourtPlayer(*s, 1, 2, "Fitz", "Brightwell");
  NameCourtPlayer(*s, 1, 3, "Loren", "Corrigan");
  TeamRecord& visitors = SideTeam(*s, 1);
  visitors.City = "Port Calder";
  visitors.Nickname = "Herons";
  TeamRecord& home = SideTeam(*s, 2);
  home.City = "Ashbury";
  home.Nickname = "Foxes";
  s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[2])].AlternateNickname = "Red Foxes";
  s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[1])].AlternateNickname = "";
  return s;
}

}  // namespace zo::test
