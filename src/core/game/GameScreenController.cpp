#include "game/GameScreenController.h"

#include "data/FilmRecord.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "engine/GameTools.h"
#include "game/DefenseCall.h"
#include "game/LineupChecks.h"
#include "narration/FilmFrames.h"
#include "narration/Presentation.h"
#include "season/SavedGame.h"

namespace zo {

namespace {

constexpr std::string_view kNoTimeToCallPlay = "You don't have enough time to call a play!";
constexpr std::string_view kMayNeedTimeout = "You May Need A Timeout To Complete This Play. Continue?";
constexpr std::string_view kConfirmChoice = "Confirm Choice.";

bool IsFreeThrowState(const Game& g) { return g.GameState == "FREETHROW-SHOOT" || g.GameState == "FREETHROW-WAIT"; }

bool IsSide(int side) { return side == 1 || side == 2; }

}  // namespace

GameScreenController::GameScreenController(Session& s, ScreenPrompts& prompts, RandomSource* displayRandom,
                                           ChoiceRoutines routines)
    : s_(s), prompts_(prompts), routines_(std::move(routines)) {
  links_.ContinueChosen = [this](Session&) {
    // The internet client's engine never plays: its free throws advance as a Continue call.
    if (IsClient()) {
      s_.game.PromptedSide = s_.game.RemoteHostSide;
      Send("READY");
      return;
    }
    RunContinueChosen();
  };
  links_.DefensePlayCallChosen = [this](Session&) { DefensePlayCallChosen(s_, state_.DefenseCallChoice, routines_); };
  // An internet game's coaching messages go out through the session's senders (set while a
  // session is open).
  links_.SendLineup = [](Session& s) {
    if (s.services.SendLineup) s.services.SendLineup(s);
  };
  links_.SendClientLineup = [](Session& s) {
    if (s.app.SendClientLineup) s.app.SendClientLineup(s);
  };
  links_.SendStrategy = [](Session& s) {
    if (s.app.SendStrategy) s.app.SendStrategy(s);
  };
  if (displayRandom == nullptr) {
    ownDisplayRandom_ = std::make_unique<SeededRandom>(1);
    displayRandom = ownDisplayRandom_.get();
  }
  displayRandom_ = displayRandom;
}

bool GameScreenController::NotMyTurn() const {
  const Game& g = s_.game;
  return g.LocalSide > 0 && g.LocalSide != g.PromptedSide;
}

GameScreenController::RosterAnswer GameScreenController::ScoreNameClicked(int side) const {
  const Game& g = s_.game;
  if ((side != 1 && side != 2) || s_.gameView().ClickToShootShown()) return RosterAnswer::Ignore;
  if (g.LocalSide > 0 && (g.LocalSide != g.PromptedSide || g.LocalSide != side)) return RosterAnswer::Beep;
  if (g.GameState == "DEFENSE-CALL") return RosterAnswer::Beep;
  return RosterAnswer::Open;
}

GameScreenController::RosterAnswer GameScreenController::TeamHeadingClicked(int side) const {
  const Game& g = s_.game;
  if ((side != 1 && side != 2) || s_.gameView().ClickToShootShown() || NotMyTurn()) return RosterAnswer::Ignore;
  if ((g.LocalSide > 0 && g.LocalSide != side) || g.GameState == "DEFENSE-CALL") return RosterAnswer::Beep;
  return RosterAnswer::Open;
}

GameScreenController::CardsAnswer GameScreenController::CardsCommandClicked() const {
  return NotMyTurn() ? CardsAnswer::Beep : CardsAnswer::Show;
}

GameScreenController::CardsAnswer GameScreenController::CourtPictureClicked(bool leftButton) const {
  if (s_.gameView().ClickToShootShown()) return CardsAnswer::Ignore;
  if (NotMyTurn()) return CardsAnswer::Beep;
  return leftButton ? CardsAnswer::Show : CardsAnswer::OptionsMenu;
}

int GameScreenController::CardsSide() const {
  const int offense = s_.game.OffenseSide;
  return offense == 1 || offense == 2 ? offense : 1;
}

bool GameScreenController::IsClient() const { return s_.game.InternetClient; }

void GameScreenController::Send(std::string_view callName) {
  if (links_.SendPlayCall) links_.SendPlayCall(s_, callName);
}

void GameScreenController::RunDriver() {
  s_.game.ClientBenchPanelDue = 0;
  lastStop_ = SetPlayBox(s_);
  lastPrompt_ = BuildDecisionPrompt(s_, lastStop_, routines_);
  if (s_.game.InternetHost && lastStop_.reason == DriverExit::HumanDecision && s_.services.SendPlayBox)
    s_.services.SendPlayBox(s_);
  // The play box went out whole; the host's own screen keeps its coach's side only.
  if (s_.game.InternetHost) KeepLocalSidesPanels(s_, lastStop_, lastPrompt_);
}

void GameScreenController::ShowHostPlayBox(const DriverStop& stop, const DecisionPrompt& prompt) {
  lastStop_ = stop;
  lastPrompt_ = prompt;
}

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
  int side = g.PromptedSide;
  if (side == 0) side = g.OffenseSide;
  if (!IsSide(side)) side = 1;
  g.CurrentSide = static_cast<std::int16_t>(side);
  if (!ValidLineup(s_, side)) {
    prompts_.Tell("Invalid Lineup!", "Invalid Lineup!");
    return;
  }
  if (g.GameClock < 50 && !prompts_.Ask(kMayNeedTimeout, kConfirmChoice)) return;
  GrayButtons(s_);
  g.ChosenPlayOption = 0;
  g.ChosenPlayPlayer = 0;
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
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
  if (g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C" && view.PauseButtonVisible()) return;
  if (NotMyTurn()) return;
  const int side = g.PromptedSide;
  if (!IsSide(side)) return;  // nobody's turn
  if (g.GameState == "DEFENSE-CALL") {
    // Yes and No, and either only closes the message.
    prompts_.Ask("You must have the ball to call time!", "You must have the ball to call time!");
    return;
  }
  if (g.GameClock == Rules(s_).MinutesPerPeriod * 600) {
    prompts_.Tell("Can't call time at the start of a period!", "Can't call time at the start of a period!");
    return;
  }
  if (g.Side(side).TimeoutsLeft <= 0) {
    const std::string text = RTrim(SideTeam(s_, side).City) + " is out of timeouts!";
    prompts_.Tell(text, text);
    return;
  }
  if (g.GameClock >= 1200 &&
      !prompts_.Ask("Call Time?", "Confirm Timeout Selection!", ScreenPrompts::Icon::Critical))
    return;
  GrayButtons(s_);
  if (IsClient()) {
    g.TimeoutPending = 1;
    view.SetPlayButtonEnabled(PlayButton::Timeout, false);
    Send("TIMEOUT");
    return;
  }
  g.PromptedSide = static_cast<std::int16_t>(side);
  if (!TimeoutChosen(s_, *displayRandom_, routines_)) return;
  RunDriver();
  AfterTimeoutDriver(s_);
}

void GameScreenController::QuickPassClicked() {
  Game& g = s_.game;
  const RulesRecord& rules = Rules(s_);
  if (NotMyTurn()) return;
  if (!IsSide(g.OffenseSide)) return;
  const bool timeoutLeft = g.Side(g.OffenseSide).TimeoutsLeft > 0;
  if ((timeoutLeft && rules.ShotClockSeconds > 0 && g.ShotClock <= 15) || g.GameClock < 15) {
    prompts_.Tell(kNoTimeToCallPlay, kNoTimeToCallPlay);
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
    if (result.scoreboardAfterDriver) view.DisplayScoreboard(s_);
    return;
  }
  const int option = CustomPlayOption(state_.CustomPlayKind);
  if (option >= 0) g.ChosenPlayOption = static_cast<std::int16_t>(option);
  if (option == kHoldBallOption) g.PlayKind = "HOLD-BALL";
  g.AlleyOopCall = lobTicked ? 1 : 0;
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
  RunCustomPlay({kForceThreeOption, g.ChosenPlayPlayer, false, 0, false});
}

void GameScreenController::RunCustomPlay(const CustomPlayCall& call) {
  const DefenseAnswer answer = UsePlayNowRoutine(s_, call, state_.DefenseCallChoice, routines_);
  // A lob goes straight to the defense's current call.
  if (answer == DefenseAnswer::RunAtOnce && links_.DefensePlayCallChosen) links_.DefensePlayCallChosen(s_);
  RunDriver();
}

void GameScreenController::PauseClicked() {
  GameView& view = s_.gameView();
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
  g.ChosenPlayOption = static_cast<std::int16_t>(PlayListOption(text, g.ChosenPlayOption));
}

void GameScreenController::ChoosePlayerListClicked(int listIndex) {
  if (NotMyTurn() || listIndex < 0 || listIndex > 6) return;
  s_.game.ChosenPlayPlayer = static_cast<std::int16_t>(listIndex);
}

void GameScreenController::CallPlayClicked(int gridListIndex) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.OffenseSide)) return;
  if (g.Side(g.OffenseSide).TimeoutsLeft > 0 && Rules(s_).ShotClockSeconds > 0 && g.ShotClock <= 10) {
    prompts_.Tell(kNoTimeToCallPlay, kNoTimeToCallPlay);
    return;
  }
  state_.PlayerChoice = gridListIndex >= 0 && gridListIndex <= 4 ? gridListIndex + 1 : 0;
  // The player list left at "Computer" with a player picked in the grid: the call is for him, not
  // for whoever the computer would choose.
  if (g.ChosenPlayPlayer == 0 && state_.PlayerChoice >= 1) g.ChosenPlayPlayer = static_cast<std::int16_t>(state_.PlayerChoice);
  GrayButtons(s_);
  if (IsClient()) {
    Send("USEPLAY");
    return;
  }
  RunCustomPlay({g.ChosenPlayOption, g.ChosenPlayPlayer, g.ForceToPlayerCall == 1, g.ForcedPlayerPosition,
                 g.AlleyOopCall == 1});
}

void GameScreenController::ZoomClicked(int index) {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.ClickToShootShown()) return;
  if (NotMyTurn()) return;
  const std::string_view caption = ZoomMenuCaption(index);
  if (caption.empty()) return;
  g.SimulateToTarget = caption;
  view.HideManualEntryPanel();
  g.ManualEntryMode = 0;
}

// The strategy controls store the list index or the box's value as the control reports it.
// Those of the prompted side store nothing while no side is prompted.
void GameScreenController::PressureChosen(int listIndex) {
  Game& g = s_.game;
  if (!IsSide(g.PromptedSide) || listIndex < 0 || listIndex > 4) return;
  g.CurrentSide = g.PromptedSide;
  g.Side(g.PromptedSide).DefensePressures = static_cast<std::int16_t>(listIndex);
}

void GameScreenController::DefenseTypeChosen(int listIndex) {
  Game& g = s_.game;
  if (!IsSide(g.PromptedSide) || listIndex < 0 || listIndex > 3) return;
  g.CurrentSide = g.PromptedSide;
  g.Side(g.PromptedSide).DefenseTypes = static_cast<std::int16_t>(listIndex);
}

void GameScreenController::TimeoutFocusChosen(std::string_view text) {
  Game& g = s_.game;
  if (!IsSide(g.PromptedSide)) return;
  g.Side(g.PromptedSide).TimeoutFocuses = Trim(text);
}

void GameScreenController::QuickFoulChosen(int listIndex) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.DefenseSide) || listIndex < 0) return;
  g.Side(g.DefenseSide).QuickFoulChoices = static_cast<std::int16_t>(listIndex);
}

void GameScreenController::StealFoulChecked(int value) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.DefenseSide)) return;
  g.Side(g.DefenseSide).StealFoulFlags = static_cast<std::int16_t>(value);
}

void GameScreenController::TimeoutDefenseChecked(int value) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.DefenseSide)) return;
  g.Side(g.DefenseSide).TimeoutAfterPossessionFlags = static_cast<std::int16_t>(value);
}

void GameScreenController::QuickShotChecked(int value) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.OffenseSide)) return;
  g.Side(g.OffenseSide).QuickShotFlags = value == 1 ? 1 : 0;
}

void GameScreenController::TimeoutOffenseChecked(int value) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.OffenseSide)) return;
  g.Side(g.OffenseSide).TimeoutAfterScoreFlags = static_cast<std::int16_t>(value);
}

// ---- the offense's commands, Continue and CPU ----

bool GameScreenController::ClientSends(PlayButton button, std::string_view callName) {
  if (!IsClient()) return false;
  s_.gameView().SetPlayButtonEnabled(button, false);
  Send(callName);
  return true;
}

bool GameScreenController::ContinuedAtFreeThrows() {
  if (!IsFreeThrowState(s_.game)) return false;
  if (links_.ContinueChosen) links_.ContinueChosen(s_);
  return true;
}

bool GameScreenController::ActingLineupValid() {
  Game& g = s_.game;
  g.CurrentSide = static_cast<std::int16_t>(ActingSide());
  if (ValidLineup(s_, g.CurrentSide)) return true;
  prompts_.Tell("Invalid Lineup!", "Invalid Lineup!");
  return false;
}

void GameScreenController::SendBenchLineup() {
  if (IsClient()) {
    if (links_.SendClientLineup) links_.SendClientLineup(s_);
  } else if (s_.game.InternetHost) {
    if (links_.SendLineup) links_.SendLineup(s_);
  }
}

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

bool GameScreenController::RequiredPlayersOnCourt(bool benchFirst) {
  Game& g = s_.game;
  const int side = g.CurrentSide;
  if (side == g.OffenseSide && IsFreeThrowState(g)) {
    const int shooter = g.Play.BallHandlerSlot;
    if (!OnTheCourt(s_, side, shooter)) {
      const std::string text = PlayerName(s_, side, shooter) + " must be in the game!";
      if (benchFirst) ShowBench();
      prompts_.Tell(text, text);
      if (!benchFirst) ShowBench();
      return false;
    }
  }
  const int jumper = g.Side(side).JumpBallPlayers;
  if (g.GameClock < Rules(s_).MinutesPerPeriod * 600 && jumper > 0 && !OnTheCourt(s_, side, jumper)) {
    const std::string text = PlayerName(s_, side, jumper) + " must be in the game for the jump ball!";
    prompts_.Tell(text, text);
    ShowBench();
    return false;
  }
  return true;
}

bool GameScreenController::RosterLimitsAllowed() {
  Game& g = s_.game;
  const RulesRecord& rules = Rules(s_);
  const int maxRoster = rules.MaxRosterLimit >= 1 && rules.MaxRosterLimit <= 29 ? rules.MaxRosterLimit : 0;
  const int activeLimit = rules.ActiveRosterLimit;
  const bool opening = g.GameClock == rules.MinutesPerPeriod * 600 && g.Period == 1;
  if ((maxRoster == 0 && activeLimit == 0) || !opening) return true;
  const int side = ActingSide();
  GameSide& gs = g.Side(side);
  // Once allowed, the side plays over the limits for the whole game.
  if (gs.ActiveRosterLimitWaived == 1) return true;
  int roster = 0;
  int active = 0;
  for (int slot = 1; slot < kGameSlots; ++slot) {
    if (!IsOwnPlayer(s_, side, slot) || Trim(SidePlayer(s_, side, slot).LastName).empty()) continue;
    ++roster;
    if (SidePlayer(s_, side, slot).InactiveStatus != PlayerRecord::kInactive) ++active;
  }
  gs.ActiveCounts = static_cast<std::int16_t>(active);
  std::vector<std::string> parts;
  const std::string city = Trim(SideTeam(s_, side).City);
  if (maxRoster > 0 && roster > maxRoster)
    parts.push_back(city + " is " + std::to_string(roster - maxRoster) + " over the TOTAL roster limit!");
  if (activeLimit > 0 && active > activeLimit)
    parts.push_back(city + " is " + std::to_string(active - activeLimit) + " over the ACTIVE roster limit!");
  if (parts.empty()) return true;
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "\n\n") + part;
  text += "\n\nAllow?";
  if (!prompts_.Ask(Trim(text), "Allow?", ScreenPrompts::Icon::Critical)) return false;
  gs.ActiveRosterLimitWaived = 1;
  return true;
}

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
  if (ContinuedAtFreeThrows()) return;
  if (g.GameClock < 50 && !prompts_.Ask(kMayNeedTimeout, kConfirmChoice)) return;
  GrayButtons(s_);
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  if (ClientSends(PlayButton::Drive, "DRIVE")) return;
  DriveChosen(s_, routines_);
  RunDriver();
}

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

  if (g.Side(g.OffenseSide).QuickShotFlags == 1 && g.GameClock < 1200) {
    prompts_.Tell("You may not select RESET with the 'Quick Shot' option turned on!", "");
    return;
  }
  if (Rules(s_).ShotClockSeconds > 0 && g.ShotClock <= 15) {
    prompts_.Tell("You must select a play!", "You must select a play!");
    return;
  }
  if (g.GameState != "FASTBREAK" && g.Side(g.OffenseSide).GameScores > g.Side(g.DefenseSide).GameScores &&
      g.GameClock < 100) {
    constexpr std::string_view kRisk = "Selecting RESET risks a turnover. BURN may be a better choice. Continue?";
    if (!prompts_.Ask(kRisk, kRisk)) return;
  }
  if (g.GameClock < 30 && !prompts_.Ask(kMayNeedTimeout, kConfirmChoice)) return;
  GrayButtons(s_);
  g.QuickPassTarget = 0;
  g.PromptedSide = g.OffenseSide;
  if (ClientSends(PlayButton::Pass, "PASS")) return;
  AfterPass(PassChosen(s_, routines_));
}

void GameScreenController::FreeThrowClicked(bool intentionalMiss) {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (view.PauseButtonVisible() || NotMyTurn()) return;
  const bool benchShown = view.DeadBallBenchShown();
  view.HideDeadBallBench();
  g.ShownLineCount = 0;
  if (!ActingLineupValid()) return;
  g.IntentionalMissFT = intentionalMiss ? 1 : 0;
  if (!RequiredPlayersOnCourt(false)) return;
  if (benchShown) {
    SendBenchLineup();
  }
  GrayButtons(s_);
  if (ClientSends(PlayButton::FreeThrow, "FREETHROW")) return;
  FreeThrowChosen(s_, routines_);
  RunDriver();
}

void GameScreenController::BurnClicked() {
  Game& g = s_.game;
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

void GameScreenController::HoldClicked() {
  Game& g = s_.game;
  g.ChosenPlayOption = kHoldBallOption;
  if (NotMyTurn() || !IsSide(g.OffenseSide)) return;
  g.CurrentSide = g.OffenseSide;
  state_.PendingCustomPlay = " - HOLD";
  state_.CustomPlayKind = "HOLD BALL";
  CustomPlayerPanel panel;
  panel.heading = " Select a player to hold the ball. ";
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
  if (!RosterLimitsAllowed()) return;
  g.CurrentSide = static_cast<std::int16_t>(ActingSide());
  if (!ValidLineup(s_, g.CurrentSide)) {
    ShowBench();
    prompts_.Tell("Invalid Lineup!", "Invalid Lineup!");
    return;
  }
  if (OpeningCeremony(s_, state_.Opening, CeremonyCaller::ContinueClick)) return;
  if (!RequiredPlayersOnCourt(true)) return;
  if (benchShown || view.DeadBallBenchShown()) {
    SendBenchLineup();
    view.HideDeadBallBench();
  }
  GrayButtons(s_);
  if (IsClient()) {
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
  if (ContinuedAtFreeThrows()) return;
  GrayButtons(s_);
  if (ClientSends(PlayButton::Computer, "COMPUTER")) return;
  RunComputerChosen();
}

void GameScreenController::RunContinueChosen() {
  if (ContinueChosen(s_, state_.Opening, routines_)) RunDriver();
}

void GameScreenController::RunComputerChosen() { AfterPass(ComputerChosen(s_, routines_)); }

bool GameScreenController::ClientCallFits(std::string_view name) const {
  const Game& g = s_.game;
  if (name == "READY" || name == "COMPUTER") return true;
  if (name == "FREETHROW") return IsFreeThrowState(g);
  if (name == "DEFENSE-CALL") return g.GameState == "DEFENSE-CALL";
  // The rest are the offense's calls.
  if (!IsSide(g.RemoteClientSide) || g.OffenseSide != g.RemoteClientSide) return false;
  if (IsFreeThrowState(g) || g.GameState == "DEFENSE-CALL") return false;
  if (name == "TIMEOUT")
    return g.Side(g.RemoteClientSide).TimeoutsLeft > 0 && g.GameClock != Rules(s_).MinutesPerPeriod * 600;
  return name == "SHOOT" || name == "DRIVE" || name == "PASS" || name == "QUICK-PASS" || name == "FASTBREAK" ||
         name == "BURN" || name == "USEPLAY" || name == "PLAYGRID";
}

void GameScreenController::RunClientCall(std::string_view name) {
  Game& g = s_.game;
  if (name == "READY") {
    g.PromptedSide = g.LocalSide;
    // Before the opening tip the host's own Continue starts the game.
    if (g.GameStarted) RunContinueChosen();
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
    g.QuickPassMade = 1;
    const QuickPassResult result = QuickPassChosen(s_, g.QuickPassTarget, routines_);
    RunDriver();
    if (result.scoreboardAfterDriver) s_.gameView().DisplayScoreboard(s_);
  } else if (name == "USEPLAY") {
    if (g.ChosenPlayOption == kHoldBallOption) g.PlayKind = "HOLD-BALL";
    const bool forced = g.ForceToPlayerCall == 1 && g.ForcedPlayerPosition >= 1 && g.ForcedPlayerPosition <= 5;
    RunCustomPlay({g.ChosenPlayOption, g.ChosenPlayPlayer, forced, forced ? g.ForcedPlayerPosition : 0,
                   g.AlleyOopCall == 1});
  } else if (name == "PLAYGRID") {
    if (PlayGridChosen(s_, state_.PlayerChoice, lastPrompt_.Enabled(PlayButton::Shoot), routines_)) RunDriver();
  } else if (name == "TIMEOUT") {
    g.PromptedSide = g.RemoteClientSide;
    if (TimeoutChosen(s_, *displayRandom_, routines_)) {
      RunDriver();
      AfterTimeoutDriver(s_);
    }
  }
  ColorPlayButtons(s_);
}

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

void GameScreenController::StartAndDrive() {
  if (s_.game.GameOver) return;
  StartGame(s_);
  RunDriver();
}

void GameScreenController::ResumeAndDrive() {
  if (s_.game.GameOver) return;
  RunDriver();
}

std::vector<PlayButton> OfferedButtons(const Session& s, const DriverStop& stop) {
  using B = PlayButton;
  if (stop.reason != DriverExit::HumanDecision) return {};
  const GameCode& state = s.game.GameState;
  if (state == "FREETHROW-SHOOT" || state == "FREETHROW-WAIT") return {B::FreeThrow, B::Continue, B::Computer};
  // CPU plays the human side's possession, so it is offered only where that side has the ball.
  if (state.starts_with("JUMPBALL") || state.starts_with("DEADBALL") || state.starts_with("QUARTER") ||
      state.starts_with("TIMEOUT") || state == "DEFENSE")
    return {B::Continue};
  if (state == "OFFENSE") return {B::Shoot, B::Drive, B::Pass, B::QuickPass, B::Timeout, B::Computer};
  if (state == "FASTBREAK") return {B::Fastbreak, B::Pass, B::Computer};
  if (state == "OFFREB") return {B::Shoot, B::Pass, B::Computer};
  return {};
}

// ---- closing the window ----

bool GameScreenController::ConfirmClose() {
  if (s_.game.CrossFolderExhibition)
    prompts_.Tell("Exhibition games between teams from different folders can not be saved!", "");
  return prompts_.Ask("Are you sure?", "End The Game In Progress?", ScreenPrompts::Icon::Warning);
}

CloseResult GameScreenController::EndGameSession() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  CloseResult result;
  // An internet client's copy of the game is the host's: the host saves and records it.
  if (!g.CrossFolderExhibition && !g.InternetClient) {
    g.SaveGameTag.clear();
    s_.app.RebuildNews = false;
    s_.app.SkipNewsPaint = 1;
    const SavedGameSaveResult saved = SaveGameInProgress(s_);
    result.saved = saved.status == SavedGameSaveResult::Status::Saved;
    if (saved.status == SavedGameSaveResult::Status::Failed) result.problem = saved.Message;

    // The film is named after the two cities, which the user may have typed: reduced to a
    // plain name inside the league folder.
    const std::string folder = s_.league.LeagueFolder;
    const std::string filmName =
        PlainFileName(Trim(SideTeam(s_, 1).City) + " @ " + Trim(SideTeam(s_, 2).City) + ".flm");
    if (!folder.empty() && !filmName.empty()) {
      const std::string path = folder + filmName;
      try {
        SaveWholeFile(path, FilmFileBytes(g));
        result.filmPath = path;
      } catch (const std::exception& e) {
        const std::string problem = "The film \"" + filmName + "\" was not written: " + e.what();
        result.problem += (result.problem.empty() ? "" : "\n") + problem;
      }
    }
    if (!result.problem.empty()) prompts_.Tell(result.problem, "End The Game In Progress?");
  }

  if (links_.CloseInternetGame) links_.CloseInternetGame(s_);
  g.GameRunning = 0;
  g.RemoteClientSide = 0;
  g.RemoteHostSide = 0;
  g.LocalSide = 0;
  g.InternetClient = false;
  g.InternetHost = false;
  s_.app.InternetClient = false;
  s_.app.InternetHost = false;
  g.ScheduledGame = false;
  g.GameSessionOpen = false;
  g.RebuildNews = false;
  s_.app.RebuildNews = false;
  g.Side(1).CoachTypes = "H";
  g.Side(2).CoachTypes = "H";
  view.HidePauseButton();
  view.SetPauseCaption("", false);
  view.TurnOffAllSounds();
  return result;
}

void GameScreenController::DriveAfterTimeout() {
  RunDriver();
  AfterTimeoutDriver(s_);
}

}  // namespace zo
