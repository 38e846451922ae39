#pragma once
// The league as the spreadsheet imports find it on the disk, and the one commit that writes
// back what an import changed.
#include <filesystem>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"

namespace zo {

struct Session;

// Its team records (index = team number 1..720) and its player records (index = record
// number, [0] unused).
struct LeagueFiles {
  std::filesystem::path folder;
  std::vector<TeamRecord> teams;
  std::vector<PlayerRecord> players;
  int SeasonYear() const { return teams.size() > 1 ? teams[1].SeasonYear : 0; }
  bool InLeague(int t) const { return teams[static_cast<std::size_t>(t)].InLeague == 1; }
};

LeagueFiles ReadLeague(const Session& s);

// Team records `teams` (numbers), the player file whole and blank daily records for
// `newPlayers`, in one commit; then the session's tables are read again.
void CommitLeague(Session& s, const LeagueFiles& l, const std::vector<int>& teams, const std::vector<int>& newPlayers,
                  const CommitOptions& options);

}  // namespace zo
