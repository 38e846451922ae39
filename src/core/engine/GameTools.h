#pragma once
// Small routines the engine, the game loop and the game screen call between plays.
namespace zo {

struct Session;

// The betting line of two teams by their power ratings alone, as `CalculatePointSpread` figures
// it: `PointSpread` positive favours the visitor, `SpreadFavorite` 1 visitor, 2 home, 0 even.
struct PointSpreadLine {
  double PointSpread = 0;
  int SpreadFavorite = 0;
};
PointSpreadLine PointSpreadOf(double visitorRating, double homeRating, bool neutralCourt);

// The betting line: the visitor's power rating minus the home team's, less 3.5 for the home
// court unless the game is on a neutral court, rounded (`Int(x + 0.5)`); sets `PointSpread`
// and `SpreadFavorite` (1 visitor, 2 home, 0 even). A side without a valid team number gives
// a spread of 0 and leaves the favourite as it was.
void CalculatePointSpread(Session& s);

// Whether the game is decided: sets `ScoreMargin` (visitor minus home) and `BlowoutFlag`.
void SetBlowoutFlag(Session& s);

// Whether the computer substitutions must run after a play (late game, foul trouble, a tired,
// out-of-position, fouled-out, injured or missing player, crunch time, a quick-sub request);
// runs them when so. Makes one draw. Returns the decision (`ScratchFlag`).
bool CheckSubstitutionNeed(Session& s);

// Fifteen seconds of rest during a timeout for both sides' own active players: less fatigue
// for those on the court, more bench time for the others; then their energy is recomputed.
void RestPlayersDuringTimeout(Session& s);

// Marks the play buttons a human may press (through the view); nothing while a simulate-to
// run is going, and no marks while the other coach of an internet game must decide.
void ColorPlayButtons(Session& s);

}  // namespace zo
