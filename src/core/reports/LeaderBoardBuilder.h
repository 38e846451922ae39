#pragma once
// The leader boards' figures. One walk over the player database gives, for each statistics
// line (1 real season, 2 replay season), six grids of every league player's figures: season
// totals, per game, per regulation game length, shooting, the special figures and the home and
// road splits. Row r of every grid is the r-th player walked who belongs to a league team
// (1..720) or is a combined-career player (777); column 0 holds his database index.
//
// A cell holds the number its shown text reads as: a ratio is rounded to its pattern's
// decimals here, so two players whose figures show alike are tied when a list ranks them.
// The window formats only the cells it shows. Each grid keeps only the columns written into,
// as whole numbers of the pattern's last decimal, with a mark for an empty cell (a cell that
// does not apply or a player who does not qualify).
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Top40Performances.h"

namespace zo {

struct League;
struct PlayerRecord;
struct Session;
struct Settings;

enum class LeaderFamily : int { Stat = 0, PerGame = 1, Per48 = 2, Shot = 3, Misc = 4, HomeRoad = 5 };
inline constexpr int kLeaderFamilies = 6;
inline constexpr int kLeaderGridColumns = 40;

// The number patterns of the cells ("" a whole number).
inline constexpr std::string_view kPatternWhole = "";
inline constexpr std::string_view kPatternThousandths = "#.000";
inline constexpr std::string_view kPatternTenths = "##0.0";
inline constexpr std::string_view kPatternBareTenths = "###.0";
inline constexpr std::string_view kPatternWideTenths = "###0.0";

// `value` as a whole number of the pattern's last decimal, exactly as Format(value, pattern)
// rounds it (halves away from zero at the value's fifteenth significant digit); saturated at
// the 32-bit range.
std::int32_t ShownUnits(double value, std::string_view pattern);
int PatternDecimals(std::string_view pattern);

class LeaderGrid {
 public:
  static constexpr std::int32_t kEmpty = INT32_MIN;

  // Row 0 is the header row; rows 1..Rows() - 1 hold players. A grid has as many rows as the
  // last player active in its line, so rows of inactive players stay, empty.
  int Rows() const { return rows_; }
  // Column 0: the row's database index; 0 for a row left empty in this line.
  int PlayerIndex(int row) const;
  bool ColumnUsed(int col) const { return col >= 1 && col < kLeaderGridColumns && !cells_[col].empty(); }
  bool Has(int row, int col) const { return Units(row, col) != kEmpty; }
  // The cell's number (0 for an empty cell), its units, its text as shown ("" when empty).
  double Value(int row, int col) const;
  std::int32_t Units(int row, int col) const;
  std::string Text(int row, int col) const;
  std::string_view Pattern(int col) const { return patterns_[static_cast<std::size_t>(col)]; }
  std::string_view Header(int col) const { return headers_[static_cast<std::size_t>(col)]; }
  std::size_t MemoryBytes() const;

  // The builder's side.
  void Reset(int capacity);
  void SetHeader(int col, std::string_view text) { headers_[static_cast<std::size_t>(col)] = text; }
  void AddPlayerRow(int row, int index);
  void SetWhole(int row, int col, long long value);
  void SetFigure(int row, int col, double value, std::string_view pattern);

 private:
  void Put(int row, int col, std::int32_t units, std::string_view pattern);
  int rows_ = 1;
  int capacity_ = 1;
  std::vector<std::int32_t> players_;
  std::array<std::vector<std::int32_t>, kLeaderGridColumns> cells_{};
  std::array<std::string_view, kLeaderGridColumns> patterns_{};
  std::array<std::string_view, kLeaderGridColumns> headers_{};
};

struct LeaderBoardGrids {
  // [line 1..2][family]; line 0 unused.
  std::array<std::array<LeaderGrid, kLeaderFamilies>, 3> Grids{};
  const LeaderGrid& Grid(int line, LeaderFamily family) const {
    return Grids[static_cast<std::size_t>(line)][static_cast<std::size_t>(family)];
  }
  LeaderGrid& Grid(int line, LeaderFamily family) {
    return Grids[static_cast<std::size_t>(line)][static_cast<std::size_t>(family)];
  }

  // Rows handed out (players of teams 1..720 and 777).
  int LeaderRowCount = 0;
  // [line]: 1 when no player is active in the line.
  std::array<int, 3> LeaderNoGames{0, 1, 1};
  // By database index 0..PlayerCount, written for players active in a line: his team's
  // abbreviation and colours; a combined-career player (777) has white on black and an empty
  // text (his several teams are not listed).
  std::vector<std::string> LeaderTeamAbbreviations;
  std::vector<std::int32_t> LeaderBackColors;
  std::vector<std::int32_t> LeaderForeColors;
  // The league's single-game bests (ZoTop40), for the highs tab.
  Top40Record Top40Performances;
  // Regulation game length in minutes.
  int GameMinutes = 0;
  // [line][row]: the games the row's player needs to qualify (0 for a row empty in the line).
  std::array<std::vector<double>, 3> MinimumGames{};

  double RowMinimumGames(int line, int row) const;
  std::size_t MemoryBytes() const;
};

// "Per " and the game length: the caption of the per-game-length tab.
std::string GameLengthCaption(int gameMinutes);

// The leader boards of a league: reads the league's tables only (writes nothing). `top40` is
// the league's ZoTop40 record.
LeaderBoardGrids LoadLeaderBoards(const League& league, const Settings& settings, Top40Record top40);

// The session's leader boards: built once for the open league and kept with
// `AppState::LeaderBoardsLoaded` as the mark; a later call returns them at once until the mark
// is cleared (choosing a league, the active-season and scheduled-games windows). Reads ZoTop40
// (a missing file reads as empty ranks and is not made). Throws FileError when it cannot be
// read; the mark then stays clear.
const LeaderBoardGrids& LoadLeaderBoards(Session& session);

}  // namespace zo
