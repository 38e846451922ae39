// The computer substitution call: its entry checks, its passes and the exit of each pass.
#include "engine/Substitutions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>

#include "session/GameAccess.h"
#include "engine/GameTools.h"
#include "engine/PlayCaches.h"
#include "engine/SubstitutionRules.h"

namespace zo {

namespace {

// A call makes at most this many tired-player moves: each move refills a position, and a
// bench of tired players could otherwise keep swapping with the fresh ones on the court.
constexpr int kMaxTiredMoves = 10;

bool AllTenFilled(const Session& s) {
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p)
      if (OnCourt(s, side, p) == 0) return false;
  return true;
}

int CrunchTime(const Session& s) {
  const Game& g = s.game;
  int flag = 0;
  if (g.Period >= Rules(s).PeriodsPerGame && g.GameClock < 3600) {
    const int m = std::abs(static_cast<int>(g.ScoreMargin));
    if (m <= 10 && g.GameClock < 1200) flag = 1;
    if (m <= 12 && g.GameClock < 3000) flag = 1;
    if (m > 6 && g.GameClock < 100) flag = 0;
    if (m > 9 && g.GameClock < 300) flag = 0;
  }
  return flag;
}

// A one-side call covers both sides when the other side has a player at two positions or a
// fouled-out player on the court.
void SetSidesOfPass(Session& s) {
  Game& g = s.game;
  const int one = g.SubstitutionSide;
  if (one != 1 && one != 2) {
    g.FirstSubstitutionSide = 1;
    g.LastSubstitutionSide = 2;
    return;
  }
  g.FirstSubstitutionSide = g.LastSubstitutionSide = static_cast<std::int16_t>(one);
  const int other = OtherSide(one);
  const int limit = Rules(s).FoulOutLimit;
  bool widen = false;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, other, p);
    if (slot <= 0) continue;
    for (int q = p + 1; q <= 5; ++q)
      if (OnCourt(s, other, q) == slot) widen = true;
    if (limit > 0 && SidePlayer(s, other, slot).Stats[2].PersonalFouls >= limit) widen = true;
  }
  if (widen) {
    g.FirstSubstitutionSide = 1;
    g.LastSubstitutionSide = 2;
    g.SubstitutionSide = 0;
  }
}

// Exit step 14's rebuild: a computer side with a player away from all of his positions starts
// a new pass (the side on defense from an empty court). Only in the first passes of a call.
bool RebuildOutOfPosition(Session& s, const SubstitutionCall& call) {
  Game& g = s.game;
  const bool anyHuman = g.Side(1).HumanCoached() || g.Side(2).HumanCoached();
  if (call.passCount > (anyHuman ? 3 : 6)) return false;
  if (SideTeam(s, 1).TeamType == "C" || SideTeam(s, 2).TeamType == "C") return false;
  for (int side = g.FirstSubstitutionSide; side <= g.LastSubstitutionSide; ++side) {
    if (g.Side(side).HumanCoached()) continue;
    if (call.gridPlaced || g.BlowoutFlag == 1 || g.Play.KeepBallFreeThrows == 1 || IsFreeThrowState(g.GameState))
      continue;
    bool outOfPosition = false;
    for (int p = 1; p <= 5; ++p) {
      const PlayerRecord& player = SidePlayer(s, side, OnCourt(s, side, p));
      if (player.PrimaryPosition != p && player.SecondaryPosition != p && player.SpotPosition != p) outOfPosition = true;
    }
    if (!outOfPosition) continue;
    if (side == g.DefenseSide) g.Side(side).OnCourtLineups.fill(0);
    return true;
  }
  return false;
}

}  // namespace

void SaveCurrentLineups(Session& s) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    for (int p = 1; p <= 5; ++p) gs.PreviousLineups[static_cast<std::size_t>(p)] = gs.OnCourtLineups[static_cast<std::size_t>(p)];
  }
  g.FirstSubstitutionSide = 1;
  g.LastSubstitutionSide = 2;
}

void ComputerSubstitutions(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int periodLength = rules.MinutesPerPeriod * 600;

  if (rules.ManualEntryHumanSubsOnly == 1 && g.ManualEntryMode == 1 && !(g.GameClock >= periodLength && g.Period <= 1))
    return;
  // Nothing changes on the play that ends the period, unless a court position is empty: the
  // calls after a play come once its time is off the clock, so a foul-out on a play as long as
  // the clock left after it would otherwise leave the hole for the next play (free throws at the
  // horn, or the last seconds). Nothing at all once the game is over.
  if (g.GameOver) return;
  if (g.GameClock - g.PlayTime <= 0 && AllTenFilled(s)) return;

  SubstitutionCall call;
  SetSubstitutionCallValues(s, call);
  // Only the players given a why-off flag since the last reset can hold one.
  std::array<std::uint32_t, 3>& flagged = g.Caches.Get().substitutionFlaggedSlots;
  for (int side = 1; side <= 2; ++side) {
    std::uint32_t& slots = flagged[static_cast<std::size_t>(side)];
    auto& players = g.Side(side).Players;
#ifndef NDEBUG
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
      const GamePlayer& gp = players[slot];
      assert(((slots >> slot & 1u) != 0 || (gp.FouledOutFlags == 0 && gp.FoulTroubleFlags == 0 && gp.TiredFlags == 0)) &&
             "a flag set without marking its slot");
    }
#endif
    for (; slots != 0; slots &= slots - 1) {
      GamePlayer& gp = players[static_cast<std::size_t>(std::countr_zero(slots))];
      gp.FouledOutFlags = gp.FoulTroubleFlags = gp.TiredFlags = 0;
    }
  }
  SaveCurrentLineups(s);
  if (g.PlayKind.IsOneOf({"SHOOT2", "SHOOT3", "SHOOT3-2", "SHOOT2-2"}) && AllTenFilled(s)) return;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    if (!gs.ComputerCoached()) continue;
    gs.AutoSubTiredFlags = gs.AutoSubFoulTroubleFlags = gs.UseRotationGridFlags = 1;
  }
  DrawPositionOrder(s, call);
  call.passCount = 0;

  GameView& view = s.gameView();
  for (;;) {
    if (call.passCount < 1000) ++call.passCount;
    if (!g.GameStarted) {  // before the opening tip every pass builds both fives afresh
      g.Side(1).OnCourtLineups.fill(0);
      g.Side(2).OnCourtLineups.fill(0);
      g.SubstitutionSide = 0;
    }
    call.secondHalfRestart = false;
    SetBlowoutFlag(s);
    g.CrunchTimeFlag = static_cast<std::int16_t>(CrunchTime(s));
    g.LineupChanged = false;
    SetSidesOfPass(s);

    RunSubstitutionTriggers(s, call);
    for (int side = g.FirstSubstitutionSide; side <= g.LastSubstitutionSide; ++side) FillSide(s, call, side);

    bool newPass = false;
    for (;;) {  // the exit; a tired-player move runs it again
      g.SubstitutionSide = 0;
      if (g.QuickPlayMode == 0) {
        view.RefreshGameScreen(s);
        view.RefreshCourtPicture();
      }
      if (g.InternetHost && s.services.SendLineup) s.services.SendLineup(s);
      const std::array<decltype(GameSide::OnCourtLineups), 2> sent = {g.Side(1).OnCourtLineups, g.Side(2).OnCourtLineups};
      if (RebuildOutOfPosition(s, call)) {
        newPass = true;
        break;
      }
      for (int side = 1; side <= 2; ++side) SwapForPositionFit(s, call, side);
      bool moved = false;
      for (int side = 1; side <= 2 && !moved && call.tiredMoves < kMaxTiredMoves; ++side) {
        if (!MoveTiredPlayer(s, call, side)) continue;
        moved = true;
        ++call.tiredMoves;
        FillEmptyPositions(s, call, side);
        for (int later = std::max<int>(side + 1, g.FirstSubstitutionSide); later <= g.LastSubstitutionSide; ++later)
          FillSide(s, call, later);
      }
      if (moved) continue;
      for (int side = 1; side <= 2; ++side) CheckPointGuard(s, call, side);
      for (int side = 1; side <= 2; ++side) CheckCentre(s, side);
      // The position fits, the point guard's and the centre's checks can move players after the
      // five were sent: the client must hold the fives the host plays with.
      if (g.InternetHost && s.services.SendLineup &&
          (sent[0] != g.Side(1).OnCourtLineups || sent[1] != g.Side(2).OnCourtLineups))
        s.services.SendLineup(s);
      break;
    }
    if (newPass) continue;

    if (g.SimulateToTarget == "NONE") DescribeLineupChanges(s);
    g.Side(1).QuickSubFlags = g.Side(2).QuickSubFlags = 0;
    if (call.passCount > 100) return;
    if (!AllTenFilled(s)) continue;
    g.LastSubstitutionClock = g.GameClock;
    return;
  }
}

}  // namespace zo
