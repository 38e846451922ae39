#pragma once
// The game screen's handlers without the window: the guards, messages and state changes of
// its buttons, lists and menus. The window forwards each click here; what the handler asks of
// the user goes through `ScreenPrompts` (message boxes and the beep, scripted in tests), what
// it shows goes through the session's `GameView`. A choice runs its routine (core/game/
// PlayChoices.h), then the between-plays driver once, then whatever the routine leaves for
// after the driver.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/Random.h"
#include "engine/Driver.h"
#include "game/PlayChoices.h"

namespace zo {

struct Session;

// What the game screen asks of its user.
class ScreenPrompts {
 public:
  enum class Icon { None, Critical, Warning };
  virtual ~ScreenPrompts() = default;
  // A message with an OK button.
  virtual void Tell(std::string_view text, std::string_view title) = 0;
  // A question with Yes and No buttons; true for Yes.
  virtual bool Ask(std::string_view text, std::string_view title, Icon icon = Icon::None) = 0;
  virtual void Beep() = 0;
};

// The routines of other parts the handlers call. An empty entry is not built yet, and its
// call is skipped.
struct ScreenLinks {
  // The client of an internet game sends its coach's call to the host, by name ("SHOOT",
  // "TIMEOUT", "QUICK-PASS", "USEPLAY", "PLAYGRID").
  std::function<void(Session&, std::string_view callName)> SendPlayCall;
  // Continue: advances free throws, dead balls, timeouts, period breaks and jump balls.
  std::function<void(Session&)> ContinueChosen;
  // The defense's current call runs the waiting play.
  std::function<void(Session&)> DefensePlayCallChosen;
};

// The game screen's own values that its handlers share.
struct ScreenCallState {
  // The custom play picked with a custom-play button before its player ("QUICK-PASS" while
  // the panel lists the quick pass's targets).
  std::string CustomPlayKind;
  // The picked line of the play-calling grid (court position 1..5).
  int PlayerChoice = 0;
  // The defense's last call (list index + 1; 2 "Loose").
  int DefenseCallChoice = 0;
};

class GameScreenController {
 public:
  // `displayRandom`: the display's random stream (sounds), never the game's; a seeded one of
  // the controller's own when none is given.
  GameScreenController(Session& s, ScreenPrompts& prompts, RandomSource* displayRandom = nullptr,
                       ChoiceRoutines routines = EngineChoiceRoutines());

  ScreenLinks& links() { return links_; }
  ScreenCallState& state() { return state_; }
  // What the driver left after the last choice (the prompt the screen shows next).
  const DriverStop& LastStop() const { return lastStop_; }

  // ---- the play buttons ----
  void ShootClicked();
  void TimeoutClicked();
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

 private:
  // In an internet game only the coach whose side is prompted may act.
  bool NotMyTurn() const;
  bool IsClient() const;
  void Send(std::string_view callName);
  // Runs the between-plays driver and keeps where it stopped. Not built yet: showing the
  // prompt of the stop (the human coach's play box).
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
};

}  // namespace zo
