// Court picture names by city and season.
#include "rosters/CourtImages.h"

#include <climits>
#include <initializer_list>
#include <system_error>
#include <vector>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

constexpr int kFirst = INT_MIN;  // "to Y": every earlier season
constexpr int kLast = INT_MAX;   // "from Y": every later season
// A right double quotation mark that serves as a whole suffix, because some picture names end in
// it. The escape keeps it independent of how the source file is encoded.
constexpr const char* kRightQuote = "\u201D";

// A span of seasons with both ends included, and the text added to the city name for them. An
// empty suffix is a valid entry: the picture then carries the city name alone.
struct SuffixRange {
  int from, to;
  const char* suffix;
};

// One city under all its accepted spellings, with its season spans. The keys are views and do not
// own their text, so they must point at string literals or other text that outlives the table.
struct CourtRow {
  std::vector<std::string_view> keys;
  std::vector<SuffixRange> ranges;
};

// Built on the first call and shared by reference afterwards. Keep the spans of a row free of
// gaps, because a season that falls between two spans gets no suffix. Milwaukee in 1970 falls in
// 1968..1978 and gives "2", so the picture is "ZPC-COURT-Milwaukee2.jpg".
const std::vector<CourtRow>& HalfCourtTable() {
  static const std::vector<CourtRow> table = {
    {{"Milwaukee"}, {{kFirst, 1954, "1"}, {1955, 1967, "6"}, {1968, 1978, "2"}, {1979, 1992, "3"}, {1993, 2000, "4"}, {2001, 2006, "5"}, {2007, kLast, "6"}}},
    {{"St. Louis", "St Louis"}, {{kFirst, 1963, "1"}, {1964, 1973, "2"}, {1974, 1974, "3"}, {1975, kLast, "2"}}},
    {{"Oakland"}, {{kFirst, kLast, "1"}}},
    {{"Atlanta"}, {{kFirst, 1969, "1"}, {1970, 1971, "2"}, {1972, 1979, "3"}, {1980, 1995, "4"}, {1996, 2001, "5"}, {2002, 2006, "6"}, {2007, kLast, "7"}}},
    {{"Baltimore"}, {{kFirst, 1953, "3"}, {1954, 1963, "1"}, {1964, 1972, "2"}, {1973, 1974, ""}, {1975, 1975, "4"}, {1976, kLast, ""}}},
    {{"Capital"}, {{kFirst, kLast, ""}}},
    {{"Boston"}, {{kFirst, 1963, "1"}, {1964, 1978, "2"}, {1979, 2000, "3"}, {2001, kLast, "4"}}},
    {{"Charlotte"}, {{kFirst, 2003, ""}, {2004, kLast, "B1"}}},
    {{"Chicago"}, {{kFirst, 1961, "4"}, {1962, 1962, "3"}, {1963, 1978, "1"}, {1979, 2000, "2"}, {2001, kLast, "3"}}},
    {{"Cleveland"}, {{kFirst, 1978, "1"}, {1979, 1982, "2"}, {1983, 1993, "3"}, {1994, 2000, "4"}, {2001, 2002, "5"}, {2003, kLast, "6"}}},
    {{"Dallas"}, {{kFirst, 1969, "3"}, {1970, 1972, "4"}, {1973, 1979, "2"}, {1980, 2000, "1"}, {2001, kLast, "2"}}},
    {{"ANAHEIM"}, {{kFirst, kLast, "1"}}},
    {{"Denver"}, {{kFirst, 1970, "7"}, {1971, 1973, "8"}, {1974, 1975, "9"}, {1976, 1978, "1"}, {1979, 1980, "2"}, {1981, 1992, "3"}, {1993, 2000, "4"}, {2001, 2002, "5"}, {2003, kLast, "6"}}},
    {{"Detroit"}, {{kFirst, 1963, "1"}, {1964, 1974, "2"}, {1975, 1978, "3"}, {1979, 1995, "4"}, {1996, 2000, "5"}, {2001, kLast, "6"}}},
    {{"Golden State"}, {{kFirst, 1978, "1"}, {1979, 1989, "2"}, {1990, 1996, "3"}, {1997, 2000, "4"}, {2001, kLast, "5"}}},
    {{"Philadelphia"}, {{kFirst, 1961, "1"}, {1962, 1963, "2"}, {1964, 1976, "3"}, {1977, 1978, "4"}, {1979, 1996, "5"}, {1997, 2000, "6"}, {2001, kLast, "7"}}},
    {{"Phoenix"}, {{kFirst, 1978, "1"}, {1979, 2000, "2"}, {2001, kLast, "3"}}},
    {{"San Francisco"}, {{kFirst, 1963, "1"}, {1964, kLast, "2"}}},
    {{"San Diego"}, {{kFirst, 1970, "1"}, {1971, 1978, "2"}, {1979, 1983, "3"}, {1984, kLast, ""}}},
    {{"Carolina"}, {{kFirst, 1970, "1"}, {1971, 1973, "2"}, {1974, kLast, ""}}},
    {{"Houston"}, {{kFirst, 1967, "7"}, {1968, 1968, "8"}, {1969, 1971, "1"}, {1972, 1978, "2"}, {1979, 1994, "3"}, {1995, 2000, "4"}, {2001, 2002, "5"}, {2003, kLast, "6"}}},
    {{"Indiana"}, {{kFirst, 1975, "4"}, {1976, 1978, "1"}, {1979, 2000, "2"}, {2001, kLast, "3"}}},
    {{"Kentucky"}, {{kFirst, 1969, "1"}, {1970, kLast, "2"}}},
    {{"Buffalo"}, {{kFirst, kLast, "1"}}},
    {{"Minneapolis"}, {{kFirst, kLast, "1"}}},
    {{"Vancouver"}, {{kFirst, kLast, "1"}}},
    {{"Pittsburgh"}, {{kFirst, 1967, "1"}, {1968, 1969, "2"}, {1970, kLast, "3"}}},
    {{"Memphis"}, {{kFirst, 1971, "2"}, {1972, 1973, "3"}, {1974, 1974, "4"}, {1975, kLast, "1"}}},
    {{"Miami"}, {{kFirst, 1969, "4"}, {1970, 1971, "5"}, {1972, 1998, "1"}, {1999, 2000, "2"}, {2001, kLast, "3"}}},
    {{"Minnesota"}, {{kFirst, 1967, "5"}, {1968, 1968, "4"}, {1969, 1995, "1"}, {1996, 2000, "2"}, {2001, kLast, "3"}}},
    {{"New York", "New York K", "New York (K)"}, {{kFirst, 1963, "K1"}, {1964, 1976, "K2"}, {1977, 1978, "K3"}, {1979, 1990, "K4"}, {1991, 2000, "K5"}, {2001, kLast, "K6"}}},
    {{"New York N", "New York (N)"}, {{kFirst, 1976, "N1"}, {1977, kLast, ""}}},
    {{"New Jersey"}, {{kFirst, 1978, "1"}, {1979, 1989, "2"}, {1990, 1996, "3"}, {1997, 2000, "4"}, {2001, kLast, "5"}}},
    {{"Orlando"}, {{kFirst, 2000, "1"}, {2001, 2001, "2"}, {2002, kLast, "3"}}},
    {{"Syracuse"}, {{kFirst, kLast, "1"}}},
    {{"Rochester"}, {{kFirst, kLast, "1"}}},
    {{"Portland"}, {{kFirst, 1978, "1"}, {1979, 2000, "2"}, {2001, kLast, "3"}}},
    {{"Sacramento"}, {{kFirst, 1993, "1"}, {1994, 2000, "2"}, {2001, kLast, "3"}}},
    {{"Cincinnati"}, {{kFirst, 1963, "1"}, {1964, 1970, "2"}, {1971, kLast, "3"}}},
    {{"Kansas City"}, {{kFirst, 1978, "1"}, {1979, kLast, "2"}}},
    {{"San Antonio"}, {{kFirst, 1975, "6"}, {1976, 1978, "1"}, {1979, 1988, "2"}, {1989, 2000, "3"}, {2001, 2002, "4"}, {2003, kLast, "5"}}},
    {{"Seattle"}, {{kFirst, 1974, "1"}, {1975, 1978, "2"}, {1979, 1993, "3"}, {1994, 2000, "4"}, {2001, kLast, "5"}}},
    {{"Toronto"}, {{kFirst, 2000, "1"}, {2001, kLast, "2"}}},
    {{"New Orleans"}, {{kFirst, 1969, "3"}, {1970, 1978, "2"}, {1979, kLast, "1"}}},
    {{"Utah"}, {{kFirst, 1975, "5"}, {1976, 1995, "1"}, {1996, 2000, "2"}, {2001, 2003, "3"}, {2004, kLast, "4"}}},
    {{"Virginia"}, {{kFirst, 1973, "1"}, {1974, kLast, "2"}}},
    {{"Washington"}, {{kFirst, 1968, "1"}, {1969, 1969, "6"}, {1970, 1978, "1"}, {1979, 1996, "2"}, {1997, 2000, "3"}, {2001, 2006, "4"}, {2007, kLast, "5"}}},
    {{"Ft. Wayne"}, {{kFirst, kLast, "1"}}},
  };
  return table;
}

// The suffixes are numbered independently of the half-court table, so the two cannot be exchanged:
// Milwaukee in 1980 is "3" there and "4" here. Many later spans are empty, which makes Boston from
// 1979 on simply "ZPC-COURT-H-Boston.jpg".
const std::vector<CourtRow>& HomeCourtTable() {
  static const std::vector<CourtRow> table = {
    {{"Milwaukee"}, {{kFirst, 1954, "6"}, {1955, 1967, kRightQuote}, {1968, 1978, "5"}, {1979, 1992, "4"}, {1993, 2000, "3"}, {2001, 2014, "2"}, {2015, kLast, kRightQuote}}},
    {{"Oakland"}, {{kFirst, kLast, "1"}}},
    {{"Atlanta"}, {{kFirst, 1969, "3"}, {1970, 1971, "2"}, {1972, 1978, "3"}, {1979, kLast, ""}}},
    {{"Baltimore"}, {{kFirst, 1978, "2"}, {1979, kLast, ""}}},
    {{"Capital"}, {{kFirst, kLast, ""}}},
    {{"Boston"}, {{kFirst, 1978, "2"}, {1979, kLast, ""}}},
    {{"Charlotte"}, {{kFirst, kLast, ""}}},
    {{"Chicago"}, {{kFirst, 1978, "1"}, {1979, kLast, ""}}},
    {{"Cleveland"}, {{kFirst, 1978, "4"}, {1979, 1993, "3"}, {1994, 2002, "2"}, {2003, kLast, ""}}},
    {{"Dallas"}, {{kFirst, 1979, ""}, {1980, 2000, "2"}, {2001, kLast, ""}}},
    {{"Denver"}, {{kFirst, 1973, ""}, {1974, 1978, "4"}, {1979, 1992, "3"}, {1993, 2002, ""}, {2003, 2014, "2"}, {2015, kLast, ""}}},
    {{"Detroit"}, {{kFirst, 1978, "3"}, {1979, 1995, ""}, {1996, 2000, "2"}, {2001, kLast, ""}}},
    {{"Golden State"}, {{kFirst, 1978, "4"}, {1979, 1996, "3"}, {1997, 2009, "2"}, {2010, kLast, ""}}},
    {{"Philadelphia"}, {{kFirst, 1962, "4"}, {1963, 1978, "3"}, {1979, 1996, ""}, {1997, 2008, "2"}, {2009, kLast, ""}}},
    {{"Phoenix"}, {{kFirst, 1978, "1"}, {1979, 2000, "2"}, {2001, kLast, "3"}}},
    {{"San Francisco"}, {{kFirst, kLast, ""}}},
    {{"San Diego"}, {{kFirst, 1978, "2"}, {1979, kLast, ""}}},
    {{"Houston"}, {{kFirst, 1978, "4"}, {1979, 1994, ""}, {1995, 2002, "2"}, {2003, kLast, ""}}},
    {{"Indiana"}, {{kFirst, 1978, "3"}, {1979, 2004, "2"}, {2005, kLast, ""}}},
    {{"Buffalo"}, {{kFirst, kLast, ""}}},
    {{"Minneapolis"}, {{kFirst, kLast, ""}}},
    {{"Vancouver"}, {{kFirst, kLast, ""}}},
    {{"Memphis"}, {{kFirst, 2003, "2"}, {2004, kLast, ""}}},
    {{"Miami"}, {{kFirst, 1998, "2"}, {1999, kLast, ""}}},
    {{"Minnesota"}, {{kFirst, 1995, "2"}, {1996, kLast, ""}}},
    {{"New York", "New York K", "New York (K)"}, {{kFirst, 1978, "2"}, {1979, kLast, ""}}},
    {{"New York N", "New York (N)"}, {{kFirst, 1976, "N"}, {1977, kLast, ""}}},
    {{"New Jersey"}, {{kFirst, 1996, "2"}, {1997, kLast, ""}}},
    {{"Orlando"}, {{kFirst, kLast, ""}}},
    {{"Syracuse"}, {{kFirst, kLast, ""}}},
    {{"Rochester"}, {{kFirst, kLast, ""}}},
    {{"Portland"}, {{kFirst, 1978, "2"}, {1979, kLast, ""}}},
    {{"Sacramento"}, {{kFirst, 1993, "2"}, {1994, kLast, ""}}},
    {{"Cincinnati"}, {{kFirst, kLast, ""}}},
    {{"Kansas City"}, {{kFirst, 1978, "2"}, {1979, kLast, ""}}},
    {{"San Antonio"}, {{kFirst, 1978, "3"}, {1979, 1988, ""}, {1989, 2001, "2"}, {2002, kLast, ""}}},
    {{"Seattle"}, {{kFirst, 1978, "3"}, {1979, 1994, ""}, {1995, 2000, "2"}, {2001, kLast, ""}}},
    {{"Toronto"}, {{kFirst, 2007, "2"}, {2008, kLast, ""}}},
    {{"New Orleans"}, {{kFirst, 1978, "3"}, {1979, 2012, "2"}, {2013, kLast, ""}}},
    {{"Utah"}, {{kFirst, 1995, "3"}, {1996, 2009, "2"}, {2010, kLast, ""}}},
    {{"Washington"}, {{kFirst, 1978, "4"}, {1979, 1996, "3"}, {1997, 2010, "2"}, {2011, kLast, ""}}},
  };
  return table;
}

// The suffix of the row that holds the city, for the season; empty when there is none.
std::string Suffix(const std::vector<CourtRow>& table, std::string_view city, int year) {
  for (const auto& row : table) {
    bool match = false;
    // The comparison is exact, including case and blanks, so another spelling needs its own key.
    for (auto k : row.keys) match = match || k == city;
    if (!match) continue;
    for (const auto& r : row.ranges)
      if (year >= r.from && year <= r.to) return r.suffix;
    // The first row that holds the city settles the result; a second row for the same city would
    // never be reached.
    return {};
  }
  return {};
}

bool In(std::string_view s, std::initializer_list<std::string_view> list) {
  for (auto w : list)
    if (s == w) return true;
  return false;
}

// Returns the digit of the first limit that the year does not pass, so the limits must be listed
// in ascending order. With limits 1963, 1978, 1990 and 2000, the year 1985 passes the first two
// and gets the third digit; a year after 2000 gets `last`.
const char* Era(int year, std::initializer_list<std::pair<int, const char*>> tos, const char* last) {
  for (const auto& [to, digit] : tos)
    if (year <= to) return digit;
  return last;
}

std::string Plain(const std::string& name) {
  // The city comes from the league files: whatever it holds, the name stays a plain file
  // name inside the courts folder.
  std::string plain = PlainFileName(name);
  // If cleaning leaves nothing, the default picture stands in, so callers do not receive an empty
  // name.
  return plain.empty() ? std::string(kDefaultCourtPicture) : plain;
}

}  // namespace

// Starts from the table and lets later steps override it: special cities replace the whole name,
// type "A" may add an ending, and type "C" replaces everything. The order of these steps decides
// the result.
std::string HalfCourtPictureName(std::string_view city, int year, std::string_view type) {
  std::string name = "ZPC-COURT-" + std::string(city) + Suffix(HalfCourtTable(), city, year);
  if (In(city, {"Los Angeles", "Los Angeles L", "Los Angeles (L)"})) {
    // These cities have no table row, so the name from the first line is discarded and built
    // again. The file name has no blank before the L, unlike the home-court name. A type "A" team
    // of 1985 gets "ZPC-COURT-Los AngelesL3S1.jpg".
    name = std::string("ZPC-COURT-Los AngelesL") + Era(year, {{1963, "1"}, {1978, "2"}, {1990, "3"}, {2000, "4"}}, "5");
    if (type == "A") name += "S1";
  } else if (In(city, {"Los Angeles C", "Los Angeles (C)"})) {
    name = std::string("ZPC-COURT-Los AngelesC") + (year <= 2000 ? "1" : "2");
  } else if (city == "Fort Wayne") {
    // Leads to the same picture that the table gives for the spelling "Ft. Wayne".
    name = "ZPC-COURT-Ft. Wayne1";
  } else if (city == "NO/Oklahoma City") {
    // One fixed picture for all seasons, borrowed from New Orleans.
    name = "ZPC-COURT-New Orleans1";
  }
  // Added behind the season suffix rather than in place of it: New York in 1980 with type "A"
  // becomes "ZPC-COURT-New YorkK4N2.jpg".
  if (In(city, {"New York", "New York K", "New York (K)"}) && type == "A") name += "N2";
  // Comes last so that it wins over the special cities as well; the season plays no part in these
  // names.
  if (type == "C") name = "ZPC-COURT-COL-" + std::string(city);
  // The extension goes on before the cleaning, so the whole file name is checked and the default
  // picture keeps its own extension.
  return Plain(name + ".jpg");
}

// An empty optional means "leave the stored picture alone", which differs from a name whose file
// turns out to be missing.
std::optional<std::string> HomeCourtPictureName(std::string_view city, int year, std::string_view type) {
  if (type == "A") return std::nullopt;
  std::string name = "ZPC-COURT-H-" + std::string(city) + Suffix(HomeCourtTable(), city, year);
  if (In(city, {"St. Louis", "St Louis"})) {
    // St. Louis has no row in the home-court table. Both spellings share this one picture in every
    // season.
    name = std::string("ZPC-COURT-H-St Louis") + kRightQuote;
  } else if (In(city, {"Los Angeles", "Los Angeles L", "Los Angeles (L)", "Los Angeles(L)"})) {
    // The table has no row for Los Angeles either. Seasons up to 1978 use the picture ending in 2,
    // later ones the name without a digit.
    name = std::string("ZPC-COURT-H-Los Angeles L") + (year <= 1978 ? "2" : "");
  } else if (In(city, {"Los Angeles C", "Los Angeles (C)", "Los Angeles(C)"})) {
    // The change of picture comes after 2014 here, while the half-court picture of the same team
    // changes after 2000.
    name = std::string("ZPC-COURT-H-Los Angeles C") + (year <= 2014 ? "2" : "");
  } else if (In(city, {"Ft. Wayne", "Fort Wayne"})) {
    name = "ZPC-COURT-H-Fort Wayne";
  } else if (city == "NO/Oklahoma City") {
    name = "ZPC-COURT-H-New Orleans2";
  }
  return Plain(name + ".jpg");
}

bool CourtPictureUsable(const std::filesystem::path& folder, std::string_view name) {
  if (folder.empty()) return false;  // no courts folder known: never look in the current folder
  std::filesystem::path path = SafePathInFolder(folder, name);
  // An empty path means the name could not be placed inside the folder, and it counts as not
  // usable.
  if (path.empty()) return false;
  std::error_code ec;
  // The error-code form reports a missing file without throwing. On failure it returns the largest
  // possible size, so `ec` has to be tested too: the size check alone would accept a missing file.
  auto size = std::filesystem::file_size(path, ec);
  return !ec && size >= 100;
}

namespace {

// Shared last step of both setters: stores the name at its fixed width, then swaps in the default
// if the picture cannot be used.
void StoreCourtName(std::string& field, const std::string& name, const std::filesystem::path& folder, bool quickPlay) {
  // The field holds 40 characters: test the name as it will be stored and opened.
  field = FixedText(name, 40);
  // In quick play the test stops at its first half, so the disk is not touched and the built name
  // stays even if no such picture exists. Trimming removes padding that would otherwise become
  // part of the file name.
  if (!quickPlay && !CourtPictureUsable(folder, Trim(field))) field = FixedText(kDefaultCourtPicture, 40);
}

}  // namespace

void SetCourtImageName(TeamRecord& team, const std::filesystem::path& courtsFolder, bool quickPlay) {
  // The fields are trimmed because the city and type are compared as whole strings; a trailing
  // blank would match no table row and no type letter.
  std::string name = HalfCourtPictureName(TrimView(team.City), team.SeasonYear, TrimView(team.TeamType));
  StoreCourtName(team.HalfCourtFile, name, courtsFolder, quickPlay);
}

void SetHomeCourtImageName(TeamRecord& team, const std::filesystem::path& courtsFolder, bool quickPlay) {
  auto name = HomeCourtPictureName(TrimView(team.City), team.SeasonYear, TrimView(team.TeamType));
  // No name was built for this type, so `FullCourtFile` keeps what it holds.
  if (!name) return;
  StoreCourtName(team.FullCourtFile, *name, courtsFolder, quickPlay);
}

void SetCourtImageName(Session& session, int team) {
  // Slots count from 1, so 0 is refused with the other invalid numbers. The upper limit is
  // inclusive, which requires the team table to have an entry at index `kLeagueTeamSlots`.
  if (team < 1 || team > kLeagueTeamSlots) return;
  SetCourtImageName(session.league.TeamTable[static_cast<std::size_t>(team)], session.settings.CourtsFolder,
                    session.game.QuickPlayMode == 1);
}

void SetHomeCourtImageName(Session& session, int team) {
  // Same slot range as for the half-court picture. The check must stay ahead of the table access
  // below, which relies on it for a valid index.
  if (team < 1 || team > kLeagueTeamSlots) return;
  SetHomeCourtImageName(session.league.TeamTable[static_cast<std::size_t>(team)], session.settings.CourtsFolder,
                        session.game.QuickPlayMode == 1);
}

}  // namespace zo
