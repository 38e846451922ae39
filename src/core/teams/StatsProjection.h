#pragma once
// The player editor's two statistics tools that need no typing: a whole season line made from
// games, minutes per game and ten attribute choices, scaled from the league averages of the
// player's season (with ratings to match), and the "+"/"-" scaling of every box by a
// percentage. Both are pure: the same inputs always give the same boxes, and nothing is drawn.
#include <array>
#include <optional>
#include <string>

namespace zo {

struct EraSeasonRecord;
struct RulesRecord;

inline constexpr int kStatBoxes = 17;
inline constexpr int kRatingLists = 17;
inline constexpr int kAttributeLists = 10;
inline constexpr int kAverageAttribute = 3;  // "Avg"

// The attribute lists' items (list position 0 to 6) and their labels.
inline constexpr const char* kAttributeItems[] = {"---", "--", "-", "Avg", "+", "++", "+++"};
inline constexpr const char* kAttributeCaptions[kAttributeLists] = {
    "Scoring", "Reb", "Assists", "Steals", "Blocks", "PF", "Draw FTA", "Inside", "Outside", "Three"};

struct ProjectionInputs {
  int games = 0;    // G, at least 1
  int minutes = 0;  // M per game, at least 1
  // List positions 0 to 6 of the ten attribute lists, in the order of `kAttributeCaptions`.
  std::array<int, kAttributeLists> attributes{kAverageAttribute, kAverageAttribute, kAverageAttribute,
                                              kAverageAttribute, kAverageAttribute, kAverageAttribute,
                                              kAverageAttribute, kAverageAttribute, kAverageAttribute,
                                              kAverageAttribute};
  bool collegeTable = false;      // the averages come from the college table (40-minute games)
  int primaryPosition = 1;        // the player's stored primary position, 1 to 5
  std::string gamesStartedText;   // the "GS" box as it is, kept when M is under the game length
};

struct ProjectionResult {
  std::array<std::string, kStatBoxes> boxes;  // "G" .. "DQ"; empty where nothing was made
  // The rating lists' positions, "Offense" .. "Real Inside%"; -1 leaves a list with no item chosen.
  std::array<int, kRatingLists> ratings{};
};

// `eraRow` holds the league's per-team-game averages of the player's season (it must have
// free-throw and two-point attempts); `proGames` is the games of the professional row of that
// season, which the durability rating is counted against.
ProjectionResult CreateStatsFromProjections(const ProjectionInputs& inputs, const EraSeasonRecord& eraRow,
                                            int proGames, const RulesRecord& rules);

// The "+" (raise) or "-" adjustment of every box by `percentText` percent. Refused with its
// message when the "-" goes past 99 percent or the scaled "G", rounded, would pass 199;
// otherwise the scaled boxes.
struct AdjustmentResult {
  std::array<std::string, kStatBoxes> boxes;
  std::string refusal;  // empty: the boxes were scaled
};
AdjustmentResult AdjustProjection(const std::array<std::string, kStatBoxes>& boxes, bool raise,
                                  const std::string& percentText);

inline constexpr const char* kTooMuchAdjustment = "To much adjustment!";
inline constexpr const char* kInvalidAdjustment = "Invalid Adjustment!";

}  // namespace zo
