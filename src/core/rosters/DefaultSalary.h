#pragma once
// A player's value and default salary: his real-season statistics weighed against the
// league averages of his season, his positional defense and his skill ratings.
#include <string_view>

namespace zo {

struct League;
struct PlayerRecord;
struct Session;

struct PlayerValuation {
  double PlayerValue = 0;    // before the salary scaling
  double OverallRating = 0;  // 0 to 10
};

// `SetDefaultSalary`: values the player the mode names ("DATA": `PlayerDatabase` entry
// `slot`; any other mode: roster block `side`, slot `slot`) and stores his default salary
// (thousands, at least 300) in `PlayerRecord.Salary`. A primary position outside 1..5 is set
// to 0. A place outside the tables values nothing and gives zeros.
PlayerValuation SetDefaultSalary(Session& session, std::string_view mode, int side, int slot);

// What a valuation is asked for: everything (the salary scaled to the league's season length,
// and the youth value: `RosterBlock::RosterYouthValues` of the slot, or the database entry's
// `League::DatabaseSalaries`), or the value and overall rating only, which stores nothing.
// The call above is the full valuation.
enum class SalaryRequest { Full, RatingOnly };
PlayerValuation SetDefaultSalary(Session& session, std::string_view mode, int side, int slot, SalaryRequest request);

// The youth factor of a valuation: (peak age / age)^6 x 0.4 up to 3 years past the peak age of
// the season (22.5 less 0.03 a season after 1990, kept to 20.7..22.5), else 0. A roster player
// under 18 counts as 18, a database one as 1 (and none of 15 or under has a youth value).
double YouthFactor(int age, int seasonYear, bool database);

// `OverallRatingOnly`: the overall rating `SetDefaultSalary` would find, with nothing stored
// and nothing repaired, for lists and cards that only show it. The first form values a
// roster player; the second the player a mode names, as above (0 outside the tables).
double OverallRatingOnly(const League& league, const PlayerRecord& player);
double OverallRatingOnly(Session& session, std::string_view mode, int side, int slot);
// The same for a database player given as a record (a list's row may show a player with values
// it derives for the row only).
double DatabaseOverallRating(const League& league, const PlayerRecord& player);

}  // namespace zo
