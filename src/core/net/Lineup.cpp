/*
 * Builds, sends, checks and stores the three messages that keep the fives and the substitution
 * plan alike in both copies. Each kind follows one path: a record is filled from the game, framed
 * and sent, and on the other side its payload is checked for range before the receiver decodes it
 * again and stores it. The range checks look at the bytes alone; whether a client's five fits the
 * game at this moment is decided later, against the host's own state. Records count sides,
 * positions and slots from 0, the game from 1, so `At` with an offset appears at each crossing.
 */
#include "net/Lineup.h"

#include <algorithm>

#include "engine/Substitutions.h"
#include "net/HeadToHead.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::net {

namespace {

// The name must be one `FindFrameKind` knows, because its result is dereferenced at once.
const FrameKind& LineupKind() { return *FindFrameKind("LINEUP"); }
const FrameKind& ClientLineupKind() { return *FindFrameKind("CLIENT-LINEUP"); }
const FrameKind& RotationKind() { return *FindFrameKind("ROTATION"); }

bool IsSide(int side) { return side == 1 || side == 2; }

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The screen's refresh redraws the information panel with it.
void Redraw(Session& s) { s.gameView().RefreshGameScreen(s); }

// A player the client may send on: one of the side's own, neither ejected nor fouled out nor
// hurt in this game.
bool MayPlay(const Session& s, int side, int slot) {
  // The range test stands first so that a slot outside 1 to 30 never reaches the lookups.
  if (slot < 1 || slot > 30 || !IsOwnPlayer(s, side, slot)) return false;
  const GamePlayer& gp = s.game.Player(side, slot);
  if (gp.EjectedFlags != 0 || gp.InGameInjuries != 0) return false;
  const int limit = Rules(s).FoulOutLimit;
  // A limit of 0 means nobody fouls out. With a limit of 6, a player with five fouls may play and
  // one with six may not.
  return limit == 0 || SidePlayer(s, side, slot).Stats[2].PersonalFouls < limit;
}

}  // namespace

// ---- LINEUP ----

LineupRecord LineupOf(const Session& s) {
  LineupRecord r;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) r.OnCourt[At(side - 1)][At(p - 1)] = Byte(OnCourt(s, side, p));
  return r;
}

std::string LineupFrame(const Session& s) { return BuildFrame(LineupKind(), PayloadImage(LineupKind(), LineupOf(s))); }

void SendLineup(Session& s, HeadToHead& link) {
  if (!s.game.InternetHost || s.game.SimulateToTarget != "NONE") return;
  link.Send(LineupFrame(s));
}

bool ValidLineupPayload(std::string_view payload) {
  const LineupRecord r = PayloadRecord<LineupRecord>(LineupKind(), payload);
  // Slot 0 passes, so a five with an empty position is accepted here.
  for (const auto& five : r.OnCourt)
    if (std::any_of(five.begin(), five.end(), [](std::uint8_t slot) { return slot > 30; })) return false;
  return true;
}

void ReceiveLineup(Session& s, std::string_view payload) {
  const LineupRecord r = PayloadRecord<LineupRecord>(LineupKind(), payload);
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) g.Side(side).OnCourtLineups[At(p)] = r.OnCourt[At(side - 1)][At(p - 1)];
  // Sides are given out only while nobody has the ball, so a line-up that arrives later in the
  // game leaves possession alone.
  if (g.OffenseSide == 0) {
    g.OffenseSide = 1;
    g.DefenseSide = 2;
  }
  Redraw(s);
}

// ---- CLIENT-LINEUP ----

ClientLineupRecord ClientLineupOf(const Session& s) {
  const Game& g = s.game;
  ClientLineupRecord r;
  const int side = g.PromptedSide;
  // When no side is prompted the five and the switches stay 0; the free-throw substitute is filled
  // in either way.
  if (IsSide(side)) {
    const GameSide& gs = g.Side(side);
    for (int p = 1; p <= 5; ++p) r.OnCourt[At(p - 1)] = Byte(OnCourt(s, side, p));
    r.AutoSubTired = Byte(gs.AutoSubTiredFlags);
    r.AutoSubFoulTrouble = Byte(gs.AutoSubFoulTroubleFlags);
    r.UseRotationGrid = Byte(gs.UseRotationGridFlags);
  }
  r.FreeThrowSubstitute = Byte(g.FreeThrowSubstitute);
  return r;
}

std::string ClientLineupFrame(const ClientLineupRecord& record) {
  return BuildFrame(ClientLineupKind(), PayloadImage(ClientLineupKind(), record));
}

void SendClientLineup(Session& s, HeadToHead& link) {
  if (!s.game.InternetClient) return;
  link.Send(ClientLineupFrame(ClientLineupOf(s)));
}

bool ValidClientLineup(std::string_view payload) {
  const ClientLineupRecord r = PayloadRecord<ClientLineupRecord>(ClientLineupKind(), payload);
  if (std::any_of(r.OnCourt.begin(), r.OnCourt.end(), [](std::uint8_t slot) { return slot > 30; })) return false;
  if (r.FreeThrowSubstitute > 30) return false;
  return r.AutoSubTired <= 1 && r.AutoSubFoulTrouble <= 1 && r.UseRotationGrid <= 1;
}

ClientLineupAnswer CheckClientLineup(const Session& s, const ClientLineupRecord& r) {
  const Game& g = s.game;
  // The side comes from the host's own state, not from the message, so a client cannot name the
  // side it changes.
  const int side = g.RemoteClientSide;
  // The client's coach changes his five only at his own bench decision.
  if (!IsSide(side) || g.PromptedSide != side || g.ClientBenchPanelDue != 1) return ClientLineupAnswer::NotDue;
  // The first fault found from position 1 onward is the answer: 3, 7, 3, 0, 5 gives `SlotTwice`,
  // because slot 3 is compared with all later positions before the empty fourth is reached.
  for (std::size_t p = 0; p < 5; ++p) {
    if (r.OnCourt[p] == 0) return ClientLineupAnswer::EmptyPosition;
    for (std::size_t q = p + 1; q < 5; ++q)
      if (r.OnCourt[q] == r.OnCourt[p]) return ClientLineupAnswer::SlotTwice;
    if (!MayPlay(s, side, r.OnCourt[p])) return ClientLineupAnswer::MayNotPlay;
  }
  if (r.FreeThrowSubstitute != 0 && !MayPlay(s, side, r.FreeThrowSubstitute)) return ClientLineupAnswer::MayNotPlay;
  return ClientLineupAnswer::Taken;
}

ClientLineupAnswer ReceiveClientLineup(Session& s, std::string_view payload) {
  const ClientLineupRecord r = PayloadRecord<ClientLineupRecord>(ClientLineupKind(), payload);
  const ClientLineupAnswer answer = CheckClientLineup(s, r);
  // Leaving before the first write keeps the five, the switches and the substitute together: all
  // are stored or none.
  if (answer != ClientLineupAnswer::Taken) return answer;
  Game& g = s.game;
  GameSide& gs = g.Side(g.RemoteClientSide);
  for (int p = 1; p <= 5; ++p) gs.OnCourtLineups[At(p)] = r.OnCourt[At(p - 1)];
  g.FreeThrowSubstitute = r.FreeThrowSubstitute;
  gs.AutoSubFoulTroubleFlags = r.AutoSubFoulTrouble;
  gs.AutoSubTiredFlags = r.AutoSubTired;
  gs.UseRotationGridFlags = r.UseRotationGrid;
  Redraw(s);
  return answer;
}

// ---- ROTATION ----

RotationRecord RotationOf(const Session& s, int side) {
  RotationRecord r;
  if (!IsSide(side)) return r;
  // The record puts the slot last, while the game keeps a grid per player. Slot 12 at position 2
  // of the first slice goes to `Grid[0][1][11]`, byte 41 of the payload.
  for (int slot = 1; slot <= 30; ++slot) {
    const PlayerRecord& player = SidePlayer(s, side, slot);
    for (int g = 0; g < kRotationSlices; ++g)
      for (int k = 0; k < 5; ++k) r.Grid[At(g)][At(k)][At(slot - 1)] = player.RotationGrid[At(g)][At(k)];
    for (int k = 0; k < 5; ++k) r.Depth[At(k)][At(slot - 1)] = player.DepthChart[At(k)];
  }
  return r;
}

std::string RotationFrame(const RotationRecord& record) {
  return BuildFrame(RotationKind(), PayloadImage(RotationKind(), record));
}

void SendRotation(Session& s, HeadToHead& link) {
  if (!s.game.InternetClient || !IsSide(s.game.LocalSide)) return;
  link.Send(RotationFrame(RotationOf(s, s.game.LocalSide)));
}

bool ValidRotation(std::string_view payload) {
  const RotationRecord r = PayloadRecord<RotationRecord>(RotationKind(), payload);
  for (const auto& slice : r.Grid)
    for (const auto& position : slice)
      for (std::uint8_t cell : position)
        if (cell > kMaxRotationCell) return false;
  for (const auto& position : r.Depth)
    for (std::uint8_t rank : position)
      if (rank > kMaxDepthRank) return false;
  return true;
}

bool RotationAppliesInState(std::string_view state) {
  static constexpr std::array<std::string_view, 10> kStates = {
      "FREETHROW-WAIT",  "FREETHROW-SHOOT", "DEADBALL-DEFENSE", "DEADBALL-OFFENSE", "TIMEOUT-DEFENSE",
      "TIMEOUT-OFFENSE", "QUARTER-DEFENSE", "QUARTER-OFFENSE",  "JUMPBALL-1",       "JUMPBALL-2"};
  // The state has to match a listed name exactly; any other state makes the plan wait.
  return std::find(kStates.begin(), kStates.end(), state) != kStates.end();
}

bool ReceiveRotation(Session& s, std::string_view payload) {
  const RotationRecord r = PayloadRecord<RotationRecord>(RotationKind(), payload);
  Game& g = s.game;
  const int side = g.RemoteClientSide;
  // False here means nothing was stored, while false at the end means the plan was stored but not
  // applied yet.
  if (!IsSide(side)) return false;
  const bool now = RotationAppliesInState(g.GameState.view()) || g.Play.AfterTimeout == 1 || !g.GameStarted;
  g.SubstitutionSide = static_cast<std::int16_t>(side);
  // This must come before the substitutions below, which may change the five that is to be saved.
  if (now) SaveCurrentLineups(s);
  for (int slot = 1; slot <= 30; ++slot) {
    PlayerRecord& player = SidePlayer(s, side, slot);
    for (int slice = 0; slice < kRotationSlices; ++slice)
      for (int k = 0; k < 5; ++k) player.RotationGrid[At(slice)][At(k)] = r.Grid[At(slice)][At(k)][At(slot - 1)];
    for (int k = 0; k < 5; ++k) player.DepthChart[At(k)] = r.Depth[At(k)][At(slot - 1)];
  }
  GameSide& gs = g.Side(side);
  // The switch is forced on only for this one rebuild and then put back, so receiving a plan does
  // not change whether the client's side uses its grid afterwards.
  const std::int16_t ownSwitch = gs.UseRotationGridFlags;
  gs.UseRotationGridFlags = 1;
  // With no substitution service set the rebuild is skipped, yet the result is still true.
  if (now && s.services.ComputerSubstitutions) s.services.ComputerSubstitutions(s);
  gs.UseRotationGridFlags = ownSwitch;
  return now;
}

}  // namespace zo::net
