#pragma once
// The stoppages of an engine play. Before the play: an injury (a player shaken up, a player
// out for part of the game, the injury check), then an illegal-defense call, a fight, a
// technical foul for arguing, a delay of game. Each that happens writes its narration, shows
// it and ends the play without using the possession: the same possession is played next.
// Before the outcome draw: a lost pass, a pass-out, a shot-clock violation, a possession
// without a shot, a ball out of bounds, a forced timeout or a held ball end the draw with
// their result; otherwise the play's offensive and defensive choices are counted.
// Each answers true when it ended the play (or the draw).
namespace zo {

struct Session;

// Shaken up ("SHAKEN-UP", "DEADBALL-DEFENSE"), partial-game injury and the injury check (an
// injury timeout, "TIMEOUT-DEFENSE", with the computer substitutions). Only on a live ball of
// a half-court possession with ten players available on both sides.
bool InjuryStoppages(Session& s);

// Illegal defense, fight, technical foul, delay, in that order; the first that happens stops
// the play (computer substitutions, a called timeout).
bool PrePlayStoppages(Session& s);

// "TO", "PASS", "SHOTCLOCK", "NOSHOT", "OB", "FORCED-TIMEOUT" or "JUMPBALL" ends the draw;
// without one, the usage counters of the play are added.
bool PreDrawStoppages(Session& s);

// The counters of the play's kind and the defense's pressure, help, defense type and
// coverages: in both teams' records (the season totals, saved with the team) and in the
// game's counters of the sides (saved with the game's box). "INSIDE", "OUTSIDE", "THREE",
// "FASTBREAK", "DRIVE" and "HOLD BALL" plays only.
void AddUsageCounters(Session& s);

// The calendar month (1 January .. 12 December) of a month in season order (1 September ..
// 12 August); 0 for a month outside 1..12.
int CalendarMonth(int seasonMonth);

}  // namespace zo
