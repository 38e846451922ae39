#pragma once
// The coach and general-manager dashboard ("Coach and General Manager Dashboard") as a model:
// the grid of league teams with their coaches, roster and active counts and who runs them; the
// two roster-limit lists with their check boxes; the GM and coach toggles and set-all menus; and
// the two tool runs over the league's teams. Every function works on the session and writes
// the league files at once; the window only shows what these return and forwards its input.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"

namespace zo {

struct League;
struct Session;

inline constexpr const char* kDashboardCaption = "Coach and General Manager Dashboard";

// ---- the grid ----

inline constexpr int kDashboardColumns = 7;
// Headers and widths (twips) of columns 0..6; column 2 is an empty spacer.
inline constexpr std::array<const char*, kDashboardColumns> kDashboardHeaders{
    " Team", " Coach", "", "  Roster", "  Active", " GM", " Coach"};
inline constexpr std::array<int, kDashboardColumns> kDashboardWidths{1500, 1800, 10, 800, 800, 1050, 1050};
enum DashboardColumn { kTeamColumn = 0, kCoachNameColumn = 1, kRosterColumn = 3, kActiveColumn = 4, kGmColumn = 5,
                       kCoachColumn = 6 };

struct DashboardRow {
  int team = 0;
  std::array<std::string, kDashboardColumns> cells;
};

// The league teams (`InLeague` 1, numbers 1..720) in the grid's order: by the 20-character city,
// compared byte by byte, with the exchange sort the window has always used.
std::vector<int> DashboardTeamOrder(const League& league);
// One row a team, in that order: " " + city, " " + coach name, the spacer, the players the
// team's 30 roster slots list who belong to it, those of them active, "Computer"/"Human" for
// the GM and the coach. Counts come from the loaded player database.
std::vector<DashboardRow> DashboardRows(const League& league);

// ---- the roster-limit lists and check boxes ----

// "No Limit", then "8 Players" .. "20 Players" (ACTIVE); "No Limit", "10 Players" .. "30 Players" (MAX).
std::vector<std::string> ActiveLimitItems();
std::vector<std::string> MaxLimitItems();

struct LimitCheck {
  std::string caption;
  bool enabled = false;
};

// What the window shows when it becomes active: the selected item of each list and both
// check boxes' captions.
struct DashboardLimits {
  int activeIndex = 0;
  int maxIndex = 0;
  LimitCheck activeCheck;  // `SetAllRostersToLeagueLimitCheck`
  LimitCheck maxCheck;     // `ReduceRostersToFULLimitCheck`
};
DashboardLimits DashboardActivation(const League& league);

// A click on a list item: the limit stored in the rules and saved at once (ACTIVE: index + 7,
// 0 for "No Limit"; MAX: index + 9, 30 for "No Limit"), and the check box's new caption. Throws
// FileError when the rules cannot be saved (the rules in memory are then put back).
LimitCheck ChooseActiveLimit(Session& s, int index);
LimitCheck ChooseMaxLimit(Session& s, int index);

// ---- toggles and set-all menus ----

// The items of `ApplyRosterToolsList` and `ApplyCoachingToolsList`.
inline constexpr std::array<const char*, 3> kApplyToItems{"All Teams", "Computer Teams", "Human Teams"};
enum class ApplyTo { AllTeams = 0, ComputerTeams = 1, HumanTeams = 2 };

// What a double click on grid row `row` (0 the headers, 1 the spacer, team rows from 2) and
// `column` did.
enum class DashboardClick { Nothing, OpenRoster, Toggled };
// The GM and coach columns toggle (the game plan written; for the coach also every schedule
// game's letter of this team's side, played games too, in the same commit); the team column
// loads the team into roster block 1 and asks for its roster window. `rows` is the grid as
// shown. Throws FileError when the files cannot be written (the session then keeps the old
// values).
DashboardClick DashboardDoubleClick(Session& s, const std::vector<DashboardRow>& rows, int row, int column,
                                    const CommitOptions& options = {});

// The set-all menus: every league team's GM (or coach) computer or human, in one commit; for the
// coaches also both letters of every schedule game.
void SetAllGeneralManagers(Session& s, bool computer, const CommitOptions& options = {});
void SetAllCoaches(Session& s, bool computer, const CommitOptions& options = {});

// ---- the tool runs ----

inline constexpr const char* kNoRosterToolsText = "No Roster Tools Selected!";
inline constexpr const char* kReduceRostersQuestion =
    "Reduce rosters to the league limit by releasing players to the free agent pool? This can't be "
    "reversed.\n\nPlease confirm!";
inline constexpr const char* kReduceRostersTitle = "Please Confirm!";
inline constexpr const char* kRostersUpdatedText = "Rosters Updated!";
inline constexpr const char* kCoachingToolsCompleteText = "Coaching Tools Complete!";

struct RosterTools {
  bool setActive = false;    // "Set ACTIVE Rosters To League Limit"
  bool reduceToMax = false;  // "Reduce Rosters To MAX League Limit"
  ApplyTo applyTo = ApplyTo::ComputerTeams;
};

// The nine coaching tools, in the order they are applied to a team.
enum CoachingTool {
  kSetAllPlayersActive, kClearDepthCharts, kComputerDepthCharts, kClearRotations, kComputerRotations,
  kComputerGamePlans, kComputerSpecialtyLineups, kAvailableAllSeason, kRealLifeUsage, kCoachingToolCount
};
inline constexpr std::array<const char*, kCoachingToolCount> kCoachingToolCaptions{
    "Set All Players Active", "Clear Depth Charts", "Computer Depth Charts", "Clear Rotations",
    "Computer Rotations", "Computer Game Plans", "Computer Specialty Lineups",
    "Set All Players Available Sept 1 Through Aug 31", "Set All Players To Real Life Usage"};
// Their check boxes' control names.
inline constexpr std::array<const char*, kCoachingToolCount> kCoachingToolControls{
    "SetAllPlayersActiveCheck", "ClearDepthCheck", "ComputerDepthCheck", "ClearRotationsCheck",
    "ComputerRotationsCheck", "GameplansCheck", "ComputerSpecialtyLineupsCheck", "SetStartStopCheck",
    "RealLifeUsage"};

struct CoachingTools {
  std::array<bool, kCoachingToolCount> checked{};
  ApplyTo applyTo = ApplyTo::ComputerTeams;
};

// Told before each team's turn (teams done so far, teams the run takes, the team); false stops
// the run there, before anything is written.
using ToolRunProgress = std::function<bool(int done, int total, int team)>;

struct ToolRunResult {
  enum class Status { Done, NothingChosen, Declined, Cancelled, Failed };
  Status status = Status::Done;
  int teams = 0;         // teams saved
  std::string message;   // the text to show: the outcome's own, or the failure
  bool ok() const { return status == Status::Done; }
};

// What the roster tools ask before they run: nothing chosen ("No Roster Tools Selected!"), the
// confirmation (only when the MAX cut is chosen), or nothing (an empty text).
std::string RosterToolsQuestion(const RosterTools& tools);

// The teams a run takes, in team-number order: league teams matched by their GM (`byGm`) or
// their coach.
std::vector<int> ToolRunTeams(const League& league, ApplyTo applyTo, bool byGm);

// Execute Roster Tools (after the question, answered Yes): each team taken is loaded into roster
// block 1, made all inactive and brought to the ACTIVE limit by the computer, cut to the MAX
// limit, and saved; all the teams' saves go into one league commit, then the player database is
// read again. A Cancel or a failure (a file error, a refused save) before the commit leaves the
// league files and the session's tables as they were.
ToolRunResult RunRosterTools(Session& s, const RosterTools& tools, const ToolRunProgress& progress = {},
                             const CommitOptions& options = {});

// Execute Coaching Tools: each team taken is loaded into roster block 1, given the checked tools
// in their order, and saved (also with no tool checked), all in one commit. The player database
// is not read again, so the grid's Active column keeps its counts.
ToolRunResult RunCoachingTools(Session& s, const CoachingTools& tools, const ToolRunProgress& progress = {},
                               const CommitOptions& options = {});

// One run: every team of `teams` loaded into roster block 1, given `work` and added to one
// commit. What the loads change in the session's tables (team records, game plans, block 1) is
// put back unless the commit is made. Counts the teams saved.
ToolRunResult RunOverTeams(Session& s, const std::vector<int>& teams, const std::function<void(int)>& work,
                           const ToolRunProgress& progress = {}, const CommitOptions& options = {});

}  // namespace zo
