#pragma once
// The short narration of a manually entered play ("Play Result"): one line per fact of the
// entry, a label right-aligned in a 13-character column and the player's name, each line in
// the colours of the side it names. The presentation calls it after the play was recorded, so
// the play's variables describe what was entered.
#include <string>
#include <string_view>

namespace zo {

struct Session;

// A label right-aligned in the 13-character column (a longer label is shown whole).
std::string ManualEntryLabel(std::string_view label);

// Writes the play's lines (from line 1) with their sides; reads the entered result through
// the game view.
void ManualEntryPlayByPlayText(Session& s);

}  // namespace zo
