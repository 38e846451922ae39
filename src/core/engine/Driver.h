#pragma once
// The between-plays driver: moves a game from one decision to the next. Each pass works out
// which side decides next (`PromptedSide`) and whether the computer or a human coach decides;
// the computer's decisions run at once (a play through the play runner, or the next state of a
// stoppage), and the loop goes on until a human must decide, the game is over, or this
// program is the client of an internet game. Nothing calls the driver from inside: the
// tip-off, the quick pass and the clock at a change of period return to it, so a whole game
// of two computer coaches runs in one call and its end is processed once.
#include "session/GameCode.h"

namespace zo {

struct Session;

// Why the driver returned.
enum class DriverExit {
  AutoPlayStopped,  // the user stopped the scheduled games
  GameOver,         // the game is over (its end has been processed)
  InternetClient,   // the host decides; the client's play box comes from its messages
  HumanDecision,    // a human coach must decide `state` for `promptedSide`
  UnknownState,     // a state the computer path does not handle
};

struct DriverStop {
  DriverExit reason = DriverExit::GameOver;
  int promptedSide = 0;
  GameCode state;
  // For a human decision: the bench is offered (a court position of the side is empty, or a
  // dead ball) and whether its panel opens by itself.
  bool benchOffered = false;
  bool benchScreenDue = false;
};

// Runs passes until one of the exits above. The human prompt itself is shown by the caller
// (the game screen) from the returned stop and the game state.
DriverStop SetPlayBox(Session& s);

}  // namespace zo
