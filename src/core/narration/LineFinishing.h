#pragma once
// The last touches on a play's lines as they are presented: the feminine forms for a
// women's game, and the narrator's line-by-line words (with the and-one, fouled and assist
// endings) when full play-by-play speech is off.
#include <string>

namespace zo {

struct Session;

// A line that shows an offensive player with the ball ("Keller outside"), bringing it up, or
// doing something with it (a shot, a drive, a pass, the clock run down) right after the lines
// showed a team-mate with it, no pass told and no pause or loose ball between, becomes the pass to
// him ("to Keller outside", "to Norton, who dribbles into the frontcourt", "to Keller, who
// drives", "to Keller for the jump shot"). The man a play leaves with the ball still live (a
// pass, the move up, a hold) is kept for his side's next play in the period, whose lines go on
// from him (`NarrationGameState::BallLeftWithSlot`). The presentation calls it once per play,
// after every describer has read the lines it wrote (`narration/BallHolders.cpp`).
void TellPassesBetweenHolders(Session& s);

// Rewrites lines 1..count of the play from the "he" wording to the "she" wording (the
// presentation calls it once per play when the visiting team is a women's team). Each line is
// trimmed; a few leading and trailing forms are turned, then the first " his " or " him " in
// the line.
void ApplyFemalePronouns(Session& s);

// The narrator's words for line `line` when full play-by-play speech is off, by the line's
// speech class and the narrator's options: its spoken form with the and-one or fouled ending
// of a shooting foul and the assist ending of an assisted basket, a final "!" and a final
// count in parentheses dropped. Returns false (and leaves `words` empty) when the line is not
// to be spoken. The endings' draws are made whether or not the line is spoken.
bool AssistAndFoulSpeech(Session& s, int line, std::string& words);

}  // namespace zo
