#pragma once
// The league's teams in the order every team list of the program shows them: the teams in use,
// by their stored 20-character city, character code by character code.
#include <string>
#include <vector>

#include "data/TeamRecord.h"

namespace zo {

struct TeamListLine {
  int team = 0;
  std::string city;  // as stored: 20 characters, trailing blanks kept
};

// The teams 1..720 of `teams` (a table indexed by team number) whose `InLeague` is 1, in
// ascending team number, then put in order by an exchange sort of the stored city: row i and a
// later row j swap when the city at i is greater.
// (Not a stable sort: equal cities may change places, as they do in every list of the program.)
std::vector<TeamListLine> SortedTeamList(const std::vector<TeamRecord>& teams);

}  // namespace zo
