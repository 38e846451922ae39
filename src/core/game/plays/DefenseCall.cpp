/*
 * Turns the defense's call into changes on the ball handler's live coverage, decides whether the
 * pressure makes him give the ball up or drive, and then runs the play. The standing coverages are
 * saved before the first change because the call writes straight into the live arrays. The
 * coverage written for the shot kind then feeds the pass-out draws, and the pass-out result
 * decides whose shot kind names the play. A two-man option is applied last and overrides both the
 * ball handler and the kind of play. Control leaves through the injected RunPlay routine on every
 * path.
 */
#include "game/plays/DefenseCall.h"

#include "engine/StandingCoverages.h"
#include "game/plays/PlayChoicesCommon.h"

namespace zo {

namespace {

// The shooter after a pass-out is looked for at most this often; then the pass-out is off.
constexpr int kMaxPassOutSearches = 100;

// The coverage and double-team entries of one shot kind of a player.
struct Covered {
  std::int16_t* coverage = nullptr;
  std::int16_t* doubled = nullptr;
};

// Returns pointers into the player's live record, so writing through them changes his defense at
// once. A kind outside 1 to 3 gives null pointers, which the caller must test before writing.
Covered EntriesOf(GamePlayer& gp, int kind) {
  switch (kind) {
    case 1: return {&gp.InsideCoverages, &gp.InsideDoubleTeams};
    case 2: return {&gp.OutsideCoverages, &gp.OutsideDoubleTeams};
    case 3: return {&gp.ThreeCoverages, &gp.ThreeDoubleTeams};
    default: return {};
  }
}

// The one-play changes are made to the live arrays; the play runner puts the standing ones back.
void SaveStandingDefense(Game& g) {
  // Slot 0 is left out of the save; the loop starts at 1 for both sides.
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    for (int slot = 1; slot < kGameSlots; ++slot) {
      SaveStandingCoverages(gs.Players[static_cast<std::size_t>(slot)]);
    }
    gs.BaseHelpDefenses = gs.HelpDefenses;
  }
}

}  // namespace

void DefensePlayCallChosen(Session& s, int call, const ChoiceRoutines& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide == 2 ? 2 : 1;

  g.ShownLineCount = 0;
  play.ForcedPassFlag = 0;
  play.CalledShotFlag = 1;
  if (g.QuickPlayMode != 1) SaveStandingDefense(g);

  // A slot outside the arrays falls back to 0 so that the lookups below stay in bounds.
  const int handler = play.BallHandlerSlot >= 0 && play.BallHandlerSlot < kGameSlots ? play.BallHandlerSlot : 0;
  const int kind = choices::ShotKindOf(s, handler);
  const Covered his = EntriesOf(g.Player(off, handler), kind);
  bool doubled = false;
  // The call starts from a clean entry: no double team and Normal coverage. With no shot kind
  // nothing is written, and DefenderCoverage keeps its earlier value for the draws below.
  if (his.coverage != nullptr) {
    *his.doubled = 0;
    *his.coverage = kCallNormal;
    // Call codes and coverage values are different scales, so the call can't be stored directly.
    // Foul is call 5 but coverage 6, and Double Team is call 6 but leaves coverage at 3 and sets
    // the separate double-team entry.
    switch (call) {
      case kCallOff: *his.coverage = 1; break;
      case kCallLoose: *his.coverage = 2; break;
      case kCallTight: *his.coverage = 4; break;
      case kCallFoul: *his.coverage = 6; break;
      case kCallDoubleTeam: *his.doubled = 1; break;
      default: break;
    }
    play.DefenderCoverage = *his.coverage;
    doubled = *his.doubled == 1;
  }

  // Pressure on the ball handler may make him pass out to a teammate.
  const int passing = SidePlayer(s, off, handler).PassingRating;
  bool passOut = false;
  // A good passer escapes more often: with passing 7, a tight draw of 1 and a pass draw of 6 turn
  // the pass-out on.
  if (play.DefenderCoverage == 4) {
    const int tightDraw = rng.RandomNumber(2);
    const int passDraw = rng.RandomNumber(9);
    if (tightDraw == 1 && passing > passDraw) passOut = true;
  }
  if (doubled) {
    const int doubleDraw = rng.RandomNumber(10);
    if (doubleDraw < 10) {
      const int passDraw = rng.RandomNumber(10);
      const int luckDraw = rng.RandomNumber(3);
      if (passing >= passDraw || luckDraw == 1) passOut = true;
    }
  }
  {
    const int coverageDraw = rng.RandomNumber(2);
    if (play.DefenderCoverage > coverageDraw && play.BallHandlerSlot > 0) {
      const int luckDraw = rng.RandomNumber(20);
      const int passDraw = rng.RandomNumber(9);
      const int chanceDraw = rng.RandomNumber(5);
      if ((chanceDraw == 1 && passing > passDraw) || luckDraw == 1) passOut = true;
    }
  }
  if (passOut) {
    play.ForcedPassFlag = 1;
    play.ForcedPasserSlot = play.BallHandlerSlot;
  }
  // A Loose call takes back most pass-outs won above, so this has to follow all the pressure
  // draws.
  const int looseDraw = rng.RandomNumber(10);
  if (call == kCallLoose && looseDraw < 10) {
    play.ForcedPassFlag = 0;
    play.ExtraPassCalled = 0;
  }
  // Only a called play with a partner but no two-man option lets the pass-out stand.
  if (play.PlayOptionHandler > 0 || (play.PlayOptionHandler == 0 && play.PlayOptionPartner == 0) ||
      play.ExtraPassCalled == 1)
    play.ForcedPassFlag = 0;

  if (play.ForcedPassFlag == 1) {
    play.CalledShotFlag = 0;
    // The search may replace the ball handler, so his slot and position are kept here to be put
    // back if nobody else is found.
    const int passer = play.BallHandlerSlot;
    const std::uint8_t passerPosition = play.BallHandlerPosition;
    play.ForcedPasserSlot = static_cast<std::int16_t>(passer);
    if (choices::FindShooterOtherThan(s, r, passer, kMaxPassOutSearches)) {
      if (g.SimulateToTarget != "NONE" || g.QuickPlayMode == 1) s.gameView().DisplayCourtPlayers(s);
    } else {
      // Nobody else could take the shot: the pass-out is off and he keeps the ball.
      play.ForcedPassFlag = 0;
      play.ForcedPasserSlot = 0;
      play.CalledShotFlag = 1;
      play.BallHandlerSlot = static_cast<std::int16_t>(passer);
      play.BallHandlerPosition = passerPosition;
    }
  }

  // After a pass-out the slot is the new shooter's, so the kind follows his shot and not the
  // passer's. BURN and HOLD BALL were settled by the offense and must survive.
  if (g.PlayKind != "BURN" && g.PlayKind != "HOLD BALL") choices::PlayKindFromShotKind(s, play.BallHandlerSlot);

  // The product is 0 when either half of the two-man option is missing.
  if (!doubled && play.ForcedPassFlag == 0 && play.PlayOptionHandler * play.PlayOptionPartner == 0) {
    if (call == kCallOff || call == kCallLoose) {
      const int driveDraw = rng.RandomNumber(call == kCallOff ? 10 : 3);
      if (driveDraw == 1 && g.PlayKind == "OUTSIDE") choices::Run(r.CalculateShotSelectionWeight, s);
    } else if (call == kCallTight && g.PlayKind == "OUTSIDE") {
      choices::Run(r.CalculateShotSelectionWeight, s);
    }
  }

  // This must come after the kind was taken from the shot, or the DRIVE set here would be
  // overwritten.
  if (play.PlayOptionHandler > 0) {
    play.BallHandlerPosition = static_cast<std::uint8_t>(play.PlayOptionHandler);
    play.BallHandlerSlot = static_cast<std::int16_t>(choices::SlotAt(s, off, play.PlayOptionHandler));
    g.PlayKind = "DRIVE";
  }
  choices::Run(r.RunPlay, s);
}

}  // namespace zo
