#pragma once
// The manual-entry panel's handlers without the window: the on/off switch, the play-time
// box's bounds, "O/D", the two "TO" buttons, the two "Team Bench" buttons, the clock buttons
// and the developer's diagnostic click. Messages and beeps go through `ScreenPrompts`, screen
// work through the session's `GameView`.
//
// The panel's lists live here too (`ManualEntryPanelModel`,
// game/manualentry/ManualEntryChoices.h): the game screen shows them and answers the engine's
// questions about them from this model.
//
// GO runs the entered play (game/manualentry/ManualEntryPlay.h); "Reset" and the two "Edit"
// buttons open the screen's dialogs (game/manualentry/EditGameStats.h,
// game/manualentry/ManualEntryReset.h).
#include <functional>
#include <string>
#include <string_view>

#include "game/GameScreenController.h"
#include "game/manualentry/ManualEntryChoices.h"
#include "game/plays/PlayChoices.h"

namespace zo {

struct Session;
class RandomSource;

// The play-time box after a change: its text and how many times the change beeped.
struct PlayTimeEdit {
  std::string text;
  int beeps = 0;
  bool changed = false;  // the text is not the one typed
};

// Keeps a typed play time (whole seconds) within bounds, in this order: a value not above 0
// empties the box; one above the time left in the period becomes that time (beep); with a
// shot clock, one above the shot clock's seconds becomes those seconds (beep).
PlayTimeEdit BoundManualEntryPlayTime(const Session& s, std::string_view typed);

// The developer's diagnostic of the game's state: the ball handler's last name (20 characters,
// not trimmed), the state, the play and the kept-ball free throws.
std::string ManualEntryDiagnostic(const Session& s);

class ManualEntryController {
 public:
  // `afterTimeout`: runs the between-plays driver after a timeout was called (the game
  // screen's own driver, so its play box follows). `developer`: the developer switch is on.
  ManualEntryController(Session& s, ScreenPrompts& prompts, RandomSource& displayRandom,
                        std::function<void()> afterTimeout, bool developer,
                        ChoiceRoutines routines = EngineChoiceRoutines());

  // "ME: On" / "ME: Off": switches manual entry; on, both sides are coached by hand. Returns
  // the new caption.
  std::string SwitchClicked();
  static std::string_view SwitchCaption(bool on) { return on ? "ME: On" : "ME: Off"; }

  // `ManualEntryTimeText` changed: the bounded text (the beeps are made here), kept in the
  // model; then the readiness check.
  PlayTimeEdit PlayTimeChanged(std::string_view typed);

  // ---- the lists ----
  ManualEntryPanelModel& Model() { return model_; }
  const ManualEntryPanelModel& Model() const { return model_; }
  // Rebuilds the panel for the game's state (`DisplayManualEntryChoices`).
  void DisplayChoices();
  // The user clicked item `index` of list `list` (-1: the click chose nothing).
  void ListClicked(int list, int index);
  // A selection set from code: counts as a click when it changes the selection.
  void Select(int list, int index);
  // GO: notes whether the play-time box still holds the default time, then runs the entered
  // play. False when GO is not lit.
  bool GoClicked();
  // Enter or space in the play lists: runs the entered play when GO is lit (the play-time
  // note is left alone). False when GO is not lit.
  bool KeyGo();
  // Runs the entered play (`ExecuteManualEntryPlay`, then `RunDriver`); tests may replace it.
  std::function<void(Session&)> ExecuteManualEntryPlay;
  // The between-plays driver after an entered play; the engine's `SetPlayBox` unless the
  // screen puts its own driver here (so its play box follows).
  std::function<void()> RunDriver;
  // "Reset": the default play time returns, then the screen shows the reset dialog and
  // rebuilds the panel.
  void ResetClicked();
  // What the engine reads of the panel (`GameView`): the chosen result's text, the chosen index
  // of a list (-1 none) and the play-time box.
  std::string ResultText() const { return model_.lists[kResultList].Text(); }
  int SelectedIndex(int list) const;
  std::string TimeText() const { return model_.timeText; }
  // The default play time of the league's rules, trimmed.
  std::string DefaultPlayTime() const;

  // "O/D": asks, then swaps offense and defense. True when they were swapped.
  bool SwapClicked();
  // "TO" of side 1 or 2: only the side with the ball, and not during the defense's call.
  // True when the timeout was called.
  bool TimeoutClicked(int side);
  // "Team Bench" of side 1 or 2: the bench panel of that side, whatever the game state (no
  // skip-once).
  void TeamBenchClicked(int side);
  // "-Sec": one second off the game clock (what is left when less); "+Sec": one second back.
  // Both do nothing once the game is over.
  void MinusSecondClicked();
  void PlusSecondClicked();
  // A click on the panel's background: the diagnostic, for a developer only. True when shown.
  bool BackgroundClicked();
  // Alt+L opens the panel whatever the rules say, for a developer only.
  bool DeveloperOpenAllowed() const { return developer_; }

 private:
  Session& s_;
  ScreenPrompts& prompts_;
  RandomSource& displayRandom_;
  std::function<void()> afterTimeout_;
  bool developer_;
  ChoiceRoutines routines_;
  ManualEntryPanelModel model_;
};

}  // namespace zo
