/*
 * Wires the controller's links, decides how the screen answers clicks on names, headings and the
 * court, stores strategy choices in the side records, and ends the game session. Most handlers
 * first ask whose turn it is, using LocalSide and PromptedSide, and return without a change when
 * the click does not count. A choice that moves play ends in RunDriver, which keeps the stop and
 * the play box in lastStop_ and lastPrompt_ for later handlers. EndGameSession saves before it
 * clears the session flags, because its decision to save reads those flags.
 */
#include "game/GameScreenController.h"

#include "data/FilmRecord.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "engine/GameTools.h"
#include "game/plays/DefenseCall.h"
#include "game/LineupChecks.h"
#include "game/GameScreenControllerTexts.h"
#include "narration/FilmFrames.h"
#include "narration/Presentation.h"
#include "season/SavedGame.h"

namespace zo {

using namespace game_screen;

GameScreenController::GameScreenController(Session& s, ScreenPrompts& prompts, RandomSource* displayRandom,
                                           ChoiceRoutines routines)
    : s_(s), prompts_(prompts), routines_(std::move(routines)) {
  // This link and DefensePlayCallChosen capture `this`, so the controller must stay at one address
  // for as long as they can be called.
  links_.ContinueChosen = [this](Session&) {
    // The internet client's engine never plays: its free throws advance as a Continue call.
    if (IsClient()) {
      // Handing the prompt to the host's side makes NotMyTurn() true here when LocalSide is the
      // other side, so further clicks are refused until the prompt returns.
      s_.game.PromptedSide = s_.game.RemoteHostSide;
      Send("READY");
      return;
    }
    RunContinueChosen();
  };
  // DefenseCallChoice is read when the link runs, not when it is set up, so the latest choice
  // counts.
  links_.DefensePlayCallChosen = [this](Session&) { DefensePlayCallChosen(s_, state_.DefenseCallChoice, routines_); };
  // An internet game's coaching messages go out through the session's senders (set while a
  // session is open).
  links_.SendLineup = [](Session& s) {
    // The sender is looked up at each call, so one set after construction is found, and an empty
    // one makes the link do nothing.
    if (s.services.SendLineup) s.services.SendLineup(s);
  };
  links_.SendClientLineup = [](Session& s) {
    if (s.app.SendClientLineup) s.app.SendClientLineup(s);
  };
  links_.SendStrategy = [](Session& s) {
    if (s.app.SendStrategy) s.app.SendStrategy(s);
  };
  links_.CloseInternetGame = [](Session& s) {
    if (s.app.CloseInternetGame) s.app.CloseInternetGame(s);
  };
  // The fixed seed gives each controller's own stream the same sequence. A stream passed in is
  // only borrowed and must outlive the controller.
  if (displayRandom == nullptr) {
    ownDisplayRandom_ = std::make_unique<SeededRandom>(1);
    displayRandom = ownDisplayRandom_.get();
  }
  displayRandom_ = displayRandom;
}

// LocalSide 0 lifts the restriction, so the answer is then false for both sides. With LocalSide 2,
// a PromptedSide of 1 or 0 gives true, and only 2 gives false.
bool GameScreenController::NotMyTurn() const {
  const Game& g = s_.game;
  return g.LocalSide > 0 && g.LocalSide != g.PromptedSide;
}

// The silent cases are tested first, so a click during the click-to-shoot wait never beeps. With
// LocalSide 1 and PromptedSide 1, side 2 beeps, and side 1 opens unless the defense call is
// pending.
GameScreenController::RosterAnswer GameScreenController::ScoreNameClicked(int side) const {
  const Game& g = s_.game;
  if ((side != 1 && side != 2) || s_.gameView().ClickToShootShown()) return RosterAnswer::Ignore;
  if (g.LocalSide > 0 && (g.LocalSide != g.PromptedSide || g.LocalSide != side)) return RosterAnswer::Beep;
  if (g.GameState == "DEFENSE-CALL") return RosterAnswer::Beep;
  return RosterAnswer::Open;
}

// Unlike ScoreNameClicked, the other coach's turn is part of the silent test here, so in a
// head-to-head game the beep is left for one's own turn.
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
  // Cleared before the driver runs, so a value found afterwards was not left over from an earlier
  // stop.
  s_.game.ClientBenchPanelDue = 0;
  lastStop_ = SetPlayBox(s_);
  lastPrompt_ = BuildDecisionPrompt(s_, lastStop_, routines_);
  // Only a stop for a human decision is sent, and it has to go before KeepLocalSidesPanels gets
  // the prompt.
  if (s_.game.InternetHost && lastStop_.reason == DriverExit::HumanDecision && s_.services.SendPlayBox)
    s_.services.SendPlayBox(s_);
  // The play box went out whole; the host's own screen keeps its coach's side only.
  if (s_.game.InternetHost) KeepLocalSidesPanels(s_, lastStop_, lastPrompt_);
}

void GameScreenController::ShowHostPlayBox(const DriverStop& stop, const DecisionPrompt& prompt) {
  lastStop_ = stop;
  lastPrompt_ = prompt;
}

// Only records the target caption and leaves manual entry; no driver run starts here. An index
// without a caption keeps the earlier target.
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

// Accepts 0..3, one entry fewer than PressureChosen, and like it also makes the prompted side the
// current one. An index of -1 stores nothing.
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

// The value goes to the side on defense, whichever side is prompted. With LocalSide 0,
// PromptedSide 1 and DefenseSide 2, it is stored for side 2.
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

// Reduces the box to 0 or 1, so a value of 2 counts as off. PassClicked compares the flag with 1
// when it decides whether to refuse a reset.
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

void GameScreenController::StartAndDrive() {
  if (s_.game.GameOver) return;
  StartGame(s_);
  RunDriver();
}

void GameScreenController::ResumeAndDrive() {
  if (s_.game.GameOver) return;
  RunDriver();
}

// The first match wins. "DEFENSE" is compared whole, while the dead-ball states match by prefix,
// so "DEFENSE-CALL" reaches the end and offers no buttons.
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
    prompts_.Tell("Exhibition games between teams from different folders can not be saved!", "", MessageKind::Warning);
  return prompts_.Ask("Are you sure?", "End The Game In Progress?", ScreenPrompts::Icon::Warning);
}

// The order matters: the save and the film come first, then the connection is dropped while the
// internet flags still stand, and only then are the flags cleared.
CloseResult GameScreenController::EndGameSession() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  CloseResult result;
  // An internet client's copy of the game is the host's: the host saves and records it (also
  // once the host has gone, and the client's tables hold its own teams again).
  if (!g.CrossFolderExhibition && !g.InternetClient && !mirrorsHostGame_) {
    g.SaveGameTag.clear();
    s_.app.RebuildNews = false;
    s_.app.SkipNewsPaint = 1;
    const SavedGameSaveResult saved = SaveGameInProgress(s_);
    result.saved = saved.status == SavedGameSaveResult::Status::Saved;
    // A status that is neither Saved nor Failed leaves `saved` false and reports no problem.
    if (saved.status == SavedGameSaveResult::Status::Failed) result.problem = saved.Message;

    // The film is named after the two cities, which the user may have typed: reduced to a
    // plain name inside the league folder.
    const std::string folder = s_.league.LeagueFolder;
    const std::string filmName =
        PlainFileName(Trim(SideTeam(s_, 1).City) + " @ " + Trim(SideTeam(s_, 2).City) + ".flm");
    // Without a league folder or a usable name the film is skipped silently, and filmPath stays
    // empty.
    if (!folder.empty() && !filmName.empty()) {
      // The two strings are simply joined, so LeagueFolder has to end with a separator for the
      // film to land inside it.
      const std::string path = folder + filmName;
      try {
        SaveWholeFile(path, FilmFileBytes(g));
        result.filmPath = path;
      } catch (const std::exception& e) {
        // A film that fails does not undo the save, so `saved` can be true while `problem` has
        // text. Two failures are joined by a line break and told in one message.
        const std::string problem = "The film \"" + filmName + "\" was not written: " + e.what();
        result.problem += (result.problem.empty() ? "" : "\n") + problem;
      }
    }
    if (!result.problem.empty()) prompts_.Tell(result.problem, "End The Game In Progress?", MessageKind::Failure);
  }

  if (links_.CloseInternetGame) links_.CloseInternetGame(s_);
  g.GameRunning = 0;
  g.RemoteClientSide = 0;
  g.RemoteHostSide = 0;
  g.LocalSide = 0;
  // The client and host flags exist both in the game and in the app, and both copies must be
  // cleared. IsClient() reads the game's copy.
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

// AfterTimeoutDriver has to follow the driver run; RunClientCall keeps the same order for a
// client's timeout.
void GameScreenController::DriveAfterTimeout() {
  RunDriver();
  AfterTimeoutDriver(s_);
}

}  // namespace zo
