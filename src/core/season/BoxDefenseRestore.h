#pragma once
// Putting a saved game's defensive settings back from its box record (defined with the rest of
// the box restore in GameBox.cpp).
namespace zo {

struct Session;
struct GameBoxRecord;

// Each player's coverages and double teams (with their standing copies), positioning and
// safe-defense flags, each side's strategy values, matchups (0 is the position's own defender)
// and substitution switches. Part of a Resume load; the resume runs it again after the computer
// coaches have planned, so the saved settings are the ones the game goes on with.
void RestoreDefensiveSettings(Session& s, const GameBoxRecord& box);

}  // namespace zo
