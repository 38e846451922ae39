#pragma once
// The leader lists after a league game: every player on the two teams' rosters merged with his
// season figures into the eight lists of ZoLeaders, which go into the game's commit.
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
struct LeaderBoardRecord;

// A player's value in category 1..8 from his replay-season line, with `teamGames` his team's
// games: per-game figures × 100 and percentages × 1000, rounded halves to even; one who does
// not qualify gets -99 (categories 1..5) or 0 (6..8).
std::int16_t LeaderValue(const PlayerRecord& p, int category, int teamGames);
// Ranks 1..10 of a category sorted, greatest first; equal values keep their order.
void InsertLeaderEntry(LeaderBoardRecord& r, int category);

// One roster player as the lists take him: his trimmed short name, his team's trimmed
// abbreviation, his record number and his values of categories 1..8.
struct LeaderCandidate {
  std::string name;
  std::string abbreviation;
  std::int16_t playerId = 0;
  std::array<std::int16_t, 8> values{};
};
// Record 1 of ZoLeaders after the candidates are merged in, one after the other, from the
// file's bytes `planned` (any length: short bytes read as zeros and blanks; a record without the
// format mark is cleared first). Each candidate's own entry of a category (the same name and
// team) is rewritten in place, else he takes rank 10 from an empty place or a smaller value;
// then the category's ranks are sorted (`InsertLeaderEntry`). The record is worked on as its
// bytes, so the 682 texts of the lists are never decoded.
std::vector<std::uint8_t> MergeLeaderCandidates(std::string_view planned, const std::vector<LeaderCandidate>& candidates);

// `MergeLeaderCandidates` on ZoLeaders as `commit` plans it, read through `kept`
// (`PlannedThroughKept`), and the changes into the commit, kept for the next game of the commit.
// A whole marked record is changed where `kept` holds it and only the fields of entries that
// changed are written.
void MergeLeaderCandidatesThroughKept(LeagueCommit& commit, PlannedFileKept& kept,
                                      const std::vector<LeaderCandidate>& candidates);

// Merges the two rosters into the lists and hands record 1 to the commit. A playoff game
// neither reads nor writes the file.
void UpdateLeaderBoards(Session& s, PostGameWork& work);

}  // namespace zo
