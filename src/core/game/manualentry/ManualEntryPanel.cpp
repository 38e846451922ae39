/*
 * Turns what the user does on the manual-entry panel into changes of the panel model and the game
 * state. List clicks and typed times go into the model, where the choice routines keep the lists
 * consistent and decide whether GO is lit. A lit GO hands the model to the play execution, which
 * gets the driver as a callback. The remaining handlers change the session directly and then ask
 * its `GameView` to redraw. Questions, refusals and beeps go through `ScreenPrompts`.
 */
#include "game/manualentry/ManualEntryPanel.h"

#include <algorithm>

#include "data/NumText.h"
#include "engine/Driver.h"
#include "game/manualentry/ManualEntryPlay.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

constexpr std::string_view kMustHaveBall = "You must have the ball to call time!";
constexpr std::string_view kStartOfPeriod = "Can't call time at the start of a period!";
constexpr std::string_view kNoTimeouts = "No timeouts remaining!";
constexpr std::string_view kSwap = "Swap Offensive and Defensive Teams?";

bool IsSide(int side) { return side == 1 || side == 2; }

}  // namespace

// Limits a typed time first to the game clock, then to the shot clock, so the smaller limit wins.
// With 7200 tenths left and a 24-second shot clock, "800" becomes 720, then 24, and `beeps` is 2.
// With 45 tenths left, "30" becomes "4.5" with one beep.
PlayTimeEdit BoundManualEntryPlayTime(const Session& s, std::string_view typed) {
  const Game& g = s.game;
  PlayTimeEdit edit;
  edit.text = std::string(typed);
  double value = Val(typed);
  // Zero and negative values end up as blank text. This counts as a change only if something was
  // typed, and it causes no beep.
  if (!(value > 0)) {
    edit.changed = !edit.text.empty();
    edit.text.clear();
    return edit;
  }
  // The game clock counts tenths: 4.5 seconds left bound the box at "4.5".
  const double left = g.GameClock / 10.0;
  if (value > left) {
    value = left;
    edit.text = CStr(left);
    ++edit.beeps;
  }
  // A `ShotClockSeconds` of 0 sets no limit.
  const int shotClock = Rules(s).ShotClockSeconds;
  if (shotClock > 0 && value > shotClock) {
    value = shotClock;
    edit.text = CStr(shotClock);
    ++edit.beeps;
  }
  edit.changed = edit.beeps > 0;
  return edit;
}

std::string ManualEntryDiagnostic(const Session& s) {
  const Game& g = s.game;
  std::string name;
  const int slot = g.Play.BallHandlerSlot;
  // The side and slot are checked before the lookup; without a valid ball handler the name stays
  // blank. The resize then pads or cuts it to 20 characters.
  if (IsSide(g.OffenseSide) && slot >= 1 && slot < kGameSlots) name = SidePlayer(s, g.OffenseSide, slot).LastName;
  name.resize(20, ' ');
  return "Shooter:" + name + " Playbox: " + std::string(g.GameState.view()) + "  Offense: " +
         std::string(g.PlayKind.view()) + " TechnicalNow: " + CStr(static_cast<int>(g.Play.KeepBallFreeThrows));
}

ManualEntryController::ManualEntryController(Session& s, ScreenPrompts& prompts, RandomSource& displayRandom,
                                             std::function<void()> afterTimeout, bool developer,
                                             ChoiceRoutines routines)
    : s_(s),
      prompts_(prompts),
      displayRandom_(displayRandom),
      afterTimeout_(std::move(afterTimeout)),
      developer_(developer),
      routines_(std::move(routines)) {
  // Both callbacks capture `this`, so the controller must stay at its address while they can run.
  // `RunDriver` is looked up when a play executes, so a replacement assigned later takes effect.
  RunDriver = [this] { SetPlayBox(s_); };
  ExecuteManualEntryPlay = [this](Session& s) {
    zo::ExecuteManualEntryPlay(s, model_, prompts_, routines_, [this] {
      if (RunDriver) RunDriver();
    });
  };
}

std::string ManualEntryController::SwitchClicked() {
  Game& g = s_.game;
  g.ManualEntryMode = g.ManualEntryMode == 0 ? 1 : 0;
  const bool on = g.ManualEntryMode == 1;
  GameView& view = s_.gameView();
  if (on) {
    // The results are typed in for both sides: the computer coaches neither.
    g.Side(1).CoachTypes = "H";
    g.Side(2).CoachTypes = "H";
    view.DisplayManualEntryChoices(s_);
  } else {
    view.HideManualEntryPanel();
  }
  return std::string(SwitchCaption(on));
}

PlayTimeEdit ManualEntryController::PlayTimeChanged(std::string_view typed) {
  PlayTimeEdit edit = BoundManualEntryPlayTime(s_, typed);
  for (int i = 0; i < edit.beeps; ++i) prompts_.Beep();
  // The bounded text must be in the model before the readiness check runs.
  model_.timeText = edit.text;
  CheckManualEntryReady(s_, model_);
  return edit;
}

void ManualEntryController::DisplayChoices() { DisplayManualEntryChoices(s_, model_); }

void ManualEntryController::ListClicked(int list, int index) {
  if (list < 0 || list >= kManualEntryLists) return;
  ManualEntryList& l = model_.lists[static_cast<std::size_t>(list)];
  // A disabled list takes no clicks; a click on the chosen item is a click all the same.
  if (!l.enabled || model_.ManualEntryListBusy == 1) return;
  // An index outside the list clears the selection, and that still runs the click handling.
  l.selected = index >= 0 && index < l.Count() ? index : -1;
  ManualEntryListClicked(s_, model_, list);
}

void ManualEntryController::Select(int list, int index) { SelectManualEntryItem(s_, model_, list, index); }

int ManualEntryController::SelectedIndex(int list) const {
  if (list < 0 || list >= kManualEntryLists) return -1;
  return model_.lists[static_cast<std::size_t>(list)].selected;
}

bool ManualEntryController::GoClicked() {
  if (!model_.goEnabled) return false;
  Game& g = s_.game;
  // The times are compared as numbers, so "5" and "5.0" count as the same.
  g.ManualEntryTimeIsDefault = Val(model_.timeText) == Val(Trim(Rules(s_).ManualEntryPlayTime)) ? 1 : 0;
  if (ExecuteManualEntryPlay) ExecuteManualEntryPlay(s_);
  return true;
}

bool ManualEntryController::KeyGo() {
  // The key also requires a visible panel, because `goEnabled` alone doesn't say whether the panel
  // is showing.
  if (!model_.goEnabled || !model_.panelVisible) return false;
  if (ExecuteManualEntryPlay) ExecuteManualEntryPlay(s_);
  return true;
}

void ManualEntryController::ResetClicked() { s_.game.ManualEntryTimeIsDefault = 1; }

std::string ManualEntryController::DefaultPlayTime() const { return Trim(Rules(s_).ManualEntryPlayTime); }

bool ManualEntryController::SwapClicked() {
  Game& g = s_.game;
  if (!prompts_.Ask(kSwap, kSwap)) return false;
  std::swap(g.OffenseSide, g.DefenseSide);
  // The sides are already exchanged here, so the redraw and the rebuilt lists follow the new
  // offense.
  GameView& view = s_.gameView();
  view.RefreshGameScreen(s_);
  view.DisplayManualEntryChoices(s_);
  return true;
}

void ManualEntryController::TeamBenchClicked(int side) {
  if (!IsSide(side)) return;
  Game& g = s_.game;
  g.SkipBenchScreenOnce = 0;
  // `ShowDeadBallBench` takes only the session, so the chosen side is passed through
  // `CurrentSide`.
  g.CurrentSide = static_cast<std::int16_t>(side);
  s_.gameView().ShowDeadBallBench(s_);
}

// Returns true only once `TimeoutChosen` accepts. The refusals before it leave `PromptedSide`
// alone, but `CurrentSide` has already been set.
bool ManualEntryController::TimeoutClicked(int side) {
  Game& g = s_.game;
  if (!IsSide(side)) return false;
  g.SkipBenchScreenOnce = 0;
  g.CurrentSide = static_cast<std::int16_t>(side);
  // In "DEFENSE-CALL" even the side on offense is refused.
  if (g.GameState == "DEFENSE-CALL" || side != g.OffenseSide) {
    prompts_.Tell(kMustHaveBall, kMustHaveBall, MessageKind::Warning);
    return false;
  }
  // The clock is in tenths: a 12-minute period starts at 7200, and one tenth less passes this
  // check.
  if (g.GameClock == Rules(s_).MinutesPerPeriod * 600) {
    prompts_.Tell(kStartOfPeriod, kStartOfPeriod, MessageKind::Warning);
    return false;
  }
  if (g.Side(side).TimeoutsLeft < 1) {
    prompts_.Tell(kNoTimeouts, kNoTimeouts, MessageKind::Warning);
    return false;
  }
  g.PromptedSide = static_cast<std::int16_t>(side);
  if (!TimeoutChosen(s_, displayRandom_, routines_)) return false;
  if (afterTimeout_) afterTimeout_();
  return true;
}

void ManualEntryController::MinusSecondClicked() {
  Game& g = s_.game;
  // A finished game's clock stays where it ended.
  if (g.GameOver) return;
  // Ten tenths make one second; with 4 tenths left only 4 are taken.
  g.PlayTime = static_cast<std::int16_t>(std::min<int>(10, g.GameClock));
  if (routines_.RunGameClock) routines_.RunGameClock(s_);
  s_.gameView().RefreshGameScreen(s_);
}

void ManualEntryController::PlusSecondClicked() {
  Game& g = s_.game;
  if (g.GameOver) return;
  // A negative play time makes the clock routine give a second back.
  g.PlayTime = -10;
  if (routines_.RunGameClock) routines_.RunGameClock(s_);
  s_.gameView().RefreshGameScreen(s_);
}

bool ManualEntryController::BackgroundClicked() {
  if (!developer_) return false;
  const std::string text = ManualEntryDiagnostic(s_);
  prompts_.Tell(text, text, MessageKind::Information);
  return true;
}

}  // namespace zo
