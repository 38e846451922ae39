#include "narration/GameChanges.h"

#include "data/NumText.h"
#include "engine/GameAccess.h"

namespace zo {

namespace {

void AddOne(std::int16_t& count) { count = Saturate<std::int16_t>(count + 1LL); }

}  // namespace

void CountMadeDunk(Session& s) {
  const Game& g = s.game;
  const int slot = g.Play.BallHandlerSlot;
  if (slot < 1 || slot > 30) return;
  PlayerRecord& shooter = SidePlayer(s, g.OffenseSide, slot);
  AddOne(shooter.Stats[1].Dunks);
  AddOne(shooter.Stats[2].Dunks);
}

void RestAllPlayers(Session& s, int benchTenths) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      GamePlayer& gp = g.Player(side, slot);
      gp.BenchTimes = Saturate<std::int16_t>(static_cast<long long>(gp.BenchTimes) + benchTenths);
      gp.PlayerEnergy = 100;
    }
}

void CancelBlock(Session& s) {
  s.game.Play.ShotBlocked = false;
  s.game.Play.BlockerSlot = 0;
}

void MarkAirBall(Session& s) { s.game.Play.AirBall = 1; }

void MarkLobPlay(Session& s) { s.game.Play.LobPlay = 1; }

void RemoveAssist(Session& s) { s.game.Play.AssistedShot = false; }

void SetDefender(Session& s, int slot) { s.game.Play.DefenderSlot = Saturate<std::int16_t>(slot); }

void SetBallHandler(Session& s, int slot, int position) {
  s.game.Play.BallHandlerSlot = Saturate<std::int16_t>(slot);
  s.game.Play.BallHandlerPosition = Saturate<std::uint8_t>(position);
}

void GivePossession(Session& s, int side) {
  if (side != 1 && side != 2) return;
  s.game.OffenseSide = static_cast<std::int16_t>(side);
  s.game.DefenseSide = static_cast<std::int16_t>(OtherSide(side));
}

void AddFastBreakPaintPoints(Session& s) {
  Game& g = s.game;
  if (g.OffenseSide != 1 && g.OffenseSide != 2) return;
  std::int16_t& points = g.Side(g.OffenseSide).FastBreakPaintPoints;
  points = Saturate<std::int16_t>(points + 2LL);
}

void ClearAirBall(Session& s) { s.game.Play.AirBall = 0; }

void ClearPlayCallLeftovers(Session& s) {
  Game& g = s.game;
  g.Play.PassOrigin = {};
  g.QuickPassTarget = 0;
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  g.ForcedPlayerPosition = 0;
  g.CustomPlayCall = 0;
  g.PassOutcomeFlags = {};
}

void CountFreeThrowTaken(Session& s) { AddOne(s.game.FreeThrowsTaken); }

void RetakeFreeThrow(Session& s) {
  std::int16_t& taken = s.game.FreeThrowsTaken;
  taken = Saturate<std::int16_t>(taken - 1LL);
}

void SetLaneViolation(Session& s, int side) {
  Game& g = s.game;
  g.Play.DefensiveLaneViolation = side != 0 && side == g.DefenseSide ? 1 : 0;
  g.Play.OffensiveLaneViolation = side != 0 && side == g.OffenseSide ? 1 : 0;
}

void GiveReboundTo(Session& s, int side) {
  if (side != 1 && side != 2) return;
  s.game.Play.RebounderSide = static_cast<std::int16_t>(side);
}

}  // namespace zo
