// The recorder's ending: the end-of-period check, the state in which the next possession
// begins, players back from a temporary injury, and the league's old free-throw rules (three
// to make two on a fouled miss, two to make one on a fouled basket).
#include <array>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/RecorderShared.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

using namespace recorder;

namespace {

// Temporary injuries run down; a player whose injury has passed is announced. Out of line, as
// are the free-throw conversions below: most plays pass the stage on its tests alone, and then
// save none of the registers these take.
[[gnu::noinline]] void RunDownInjuries(Session& s) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side)
    for (const int slot : OwnPlayerSlots(s, side)) {
      std::int16_t& injury = g.Player(side, slot).InGameInjuries;
      if (injury <= 0) continue;
      --injury;
      if (injury != 0) continue;
      NarrationContext n(s);
      const PlayerRecord& player = SidePlayer(s, side, slot);
      const int wordDraw = n.R(10);
      const char* ready = wordDraw <= 3 ? " is ready to play" : wordDraw <= 5 ? " is available" : " is ready to return";
      n.Open(TrimView(player.FirstName), " ", SurnameAfterFirstName(player), ready);
      n.Side(side);
    }
}

// On a play that starts a new possession on the run. Mostly nobody is injured: both sides are
// then marked as all zero (engine/PlayCaches.h) and no player is looked at.
void CountDownInjuries(Session& s) {
  Game& g = s.game;
  if (!g.GameState.IsOneOf({"OFFREB", "FASTBREAK"}) || g.PlayKind == "OFFREB") return;
  const std::array<bool, 3>& allZero = g.Caches.Get().inGameInjuriesZero;
  if (allZero[1] && allZero[2]) return;
  RunDownInjuries(s);
}

// The line that told the free throws awarded: the tallies and returning players told after it
// stay as they are. Without one (short narration) the last line.
std::string& AwardLine(Session& s) {
  PlayByPlayBuffer& lines = s.game.Lines;
  const int award = s.game.Play.Narration.AwardLineIndex;
  if (award >= 1 && award <= lines.PlayByPlayLineCount && award <= PlayByPlayBuffer::kMaxLines)
    return lines.PlayByPlayLines[static_cast<std::size_t>(award)];
  return LastLine(s);
}

bool DefenseInPenalty(const Session& s) {
  const Game& g = s.game;
  return IsSide(g.DefenseSide) && g.Side(g.DefenseSide).TeamFouls >= Rules(s).FoulLimit1;
}

[[gnu::noinline]] void AwardThreeToMakeTwo(Session& s) {
  Game& g = s.game;
  g.ResultCode = "F3-2";
  const std::string_view phrase = NarrationPhraseText(s, 62);
  std::string& line = AwardLine(s);
  line.assign(g.Play.BallHandlerName);
  line.push_back(' ');
  line.append(phrase);
}

void ThreeToMakeTwo(Session& s) {
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  if (rules.ThreeToMakeTwoInPenalty == 1 && g.ResultCode == "MF" && DefenseInPenalty(s)) AwardThreeToMakeTwo(s);
  if (g.ResultCode == "MF" && rules.ThreeToMakeTwoAllMisses == 1) AwardThreeToMakeTwo(s);
}

[[gnu::noinline]] void AwardTwoToMakeOne(Session& s) {
  Game& g = s.game;
  std::string& line = AwardLine(s);
  line.assign(g.Play.BallHandlerName);
  line.append(" will get two to make one");
  g.ResultCode = "F2-1";
}

void TwoToMakeOne(Session& s) {
  const RulesRecord& rules = Rules(s);
  if (rules.TwoToMakeOneInPenalty == 1 && DefenseInPenalty(s)) AwardTwoToMakeOne(s);
  if (rules.TwoToMakeOneAllMakes == 1) AwardTwoToMakeOne(s);
}

}  // namespace

StageExit RecordEnding(Session& s) {
  Game& g = s.game;
  if (NoTimeLeft(g)) return EndOfPeriodExit(s);
  g.PlayStartState = g.GameState;
  CountDownInjuries(s);
  ThreeToMakeTwo(s);
  const RulesRecord& rules = Rules(s);
  // A foul without free throws keeps the running shot clock (the play runner gives it its floor).
  if (rules.ShotClockSeconds != 0 && g.ResultCode.IsOneOf({"F1", "F2"}))
    g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
  if (g.ResultCode != "GF") return StageExit::Next();
  TwoToMakeOne(s);
  return StageExit::Next();
}

}  // namespace zo
