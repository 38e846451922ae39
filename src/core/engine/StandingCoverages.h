#pragma once
// The standing copies of a player's coverages and double teams: a one-play change is made to
// the live values, and the play runner puts the standing ones back after the play.
#include "session/Game.h"

namespace zo {

inline void SaveStandingCoverages(GamePlayer& gp) {
  gp.BaseInsideCoverages = gp.InsideCoverages;
  gp.BaseOutsideCoverages = gp.OutsideCoverages;
  gp.BaseThreeCoverages = gp.ThreeCoverages;
  gp.BaseInsideDoubleTeams = gp.InsideDoubleTeams;
  gp.BaseOutsideDoubleTeams = gp.OutsideDoubleTeams;
  gp.BaseThreeDoubleTeams = gp.ThreeDoubleTeams;
}

}  // namespace zo
