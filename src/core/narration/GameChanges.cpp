/*
 * Writes the narration's changes into the game held by a Session: statistics, fouls, possession,
 * the shot clock, rest and the state of the current play. Nearly all of it is small functions that
 * edit s.game in place and return nothing, so a caller sees the effect on its next read. Counts
 * that could outgrow their field pass through Saturate before they are stored, and several
 * functions that index by side or slot silently ignore numbers outside 1..2 or 1..30.
 * BallHandlerStandIn differs: it swaps values in for its lifetime, and its destructor puts the
 * saved ones back.
 */
#include "narration/GameChanges.h"

#include <algorithm>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// The sum is made in long long, so a full counter reaches Saturate as 32768 and is narrowed there
// instead of by a plain cast.
void AddOne(std::int16_t& count) { count = Saturate<std::int16_t>(count + 1LL); }

}  // namespace

void CountMadeDunk(Session& s) {
  const Game& g = s.game;
  const int slot = g.Play.BallHandlerSlot;
  // A slot outside 1..30 names no roster player, so the dunk goes uncounted.
  if (slot < 1 || slot > 30) return;
  PlayerRecord& shooter = SidePlayer(s, g.OffenseSide, slot);
  AddOne(shooter.Stats[1].Dunks);
  AddOne(shooter.Stats[2].Dunks);
}

void RestAllPlayers(Session& s, int benchTenths) {
  Game& g = s.game;
  // Every slot asked in turn: the engine's kept list of the own players is above this layer,
  // and a rest comes at a stoppage only.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      GamePlayer& gp = g.Player(side, slot);
      // Bench time accumulates while energy is set outright, so a second call adds the time again
      // but leaves energy at 100. FatigueTimes is not touched here, unlike in
      // RestPlayersForStoppage.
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

// AssisterSlot keeps its value; ClearAssister drops the player as well.
void RemoveAssist(Session& s) { s.game.Play.AssistedShot = false; }

void SetDefender(Session& s, int slot) { s.game.Play.DefenderSlot = Saturate<std::int16_t>(slot); }

void SetBallHandler(Session& s, int slot, int position) {
  s.game.Play.BallHandlerSlot = Saturate<std::int16_t>(slot);
  s.game.Play.BallHandlerPosition = Saturate<std::uint8_t>(position);
}

void ClearAssister(Session& s) {
  s.game.Play.AssistedShot = false;
  s.game.Play.AssisterSlot = 0;
}

void MarkDriveShot(Session& s) { s.game.Play.DriveShot = 1; }

void ClearLobPlay(Session& s) { s.game.Play.LobPlay = 0; }

BallHandlerStandIn::BallHandlerStandIn(Session& s, int slot, int position, std::string_view name,
                                       std::string_view playKind)
    : s_(s), slot_(s.game.Play.BallHandlerSlot), defenderSlot_(s.game.Play.DefenderSlot),
      position_(s.game.Play.BallHandlerPosition), name_(s.game.Play.BallHandlerName),
      defenderName_(s.game.Play.DefenderName), playKind_(s.game.PlayKind) {
  Game& g = s.game;
  SetBallHandler(s, slot, position);
  g.Play.BallHandlerName.assign(name);
  g.PlayKind = playKind;
  // The defender comes from the matchup table: at position 2 with CurrentMatchups[2] equal to 4,
  // OnCourt gives the slot of the defense's player at 4. A position or matchup outside 1..5 leaves
  // 0, nobody.
  int defender = 0;
  if (position >= 1 && position <= 5) {
    const int guard = g.Side(g.DefenseSide).CurrentMatchups[static_cast<std::size_t>(position)];
    if (guard >= 1 && guard <= 5) defender = OnCourt(s, g.DefenseSide, guard);
  }
  SetDefender(s, defender);
}

BallHandlerStandIn::~BallHandlerStandIn() {
  Game& g = s_.game;
  SetBallHandler(s_, slot_, position_);
  g.Play.BallHandlerName = name_;
  g.PlayKind = playKind_;
  SetDefender(s_, defenderSlot_);
  g.Play.DefenderName = defenderName_;
}

void GivePossession(Session& s, int side) {
  // Any other side leaves the possession as it was. Both fields are set together, so offense and
  // defense stay opposite.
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
  g.Play.PassTurnover = 0;
  g.Play.PassFoul = 0;
}

void CountFreeThrowTaken(Session& s) { AddOne(s.game.FreeThrowsTaken); }

void RetakeFreeThrow(Session& s) {
  std::int16_t& taken = s.game.FreeThrowsTaken;
  taken = Saturate<std::int16_t>(taken - 1LL);
}

void SetLaneViolation(Session& s, int side) {
  Game& g = s.game;
  // Both flags are written on each call, so an earlier violation never lingers. With DefenseSide 2
  // and OffenseSide 1, side 2 gives 1 and 0, side 1 gives 0 and 1, and side 0 clears both.
  g.Play.DefensiveLaneViolation = side != 0 && side == g.DefenseSide ? 1 : 0;
  g.Play.OffensiveLaneViolation = side != 0 && side == g.OffenseSide ? 1 : 0;
}

void GiveReboundTo(Session& s, int side) {
  if (side != 1 && side != 2) return;
  s.game.Play.RebounderSide = static_cast<std::int16_t>(side);
}


// ---- fouls, turnovers, the clocks and the next possession ----

namespace {

bool IsSide(int side) { return side == 1 || side == 2; }
bool IsSlot(int slot) { return slot >= 1 && slot <= 30; }

}  // namespace

void ChargeDoubleFoul(Session& s, int side, int slot, std::string_view name) {
  if (!IsSide(side)) return;
  Game& g = s.game;
  GameSide& gs = g.Side(side);
  // The team foul is counted before the slot is looked at, so a slot outside 1..30 still costs the
  // team a foul and gets its name noted, but no player is charged.
  gs.TeamFouls = Saturate<std::uint8_t>(gs.TeamFouls + 1LL);
  if (IsSlot(slot)) AddOne(SidePlayer(s, side, slot).Stats[2].PersonalFouls);
  const int row = std::clamp<int>(g.GameEventCount, 0, kGameEventRows);
  std::string& detail = g.GameEventLog[static_cast<std::size_t>(row)].Detail;
  // Trailing blanks go first, so that the note follows the text directly and not the padding.
  const std::size_t kept = RTrimView(detail).size();
  detail.resize(kept);
  detail += " F:";
  detail += name;
  // The detail is held to 25 characters, cut from the right: after 10 kept characters and the 3 of
  // the marker, 12 are left for the name.
  detail.resize(LeftView(detail, 25).size());
}

void ChargeLostBall(Session& s, int side, int slot) {
  if (!IsSide(side) || !IsSlot(slot)) return;
  AddOne(SidePlayer(s, side, slot).Stats[2].Turnovers);
  AddOne(s.game.Player(side, slot).CurrentPeriodTurnovers);
}

// The clock runs in tenths of a second, so a 24 second rule is stored as 240.
void ResetShotClock(Session& s) { s.game.ShotClock = Saturate<std::int16_t>(Rules(s).ShotClockSeconds * 10LL); }

void SetShotClockResetDue(Session& s, bool due) { s.game.Play.OutOfBoundsChangesPossession = due ? 1 : 0; }

void SetInboundSpot(Session& s, int spot) { s.game.InboundSpot = Saturate<std::int16_t>(spot); }

void SetJumpBallPlayer(Session& s, int side, int slot) {
  if (IsSide(side)) s.game.Side(side).JumpBallPlayers = Saturate<std::int16_t>(slot);
}

void SetBallHandlerSlot(Session& s, int slot) { s.game.Play.BallHandlerSlot = Saturate<std::int16_t>(slot); }

void SetPlayBallHandler(Session& s, int slot) { s.game.Play.PlayBallHandler[0] = Saturate<std::int16_t>(slot); }

void SetComplainingPlayer(Session& s, int side, int slot) {
  s.game.ComplainingPlayerSide = Saturate<std::int16_t>(side);
  s.game.ComplainingPlayerSlot = Saturate<std::int16_t>(slot);
}

void SetTechnicalPending(Session& s, bool pending) { s.game.TechnicalPending = pending ? 1 : 0; }

void CountWordExchange(Session& s) { AddOne(s.game.WordsExchangedCount); }

void RestPlayersForStoppage(Session& s, int tenths) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {  // as RestAllPlayers
      if (!IsOwnPlayer(s, side, slot)) continue;
      GamePlayer& gp = g.Player(side, slot);
      // With 50 tenths, a fatigue of 80 drops to 30 and bench time stays put. A fatigue of 30
      // stops at 0, and the player then gets the whole 50 as bench time, not just the 20 left
      // over.
      gp.FatigueTimes = Saturate<std::int16_t>(std::max<long long>(0, gp.FatigueTimes - static_cast<long long>(tenths)));
      if (gp.FatigueTimes == 0) gp.BenchTimes = Saturate<std::int16_t>(static_cast<long long>(gp.BenchTimes) + tenths);
    }
}

void SetPlayKind(Session& s, std::string_view kind) { s.game.PlayKind = kind; }

void SetGameState(Session& s, std::string_view state) { s.game.GameState = state; }

void SetOffensiveReboundReset(Session& s, bool reset) {
  Game& g = s.game;
  g.Play.OffensiveReboundReset = reset ? 1 : 0;
  if (!reset) return;
  g.Play.BallPassedOut = 1;
  g.SecondChancePending = 1;
}

void MarkOffenseRegainedBall(Session& s) {
  Game& g = s.game;
  g.MoveUpFlags[0] = 0;
  g.Play.OffenseRegainedBall = 1;
}

void MarkMoveUpStolen(Session& s) { s.game.MoveUpStolen = 1; }

}  // namespace zo
