#pragma once
// The main window's league text reports: records, top performances, injuries, salaries,
// team versus team, all-defensive teams, the league directory and highlights. Each producer gives the report's
// lines and its kind; the menu command writes them to the report file and shows it
// (ReportFile.h, ReportOutput.h).
//
// Most reports come in two layers: a routine that lays out what the league holds in memory
// (tests feed it tables), and the command's routine that first reloads what the report
// reads from the league files.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zo {

struct League;
struct LeaderBoardRecord;
struct RosterBlock;
struct Session;
struct Top40Record;

struct TextReport {
  std::vector<std::string> lines;
  std::string kind;  // the report kind; empty for a report that sets none
  bool lastLineOpen = false;  // the file ends without a line end after the last line
};

inline constexpr const char* kRecordsReportKind = "RECORDS";
inline constexpr const char* kTopPerformancesReportKind = "TOPPERFORMANCES";
inline constexpr const char* kInjuriesReportKind = "INJURIES";
inline constexpr const char* kSalaryReportKind = "SALARY";
inline constexpr const char* kTopSalariesReportKind = "LEAGUE";
inline constexpr const char* kTeamVersusTeamReportKind = "TEAMVSTEAM";
inline constexpr const char* kAllDefensiveReportKind = "ALLDEFENSIVETEAMS";
inline constexpr const char* kHighlightsReportKind = "Highlights";
inline constexpr const char* kQuickLeagueReportKind = "QUICKLEAGUEREPORT";

// ---- records ----
// The book in `League::RecordsBook` with its category names, as the individual (categories
// 1..200) or the team (201..400) records report.
TextReport IndividualRecordsReport(const League& league);
TextReport TeamRecordsReport(const League& league);
// The menu commands: the league's own book, or the all-time book of the data root; the book
// is reloaded first and `League::RecordsFolder` keeps the folder. Throws FileError.
enum class RecordsBookScope { League, AllTime };
TextReport IndividualRecords(League& league, RecordsBookScope scope);
TextReport TeamRecords(League& league, RecordsBookScope scope);

// ---- top performances ----
// The forty best single-game player performances of the top-40 file in twelve categories
// (turnovers are not printed); empty places are blanks.
TextReport TopPlayerPerformancesReport(const Top40Record& top);
// Reads the league folder's ZoTop40 first (a missing file lists nothing). Throws FileError.
TextReport TopPlayerPerformances(const League& league);
// The forty best team performances of nine categories, ranked from `ScoresTable`: values
// 1..299, best first, equal values in results order, a game whose sides share a value once.
TextReport TopTeamPerformancesReport(const League& league);
// Reloads the team table and the results first.
TextReport TopTeamPerformances(League& league);

// ---- injuries ----
// Loads a league team and gives its roster block (the command loads it into block 1).
using TeamRosterLoader = std::function<const RosterBlock&(int team)>;
// The program's loader: `LoadTeam` into roster block 1 of the session.
TeamRosterLoader LoadIntoFirstBlock(Session& session);
// Injured, then suspended players of the league teams (`TeamRecord.InLeague` = 1).
TextReport CurrentInjuriesReport(const League& league, const TeamRosterLoader& loadTeam);
TextReport CurrentInjuries(Session& session);
// Every injury of the season from ZoInjuryHistory, oldest first. A missing file lists none.
TextReport InjuryHistory(const League& league);

// ---- salaries ----
// Each league team's payroll, largest first ("SALARY").
TextReport TeamSalariesReport(const League& league, const TeamRosterLoader& loadTeam);
TextReport TeamSalaries(Session& session);
// The 50 best-paid players of league teams, from `League::PlayerDatabase` ("LEAGUE").
TextReport TopPlayerSalariesReport(const League& league);
// Reloads the player file first.
TextReport TopPlayerSalaries(League& league);

// ---- team versus team ----
// Head-to-head records of the league teams over `ScoresTable`; a league of more than 30
// teams gets the title only.
TextReport TeamVersusTeamReport(const League& league);
// Reloads the team table and the results first.
TextReport TeamVersusTeam(League& league);

// ---- all-defensive teams ----
// The defensive player of the year and five all-defensive teams from `PlayerDatabase`.
TextReport AllDefensiveTeamsReport(const League& league);
// Reloads the player file first.
TextReport AllDefensiveTeams(League& league);

// ---- league directory and highlights ----
// The league teams by city with their year, names, arena, coach and coach e-mail. Sets no
// report kind.
TextReport LeagueDirectoryReport(const League& league);
// Rereads each league team's record and game plan first; a game plan that has never carried
// contact data gets its starting values in memory (nothing is saved).
TextReport ViewLeagueDirectory(League& league);
// The season's highlights from ZoHighlights.txt, newest first (the newest 10,000 at most).
TextReport HighlightsReport(const League& league);

// ---- quick league report ----
// What the quick league report strings together, as plain tables: the standings report's
// lines, the power rankings, the leader boards, the top performances, the all-star teams and
// the award candidates. A table left empty gives its section with blanks.
struct QuickLeagueReportTables {
  struct PowerRank {
    int team = 0;        // team number; 0 past the league's teams
    std::string record;  // wins "-" losses
    double value = 0;    // the power index
  };
  struct Leader {
    std::string name;  // 25
    std::string team;  // abbreviation, 3
    int value = 0;     // per game x 100, or a percentage x 1000
  };
  struct Performance {
    float value = 0;         // 0 = an empty place
    std::string playerName;  // 15
    std::string gameText;    // 20
  };
  // The standings report, its heading line first (empty: no standings section).
  std::vector<std::string> standings;
  std::vector<PowerRank> powerRanks;                          // best first
  std::array<std::array<Leader, 6>, 9> leaders{};             // [category 1..8][rank 1..5]
  std::array<std::array<Performance, 6>, 10> performances{};  // [category 1..9][rank 1..5]
  std::array<std::array<std::string, 4>, 6> allStars{};       // [position 1..5][team 1..3]
  std::array<std::string, 11> mvpCandidates{};                // [rank 1..10]
};
TextReport QuickLeagueReport(const League& league, const QuickLeagueReportTables& tables);
// The leaders (categories 1..8) and top performances (1..9) of ranks 1..5 from the league
// files; the other tables stay empty. The second reads the league folder's ZoLeaders and
// ZoTop40 (missing files give empty places). Throws FileError.
QuickLeagueReportTables QuickLeagueFileTables(const LeaderBoardRecord& leaders, const Top40Record& top);
QuickLeagueReportTables QuickLeagueFileTables(const League& league);

}  // namespace zo
