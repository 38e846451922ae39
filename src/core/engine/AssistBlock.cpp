#include "engine/AssistBlock.h"

#include <algorithm>

#include "engine/LocalDraws.h"
#include "engine/ResolutionCommon.h"
#include "narration/NarrationContext.h"

namespace zo {

using namespace resolution;

namespace {

// Both pass decisions stay out of a play whose passing is already settled or that is no
// half-court possession.
bool PassAlreadySettled(const Game& g) {
  const PlayState& p = g.Play;
  return p.LobPassMade != 0 || p.LobReceiverPosition != 0 || p.PlayOptionHandler != 0 || p.InboundsPlay != 0 ||
         g.MoveUpFlags[1] != 0 || p.PassTurnover != 0 || p.PassFoul != 0;
}

// A drive-and-dish search normally ends within a few tries (each further try has 8 chances
// in 10); this bound only stops a random source that never ends it.
constexpr int kMaxDishTries = 1000;

}  // namespace

void FindInsideAssist(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (PassAlreadySettled(g)) return;
  const int off = g.OffenseSide;
  const int handlerSlot = PlayerSlot(play.BallHandlerSlot);
  const int passerSlot = PlayerSlot(play.AssisterSlot);
  if (!(g.Player(off, handlerSlot).ShotKinds == 1 && g.Player(off, passerSlot).ShotKinds >= 2 && g.PlayKind == "INSIDE" &&
        play.AssisterPosition > 0 && play.AssisterSlot > 0 && play.BallHandlerPosition != 0 &&
        play.BallHandlerPosition != play.AssisterPosition))
    return;

  const PlayerRecord& passer = SidePlayer(s, off, passerSlot);
  const PlayerRecord& finisher = SidePlayer(s, off, handlerSlot);
  RandomSource& rng = s.rng();
  int r5 = rng.RandomNumber(5);
  int r2 = rng.RandomNumber(2);
  int r4 = rng.RandomNumber(4);
  int r3 = rng.RandomNumber(3);
  bool canPass = passer.PassingRating >= 3 + r5 ||
                 (passer.PassingRating >= 3 + r4 && r2 == 1 && finisher.DunkRating >= 7 + r3);
  if (!canPass) return;
  int finish = rng.RandomNumber(5);
  if (finisher.DunkRating < 5 + finish) return;

  if (int pos = CourtPositionOf(s, off, passerSlot); pos != 0) play.AssisterPosition = static_cast<std::int16_t>(pos);
  play.PassOrigin[0] = play.AssisterPosition;
  play.LobPassMade = 1;
  play.LobReceiverPosition = play.BallHandlerPosition;
  play.AssistedShot = true;
  play.AssisterName.assign(CourtSurname(s, off, passerSlot));
  play.PassNamed = 1;
}

namespace {

// FindDriveAssist's search, drawing from `rng` (the source, or a stretch of its stream).
template <class Rng>
void DriveAssist(Session& s, Rng& rng) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int off = g.OffenseSide;
  const int handlerSlot = PlayerSlot(play.BallHandlerSlot);
  const PlayerRecord& handler = SidePlayer(s, off, handlerSlot);

  // Does the driver look for a teammate? Only on a drive: on another play the draws are made
  // but nobody reads them.
  bool looking = false;
  if (g.PlayKind == "DRIVE") {
    const int passing = handler.PassingRating;
    const int r10 = rng.RandomNumber(10);
    const int firstCoin = rng.RandomNumber(2);
    const int r3 = rng.RandomNumber(3);
    const int r5 = rng.RandomNumber(5);
    const int secondCoin = rng.RandomNumber(2);
    looking = passing >= r10 || (passing >= 3 + r3 && firstCoin == 1) || (passing >= 5 + r5 && secondCoin == 1);
  } else {
    SkipNumbers(rng, {10, 2, 3, 5, 2});
  }

  for (int tries = 0; looking && tries < kMaxDishTries; ++tries) {
    int k = rng.RandomNumber(5);
    int target = OnCourt(s, off, k);
    bool success = false;
    if (target != play.BallHandlerSlot) {
      int a = rng.RandomNumber(3);
      int b = rng.RandomNumber(2);
      int c = rng.RandomNumber(3);
      int e = rng.RandomNumber(2);
      int f = rng.RandomNumber(3);
      int shotKind = g.Player(off, PlayerSlot(target)).ShotKinds;
      int open = play.OpenLevels[static_cast<std::size_t>(k)];
      bool accepted = shotKind == 1 || (shotKind == 2 && a == 1) || open >= f || (open >= e && k >= 2 + b && c == 1);
      if (accepted) {
        int r8 = rng.RandomNumber(8);
        success = SidePlayer(s, off, PlayerSlot(target)).InsideRating >= 2 + r8;
      }
      // An offensive foul ends the play before any pass.
      if (g.ResultCode == "OF") success = false;
    }
    if (success) {
      play.PlayOptionHandler = play.BallHandlerPosition;
      play.PlayOptionPartner = static_cast<std::int16_t>(k);
      break;
    }
    int again = rng.RandomNumber(10);
    looking = again <= 8;
  }

  // The passer may drive before he passes.
  int outsideDraw = rng.RandomNumber(3);
  if (!(g.PlayKind == "INSIDE" || (g.PlayKind == "OUTSIDE" && outsideDraw == 1))) return;
  const int passerSlot = PlayerSlot(play.AssisterSlot);
  const PlayerRecord& passer = SidePlayer(s, off, passerSlot);
  int r8 = rng.RandomNumber(8);
  if (!(play.AssisterPosition != play.BallHandlerPosition && play.AssisterSlot > 0 &&
        g.Player(off, passerSlot).ShotKinds >= 2 && passer.DriveRating >= 2 + r8))
    return;
  if (int pos = CourtPositionOf(s, off, passerSlot); pos != 0) play.AssisterPosition = static_cast<std::int16_t>(pos);
  int coin = rng.RandomNumber(2);
  if (coin != 1) return;
  play.AssistedShot = true;
  play.AssisterName.assign(CourtSurname(s, off, passerSlot));
  play.PlayOptionHandler = play.AssisterPosition;
  play.PlayOptionPartner = play.BallHandlerPosition;
}

}  // namespace

void FindDriveAssist(Session& s) {
  if (PassAlreadySettled(s.game)) return;
  // Up to a few dozen draws in a row, nothing else drawing meanwhile.
  WithLocalStream(s.rng(), [&](auto& rng) { DriveAssist(s, rng); });
}

void FindBlockedShot(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int def = g.DefenseSide;

  int k = rng.RandomNumber(5);
  const PlayerRecord& blocker = SidePlayer(s, def, PlayerSlot(OnCourt(s, def, k)));
  const StatLine& real = Real(blocker);
  const StatLine& replay = Replay(blocker);
  double realRate = real.Blocks / (real.Minutes + 1.0);
  double replayRate = replay.Blocks / (replay.Minutes + 1.0);

  // A defender who blocks more in the replay than in reality gets longer odds.
  double factor = 1;
  if (realRate > 0 && real.Blocks > 5 && replay.Blocks > 1) factor = std::clamp(replayRate / realRate, 0.5, 3.0);
  std::int16_t odds = Round16(play.BlockOdds * factor);
  if (g.EraBlockFactor != 0) odds = Round16(odds / g.EraBlockFactor);
  odds = std::clamp<std::int16_t>(odds, 2, 50);
  odds = Round16(odds * 0.65);
  play.BlockOdds = odds;

  int draw = rng.RandomNumber(odds);
  if (draw == 1) play.ShotBlocked = true;
  int early = rng.RandomNumber(100);
  if (blocker.SeasonYear <= 1973 && early <= 18) play.ShotBlocked = false;
  if (g.PlayKind == "FASTBREAK" && play.FastbreakDefenders == 0) play.ShotBlocked = false;
}

}  // namespace zo
