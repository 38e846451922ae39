#pragma once
// The Match tab's buttons: the coach of the side the tab shows sets its defenders by position
// or takes the computer's suggestion. The tab is redrawn afterwards by the caller.
namespace zo {

struct Session;

// "Match By Position": each defender guards the attacker at his own position.
void MatchByPositionChosen(Session& s);
// "Computer Suggest": the computer coach's matchups for the side (by position against a zone,
// or for a human coach whose league keeps the computer's matchups from him).
void ComputerSuggestChosen(Session& s);

}  // namespace zo
