#pragma once
// A team's identity derived from its city and season: the three-letter abbreviation, the
// five team colours and the time zone of its home city.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zo {

struct League;
struct TeamRecord;

// The five colours of a team, each 24-bit RGB in an i32 with red in the low byte, in the
// order the team record stores them.
struct TeamColours {
  std::int32_t BackColor = 0;
  std::int32_t ForeColor = 0;
  std::int32_t AwayBackColor = 0;
  std::int32_t AwayForeColor = 0;
  std::int32_t AccentColor = 0;
};

struct TeamIdentityEntry {
  std::string Abbreviation;  // as in the table, not padded
  TeamColours Colours;
};

// The abbreviation and colours the city table gives for a trimmed city in a season, or
// nothing when the table leaves the team as it is (a city that is no key, or a season the
// row marks as no change). The team type is not looked at here.
// Seasons for which a row names an abbreviation but no colours take the colours of the
// nearest season of the same row that has them (the earlier one on a tie).
std::optional<TeamIdentityEntry> LookUpTeamIdentity(std::string_view trimmedCity, int seasonYear);

// The time-zone code of a team: 0 Eastern, 1 Central, 2 Mountain, 3 Pacific.
// `trimmedDivisionName` is looked at only for college teams (type "C").
int TeamTimeZoneCode(std::string_view trimmedCity, std::string_view teamType,
                     std::string_view trimmedDivisionName);

// The division (1..36) that owns a team slot (1..720): twelve slots of 1..432 and eight of
// 433..720 per division. 0 for a number outside 1..720.
int DivisionOfSlot(int team);

// `SetTeamAbbreviation`: stores the table's abbreviation (padded to three characters) and
// the five colours into the team record; college ("C") and "O" teams, unknown cities and
// no-change seasons are left as they are.
void SetTeamAbbreviation(TeamRecord& team);

// `SetTeamTimeZone`: always stores a code in `TeamRecord.TimeZone`. `divisionName` is the name
// of the team's division in the league rules (a college team's conference).
void SetTeamTimeZone(TeamRecord& team, std::string_view divisionName);
// The same for team slot `team` (1..720) of the league, with the name of its division from the
// league rules. Other numbers do nothing.
void SetTeamTimeZone(League& league, int team);

}  // namespace zo
