#pragma once
// The word lists that generated people take their names, home cities and colleges from:
// four plain-text files of the program folder, one entry per line.
#include <string>
#include <vector>

namespace zo {

inline constexpr std::size_t kFictionCityCapacity = 1000;
inline constexpr std::size_t kFictionCollegeLimit = 10000;
inline constexpr std::size_t kFictionLastNameCapacity = 30000;
inline constexpr std::size_t kFictionFirstNameLimit = 20000;

struct FictionNameLists {
  std::vector<std::string> FictionCities;     // "ZPC-Fiction-City.txt"
  std::vector<std::string> FictionColleges;   // "ZPC-Fiction-College.txt"
  std::vector<std::string> FictionLastNames;  // "ZPC-Fiction-Last.txt"
  std::vector<std::string> FictionFirstNames; // "ZPC-Fiction-First.txt"
};

// Reads the four lists while the city list holds 100 entries or fewer (in practice once per
// run). Cities, colleges and first names are delimited items (a comma outside quotes starts a
// new entry); last names are whole lines, trimmed, with a leading "Mcc" written "McC". Each list
// stops at its capacity; blank entries are skipped. A missing file is created empty.
void LoadFictionNameLists(FictionNameLists& lists);

}  // namespace zo
