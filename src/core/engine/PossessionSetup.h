#pragma once
// The set-up of a half-court possession of the offense: each of its five players' shot kind
// (inside, outside or three-point), how open each one is, the floor spot of each one's shot
// and the cell of the half-court grid each one stands in. The driver runs it before the
// computer's offense decides and before a human coach is prompted; the play runner runs it
// when a new possession starts inside a play.
namespace zo {

struct Session;
class RandomSource;

// The whole set-up, in its fixed order: shot kinds, open levels (`OpenLevels`), floor spots,
// half-court cells, redraw of the court. Does nothing once the Pass command was used on the
// possession; after a quick pass it only lets the open levels drift.
void SetOpenStatus(Session& s);

// Draws the shot kind (`ShotKinds`, 1 inside, 2 outside, 3 three) of the offense's five for
// the possession from their real statistics, era, replay record, preferences, the game plan,
// the defense's zone and their positioning, and redraws the whole group while it does not fit
// the offense's inside-player setting. Counts the kinds (`InsideShotCount`, ...) and refreshes
// the five's current-game minutes.
void ChoosePossessionShotKinds(Session& s);

// Gives each of the offense's five a distinct floor spot for his shot kind (`ShotSpots`,
// `TakenShotSpots`), drawing the whole arrangement again while the spots crowd each other or
// one half of the floor.
void SetShotOptions(Session& s);

// The narration's words for where each of the offense's five would shoot from
// (`ShotLocationWords`), drawn afresh at each call.
void SetShotLocationWords(Session& s);

// Places the offense's five in cells of the 7 x 6 half-court grid so that they stand apart
// (`OffenseCellColumns`, `OffenseCellRows`, `OffenseCellOccupancy`).
void PlaceOffenseInCells(Session& s);
// The same drawn from `rng`: a shown game places them from the screen's display stream, so
// that it draws from the game's stream what an instant game draws.
void PlaceOffenseInCells(Session& s, RandomSource& rng);

}  // namespace zo
