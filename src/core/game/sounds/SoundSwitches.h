#pragma once
// The Options menu's "Sound Effects" and "Narrator" switches of the game window. Nothing while
// the court's " Shoot" button waits; otherwise the setting flips (a value other than 0 or 1
// stays as it is), the settings are saved and the window redrawn.
#include "game/GameScreenMenus.h"

namespace zo {

struct Session;

struct SoundSwitchOutcome {
  MenuOutcome menu;
  // What the window's players do: the crowd starts when sound comes on with a crowd volume
  // above 0; every player goes quiet when sound goes off.
  enum class Sounds { Unchanged, StartCrowd, TurnOff } sounds = Sounds::Unchanged;
};

SoundSwitchOutcome SoundEffectsClicked(Session& s);
MenuOutcome NarratorClicked(Session& s);

}  // namespace zo
