#pragma once
// What the game screen shows, as texts, colours and visibility worked out from the session:
// the scoreboard, the information panel's tabs, the labels, notices, menu marks and caption
// of the window, the quick line-ups and the chat message. Every model is a function of a
// const session: drawing never writes the game (the team totals are summed where read, a
// zone is shown as man-to-man matchups from a copy, equal road colours are swapped only in
// what is shown). The window draws these and decides nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/BoxScorePanel.h"
#include "session/PresentationPlan.h"

namespace zo {

struct Session;
struct TeamRecord;


// A team's road colours as the screen shows them: a team whose road text and background are
// the same shows its home colours reversed.
struct TeamColors {
  std::int32_t fore = 0, back = 0;
};
TeamColors RoadColors(const TeamRecord& team);
// The colours of a side's name label by the scoreboard style (which the tabs, labels and the
// court's result captions copy), whether or not the scoreboard is drawn at the moment.
TeamColors ScoreLabelColors(const Session& s, int side);

// ---- scoreboard ----

// The game clock as the scoreboard shows it ("12:00", "59.9" or ":59" in the last minute).
std::string ScoreboardClockText(int gameClock, bool displayTenths);
// The shot clock: ":24", ":09".
std::string ShotClockText(int shotClock);
// The bonus mark for `fouls` team fouls under the three penalty levels: "" (none),
// " BONUS ", " BONUS+ ", " BONUS++ ".
std::string BonusText(int fouls, int limit1, int limit2, int limit3);
// The name on the scoreboard by the names preference: city, nickname, or the visitor's city
// and the home team's nickname; a trailing " C" or " L" is dropped.
std::string ScoreboardTeamName(const Session& s, int side);

struct ScoreboardSide {
  std::string name;
  std::string points;
  std::int32_t fore = 0, back = 0, accent = 0;  // labels' text and background, the frame
  std::string fontName;   // "" keeps the window's font
  std::string logoFile;   // the logo's path, "" when the team names none
  std::string foulsText;  // "TO: 3    F: 5*"
  std::string foulsTip;   // " Team Fouls Bumped - End Period Rule " or ""
  std::string bonus;      // the mark under this side's points ("" hidden)
  bool hasBall = false;
  bool possessionArrow = false;  // the alternating-possession arrow points this way
};

struct ScoreboardModel {
  bool drawn = false;       // false: leave the scoreboard as it is
  bool zoomNotice = false;  // a simulate-to run is on: show "Zooming, please wait.."
  std::array<ScoreboardSide, 3> sides;  // [1] visitor, [2] home
  std::string period;
  std::string clock;
  bool clockRed = false;
  std::string shotClock;
  bool shotClockShown = false;
  std::string clockFontName;  // "" keeps the window's font
};
ScoreboardModel BuildScoreboard(const Session& s);

// ---- jump-ball photos ----

// Whether a photo name from a player's record names a picture: ".jpg", ".jpeg", ".gif", ".bmp"
// or ".wmf" in any case, at least 6 characters, beginning with a letter or a digit 1..9.
bool JumpBallPhotoNameAccepted(const std::string& name);
// The photo of a side's jumper before a jump ball: whether it changes at all (a name that is
// no picture name leaves the image as it was), the file (the stock picture when it cannot be
// read) and the size in twips from the "Pass" button's height and the window's shape.
struct JumpBallPhoto {
  bool shown = false;
  std::string file;
  int height = 0, width = 0;
};
JumpBallPhoto BuildJumpBallPhoto(const Session& s, int side, int passButtonHeight, int windowWidth, int windowHeight);

// ---- the information panel's tabs ----

inline constexpr int kGameScreenTabs = 5;  // "Teams", "Players", "Stats", "Match", "Ticker"
// The tab shown: the setting, or "Teams" when it holds no tab.
int ShownGameScreenTab(const Session& s);

// The team totals of the game of one side, over its roster slots 1..30.
TeamGameTotals SumTeamGameTotals(const Session& s, int side);

// The Stats tab: column heads and rows 2..14 of both sides, and the row heads of the middle.
struct StatsTabModel {
  std::array<std::string, 3> heads;  // [side] abbreviation
  std::array<TeamColors, 3> headColors;
  std::array<std::array<std::string, 16>, 3> cells;  // [side][row 1..15]
  std::array<std::string, 16> rowHeads;               // [row 1..15]
};
StatsTabModel BuildStatsTab(const Session& s);

// The Teams tab of one side: nine scaled in-game ratings and the season rows.
struct TeamsTabModel {
  std::string teamName;
  TeamColors colors;
  std::array<std::string, 13> heads;
  std::array<std::string, 13> values;
};
// An in-game rating scaled to 1..10: (rating - base) / divisor + 5, halves to even.
int ScaledRating(double difference, double divisor);
TeamsTabModel BuildTeamsTab(const Session& s, int side);

// The Players tab of one side: its five on the court with their ratings for attack or defence.
struct PlayersTabModel {
  std::string teamName;
  TeamColors colors;
  std::string ratingHead;  // " Out  In  Dr  3" or " Out  In  To"
  std::array<std::array<std::string, 3>, 6> rows;  // [position 1..5][column]
  std::array<std::int16_t, 6> courtSlots{};            // [position] the player's roster slot
};
PlayersTabModel BuildPlayersTab(const Session& s, int side);

// The Match tab: the matchups of the side whose coach decides next.
struct MatchTabModel {
  int side = 1;
  bool frameShown = false;  // false: "Not Available"
  std::string offenseTeam, defenseTeam;
  TeamColors offenseColors, defenseColors;
  std::array<std::string, 6> offense;  // [position 1..5]
  std::array<std::string, 6> defense;
  bool listEnabled = false, byPositionEnabled = false, suggestEnabled = false;
  bool computerCheckShown = false, computerChecked = false;
};
// The side the Match tab shows for the game state.
int MatchSide(const Session& s);
MatchTabModel BuildMatchTab(const Session& s);

// ---- labels, notices, menu marks and caption ----

std::string PaceWord(int pace);
struct PaceLabel {
  std::string text, tip;
  TeamColors colors;
  bool shown = false;
};
PaceLabel BuildPaceLabel(const Session& s, int side);

// The dead-ball notice: shown or not, its caption and colours.
struct DeadBallNotice {
  bool shown = false;
  std::string caption;
  TeamColors colors{kWhite, kBlack};
};
DeadBallNotice BuildDeadBallNotice(const Session& s);

// The defence label of the defending side: " Defense:  Man (H-Press) ".
std::string DefenseCaption(int defenseType, int pressure);
// The defence type shown for the defending side: man-to-man where zones are illegal.
int ShownDefenseType(const Session& s, int side);
// The court's defence label: the defending side's defence in that side's score colours, in the
// court's bottom right corner on the full court while the visitors defend (the home basket's end),
// bottom left otherwise. During free throws the caption stays as it stood (`keepCaption`); after
// the game there is none.
struct DefenseLabelView {
  bool shown = false;
  bool keepCaption = false;
  std::string caption;
  TeamColors colors;
  bool bottomRight = false;
};
DefenseLabelView BuildDefenseLabel(const Session& s);

struct MenuMarks {
  bool narrator = false, soundEffects = false, genericPhoto = false, uniformInsteadOfPhoto = false;
  std::string courtSwitchCaption;  // "" leaves it
  std::string animationCaption;    // "Ball Movement" or "Video Chalkboard"
  bool animationChecked = false;
  bool fullCourtIconsEnabled = false;
  int fullCourtIcon = 0, chalkboardIcon = 0, iconSize = 0;
  bool laterPeriodZoomsEnabled = true;  // items 2, 3 and 10..16
};
MenuMarks BuildMenuMarks(const Session& s);
// Whether simulate-to item 0..16 can be chosen: the stop points of the third and fourth periods
// (items 2, 3 and 10..16) only in a league of four periods.
bool ZoomItemEnabled(const MenuMarks& marks, int item);

// The window's caption: date, teams and records, venue, playoff series standing.
std::string GameWindowCaption(const Session& s);

// ---- quick line-ups, chat, label clicks ----

inline constexpr int kQuickLineups = 8;
std::string QuickLineupCaption(int index);
// Whether the player may be sent on by a quick line-up.
bool QuickLineupEligible(const Session& s, int side, int slot);
// The five a quick line-up puts on the court: index 0 the depth chart, 1..7 a special line-up.
std::array<std::int16_t, 6> QuickLineup(const Session& s, int side, int index);
// The side a quick line-up button acts for.
int QuickLineupSide(const Session& s, int manualEntryBenchSide);
// Puts the line-up on the court (and marks inactive players, as the eligibility test reads).
void ApplyQuickLineup(Session& s, int side, int index);

// A chat line: what the local list shows and the 85-character CHAT message.
struct ChatLine {
  std::string listLine;
  std::string message;
};
ChatLine BuildChatLine(const Session& s, const std::string& typed);

}  // namespace zo
