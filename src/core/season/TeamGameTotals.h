#pragma once
// The sides' team totals of the current game, and their posting into the clubs' season
// statistics.
namespace zo {

struct Session;

// Rebuilds each side's `TeamGameStatLines` from its players' current-game lines (roster slots
// 1..30 whose player has a team number), counting a disqualification for fouls equal to the
// league's foul-out limit. Once the game is over it sets `ImportedBoxTotals` and, for a league
// game not yet posted, posts the totals (PostTeamGameTotals) and sets `TeamTotalsPosted`, so
// a finished league game reaches the season statistics once however many box scores are
// written; exhibitions and boxes written during the game post nothing.
void SumTeamGameTotals(Session& s);

// Adds both sides' game totals into the clubs' season lines: each club's own line, its
// opponents' line and, for the home club, its home-game line. The season technicals of the
// own and opponents' lines are first held at 240. A sum past its field stays at the field's
// limit and is noted in the box log; a side whose team number is outside the team table is
// left out and noted. The import of exported boxes calls it for its own games.
void PostTeamGameTotals(Session& s);

}  // namespace zo
