#pragma once
// A player's debut season and school, completed from the colleges list that comes with the
// program, and the folding of accented letters in names.
//
// Program-folder files (seeded from resources/program/):
//   ZPC-Basketball-Colleges.txt      known players: full name, debut season, debut season of
//                                    a player of type "A", college code ("NULL" for none);
//                                    comma-separated fields taken four at a time
//   ZPC-Basketball-CollegeCodes.txt  college code, college name (two fields a row)
//   ZPC-Basketball-NameAliases.txt   a name a player may carry in a roster, the name the
//                                    colleges list knows him by (upper case, two fields a row)
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zo {

struct PlayerRecord;

inline constexpr const char* kCollegeListFile = "ZPC-Basketball-Colleges.txt";
inline constexpr const char* kCollegeCodeFile = "ZPC-Basketball-CollegeCodes.txt";
inline constexpr const char* kNameAliasFile = "ZPC-Basketball-NameAliases.txt";

struct CollegeEntry {
  std::string Key;           // full name: first name, one blank, last name
  std::string DebutYear;     // its first four characters are the year of his first season
  std::string AbaDebutYear;  // the same for a player of type "A"
  std::string Code;          // college code, or "NULL"
};

struct CollegeList {
  bool Loaded = false;  // set by every load, also of an empty or unreadable list
  // Entries 1..CollegeCount are Entries[0..CollegeCount-1]; a last entry cut short by the end
  // of the file is counted, with the fields it lacks left empty.
  std::vector<CollegeEntry> Entries;
  int CollegeCount = 0;
  // College code -> college name, first row of a code wins.
  std::vector<std::pair<std::string, std::string>> CollegeCodeTable;
  // Roster name -> the name the list knows him by.
  std::vector<std::pair<std::string, std::string>> NameAliases;
};

// At most this many list entries are kept (the count is a 16-bit number).
inline constexpr int kMaxCollegeEntries = 32767;

// `LoadCollegeList`: reads the colleges list, the college code table and the name aliases
// from the program folder. A missing list is created empty. A file that cannot be read ends
// its part of the load with what was read so far; nothing is thrown.
void LoadCollegeList(CollegeList& list);
// Loads the list unless a load has already run (start-up normally loads it).
void EnsureCollegeList(CollegeList& list);
// The same from the text of the three files (Windows-1252).
void ParseCollegeList(CollegeList& list, std::string_view listText, std::string_view codeText,
                      std::string_view aliasText);

// `NormalizePlayerBio`: looks the player up by name (upper case, through the aliases) and,
// for the first entry whose debut year fits his season and age, sets his `DebutYear` and
// his `School` from the entry's college code (turned into the college's name where the
// code table knows it). A young player not in the list is taken to be in his first season.
// Returns the college text it used (empty when none).
std::string NormalizePlayerBio(const CollegeList& list, PlayerRecord& player);

struct UnaccentedName {
  std::string UnaccentedText;
  int PlainLettersFlag = 0;  // 1 when the first four characters are plain letters, blanks, ' or .
};

// `RemoveAccents`: folds the accented letters of the map (á é ó ö š ú ü ý and capitals
// Á É Ó Ö Š Ú Ý) into plain ones and tells whether the name (as given) begins with plain letters.
UnaccentedName RemoveAccents(std::string_view accentedText);

}  // namespace zo
