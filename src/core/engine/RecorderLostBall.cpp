// A rebounder who loses the ball at once (thrown away, out of bounds, travelling, stolen),
// and the remark late in a decided game.
#include "data/NumText.h"
#include "engine/AfterResult.h"
#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "engine/RecorderShared.h"
#include "engine/RecorderStages.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

namespace zo {

using namespace recorder;

namespace {

// Three settings must agree: sound effects exactly 1, a volume other than zero, and no quick play.
// Only the steal branch below asks.
bool CrowdReactionsOn(const Session& s) {
  return Setup(s).SoundEffects == 1 && Setup(s).CrowdReactionVolume != 0 && s.game.QuickPlayMode == 0;
}

// The lost ball gets an event row of its own: "Rebound" with "TO" or "ST".
void LogLostRebound(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.GameEventCount < kGameEventRows) ++g.GameEventCount;  // a full log reuses its last row
  GameEventRecord& row = CurrentEventRow(g);
  // When the log is full this is the old last row, so its earlier text has to go before the fields
  // are filled.
  row.Clear();
  if (s.services.FormatGameClock) {
    const std::string clock = s.services.FormatGameClock(s);
    row.ClockText.assign(LeftView(clock, static_cast<long long>(kEventClockTextWidth)));
  }
  row.Period = Saturate<std::uint8_t>(g.Period);
  row.PlayKind.assign("Rebound");
  const int side = play.RebounderSide;
  if (IsSide(side)) row.TeamAbbreviation.assign(LeftView(RTrimView(SideTeam(s, side).Abbreviation), kEventTeamWidth));
  // The rebounder's name replaces the ball handler's in the play state, not just in the row. If
  // either slot test fails, the row shows whatever name was already there.
  if (play.BallHandlerSlot > 0 && IsGamePlayer(side, play.RebounderSlot))
    play.BallHandlerName.assign(RTrimView(SidePlayer(s, side, play.RebounderSlot).ShortName));
  row.PlayerName.assign(LeftView(play.BallHandlerName, kEventPlayerNameWidth));
  row.EventCode.assign(g.ResultCode.view());
  WriteEventScore(s);
}

void DescribeLostRebound(Session& s) {
  NarrationContext n(s);
  Game& g = n.g;
  PlayState& play = n.play;
  if (g.ResultCode == "TO") {
    // Two draws in ten are a bad pass, one is out of bounds and the other seven a travel, which
    // keeps animation 91.
    const int howDraw = n.R(10);
    int animation = 91;
    if (howDraw <= 2) {
      n.Open("he threw it away");
      animation = 90;
    } else if (howDraw == 3) {
      n.Open("he lost it out of bounds");
      animation = 90;
    } else {
      n.Open("he traveled");
    }
    g.Lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(g.Lines.Current())] = static_cast<std::int16_t>(animation);
    n.Event(23);
    n.Speak(animation);
    n.Side(g.OffenseSide);
    return;
  }
  // Has to run first: the lines below read the stealer's name, position and slot from the play
  // state.
  Run(s.services.FindStealer, s);
  CreditSteal(s);
  n.Open(n.PhraseTrimmed(2), " ", play.StealerName);
  if (n.R(4) == 1) n.Set(play.StealerName, " ", n.Phrase(3));
  if (n.R(6) == 1) n.Set(play.StealerName, " ", n.Phrase(57));
  n.Side(g.DefenseSide);
  if (CrowdReactionsOn(s)) Run(s.services.QueueOffenseCrowdReaction, s);
  n.Event(21);
  // The stealer's position picks the animation: position 3 stores 103.
  g.Lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(g.Lines.Current())] =
      static_cast<std::int16_t>(100 + play.StealerPosition);
  n.Speak(21);
  if (n.GameStatsShown()) n.AddFigure(GameStat(s, g.DefenseSide, play.StealerSlot, &StatLine::Steals));
}

void CheckLostRebound(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  // Drawn before the conditions are looked at, so each call uses up one random number even when no
  // rebound can be lost.
  const int chanceDraw = s.rng().RandomNumber(50);
  const bool lost = chanceDraw == 1 && g.ResultCode == "REB" && play.TeamRebound == 0 && play.RebounderSide > 0 &&
                    g.GameClock > 10 && play.OffensiveReboundReset != 1 && g.ManualEntryMode != 1;
  if (!lost) return;
  g.ResultCode = "TO";
  g.PlayKind.clear();
  const int stealDraw = s.rng().RandomNumber(100);
  // 55 draws in 100 turn the turnover into a steal. The code must be final here, because both the
  // event row and the narration read it.
  if (stealDraw <= 55) g.ResultCode = "ST";

  const int side = play.RebounderSide, slot = play.RebounderSlot;
  AddGameStat(s, side, slot, &StatLine::Turnovers);
  if (IsSide(side)) Add(g.Side(side).TurnoverTally, 1);
  if (IsGamePlayer(side, slot)) Add(g.Player(side, slot).CurrentPeriodTurnovers, 1);
  LogLostRebound(s);

  // The rebounding side has the ball; the play runner then hands it to the other side.
  if (IsSide(side)) {
    // Set before the narration, which takes the loser from the offense and the stealer from the
    // defense. If side 1 shot and side 2 rebounded, side 2 is now the offense and side 1 the
    // defense.
    g.OffenseSide = static_cast<std::int16_t>(side);
    g.DefenseSide = static_cast<std::int16_t>(OtherSide(side));
  }
  // True for a lost defensive rebound only; after a lost offensive rebound the flag is left as it
  // was.
  if (side == play.PreviousDefenseSide) g.RegainAfterTurnover = 1;
  DescribeLostRebound(s);
}

// Once a game, late in the last period of a game the home side has put away.
void CheckBlowoutRemark(Session& s) {
  NarrationContext n(s);
  Game& g = n.g;
  const int considerDraw = n.R(10);
  if (g.BlowoutRemarkMade != 0 || considerDraw != 1 || g.GameClock >= 600 || g.ManualEntryMode == 1) return;
  const int clock = g.GameClock;
  // With side 2 itself on defense the difference is 0, so the remark waits for a play that leaves
  // the other side defending.
  const int d = g.Side(2).GameScores - (IsSide(g.DefenseSide) ? g.Side(g.DefenseSide).GameScores : 0);
  // The clock is already under 600 here, so a lead above 15 is enough, while 11 to 15 needs less
  // than 450: a lead of 12 passes at 449 but not at 500.
  bool due = (d > 10 && clock < 450) || (d > 15 && clock < 750) || (d > 20 && clock < 1200) || (d > 25 && clock < 1450);
  if (!due) return;
  const int keepDraw = n.R(3);
  // Only a 3 goes on, one draw in three. The period must match exactly, so overtime gets no
  // remark.
  if (keepDraw < 3 || g.Period != Rules(s).PeriodsPerGame) return;
  // Set only once every test has passed, so a failed draw leaves the remark open for a later play.
  g.BlowoutRemarkMade = 1;
  switch (n.R(10)) {
    case 1:
      for (const char* line : {"this one is in the refrigerator", "the door's closed", "the light's out",
                               "the egg's are cooling", "the butter's getting hard", "and the jello's jiggling"})
        n.Open(line);
      break;
    case 2:
      n.Open("put this one in the books");
      break;
    case 3:
      n.Open("turn out the lights");
      n.Open("the party is over");
      break;
    default:
      n.Open("this one's in the bank..");
      n.Open("and collecting interest");
      break;
  }
}

}  // namespace

// The lost rebound goes first because it may swap the sides, and the remark measures the lead
// against the side then on defense.
StageExit RecordLostBallAndBlowout(Session& s) {
  CheckLostRebound(s);
  CheckBlowoutRemark(s);
  return StageExit::Next();
}

}  // namespace zo
