#pragma once
// The game screen's handlers without the window: the guards, messages and state changes of
// its buttons, lists and menus. The window forwards each click here; what the handler asks of
// the user goes through `ScreenPrompts` (message boxes and the beep, scripted in tests), what
// it shows goes through the session's `GameView`. A choice runs its routine (core/game/
// PlayChoices.h), then the between-plays driver once, then whatever the routine leaves for
// after the driver.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Random.h"
#include "engine/Driver.h"
#include "game/plays/CustomPlayOpeners.h"
#include "game/benchpanel/DeadBallBench.h"
#include "game/plays/DecisionPrompt.h"
#include "game/plays/PlayChoices.h"
#include "game/plays/PlayKeys.h"
#include "session/MessageKind.h"

namespace zo {

struct Session;

// What the game screen asks of its user.
class ScreenPrompts {
 public:
  enum class Icon { None, Critical, Warning };
  virtual ~ScreenPrompts() = default;
  // A message with an OK button, with the icon of its kind.
  virtual void Tell(std::string_view text, std::string_view title, MessageKind kind) = 0;
  // A question with Yes and No buttons; true for Yes.
  virtual bool Ask(std::string_view text, std::string_view title, Icon icon = Icon::None) = 0;
  virtual void Beep() = 0;
};

// The routines of other parts the handlers call. An empty entry (a link the screen does not
// have, such as the internet calls of a local game) is skipped.
struct ScreenLinks {
  // The client of an internet game sends its coach's call to the host, by name ("SHOOT",
  // "TIMEOUT", "QUICK-PASS", "USEPLAY", "PLAYGRID").
  std::function<void(Session&, std::string_view callName)> SendPlayCall;
  // Continue: advances free throws, dead balls, timeouts, period breaks and jump balls. Set to
  // the controller's own `ContinueChosen`; tests may put a stand-in in its place.
  std::function<void(Session&)> ContinueChosen;
  // The defense's current call runs the waiting play.
  std::function<void(Session&)> DefensePlayCallChosen;
  // The line-up after a change on the bench panel: the client's to the host, the host's to
  // the client.
  std::function<void(Session&)> SendClientLineup;
  std::function<void(Session&)> SendLineup;
  // Drops an internet game's connection when the game screen closes.
  std::function<void(Session&)> CloseInternetGame;
  // The side's strategy (matchups, the strategy window's choices) to the other program.
  std::function<void(Session&)> SendStrategy;
};

// The game screen's own values that its handlers share.
struct ScreenCallState {
  // The custom play picked with a custom-play button before its player ("QUICK-PASS" while
  // the panel lists the quick pass's targets).
  std::string CustomPlayKind;
  // The picked line of the play-calling grid (court position 1..5).
  int PlayerChoice = 0;
  // The defense's last call (list index + 1; 2 "Loose") and help choice (list index; recorded
  // and sent with the call, read by no play).
  int DefenseCallChoice = 0;
  int DefenseHelpChoice = 0;
  // The rows of a matchup drag (1..5; 0 none).
  int SelectedMatchupRow = 0;
  int SwapMatchupRow = 0;
  // The custom play waiting for its player on the custom player panel (" - HOLD").
  std::string PendingCustomPlay;
  // The anthems and the starting line-ups of this game (the screen lives for one game).
  OpeningFlags Opening;
};

// What closing the game screen did.
struct CloseResult {
  bool saved = false;      // the game in progress was saved
  std::string filmPath;    // the film written ("" when none)
  std::string problem;     // why the save or the film failed ("" when nothing failed)
};

// What a click on the bench grid asks of the screen.
enum class BenchGridResult { Nothing, Redraw, QuickSub };
// The bench panel's check boxes.
enum class BenchCheck { AutoSubFoulTrouble, AutoSubTired, UseRotationGrid };

// A court player's label: the player it stands for (`position` is the label's number).
struct CourtLabelPlayer {
  int side = 0;
  int slot = 0;
  int position = 0;  // the court position of the player (a defender's own position)
};

// The play buttons a coach may press in the state the driver stopped at (none unless a human
// coach decides). The game screen takes Timeout and Q-Pass from it, the play commands from
// the play box (`LastPrompt()`).
std::vector<PlayButton> OfferedButtons(const Session& s, const DriverStop& stop);

class GameScreenController {
 public:
  // `displayRandom`: the display's random stream (sounds), never the game's; a seeded one of
  // the controller's own when none is given.
  GameScreenController(Session& s, ScreenPrompts& prompts, RandomSource* displayRandom = nullptr,
                       ChoiceRoutines routines = EngineChoiceRoutines());

  ScreenLinks& links() { return links_; }
  ScreenCallState& state() { return state_; }
  // What the driver left after the last choice, and the play box it prompts with.
  const DriverStop& LastStop() const { return lastStop_; }
  const DecisionPrompt& LastPrompt() const { return lastPrompt_; }
  // The internet client's screen: the decision the host's play box describes, shown as if
  // this copy's driver had stopped there.
  void ShowHostPlayBox(const DriverStop& stop, const DecisionPrompt& prompt);
  // The screen shows the host's game (an internet client's): closing it saves nothing here.
  void MirrorHostGame() { mirrorsHostGame_ = true; }
  // An internet game's decision of the other coach: this screen's play buttons refuse clicks.
  bool NotMyTurn() const;

  // ---- the play buttons ----
  void DriveClicked();
  void FastbreakClicked();
  // "Pass": the reset of the offense.
  void PassClicked();
  // "Free Throw", with the "Intentionally Miss FT" box as it is ticked.
  void FreeThrowClicked(bool intentionalMiss);
  void BurnClicked();
  // "Hold": opens the custom player panel to pick the player who holds the ball.
  void HoldClicked();
  // "Last Shot" or "No Fouls" clicked, with both boxes as they are ticked.
  void LastShotOrNoFoulsClicked(bool lastShot, bool noFouls);
  void ContinueClicked();
  // "CPU": the computer chooses the human side's play.
  void ComputerClicked();
  // The choice methods behind Continue and CPU (the internet receiver calls them too); each
  // runs the driver after the choice.
  void RunContinueChosen();
  void RunComputerChosen();
  // The host and a call of the internet client's coach: whether it fits the decision the game
  // waits for (the offense's calls only while the client's side has the ball, the defence's
  // call only while it is asked for, a free throw only at free throws), and, with the call's
  // values stored, running it through the routine a local click runs, then the driver.
  bool ClientCallFits(std::string_view name) const;
  void RunClientCall(std::string_view name);
  // The defense's standing call answers a waiting play ("DEFENSE-CALL").
  void DefenseCallClicked();
  // Opens play: `StartGame` (which waits for the Start click of a watched computer game), then
  // the driver. Nothing happens when the game is over.
  void StartAndDrive();
  // Goes on with a resumed game from its saved situation: the driver offers the next play.
  // Nothing happens when the game is over.
  void ResumeAndDrive();
  void ShootClicked();
  void TimeoutClicked();
  // The driver after a timeout called from the manual-entry panel.
  void DriveAfterTimeout();
  // The driver after a play entered on the manual-entry panel (or its reset).
  void DriveAfterManualEntry() { RunDriver(); }
  // "Q-Pass": opens the custom player panel as the list of pass targets.
  void QuickPassClicked();
  // A player button of the custom player panel (1..5, 6 "Computer Choose Player"), with the
  // "Lob" and "Force" boxes as they are ticked.
  void CustomPlayerClicked(int index, bool lobTicked, bool forceTicked);
  // "Force 3".
  void ForceThreeClicked();
  void PauseClicked();

  // ---- the play-calling grid and the custom play box ----
  void PlayGridClicked(int listIndex);
  void ChoosePlayListClicked(std::string_view text);
  void ChoosePlayerListClicked(int listIndex);
  // "Call Play!" with the grid's current line (list index).
  void CallPlayClicked(int gridListIndex);

  // ---- closing the window ----
  // Asks whether the game in progress ends (telling first that a cross-folder exhibition is
  // not saved). True on Yes; No leaves everything as it was.
  bool ConfirmClose();
  // Ends the game session after a Yes: saves the game in progress and its film (not for a
  // cross-folder exhibition; a failed write is told), drops an internet game, silences the
  // screen and puts the session flags back to idle.
  CloseResult EndGameSession();

  // ---- menus and the strategy controls ----
  // The simulate-to menu's item 0..16.
  void ZoomClicked(int index);
  void PressureChosen(int listIndex);
  void DefenseTypeChosen(int listIndex);
  void TimeoutFocusChosen(std::string_view text);
  void QuickFoulChosen(int listIndex);
  void StealFoulChecked(int value);
  void TimeoutDefenseChecked(int value);
  void QuickShotChecked(int value);
  void TimeoutOffenseChecked(int value);

  // ---- the defense's call and matchups (GameScreenControllerPanels.cpp) ----
  // "Ok" of the defense's call panel with the coverage and help lists' indexes.
  void DefenseOkClicked(int defenseListIndex, int helpListIndex);
  // The matchup side's "Computer Matchups" box, "Computer Suggest" and "Match By Position";
  // nothing in a state without a matchup side.
  void ComputerMatchupsChecked(int value);
  void ComputerSuggestClicked();
  void MatchByPositionClicked();
  // A drag on the defender list: pressed on one row, released on another (list indexes).
  void MatchupPressed(int listIndex);
  void MatchupReleased(int listIndex);
  // The dead-ball panel's strategy lists of the prompted side (list indexes).
  void HelpListChosen(int index);
  void InsideOffenseChosen(int index);
  void CrashBoardsChosen(int index);
  void OffPaceChosen(int index);

  // ---- the custom play openers and the keys ----
  // A "Custom" button: the time test, the "In" question, then the player panel. `boxBallShown`:
  // the ball marker of the play grid is up.
  void CustomOpenerClicked(CustomOpener opener, bool boxBallShown);
  // ---- the dead-ball bench panel ----
  // "Team Bench": shows the panel (a beep when it is the other coach's turn). The Bench menu:
  // the same, silently refused then, and not during the click-to-shoot wait.
  void TeamBenchClicked();
  void BenchMenuClicked();
  // A click on cell (`row` 1..5, `column` 0..12) of the grid: a substitute column (4, 6 .. 12)
  // puts that substitute in at the row's position (unchecked until the panel closes) and sends
  // the lineup; columns 0..3 ask for the quick substitution of the row's player
  // (`SelectedPlayer` is his slot).
  BenchGridResult BenchGridClicked(const DeadBallBenchGrid& grid, int row, int column);
  void BenchCheckClicked(BenchCheck box, int value);
  // The free-throw shooter's substitute: entry `index` of the grid's list.
  void FreeThrowSubChosen(const DeadBallBenchGrid& grid, int index);
  // " X ": closes the panel unless the lineup is invalid, or the free-throw shooter or the
  // jump-ball player is not on the court (told, and the panel stays). True when it closed.
  bool BenchCloseClicked();
  // The player the quick substitution works on (a lineup cell of the bench grid).
  int SelectedPlayer() const { return selectedPlayer_; }

  // ---- the court player labels ----
  // A click on the offense's label k or the label of the defender of offensive position k:
  // the player whose card opens (`SelectedPlayer`, `CurrentSlot`; the bench panel is skipped
  // once). Nothing during the click-to-shoot wait, on the other coach's turn, or for an offense
  // label while the bench panel is up.
  std::optional<CourtLabelPlayer> CourtLabelClicked(bool offense, int k);
  // The player whose pop-up the pointer over a label shows; nothing for an offense label
  // around a jump ball or while the bench panel is up.
  std::optional<CourtLabelPlayer> CourtLabelHovered(bool offense, int k) const;

  // A side's name on the scoreboard, or a side's heading line on the box-score panel: that
  // side's roster opens, or the beep. Nothing during the click-to-shoot wait (nor, for a
  // heading, on the other coach's turn); the beep while the defense call is pending, and in an
  // internet game for the other coach's side (and, for a name, on the other coach's turn).
  enum class RosterAnswer { Open, Beep, Ignore };
  RosterAnswer ScoreNameClicked(int side) const;
  RosterAnswer TeamHeadingClicked(int side) const;

  // The compact cards of the players on the court, from the "Cards" button and a click on the
  // court picture. In a head-to-head game only the coach whose turn it is may open them.
  enum class CardsAnswer { Show, Beep, Ignore, OptionsMenu };
  CardsAnswer CardsCommandClicked() const;
  // The left button shows the cards, the right one the screen's Options menu; nothing while
  // the click-to-shoot button waits.
  CardsAnswer CourtPictureClicked(bool leftButton) const;
  // The side the cards open on: the offense (the visitor when no side has the ball).
  int CardsSide() const;

  // What a key does with the buttons offered now (the screen presses them).
  std::vector<KeyAction> KeyActions(char key, const OfferedKeys& offered) const;

 private:
  bool IsClient() const;
  // The side that acts for a command: the prompted side, else the offense, else the visitor.
  int ActingSide() const;
  // The shooter must be on the court at free throws, a side's jumper before the tip; false
  // (after telling which player and opening the bench panel) when one is not.
  bool RequiredPlayersOnCourt(bool benchFirst);
  void ShowBench();
  // The roster-limit question at the opening moment; false when the coach says No.
  bool RosterLimitsAllowed();
  void AfterPass(const PassResult& result);
  // The internet client sends the call (and disables its button) instead of running it.
  bool ClientSends(PlayButton button, std::string_view callName);
  // At free throws a play button only advances them.
  bool ContinuedAtFreeThrows();
  // Sets the acting side as the current one; false (after telling so) when its line-up is not
  // valid.
  bool ActingLineupValid();
  // After a change on the bench panel: the client's line-up to the host, the host's to the client.
  void SendBenchLineup();
  void Send(std::string_view callName);
  // Runs the between-plays driver and keeps where it stopped with the play box of a human
  // decision (built once per stop: the offense prompt sets up the possession).
  void RunDriver();
  void RunCustomPlay(const CustomPlayCall& call);

  Session& s_;
  ScreenPrompts& prompts_;
  std::unique_ptr<RandomSource> ownDisplayRandom_;
  RandomSource* displayRandom_;
  ChoiceRoutines routines_;
  ScreenLinks links_;
  ScreenCallState state_;
  DriverStop lastStop_;
  DecisionPrompt lastPrompt_;
  int selectedPlayer_ = 0;
  bool mirrorsHostGame_ = false;
};

}  // namespace zo
