// The game screen's handlers of the play box: the shot, the timeout, the quick pass, the custom
// plays, the pause and the play grid's calls.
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

// Checks the turn, the line-up and the time left before anything is grayed or cleared. At free
// throws the click goes to ContinueChosen instead, ahead of those line-up and clock checks.
void GameScreenController::ShootClicked() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.PauseButtonVisible()) return;  // a watched computer game is pausing or waiting to start
  if (NotMyTurn()) return;
  if (IsFreeThrowState(g)) {
    // At free throws the button only advances them.
    if (links_.ContinueChosen) links_.ContinueChosen(s_);
    return;
  }
  // The prompted side comes first, then the offense, then side 1, so ValidLineup is given a real
  // side even when nobody is prompted.
  int side = g.PromptedSide;
  if (side == 0) side = g.OffenseSide;
  if (!IsSide(side)) side = 1;
  g.CurrentSide = static_cast<std::int16_t>(side);
  if (!ValidLineup(s_, side)) {
    prompts_.Tell("Invalid Lineup!", "Invalid Lineup!", MessageKind::Warning);
    return;
  }
  // Fifty tenths are five seconds. The question comes before GrayButtons, so declining leaves the
  // buttons usable.
  if (g.GameClock < 50 && !prompts_.Ask(kMayNeedTimeout, kConfirmChoice)) return;
  GrayButtons(s_);
  g.ChosenPlayOption = 0;
  g.ChosenPlayPlayer = 0;
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  // A client only sends the keyword; ShootChosen and the driver do not run in its program on this
  // click.
  if (IsClient()) {
    view.SetPlayButtonEnabled(PlayButton::Shoot, false);
    Send("SHOOT");
    return;
  }
  ShootChosen(s_, routines_);
  RunDriver();
}

void GameScreenController::TimeoutClicked() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  // With two computer coaches and the pause button showing, the game is only being watched, so the
  // click is ignored.
  if (g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C" && view.PauseButtonVisible()) return;
  if (NotMyTurn()) return;
  const int side = g.PromptedSide;
  if (!IsSide(side)) return;  // nobody's turn
  if (g.GameState == "DEFENSE-CALL") {
    // Yes and No, and either only closes the message.
    prompts_.Ask("You must have the ball to call time!", "You must have the ball to call time!");
    return;
  }
  // A full clock, such as 7200 tenths for 12 minutes, means that no time has been played in the
  // period.
  if (g.GameClock == Rules(s_).MinutesPerPeriod * 600) {
    prompts_.Tell("Can't call time at the start of a period!", "Can't call time at the start of a period!",
                  MessageKind::Warning);
    return;
  }
  if (g.Side(side).TimeoutsLeft <= 0) {
    const std::string text = RTrim(SideTeam(s_, side).City) + " is out of timeouts!";
    prompts_.Tell(text, text, MessageKind::Warning);
    return;
  }
  // 1200 tenths are two minutes. With that much or more left the user must confirm; below it the
  // timeout is called without a question.
  if (g.GameClock >= 1200 &&
      !prompts_.Ask("Call Time?", "Confirm Timeout Selection!"))
    return;
  GrayButtons(s_);
  if (IsClient()) {
    g.TimeoutPending = 1;
    view.SetPlayButtonEnabled(PlayButton::Timeout, false);
    Send("TIMEOUT");
    return;
  }
  g.PromptedSide = static_cast<std::int16_t>(side);
  // A false result ends the click here, so neither the driver nor the step after it runs.
  if (!TimeoutChosen(s_, *displayRandom_, routines_)) return;
  RunDriver();
  AfterTimeoutDriver(s_);
}

// Only opens the panel of targets. The CustomPlayKind set here makes CustomPlayerClicked treat the
// next player click as a pass rather than as a custom play.
void GameScreenController::QuickPassClicked() {
  Game& g = s_.game;
  const RulesRecord& rules = Rules(s_);
  if (NotMyTurn()) return;
  if (!IsSide(g.OffenseSide)) return;
  const bool timeoutLeft = g.Side(g.OffenseSide).TimeoutsLeft > 0;
  // Both clocks count tenths, so 15 is one and a half seconds. The shot clock refuses the pass
  // only if the offense has a timeout left and the rules use a shot clock; a game clock below 15
  // refuses it regardless.
  if ((timeoutLeft && rules.ShotClockSeconds > 0 && g.ShotClock <= 15) || g.GameClock < 15) {
    prompts_.Tell(kNoTimeToCallPlay, kNoTimeToCallPlay, MessageKind::Warning);
    return;
  }
  g.CurrentSide = g.OffenseSide;
  state_.CustomPlayKind = "QUICK-PASS";
  CustomPlayerPanel panel;
  panel.heading = " Quick pass to: ";
  panel.captions = {};
  const auto captions = QuickPassTargetCaptions(s_);
  for (std::size_t p = 1; p <= 5; ++p) panel.captions[p] = captions[p];
  // Once the set has started the ball handler cannot pass to himself.
  const PlayState& play = g.Play;
  // The set counts as started once the shot clock is below its full value: with 24 seconds, below
  // 240. The position test keeps the index within the five player buttons.
  if (play.BallHandlerSlot > 0 && g.ShotClock < rules.ShotClockSeconds * 10 && play.BallHandlerPosition >= 1 &&
      play.BallHandlerPosition <= 5)
    panel.disable[play.BallHandlerPosition] = true;
  panel.disable[6] = true;
  panel.forceBoxShown = false;
  panel.lobBoxShown = false;
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  s_.gameView().ShowCustomPlayerPanel(panel);
  g.QuickPassMade = 0;
}

// Finishes what QuickPassClicked or CustomOpenerClicked began, with CustomPlayKind choosing the
// path. Indexes 1 to 5 are players and 6 is the panel's last button, which a quick pass disables.
void GameScreenController::CustomPlayerClicked(int index, bool lobTicked, bool forceTicked) {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (index < 1 || index > 6 || NotMyTurn()) return;
  g.ChosenPlayPlayer = static_cast<std::int16_t>(index);
  if (state_.CustomPlayKind == "QUICK-PASS") {
    view.SetPlayButtonEnabled(PlayButton::QuickPass, false);
    g.QuickPassTarget = static_cast<std::int16_t>(index);
    if (IsClient()) {
      Send("QUICK-PASS");
      return;
    }
    const QuickPassResult result = QuickPassChosen(s_, index, routines_);
    RunDriver();
    // The result is kept across RunDriver because this redraw has to follow the driver.
    if (result.scoreboardAfterDriver) view.DisplayScoreboard(s_);
    return;
  }
  const int option = CustomPlayOption(state_.CustomPlayKind);
  // A negative option means that the kind has none of its own, so the option already chosen stays
  // in force.
  if (option >= 0) g.ChosenPlayOption = static_cast<std::int16_t>(option);
  if (option == kHoldBallOption) g.PlayKind = "HOLD-BALL";
  g.AlleyOopCall = lobTicked ? 1 : 0;
  // Only a single player can be forced. With the box ticked, index 3 stores position 3, while
  // index 6 drops the force and stores 0.
  const bool forced = forceTicked && index <= 5;
  g.ForceToPlayerCall = forced ? 1 : 0;
  g.ForcedPlayerPosition = static_cast<std::int16_t>(forced ? index : 0);
  view.HideCustomPlayerPanel();
  if (IsClient()) {
    Send("USEPLAY");
    return;
  }
  RunCustomPlay({g.ChosenPlayOption, g.ChosenPlayPlayer, forced, g.ForcedPlayerPosition, lobTicked});
}

void GameScreenController::ForceThreeClicked() {
  Game& g = s_.game;
  if (NotMyTurn()) return;
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  g.ChosenPlayOption = kForceThreeOption;
  if (IsClient()) {
    Send("USEPLAY");
    return;
  }
  // The player already chosen is passed on unchanged, while lob and force are off both in the game
  // and in the call.
  RunCustomPlay({kForceThreeOption, g.ChosenPlayPlayer, false, 0, false});
}

// The shared end of the custom play, forced three and called play handlers. Clients return before
// reaching it, so the routine and the driver run only in the other programs.
void GameScreenController::RunCustomPlay(const CustomPlayCall& call) {
  const DefenseAnswer answer = UsePlayNowRoutine(s_, call, state_.DefenseCallChoice, routines_);
  // A lob goes straight to the defense's current call.
  if (answer == DefenseAnswer::RunAtOnce && links_.DefensePlayCallChosen) links_.DefensePlayCallChosen(s_);
  RunDriver();
}

void GameScreenController::PauseClicked() {
  GameView& view = s_.gameView();
  // The caption is the only state of this button. It is read once, so a click makes one step:
  // "Pause" becomes "Continue", and "Continue" hides the button and resets it to "Pause". An
  // unknown caption does nothing.
  const std::string caption = view.PauseCaption();
  if (caption == "Pause") {
    view.SetPauseCaption("Continue", true);
  } else if (caption == "Continue") {
    view.HidePauseButton();
    view.SetPauseCaption("Pause", false);
  } else if (caption == "Start") {
    view.HidePauseButton();
    view.SetPauseCaption("", false);
  }
}

void GameScreenController::PlayGridClicked(int listIndex) {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (listIndex < 0 || listIndex > 4) return;
  if (NotMyTurn()) return;
  if (IsFreeThrowState(g)) {
    if (links_.ContinueChosen) links_.ContinueChosen(s_);
    return;
  }
  if (g.GameClock < 50 && !prompts_.Ask(kMayNeedTimeout, kConfirmChoice)) return;
  state_.PlayerChoice = listIndex + 1;
  // Read before GrayButtons, so that PlayGridChosen learns whether a shot was on offer at the
  // moment of the click.
  const bool shootOffered = view.PlayButtonEnabled(PlayButton::Shoot);
  GrayButtons(s_);
  g.ChosenPlayOption = 0;
  g.ChosenPlayPlayer = 0;
  if (IsClient()) {
    Send("PLAYGRID");
    return;
  }
  if (PlayGridChosen(s_, state_.PlayerChoice, shootOffered, routines_)) RunDriver();
}

void GameScreenController::ChoosePlayListClicked(std::string_view text) {
  if (NotMyTurn()) return;
  Game& g = s_.game;
  // The current option is passed along with the text, so the new choice can depend on the one
  // already made.
  g.ChosenPlayOption = static_cast<std::int16_t>(PlayListOption(text, g.ChosenPlayOption));
}

void GameScreenController::ChoosePlayerListClicked(int listIndex) {
  if (NotMyTurn() || listIndex < 0 || listIndex > 6) return;
  s_.game.ChosenPlayPlayer = static_cast<std::int16_t>(listIndex);
}

void GameScreenController::CallPlayClicked(int gridListIndex) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.OffenseSide)) return;
  // Ten tenths are one second. As with the quick pass, the shot clock counts only when a timeout
  // is left and the rules use one.
  if (g.Side(g.OffenseSide).TimeoutsLeft > 0 && Rules(s_).ShotClockSeconds > 0 && g.ShotClock <= 10) {
    prompts_.Tell(kNoTimeToCallPlay, kNoTimeToCallPlay, MessageKind::Warning);
    return;
  }
  // No selected row gives 0, meaning no player from the grid; rows 0 to 4 give players 1 to 5.
  state_.PlayerChoice = gridListIndex >= 0 && gridListIndex <= 4 ? gridListIndex + 1 : 0;
  // The player list left at "Computer" with a player picked in the grid: the call is for him, not
  // for whoever the computer would choose.
  if (g.ChosenPlayPlayer == 0 && state_.PlayerChoice >= 1) g.ChosenPlayPlayer = static_cast<std::int16_t>(state_.PlayerChoice);
  GrayButtons(s_);
  if (IsClient()) {
    Send("USEPLAY");
    return;
  }
  // Lob and force come from the marks already stored in the game, not from boxes read on this
  // click.
  RunCustomPlay({g.ChosenPlayOption, g.ChosenPlayPlayer, g.ForceToPlayerCall == 1, g.ForcedPlayerPosition,
                 g.AlleyOopCall == 1});
}

}  // namespace zo
