#pragma once
// The player card's statistics grids, without a window: one builder per grid, each returning
// the grid's cells (headers with their leading blanks, row labels, cell texts) and its column
// widths as shares of the grid's width. The builders read the card's player; the few that
// repair his record first (the road fouls, the won-lost counters) say so and change the
// record in the roster block only.
#include <array>
#include <string>
#include <vector>

#include "data/EraTable.h"
#include "data/PlayerRecord.h"
#include "teams/PlayerEfficiency.h"

namespace zo {

struct CardGrid {
  int rows = 0;
  int cols = 0;
  bool fixedRow = true;     // row 0 holds the headers
  bool fixedColumn = true;  // column 0 holds the labels
  std::vector<std::string> cells;
  std::vector<double> widths;  // per column, shares of the grid's width
  bool shown = true;           // false: the grid and its title are hidden

  CardGrid() = default;
  CardGrid(int r, int c, bool labelColumn = true)
      : rows(r), cols(c), fixedColumn(labelColumn), cells(static_cast<std::size_t>(r * c)),
        widths(static_cast<std::size_t>(c)) {}
  const std::string& at(int r, int c) const { return cells[static_cast<std::size_t>(r * cols + c)]; }
  void set(int r, int c, std::string text) { cells[static_cast<std::size_t>(r * cols + c)] = std::move(text); }
};

struct Session;

// Sums of a stat line's counting fields, in 64 bits, so the seasons of a career add up whole.
struct SeasonTotals {
  long long Games = 0, GamesStarted = 0, Minutes = 0, FieldGoalsAttempted = 0, FieldGoalsMade = 0,
            ThreesAttempted = 0, ThreesMade = 0, FreeThrowsAttempted = 0, FreeThrowsMade = 0, Rebounds = 0,
            OffensiveRebounds = 0, Assists = 0, Steals = 0, Blocks = 0, Turnovers = 0, PersonalFouls = 0,
            Disqualifications = 0;
  void Add(const StatLine& line);
};

// The card's career scan: the replay lines of the player's seasons in the current encyclopedia
// (same first and last name, a birth year within 3 of his), when the league shows career
// statistics. The encyclopedia is only read; a file that cannot be read counts no season.
SeasonTotals ScanCareerTotals(const Session& session, const PlayerRecord& player);

// The season statistics grid: real, replay, the game in hand (while a game session is open;
// `gameTenths` is his playing time, or -1 outside the game's sides: his line's own minutes) and
// the career.
CardGrid BuildSeasonGrid(const PlayerRecord& player, bool hideRealStats, bool gameOpen, int gameTenths,
                         const SeasonTotals& career);

// "Current Playoff Series": the player's per-game figures in the series in hand.
CardGrid BuildPlayoffSeriesGrid(const PlayerRecord& player);

// "Per Game": real (left empty where the league hides real statistics) and replay seasons.
CardGrid BuildPerGameGrid(const PlayerRecord& player, bool hideRealStats);

// The road line's fouls are not counted during games: they are the replay season's less the
// home games'. Stored in the record when he has road games.
void RepairRoadFouls(PlayerRecord& player);
// "Road/Home": the replay season's road and home games (repairs the road fouls first).
CardGrid BuildRoadHomeGrid(PlayerRecord& player);

// "Game Highs": the replay season's single-game highs, each statistic for itself.
CardGrid BuildHighsGrid(const PlayerRecord& player);

// "Shot Chart": the replay season's shots by kind.
CardGrid BuildShotChartGrid(const PlayerRecord& player);

// "Scoring By Period": the replay season's points by period and per game.
CardGrid BuildScoringByPeriodGrid(const PlayerRecord& player);

// Won-lost counters never initialised become 0 (their marker 99).
void InitializeWinLoss(PlayerRecord& player);
// "Playing Time": games, minutes, points and the won-lost record by court position (initialises
// the won-lost counters first). `abbreviations` are the league's position texts 1..5.
CardGrid BuildPositionGrid(PlayerRecord& player, const std::array<std::string, 6>& abbreviations);

// The replay season's flagrant count never below its flagrant-2 fouls (raised in the record).
void RaiseFlagrantCount(PlayerRecord& player);
// The milestones, streaks and discipline grid (raises the flagrant count first). The last row
// rates the plus/minus per regulation game of `minutesPerPeriod` x `periodsPerGame` minutes.
CardGrid BuildMilestonesGrid(PlayerRecord& player, int minutesPerPeriod, int periodsPerGame);

// The Tendex figure of a line: points less misses, plus the other contributions, per 48
// minutes (a line of fewer minutes shows the total).
double Tendex(const StatLine& line);
// "Advanced Statistics": real (empty where real statistics are hidden) and replay lines, with
// the efficiency ratings `per` of the player (one `PlayerEfficiency` rates them).
CardGrid BuildAdvancedGrid(const PlayerRecord& player, bool hideRealStats, const PerValues& per);

// "Era Adjusted": the real season's scoring and shooting against the professional league of
// his season, 100 the league average. Shown only for men's professional players; a season
// outside the table shows the labels alone.
CardGrid BuildEraGrid(const PlayerRecord& player, const EraTable& pro);

}  // namespace zo
