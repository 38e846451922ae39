#pragma once
// How the narration reader reads one line: whole words and names in it, the counts and clocks
// it says, and what it tells of the ball (who holds it, who gets it, a shot, its result).
#include <string_view>
#include <vector>

#include "support/NarrationReading.h"

namespace zo::test::reading {

// Event codes of the lines.
constexpr int kMadeFreeThrow = 1, kMadeTwo = 2, kMadeThree = 3, kSteal = 21, kBlock = 22, kRebound = 33, kMiss = 220;

inline bool Has(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }
bool IsNameChar(char ch);
bool IsPause(std::string_view line);

// Where `word` stands in `line` as a whole word, from `from`. A bare surname followed by the
// comma and initial of a short name ("Ellis,H") is that other name, not this word.
std::size_t FindWord(std::string_view line, std::string_view word, std::size_t from = 0);
// A bare surname: the word neither followed by the comma of a short name ("Ellis,H") nor led
// by a first name ("Hal Ellis": a capitalised word and a blank).
bool HasBareWord(std::string_view line, std::string_view word);
// Whether the line names the player in a form the narration uses for him.
bool Names(std::string_view line, const ReadPlayer& p);
// The player of `among` whose name opens the line ("Upton", "Sam Upton", his first name when
// the narration calls him so), with the rest of the line after it in `rest`; null for none.
const ReadPlayer* LeadingPlayer(std::string_view line, const std::vector<const ReadPlayer*>& among, std::string_view* rest = nullptr);

// "a 8", "a 11", "a 18", "a 80": a number spoken with a vowel after "a".
bool AnBeforeNumber(std::string_view line);
// "a" before a name said with a vowel, "an" before one said with a consonant.
bool WrongArticleBefore(std::string_view line, std::string_view name);
bool AwardLine(std::string_view line);
// The last "(n)" of a line, -1 when it has none.
int CountIn(std::string_view line);
// A whole number at the front of `text`, -1 when there is none; `text` moves past it.
int TakeNumber(std::string_view& text);
// "M:SS" in a line, in seconds; -1 when the line holds none.
int ClockSecondsIn(std::string_view line);
bool IsDroughtLine(std::string_view line);

// The player a line shows with the ball ("Keller outside", "Upton brings it up", "Quinn
// shoots", "Irwin passes to Upton"), or null.
const ReadPlayer* HolderOf(std::string_view line, const std::vector<const ReadPlayer*>& offense);
// The teammate a pass line gives the ball to ("passes to Keller outside", "to Upton"), or null.
const ReadPlayer* ReceiverOf(std::string_view line, const std::vector<const ReadPlayer*>& offense);
// A line after which the ball may be anybody's: a loose ball, a steal, a rebound, a block.
bool BallLoose(std::string_view line);
// A pass to a teammate the line does not name ("and kicks it back out", "outlet pass").
bool PassedToSomebody(std::string_view line);
bool IsDriveLine(std::string_view line);
bool IsMissLine(std::string_view line, int code);
// A shot going up ("Upton shoots", "open jump shot", "lays it up and in").
bool IsShotLine(std::string_view line);
// What ends a shot in the air: its result, a block, a foul on it.
bool EndsShot(std::string_view line, int code);
// "is dribbling out the clock", "is killing clock", "will just hold the ball".
bool IsClockKilling(std::string_view line);
// A player told hurt ("Sam Upton is hurt"): the name before the remark, empty for none.
std::string_view HurtName(std::string_view line);

}  // namespace zo::test::reading
