#pragma once
// Whether a player of the offense is hurt on the play, for how long and with what.
namespace zo {

struct Session;

// Called when the play runner's injury chance fires. Picks a candidate of the offense (the
// less durable more often, never the ball handler), keeps a replayed season close to the
// player's real one (a player who has played a larger share of his team's games than in
// reality is likelier to be hurt and for longer; one who has missed more is spared), decides
// the games he misses, his return date and the injury, and records them in his player record
// and the game's injury notes. Writes no narration: `InjuryOnPlay` is true exactly when a
// player was hurt (`InjuredPlayerSide`, `InjuredPlayerSlot`, `InjuryGamesOut`, `InjuryType`,
// `InjuryDuration`); he has left the court and may not play on.
void CheckForInjury(Session& s);

// The rarer injuries are codes 51 to 59, drawn as 50 + RandomNumber(10): the draw of 60,
// which names no injury, leaves the injury `current` was.
int RarerInjuryCode(int drawn, int current);

}  // namespace zo
