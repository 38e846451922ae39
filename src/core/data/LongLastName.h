#pragma once
// The long-name migration of a player record: older files kept the last name in a
// 15-character field, newer ones in a 20-character field. The league's player file and the
// encyclopedia's both migrate their records by this one rule.
#include <string>
#include <vector>

namespace zo {

struct PlayerRecord;

// Surnames that older player files cut at 15 characters, with the letters that complete them.
struct NameCompletion {
  std::string StoredSurname;  // as the 15-character field held it, without trailing blanks
  std::string Completion;
};
using NameCompletionTable = std::vector<NameCompletion>;

// The table's file in the program folder: "stored surname,completion" a line; lines that begin
// with '#' and blank lines are skipped.
inline constexpr const char* kNameCompletionsFile = "HyphenatedNameCompletions.csv";
NameCompletionTable ParseNameCompletions(const std::string& text);
NameCompletionTable LoadNameCompletions();

// `MigrateLongLastName`: a record whose `LongNameFixMarker` is not 11 gets the marker 11 and
// its 15-character last name as its 20-character one; a surname of the table (compared
// trimmed, with letter case counting, first row that matches) gets its completion appended.
// A record already migrated is left as it is. True when the record changed.
bool MigrateLongLastName(PlayerRecord& player, const NameCompletionTable& completions);

}  // namespace zo
