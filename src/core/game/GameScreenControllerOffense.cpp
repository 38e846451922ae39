// The game screen's offense commands (drive, fast break, pass, free throw, burn, hold), Continue
// and CPU with the checks of the line-ups they run first, and the calls a client sends its host.
#include "game/GameScreenController.h"

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "engine/GameTools.h"
#include "game/plays/DefenseCall.h"
#include "game/LineupChecks.h"
#include "game/GameScreenControllerTexts.h"
#include "narration/Presentation.h"

namespace zo {

using namespace game_screen;

// True means the call has gone to the host and the caller must return without running its own
// routine. Callers ask this last, after their checks and questions, so a refused click sends
// nothing and leaves the button enabled.
bool GameScreenController::ClientSends(PlayButton button, std::string_view callName) {
  if (!IsClient()) return false;
  s_.gameView().SetPlayButtonEnabled(button, false);
  Send(callName);
  return true;
}

// True tells the caller to stop, even when the link is empty. On a client the constructor's link
// sends "READY" instead of running anything.
bool GameScreenController::ContinuedAtFreeThrows() {
  if (!IsFreeThrowState(s_.game)) return false;
  if (links_.ContinueChosen) links_.ContinueChosen(s_);
  return true;
}

// CurrentSide is set before the check and keeps its new value even when the line-up is refused.
bool GameScreenController::ActingLineupValid() {
  Game& g = s_.game;
  g.CurrentSide = static_cast<std::int16_t>(ActingSide());
  if (ValidLineup(s_, g.CurrentSide)) return true;
  prompts_.Tell("Invalid Lineup!", "Invalid Lineup!", MessageKind::Warning);
  return false;
}

// A local game takes neither branch, so callers need not test for an internet game first.
void GameScreenController::SendBenchLineup() {
  if (IsClient()) {
    if (links_.SendClientLineup) links_.SendClientLineup(s_);
  } else if (s_.game.InternetHost) {
    if (links_.SendLineup) links_.SendLineup(s_);
  }
}

// With PromptedSide 0 and OffenseSide 2 the answer is 2; with neither set it is 1, so the result
// can always be used as a side index.
int GameScreenController::ActingSide() const {
  const Game& g = s_.game;
  if (IsSide(g.PromptedSide)) return g.PromptedSide;
  if (IsSide(g.OffenseSide)) return g.OffenseSide;
  return 1;
}

void GameScreenController::ShowBench() {
  Game& g = s_.game;
  // The manual-entry panel asked to skip the bench once.
  if (g.SkipBenchScreenOnce == 1) {
    g.SkipBenchScreenOnce = 0;
    return;
  }
  s_.gameView().ShowDeadBallBench(s_);
}

// Works on CurrentSide, so the caller must set that first. `benchFirst` changes only the order of
// panel and message for a missing free-throw shooter; for a missing jumper the message always
// comes first.
bool GameScreenController::RequiredPlayersOnCourt(bool benchFirst) {
  Game& g = s_.game;
  const int side = g.CurrentSide;
  if (side == g.OffenseSide && IsFreeThrowState(g)) {
    const int shooter = g.Play.BallHandlerSlot;
    if (!OnTheCourt(s_, side, shooter)) {
      const std::string text = PlayerName(s_, side, shooter) + " must be in the game!";
      if (benchFirst) ShowBench();
      prompts_.Tell(text, text, MessageKind::Warning);
      if (!benchFirst) ShowBench();
      return false;
    }
  }
  const int jumper = g.Side(side).JumpBallPlayers;
  if (g.GameClock < Rules(s_).MinutesPerPeriod * 600 && jumper > 0 && !OnTheCourt(s_, side, jumper)) {
    const std::string text = PlayerName(s_, side, jumper) + " must be in the game for the jump ball!";
    prompts_.Tell(text, text, MessageKind::Warning);
    ShowBench();
    return false;
  }
  return true;
}

bool GameScreenController::RosterLimitsAllowed() {
  Game& g = s_.game;
  const RulesRecord& rules = Rules(s_);
  // A limit outside 1..29 counts as no limit: 30 becomes 0 and the total roster is not tested.
  const int maxRoster = rules.MaxRosterLimit >= 1 && rules.MaxRosterLimit <= 29 ? rules.MaxRosterLimit : 0;
  const int activeLimit = rules.ActiveRosterLimit;
  // The clock counts 600 units a minute, tenths of a second, so a 12-minute period opens at 7200.
  // Once the clock has moved or period 1 is over, the question is not asked.
  const bool opening = g.GameClock == rules.MinutesPerPeriod * 600 && g.Period == 1;
  if ((maxRoster == 0 && activeLimit == 0) || !opening) return true;
  const int side = ActingSide();
  GameSide& gs = g.Side(side);
  // Once allowed, the side plays over the limits for the whole game.
  if (gs.ActiveRosterLimitWaived == 1) return true;
  int roster = 0;
  int active = 0;
  for (int slot = 1; slot < kGameSlots; ++slot) {
    // Slots with a blank last name are empty places and count toward neither total.
    if (!IsOwnPlayer(s_, side, slot) || Trim(SidePlayer(s_, side, slot).LastName).empty()) continue;
    ++roster;
    if (SidePlayer(s_, side, slot).InactiveStatus != PlayerRecord::kInactive) ++active;
  }
  gs.ActiveCounts = static_cast<std::int16_t>(active);
  std::vector<std::string> parts;
  const std::string city = Trim(SideTeam(s_, side).City);
  // With a limit of 15 and 17 players the text says 2 over; exactly 15 passes.
  if (maxRoster > 0 && roster > maxRoster)
    parts.push_back(city + " is " + std::to_string(roster - maxRoster) + " over the TOTAL roster limit!");
  if (activeLimit > 0 && active > activeLimit)
    parts.push_back(city + " is " + std::to_string(active - activeLimit) + " over the ACTIVE roster limit!");
  if (parts.empty()) return true;
  // Both overruns go into one question, separated by a blank line, so a single Yes covers them.
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "\n\n") + part;
  text += "\n\nAllow?";
  // A No stores nothing, so the next Continue click asks again while the opening moment lasts.
  if (!prompts_.Ask(Trim(text), "Allow?", ScreenPrompts::Icon::Warning)) return false;
  gs.ActiveRosterLimitWaived = 1;
  return true;
}

// Shared by the pass and the computer's choice. The scoreboard is drawn after the driver so that
// it shows the state the driver left, and PassCommandUsed is cleared only in that case.
void GameScreenController::AfterPass(const PassResult& result) {
  RunDriver();
  if (result.scoreboardAfterDriver) {
    s_.gameView().DisplayScoreboard(s_);
    s_.game.PassCommandUsed = 0;
  }
}

void GameScreenController::DriveClicked() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.PauseButtonVisible() || NotMyTurn()) return;
  g.Play.PossessionChangedOnPlay = 0;
  if (!ActingLineupValid()) return;
  // Comes after the line-up check, so an invalid line-up stops free throws too, but before the
  // clock question, which concerns only a real drive.
  if (ContinuedAtFreeThrows()) return;
  // 50 is five seconds. A No returns before GrayButtons, so the buttons stay as they were.
  if (g.GameClock < 50 && !prompts_.Ask(kMayNeedTimeout, kConfirmChoice)) return;
  GrayButtons(s_);
  // Drops a lob or forced-player call left from an earlier choice, so that it does not carry into
  // this play.
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  if (ClientSends(PlayButton::Drive, "DRIVE")) return;
  DriveChosen(s_, routines_);
  RunDriver();
}

// Follows the order of DriveClicked but asks nothing about the clock.
void GameScreenController::FastbreakClicked() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.PauseButtonVisible() || NotMyTurn()) return;
  g.Play.PossessionChangedOnPlay = 0;
  if (!ActingLineupValid()) return;
  PresenterOf(s_).HideResultPopup();
  if (ContinuedAtFreeThrows()) return;
  GrayButtons(s_);
  if (ClientSends(PlayButton::Fastbreak, "FASTBREAK")) return;
  FastBreakChosen(s_, routines_);
  RunDriver();
}

// The refusals and questions run from firm to mild: first the cases where a reset is not allowed,
// then those the coach may confirm. Nothing is grayed, sent or run until all of them have passed.
void GameScreenController::PassClicked() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.PauseButtonVisible() || NotMyTurn()) return;
  view.HideDeadBallBench();
  g.Play.PossessionChangedOnPlay = 0;
  g.Play.BallPassedOut = 1;
  g.QuickPassMade = 0;
  if (ContinuedAtFreeThrows()) return;
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  PresenterOf(s_).HideResultPopup();
  view.HideCustomPlayerPanel();
  if (!IsSide(g.OffenseSide) || !IsSide(g.DefenseSide)) return;

  // 1200 is two minutes: at 1199 with the flag on the reset is refused, at 1200 it is not.
  if (g.Side(g.OffenseSide).QuickShotFlags == 1 && g.GameClock < 1200) {
    prompts_.Tell("You may not select RESET with the 'Quick Shot' option turned on!", "", MessageKind::Warning);
    return;
  }
  // A ShotClockSeconds of 0 means no shot clock, and the test is skipped.
  if (Rules(s_).ShotClockSeconds > 0 && g.ShotClock <= 15) {
    prompts_.Tell("You must select a play!", "You must select a play!", MessageKind::Warning);
    return;
  }
  // Only a leading offense is warned, inside the last ten seconds and not on a fast break. With a
  // lead and the clock at 20, this question and the next one are both asked, and either No stops
  // the reset.
  if (g.GameState != "FASTBREAK" && g.Side(g.OffenseSide).GameScores > g.Side(g.DefenseSide).GameScores &&
      g.GameClock < 100) {
    constexpr std::string_view kRisk = "Selecting RESET risks a turnover. BURN may be a better choice. Continue?";
    if (!prompts_.Ask(kRisk, kRisk)) return;
  }
  if (g.GameClock < 30 && !prompts_.Ask(kMayNeedTimeout, kConfirmChoice)) return;
  GrayButtons(s_);
  // An old quick-pass target would otherwise outlive this reset.
  g.QuickPassTarget = 0;
  g.PromptedSide = g.OffenseSide;
  if (ClientSends(PlayButton::Pass, "PASS")) return;
  AfterPass(PassChosen(s_, routines_));
}

void GameScreenController::FreeThrowClicked(bool intentionalMiss) {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.PauseButtonVisible() || NotMyTurn()) return;
  // Read before the panel is hidden, because afterwards nothing would show that the coach may have
  // changed the line-up.
  const bool benchShown = view.DeadBallBenchShown();
  view.HideDeadBallBench();
  g.ShownLineCount = 0;
  if (!ActingLineupValid()) return;
  g.IntentionalMissFT = intentionalMiss ? 1 : 0;
  // When the shooter is missing, the message comes first and then the bench opens, so the coach
  // can put him back and click again.
  if (!RequiredPlayersOnCourt(false)) return;
  if (benchShown) {
    // The line-up goes out before the free-throw call, and only after it has passed the checks
    // above.
    SendBenchLineup();
  }
  GrayButtons(s_);
  if (ClientSends(PlayButton::FreeThrow, "FREETHROW")) return;
  FreeThrowChosen(s_, routines_);
  RunDriver();
}

void GameScreenController::BurnClicked() {
  Game& g = s_.game;
  // A league without a shot clock is judged by the game clock alone, where 20 is two seconds.
  const bool shotClockShort = Rules(s_).ShotClockSeconds > 0 && g.ShotClock < 20;
  if ((shotClockShort || g.GameClock < 20) &&
      !prompts_.Ask("Burn time off the clock?", "Burn time off the clock?"))
    return;
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  if (IsClient()) {
    Send("BURN");
    return;
  }
  BurnChosen(s_, routines_);
  RunDriver();
}

// Runs no play. It notes the pending hold in state_ and opens the panel; the play waits for a
// player to be picked there.
void GameScreenController::HoldClicked() {
  Game& g = s_.game;
  g.ChosenPlayOption = kHoldBallOption;
  if (NotMyTurn() || !IsSide(g.OffenseSide)) return;
  g.CurrentSide = g.OffenseSide;
  state_.PendingCustomPlay = " - HOLD";
  state_.CustomPlayKind = "HOLD BALL";
  CustomPlayerPanel panel;
  panel.heading = " Select a player to hold the ball. ";
  // Captions are indexed by court position 1..5, the same numbers the panel's player buttons use,
  // so entry 0 is not filled here.
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s_, g.OffenseSide, p);
    const PlayerRecord& player = SidePlayer(s_, g.OffenseSide, slot);
    panel.captions[static_cast<std::size_t>(p)] = s_.league.PositionAbbreviations[static_cast<std::size_t>(p)] + " " +
                                                  Trim(player.FirstName) + " " + Trim(player.LastName);
  }
  panel.forceBoxShown = false;
  panel.lobBoxShown = false;
  s_.gameView().ShowCustomPlayerPanel(panel);
}

// The two boxes belong to opposite sides: the last shot to the offense, no fouls to the defense.
// Both are written on each click, so clearing a box clears its flag.
void GameScreenController::LastShotOrNoFoulsClicked(bool lastShot, bool noFouls) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.OffenseSide) || !IsSide(g.DefenseSide)) return;
  g.Side(g.OffenseSide).LastShotFlags = lastShot ? 1 : 0;
  g.Side(g.DefenseSide).NoFoulsFlags = noFouls ? 1 : 0;
}

void GameScreenController::ContinueClicked() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.PauseButtonVisible() || NotMyTurn() || g.GameOver) return;
  g.Play.PossessionChangedOnPlay = 0;
  // The line-up the coach changed on the bench panel still goes to the other side below.
  const bool benchShown = view.DeadBallBenchShown();
  view.HideDeadBallBench();
  // A No ends the click here, before the line-up check and the ceremony, with the bench panel
  // already hidden.
  if (!RosterLimitsAllowed()) return;
  g.CurrentSide = static_cast<std::int16_t>(ActingSide());
  if (!ValidLineup(s_, g.CurrentSide)) {
    // The panel was hidden above, so it is brought back for the coach to repair the line-up.
    ShowBench();
    prompts_.Tell("Invalid Lineup!", "Invalid Lineup!", MessageKind::Warning);
    return;
  }
  // True means the ceremony used up this click; nothing is sent or advanced.
  if (OpeningCeremony(s_, state_.Opening, CeremonyCaller::ContinueClick)) return;
  if (!RequiredPlayersOnCourt(true)) return;
  // The second test catches a panel that came up after the hide above, so its line-up is sent and
  // it does not stay over the play.
  if (benchShown || view.DeadBallBenchShown()) {
    SendBenchLineup();
    view.HideDeadBallBench();
  }
  GrayButtons(s_);
  if (IsClient()) {
    // Passes the turn to the host as the ContinueChosen link does, and also marks the button as
    // pressed. Returning here keeps "READY" from being sent twice.
    g.PromptedSide = g.RemoteHostSide;
    view.SetPlayButtonEnabled(PlayButton::Continue, false);
    view.SetPlayButtonGreen(PlayButton::Continue);
    Send("READY");
    return;
  }
  if (links_.ContinueChosen) links_.ContinueChosen(s_);
}

void GameScreenController::ComputerClicked() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.PauseButtonVisible() || NotMyTurn()) return;
  view.HideDeadBallBench();
  g.Play.PossessionChangedOnPlay = 0;
  PresenterOf(s_).HideResultPopup();
  if (OpeningCeremony(s_, state_.Opening, CeremonyCaller::ComputerClick)) return;
  // The ceremony is handled first; at free throws the click then only advances them, and the
  // computer picks no play.
  if (ContinuedAtFreeThrows()) return;
  GrayButtons(s_);
  if (ClientSends(PlayButton::Computer, "COMPUTER")) return;
  RunComputerChosen();
}

// The driver runs only when the choice reports true; otherwise lastStop_ and lastPrompt_ stay as
// they were.
void GameScreenController::RunContinueChosen() {
  if (ContinueChosen(s_, state_.Opening, routines_)) RunDriver();
}

void GameScreenController::RunComputerChosen() { AfterPass(ComputerChosen(s_, routines_)); }

// Only tests and changes nothing. A name it does not know ends in the last comparison and gives
// false.
bool GameScreenController::ClientCallFits(std::string_view name) const {
  const Game& g = s_.game;
  if (name == "READY" || name == "COMPUTER") return true;
  if (name == "FREETHROW") return IsFreeThrowState(g);
  if (name == "DEFENSE-CALL") return g.GameState == "DEFENSE-CALL";
  // The rest are the offense's calls.
  if (!IsSide(g.RemoteClientSide) || g.OffenseSide != g.RemoteClientSide) return false;
  if (IsFreeThrowState(g) || g.GameState == "DEFENSE-CALL") return false;
  // A timeout needs one left and a clock that has moved: in a 12-minute period it is refused at
  // 7200 and allowed at 7199.
  if (name == "TIMEOUT")
    return g.Side(g.RemoteClientSide).TimeoutsLeft > 0 && g.GameClock != Rules(s_).MinutesPerPeriod * 600;
  return name == "SHOOT" || name == "DRIVE" || name == "PASS" || name == "QUICK-PASS" || name == "FASTBREAK" ||
         name == "BURN" || name == "USEPLAY" || name == "PLAYGRID";
}

// Does not ask ClientCallFits itself, so the caller has to. Values such as QuickPassTarget or
// ChosenPlayOption must be stored before the call. An unknown name runs no play and only recolors
// the buttons.
void GameScreenController::RunClientCall(std::string_view name) {
  Game& g = s_.game;
  if (name == "READY") {
    // Gives the turn to the host's own side, so NotMyTurn() is false on this screen while the step
    // runs.
    g.PromptedSide = g.LocalSide;
    // The client's Continue takes the step it answers, before the tip as after it.
    RunContinueChosen();
  } else if (name == "COMPUTER") {
    if (!ContinuedAtFreeThrows()) RunComputerChosen();
  } else if (name == "FREETHROW") {
    FreeThrowChosen(s_, routines_);
    RunDriver();
  } else if (name == "DEFENSE-CALL") {
    if (links_.DefensePlayCallChosen) links_.DefensePlayCallChosen(s_);
    RunDriver();
  } else if (name == "SHOOT") {
    ShootChosen(s_, routines_);
    RunDriver();
  } else if (name == "DRIVE") {
    DriveChosen(s_, routines_);
    RunDriver();
  } else if (name == "FASTBREAK") {
    FastBreakChosen(s_, routines_);
    RunDriver();
  } else if (name == "BURN") {
    BurnChosen(s_, routines_);
    RunDriver();
  } else if (name == "PASS") {
    g.PromptedSide = g.OffenseSide;
    AfterPass(PassChosen(s_, routines_));
  } else if (name == "QUICK-PASS") {
    // Marks the quick pass before its routine runs; PassClicked sets the same flag back to 0.
    g.QuickPassMade = 1;
    const QuickPassResult result = QuickPassChosen(s_, g.QuickPassTarget, routines_);
    RunDriver();
    if (result.scoreboardAfterDriver) s_.gameView().DisplayScoreboard(s_);
  } else if (name == "USEPLAY") {
    if (g.ChosenPlayOption == kHoldBallOption) g.PlayKind = "HOLD-BALL";
    // A forced call counts only with a position of 1..5. With ForceToPlayerCall 1 and position 6,
    // the play runs unforced and gets position 0.
    const bool forced = g.ForceToPlayerCall == 1 && g.ForcedPlayerPosition >= 1 && g.ForcedPlayerPosition <= 5;
    RunCustomPlay({g.ChosenPlayOption, g.ChosenPlayPlayer, forced, forced ? g.ForcedPlayerPosition : 0,
                   g.AlleyOopCall == 1});
  } else if (name == "PLAYGRID") {
    // Whether a shot is offered comes from the play box of the latest stop, so lastPrompt_ must
    // still describe the decision the client answered.
    if (PlayGridChosen(s_, state_.PlayerChoice, lastPrompt_.Enabled(PlayButton::Shoot), routines_)) RunDriver();
  } else if (name == "TIMEOUT") {
    // The client's side is made the prompted one before the timeout routine runs. If that routine
    // returns false, neither the driver nor the step after it runs.
    g.PromptedSide = g.RemoteClientSide;
    if (TimeoutChosen(s_, *displayRandom_, routines_)) {
      RunDriver();
      AfterTimeoutDriver(s_);
    }
  }
  // Reached from every branch, so the buttons are recolored even when a routine declined and the
  // driver did not run.
  ColorPlayButtons(s_);
}

// Counts only while the game waits in "DEFENSE-CALL". The client sends the call's name and stops;
// elsewhere the link answers the waiting play, and the driver then moves to the next stop.
void GameScreenController::DefenseCallClicked() {
  Game& g = s_.game;
  if (s_.gameView().PauseButtonVisible() || NotMyTurn() || g.GameState != "DEFENSE-CALL") return;
  GrayButtons(s_);
  if (IsClient()) {
    Send("DEFENSE-CALL");
    return;
  }
  if (links_.DefensePlayCallChosen) links_.DefensePlayCallChosen(s_);
  RunDriver();
}

}  // namespace zo
