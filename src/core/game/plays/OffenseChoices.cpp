// The offense's commands (drive, fast break, reset, free throw, burn), Continue with the
// opening ceremony, and the computer's choice for a human-coached side.
#include <algorithm>

#include "session/GameAccess.h"
#include "game/sounds/ActionSounds.h"
#include "game/plays/PlayChoices.h"
#include "game/plays/PlayChoicesCommon.h"
#include "narration/Announcements.h"
#include "narration/NarratorVoice.h"
#include "narration/Presentation.h"

namespace zo {

using choices::PlayKindFromShotKind;
using choices::Run;

namespace {

bool AnyHuman(const Game& g) { return g.Side(1).CoachTypes == "H" || g.Side(2).CoachTypes == "H"; }

// The game clock counts tenths of a second, so a 12-minute period is 7200.
int FullPeriod(const Session& s) { return Rules(s).MinutesPerPeriod * 600; }

// The side whose coach gets the defense's late-game foul: a computer defense, or every defense
// when the computer runs both.
void LateGameFoulForDefense(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  if (g.Side(g.DefenseSide).CoachTypes == "C" || RunsBothDefenses(s)) {
    // CurrentSide and PromptedSide are set before the decision runs and are not restored, so they
    // still name the defense when the caller goes on.
    g.CurrentSide = g.DefenseSide;
    g.PromptedSide = g.DefenseSide;
    Run(r.DecideLateGameFoul, s);
  }
}

// The end of a timeout: substitutions, then now and again the computer's defense anew.
void EndTimeout(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  s.gameView().SetPlayButtonEnabled(PlayButton::Timeout, true);
  Run(r.ComputerSubstitutions, s);
  g.CurrentSide = g.DefenseSide;
  // The defense is planned anew when a draw from this range gives 1. In quick play the range is
  // 10, but it shrinks to 1 near the end of periods 2 and 4: with a late draw of 100, a clock of
  // 350 is under 400 and the range becomes 1.
  int range = g.QuickPlayMode == 1 ? 10 : 1;
  const int late = rng.RandomNumber(300);
  if ((g.Period == 2 || g.Period == 4) && g.GameClock < 300 + late) range = 1;
  const int replan = rng.RandomNumber(range);
  if (replan == 1 && g.Side(g.DefenseSide).CoachTypes == "C") Run(r.SetComputerDefense, s);
}

}  // namespace

void DriveChosen(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  g.ShownLineCount = 0;
  // A play or player picked from the lists earlier must not steer this drive, so both picks are
  // cleared before the play runs.
  g.ChosenPlayOption = 0;
  g.ChosenPlayPlayer = 0;
  g.Play.UsePlayNow = 0;
  g.Play.CalledShotFlag = 1;
  g.PlayKind = "DRIVE";
  Run(r.RunPlay, s);
}

void FastBreakChosen(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  g.PlayKind = "FASTBREAK";
  // The shooter is found before the court is drawn and the play is run, since both come after the
  // choice of who has the ball.
  Run(r.FindShooter, s);
  if (g.SimulateToTarget != "NONE" || g.QuickPlayMode == 1) s.gameView().DisplayCourtPlayers(s);
  Run(r.RunPlay, s);
}

void FreeThrowChosen(Session& s, const ChoiceRoutines& r) {
  s.gameView().RefreshCourtPicture();
  Run(r.RunPlay, s);
}

// Runs no play itself. It leaves the state at "DEFENSE-CALL", and DefensePlayCallChosen, which
// keeps the BURN kind, runs the play once the defense has answered.
void BurnChosen(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  s.gameView().RefreshCourtPicture();
  g.Play.OffenseKeepsBall = 0;
  if (g.Side(g.DefenseSide).CoachTypes == "C") {
    g.CurrentSide = g.DefenseSide;
    g.PromptedSide = g.DefenseSide;
    Run(r.DecideLateGameFoul, s);
  }
  g.PlayKind = "BURN";
  g.GameState = "DEFENSE-CALL";
}

// A pass ends in one of three ways: it is forced into a shot through ShootChosen, it uses up time
// and leaves the offense with a new decision, or it runs out the period. The result tells the
// caller which. The order of the blocks matters, because later ones may overrule the forced flag
// set by earlier ones.
PassResult PassChosen(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;
  const int def = g.DefenseSide;

  // The count is raised first, so this pass is included in the chances below.
  const int passes = ++g.PossessionPassCounts[1];
  s.gameView().RefreshCourtPicture();
  play.OffenseKeepsBall = 0;
  bool forced = false;
  g.PassCalled = 1;

  // The more passes in the possession, the likelier a forced shot. Without a shot clock the limit
  // grows by one a pass up to 5 and is 9 from the sixth on; with one it is 1, then 5, then 9. A
  // third pass with a draw of 8 is therefore forced with a shot clock but not without.
  const int chance = rng.RandomNumber(10);
  if (rules.ShotClockSeconds == 0) {
    forced = chance <= (passes <= 5 ? passes : 9);
  } else {
    forced = chance <= (passes == 1 ? 1 : passes == 2 ? 5 : 9);
    const int longClock = rng.RandomNumber(10);
    // A long shot clock gives more patience early in the possession: with 35 seconds and a draw of
    // 10, 35 reaches 35 and an early pass may be let off.
    if (rules.ShotClockSeconds >= 25 + longClock) {
      const int early = rng.RandomNumber(3);
      const int keep = rng.RandomNumber(2);
      if (passes <= early && keep == 1) forced = false;
    }
  }

  // Situations where the offense may keep passing: a fast break, a period clock no longer than a
  // full shot clock, a lead or tie inside the last 2:00 of the last regulation period or overtime,
  // and the last minute of any period. They cancel the force drawn above but not one that the
  // quick foul sets below.
  const bool breakState = g.GameState == "FASTBREAK";
  const bool clockUnderShotClock = g.GameClock <= rules.ShotClockSeconds * 10;
  const bool protectingLead = g.Side(off).GameScores >= g.Side(def).GameScores && g.Period >= rules.PeriodsPerGame &&
                              g.GameClock < 1200;
  const int lateLimit = rng.RandomNumber(120);
  if (breakState || clockUnderShotClock || protectingLead || g.GameClock < 150 + lateLimit || g.GameClock <= 600)
    forced = false;

  // Runs before QuickFoulChoices is read, so that any change the decision makes to it counts for
  // this pass.
  LateGameFoulForDefense(s, r);

  // A defense out to foul nearly always ends the possession here. The first draw also marks the
  // foul on the pass; the two later ones can only force the shot.
  if (g.Side(def).QuickFoulChoices > 0) {
    const int foul = rng.RandomNumber(1000);
    if (foul <= 999) {
      forced = true;
      play.PassFoul = 1;
    }
    const int second = rng.RandomNumber(2);
    const int secondChance = rng.RandomNumber(10);
    if (passes >= second && secondChance <= 9) forced = true;
    const int third = rng.RandomNumber(2);
    const int thirdChance = rng.RandomNumber(10);
    if (passes >= 1 + third && thirdChance <= 9) forced = true;
  }

  const int clockMargin = rng.RandomNumber(200);
  const int turnoverGate = rng.RandomNumber(100);
  // Only a forced pass can be lost. Above 200 plus the margin on the clock the gate is open
  // whatever its draw; below that a gate draw over 95 closes it.
  if (forced && (turnoverGate <= 95 || g.GameClock > 200 + clockMargin)) {
    // The chance grows by 5 a pass and stops at 30: the third pass gives 15, the sixth and later
    // ones 30.
    const int turnoverChance = std::min(5 * passes, 30);
    const int turnover = rng.RandomNumber(100);
    if (turnover <= turnoverChance) {
      // A turnover replaces the foul, so the two flags are never both left set by this block.
      play.PassFoul = 0;
      play.PassTurnover = 1;
    }
  }

  PassResult result;
  if (forced) {
    ShootChosen(s, r);
    result.forcedShot = true;
    return result;
  }

  // The reset only uses time.
  play.AfterTimeout = 0;
  play.CalledShotFlag = 1;
  // Taken now because the ball handler is dropped further down.
  g.PasserPosition = play.BallHandlerPosition;
  g.ResultCode = "";
  // PlayTime has to be worked out before it is compared with the clock. With 100 tenths left, a
  // play of 99 goes on and one of 100 ends the period.
  Run(r.CalculatePlayTime, s);
  play.DefenseResponseDue = 1;
  // A reset that leaves a tenth leaves a play: the clock ends the period only at 0.
  if (g.GameClock - g.PlayTime >= 1) {
    if (!breakState) g.AnimateOffensiveSet = 1;
    if (g.GameState == "OFFENSE") {
      const int used = rng.RandomNumber(2);
      if (used == 1) g.PassCommandUsed = 1;
    }
    // The clock runs while the old state still stands; then state, handler and play kind are
    // reset, so the next decision starts without a ball handler.
    Run(r.RunGameClock, s);
    g.GameState = "OFFENSE";
    play.BallHandlerSlot = 0;
    g.PlayKind = "";
    result.scoreboardAfterDriver = true;
    return result;
  }

  // The period runs out during the reset: its end is told on its own, in an instant game too
  // (its film and play-by-play tell it like a watched one).
  g.Lines.ClearAll();
  Run(r.AnnounceEndOfPeriod, s);
  g.ResultCode = "";
  Run(r.ShowPlayByPlay, s);
  Run(r.RunGameClock, s);
  result.periodEnded = true;
  return result;
}

// Returns true when an anthem has just started, and the caller must then stop and wait for the
// next Continue. The flags carry the progress between clicks: with two different audible anthems
// the first click plays side 1's, the second plays side 2's, and the third goes on to the lineups.
// Returning false means that nothing is left to wait for.
bool OpeningCeremony(Session& s, OpeningFlags& flags, CeremonyCaller caller) {
  Game& g = s.game;
  const SettingsRecord& set = Setup(s);
  // Clubs that share an anthem hear it once: side 1 counts as played and side 2's turn plays it.
  if (SideTeam(s, 1).AnthemIndex == SideTeam(s, 2).AnthemIndex) flags.AnthemPlayed[1] = 1;

  const bool opening = g.GameClock == FullPeriod(s) && g.Period == 1;
  // The ceremony waits for side 2's turn, or takes side 1's when the computer coaches side 2 and
  // no second prompt needs waiting for.
  const bool sideTurn = g.CurrentSide == 2 || (g.CurrentSide == 1 && g.Side(2).CoachTypes == "C");
  const bool bothFives = OnCourt(s, 1, 5) > 0 && OnCourt(s, 2, 5) > 0;
  const bool anthemsDue = g.GameState.starts_with("JUMP") && opening && g.QuickPlayMode != 1 &&
                          set.NationalAnthem == 1 && bothFives && sideTurn;
  // The side is marked as played before its sound is checked, so a missing sound can't hold the
  // loop; it ends after two rounds at most.
  while (anthemsDue && flags.AnthemPlayed[2] != 1) {
    const int side = flags.AnthemPlayed[1] == 1 ? 2 : 1;
    flags.AnthemPlayed[static_cast<std::size_t>(side)] = 1;
    const int code = kUsaAnthemSound + SideTeam(s, side).AnthemIndex;
    // An anthem with no sound to be heard takes no Continue of its own.
    if (!AnthemSoundAvailable(s, code)) continue;
    g.Lines.LineSoundCodes[1] = static_cast<std::int16_t>(code);
    PresenterOf(s).PlayActionSound(s, 1);
    return true;
  }

  // A Continue click needs the setting to be exactly 1, while the other callers accept any value
  // but 0.
  const bool lineupSetting =
      caller == CeremonyCaller::ContinueClick ? set.NarratorStartingLineups == 1 : set.NarratorStartingLineups != 0;
  if (opening && g.SimulateToTarget == "NONE" && g.QuickPlayMode == 0 && set.Narrator == 1 &&
      flags.LineupsAnnounced == 0 && sideTurn && lineupSetting) {
    GameView& view = s.gameView();
    view.StopGameAndCrowdSounds();
    view.SetPromptInverse(" Starting Lineups.... ");
    SpeakLineups(s);
    flags.LineupsAnnounced = 1;
    // A message of 20 characters or fewer is not spoken.
    if (g.MessageText.size() > 20) {
      std::string words = g.MessageText;
      SpeakText(s, words, 2);
    }
    view.RefreshGameScreen(s);
  }
  return false;
}

// Moves the game one step on from the state it waits in. False means that an anthem took this
// Continue, or that the state found has no step here.
bool ContinueChosen(Session& s, OpeningFlags& flags, const ChoiceRoutines& r) {
  Game& g = s.game;
  GameView& view = s.gameView();
  if (g.GameState == "JUMPBALL-2" && OpeningCeremony(s, flags, CeremonyCaller::ContinueChosen)) return false;
  if (g.SimulateToTarget != "NONE") view.RefreshCourtPicture();
  g.ShownLineCount = 0;

  // Tested before the state steps because the ending also matches "TIMEOUT-OFFENSE",
  // "DEADBALL-OFFENSE" and "QUARTER-OFFENSE"; a waiting inbounds or move-up play goes ahead of
  // them.
  if (g.GameState.ends_with("OFFENSE") && (g.Play.InboundsPlay == 1 || g.MoveUpFlags[1] == 1)) {
    Run(r.RunPlay, s);
    return true;
  }

  // A copy of the state as found. GameState changes below, and the last tests need to tell the
  // state before the tip-off from the one after it.
  const std::string state(g.GameState.view());
  if (state == "DEADBALL-DEFENSE") g.GameState = "DEADBALL-OFFENSE";
  else if (state == "DEADBALL-OFFENSE") g.GameState = "OFFENSE";
  else if (state == "QUARTER-DEFENSE") g.GameState = "QUARTER-OFFENSE";
  else if (state == "QUARTER-OFFENSE") g.GameState = "DEFENSE";
  else if (state == "TIMEOUT-DEFENSE") g.GameState = "TIMEOUT-OFFENSE";
  else if (state == "TIMEOUT-OFFENSE") {
    EndTimeout(s, r);
    g.GameState = "OFFENSE";
    g.Play.AfterTimeout = 0;
  } else if (state == "JUMPBALL-1") g.GameState = "JUMPBALL-2";
  else {
    // The tip-off runs at once and control falls through, so the state it leaves is stepped on in
    // this same call.
    if (state == "JUMPBALL-2") {
      g.GameState = "JUMPBALL";
      Run(r.RunJumpBall, s);
    } else if (state == "JUMPBALL" || !g.GameStarted) {
      Run(r.RunJumpBall, s);
      return true;
    }
    // The state the tip-off left, or the one Continue found.
    if (g.GameState == "FREETHROW-WAIT") {
      g.PromptedSide = g.OffenseSide;
      g.GameState = "FREETHROW-SHOOT";
    } else if (g.GameState == "DEFENSE") {
      g.PromptedSide = g.OffenseSide;
      g.GameState = "OFFENSE";
    } else if (g.GameState == "OFFENSE") {
      g.PromptedSide = g.OffenseSide;
    } else if (state != "JUMPBALL-2") {
      return false;
    }
  }
  return true;
}

// Picks for the offense by state, and may hand over to PassChosen, which then settles the play
// itself; otherwise the play is run at the end.
PassResult ComputerChosen(Session& s, const ChoiceRoutines& r) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const int lead = g.Side(g.OffenseSide).GameScores - g.Side(g.DefenseSide).GameScores;
  g.ShownLineCount = 0;
  if (g.GameState == "FASTBREAK") {
    g.PlayKind = "FASTBREAK";
    Run(r.FindShooter, s);
    const int coinFlip = rng.RandomNumber(2);
    const int margin = rng.RandomNumber(20);
    const int evenBreak = rng.RandomNumber(10);
    // With a lead of 22 and a margin draw of 8, 22 is over 18 and a coin flip of 1 pulls the break
    // back. An even break may be pulled back at any score. PassChosen still sees "FASTBREAK" and
    // so does not force a shot for the number of passes.
    const bool pullBack = (lead > 10 + margin && coinFlip == 1) ||
                          (g.Play.FastbreakAttackers == g.Play.FastbreakDefenders && evenBreak == 1);
    if (pullBack) return PassChosen(s, r);
  } else if (g.GameState == "OFFREB") {
    const int third = rng.RandomNumber(3);
    const int margin = rng.RandomNumber(20);
    const int rare = rng.RandomNumber(30);
    // A second chance is given up for a reset with a big lead, or now and then at any score.
    if ((lead > 15 + margin && third == 1) || rare == 1) return PassChosen(s, r);
    g.PlayKind = "SHOOT";
  } else {
    Run(r.FindShooter, s);
    // The court is left undrawn while simulating, and in a quick mode when no human coaches either
    // side.
    const bool hidden = g.SimulateToTarget != "NONE" || (!AnyHuman(g) && g.QuickPlayMode != 0);
    if (!hidden) {
      s.gameView().DisplayCourtPlayers(s);
      s.gameView().PlaceBallWithHandler(s);
    }
    PlayKindFromShotKind(s, g.Play.BallHandlerSlot);
    if (g.PlayKind == "OUTSIDE") Run(r.CalculateShotSelectionWeight, s);
  }
  Run(r.RunPlay, s);
  return {};
}

}  // namespace zo
