#pragma once
// The home crowd's reactions. While a play's lines are written, the queue routines put a
// reaction code and a volume factor on the line written last (`PlayByPlayLineCount`): the crowd
// cheers the home team's successes and the visitors' failures, groans at the opposite, and is
// quieter early in the game and in a lopsided one. When the line is shown, `CrowdSoundRequest`
// says which file the crowd player plays and how loud. Every draw is the display's, so a game
// is the same game with the crowd on or off.
#include "game/sounds/ActionSounds.h"

namespace zo {

struct Session;
class RandomSource;

// Reaction codes of `LineCrowdReactions`.
inline constexpr int kAirBallChant = 40;
inline constexpr int kDefenseChant = 50;
inline constexpr int kOrganCharge = 55;
inline constexpr int kSmallCheer = 60;
inline constexpr int kLoudCheer = 61;
inline constexpr int kBoo = 66;
inline constexpr int kGroan = 70;
inline constexpr int kApplause = 80;
inline constexpr int kLoudBoo = 90;

// After a shot or free throw (`ResultCode` "G", "G3", "M", "FTG", ... of `OffenseSide`).
void QueueShotCrowdReaction(Session& s, RandomSource& displayRandom);
// The offense lost the ball (a steal or a turnover).
void QueueOffenseCrowdReaction(Session& s, RandomSource& displayRandom);
// A foul called on `FoulerSide`.
void QueueDefenseCrowdReaction(Session& s, RandomSource& displayRandom);
// An offensive rebound; a loose ball ("LOOSE-OFF", "LOOSE-DEF") leaves no reaction.
void QueueLooseBallCrowdReaction(Session& s, RandomSource& displayRandom);
// Scales the factor of the line written last by the period, the clock and the margin.
void ScaleCrowdReaction(Session& s, RandomSource& displayRandom);

// The engine's and the narration's entries: the same routines on the stream of the screen
// showing the game (`PlayPresenter::SoundRandom`); nothing without a screen.
void QueueShotCrowdReactionOnScreen(Session& s);
void QueueOffenseCrowdReactionOnScreen(Session& s);
void QueueDefenseCrowdReactionOnScreen(Session& s);
void QueueLooseBallCrowdReactionOnScreen(Session& s);

// The crowd sound of a shown line. `StopActionFirst`: the defense chant was the last file
// chosen, so the action player is stopped first. `PauseAfterMs`: the wait after a chant or the
// organ charge before the next line.
struct CrowdSoundRequest : SoundRequest {
  bool StopActionFirst = false;
  int PauseAfterMs = 0;
};
inline constexpr int kChantPauseMs = 1500;

// The reaction of line `line`; nothing before the opening tip. Draws the slot, a second slot
// for a team's chant or organ, and one draw for the loudness of a chant.
CrowdSoundRequest CrowdSoundRequestFor(Session& s, int line, RandomSource& displayRandom, LineSoundState& state);

}  // namespace zo
