#pragma once
// Starting games from the main window: the checks before the scheduled-games window, the
// upcoming game's preview and its "Play Now!", and the questions of a resumed game.
#include <cstdint>
#include <string>

namespace zo {

struct League;
struct Session;
struct TeamRecord;

// ---- the scheduled-games window ----

// The roster-limit question, or "" when no league team has more players than the league's
// limit (only when the limit is 1..29 and the rules require rosters to keep to it). A player
// counts for a team only while the player database gives him that team.
std::string RosterLimitQuestion(const League& league);
inline constexpr const char* kRosterLimitTitle = "Proceed To Play?";

// Every game selected for a run by an earlier one ("N") becomes unselected ("U"); the count.
int DeselectScheduledGames(League& league);

// The in-season tournament of the schedule: whether it has one (a game not deleted of type
// P, Q, N, L, S or C), the pool size and the dates pool play needs, and whether the schedule
// holds every stage's dates.
struct TournamentCheck {
  bool HasTournament = false;
  int PoolTeamCount = 0;
  int PoolPlayMinimumDates = 0;
  bool Complete = true;
};
TournamentCheck CheckTournament(const League& league);

// ---- the upcoming game ----

inline constexpr const char* kTeamsNotSelectedText =
    "Teams not selected for this game! Use Organize\\Schedule to select teams.";
inline constexpr const char* kTeamsNotSelectedTitle = "Teams Not Selected For This Game!";

// True when either team of schedule entry `index` is still to be decided (999), or the entry
// does not exist.
bool TeamsNotSelected(const League& league, int index);

// A team as the preview names it: the city, and its record ("City 12-3") once it has played.
std::string PreviewTeamCaption(const TeamRecord& team);

// What the preview window shows of schedule entry `index`; the line and the date are the
// upcoming-games grid's hidden columns of the row.
struct GamePreview {
  std::string Caption = "Game Preview";
  std::string TeamCaptions[2];
  std::int32_t BackColors[2] = {0, 0};
  std::int32_t ForeColors[2] = {0, 0};
  std::string Arena;
  std::string Line;
  std::string Date;
};
// Names team 999 "TBD" first.
GamePreview PreviewOf(League& league, int index, const std::string& line, const std::string& date);

// "Play Now!": sets schedule entry `index` up as a watched league game of the schedule, both
// coaches human, and initialises it; the front page is not rebuilt meanwhile. The game is then
// ready for the game screen, which starts it.
void SetUpPlayNow(Session& s, int index);

// A selected game a run of the scheduled-games window hands to the game screen: a human coach
// on a side, or both coaches the computer watched at the regular speed. Loads entry `index`
// with the entry's own coach types and initialises it; true when it is a watched computer game.
bool SetUpScreenGame(Session& s, int index);

// ---- a resumed game ----

// The question asked before a saved game whose schedule entry is already played is resumed,
// or "" when there is none to ask (an exhibition, or an entry not played).
std::string CompletedGameQuestion(const Session& s, int scheduleIndex, int seasonMonth, int day, int visitor,
                                  int home);
inline constexpr const char* kCompletedGameTitle = "Game Already Completed! Continue?";

}  // namespace zo
