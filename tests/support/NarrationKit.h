#pragma once
// What narration tests share: a phrase table of recognisable texts, stand-ins for the
// describers of the other plays, a scripted random stream with a short way to script phrase
// draws, and readable dumps of a play's lines with their codes.
//
// The test phrase table: variant 1 of every phrase is its built-in text (as in the program);
// variant v >= 2 of phrase k is "p<k>v<v>" (variant 3 with a leading blank: " p<k>v3", to show
// where a describer trims). Missed-shot texts are "miss1".."miss20", pass verbs "pass1"..
// "pass20". The phrase variety is level 4, so each phrase lookup is one RandomNumber(20) draw:
// script it with Phrase(rng, v).
//
// The stand-ins write one recognisable line each, in the manner of the real describer (its
// own new line, or the line its caller opened): "<made shot>", "<dunk>", "<tough shot>", ...
// They make no draws. `DecideHardFoul` leaves HardFoul as the test set it.
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "support/ScriptedRandom.h"

namespace zo::test {

void FillTestPhraseTable(NarrationPhraseTables& tables);
NarrationRoutines StubNarrationRoutines();

// Installs a fresh scripted random stream in the session and returns it.
ScriptedRandom& ScriptRandom(Session& s);
// Scripts one phrase lookup that takes variant `variant`.
inline ScriptedRandom& Phrase(ScriptedRandom& rng, int variant = 1) { return rng.N(variant, 20); }

// A test game ready for a play's narration: the test league and teams, the test phrase
// table, the stand-ins, long narration with game statistics, phrase variety 4, the home side
// (2) on offense in the second period with five minutes left and a fresh line buffer.
//
// The players named for narration tests, by roster slot (positions as the slots):
//   home (2): 1 "Pryce", 3 "Lasko", 5 "Dunmore" (6'10", first name "Idris");
//   visitors (1): 4 "Beckwith", 5 "Hollister" (7'0", first name "Cyrus").
// The play: Dunmore (slot 5, position 5) has the ball, guarded by Hollister; Beckwith is the
// fouler, Hollister the blocker, Pryce the assister.
std::unique_ptr<Session> MakeNarrationGame();

// Starts a play's lines afresh, as the recorder does before the narration: empty buffer,
// sounds and cues cleared, lines 1..30 in the offense's colours.
void FreshLines(Session& s);

// Lines 1..count, each as its text followed by its codes when it has any:
//   "no good  [ev 220, sp 220]"   (ev event, sp speech code, snd sound, crowd, side when it is
//   not the offense's). The spoken form is not shown; see Spoken().
std::vector<std::string> PlayLines(const Session& s);
// The spoken form of line n without its padding.
std::string Spoken(const Session& s, int line);
// The non-zero ball positions as "entry:position".
std::vector<std::string> BallPositions(const Session& s);

}  // namespace zo::test
