#pragma once
// The player card's injury history and web search. The injury log (ZoInjuryHistory in the
// league folder) holds one injury a line: date, team abbreviation, position, first and last
// name, return date, injury. It is read line by line (a short line is passed over and does
// not shift the lines after it) and never created.
#include <string>
#include <vector>

namespace zo {

struct Session;
struct PlayerRecord;

inline constexpr const char* kPlayerInjuriesReportKind = "INJURIES";

// One injury of the log.
struct InjuryLogEntry {
  std::string date;
  std::string team;
  std::string position;
  std::string name;
  std::string returnDate;
  std::string injury;
};

// The log's entries of the player with `team` (its abbreviation): name and abbreviation
// compared trimmed and ignoring case. None for a team outside 1..720 or a missing log.
std::vector<InjuryLogEntry> PlayerInjuries(const Session& session, const PlayerRecord& player, int team);

// The report: "First Last Injury History", an empty line, the heading, then one line an injury
// (date, return date from column 14, injury from column 30).
std::vector<std::string> PlayerInjuryReport(const Session& session, const PlayerRecord& player, int team);

// The web search's query text: "basketball statistics First Last Basketball 1996" (unencoded;
// the window encodes it onto the search address).
std::string PlayerWebSearchText(const PlayerRecord& player);

}  // namespace zo
