/*
 * Prepares two things before the next decision: whether the inbound is played as its own step, and
 * a clean slate for the offense's next call. The inbound flag relies on the same backcourt test
 * that other code can ask directly. The button state is computed from the game without changing
 * it, and is handed to the view only after the old call's leftovers are cleared.
 */
#include "engine/PlayBoxSetup.h"

#include "session/GameAccess.h"
#include "engine/PlayCalling.h"
#include "narration/GameChanges.h"

namespace zo {

bool BackcourtStepShown(const Session& s) {
  const Game& g = s.game;
  const SettingsRecord& set = Setup(s);
  // The clock counts tenths of a second and the division drops the remainder: 1190 gives 1 minute
  // left, so a setting of 2 shows the step, while 1200 gives 2 and does not.
  const int minutesLeft = g.GameClock / 600;
  const int k = g.Period >= Rules(s).PeriodsPerGame ? set.BackcourtClickLastPeriod : set.BackcourtClickEarly;
  bool shown = minutesLeft < k;
  if (k == 0) shown = false;
  const int pressure = g.Side(g.DefenseSide).DefensePressures;
  // Tested last so that pressure overrides the setting, even a setting of 0.
  if (pressure == 2 || pressure == 4) shown = true;
  return shown;
}

void SetInboundsPlayFlag(Session& s) {
  Game& g = s.game;
  g.Play.InboundsPlay = 0;
  if (g.InboundSpot <= 0) return;
  if (g.InboundSpot <= 2 || BackcourtStepShown(s)) g.Play.InboundsPlay = 1;
}

void SetQuickPassButton(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  g.ManualEntryResultCode.clear();
  g.MediaTimeoutJustCalled = 0;
  play.KickOutShooterPosition = 0;
  play.KickOutLine = 0;
  ClearPlayCallLeftovers(s);  // pass origin, quick-pass target, the calls, the pass outcomes
  if (g.QuickPlayMode != 1) s.gameView().ShowOffenseOptions(OffenseOptionButtonsFor(s));
}

OffenseOptionButtons OffenseOptionButtonsFor(const Session& s) {
  const Game& g = s.game;
  const PlayState& play = g.Play;
  const int off = g.OffenseSide;
  OffenseOptionButtons b;
  b.QuickPassEnabled = g.QuickPassMade == 0;
  const int quickPasses = g.Side(off).QuickPassCounts;
  if (quickPasses >= 5) {
    // The added 1 keeps the divisor above zero early in a game. Six quick passes with 3 turnovers
    // and 14 attempts give 6 / 18 = 0.33, one mark.
    const double r = static_cast<double>(quickPasses) / (TeamGameTurnovers(s, off) + TeamGameFGA(s, off) + 1);
    if (r >= 0.5) b.QuickPassCaption += "!!!";
    else if (r >= 0.35) b.QuickPassCaption += "!!";
    else if (r >= 0.2) b.QuickPassCaption += "!";
  }
  // One quick pass a possession, and none after an offensive rebound or on a fast break.
  if (g.PossessionPassCounts[0] >= 1 || g.GameState == "OFFREB" || g.GameState == "FASTBREAK") b.QuickPassEnabled = false;

  // The pick-and-roll needs a ball handler set for a jump shot, and a possession under way.
  const int handler = play.BallHandlerSlot;
  // The slot's range is checked first because it then indexes the player.
  b.PickAndRollEnabled = play.BallHandlerPosition > 0 && handler > 0 && handler < kGameSlots &&
                         g.Player(off, handler).ShotKinds >= 2;
  if (g.GameState == "OFFREB") b.PickAndRollEnabled = false;
  const RulesRecord& rules = Rules(s);
  // A clock still at its full value, such as 240 tenths for 24 seconds, means no time has run;
  // without a shot clock this test is skipped.
  if (rules.ShotClockSeconds > 0 && g.ShotClock == rules.ShotClockSeconds * 10) b.PickAndRollEnabled = false;

  const TeamRecord& team = SideTeam(s, off);
  b.TeamLabelTextColor = team.AwayForeColor;
  b.TeamLabelBackColor = team.AwayBackColor;
  return b;
}

}  // namespace zo
