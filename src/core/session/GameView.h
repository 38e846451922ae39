#pragma once
// How the headless engine reaches a screen. The engine never draws, plays or asks anything
// itself: it calls a GameView, which the Qt game screen implements and NullGameView answers
// with nothing (instant games, tests). Every call has a do-nothing default, so a view only
// overrides what it shows. Waits go through a Pacer: the screen's waits run the event loop
// with a timer, the headless one returns at once.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace zo {

struct Session;
struct OffenseOptionButtons;
class PlayPresenter;

// The custom player panel as a play choice opens it: its heading, the captions of the five
// player buttons (index 1..5; index 6 is "Computer Choose Player" and keeps its caption), the
// buttons to disable (the others stay as they are) and whether the "Force" and "Lob" boxes are
// shown (a hidden box is also cleared).
struct CustomPlayerPanel {
  std::string heading;
  std::array<std::string, 7> captions{};
  std::array<bool, 7> disable{};
  bool forceBoxShown = false;
  bool lobBoxShown = false;
};

// The play buttons whose state the play choices read or change.
enum class PlayButton { Shoot, Timeout, QuickPass, Drive, Fastbreak, Pass, FreeThrow, Continue, Computer };

class GameView {
 public:
  virtual ~GameView() = default;

  // ---- whole screen ----
  // Redraws the whole game screen for the current state and prompted side.
  virtual void RefreshGameScreen(const Session&) {}
  // Redraws the scoreboard from the game state.
  virtual void DisplayScoreboard(const Session&) {}
  // Places the ten players on the court for the current state, offense and ball handler.
  virtual void DisplayCourtPlayers(const Session&) {}
  // Moves the shooter's label and the ball part of the way toward the basket.
  virtual void MoveShooterTowardBasket(const Session&) {}
  // Brings the court players' labels to the front after a redraw.
  virtual void RaiseCourtPlayerLabels() {}

  // ---- narration panel ----
  // Shows the current play's narration lines (game.Lines) at the chosen pace with their sounds,
  // speech and animation; paced waits go through the session's Pacer.
  virtual void ShowPlayByPlay(Session&) {}
  // Sounds, speech and the court animation of a play belong to its presentation; each such
  // effect is a call of this view with a do-nothing default.
  // Empties and hides the narration labels and their icons.
  virtual void ResetNarrationPanel() {}
  // Empties the list of earlier plays' lines.
  virtual void ClearReplayList() {}
  // Hides the replay frame (at the start of each recorded play).
  virtual void HideReplayFrame() {}
  // Empties the pop-up play-result caption.
  virtual void ClearPlayResultPopup() {}
  // The screen's side of a shown play's presentation (narration/Presentation.h); none
  // without a game screen.
  virtual PlayPresenter* Presenter() { return nullptr; }

  // ---- prompts and controls ----
  // The prompt line above the play buttons, repainted at once.
  virtual void SetPrompt(std::string_view) {}
  virtual void SetShotClockVisible(bool) {}
  virtual void SetStrategyEnabled(bool) {}
  virtual void SetContinueEnabled(bool) {}
  virtual void SetPlayFramesVisible(bool) {}  // the offense and defense play frames
  virtual void HidePauseButton() {}
  // Shows the green "Start" button of a watched computer game; StartButtonShown() stays true
  // until the user presses it.
  virtual void ShowStartButton() {}
  virtual bool StartButtonShown() const { return false; }
  // Gives the play buttons their normal colour and, when `markEnabled`, paints the enabled
  // ones green (the choices a human may press).
  virtual void ColorPlayButtons(bool markEnabled) {}
  // Fills the manual-entry lists for the current state.
  virtual void DisplayManualEntryChoices(Session&) {}
  // The manual-entry lists (2 the result, 3 and 4 the visitor's and the home players, 5 the
  // blocker or stealer): the text of the chosen entry of list 2, and the index of the chosen
  // entry of a list (-1 = none).
  virtual std::string ManualEntryResultText() const { return {}; }
  virtual int ManualEntrySelectedIndex(int /*list*/) const { return -1; }
  // The play time typed into the manual-entry panel, in seconds (as typed; may be empty).
  virtual std::string ManualEntryTimeText() const { return {}; }

  // ---- the between-plays driver and the end of the game ----
  // Enables or disables the whole game screen (disabled while a simulate-to run goes on).
  virtual void SetGameScreenEnabled(bool) {}
  virtual bool GameScreenVisible() const { return false; }
  // The driver's screen work of each pass: the pre-game label, the play buttons' captions and
  // states (Burn late in a half), the ball's colour, the bench and dead-ball controls, the
  // intentional-miss box, the zoom label while fast-forwarding, the dead-ball pictures.
  virtual void PreparePlayBox(const Session&) {}
  // The prompt line reads "<Computer Call>" in the prompted side's road colours.
  virtual void ShowComputerCall(const Session&) {}
  // The offense panel's quick-pass, pick-and-roll and player buttons and its team label.
  virtual void ShowOffenseOptions(const OffenseOptionButtons&) {}
  // The pause button between the plays of a watched computer game: shown red with "Pause";
  // its caption ("Pause", "Continue" after a click, "Start" before the game, or empty).
  virtual void ShowPauseButton() {}
  virtual std::string PauseCaption() const { return {}; }
  virtual void HideManualEntryPanel() {}
  // The end of the game: the box-score panel, silence, the box report or the game-done window,
  // and the game screen closed.
  virtual void DisplayBoxScorePanel(const Session&) {}
  virtual void TurnOffAllSounds() {}
  virtual void ShowBoxReport(Session&) {}
  virtual void ShowGameDoneWindow(Session&) {}
  virtual void HideGameScreen() {}

  // ---- substitutions, timeouts and the ends of periods ----
  // Redraws the court picture after the lineups changed.
  virtual void RefreshCourtPicture() {}
  // The play box between the decisions of a watched game: every play button back to its
  // normal colour and disabled, Continue shown, the play frames hidden, the Defense command
  // disabled; the Timeout button (caption "Timeout") enabled when `timeoutEnabled`.
  virtual void ResetPlayBox(const Session&, bool /*timeoutEnabled*/) {}
  // The strategy check boxes and quick-foul lists of the game screen and the strategy window
  // show the sides' choices again (after the end of a period cleared them).
  virtual void ShowStrategyChoices(const Session&) {}

  // ---- the play choices (core/game/plays/PlayChoices.h, core/game/GameScreenController.h) ----
  // Withdraws the offered choices: hides the custom player panel and the offense and defense
  // frames and gives the play buttons their normal colour (they stay enabled); repaints them at
  // once when `repaintNow` (not in a computer game nobody watches).
  virtual void GrayButtons(bool /*repaintNow*/) {}
  virtual void SetPlayButtonEnabled(PlayButton, bool) {}
  virtual bool PlayButtonEnabled(PlayButton) const { return false; }
  // The pause button of a watched computer game: whether it is shown, and a new caption
  // (green when `green`, else its normal colour). HidePauseButton() hides it.
  virtual bool PauseButtonVisible() const { return false; }
  virtual void SetPauseCaption(std::string_view /*caption*/, bool /*green*/) {}
  // The court's " Shoot" button of the click-to-shoot wait is shown.
  virtual bool ClickToShootShown() const { return false; }
  virtual void ShowCustomPlayerPanel(const CustomPlayerPanel&) {}
  virtual void HideCustomPlayerPanel() {}
  // Moves the ball on the full court to the ball handler.
  virtual void PlaceBallWithHandler(const Session&) {}
  // Plays a team's music (a file of the sounds folder) at full volume; the fight-song timer
  // stops it after its allowed time.
  virtual void PlayTeamMusic(const std::string& /*path*/) {}
  // Paints a play button green (an internet client's call that waits for the host).
  virtual void SetPlayButtonGreen(PlayButton) {}

  // ---- the game screen's own panels (core/game/GameScreenController.h) ----
  // The dead-ball bench panel, where a coach brings in the players a refusal names.
  virtual bool DeadBallBenchShown() const { return false; }
  virtual void ShowDeadBallBench(Session&) {}
  virtual void HideDeadBallBench() {}
  // The prompt line in white on black (the starting line-ups' announcement).
  virtual void SetPromptInverse(std::string_view text) { SetPrompt(text); }
  // Stops the game-sound and crowd players, so an anthem or the line-ups are heard alone.
  virtual void StopGameAndCrowdSounds() {}
};

// The view of instant games and tests: shows nothing, asks nothing.
class NullGameView final : public GameView {
 public:
  // A shared stateless instance for sessions that have no view of their own.
  static NullGameView& Instance();
};

class Pacer {
 public:
  virtual ~Pacer() = default;
  // Waits about `milliseconds` (paced narration, animation frames, the pause between plays).
  virtual void Wait(int milliseconds) = 0;
  // Waits while `condition` holds (a button still shown), keeping the screen responsive.
  virtual void WaitWhile(const std::function<bool()>& condition) = 0;
  // The screen that waits is going (closed, or the program quits): every wait returns at once
  // from now on, and a wait that lasts until something happens stops waiting for it.
  virtual bool Cancelled() const { return false; }
};

// The headless pacer: every wait returns at once.
class NoWaitPacer final : public Pacer {
 public:
  void Wait(int) override {}
  void WaitWhile(const std::function<bool()>&) override {}
  static NoWaitPacer& Instance();
};

}  // namespace zo
