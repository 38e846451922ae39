#pragma once
// A finished game's schedule entry and its results record (SCORES): the score, the won-lost
// records after the game, the game's leaders, the team totals and the box file's name.
#include <string>

namespace zo {

struct Session;
struct PostGameWork;
struct StatLine;

enum class LeaderStat { Points, Rebounds, Assists, Steals, Blocks };

// A game line's value of a statistic, points counted from the made shots.
int LeaderValue(const StatLine& line, LeaderStat stat);

// The game's leader of a statistic: the first player of block 1 then block 2 (every slot) with
// the greatest value above 0, as "Short 25" in 20 characters; blanks when nobody has one.
std::string GameLeaderText(const Session& s, LeaderStat stat);

// Won-lost texts: "  9-10 " (wins right-aligned, losses left-aligned in three) for the
// schedule, "9-10" for the results record and the box.
std::string PaddedWinLossText(int wins, int losses);
std::string PlainWinLossText(int wins, int losses);

// The schedule entry at `ScheduleIndex`: coach types, overtime, leaders, won-lost records and
// the playoff flag. After a game somebody coached or watched, every selected game ("N") goes
// back to unselected ("U").
void FillScheduleEntry(Session& s, PostGameWork& work);

// `PostGameWork::result`, the game's record of SCORES, and each side's won-lost text for the
// box. A team total past 255 is held there and noted.
void FillResultsRecord(Session& s, PostGameWork& work);

}  // namespace zo
