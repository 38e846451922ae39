// Stage 9, last part: the passer's assist count line, the matchup defender's opponent field
// goals and the blocked shot's counters. The assist itself is counted by the made-basket
// stage later, so the count read here is the count before this basket.
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

using recorder::GamePlayerAt;
using recorder::PlayerAt;

namespace {

// The passer's name and, now and then, his count line. Out of line, as is the block's count
// below: the plays without an assisted basket or a block (most) save none of their registers.
[[gnu::noinline]] void AssistCountLineOfBasket(NarrationContext& n) {
  Session& s = n.s;
  Game& g = n.g;
  PlayState& p = n.play;
  const PlayerRecord& passer = PlayerAt(s, g.OffenseSide, p.AssisterSlot);
  const int number = passer.Stats[2].Assists + 1;

  p.AssisterName.assign(RTrimView(passer.ShortName));
  const int firstNameDraw = n.R(3);
  if (passer.UseFirstNameInPbp == 1 && firstNameDraw <= 2) p.AssisterName.assign(TrimView(passer.FirstName));
  CompleteCutSurname(p.AssisterName);

  // The tenth is always told; past it now and then, and a good rate per period now and then.
  const int firstDraw = n.R(3);
  const int firstLevelDraw = n.R(5);
  const int secondDraw = n.R(3);
  const int secondLevelDraw = n.R(5);
  const int rateDraw = n.R(4);
  const bool told = number == 10 || (firstDraw == 1 && number >= firstLevelDraw + 10) ||
                    (secondDraw == 1 && number >= secondLevelDraw + 15) ||
                    (rateDraw == 1 && number >= 5 && number >= 3 * g.Period);
  if (!told) return;

  const std::string& passerName = p.AssisterName;
  std::string spare;
  const std::string_view ordinal = recorder::OrdinalText(s, number, spare);
  n.Open();
  const int wordingDraw = n.R(10);
  if (wordingDraw <= 3) n.Set(passerName, " with assist number ", Num{number});
  else if (wordingDraw == 4) n.Set(ordinal, " assist for ", passerName);
  else if (wordingDraw == 5) n.Set(passerName, " gets his ", ordinal, " assist");
  else if (wordingDraw == 6) n.Set(passerName, " with his ", ordinal, " assist");
  else n.Set("assist number ", Num{number}, " for ", passerName);
  n.Event(4);
  if (n.GameStatsShown()) n.AddFigure(number);
}

void AssistCountLine(NarrationContext& n) {
  const PlayState& p = n.play;
  if (!p.AssistedShot || p.AssisterSlot <= 0 || !n.g.ResultCode.IsOneOf({"G", "G3"})) return;
  AssistCountLineOfBasket(n);
}

// The shot counts against the defender matched on the shooter, in a man-to-man half-court
// defense, unless the shooter was double-teamed on this kind of shot. A fouled miss is no
// attempt. The shooter's double teams are asked before the play's kind: they are seldom set.
void MatchupTallies(Session& s) {
  Game& g = s.game;
  const PlayState& p = g.Play;
  if (g.PlayKind == "FASTBREAK" || g.Side(g.DefenseSide).DefenseTypes != 0 || p.DefenderSlot <= 0) return;
  const GamePlayer& shooter = GamePlayerAt(s, g.OffenseSide, p.BallHandlerSlot);
  const bool doubled = (shooter.InsideDoubleTeams == 1 && g.PlayKind == "INSIDE") ||
                       (shooter.OutsideDoubleTeams == 1 && g.PlayKind == "OUTSIDE") ||
                       (shooter.ThreeDoubleTeams == 1 && g.PlayKind == "THREE");
  if (doubled) return;
  PlayerRecord& defender = PlayerAt(s, g.DefenseSide, p.DefenderSlot);
  const bool made = g.ResultCode.IsOneOf({"G", "G3", "GF", "G3F"});
  if (!made && !g.ResultCode.IsOneOf({"M", "M3"})) return;
  defender.GameOpponentFga = Saturate<std::int16_t>(defender.GameOpponentFga + 1);
  if (made) defender.GameOpponentFgm = Saturate<std::int16_t>(defender.GameOpponentFgm + 1);
}

[[gnu::noinline]] void CountBlock(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  if (!g.ResultCode.IsOneOf({"M", "M3"})) {
    p.ShotBlocked = false;
    p.BlockerSlot = 0;
    return;
  }
  StatLine& blocker = PlayerAt(s, g.DefenseSide, p.BlockerSlot).Stats[2];
  blocker.Blocks = Saturate<std::int16_t>(blocker.Blocks + 1);
  std::int16_t& periodBlocks = GamePlayerAt(s, g.DefenseSide, p.BlockerSlot).CurrentPeriodBlocks;
  periodBlocks = Saturate<std::int16_t>(periodBlocks + 1);
  if (p.StarPlayer[0] != 0) return;
  const int blocks = blocker.Blocks;
  const int laterDraw = s.rng().RandomNumber(3);
  if (blocks == 5 || (blocks > 5 && laterDraw == 1)) {
    p.StarPlayer = {p.BlockerSlot, g.DefenseSide};
    p.StarPlayerText.clear();
    AppendPiece(p.StarPlayerText, Num{blocks});
    p.StarPlayerText += " Blocked Shots";
  }
}

// A block counts only on a plain miss; the fifth of the game (and now and then a later one)
// claims the star-player pop-up when nobody has it on this play.
void BlockedShot(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  p.ShownShotBlocked = p.ShotBlocked;
  p.ShownBlockerSlot = p.BlockerSlot;
  if (!p.ShotBlocked || p.BlockerSlot <= 0) return;
  CountBlock(s);
}

}  // namespace

void RecordAssistAndBlock(Session& s) {
  NarrationContext n(s);
  AssistCountLine(n);
  MatchupTallies(s);
  BlockedShot(s);
}

}  // namespace zo
