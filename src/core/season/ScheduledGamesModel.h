#pragma once
// What the scheduled-games window shows, computed without a window: the day to open on, the
// day's games grid with its masking, one card per game with its game line, the card area's
// scroll range, the leaders panel, the mouse-over box lines and the box text of a played game.
// The window only puts these texts and colours into its widgets.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "season/SeasonStandings.h"

namespace zo {

struct League;
struct LeaderBoardRecord;
struct ScheduleGameRecord;
struct Session;
struct TeamRecord;

inline constexpr const char* kScheduledGamesCaption = "Zandor! PC Basketball Scheduled Games";
inline constexpr const char* kSeasonCompleteText = "Season Complete";
inline constexpr const char* kIncompletePoolText =
    "Note: Schedule includes Pool Play games but dates for succeeding games have not been set on the "
    "Organize\\Schedule screen.";
inline constexpr const char* kMaskedScore = "****************";                 // 16
inline constexpr const char* kMaskedLeader = "******************************";   // 30

// ---- the shown date ----
struct ShownDate {
  int month = 1, day = 1;  // calendar month and day, the day cut to the month's length
  bool seasonComplete = false;
};
// The earliest date with an unplayed ("U" or "N") game in run months; with none, the last date
// a game was played on and "Season Complete".
ShownDate ChooseShownDate(const League& league);

// ---- the point spread ----
struct PointSpreadResult {
  std::string text;  // "BOS by 3", "No Line", or empty
  int spread = 0;    // rounded: visitor rating - home rating - home edge
  int favorite = 0;  // 0 none, 1 visitor, 2 home
};
PointSpreadResult EnterPointSpread(const ScheduleGameRecord& entry, const TeamRecord& visitor, const TeamRecord& home);

// ---- cards ----
// The line of an unplayed tournament game ("Semi Final"), or empty for a regular game.
std::string RoundName(std::string_view gameType);

struct GameCardSide {
  int team = 0;
  std::string caption;  // city and score
  std::string city, score;  // the caption's two parts (no score: "")
  std::string record;
  std::string coach;    // "H" or "C"
  int back = 0, fore = 0, barBorder = 0;  // colours, 24-bit with red in the low byte
};
struct GameCardModel {
  int entry = 0;  // schedule index
  bool played = false;
  std::array<GameCardSide, 2> sides;
  std::string line;  // the game line under the bars
  bool lineVisible = false;
};
// Draws the card of `entry`; a negative accent colour of either team is set to 0 in the table.
GameCardModel BuildGameCard(League& league, int entry, bool tickerChecked, bool hideScores);

// ---- the day ----
inline constexpr int kDayGridColumns = 10;
inline constexpr std::array<const char*, kDayGridColumns> kDayGridHeaders = {
    "Score", "Visitor", "", "Home", "", "Points", "Rebounds", "Assists", "Steals", "Blocks"};
struct DayRow {
  int entry = 0;
  std::array<std::string, kDayGridColumns> cells;
};
struct DayView {
  int month = 0, day = 0;
  DayCounts counts;
  bool hideScores = false;
  std::vector<DayRow> rows;          // grid row k + 1 is rows[k]
  std::vector<GameCardModel> cards;  // card k shows rows[k]
  int scrollMaximum = 1;
};
// The card area's scroll maximum for a grid of `gridRows` rows (the games and the header).
int CardScrollMaximum(int gridRows);
// The card area's scroll value (rows of three cards) that brings card `card` (0-based) into
// the 18 cards counted visible from scroll value `value`, within 0..`maximum`.
int NowPlayingScroll(int value, int card, int maximum);
inline constexpr const char* kNowPlayingCardText = "***** Now Playing *****";
// The shown day; a status other than "P", "N", "U" or "D" becomes "U" in the table.
DayView BuildDayView(League& league, int month, int day);

// ---- leaders panel ----
struct LeaderGridModel {
  std::string title;
  std::array<std::array<std::string, 3>, 5> rows{};  // name, team, value
};
struct LeaderPictureModel {
  int player = 0;       // record number; 0: no leader, the picture is hidden
  std::string tooltip;
  std::string photo;    // the photo file's path when the name passes and the file is there
  int position = 0;     // 1..5: the generic picture when there is no photo
};
struct LeadersPanel {
  std::array<LeaderGridModel, 8> grids;
  std::array<LeaderPictureModel, 5> pictures;
};
// Reads the leaders' player records (categories 1 to 5) into the player table.
LeadersPanel BuildLeadersPanel(League& league, const LeaderBoardRecord& boards, bool hideScores,
                               const std::string& photoFolder);
// Whether a stored photo name may be looked up: a picture ending, at least six characters, a
// letter or a digit 1..9 first, and a plain name (no folder). A failing name gets the generic
// picture of the player's position; the stored name is left as it is.
bool PhotoNamePasses(std::string_view stored);

// ---- the mouse-over box ----
struct MouseBoxTable {
  // A city longer than the header's 15 characters, whole on a line of its own over it ("" for
  // a shorter one, which the header holds).
  std::string title;
  std::string header;              // "   <city 15>  Min  Reb Ast Pts", the city's place blank under a title
  std::vector<std::string> lines;  // at most 12 player lines
};
// Cuts both team tables out of a stored box text; empty when there is no "Min     FG" header.
std::vector<MouseBoxTable> MouseBoxTables(const std::vector<std::string>& textLines,
                                          const std::array<std::string, 2>& cities,
                                          const std::array<std::string, 6>& positions);

// ---- the now-playing frame ----
struct NowPlayingView {
  std::array<std::string, 2> teams;       // " " + city
  std::array<int, 2> back{}, fore{};      // road colours
  std::array<std::string, 2> scores;      // points + " "
  std::string quarter, clock;             // " 2 ", "11:05"
  int offenseSide = 0;                    // 1 or 2: the possession marker
  std::vector<std::string> lines;         // this play's narration lines
  int entry = 0;                          // the game's schedule entry
};
// The scoreboard and the narration of the play just shown in the session's game.
NowPlayingView NowPlayingOf(const Session& s);
inline constexpr int kNowPlayingSeparatorLength = 99;

// The followed game's plays so far as the game screen's replay list keeps them: each play's
// lines, then a rule of 100 dashes. A view of another game starts them again, so a game joined
// at a key play opens on the game screen with its own plays listed.
class FollowedGamePlays {
 public:
  void Add(const NowPlayingView& view);
  void Clear();
  const std::vector<std::string>& ReplayLines() const { return lines_; }

 private:
  int entry_ = -1;
  std::vector<std::string> lines_;
};

// ---- commands ----
// "C" becomes "H" and "H" "C"; anything else stays.
void ToggleCoachType(std::string& coach);
// Both coaches of every game, played and deleted ones too.
void SetAllCoaches(League& league, const char* type);
// A played game's box: the stored box text (loaded view-only) and, when the settings ask for it,
// the scoring summary. Empty with `problem` set when the box cannot be read.
std::vector<std::string> ScheduledGameBoxLines(Session& s, int entry, std::string& problem);

}  // namespace zo
