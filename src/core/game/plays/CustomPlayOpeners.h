#pragma once
// The "Custom" frame of the offense panel: the six buttons that open the custom player panel
// for a set play ("Drive", "Go To", "In", "Out", "Three", "P'n'R"). Each checks the time left,
// then lists the offense's five court players with how open each is, his shot kind and the
// rating that matters for the play.
#include <string>
#include <string_view>

#include "session/GameView.h"

namespace zo {

struct Session;

enum class CustomOpener { Drive, GoTo, Inside, Outside, Three, PickAndRoll };

// The opener's caption on its button ("Drive" .. "P'n'R").
std::string_view CustomOpenerCaption(CustomOpener opener);
// The keyword the player buttons read back ("DRIVE", "GOTO", "INSIDE", "OUTSIDE", "THREE",
// "PICK-ROLL").
std::string_view CustomOpenerKeyword(CustomOpener opener);

// Whether enough time is left to call the play: with a timeout left and a shot clock in use,
// the shot clock must show more than 1.0 s (2.0 s for P'n'R); Go To, In, Out and Three need
// 1.0 s on the game clock, P'n'R 2.0 s, Drive any time at all.
bool CustomOpenerTimeAllows(const Session& s, CustomOpener opener);

// A rating as the player buttons show it: the number with its leading blank, "10+" (no blank)
// above 10.
std::string CustomRatingText(double rating);

// The player panel the opener shows: the heading, the five players' captions, the "Force" box
// shown, the "Lob" box for "In" when the ball handler can throw it (`boxBallShown`: the ball
// marker of the play grid is up), and P'n'R's disabled buttons (the ball handler, a player set
// up for threes, the computer's choice).
CustomPlayerPanel BuildCustomOpenerPanel(const Session& s, CustomOpener opener, bool boxBallShown);

}  // namespace zo
