#pragma once
// Short names that tell namesakes apart. A made-up player is called by his surname; when
// another player of his league has the same surname the narration, which calls a man by his
// short name while his namesake is on the court, would call both alike. Such a player is
// called by his surname, a comma and his first initial ("Barnes,Y"), the form the team load
// gives common surnames, with more letters where a namesake's first name begins alike
// ("Barnes,Yo"); a short name with an initial is also his name all game.
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerRecord.h"

namespace zo {

// The short name of `first` `last` among namesakes whose first names are `others`: the surname,
// a comma and as many letters of his first name as tell him from each of them, 15 characters
// at most: the whole surname and as many of the letters as fit beside it, and the initial
// always (a surname of more than 13 characters is cut to leave it room). A namesake of the very
// same first name cannot be told apart and is passed over. Empty without a first name or a
// surname.
std::string NamesakeShortName(std::string_view last, std::string_view first, const std::vector<std::string>& others);

// A short name to give: the player's record and his new short name (a 15-character field).
struct ShortNameChange {
  int record = 0;
  std::string shortName;
};

// The short names that new players joining a league call for. `db` holds the player records
// 1..count; the league's players are those with a team number. Each new player (`newRecords`)
// whose surname another of the league's players shares gets his NamesakeShortName, and so does
// each of his namesakes already in the league who is still called by his bare surname or by a
// short name of this form, unless he is marked to keep his short name. Changes nothing itself;
// a record whose short name would stay as it is is not listed. In record order.
std::vector<ShortNameChange> NamesakeShortNames(const std::vector<PlayerRecord>& db, int count,
                                                const std::vector<int>& newRecords);

}  // namespace zo
