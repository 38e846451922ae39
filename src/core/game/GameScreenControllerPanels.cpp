// The game screen's handlers of the defense's call, the matchups, the dead-ball strategy
// lists, the custom play openers, the bench panel, the court labels and the keys.
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/plays/DefenseCall.h"
#include "game/GameScreenController.h"
#include "game/GameScreenControllerTexts.h"
#include "game/LineupChecks.h"
#include "game/plays/MatchupChoices.h"

namespace zo {

using namespace game_screen;

// The list row counts from 0 and the call from 1, so row 0 becomes call 1, while the help index is
// kept as it comes. DefenseCallClicked takes no arguments, so both choices must be in state_
// before it runs.
void GameScreenController::DefenseOkClicked(int defenseListIndex, int helpListIndex) {
  if (NotMyTurn()) return;
  state_.DefenseCallChoice = defenseListIndex + 1;
  state_.DefenseHelpChoice = helpListIndex;
  DefenseCallClicked();
}

void GameScreenController::ComputerMatchupsChecked(int value) {
  ComputerMatchupsChosen(s_, MatchupSide(s_), value == 1);
}

// A matchup button of the matchup side: the tab is redrawn and an internet game's other
// program hears of it. Nothing in a state without a matchup side.
void ChangeMatchups(Session& s, const ScreenLinks& links, void (*change)(Session&, int)) {
  const int side = MatchupSide(s);
  if (side == 0) return;
  change(s, side);
  s.gameView().RefreshGameScreen(s);
  // The callback may be unset, so it is tested before the call. It runs after the change, so the
  // session handed over already holds the new matchups.
  if (s.game.LocalSide > 0 && links.SendStrategy) links.SendStrategy(s);
}

void GameScreenController::ComputerSuggestClicked() { ChangeMatchups(s_, links_, ComputerSuggestChosen); }

void GameScreenController::MatchByPositionClicked() { ChangeMatchups(s_, links_, MatchByPositionChosen); }

void GameScreenController::MatchupPressed(int listIndex) { state_.SelectedMatchupRow = listIndex + 1; }

// Ends the drag that MatchupPressed began. Pressing list row 1 and releasing on row 3 asks for an
// exchange of matchup rows 2 and 4, and the screen is redrawn only if SwapMatchupRows reports a
// change.
void GameScreenController::MatchupReleased(int listIndex) {
  const int from = state_.SelectedMatchupRow;
  // Zero means that no drag is under way, so a release without a press changes and sends nothing.
  if (from < 1 || from > 5) return;
  state_.SwapMatchupRow = listIndex + 1;
  if (SwapMatchupRows(s_, DragMatchupSide(s_), from, state_.SwapMatchupRow)) s_.gameView().RefreshGameScreen(s_);
  state_.SelectedMatchupRow = 0;
  // The other program hears of the drop even when nothing was exchanged.
  if (s_.game.LocalSide > 0 && links_.SendStrategy) links_.SendStrategy(s_);
}

// The dead-ball lists store nothing while no side is prompted.
void GameScreenController::HelpListChosen(int index) {
  Game& g = s_.game;
  if (IsSide(g.PromptedSide) && index >= 0 && index <= 4) g.Side(g.PromptedSide).HelpDefenses = static_cast<std::int16_t>(index);
}

void GameScreenController::InsideOffenseChosen(int index) {
  Game& g = s_.game;
  if (IsSide(g.PromptedSide) && index >= 0 && index <= 4)
    g.Side(g.PromptedSide).InsidePlayerCounts = static_cast<std::int16_t>(index);
}

void GameScreenController::CrashBoardsChosen(int index) {
  Game& g = s_.game;
  if (IsSide(g.PromptedSide) && index >= 0 && index <= 2)
    g.Side(g.PromptedSide).OffenseCrashBoards = static_cast<std::int16_t>(index);
}

void GameScreenController::OffPaceChosen(int index) {
  Game& g = s_.game;
  // Unlike the other dead-ball lists, this one redraws the screen, so a refused index must leave
  // before the redraw as well as before the store.
  if (!IsSide(g.PromptedSide) || index < 0 || index > 6) return;
  g.Side(g.PromptedSide).OffensePaces = static_cast<std::int16_t>(index);
  s_.gameView().RefreshGameScreen(s_);
}

// Prepares a custom play without running it: the kind is remembered and the player panel shown,
// and CustomPlayerClicked completes the call. The time checks come first, so a refused opener
// leaves the pending play and the panel as they were.
void GameScreenController::CustomOpenerClicked(CustomOpener opener, bool boxBallShown) {
  Game& g = s_.game;
  if (NotMyTurn() || !IsSide(g.OffenseSide)) return;
  if (!CustomOpenerTimeAllows(s_, opener)) {
    prompts_.Tell(kNoTimeToCallPlay, kNoTimeToCallPlay, MessageKind::Warning);
    return;
  }
  // The clock counts tenths of a second, since a full period is minutes times 600, so 50 is five
  // seconds. Only the inside opener asks; declining leaves everything unchanged.
  if (opener == CustomOpener::Inside && g.GameClock < 50 && !prompts_.Ask(kMayNeedTimeout, kConfirmChoice)) return;
  g.CurrentSide = g.OffenseSide;
  state_.PendingCustomPlay = CustomOpenerKeyword(opener);
  state_.CustomPlayKind = state_.PendingCustomPlay;
  const CustomPlayerPanel panel = BuildCustomOpenerPanel(s_, opener, boxBallShown);
  // With a lob on offer, the pass is taken to start from the position that has the ball now.
  if (panel.lobBoxShown) g.Play.PassOrigin[0] = g.Play.BallHandlerPosition;
  // The option is fixed here, and lob or force marks left by an earlier call are cleared so they
  // cannot carry over into this play.
  if (opener == CustomOpener::PickAndRoll) {
    g.ChosenPlayOption = 6;
    g.AlleyOopCall = 0;
    g.ForceToPlayerCall = 0;
  }
  // Every opener starts from six enabled buttons: an earlier P'n'R or quick pass disabled some.
  GameView& view = s_.gameView();
  view.HideCustomPlayerPanel();
  view.ShowCustomPlayerPanel(panel);
}

std::vector<KeyAction> GameScreenController::KeyActions(char key, const OfferedKeys& offered) const {
  if (NotMyTurn()) return {};
  return PlayKeyActions(key, offered);
}

// Out of turn this button beeps, whereas BenchMenuClicked stays silent and also refuses while the
// shoot button is shown.
void GameScreenController::TeamBenchClicked() {
  if (NotMyTurn()) {
    prompts_.Beep();
    return;
  }
  ShowBench();
}

void GameScreenController::BenchMenuClicked() {
  if (NotMyTurn() || s_.gameView().ClickToShootShown()) return;
  ShowBench();
}

// Columns 0 to 3 pick the player on court for a quick substitution. The even columns 4 to 12 each
// offer a substitute, and the odd ones between them do nothing. CurrentSide changes for any valid
// row and side, even when the column then yields nothing.
BenchGridResult GameScreenController::BenchGridClicked(const DeadBallBenchGrid& grid, int row, int column) {
  Game& g = s_.game;
  const int side = grid.side;
  if (row < 1 || row > 5 || (side != 1 && side != 2)) return BenchGridResult::Nothing;
  g.CurrentSide = static_cast<std::int16_t>(side);
  if (column >= 0 && column <= 3) {
    selectedPlayer_ = OnCourt(s_, side, row);
    return BenchGridResult::QuickSub;
  }
  if (column < 4 || column > 12 || column % 2 != 0) return BenchGridResult::Nothing;
  // Even columns map to substitute lists 1 to 5: column 4 gives 4 / 2 - 1 = 1 and column 12 gives
  // 5. A slot of zero or less is an empty cell and leaves the line-up alone.
  const int slot = grid.substitutes[static_cast<std::size_t>(column / 2 - 1)][static_cast<std::size_t>(row)];
  if (slot > 0) g.Side(side).OnCourtLineups[static_cast<std::size_t>(row)] = static_cast<std::int16_t>(slot);
  if (s_.gameView().DeadBallBenchShown()) SendBenchLineup();
  return BenchGridResult::Redraw;
}

void GameScreenController::BenchCheckClicked(BenchCheck box, int value) {
  Game& g = s_.game;
  if (!IsSide(g.PromptedSide)) return;
  GameSide& gs = g.Side(g.PromptedSide);
  // Only a value of 1 counts as ticked; any other check box value is stored as 0.
  const auto flag = static_cast<std::int16_t>(value == 1 ? 1 : 0);
  switch (box) {
    case BenchCheck::AutoSubFoulTrouble: gs.AutoSubFoulTroubleFlags = flag; break;
    case BenchCheck::AutoSubTired: gs.AutoSubTiredFlags = flag; break;
    case BenchCheck::UseRotationGrid: gs.UseRotationGridFlags = flag; break;
  }
}

void GameScreenController::FreeThrowSubChosen(const DeadBallBenchGrid& grid, int index) {
  // The negative test must come before the cast, because a negative index turned into size_t would
  // become a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= grid.freeThrowSlots.size()) return;
  s_.game.FreeThrowSubstitute = static_cast<std::int16_t>(grid.freeThrowSlots[static_cast<std::size_t>(index)]);
}

// Returns true only when the bench was closed. The line-up is checked first, then the free-throw
// shooter, then the jumper, and the first failure tells the user and returns false with the
// line-up unsent.
bool GameScreenController::BenchCloseClicked() {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  const int side = BenchSide(s_);
  g.CurrentSide = static_cast<std::int16_t>(side);
  if (!ValidLineup(s_, side)) {
    prompts_.Tell("Invalid Lineup!", "Invalid Lineup!", MessageKind::Warning);
    return false;
  }
  const bool freeThrows = g.GameState == "FREETHROW-WAIT" || g.GameState == "FREETHROW-SHOOT";
  // The shooter matters only to the side on offense; the other side may close its bench whoever is
  // at the line.
  if (side == g.OffenseSide && freeThrows && !OnTheCourt(s_, side, g.Play.BallHandlerSlot)) {
    const std::string text = PlayerName(s_, side, g.Play.BallHandlerSlot) + " must be in the game to shoot!";
    prompts_.Tell(text, text, MessageKind::Warning);
    view.ShowDeadBallBench(s_);
    return false;
  }
  const int jumper = g.Side(side).JumpBallPlayers;
  // The jumper is required only strictly inside a period. With 12-minute periods the full clock is
  // 7200, so neither 7200 nor 0 triggers this check. A jumper of 0 means none is named.
  if (g.GameClock > 0 && g.GameClock < Rules(s_).MinutesPerPeriod * 600 && jumper > 0 && !OnTheCourt(s_, side, jumper)) {
    const std::string text = PlayerName(s_, side, jumper) + " must be in the game for the jump ball!";
    prompts_.Tell(text, text, MessageKind::Warning);
    view.ShowDeadBallBench(s_);
    return false;
  }
  // This must precede the hiding, because the test reads whether the bench is still shown.
  if (view.DeadBallBenchShown()) SendBenchLineup();
  view.HideDeadBallBench();
  return true;
}

// Finds the player behind a label without changing the game. Offense labels answer nothing during
// a jump ball or while the bench is shown; defense labels still do.
std::optional<CourtLabelPlayer> GameScreenController::CourtLabelHovered(bool offense, int k) const {
  const Game& g = s_.game;
  if (k < 1 || k > 5) return std::nullopt;
  const bool jump = g.GameState.starts_with("JUMP");
  CourtLabelPlayer player;
  if (offense) {
    if (jump || s_.gameView().DeadBallBenchShown()) return std::nullopt;
    player.side = g.OffenseSide;
    player.position = k;
  } else {
    player.side = g.DefenseSide;
    if (player.side != 1 && player.side != 2) return std::nullopt;
    // Defense label k stands for the defender matched to k, not for position k. If
    // CurrentMatchups[2] is 4, label 2 yields the defense's player at position 4. An entry outside
    // 1 to 5 is refused below.
    player.position = g.Side(player.side).CurrentMatchups[static_cast<std::size_t>(k)];
  }
  if ((player.side != 1 && player.side != 2) || player.position < 1 || player.position > 5) return std::nullopt;
  player.slot = OnCourt(s_, player.side, player.position);
  return player;
}

// Resolves the label much as CourtLabelHovered does, but also selects the player. During a jump
// ball it takes side 1 for the offense labels and side 2 for the defense labels instead of
// answering nothing.
std::optional<CourtLabelPlayer> GameScreenController::CourtLabelClicked(bool offense, int k) {
  Game& g = s_.game;
  GameView& view = s_.gameView();
  if (k < 1 || k > 5 || view.ClickToShootShown() || NotMyTurn()) return std::nullopt;
  if (offense && view.DeadBallBenchShown()) return std::nullopt;
  const bool jump = g.GameState.starts_with("JUMP");
  CourtLabelPlayer player;
  if (offense) {
    player.side = jump ? 1 : g.OffenseSide;
    player.position = k;
  } else {
    player.side = jump ? 2 : g.DefenseSide;
    if (player.side != 1 && player.side != 2) return std::nullopt;
    player.position = g.Side(player.side).CurrentMatchups[static_cast<std::size_t>(k)];
  }
  if ((player.side != 1 && player.side != 2) || player.position < 1 || player.position > 5) return std::nullopt;
  player.slot = OnCourt(s_, player.side, player.position);
  // The selection is written both to the controller and to the game, and only after every check
  // has passed, so a refused click keeps the earlier selection.
  selectedPlayer_ = player.slot;
  g.CurrentSlot = static_cast<std::int16_t>(player.slot);
  g.SkipBenchScreenOnce = 1;
  return player;
}

}  // namespace zo
