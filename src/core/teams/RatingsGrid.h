#pragma once
// The "Edit Ratings" grid: seventeen ratings of every player the roster lists, one row a
// player in the roster's order. A cell shows the stored rating in the column's form (empty for
// 0); the save reads each cell's leading number and stores it when it lies in the column's
// range, leaving the rating as it was otherwise. Nothing is told: an out-of-range cell is
// simply passed over. The save changes the roster block only; the roster saves its team.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerRecord.h"
#include "teams/RosterEditing.h"

namespace zo {

struct Session;

enum class RatingForm {
  Tens,         // shown as the whole tens; stored as ten times the typed value, rounded
  Plain,        // shown and stored as it is, rounded
  RoundedTens,  // shown as it is; stored rounded to the nearest ten
};

struct RatingColumn {
  const char* title;
  std::uint8_t PlayerRecord::*field;
  RatingForm form;
  int highest;  // accepted: 0 to this, limits included
};

inline constexpr RatingColumn kRatingColumns[] = {
    {"Offense", &PlayerRecord::OffenseRating, RatingForm::Tens, 20},
    {"Pass", &PlayerRecord::PassingRating, RatingForm::Plain, 15},
    {"O-In", &PlayerRecord::InsideRating, RatingForm::Plain, 20},
    {"O-Out", &PlayerRecord::OutsideRating, RatingForm::Plain, 20},
    {"O-Drive", &PlayerRecord::DriveRating, RatingForm::Plain, 20},
    {"O-Three", &PlayerRecord::ThreeRating, RatingForm::Plain, 20},
    {"O-Fast", &PlayerRecord::FastbreakRating, RatingForm::Plain, 20},
    {"Dunk", &PlayerRecord::DunkRating, RatingForm::Plain, 20},
    {"Real In", &PlayerRecord::RealInsidePct, RatingForm::RoundedTens, 200},
    {"D-Man", &PlayerRecord::DefenseOutsideRating, RatingForm::Plain, 20},
    {"D-In", &PlayerRecord::DefenseInsideRating, RatingForm::Plain, 20},
    {"D-Force", &PlayerRecord::ForceTurnoverRating, RatingForm::Plain, 20},
    {"Sports", &PlayerRecord::SportsmanshipRating, RatingForm::Plain, 20},
    {"Durab", &PlayerRecord::DurabilityRating, RatingForm::Plain, 20},
    {"OffReb", &PlayerRecord::OffensiveReboundRating, RatingForm::Plain, 20},
    {"DefReb", &PlayerRecord::DefensiveReboundRating, RatingForm::Plain, 20},
    {"Clutch", &PlayerRecord::ClutchRating, RatingForm::Plain, 20},
};
inline constexpr int kRatingColumnCount = 17;

// Column widths in twips: the names, then each rating.
inline constexpr int kRatingNameWidth = 1100;
inline constexpr int kRatingColumnWidth = 700;

// What a cell shows for a stored rating: empty for 0.
std::string RatingCellText(const RatingColumn& column, std::uint8_t stored);
// What the save stores for a cell's text; nothing when the number is out of the column's range.
std::optional<std::uint8_t> RatingCellValue(const RatingColumn& column, std::string_view text);

// Row 0 holds the titles (column 0 empty), column 0 each player's short name as stored; row r
// the player of slot `slots[r - 1]` of block `side`.
EditGrid RatingsGrid(const Session& s, int side, const std::vector<int>& slots);
// "&Save Changes": every row and column in order; an out-of-range cell keeps its rating.
void SaveRatingsGrid(Session& s, int side, const std::vector<int>& slots, const EditGrid& grid);

}  // namespace zo
