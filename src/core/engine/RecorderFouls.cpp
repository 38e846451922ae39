// Stage 11 of the recorder for the fouls away from a shot and the dead balls.
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

constexpr std::size_t kEventDetailLength = 25;

// " F:" and the fouler's name go on the detail of the play's event row.
void NoteFoulOnEvent(Session& s, const PlayerRecord& fouler) {
  Game& g = s.game;
  const int row = g.GameEventCount;
  if (row < 1 || static_cast<std::size_t>(row) >= g.GameEventLog.size()) return;
  std::string& detail = g.GameEventLog[static_cast<std::size_t>(row)].Detail;
  detail.append(" F:").append(TrimView(fouler.ShortName));
  const std::string_view trimmed = TrimView(detail);
  const std::string_view cut = LeftView(trimmed, static_cast<long long>(kEventDetailLength));
  const std::size_t start = static_cast<std::size_t>(trimmed.data() - detail.data());
  detail.erase(start + cut.size());
  detail.erase(0, start);
}

}  // namespace

StageExit RecordFoulWithoutShot(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  const int side = recorder::SideIndex(p.FoulerSide);
  PlayerRecord& fouler = recorder::PlayerAt(s, side, p.FoulerSlot);
  NoteFoulOnEvent(s, fouler);
  StatLine& game = fouler.Stats[2];
  game.PersonalFouls = Saturate<std::int16_t>(game.PersonalFouls + 1);
  std::uint8_t& teamFouls = g.Side(side).TeamFouls;
  teamFouls = Saturate<std::uint8_t>(teamFouls + 1);
  if (g.ResultCode != "F0") g.ShotClock = static_cast<std::int16_t>(Rules(s).ShotClockSeconds * 10);

  if (!recorder::PeriodUsedUp(g)) return StageExit::Next();
  // With the period's last tenth: no free throws end the period; free throws are still shot.
  if (g.ResultCode == "F0") return recorder::LeaveAtEndOfPeriod(s);
  NarrationContext n(s);
  n.Open();
  const int wordingDraw = n.R(10);
  if (wordingDraw <= 2) n.Set("as time expires");
  else n.Set("with no time left on the clock");
  return StageExit::Next();
}

StageExit RecordDeadBall(Session& s) {
  Game& g = s.game;
  if (g.ResultCode.IsOneOf({"OB", "NOSHOT", "SHOTCLOCK"}) && recorder::PeriodUsedUp(g)) return recorder::LeaveAtEndOfPeriod(s);
  if (g.ResultCode == "HOLD BALL") g.GameState = "OFFENSE";  // the offense keeps the ball
  return StageExit::Next();
}

StageExit RecordFoulOrDeadBallResult(Session& s) {
  const GameCode& r = s.game.ResultCode;
  if (recorder::IsFoulWithoutShot(r)) return RecordFoulWithoutShot(s);
  if (r.IsOneOf({"OB", "NOSHOT", "SHOTCLOCK", "HOLD BALL"})) return RecordDeadBall(s);
  return StageExit::Next();
}

}  // namespace zo
