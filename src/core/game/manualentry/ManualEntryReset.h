#pragma once
// Putting a manually entered game's situation right: the ball to one side, or a jump ball.
// Clocks, score, fouls and the shot clock stay as they are.
#include <string>
#include <vector>

namespace zo {

struct Session;

// "No Change", "<visitor city> Possession", "<home city> Possession", "Jump Ball".
std::vector<std::string> ManualEntryResetItems(const Session& s);

// Applies choice `index` of the list above (0 and anything outside the list change nothing).
// True when the situation changed: the caller then runs the between-plays driver
// (`SetPlayBox`) so the next decision follows it.
bool ManualEntryResetChosen(Session& s, int index);

}  // namespace zo
