#pragma once
// The custom leader boards: up to fifty named reports kept in the settings record, each a
// primary list of one per-game average and up to 45 secondary lists (fifteen sections of three
// statistic categories), ranked over the players a caller hands in and written as the
// "LEADERS" report.
//
// - The statistic vocabulary (`FindTestVal`): one number per category, player and statistics
//   line, with the qualification rules that make the value of a player who has not played
//   enough 0. The categories are recognised by their long names once, into a table by number.
// - The ranking (`BuildMain`, `BuildSubs`) and the text layout (`PrintLeaders`, `PrintSubs`).
// - The window's rules without the window (`CustomBoardsModel`): which board is shown, the
//   key grid's edits, the team and statistics choices, the report build.
//
// Players are handed in as a span: element i is the player of database index i + 1, and the
// index decides who ranks first among equal values.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerRecord.h"

namespace zo {

struct League;
struct Session;
struct SettingsRecord;
class PlayerEfficiency;
class ReportWriter;

inline constexpr int kCustomBoards = 50;
inline constexpr int kBoardColumns = 45;
inline constexpr int kBoardSections = 15;
// Boards 1 to 7 are the default reports the settings loader rewrites.
inline constexpr int kFirstEditableBoard = 8;
inline constexpr int kHighestTestCategory = 300;

inline constexpr const char* kCustomLeadersTitle = "Zandor! PC Basketball Leader Boards";
inline constexpr const char* kCustomLeadersReportKind = "LEADERS";
inline constexpr const char* kDefaultBoardMessage = "You may not change default reports 1 thru 7";
inline constexpr const char* kClearBoardQuestion = "Clear this leader report?";
inline constexpr const char* kRealStatsRefusal = "This report is not available for real statistics";

using BoardPlayers = std::span<const PlayerRecord>;
// The league's player database, 1..PlayerCount.
BoardPlayers DatabasePlayers(const League& league);

// ---- the statistic vocabulary ----

// The yardsticks of one evaluation: G games (at least 1), T team games (at least 1), F minutes
// in 48-minute units (at least 1).
struct TestYardsticks {
  double G = 1, T = 1, F = 1;
};
TestYardsticks Yardsticks(const PlayerRecord& p, int statLine, const League& league);

// What a category's value is and which rules qualify it, as its long name decides.
struct TestCategoryRule {
  bool Known = false;          // the name is one of the vocabulary's
  double PercentMinimum = 0;   // a percentage: attempts needed per team game (0: no percentage)
  bool GamesRule = false;      // the name ends with "/GAME" or "/48": 0.75 x T games needed
  int Decimals = -1;           // 1 or 3 when the value is rounded, -1 when used as computed
};
// The rule of category `number` (any number: outside 1..400 nothing is known).
const TestCategoryRule& TestRuleOf(int number);

// The value of category `category` for `player` on statistics line `statLine` (1 real, 2
// replay); 0 keeps the player off the category's list. "Player Efficiency Rating" is rated by
// `per` (0 without one).
double FindTestVal(int category, const PlayerRecord& player, int statLine, const League& league,
                   const PlayerEfficiency* per = nullptr);

// Rounding as the reports read values back: "#.##0" (three decimals) and "#0.0" (one).
double RoundThree(double v);
double RoundOne(double v);

// ---- the board definitions ----

struct LeaderBoardDefinition {
  int Number = 1;
  std::string Name;                              // without trailing blanks
  std::array<int, kBoardColumns + 1> Columns{};  // category of columns 1..45, 0 = empty
  int MainDisplay = 0;                           // 0 None, 1 Scoring .. 5 Block Average
  int MainList = 0;                              // primary length / 5
  int SubList = 0;                               // secondary length / 5
};
LeaderBoardDefinition BoardDefinition(const SettingsRecord& r, int board);

// The texts of the window's lists.
const std::array<std::string, 6>& MainDisplayNames();  // "None", "Scoring Average", ..
const std::array<std::string, 11>& ListLengthNames();  // "None", "Top 5" .. "Top 50"
const std::array<std::string, 2>& StatLineNames();     // "Real Stats", "Replay Stats"
// The key list: "Delete" (category 0), then the named categories 1..199 and 251..299.
struct KeyEntry {
  std::string Name;
  int Category = 0;
};
std::vector<KeyEntry> KeyListEntries();

// Players of these team numbers (0..999) take part; everything else never does.
using BoardTeams = std::array<std::uint8_t, 1000>;
// Team list entry 0 "All Teams": slots 1..720; entry k (1..36): the slots of division k.
BoardTeams TeamsOfEntry(int entry, const League& league);

// ---- the ranking ----

struct LeaderEntry {
  int Index = 0;  // database index, 1..; 0 = no player
  double Value = 0;
};
// A top-N list: ranks 1..N, best first.
class LeaderRanking {
 public:
  explicit LeaderRanking(int length = 0) : entries_(static_cast<std::size_t>(std::max(length, 0))) {}
  // A value above the last place enters after every entry whose value is at least its own;
  // anything else (0 or less, or equal to the last place) changes nothing.
  void Insert(int index, double value);
  int Length() const { return static_cast<int>(entries_.size()); }
  // Rank r (1..N); an empty rank has index 0.
  const LeaderEntry& At(int rank) const { return entries_[static_cast<std::size_t>(rank - 1)]; }

 private:
  std::vector<LeaderEntry> entries_;
};

// Team games a primary list measures games against, for statistics line k.
double PrimaryTeamGames(const PlayerRecord& p, int statLine, const League& league);
// The primary list of `display` (1..5) with `length` ranks.
LeaderRanking BuildMain(int display, int length, int statLine, const BoardTeams& teams, BoardPlayers players,
                        const League& league);
// The secondary lists by board column 1..45 (element 0 unused); an empty column's list is empty.
std::vector<LeaderRanking> BuildSubs(const LeaderBoardDefinition& board, int length, int statLine,
                                     const BoardTeams& teams, BoardPlayers players, const League& league);

// ---- the layout ----

void PrintLeaders(ReportWriter& out, int display, int statLine, const LeaderRanking& list, BoardPlayers players,
                  const League& league);
void PrintSubs(ReportWriter& out, const LeaderBoardDefinition& board, const std::vector<LeaderRanking>& lists,
               BoardPlayers players, const League& league);

// The secondary sections of a board as report lines, for pages built from them: the board's
// secondary length, the given statistics line and teams.
std::vector<std::string> BuildLeaderBoardSections(const LeaderBoardDefinition& board, int statLine,
                                                  const BoardTeams& teams, BoardPlayers players,
                                                  const League& league);

// The whole report: the title, an empty line, the primary list unless its statistic is "None",
// the sections unless the secondary length is "None".
std::vector<std::string> CustomLeaderReportLines(const LeaderBoardDefinition& board, int statLine,
                                                 const BoardTeams& teams, BoardPlayers players,
                                                 const League& league);

// ---- the window's rules ----

enum class BoardEdit { Changed, Refused, Ignored };
enum class GridButton { Left, Right, Other };

class CustomBoardsModel {
 public:
  CustomBoardsModel(SettingsRecord& settings, const League& league) : r_(settings), league_(league) {}

  // What opening the window sets: the board, the statistics line and team choice from the
  // settings, each repaired when out of range (a team choice naming no entry of the team list
  // is All Teams), and the key statistic "Delete".
  void Load();

  int CurrentBoard() const { return board_; }
  int CurrentStatLine() const { return statLine_; }
  int TeamEntry() const;
  int KeyCategory() const { return key_; }
  const BoardTeams& TeamsIncluded() const { return teams_; }
  LeaderBoardDefinition Board() const { return BoardDefinition(r_, board_); }

  // The board list's entries: "<b> <20-character name>" as the window's opening fills them,
  // the bare names as a rename leaves them.
  std::vector<std::string> BoardListEntries() const;
  std::vector<std::string> BareBoardNames() const;
  // The team list: "All Teams" and the 36 division names.
  std::vector<std::string> TeamListEntries() const;
  // The board's stored choices, repaired as the window shows them (secondary above 10: None;
  // primary above 10: Top 5; statistic above 5: Scoring Average).
  int ShownMainDisplay() const;
  int ShownMainList() const;
  int ShownSubList() const;
  // The caption of the frame and the grid's cells (section 1..15, place 1..3).
  std::string FrameCaption() const;
  std::string GridCell(int section, int place) const;

  void SelectBoard(int listIndex);
  // The board's new name (cut at 20 characters); the board stays selected.
  void Rename(std::string_view text);
  void SetMainDisplay(int index);
  void SetMainList(int index);
  void SetSubList(int index);
  void SetKeyCategory(int category) { key_ = category; }
  void SelectTeams(int entry);
  void SelectStatLine(int listIndex);
  // A mouse press on the grid's cell (section 1..15, place 1..3).
  BoardEdit GridPress(int section, int place, GridButton button);
  // "Clear Grid" once the user agreed; Refused on a default board (ask nothing then).
  bool MayEdit() const { return board_ >= kFirstEditableBoard; }
  BoardEdit ClearGrid();

  // Boards 5 to 7 have no real statistics.
  bool ReportRefused() const { return statLine_ == 1 && board_ >= 5 && board_ <= 7; }
  std::vector<std::string> ReportLines(BoardPlayers players) const;

 private:
  SettingsRecord& r_;
  const League& league_;
  int board_ = 1;
  int statLine_ = 1;
  int key_ = 0;
  BoardTeams teams_{};

  // Repairs the shown board's stored values.
  void ShowBoard();
};

// "Build/View Report": refused on a default board without real statistics (the message, and
// the report file untouched); otherwise the settings saved, the report file written and the
// report kind set. Throws FileError when a file cannot be written.
struct CustomReportOutcome {
  bool Written = false;
  std::string Message;
};
CustomReportOutcome WriteCustomLeaderReport(Session& session, const CustomBoardsModel& model, BoardPlayers players);

}  // namespace zo
