#pragma once
// The report window's "Box Info": when and how the box shown was played, from the fields a
// box record of this format carries (its save date, the two coaches, the internet, quick-play
// and fast-forward flags, and the program that wrote it).
#include <string>

namespace zo {

struct GameBoxRecord;
struct Session;

inline constexpr const char* kBoxInfoTitle = "Box Information";

// Whether the record carries those fields (older records do not): the menu is enabled then.
bool BoxInfoAvailable(const GameBoxRecord& box);

// The message of the session's box record, one line a "\n": "Game Date: " and the saved date,
// an empty line, each side's city and " Coach: Human" or " Coach: Computer", an empty line,
// "Internet: ", "Quick Played: " and "Zoom: " each "Yes" or "No", an empty line and
// "Played With: " with the program version. A coach letter other than "H" or "C" is shown as
// stored; any flag other than 0 reads "Yes".
std::string BoxInfoText(const Session& session);

}  // namespace zo
