// The shooter's attempts and baskets by shot kind, a team holding the ball to kill the clock,
// and the teams' possession counters.
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

using recorder::IsFoulWithoutShot;

namespace {

// The shot kind counted for a two-point attempt by the play kind; -1 when none is counted.
int TwoPointKind(const GameCode& playKind) {
  if (playKind == "INSIDE") return 0;
  if (playKind == "OUTSIDE") return 1;
  if (playKind == "DRIVE") return 3;
  if (playKind == "FASTBREAK") return 4;
  if (playKind == "OFFREB") return 5;
  return -1;
}

// A three is counted by the state the play was run in, whatever the play kind.
int ThreePointKind(const GameCode& state) {
  if (state == "FASTBREAK") return 6;
  if (state == "OFFREB") return 7;
  return 2;
}

void AddShotCount(PlayerRecord& shooter, int kind) {
  for (auto& counts : shooter.ShotCounts) {
    std::int16_t& count = counts[static_cast<std::size_t>(kind)];
    count = Saturate<std::int16_t>(count + 1);
  }
}

}  // namespace

void CountShotKinds(Session& s) {
  Game& g = s.game;
  const GameCode& r = g.ResultCode;
  int kind = -1;
  bool made = false;
  if (r.IsOneOf({"G", "GF", "M"})) {
    kind = TwoPointKind(g.PlayKind);
    made = r != "M";
  } else if (r.IsOneOf({"G3", "G3F", "M3"})) {
    kind = ThreePointKind(g.GameState);
    made = r != "M3";
  }
  if (kind < 0) return;  // a fouled miss is no attempt
  PlayerRecord& shooter = recorder::PlayerAt(s, g.OffenseSide, g.Play.BallHandlerSlot);
  AddShotCount(shooter, kind);
  if (made) AddShotCount(shooter, kind + 8);
}

std::string EndOfPeriodText(const Session& s) {
  const Game& g = s.game;
  const int periods = Rules(s).PeriodsPerGame;
  if (g.Period >= periods) return g.Side(1).GameScores != g.Side(2).GameScores ? "Game Over" : "Overtime";
  if (periods == 4) {
    if (g.Period == 1) return "end of the 1st quarter";
    if (g.Period == 2) return "the end of the first half";
    if (g.Period == 3) return "end of the 3rd quarter";
  }
  if (periods == 2 && g.Period == 1) return "end of the first half";
  return {};
}

void NarrateClockKilling(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = g.Play;
  const RulesRecord& rules = Rules(s);
  if (g.PlayKind != "HOLD BALL") return;

  n.Open();
  n.Run(&NarrationRoutines::DescribeClockKilling);
  // A side behind in the last period is not killing the clock: unfouled, it runs out on it (the
  // remark's draws are made all the same).
  if (g.Period >= rules.PeriodsPerGame && g.Side(g.OffenseSide).GameScores < g.Side(g.DefenseSide).GameScores &&
      !IsFoulWithoutShot(g.ResultCode))
    n.Set(TrimView(SideTeam(s, g.OffenseSide).City), " won't get a shot off");
  n.Open("..");
  if (!IsFoulWithoutShot(g.ResultCode)) {
    if (g.Period >= rules.PeriodsPerGame) g.PeriodEndRemarkFlags[1] = 1;
  } else {
    n.Open();
    const int foulDraw = n.R(10);
    if (foulDraw <= 3) n.Set(p.FoulerName, " fouled him");
    else if (foulDraw == 4) n.Set(p.FoulerName, " grabbed him");
    else n.Set("he's fouled by ", p.FoulerName);
    if (p.OffBallFoul == 1) {
      const int offBallDraw = n.R(10);
      if (offBallDraw <= 3) n.Set(p.FoulerName, " fouled ", p.BallHandlerName);
      else n.Set(p.BallHandlerName, " is fouled by ", p.FoulerName);
    }
    n.QueueWhistle();
  }

  if (!g.ResultCode.IsOneOf({"NOSHOT", "HOLD BALL"})) return;
  const GameSide& defense = g.Side(g.DefenseSide);
  if (defense.StealFoulFlags > 1 || defense.QuickFoulChoices > 0) {
    n.Open();
    n.Run(&NarrationRoutines::DescribeCannotFoul);
    if (n.LineIsBlank()) n.lines.TakeBackLine();  // said once in the last period: no empty line
  }
  if (g.PlayTime >= g.GameClock) {  // the held ball runs out the period
    p.PeriodEndedOnPlay = 1;
    const std::string text = EndOfPeriodText(s);
    if (!text.empty()) n.Open(text);
    if (g.Period >= rules.PeriodsPerGame) g.PeriodEndRemarkFlags[0] = 1;
  }
}

StageExit RecordPossessionCounters(Session& s) {
  Game& g = s.game;
  // The results that end a possession, the most frequent first: the test stops at its code.
  if (!g.ResultCode.IsOneOf({"G", "M", "M3", "G3", "TO", "ST", "MF", "GF", "OF", "M3F", "G3F", "F2", "OB", "NOSHOT",
                             "SHOTCLOCK", "HOLD BALL"}))
    return StageExit::Next();
  GameSide& offense = g.Side(g.OffenseSide);
  if (g.ResultCode == "SHOTCLOCK") {
    offense.TurnoverTally = Saturate<std::int16_t>(offense.TurnoverTally + 1);
    offense.TeamTurnovers = Saturate<std::int16_t>(offense.TeamTurnovers + 1);
  }
  // Own possessions are elements 0 (season) and 1 (game), the opponents' 2 and 3.
  auto& own = SideTeam(s, g.OffenseSide).TurnoverPctBases;
  auto& opponents = SideTeam(s, g.DefenseSide).TurnoverPctBases;
  for (std::size_t line : {0u, 1u}) {
    own[line] = Saturate<std::int16_t>(own[line] + 1);
    opponents[line + 2] = Saturate<std::int16_t>(opponents[line + 2] + 1);
  }
  return StageExit::Next();
}

}  // namespace zo
