#pragma once
// The forty best single-game performances after a league game: every roster player's figures
// of this game offered to the thirteen lists of ZoTop40, which go into the game's commit.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

class LeagueCommit;
struct PlannedFileKept;
struct Session;
struct PostGameWork;
struct PlayerRecord;
struct StatLine;
struct Top40Record;

inline constexpr int kTop40OfferedCategories = 13;

// A player's value of category 1..13 from a game line (category 6 the game score).
double Top40Value(const StatLine& game, int category);
// "NY  vs BOS  3/5": the team's and the opponent's abbreviations as stored, the month
// right-aligned in two and the day.
std::string Top40GameText(const std::string& team, const std::string& opponent, int month, int day);
// Places `value` in category 1..13: at the first rank whose value it reaches (newer first among
// equals), the rest moving down and the 40th dropping out. Returns the rank.
int InsertTop40Entry(Top40Record& r, int category, float value, const std::string& shortName,
                     const std::string& gameText, const std::string& boxFile);

// One roster player's game as the lists take it: his short name as stored, the game's text
// (`Top40GameText`) and his values of categories 1..13.
struct Top40Candidate {
  std::string shortName;
  std::string gameText;
  std::array<float, kTop40OfferedCategories> values{};
};
// Record 1 of ZoTop40 after the candidates are offered, one after the other, from the file's
// bytes `planned` (any length: short bytes read as zeros and blanks; a record without the
// format mark is cleared first): a value that reaches a category's 40th goes in as
// `InsertTop40Entry` puts it. The record is worked on as its bytes, so the 1,520 texts of the
// lists are never decoded.
std::vector<std::uint8_t> OfferTop40Candidates(std::string_view planned, const std::vector<Top40Candidate>& candidates,
                                               const std::string& boxFile);

// `OfferTop40Candidates` on ZoTop40 as `commit` plans it, read through `kept`
// (`PlannedThroughKept`), and the changes into the commit, kept for the next game of the commit.
// A whole marked record is changed where `kept` holds it and only the categories that took an
// entry are written.
void OfferTop40CandidatesThroughKept(LeagueCommit& commit, PlannedFileKept& kept,
                                     const std::vector<Top40Candidate>& candidates, const std::string& boxFile);

// Offers both rosters' performances and hands record 1 to the commit.
void UpdateTop40Performances(Session& s, PostGameWork& work);

}  // namespace zo
