#pragma once
// Small stand-ins for the shooter choice and the outcome branches of the play runner (the
// recorder scores what they decide), so a game loop test controls how plays end. They draw
// from the session's random stream, so a seed still decides the whole game.
#include "session/Session.h"
#include "session/GameAccess.h"

namespace zo::test {

struct OutcomeStandIns {
  bool scoreInRegulation = true;  // false: no points before overtime (a tied regulation)
  bool fouls = true;              // personal fouls with two free throws, else turnovers
};

inline void InstallOutcomeStandIns(Session& s, OutcomeStandIns options = {}) {
  EngineServices& sv = s.services;
  sv.FindShooter = [](Session& ss) {
    Game& g = ss.game;
    const int p = ss.rng().RandomNumber(5);
    g.Play.BallHandlerPosition = static_cast<std::uint8_t>(p);
    g.Play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(ss, g.OffenseSide, p));
    const int kind = g.Player(g.OffenseSide, g.Play.BallHandlerSlot).ShotKinds;
    if (g.GameState == "OFFENSE") g.PlayKind = kind == 1 ? "INSIDE" : kind == 3 ? "THREE" : "OUTSIDE";
  };
  sv.ShotResult = [options](Session& ss) {
    Game& g = ss.game;
    const bool three = g.PlayKind == "THREE";
    const float r = ss.rng().Next();
    const bool scoring = options.scoreInRegulation || g.Period > Rules(ss).PeriodsPerGame;
    if (scoring && r < (three ? 0.36f : 0.5f)) {
      g.ResultCode = three ? "G3" : "G";  // the recorder scores it
      return;
    }
    g.ResultCode = "REB";
    const float b = ss.rng().Next();
    g.Play.RebounderSide = b < 0.72f ? g.DefenseSide : g.OffenseSide;
  };
  sv.TurnoverResult = [](Session& ss) { ss.game.ResultCode = "TO"; };
  sv.PersonalFoulResult = [options](Session& ss) { ss.game.ResultCode = options.fouls ? "F2" : "TO"; };
  sv.DoubleFoulResult = [](Session& ss) { ss.game.ResultCode = "TO"; };
  sv.FreeThrowResult = [options](Session& ss) {
    Game& g = ss.game;
    const float r = ss.rng().Next();
    const bool scoring = options.scoreInRegulation || g.Period > Rules(ss).PeriodsPerGame;
    if (scoring && r < 0.75f) {
      g.ResultCode = "FTG";  // the recorder scores it
    } else if (g.PlayKind == "SHOOT1") {
      g.ResultCode = "REB";
      g.Play.RebounderSide = g.DefenseSide;
    } else {
      g.ResultCode = "FTM";
    }
  };
}

}  // namespace zo::test
