#pragma once
// The yearly era averages window's rules: what its boxes show for a season year, how one box's
// text is stored into the pro or college table, and what OK does. The window itself only
// shows these texts and hands back what was typed.
#include <array>
#include <string>
#include <string_view>

#include "data/EraTable.h"

namespace zo {

struct League;

inline constexpr const char* kEraWindowCaption = "Yearly Per Game Averages";
inline constexpr const char* kSaveEraQuestion = "Save Era Changes?";
inline constexpr const char* kEraWindowNote =
    "Note: The highlighted era is for display purposes only. A league era for game play may be "
    "selected from the league rules form.";
inline constexpr int kEraListFirstYear = 1946;
inline constexpr int kEraListLastYear = 2050;
inline constexpr int kEraListItems = kEraListLastYear - kEraListFirstYear + 1;  // 105

// The fourteen boxes of a frame, in the frame's order.
enum class EraBox { Games, Fga, Fgm, ThreesAttempted, ThreesMade, Fta, Ftm, Rebounds, OffensiveRebounds,
                    Assists, Turnovers, Blocks, Steals, PersonalFouls };
inline constexpr int kEraBoxCount = 14;

struct EraBoxName {
  EraBox box;
  const char* control;  // the text box array's name
  const char* heading;  // its heading in the frame
};
inline constexpr std::array<EraBoxName, kEraBoxCount> kEraBoxNames{{
    {EraBox::Games, "GText", "Games"},
    {EraBox::Fga, "FGAText", "FGA"},
    {EraBox::Fgm, "FGMText", "FGM"},
    {EraBox::ThreesAttempted, "F3AText", "3PA"},
    {EraBox::ThreesMade, "F3MText", "3PM"},
    {EraBox::Fta, "FTAText", "FTA"},
    {EraBox::Ftm, "FTMText", "FTM"},
    {EraBox::Rebounds, "REBText", "Reb"},
    {EraBox::OffensiveRebounds, "REBOText", "Off"},
    {EraBox::Assists, "ASTText", "Ast"},
    {EraBox::Turnovers, "TOText", "TO"},
    {EraBox::Blocks, "BKText", "BK"},
    {EraBox::Steals, "STText", "ST"},
    {EraBox::PersonalFouls, "PFText", "PF"},
}};

// What one frame shows: the fourteen box texts in frame order and the field-goal, three-point
// and free-throw percentages.
struct EraFrameTexts {
  std::string caption;  // "Pro: 1987-1988" / "College: 1987-1988"
  std::array<std::string, kEraBoxCount> boxes;
  std::array<std::string, 3> percentages;
};

// What the window shows for a season year: the year label, the list item to select and both
// frames (0 pro, 1 college).
struct EraYearTexts {
  std::string yearLabel;  // "1987-1988"
  int listIndex = 0;      // year - 1946
  std::array<EraFrameTexts, 2> frames;
};

// The year list's item `index` (0..104): three blanks and the year.
std::string EraYearItem(int index);
// The season year the window opens on: the season before the edition year, kept within the list.
int EraOpeningYear(int editionYear);

// One row's box texts: Games without blanks (empty below 1), FGA "##0.00", the others "#0.00";
// the percentages "#.000" worked from the shown texts (0 when the attempts read 0 or less).
EraFrameTexts EraFrameDisplay(const EraSeasonRecord& row);
EraYearTexts EraYearDisplay(const League& league, int year);

enum class EraStoreOutcome {
  Ignored,    // the table is unchanged and the box keeps its text
  Stored,     // stored; nothing is redisplayed
  Redisplay,  // stored (a rebound total and its offensive share): show the year again
};

// Stores the text of box `box` of frame `frame` (0 pro, 1 college; any other does nothing) into
// the row of `year`, read by the leading-number rule. A negative value is ignored (for Reb, also
// zero); so is one that does not fit its field (Games above 32767 after rounding, a value beyond
// a single-precision float, or no finite number). Games is rounded half to even; a Reb above 0
// also sets Off to Int(0.33 x Reb + 0.5).
EraStoreOutcome StoreEraBox(League& league, int frame, int year, EraBox box, std::string_view text);

// OK's answer: Yes writes both tables to the era file; with either answer both tables are read
// back from it. Returns empty, or the problem to show (a failed write leaves the tables reloaded
// from the file as it is).
std::string FinishEraWindow(League& league, int editionYear, bool save);

}  // namespace zo
