#include "reports/LeaderBoardBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "session/Session.h"
#include "data/EraTable.h"
#include "data/League.h"
#include "data/NumText.h"
#include "rosters/PlayerSource.h"
#include "data/Settings.h"
#include "reports/Tendex.h"
#include "teams/PlayerEfficiency.h"

namespace zo {

namespace {

// Indexed by a pattern's number of decimals without a check, so a pattern may have three decimals
// at most.
constexpr double kScale[] = {1, 10, 100, 1000};

// Narrows a rounded figure to a cell. The lowest result is INT32_MIN + 1, the same floor SetWhole
// uses. The limits are tested before the cast because casting a double outside the range is
// undefined.
std::int32_t SaturatedUnits(double units) {
  // NaN is the one value unequal to itself; it would slip through both range tests below and reach
  // the cast.
  if (!(units == units)) return 0;
  if (units <= static_cast<double>(INT32_MIN + 1)) return INT32_MIN + 1;
  if (units >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<std::int32_t>(units);
}

}  // namespace

// Counts all characters after the point: ".000" gives 4 - 0 - 1 = 3, and a pattern without a point
// gives 0.
int PatternDecimals(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

std::int32_t ShownUnits(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return 0;  // Format shows these as 0
  const int decimals = PatternDecimals(pattern);
  const double a = std::fabs(value) * kScale[decimals];
  double whole = std::floor(a);
  const double fraction = a - whole;
  // For 0.4567 with three decimals, 456.7 splits into 456 and 0.7 and becomes 457. A value such as
  // 1.005 with two decimals multiplies to just under 100.5; the plain test would give 100, so the
  // branch below asks the text instead.
  if (fraction >= 0.5) {
    whole += 1;
  } else if (0.5 - fraction <= 1e-14 * a) {
    // Within the fifteenth significant digit of a half: the text decides, as Format rounds the
    // decimal digits of the value, not its binary fraction.
    return SaturatedUnits(std::round(Val(Format(value, pattern)) * kScale[decimals]));
  }
  return SaturatedUnits(value < 0 ? -whole : whole);
}

// ---------------------------------------------------------------------------------------
// LeaderGrid

int LeaderGrid::PlayerIndex(int row) const {
  // Row 0 is the heading. A row number skipped by AddPlayerRow was filled with 0, so it gives the
  // same answer as a row outside the grid.
  if (row < 1 || row >= rows_ || static_cast<std::size_t>(row) >= players_.size()) return 0;
  return players_[static_cast<std::size_t>(row)];
}

// A column is only as long as its last written row, so a row beyond its end is an empty cell and
// not an error.
std::int32_t LeaderGrid::Units(int row, int col) const {
  if (col < 1 || col >= kLeaderGridColumns || row < 1 || row >= rows_) return kEmpty;
  const auto& c = cells_[static_cast<std::size_t>(col)];
  return static_cast<std::size_t>(row) < c.size() ? c[static_cast<std::size_t>(row)] : kEmpty;
}

// An empty cell reads as 0 here, just like a real 0; a caller that must tell them apart has to
// compare Units with kEmpty. A cell of 457 under a three-decimal pattern gives 0.457.
double LeaderGrid::Value(int row, int col) const {
  const std::int32_t u = Units(row, col);
  if (u == kEmpty) return 0;
  return u / kScale[PatternDecimals(Pattern(col))];
}

std::string LeaderGrid::Text(int row, int col) const {
  const std::int32_t u = Units(row, col);
  if (u == kEmpty) return {};
  if (Pattern(col).empty()) return CStr(static_cast<long long>(u));
  return Format(Value(row, col), Pattern(col));
}

// Counts reserved capacity, not cells in use, and only what the vectors hold outside the object;
// LeaderBoardGrids adds the objects themselves.
std::size_t LeaderGrid::MemoryBytes() const {
  std::size_t n = players_.capacity() * sizeof(std::int32_t);
  for (const auto& c : cells_) n += c.capacity() * sizeof(std::int32_t);
  return n;
}

// Starts the grid over with only its heading row, which the capacity has to include. Headers are
// cleared too, so they must be set after this call.
void LeaderGrid::Reset(int capacity) {
  rows_ = 1;
  capacity_ = std::max(1, capacity);
  players_.clear();
  players_.shrink_to_fit();
  for (auto& c : cells_) {
    c.clear();
    c.shrink_to_fit();
  }
  patterns_.fill({});
  headers_.fill({});
}

// This alone raises the row count. Cells put into a row stay hidden from Units until the row has
// been added here.
void LeaderGrid::AddPlayerRow(int row, int index) {
  if (players_.empty()) players_.reserve(static_cast<std::size_t>(capacity_));
  if (players_.size() <= static_cast<std::size_t>(row)) players_.resize(static_cast<std::size_t>(row) + 1, 0);
  players_[static_cast<std::size_t>(row)] = index;
  rows_ = std::max(rows_, row + 1);
}

// The first write to a column fixes its pattern, and later patterns are ignored. Writing one
// column with two patterns would store units of one scale and read them with the other. Neither
// row nor column is checked: both must be in range.
void LeaderGrid::Put(int row, int col, std::int32_t units, std::string_view pattern) {
  auto& c = cells_[static_cast<std::size_t>(col)];
  if (c.empty()) {
    // Only the columns a grid writes are kept, each sized once for every row of the build.
    c.reserve(static_cast<std::size_t>(capacity_));
    patterns_[static_cast<std::size_t>(col)] = pattern;
  }
  // Rows passed over are filled with kEmpty, so a player without a figure shows a blank and not a
  // 0.
  if (c.size() <= static_cast<std::size_t>(row)) c.resize(static_cast<std::size_t>(row) + 1, kEmpty);
  c[static_cast<std::size_t>(row)] = units;
}

void LeaderGrid::SetWhole(int row, int col, long long value) {
  const long long v = std::clamp<long long>(value, INT32_MIN + 1, INT32_MAX);
  Put(row, col, static_cast<std::int32_t>(v), kPatternWhole);
}

// What is kept is the rounded figure: 0.4571 and 0.4574 with three decimals both become 457 and
// count as equal from then on.
void LeaderGrid::SetFigure(int row, int col, double value, std::string_view pattern) {
  Put(row, col, ShownUnits(value, pattern), pattern);
}

// ---------------------------------------------------------------------------------------
// LeaderBoardGrids

double LeaderBoardGrids::RowMinimumGames(int line, int row) const {
  // The line must be valid; a row outside the list has a minimum of 0.
  const auto& m = MinimumGames[static_cast<std::size_t>(line)];
  return row >= 0 && static_cast<std::size_t>(row) < m.size() ? m[static_cast<std::size_t>(row)] : 0;
}

std::size_t LeaderBoardGrids::MemoryBytes() const {
  std::size_t n = sizeof(*this);
  for (const auto& line : Grids)
    for (const auto& g : line) n += g.MemoryBytes();
  for (const auto& m : MinimumGames) n += m.capacity() * sizeof(double);
  n += LeaderTeamAbbreviations.capacity() * sizeof(std::string);
  // A capacity of 15 or less is taken to lie inside the string object, which is already counted
  // above; a longer text adds its own block and the closing null.
  for (const auto& t : LeaderTeamAbbreviations)
    if (t.capacity() > 15) n += t.capacity() + 1;
  n += (LeaderBackColors.capacity() + LeaderForeColors.capacity()) * sizeof(std::int32_t);
  return n;
}

std::string GameLengthCaption(int gameMinutes) { return "Per " + CStr(gameMinutes); }

// ---------------------------------------------------------------------------------------
// The build

namespace {

constexpr std::string_view kThousandths = kPatternThousandths;
constexpr std::string_view kTenths = kPatternTenths;
constexpr std::string_view kBareTenths = kPatternBareTenths;

// Both passes of the build use this test. If they differed, the reserved sizes and the
// minimum-games lists would no longer fit the rows given out.
bool HasRow(int team) { return (team >= 1 && team <= kLeagueTeamSlots) || team == kCombinedCareerTeam; }

// The statistics line of one player's row, with the grids it fills.
struct RowStep {
  const PlayerRecord& p;
  // The player's line the row is built from, Stats[line - 1]. The build only makes a step when it
  // has at least one game and one minute, so the column functions divide by both without a test.
  const StatLine& s;
  int line;
  int row;
  // The qualifying number of games, 0.7 of a season or of the team's games so far. It is usually
  // fractional, and the other thresholds are scaled from it.
  double minimumGames;
  bool qualifies;
  const EraSeasonRecord& era;
  // A reference, so the column functions can fill the grids through a const step.
  std::array<LeaderGrid, kLeaderFamilies>& grids;

  LeaderGrid& Grid(LeaderFamily f) const { return grids[static_cast<std::size_t>(f)]; }
};

// Written for players who do not qualify as well; only the average in column 23 asks for that.
// Percentages without an attempt stay empty.
void StatColumns(const RowStep& x) {
  LeaderGrid& g = x.Grid(LeaderFamily::Stat);
  const StatLine& s = x.s;
  const int r = x.row;
  g.SetWhole(r, 1, s.Games);
  g.SetWhole(r, 2, s.GamesStarted);
  g.SetWhole(r, 3, s.Minutes);
  g.SetWhole(r, 4, s.FieldGoalsMade);
  g.SetWhole(r, 5, s.FieldGoalsAttempted);
  if (s.FieldGoalsAttempted > 0) g.SetFigure(r, 6, Percentage(s.FieldGoalsMade, s.FieldGoalsAttempted), kThousandths);
  g.SetWhole(r, 7, s.ThreesMade);
  g.SetWhole(r, 8, s.ThreesAttempted);
  if (s.ThreesAttempted > 0) g.SetFigure(r, 9, Percentage(s.ThreesMade, s.ThreesAttempted), kThousandths);
  g.SetWhole(r, 10, s.FreeThrowsMade);
  g.SetWhole(r, 11, s.FreeThrowsAttempted);
  if (s.FreeThrowsAttempted > 0) g.SetFigure(r, 12, Percentage(s.FreeThrowsMade, s.FreeThrowsAttempted), kThousandths);
  g.SetWhole(r, 13, s.OffensiveRebounds);
  g.SetWhole(r, 14, s.DefensiveRebounds());
  g.SetWhole(r, 15, s.Rebounds);
  g.SetWhole(r, 16, s.Assists);
  g.SetWhole(r, 17, s.Steals);
  g.SetWhole(r, 18, s.Blocks);
  g.SetWhole(r, 19, s.Turnovers);
  g.SetWhole(r, 20, s.PersonalFouls);
  g.SetWhole(r, 21, s.Disqualifications);
  g.SetWhole(r, 22, s.Points());
  if (x.qualifies) g.SetFigure(r, 23, double(s.Points()) / s.Games, kTenths);
  // The bar is 300 assists over 82 games, scaled to the minimum: with 57.4 games it is 57.4 x 300
  // / 82 = 210 assists. One turnover at least keeps the divisor above 0.
  if (s.Assists >= x.minimumGames * 300 / 82 && s.Turnovers >= 1)
    g.SetFigure(r, 24, double(s.Assists) / s.Turnovers, kPatternWideTenths);
}

// The counts that the per-game and per-game-length columns 23..37 divide.
std::array<int, 15> RateCounts(const StatLine& s) {
  // The order is the column order: element 0 goes to column 23 and element 14, the points, to
  // column 37. Moving an element moves its figure in both grids that use the list.
  return {s.FieldGoalsMade, s.FieldGoalsAttempted, s.ThreesMade,  s.ThreesAttempted, s.FreeThrowsMade,
          s.FreeThrowsAttempted, s.OffensiveRebounds, s.DefensiveRebounds(), s.Rebounds, s.Assists,
          s.Steals, s.Blocks, s.Turnovers, s.PersonalFouls, s.Points()};
}

// Called for qualifying players only, so others have rows without cells in these two grids.
void PerGameColumns(const RowStep& x, int gameMinutes) {
  const StatLine& s = x.s;
  const int r = x.row;
  LeaderGrid& g = x.Grid(LeaderFamily::PerGame);
  const int totals[][2] = {{1, s.Games},           {2, s.GamesStarted},        {3, s.Minutes},
                           {4, s.FieldGoalsMade},  {5, s.FieldGoalsAttempted}, {7, s.ThreesMade},
                           {8, s.ThreesAttempted}, {9, s.FreeThrowsMade},      {10, s.FreeThrowsAttempted},
                           {11, s.OffensiveRebounds}, {12, s.DefensiveRebounds()},
                           {13, s.Rebounds},       {14, s.Assists},            {15, s.Steals},
                           {16, s.Blocks},         {17, s.Turnovers},          {18, s.PersonalFouls},
                           {19, s.Points()}};
  for (const auto& t : totals) g.SetWhole(r, t[0], t[1]);
  g.SetFigure(r, 22, double(s.Minutes) / s.Games, kBareTenths);
  const auto counts = RateCounts(s);
  for (int c = 0; c < 15; ++c) g.SetFigure(r, 23 + c, double(counts[c]) / s.Games, kBareTenths);

  // Per full game of play: the count times the game length over the minutes played.
  LeaderGrid& h = x.Grid(LeaderFamily::Per48);
  h.SetWhole(r, 1, s.Games);
  // 500 points in 1200 minutes with a 48-minute game give 500 x 48 / 1200 = 20. The count is made
  // a double first, so nothing is cut off by whole-number division.
  for (int c = 0; c < 15; ++c) h.SetFigure(r, 23 + c, double(counts[c]) * gameMinutes / s.Minutes, kBareTenths);
}

// The totals are written for everyone with a game, and each percentage has its own threshold of
// made shots instead of the games test.
void ShotColumns(const RowStep& x) {
  const StatLine& s = x.s;
  const int r = x.row;
  const double mg = x.minimumGames;
  LeaderGrid& g = x.Grid(LeaderFamily::Shot);
  // Field goals include the threes, so the twos are what remains.
  const int twosMade = s.FieldGoalsMade - s.ThreesMade;
  const int twosTried = s.FieldGoalsAttempted - s.ThreesAttempted;
  g.SetWhole(r, 4, s.FieldGoalsMade);
  g.SetWhole(r, 5, s.FieldGoalsAttempted);
  g.SetWhole(r, 6, s.ThreesMade);
  g.SetWhole(r, 7, s.ThreesAttempted);
  g.SetWhole(r, 8, s.FreeThrowsMade);
  g.SetWhole(r, 9, s.FreeThrowsAttempted);
  g.SetWhole(r, 10, twosMade);
  // The thresholds count made shots: 300 field goals, 82 threes, 125 free throws over 82 games.
  const bool fieldGoals = s.FieldGoalsMade >= mg * 300 / 82;
  if (fieldGoals && s.FieldGoalsAttempted >= 1)
    g.SetFigure(r, 11, Percentage(s.FieldGoalsMade, s.FieldGoalsAttempted), kThousandths);
  // 82 threes over 82 games is one a game, so the minimum games serve as they are. With 57.4 games
  // the bars are 57.4 threes, 87.5 free throws and 210 field goals.
  if (s.ThreesMade >= mg && s.ThreesAttempted >= 1)
    g.SetFigure(r, 12, Percentage(s.ThreesMade, s.ThreesAttempted), kThousandths);
  if (s.FreeThrowsMade >= mg * 125 / 82 && s.FreeThrowsAttempted >= 1)
    g.SetFigure(r, 13, Percentage(s.FreeThrowsMade, s.FreeThrowsAttempted), kThousandths);
  // The two-point percentage uses the bar for all field goals, not one of its own.
  if (fieldGoals && twosTried >= 1) g.SetFigure(r, 14, Percentage(twosMade, twosTried), kThousandths);

  if (!(x.qualifies && x.line == 2)) return;
  // Replay shot kinds: inside, outside, drive, fast-break two; attempts then made elements.
  const auto& k = x.p.ShotCounts[0];
  struct Kind {
    int tried, made;
    double share;
  };
  // Each entry gives the element of the attempts, the element of the made shots and the attempts
  // asked per minimum game. With 57.4 games, 2.5 asks for 143.5 attempts and 1.5 for 86.1.
  const Kind kinds[] = {{0, 8, 2.5}, {1, 9, 2.5}, {3, 11, 1.5}, {4, 12, 1.5}};
  for (int i = 0; i < 4; ++i) {
    const int tried = k[static_cast<std::size_t>(kinds[i].tried)];
    const int made = k[static_cast<std::size_t>(kinds[i].made)];
    // Entry i fills three columns: made shots from 22, the percentage from 27 and points a game
    // from 35. Only the percentage needs enough attempts.
    g.SetWhole(r, 22 + i, made);
    // No attempts of the kind (possible when nobody need qualify) leaves the cell empty.
    if (tried >= mg * kinds[i].share && tried != 0) g.SetFigure(r, 27 + i, double(made) / tried, kThousandths);
    g.SetFigure(r, 35 + i, 2.0 * made / s.Games, kTenths);
  }
  g.SetFigure(r, 39, 2.0 * k[13] / s.Games, kTenths);  // offensive-rebound twos
}

void HomeRoadColumns(const RowStep& x) {
  const StatLine& s = x.s;
  const StatLine& h = x.p.HomeStats[1];
  const int r = x.row;
  LeaderGrid& g = x.Grid(LeaderFamily::HomeRoad);
  // With 57.4 minimum games this is 18.22, so 19 games are needed at home or on the road. The 1
  // added keeps a split without games from being divided even when the minimum is 0.
  const double t = 0.3 * x.minimumGames + 1;

  // Counts of columns 1..16 (home) and 21..36 (road), then the three made/attempted pairs.
  struct Split {
    // The initialisers below fill these by position, so a change in the order has to be made in
    // all of them together.
    int games, minutes, fgm, ftm, threesMade, turnovers, fouls, assists, steals, blocks, offensive, defensive,
        rebounds, fga, threesTried, fta, points;
  };
  auto lineSplit = [](const StatLine& l) {
    return Split{l.Games,    l.Minutes,       l.FieldGoalsMade, l.FreeThrowsMade, l.ThreesMade,
                 l.Turnovers, l.PersonalFouls, l.Assists,        l.Steals,         l.Blocks,
                 l.OffensiveRebounds, l.DefensiveRebounds(), l.Rebounds, l.FieldGoalsAttempted,
                 l.ThreesAttempted, l.FreeThrowsAttempted, l.Points()};
  };
  auto write = [&](const Split& v, int first) {
    // Home and road are tested separately, so a player can have one half of the columns filled and
    // the other empty.
    if (v.games < t) return;
    const int per[16] = {v.minutes,  v.fgm,    v.ftm,     v.threesMade, v.turnovers, v.fouls,
                         v.assists,  v.steals, v.blocks,  v.offensive,  v.defensive, v.rebounds,
                         v.fga,      v.threesTried, v.fta, v.points};
    for (int c = 0; c < 16; ++c) g.SetFigure(r, first + c, double(per[c]) / v.games, kTenths);
    // The percentages follow the sixteen averages: columns 17 to 19 for home and 37 to 39 for the
    // road.
    if (v.fga > 0) g.SetFigure(r, first + 16, Percentage(v.fgm, v.fga), kThousandths);
    if (v.fta > 0) g.SetFigure(r, first + 17, Percentage(v.ftm, v.fta), kThousandths);
    if (v.threesTried > 0) g.SetFigure(r, first + 18, Percentage(v.threesMade, v.threesTried), kThousandths);
  };
  const Split home = lineSplit(h);
  const Split all = lineSplit(s);
  // The road is the season less the home games.
  const Split road{all.games - home.games,         all.minutes - home.minutes,
                   all.fgm - home.fgm,             all.ftm - home.ftm,
                   all.threesMade - home.threesMade, all.turnovers - home.turnovers,
                   all.fouls - home.fouls,         all.assists - home.assists,
                   all.steals - home.steals,       all.blocks - home.blocks,
                   all.offensive - home.offensive, all.defensive - home.defensive,
                   all.rebounds - home.rebounds,   all.fga - home.fga,
                   all.threesTried - home.threesTried, all.fta - home.fta,
                   all.points - home.points};
  write(home, 1);
  write(road, 21);
}

// Whole number W(p / l x 100 + 0.5) of an era index, or nothing when the league figure fails.
void EraIndex(LeaderGrid& g, int r, int col, bool leagueTest, double league, double player) {
  // 100 is the league's level: a player at 0.500 against a league at 0.460 gets 108.7 + 0.5, shown
  // as 109. The arguments are worked out before the test, so a league ratio of zero by zero may
  // arrive here and is dropped unused.
  if (!leagueTest) return;
  g.SetWhole(r, col, Int(player / league * 100 + 0.5));
}

struct MiscInputs {
  const League& league;
  int gameMinutes;
  const PerValues* per;  // null when the player averages under 20 minutes
};

// Runs only for a player who qualifies; CounterMiscColumns fills other columns of the same grid
// for everyone with a game.
void QualifiedMiscColumns(const RowStep& x, const MiscInputs& in) {
  const StatLine& s = x.s;
  const int r = x.row;
  LeaderGrid& g = x.Grid(LeaderFamily::Misc);
  const int points = s.Points();
  g.SetFigure(r, 1, TendexPer48(s), kTenths);
  if (in.per) g.SetFigure(r, 2, (*in.per)[static_cast<std::size_t>(x.line)], kTenths);
  // A cell "0" below stands for a player without the attempts; lists never show a 0.
  g.SetFigure(r, 3, s.Minutes < 1 ? 0.0 : double(points) / s.Minutes * 36, kTenths);
  g.SetFigure(r, 4, s.FieldGoalsAttempted < 1 ? 0.0 : double(s.FreeThrowsAttempted) / s.FieldGoalsAttempted * 100, kTenths);
  g.SetFigure(r, 5, s.FieldGoalsAttempted < 1 ? 0.0 : double(points) / s.FieldGoalsAttempted, kTenths);
  g.SetWhole(r, 6, x.p.PlusMinus);
  const int replayMinutes = x.p.Stats[1].Minutes;
  const double plusMinusPerGame =
      x.line == 2 && replayMinutes > 0 ? double(x.p.PlusMinus) * in.gameMinutes / replayMinutes : 0.0;
  g.SetFigure(r, 7, plusMinusPerGame, kBareTenths);

  const EraSeasonRecord& e = x.era;
  const double fga = e.Fga, fgm = e.Fgm, tpa = e.ThreesAttempted, tpm = e.ThreesMade, fta = e.Fta, ftm = e.Ftm;
  // The player's points per 48 minutes are multiplied by five to stand for a whole side, which
  // makes them comparable with the league's points figure.
  EraIndex(g, r, 11, (fgm > 0 || ftm > 0) && e.Games > 0, PointsFrom(fgm, tpm, ftm),
           s.Games < 1 || s.Minutes < 1 ? 0.0 : double(points) / s.Minutes * 48 * 5);
  EraIndex(g, r, 12, fga > 0 && fgm > 0, fgm / fga, Percentage(s.FieldGoalsMade, s.FieldGoalsAttempted));
  const int twoTried = s.FieldGoalsAttempted - s.ThreesAttempted;
  EraIndex(g, r, 13, (fga - tpa) > 0 && (fgm - tpm) > 0, (fgm - tpm) / (fga - tpa),
           Percentage(s.FieldGoalsMade - s.ThreesMade, twoTried));
  EraIndex(g, r, 14, tpa > 0 && tpm > 0, tpm / tpa, Percentage(s.ThreesMade, s.ThreesAttempted));
  EraIndex(g, r, 15, fta > 0 && ftm > 0, ftm / fta, Percentage(s.FreeThrowsMade, s.FreeThrowsAttempted));
}

// The MVP score: Tendex, for the team's winning and the player's outside defence, cut for
// little playing time against the share of the season played.
double MvpScore(const RowStep& x, const League& league) {
  const PlayerRecord& p = x.p;
  const StatLine& s = x.s;
  double v = TendexPer48(s);

  const TeamRecord& own = league.TeamTable[static_cast<std::size_t>(p.TeamNumber)];
  // A record of one half leaves the score unchanged. It stands in when the real team has fewer
  // than 20 games or the replay team has none.
  double w = 0.5;
  if (x.line == 1) {
    const int games = own.RealWins + own.RealLosses;
    if (games >= 20) w = double(own.RealWins) / games;
  } else {
    const int games = own.Wins + own.Losses;
    if (games > 0) w = double(own.Wins) / games;
  }
  // The first true test wins, so each side must run from its extreme towards the middle. A share
  // of exactly 0.7 gets 1.1, and exactly 0.5 matches none.
  if (w > 0.7) v *= 1.15;
  else if (w > 0.6) v *= 1.1;
  else if (w > 0.5) v *= 1.05;
  else if (w < 0.3) v *= 0.85;
  else if (w < 0.4) v *= 0.9;
  else if (w < 0.5) v *= 0.95;

  switch (p.DefenseOutsideRating) {
    case 10: v *= 1.04; break;
    case 9: v *= 1.03; break;
    case 8: v *= 1.01; break;
    case 0: v *= 0.95; break;
    case 1: v *= 0.97; break;
    case 2: v *= 0.99; break;
    default: break;
  }
  v *= 10;

  // Share of the season played. A combined-career player's team slot plays no games: he takes
  // team 1's, as his qualifying games do.
  double f = 1;
  if (x.line == 2) {
    const TeamRecord& t = p.TeamNumber == kCombinedCareerTeam ? league.TeamTable[1] : own;
    f = x.era.Games > 0 ? double(t.Wins + t.Losses) / x.era.Games : 0.0;
    if (p.PlayerType == "C") f *= 0.4;
  }
  // With no share (no games yet) there is nothing to measure the minutes against.
  if (f > 0) {
    // The two loops add up. With a full share, 1600 minutes miss the steps at 2000, 2500 and 3000
    // (0.9 three times) and the nineteen from 1700 to 3500 (0.99 each), leaving about 0.60 of the
    // score.
    for (int k = 1; k <= 6; ++k)
      if (s.Minutes < k * 500 * f) v *= 0.9;
    for (int k = 10; k <= 35; ++k)
      if (s.Minutes < k * 100 * f) v *= 0.99;
  }
  return v;
}

void CounterMiscColumns(const RowStep& x, const League& league) {
  const PlayerRecord& p = x.p;
  const StatLine& l = x.s;
  const StatLine& rp = p.Stats[1];
  const int r = x.row;
  const double mg = x.minimumGames;
  LeaderGrid& g = x.Grid(LeaderFamily::Misc);
  const bool replay = x.line == 2;
  // A three counts as one and a half field goals: 400 made, 100 of them threes, in 900 attempts
  // give 450 / 900 = 0.500.
  if (l.FieldGoalsAttempted > 0 && l.FieldGoalsMade >= mg * 300 / 82)
    g.SetFigure(r, 16, Percentage(l.FieldGoalsMade + 0.5 * l.ThreesMade, l.FieldGoalsAttempted), kThousandths);
  // Turned round to the share of opponents' shots that missed, so that a higher figure is the
  // better one, as in the other columns.
  if (replay && p.OpponentFga > 3 * mg)
    g.SetFigure(r, 18, p.OpponentFga == 0 ? 1.0 : 1 - double(p.OpponentFgm) / p.OpponentFga, kThousandths);
  if (replay && p.BlockPctBase > 5 * mg)
    g.SetFigure(r, 19, p.BlockPctBase == 0 ? 0.0 : double(rp.Blocks) / p.BlockPctBase * 100, kBareTenths);
  g.SetWhole(r, 21, l.GameMvps);
  // The streaks, double-doubles and triple-doubles come from the player's record and not from the
  // line, so both sets show the same numbers.
  g.SetWhole(r, 22, p.LongFreeThrowStreak);
  g.SetWhole(r, 25, p.FreeThrowStreak);
  g.SetWhole(r, 23, p.LongFieldGoalStreak);
  g.SetWhole(r, 26, p.FieldGoalStreak);
  g.SetWhole(r, 28, l.Technicals);
  g.SetWhole(r, 24, p.DoubleDoubles);
  g.SetWhole(r, 27, p.TripleDoubles);
  g.SetWhole(r, 29, l.Dunks);
  if (p.OffensiveReboundPctBase > 0)
    g.SetFigure(r, 30, double(l.OffensiveRebounds) / p.OffensiveReboundPctBase * 100, kTenths);
  if (p.DefensiveReboundPctBase > 0)
    g.SetFigure(r, 31, double(l.DefensiveRebounds()) / p.DefensiveReboundPctBase * 100, kTenths);
  g.SetFigure(r, 35, MvpScore(x, league), kTenths);
  if (replay && rp.Games >= mg) {
    const double off = p.OffensiveReboundPctBase == 0 ? 0.0 : double(rp.OffensiveRebounds) / p.OffensiveReboundPctBase * 100;
    const double def = p.DefensiveReboundPctBase == 0
                           ? 0.0
                           : double(rp.DefensiveRebounds()) / p.DefensiveReboundPctBase * 100;
    g.SetFigure(r, 36, off, kBareTenths);
    g.SetFigure(r, 37, def, kBareTenths);
  }
}

struct StatHeader {
  int col;
  std::string_view text;
};
// Only the Stat grids get headings from here.
constexpr StatHeader kStatHeaders[] = {{1, "  G"},   {2, "GS"},    {3, "Min"},   {4, "FGM"}, {5, "FGA"},
                                       {7, " F3M"},  {8, " F3A"},  {10, " FTM"}, {11, " FTA"}, {22, "  Pts"},
                                       {23, " Avg"}};

}  // namespace

LeaderBoardGrids LoadLeaderBoards(const League& league, const Settings& settings, Top40Record top40) {
  LeaderBoardGrids out;
  out.Top40Performances = std::move(top40);
  // Four periods of 12 minutes make 48; this is the length the per-game-length figures are scaled
  // to.
  out.GameMinutes = int(league.RulesRecord.MinutesPerPeriod) * int(league.RulesRecord.PeriodsPerGame);

  // Entry 0 is unused, and a stored count larger than the table is cut to the records that are
  // there. An empty table gives 0 and grids without rows.
  const int count = std::max(0, std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1));
  int rows = 0;
  for (int i = 1; i <= count; ++i)
    if (HasRow(league.PlayerDatabase[static_cast<std::size_t>(i)].TeamNumber)) ++rows;
  for (int k = 1; k <= 2; ++k) {
    // One more than the players, for the heading row.
    for (LeaderGrid& g : out.Grids[static_cast<std::size_t>(k)]) g.Reset(rows + 1);
    LeaderGrid& stat = out.Grid(k, LeaderFamily::Stat);
    for (const StatHeader& h : kStatHeaders) stat.SetHeader(h.col, h.text);
    out.MinimumGames[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(rows) + 1, 0.0);
  }
  // These three lists go by the player's number in the database, not by his grid row.
  out.LeaderTeamAbbreviations.assign(static_cast<std::size_t>(count) + 1, std::string());
  out.LeaderBackColors.assign(static_cast<std::size_t>(count) + 1, 0);
  out.LeaderForeColors.assign(static_cast<std::size_t>(count) + 1, 0);

  // One rating object for the build: it adds up the league's 720 team slots once.
  const PlayerEfficiency efficiency(league);
  const TeamRecord& teamOne = league.TeamTable[1];

  for (int i = 1; i <= count; ++i) {
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(i)];
    if (!HasRow(p.TeamNumber)) continue;
    // The row is taken before either line is tested for games. A player without any therefore
    // leaves a gap, but the others keep one row number in both sets.
    const int r = ++out.LeaderRowCount;
    const bool combined = p.TeamNumber == kCombinedCareerTeam;
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(p.TeamNumber)];
    // A season year outside 1946 to 2100 falls back on the settings' year, so the league figures
    // still have a row to come from.
    const int eraYear = p.SeasonYear >= 1946 && p.SeasonYear <= 2100 ? p.SeasonYear : settings.EditionYear;
    const EraSeasonRecord& era = EraRow(league.ProEraTable, eraYear);
    // Filled when a line first needs the rating and used again for the other, so a player is rated
    // at most once.
    std::optional<PerValues> per;

    for (int k = 1; k <= 2; ++k) {
      const StatLine& s = p.Stats[static_cast<std::size_t>(k - 1)];
      // Passing over such a line here is what lets the column functions divide by games and
      // minutes.
      if (s.Games < 1 || s.Minutes < 1) continue;
      out.LeaderNoGames[static_cast<std::size_t>(k)] = 0;
      const std::size_t at = static_cast<std::size_t>(i);
      if (combined) {
        out.LeaderTeamAbbreviations[at].clear();
        out.LeaderForeColors[at] = 16777215;
        out.LeaderBackColors[at] = 0;
      } else {
        out.LeaderTeamAbbreviations[at] = team.Abbreviation;
        out.LeaderForeColors[at] = team.ForeColor;
        out.LeaderBackColors[at] = team.BackColor;
      }
      auto& grids = out.Grids[static_cast<std::size_t>(k)];
      // Every family gets the row, even those that will write no cell for this player, so a row
      // number leads to the same player in each grid.
      for (LeaderGrid& g : grids) g.AddPlayerRow(r, i);

      const TeamRecord& games = combined ? teamOne : team;
      // A real season of 82 games asks for 57.4, and a replay team that has played 41 for 28.7, so
      // 29 games qualify. Before the team's first game the minimum is 0.
      const double minimumGames = k == 1 ? 0.7 * era.Games : 0.7 * (games.Wins + games.Losses);
      out.MinimumGames[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] = minimumGames;
      const RowStep x{p, s, k, r, minimumGames, s.Games >= minimumGames, era, grids};

      StatColumns(x);
      if (x.qualifies) PerGameColumns(x, out.GameMinutes);
      ShotColumns(x);
      if (k == 2) HomeRoadColumns(x);
      if (x.qualifies) {
        const bool rated = double(s.Minutes) / s.Games >= 20;
        if (rated && !per) per = efficiency.Rate(p, kDatabasePlayerMode);
        // The pointer leads into the optional above and is valid for this call; it is null below
        // 20 minutes a game, which leaves the rating cell empty.
        QualifiedMiscColumns(x, {league, out.GameMinutes, rated ? &*per : nullptr});
      }
      CounterMiscColumns(x, league);
    }
  }
  return out;
}

// The reference points into the object the session holds, so it must not be used after the session
// has dropped or replaced that object.
const LeaderBoardGrids& LoadLeaderBoards(Session& session) {
  // Both the flag and the grids are needed, so clearing the flag is enough to have them built anew
  // on the next call.
  if (session.app.LeaderBoardsLoaded == 1 && session.leaderBoards) return *session.leaderBoards;
  Top40Record top40 = LoadTop40Performances(session.league.LeagueFolder);
  auto grids = std::make_shared<const LeaderBoardGrids>(LoadLeaderBoards(session.league, session.settings, std::move(top40)));
  // Stored only once the build has finished, with the flag set last: an exception on the way
  // leaves the session's earlier grids and flag as they were.
  session.leaderBoards = grids;
  session.app.LeaderBoardsLoaded = 1;
  return *grids;
}

}  // namespace zo
