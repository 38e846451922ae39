// The city table of team abbreviations and colours, and the time-zone rules.
#include "data/TeamIdentity.h"

#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "data/League.h"
#include "data/NumText.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

// These open ends let a range be tested with two plain comparisons, without a special case for the
// first or last range of a row.
constexpr int kFirst = INT_MIN;  // "to Y": every earlier season
constexpr int kLast = INT_MAX;   // "from Y": every later season

// The seasons one look of a team applies to, both ends included. Three cases occur: abbreviation
// and colours; an abbreviation without colours, which are then borrowed from a neighbouring range;
// and a null abbreviation, which makes the look-up return nothing.
struct IdentityRange {
  int from, to;
  const char* abbreviation;  // nullptr: the team is left as it is
  bool hasColours;
  TeamColours colours;
};

// One city and its ranges in order of season. The ranges of a row join without gap or overlap,
// from kFirst to kLast; an edit that moves one boundary has to move its neighbour too, as the
// first range that fits wins.
struct IdentityRow {
  const char* city;
  std::vector<IdentityRange> ranges;
};

// Cities are compared whole, so "Los Angeles", "Los Angeles L" and "Los Angeles C" are separate
// rows and their order does not matter. The table is built once, on the first call, and shared by
// later look-ups.
const std::vector<IdentityRow>& IdentityTable() {
  static const std::vector<IdentityRow> table = {
    {"Atlanta", {{kFirst, 1994, "Atl", true, {0x0D0DC1, 0xFFFFFF, 0xFFFFFF, 0x0D0DC1, 0x804003}}, {1995, 2006, "Atl", true, {0x1414DC, 0xFFFFFF, 0x000000, 0x1515CC, 0x0695E1}}, {2007, kLast, "Atl", true, {0x482400, 0xFFFFFF, 0x482400, 0xC0C0C0, 0x0000A4}}}},
    {"Boston", {{kFirst, kLast, "Bos", true, {0x246505, 0xFFFFFF, 0xFFFFFF, 0x246505, 0xAFAFAF}}}},
    {"Charlotte", {{kFirst, 2001, "Cha", true, {0x9B8446, 0xFFFFFF, 0x7D154B, 0x9B8446, 0x623100}}, {2002, 2004, "Cha", false, {}}, {2005, kLast, "Cha", true, {0x0259D0, 0xFFFFFF, 0x804000, 0x0259D0, 0x9F9F9F}}}},
    {"Chicago", {{kFirst, 1961, "Chi", true, {0x0000B9, 0xFFFFFF, 0xFFFFFF, 0x0000B9, 0x000000}}, {1962, 1962, "Chi", false, {}}, {1963, kLast, "Chi", true, {0x0000B9, 0xFFFFFF, 0xFFFFFF, 0x0000B9, 0x000000}}}},
    {"Cleveland", {{kFirst, 1982, "Cle", true, {0x000091, 0xFFFFFF, 0x5EAEAE, 0x000091, 0xFFFFFF}}, {1983, 1986, "Cle", true, {0x044EE6, 0xFFFFFF, 0xFFFFFF, 0x044EE6, 0x800000}}, {1987, 1993, "Cle", true, {0x804000, 0xFFFFFF, 0x0066CC, 0x804000, 0xFFFFFF}}, {1994, 2002, "Cle", true, {0xE16546, 0xFFFFFF, 0xE88871, 0x000000, 0x0A39C9}}, {2003, kLast, "Cle", true, {0x0000A6, 0xFFFFFF, 0x78BCBC, 0x0000A6, 0x400000}}}},
    {"Dallas", {{kFirst, 1975, "Dal", true, {0x0000B3, 0xFFFFFF, 0xDFDFDF, 0x0000B3, 0xFC9A49}}, {1976, 2000, "Dal", true, {0x205A03, 0xFFFFFF, 0xBFBFBF, 0x205A03, 0x631F01}}, {2001, kLast, "Dal", true, {0x623100, 0xFFFFFF, 0xBFBFBF, 0x623100, 0xC08000}}}},
    {"Denver", {{kFirst, 1966, "Den", true, {0xAB2718, 0xFFFFFF, 0x03A5FC, 0xAB2718, 0x0A38F5}}, {1967, 1970, "Den", true, {0x0000B0, 0xFFFFFF, 0x000000, 0x0000B0, 0xFFFFFF}}, {1971, 1974, "Den", true, {0x800000, 0xFFFFFF, 0x00BFFF, 0x800000, 0xFFFFFF}}, {1975, 1992, "Den", true, {0xAB2718, 0xFFFFFF, 0x03A5FC, 0xAB2718, 0x0A38F5}}, {1993, 2002, "Den", true, {0x376688, 0xFFFFFF, 0x376688, 0x376688, 0x0C42B4}}, {2003, kLast, "Den", true, {0xD58657, 0xFFFFFF, 0x400000, 0xD58657, 0x06A4F9}}}},
    {"Detroit", {{kFirst, 1994, "Det", true, {0x7E2D01, 0xFFFFFF, 0xFFFFFF, 0x7E2D01, 0x0000DF}}, {1995, 2001, "Det", true, {0x696934, 0xFFFFFF, 0x000000, 0x696934, 0x0586FA}}, {2002, kLast, "Det", true, {0x7E2D01, 0xFFFFFF, 0xFFFFFF, 0x7E2D01, 0x0000DF}}}},
    {"Golden State", {{kFirst, 1996, "GS", true, {0x6F2E02, 0xFFFFFF, 0x04B0FB, 0x6F2E02, 0xFFFFFF}}, {1997, kLast, "GS", true, {0x4F0000, 0xFFFFFF, 0x0592FA, 0x4F0000, 0x102BBE}}}},
    {"Houston", {{kFirst, 1975, "Hou", true, {0x04C4FB, 0xFFFFFF, 0x800000, 0x04C4FB, 0x0000B0}}, {1976, 1994, "Hou", true, {0x1511B5, 0xFFFFFF, 0xFFFFFF, 0x1511B5, 0x03ABFC}}, {1995, 2002, "Hou", true, {0x1511B5, 0xFFFFFF, 0x1511B5, 0x3FB1E0, 0xC0C0C0}}, {2003, kLast, "Hou", true, {0x1511B5, 0xFFFFFF, 0xFFFFFF, 0x1511B5, 0x808080}}}},
    {"Indiana", {{kFirst, kLast, "Ind", true, {0x5A2D03, 0xFFFFFF, 0x1FB3FA, 0x5A2D03, 0xBFBFBF}}}},
    {"Los Angeles C", {{kFirst, kLast, "LAC", true, {0x9B4E00, 0xFFFFFF, 0xFFFFFF, 0x9B4E00, 0x0000D2}}}},
    {"Los Angeles L", {{kFirst, kLast, "LAL", true, {0x800040, 0x03B1FC, 0x03B1FC, 0x800040, 0xFFFFFF}}}},
    {"Los Angeles", {{kFirst, kLast, "LAL", true, {0x800040, 0x03B1FC, 0x03B1FC, 0x800040, 0xFFFFFF}}}},
    {"Miami", {{kFirst, 1970, "Mia", true, {0x804000, 0xFFFFFF, 0xFFFFFF, 0x804000, 0x093EF7}}, {1971, 1975, "Mia", true, {0x3D18E7, 0xFFFFFF, 0x3D18E7, 0x000000, 0xAE5EFF}}, {1976, 1998, "Mia", true, {0x0737F8, 0xFFFFFF, 0x054FFA, 0x000000, 0x0D24F2}}, {1999, kLast, "Mia", true, {0x00009F, 0xFFFFFF, 0x00009F, 0x000000, 0x0398FC}}}},
    {"Memphis", {{kFirst, 1970, "Mem", true, {0x808040, 0xFFFFFF, 0x808040, 0x000000, 0x0000C8}}, {1971, 1971, "Mem", true, {0x6A1702, 0xFFFFFF, 0xFFFFFF, 0x6A1702, 0x0000D9}}, {1972, 1975, "Mem", true, {0x206101, 0xFFFFFF, 0x01BFFE, 0x206101, 0x000000}}, {1976, 2003, "Mem", true, {0x808040, 0xFFFFFF, 0x808040, 0x000000, 0x0000C8}}, {2004, kLast, "Mem", true, {0x532900, 0xFFFFFF, 0xC19880, 0x532900, 0x07AAF8}}}},
    {"Milwaukee", {{kFirst, 1952, "Mil", true, {0x1A4F02, 0xFFFFFF, 0xCFCFCF, 0x1A4F02, 0x00009F}}, {1953, 1954, "Mil", true, {0x400000, 0xFFFFFF, 0x400000, 0xFDD27B, 0xA00000}}, {1955, 1985, "Mil", true, {0x1A4F02, 0xFFFFFF, 0xCFCFCF, 0x1A4F02, 0x00009F}}, {1986, 1993, "Mil", true, {0x005500, 0xFFFFFF, 0xFFFFFF, 0x005500, 0x499300}}, {1994, 2005, "Mil", true, {0x7C163A, 0xFFFFFF, 0xDFDFDF, 0x7C163A, 0x004000}}, {2006, kLast, "Mil", true, {0x1A4F02, 0xFFFFFF, 0xCFCFCF, 0x1A4F02, 0x00009F}}}},
    {"Minnesota", {{kFirst, 1966, "Min", true, {0x9F0000, 0xFFFFFF, 0xFFFFFF, 0x9F0000, 0x0000D9}}, {1967, 1967, "Min", true, {0xBE6901, 0xFFFFFF, 0xFFFFFF, 0xBE6901, 0x008080}}, {1968, 1974, "Min", true, {0x9F0000, 0xFFFFFF, 0xFFFFFF, 0x9F0000, 0x0000D9}}, {1975, kLast, "Min", true, {0x692203, 0xFFFFFF, 0x509F00, 0x692203, 0x000000}}}},
    {"New Jersey", {{kFirst, kLast, "NJ", true, {0x682704, 0xFFFFFF, 0xAFAFAF, 0x682704, 0x0000CC}}}},
    {"New Orleans", {{kFirst, 1975, "NO", true, {0x0000B0, 0xFFFFFF, 0xFFFFFF, 0x0000B0, 0x5B0000}}, {1976, 1978, "NO", true, {0x590059, 0xFFFFFF, 0xFFFFFF, 0x590059, 0x03ABFC}}, {1979, kLast, "NO", true, {0xBB6904, 0xFFFFFF, 0xFFFFFF, 0xBB6904, 0x620000}}}},
    {"NO/Oklahoma City", {{kFirst, 1973, "NO", false, {}}, {1974, 1978, "NO", true, {0x590059, 0xFFFFFF, 0xFFFFFF, 0x590059, 0x03ABFC}}, {1979, kLast, "NO", true, {0xBB6904, 0xFFFFFF, 0xFFFFFF, 0xBB6904, 0x620000}}}},
    {"New York N", {{kFirst, kLast, "NYN", true, {0x800000, 0xFFFFFF, 0xFFFFFF, 0x800000, 0x0000CA}}}},
    {"New York", {{kFirst, 1995, "NYK", true, {0x954A00, 0xFFFFFF, 0x0080FF, 0x954A00, 0xFFFFFF}}, {1996, kLast, "NYK", true, {0x954A00, 0xFFFFFF, 0x0080FF, 0x954A00, 0x000000}}}},
    {"New York K", {{kFirst, 1995, "NYK", true, {0x954A00, 0xFFFFFF, 0x0080FF, 0x954A00, 0xFFFFFF}}, {1996, kLast, "NYK", true, {0x954A00, 0xFFFFFF, 0x0080FF, 0x954A00, 0x000000}}}},
    {"Oklahoma City", {{kFirst, kLast, "OKC", true, {0xC16202, 0xFFFFFF, 0x510000, 0xC16202, 0x001CA1}}}},
    {"Orlando", {{kFirst, 1991, "Orl", false, {}}, {1992, 1998, "Orl", true, {0xBB5E00, 0xFFFFFF, 0xBB5248, 0x000000, 0x808080}}, {1999, kLast, "Orl", true, {0xBB5E00, 0xFFFFFF, 0x000000, 0xCC6600, 0x808080}}}},
    {"Philadelphia", {{kFirst, 1962, "Phi", true, {0x6F2E02, 0xFFFFFF, 0x04B0FB, 0x6F2E02, 0xFFFFFF}}, {1963, 1996, "Phi", true, {0x0F09F4, 0xFFFFFF, 0xFFFFFF, 0x0F09F4, 0x844200}}, {1997, kLast, "Phi", true, {0x0D07CD, 0xFFFFFF, 0x0D07CD, 0x000000, 0x3D7283}}}},
    {"Phoenix", {{kFirst, kLast, "Phx", true, {0x740C30, 0xFFFFFF, 0x0080FF, 0x740C30, 0x4F4F4F}}}},
    {"Portland", {{kFirst, kLast, "Por", true, {0x0000C6, 0xFFFFFF, 0x0000C6, 0x000000, 0xFFFFFF}}}},
    {"Sacramento", {{kFirst, 1993, "Sac", true, {0x804000, 0xFFFFFF, 0xFFFFFF, 0x804000, 0x0000E1}}, {1994, 2001, "Sac", true, {0xB9005C, 0xFFFFFF, 0xB9005C, 0x000000, 0xAFAFAF}}, {2002, kLast, "Sac", true, {0xB9005C, 0xFFFFFF, 0xBFBFBF, 0xB9005C, 0x1F1F1F}}}},
    {"San Antonio", {{kFirst, kLast, "SA", true, {0x000000, 0xFFFFFF, 0xC0C0C0, 0x000000, 0x5F5F5F}}}},
    {"Toronto", {{kFirst, 2005, "Tor", true, {0x800040, 0xFFFFFF, 0xC0C0C0, 0x849420, 0x2513CA}}, {2006, kLast, "Tor", true, {0x2513CA, 0xFFFFFF, 0x000000, 0x2513CA, 0xBFBFBF}}}},
    {"Utah", {{kFirst, 1995, "Uta", true, {0x590059, 0xFFFFFF, 0xFFFFFF, 0x590059, 0x03ABFC}}, {1996, 2003, "Uta", true, {0xD30150, 0xFFFFFF, 0xFFFFFF, 0xD30150, 0xFA8F50}}, {2004, kLast, "Uta", true, {0x5B2E00, 0xFFFFFF, 0xEDA854, 0x5B2E00, 0xFFFFFF}}}},
    {"Washington", {{kFirst, 1975, "Was", true, {0x804000, 0xFFFFFF, 0xFFFFFF, 0x804000, 0x0000D9}}, {1976, 1996, "Was", true, {0x110DC8, 0xFFFFFF, 0xFFFFFF, 0x110DC8, 0xB70000}}, {1997, kLast, "Was", true, {0x793D00, 0xFFFFFF, 0x8BC5C5, 0x793D00, 0x000000}}}},
    {"Baltimore", {{kFirst, kLast, "Bal", true, {0x974B00, 0xFFFFFF, 0xFFFFFF, 0x974B00, 0x110DC8}}}},
    {"Cincinnati", {{kFirst, kLast, "Cin", true, {0x8E1117, 0xFFFFFF, 0xFFFFFF, 0x8E1117, 0x0000E6}}}},
    {"Fort Wayne", {{kFirst, kLast, "FtW", true, {0x9D6A00, 0xFFFFFF, 0xFFFFFF, 0x9D6A00, 0x0000B9}}}},
    {"Kansas City", {{kFirst, kLast, "KC", true, {0x804000, 0xFFFFFF, 0xFFFFFF, 0x804000, 0x0000E1}}}},
    {"Kansas City-Omaha", {{kFirst, kLast, "KCO", true, {0x804000, 0xFFFFFF, 0xFFFFFF, 0x804000, 0x0000E1}}}},
    {"Minneapolis", {{kFirst, kLast, "MnL", true, {0x800040, 0x03B1FC, 0x03B1FC, 0x800040, 0xFFFFFF}}}},
    {"Rochester", {{kFirst, kLast, "Roc", true, {0x7C032B, 0xFFFFFF, 0xFFFFFF, 0x7C032B, 0x808080}}}},
    {"San Diego", {{kFirst, 1974, "SD", true, {0x000080, 0xFFFFFF, 0x06B0F9, 0x000080, 0xFFFFFF}}, {1975, 1975, "SD", true, {0x408000, 0xFFFFFF, 0x408000, 0x772C02, 0xFFFFFF}}, {1976, kLast, "SD", true, {0x9B4E00, 0xFFFFFF, 0xFFFFFF, 0x9B4E00, 0x0555FA}}}},
    {"San Francisco", {{kFirst, kLast, "SF", true, {0x933700, 0xFFFFFF, 0x01C5FE, 0x933700, 0xFFFFFF}}}},
    {"Seattle", {{kFirst, kLast, "Sea", true, {0x184B03, 0xFFFFFF, 0x3FC4FC, 0x184B03, 0x011692}}}},
    {"St. Louis", {{kFirst, 1966, "StL", true, {0x1414DC, 0xFFFFFF, 0xFFFFFF, 0x1515CC, 0x0695E1}}, {1967, 1976, "StL", true, {0x0000D9, 0xFFFFFF, 0xFFFFFF, 0x0000D9, 0x000000}}, {1977, kLast, "StL", true, {0x1414DC, 0xFFFFFF, 0xFFFFFF, 0x1515CC, 0x0695E1}}}},
    {"Syracuse", {{kFirst, kLast, "Syr", true, {0x800000, 0xFFFFFF, 0xFFFFFF, 0x800000, 0x0000D5}}}},
    {"Vancouver", {{kFirst, kLast, "Van", true, {0x8A8A00, 0xFFFFFF, 0x000000, 0x8A8A00, 0x0000E8}}}},
    {"Kentucky", {{kFirst, kLast, "Ken", true, {0x5E0000, 0xFFFFFF, 0xFFFFFF, 0x5E0000, 0x0000C6}}}},
    {"Pittsburgh", {{kFirst, kLast, "Pit", true, {0x7D3F00, 0xFFFFFF, 0x03ABFC, 0x7D3F00, 0x2F2F2F}}}},
    {"Oakland", {{kFirst, 1975, "Oak", true, {0x216A02, 0xFFFFFF, 0x05BDFA, 0x216A02, 0xFFFFFF}}, {1976, kLast, nullptr, false, {}}}},
    {"Louisiana", {{kFirst, kLast, "Lou", true, {0x0000B0, 0xFFFFFF, 0xFFFFFF, 0x0000B0, 0x5B0000}}}},
    {"Spirits of St Louis", {{kFirst, 1966, nullptr, false, {}}, {1967, 1976, "StL", true, {0x0000D9, 0xFFFFFF, 0xFFFFFF, 0x0000D9, 0x000000}}, {1977, kLast, nullptr, false, {}}}},
    {"Carolina", {{kFirst, kLast, "Car", true, {0x6C0000, 0xFFFFFF, 0x6C0000, 0x0000B0, 0x0000D2}}}},
    {"Anaheim", {{kFirst, kLast, "Ana", true, {0x0241FD, 0xFFFFFF, 0x000000, 0x0241FD, 0xFFFFFF}}}},
  };
  return table;
}

// Years from a season to the nearest end of a range, 0 inside it. The subtraction is done in long
// long so that an extreme year cannot overflow an int; the open ends never enter it, as no year
// lies beyond them.
long long Distance(const IdentityRange& r, int year) {
  if (year < r.from) return static_cast<long long>(r.from) - year;
  if (year > r.to) return static_cast<long long>(year) - r.to;
  return 0;
}

}  // namespace

// Finds the row of the city, then the range holding the season. The comparison is exact and
// case-sensitive, so the caller must trim first: "Boston " with a trailing blank finds nothing.
std::optional<TeamIdentityEntry> LookUpTeamIdentity(std::string_view trimmedCity, int seasonYear) {
  for (const auto& row : IdentityTable()) {
    if (trimmedCity != row.city) continue;
    for (const auto& r : row.ranges) {
      if (seasonYear < r.from || seasonYear > r.to) continue;
      // The city is known but its team is to be left alone in this season: Oakland in 1980 ends
      // here, although its range up to 1975 has an abbreviation.
      if (!r.abbreviation) return std::nullopt;
      TeamIdentityEntry e{r.abbreviation, r.colours};
      if (!r.hasColours) {
        // The row names no colours for these seasons (the team did not play then): borrow
        // those of the nearest season of the row that has them.
        const IdentityRange* best = nullptr;
        // The strict comparison keeps the earlier range on a tie. For Charlotte in 2003 the range
        // ending in 2001 and the one starting in 2005 are both 2 years away, so the earlier
        // colours are taken; 2004 is 3 and 1 away and takes the later ones.
        for (const auto& o : row.ranges)
          if (o.hasColours && (!best || Distance(o, seasonYear) < Distance(*best, seasonYear))) best = &o;
        // If no range of the row had colours, the entry would keep the ones copied from its own
        // range.
        if (best) e.Colours = best->colours;
      }
      return e;
    }
    // The row of this city has been searched, and no other row carries the same name, so going on
    // would be useless.
    return std::nullopt;
  }
  return std::nullopt;
}

namespace {

// Whole-string match only; "Chicago State" is not found by "Chicago".
bool In(std::string_view s, std::initializer_list<std::string_view> list) {
  for (auto w : list)
    if (s == w) return true;
  return false;
}
// A text shorter than the word is no error: substr cuts at the end, and the shorter piece then
// compares unequal.
bool Starts(std::string_view s, std::string_view w) { return s.substr(0, w.size()) == w; }
// The size test has to come first, because the unsigned subtraction would wrap for a shorter text
// and substr would throw.
bool Ends(std::string_view s, std::string_view w) { return s.size() >= w.size() && s.substr(s.size() - w.size()) == w; }

}  // namespace

// Derives the code in layers, each overwriting the one before: city list, college division, school
// list, then words in the name. The order is therefore part of the result. "Colorado" as a type
// "C" team in "Pac-12" gets 3 from its division and ends with 2 from the word table. The arguments
// must come trimmed, as the lists are matched exactly.
int TeamTimeZoneCode(std::string_view city, std::string_view teamType, std::string_view division) {
  // Also the result for a name that no rule below matches, such as "Boston" outside the college
  // divisions listed.
  int code = 0;
  // Professional cities.
  if (In(city, {"Chicago", "Milwaukee", "Minnesota", "Kansas City", "San Antonio", "Dallas", "Houston",
                "Oklahoma City", "Memphis", "New Orleans"}))
    code = 1;
  else if (In(city, {"Denver", "Utah"}))
    code = 2;
  else if (In(city, {"Golden State", "San Francisco", "Oakland", "Sacramento", "Los Angeles", "Seattle",
                     "Portland", "Phoenix", "San Diego"}))
    code = 3;
  // A college team's conference (its division name).
  if (teamType == "C") {
    // A division in neither list leaves the code as the city list set it. The school list further
    // down is not tied to the team type, so it is applied to professional cities as well.
    if (In(division, {"Ohio Valley", "SEC", "Southern", "Southland", "Sun Belt", "SWAC", "Summit"}))
      code = 1;
    else if (In(division, {"Pac-12", "WCC"}))
      code = 3;
  }
  // Schools.
  if (In(city, {"Creighton", "St. Louis", "Marquette", "Xavier", "DePaul", "Eastern Washington", "Wisconsin",
                "Minnesota", "Northwestern", "Ohio State", "Nebraska", "Purdue", "Baylor", "Milwaukee",
                "Evansville", "Wichita State"}))
    code = 1;
  else if (In(city, {"Idaho", "Idaho State", "Montana", "Montana State", "North Dakota", "South Dakota",
                     "Arizona", "Northern Arizona", "Arizona State", "Northern Colorado", "TCU", "Air Force",
                     "UNLV", "Wyoming", "BYU"}))
    code = 2;
  else if (In(city, {"UCLA", "Hawaii", "Long Beach State", "Fresno State", "San Diego", "San Jose State",
                     "Seattle", "Portland", "Portland State"}))
    code = 3;
  // Words in the name, in this order; a later match replaces an earlier one.
  if (Starts(city, "Cal")) code = 3;
  // The blank after "UC" matters: it keeps out names like "UConn" and "UCF", which would otherwise
  // get 3. "UCLA" is covered by the school list instead.
  if (Starts(city, "UC ")) code = 3;
  // A word and the code it sets. A static array of these is walked from front to back, so where a
  // name matches two words the later entry decides.
  struct Word {
    std::string_view word;
    int code;
  };
  static const Word either1[] = {{"Arizona", 2}, {"Indiana", 1}, {"Illinois", 1}, {"Michigan", 1}};
  // The word may open or close the name: "Michigan State" and "Eastern Michigan" both get 1. There
  // is no test for a word boundary, so "Indianapolis" matches "Indiana" too.
  for (const auto& w : either1)
    if (Starts(city, w.word) || Ends(city, w.word)) code = w.code;
  // Needed for "Los Angeles L" and "Los Angeles C", which the exact city list above does not
  // match.
  if (Starts(city, "Los Angeles")) code = 3;
  if (Starts(city, "New York")) code = 0;
  // Entries with code 0 are not idle: "Georgia" as a college in "SEC" has 1 from its division, and
  // this table sets it back to 0. "Dakota St" stands beside "Dakota" because "South Dakota St"
  // neither begins nor ends with "Dakota".
  static const Word either2[] = {{"Oklahoma", 1},  {"Texas", 1},   {"Iowa", 1},      {"Missouri", 1},
                                 {"Chicago", 1},   {"Kansas", 1},  {"Colorado", 2},  {"Boise", 2},
                                 {"New Mexico", 2}, {"Nevada", 2}, {"Utah", 2},      {"Florida", 0},
                                 {"Carolina", 2},  {"Tennessee", 1}, {"Arkansas", 1}, {"Georgia", 0},
                                 {"Oregon", 3},    {"Dakota St", 2}, {"Dakota", 2}};
  for (const auto& w : either2)
    if (Starts(city, w.word) || Ends(city, w.word)) code = w.code;
  return code;
}

// Maps a team slot to a division number from 1 to 36, or to 0 for a slot outside 1 to 720. The two
// bands of slots use different division sizes and both start again at division 1.
int DivisionOfSlot(int team) {
  // Twelve slots a division, rounded up: slots 1 and 12 give 1, slot 13 gives 24 / 12 = 2, and
  // slot 432 gives 36.
  if (team >= 1 && team <= 432) return (team + 11) / 12;
  // Eight slots a division, counted from 433: slot 440 gives 15 / 8 = 1, slot 441 gives 2, and
  // slot 720 gives 36.
  if (team >= 433 && team <= 720) return (team - 432 + 7) / 8;
  return 0;
}

// Sets the abbreviation and the five colours together or not at all. A city missing from the
// table, or a season with a null abbreviation, leaves the team's own values untouched.
void SetTeamAbbreviation(TeamRecord& team) {
  auto e = LookUpTeamIdentity(TrimView(team.City), team.SeasonYear);
  if (!e) return;
  std::string_view type = TrimView(team.TeamType);
  // Without this test a type "C" team whose city is "Houston" would take the abbreviation and
  // colours of the table's row for that city.
  if (type == "C" || type == "O") return;
  // The table's abbreviations have two or three letters, so none is longer than the width given
  // here.
  team.Abbreviation = FixedText(e->Abbreviation, 3);
  // The colours may be borrowed ones from another season of the row; nothing in the team record
  // tells them apart.
  team.BackColor = e->Colours.BackColor;
  team.ForeColor = e->Colours.ForeColor;
  team.AwayBackColor = e->Colours.AwayBackColor;
  team.AwayForeColor = e->Colours.AwayForeColor;
  team.AccentColor = e->Colours.AccentColor;
}

// Writes the field on every call, unlike the abbreviation: an unknown city gets 0 and loses
// whatever was stored before. The codes run from 0 to 3, so the cast to one byte loses nothing.
void SetTeamTimeZone(TeamRecord& team, std::string_view divisionName) {
  team.TimeZone = static_cast<std::uint8_t>(
      TeamTimeZoneCode(TrimView(team.City), TrimView(team.TeamType), TrimView(divisionName)));
}

// Finds the division name from the team's slot and passes it on, so the result depends on where
// the team sits in the league as well as on its record.
void SetTeamTimeZone(League& league, int team) {
  int division = DivisionOfSlot(team);
  // Has to stand before the indexing below: with 0 the index division - 1 would wrap to a huge
  // value, and the slot itself is out of range.
  if (division == 0) return;
  // Teams are indexed by slot number directly, division names from 0. Slot 13 is in division 2 and
  // reads DivisionNames[1].
  SetTeamTimeZone(league.TeamTable[static_cast<std::size_t>(team)],
                  league.RulesRecord.DivisionNames[static_cast<std::size_t>(division - 1)]);
}

}  // namespace zo
