#pragma once
// The lineup checks the game screen's handlers share.
#include <string>

#include "data/NumText.h"
#include "session/GameAccess.h"

namespace zo {

// Whether `slot` of `side` stands at one of the five court positions.
inline bool OnTheCourt(const Session& s, int side, int slot) {
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) return true;
  return false;
}

// Every court position holds a player, and nobody stands at two.
inline bool ValidLineup(const Session& s, int side) {
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, side, p);
    if (slot == 0) return false;
    for (int q = p + 1; q <= 5; ++q)
      if (OnCourt(s, side, q) == slot) return false;
  }
  return true;
}

// "First Last", both trimmed.
inline std::string PlayerName(const Session& s, int side, int slot) {
  const PlayerRecord& p = SidePlayer(s, side, slot);
  return Trim(p.FirstName) + " " + Trim(p.LastName);
}

}  // namespace zo
