#pragma once
// The game teams window without its widgets ("ZoGameTeams2008"): the two sides' league folders
// and team lists, the chosen teams' roster panels, the date, the scenario fields, and Play and
// Cancel. The window shows what this holds and forwards every click here; what must be asked
// of the user or of another window goes through `GameSetupPrompts`, which tests script.
//
// The kind of game comes from the session, set by the command that opened the window:
// `Game::GameMode` ("E" exhibition or scenario, "L" unscheduled league game), `ScenarioGame`,
// `PlayoffGame`.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/SortedTeamList.h"
#include "data/TeamFont.h"
#include "data/TeamRecord.h"

namespace zo {

struct Session;

inline constexpr const char* kNoDateMessage = "You must select a month, day, and year for this game!";
inline constexpr const char* kTwoTeamsMessage = "You must select two teams!";
inline constexpr const char* kTwoDifferentTeamsMessage = "You must select two different teams for a league game!";
inline constexpr const char* kJumpBallSituation = "Jump Ball";
inline constexpr int kSetupTeamSlots = 720;

// What the window needs from the user and from other windows.
class GameSetupPrompts {
 public:
  virtual ~GameSetupPrompts() = default;
  // A refusal; the message box's title repeats the text.
  virtual void Tell(const std::string& text) = 0;
  // A refusal too long to title itself, under `title`.
  virtual void TellTitled(const std::string& text, const std::string& title) {
    (void)title;
    Tell(text);
  }
  // The game preferences window, modal. When it closes, the sides' `CoachTypes` and
  // `QuickPlayMode` hold the choices made there.
  virtual void ShowGamePreferences() = 0;
};

// One line of a side's team list.
// A side's roster panel and team label. Colours are stored team colours (red in the low byte).
struct RosterPanel {
  std::string caption;  // "Visiting Team" / "Home Team", or the chosen team
  std::int32_t labelFore = 0xFFFFFF;
  std::int32_t labelBack = 0x0000FF;
  std::int32_t panelBack = 0xFFFFFF;
  std::int32_t panelFore = 0;
  std::vector<std::string> lines;  // the printed lines, in order
};

// What Play did.
enum class PlayOutcome {
  Refused,       // a refusal was told, or the game was called off in its preferences (its
                 // session closed); the window stays open with its choices
  GameScreen,    // the game is ready for the game screen, which runs it from here on
  PlayedAtOnce,  // two unwatched computer coaches played the game to its end
};

// The roster panel's printed lines for roster block `side` holding team `team`.
std::vector<std::string> RosterPanelLines(const Session& s, int side, int team, bool exhibition);

// The team label's caption: year and city; in a league game the record once a game is played.
std::string TeamCaption(const TeamRecord& team, bool leagueGame);

// The value a scenario field is read by: the number its text begins with, 0 when none.
int ScenarioFieldValue(const std::string& text);

class GameSetup {
 public:
  explicit GameSetup(Session& s);

  // The window's first load: both folder lists at the active league, both lists filled.
  void Load();
  // Every showing: the calendar year, the scenario fields, the caption, both sides reset to
  // the active league. Does nothing while a side's folder is being read.
  void Activate();

  // ---- a side (1 visitor, 2 home) ----
  // The folder list's new path; the side's teams are read from that folder's team file.
  void ChangeFolder(int side, const std::string& folder);
  const std::string& Folder(int side) const { return folders_[SideAt(side)]; }
  const std::vector<TeamListLine>& TeamList(int side) const { return lists_[SideAt(side)]; }
  // A click on line `line` (1-based; 0 = no selection) of the side's list: loads the team.
  void ClickTeam(int side, int line);
  const RosterPanel& Roster(int side) const { return panels_[SideAt(side)]; }

  // ---- date ----
  // The date the calendar opens at: the date Play keeps when none is clicked (the last game's
  // set up anywhere, the scheduled games window's shown day among them), else October 1; its
  // year is the season's, one more from January to August. Set by every showing.
  struct CalendarDay {
    int year = 0;  // 0: the league gives no season year (the calendar keeps its own)
    int month = 10;
    int day = 1;
  };
  const CalendarDay& OpeningDay() const { return openingDay_; }
  // The year Play dates the game in: the calendar page's.
  int CalendarYear() const { return calendarYear_; }
  void SetCalendarYear(int year) { calendarYear_ = year; }
  void ClickDate(int year, int month, int day);

  // ---- scenario ----
  bool ScenarioVisible() const;
  const std::vector<std::string>& PeriodList() const { return periodList_; }
  int periodIndex = 0;  // 0-based; -1 none
  const std::string& MinutesText() const { return minutesText_; }
  const std::string& SecondsText() const { return secondsText_; }
  const std::string& PointsText(int side) const { return pointsText_[SideAt(side)]; }
  // Each edit applies the field's clamp at once; the text after it is what the box shows.
  void SetMinutesText(const std::string& text);
  void SetSecondsText(const std::string& text);
  void SetPointsText(int side, const std::string& text);
  const std::vector<std::string>& SituationList() const { return situationList_; }
  int situationIndex = 0;  // 0-based; -1 none

  // ---- window ----
  const std::string& Caption() const { return caption_; }
  // The "League Game" cover over both folder lists (league games choose from the active league).
  bool LeagueGameCover() const;

  PlayOutcome Play(GameSetupPrompts& prompts);
  void Cancel();

  // The window system's test of a team's font name; without one the stored font is kept.
  FontNameCheck fontCheck;
  // What the last Play or Cancel could not do once the game was decided (the league's own
  // teams not read back), to be told; "" when all went well.
  std::string problem;

 private:
  static std::size_t SideAt(int side) { return static_cast<std::size_t>(side == 2 ? 2 : 1); }
  void ResetSide(int side);
  void ChooseOpeningDay();
  void FillList(int side, const std::vector<TeamRecord>& teams);
  void RefillSituations();
  void StartScenario();
  void SeparateSameNumberTeams();

  Session& s_;
  std::array<std::string, 3> folders_{};
  std::array<std::vector<TeamListLine>, 3> lists_{};
  std::array<RosterPanel, 3> panels_{};
  bool readingFolder_ = false;
  std::string savedLeagueFolder_;
  int calendarYear_ = 0;
  CalendarDay openingDay_;
  std::vector<std::string> periodList_;
  std::string minutesText_ = "12", secondsText_ = "0";
  std::array<std::string, 3> pointsText_{"", "0", "0"};
  std::vector<std::string> situationList_;
  std::string caption_;
};

// The coaches of the two sides ("H" human, "C" computer), as the game preferences fix them
// when they close: two computer coaches that the user does not watch (the setting "View
// Computer vs Computer Plays" off) play the game at once (`QuickPlayMode` 1), with the sides'
// steal-foul, quick-foul and double-team choices cleared. The coverages keep their start value.
void ChooseCoaches(Session& s, const std::string& visitor, const std::string& home);

// Plays a prepared game (started, or a scenario set up) with the driver and no screen until
// it is over; its end is processed as any game's.
void PlayGameAtOnce(Session& s);

// How a prepared game goes on once the game preferences have closed: two computer coaches
// watched, or a human coach, on the game screen (`GameRunning` set); two unwatched computer
// coaches play it at once here (a scenario from its chosen moment).
PlayOutcome PlayPreparedGame(Session& s);

// What is told after a game played at once: "Final Score: <visitor> <points>, <home> <points>".
std::string FinalScoreText(const Session& s);

// A game whose teams came from other league folders leaves the active league's team table and
// game plans holding them: this reads the league's own back (Cancel, and the end of such a game).
// Gives what went wrong when the league's files cannot be read, else "".
std::string RestoreLeagueTeams(Session& s);

}  // namespace zo
