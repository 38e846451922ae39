// The front page's League Analysis view: the league's heading, its per-game averages, its
// shooting, its game results and its players by position, from the team table, the rosters
// and the player records in memory and the results the front page's rebuild loaded.
// Nothing is loaded or changed.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/LeaderPanel.h"
#include "app/LeaderPanelCells.h"
#include "data/League.h"
#include "data/NumText.h"

namespace zo {

namespace {

using panel::Cell;
using panel::Round;
using panel::Share;

// Wins, margins and games over a count of games or wins; 0 without any.
double Quotient(long long a, long long b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0; }

// The league's totals over its teams' own replay-season lines, and the field goals of the
// road and home lines of the players on its rosters.
struct LeagueTotals {
  // Whole counts are summed here and divided only when drawn, so each average is pooled over the
  // league and no rounding builds up from team to team.
  long long Games = 0, Points = 0, FieldGoalsMade = 0, FieldGoalsAttempted = 0, ThreesMade = 0, ThreesAttempted = 0,
            FreeThrowsMade = 0, FreeThrowsAttempted = 0, Rebounds = 0, OffensiveRebounds = 0, Assists = 0,
            Turnovers = 0, Steals = 0, Blocks = 0, PersonalFouls = 0;
  // Summed from players' lines, not from the teams' lines as the fields above are, so road plus
  // home need not equal FieldGoalsMade.
  long long RoadFieldGoalsAttempted = 0, RoadFieldGoalsMade = 0, HomeFieldGoalsAttempted = 0, HomeFieldGoalsMade = 0;
};

// Walks the team slots once and reads two sources for each: the roster's players for the road and
// home split, the team's own line for everything else.
LeagueTotals GatherTotals(const League& league) {
  LeagueTotals t;
  for (int team = 1; team <= kLeagueTeamSlots; ++team) {
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(team)];
    // Skips the roster as well as the line, so a team out of the league adds to neither source.
    if (r.InLeague != 1) continue;
    // A slot counts only for a player who plays for the team.
    for (const std::int16_t index : r.Roster) {
      // An empty slot holds 0, and a number past the loaded players has no record; both must be
      // passed over before the table is indexed.
      if (index < 1 || index >= static_cast<int>(league.PlayerDatabase.size())) continue;
      const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(index)];
      // A player has one TeamNumber, so a stale slot on another team's roster can't count him a
      // second time.
      if (p.TeamNumber != team) continue;
      t.RoadFieldGoalsAttempted += p.RoadStats[1].FieldGoalsAttempted;
      t.RoadFieldGoalsMade += p.RoadStats[1].FieldGoalsMade;
      t.HomeFieldGoalsAttempted += p.HomeStats[1].FieldGoalsAttempted;
      t.HomeFieldGoalsMade += p.HomeStats[1].FieldGoalsMade;
    }
    // The team's line is index 0 while the players' lines above are index 1: the two records place
    // the replay season differently.
    const StatLine& s = r.Stats[0];
    // Counts team games, not games played: a game between two league teams adds 2. Thirty teams of
    // 82 games give 2460, so points divided by it are one team's points in one game.
    t.Games += r.Wins + r.Losses;
    t.Points += s.Points();
    t.FieldGoalsMade += s.FieldGoalsMade;
    t.FieldGoalsAttempted += s.FieldGoalsAttempted;
    t.ThreesMade += s.ThreesMade;
    t.ThreesAttempted += s.ThreesAttempted;
    t.FreeThrowsMade += s.FreeThrowsMade;
    t.FreeThrowsAttempted += s.FreeThrowsAttempted;
    t.Rebounds += s.Rebounds;
    t.OffensiveRebounds += s.OffensiveRebounds;
    t.Assists += s.Assists;
    t.Turnovers += s.Turnovers;
    t.Steals += s.Steals;
    t.Blocks += s.Blocks;
    t.PersonalFouls += s.PersonalFouls;
  }
  return t;
}

// The players' replay-season figures by primary position 1..5 ([0] unused): every player of a
// team number 1..720, whatever his games or minutes. Shot kinds as the shot counters hold
// them: 0 inside, 1 outside, 2 three (play), 3 drive, 4 fastbreak (two), 5 offensive rebound
// (two), 6 fastbreak (three), 7 offensive rebound (three).
struct PositionTotals {
  using Sums = std::array<long long, 6>;
  // Each array is indexed by position, so [0] stays 0 and the loops run from 1.
  Sums Minutes{}, FieldGoalsAttempted{}, FieldGoalsMade{}, ThreesAttempted{}, ThreesMade{}, FreeThrowsAttempted{},
      FreeThrowsMade{}, TwosMade{}, Rebounds{}, Assists{}, Blocks{}, Steals{}, Turnovers{}, PersonalFouls{};
  // The shot kind comes first, then the position: ShotsMade[kDrive][2] is the drives made at
  // position 2.
  std::array<Sums, 8> ShotAttempts{}, ShotsMade{};
  // Game lengths worked out from minutes, hence fractions, not games counted.
  std::array<double, 6> Games{};
};

// The values are offsets into a player's shot counters, so their order must stay that of the
// counters.
enum ShotKind : int { kInside = 0, kOutside, kThreePlay, kDrive, kFastbreak2, kOffRebound2, kFastbreak3, kOffRebound3 };

// Reads the player table straight through, without rosters or the InLeague test, so its sums need
// not match those of GatherTotals.
PositionTotals GatherPositions(const League& league) {
  PositionTotals t;
  // Record 0 is not a player, so the last index is the size less 1. An empty table gives -1 and
  // the loop does not run.
  const int count = std::min(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  for (int r = 1; r <= count; ++r) {
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(r)];
    if (p.TeamNumber < 1 || p.TeamNumber > kLeagueTeamSlots) continue;
    // The position is used as an index below, so one outside 1..5 must be dropped here.
    if (p.PrimaryPosition < 1 || p.PrimaryPosition > 5) continue;
    const std::size_t at = p.PrimaryPosition;
    const StatLine& s = p.Stats[1];
    t.Minutes[at] += s.Minutes;
    t.FieldGoalsAttempted[at] += s.FieldGoalsAttempted;
    t.FieldGoalsMade[at] += s.FieldGoalsMade;
    t.ThreesAttempted[at] += s.ThreesAttempted;
    t.ThreesMade[at] += s.ThreesMade;
    t.FreeThrowsAttempted[at] += s.FreeThrowsAttempted;
    t.FreeThrowsMade[at] += s.FreeThrowsMade;
    // Field goals include the threes: 10 made with 3 threes adds 7 twos.
    t.TwosMade[at] += s.FieldGoalsMade - s.ThreesMade;
    t.Rebounds[at] += s.Rebounds;
    t.Assists[at] += s.Assists;
    t.Blocks[at] += s.Blocks;
    t.Steals[at] += s.Steals;
    t.Turnovers[at] += s.Turnovers;
    t.PersonalFouls[at] += s.PersonalFouls;
    for (std::size_t k = 0; k < 8; ++k) {
      // One row holds both counts, the attempts at 0..7 and the makes 8 places on in the same
      // order: drives tried are at 3, drives made at 11.
      t.ShotAttempts[k][at] += p.ShotCounts[0][k];
      t.ShotsMade[k][at] += p.ShotCounts[0][k + 8];
    }
  }
  // Both lengths are held to at least 1, as they are divisors below.
  const int periods = std::max<int>(1, league.RulesRecord.PeriodsPerGame);
  const int minutes = std::max<int>(1, league.RulesRecord.MinutesPerPeriod);
  // With 4 periods of 12 minutes, 4800 minutes at a position make 100 games.
  for (std::size_t p = 1; p <= 5; ++p) t.Games[p] = static_cast<double>(t.Minutes[p]) / periods / minutes;
  return t;
}

// A title row: one centred cell, white on black, regular weight.
void TitleRow(LeaderPanelModel& m, const char* caption, double w) {
  Cell(m, caption, Share(0.24, w, 7), 2);
  LeaderPanelModel::Header(m.Current());
  // Must follow Header, so that the regular weight stands whatever Header has set.
  m.Current().Bold = false;
  m.Place(m.LayoutLeft, m.LayoutTop);
  m.RowAdvance();
}

// The caption is placed before the value cell is taken, because the value is set beside it; the
// row advances only when both are down.
void DataRow(LeaderPanelModel& m, std::string caption, std::string value, double captionWidth, double valueWidth) {
  Cell(m, std::move(caption), captionWidth, 0);
  m.Place(m.LayoutLeft, m.LayoutTop);
  Cell(m, std::move(value), valueWidth, 1);
  m.PlaceBeside();
  m.RowAdvance();
}

// A new column's first row, level with the first row under the heading.
void StartColumn(LeaderPanelModel& m, double left) {
  m.LayoutLeft = Round(left);
  // Measured from the heading cell, so the heading must be drawn before any column starts. A
  // heading at 45 with height 300 gives 450 + 45 - 6 = 489.
  m.LayoutTop = Round(1.5 * m.Cell(1).Height + m.Cell(1).Top - 6);
}

// A row of the position tables: its caption, five position cells and the pooled average.
void PositionRow(LeaderPanelModel& m, std::string caption, double w, const std::array<std::string, 6>& values) {
  // Leaves the row advance to the caller, which picks a plain one or one with a gap. The average
  // sits in values[0] but is drawn last.
  Cell(m, std::move(caption), Share(0.18, w, 7), 0);
  m.LayoutLeft = 45;
  m.Place(m.LayoutLeft, m.LayoutTop);
  for (std::size_t p = 1; p <= 5; ++p) {
    Cell(m, values[p], Share(0.07, w, 7), 1);
    m.PlaceBeside();
  }
  Cell(m, values[0], Share(0.11, w, 7), 1);
  m.PlaceBeside();
}

// The row advance with a gap of 0.3 of a row after it.
void GapAdvance(LeaderPanelModel& m) {
  const PanelCell& c = m.Current();
  // A last cell at 1000 with height 300 puts the next row at 1000 + 300 - 6 + 90 = 1384.
  m.LayoutTop = Round(c.Top + c.Height - 6 + 0.3 * c.Height);
}

// Draws a header row and two tables from one gathering of the players: seven figures per game,
// then twelve success rates.
void DrawByPosition(LeaderPanelModel& m, const League& league, double w, double panelHeight) {
  const PositionTotals t = GatherPositions(league);
  // Four periods of 12 minutes give "/48", so a caption reads " Points/48".
  const std::string suffix =
      "/" + CStr(static_cast<int>(league.RulesRecord.PeriodsPerGame) * league.RulesRecord.MinutesPerPeriod);

  m.LayoutLeft = 45;
  // The top is a share of the panel's height and doesn't follow from where the columns above
  // ended.
  m.LayoutTop = Round(0.45 * panelHeight);
  Cell(m, " By Position", Share(0.18, w, 7), 0);
  LeaderPanelModel::Header(m.Current());
  m.Current().Bold = false;
  m.Place(m.LayoutLeft, m.LayoutTop);
  auto headerCell = [&m](std::string caption, double width) {
    Cell(m, std::move(caption), width, 1);
    LeaderPanelModel::Header(m.Current());
    m.Current().Bold = false;
    m.PlaceBeside();
  };
  // These widths, and the average's, must match those in PositionRow or the headers leave their
  // columns.
  for (std::size_t p = 1; p <= 5; ++p) headerCell(league.PositionAbbreviations[p] + " ", Share(0.07, w, 7));
  headerCell("Average ", Share(0.11, w, 7));
  m.RowAdvance();

  // Per game length of playing time; the average pools the five positions.
  using Sums = PositionTotals::Sums;
  Sums points{};
  // Threes are taken from the three shot kinds worth 3, not from ThreesMade. 100 twos, 40 such
  // threes and 50 free throws make 200 + 120 + 50 = 370.
  for (std::size_t p = 1; p <= 5; ++p)
    points[p] = 2 * t.TwosMade[p] +
                3 * (t.ShotsMade[kThreePlay][p] + t.ShotsMade[kOffRebound3][p] + t.ShotsMade[kFastbreak3][p]) +
                t.FreeThrowsMade[p];
  const std::pair<const char*, const Sums*> perGame[] = {{" Points", &points},         {" Rebounds", &t.Rebounds},
                                                         {" Assists", &t.Assists},       {" Blocks", &t.Blocks},
                                                         {" Steals", &t.Steals},         {" Turnovers", &t.Turnovers},
                                                         {" Personal Fouls", &t.PersonalFouls}};
  for (std::size_t row = 0; row < std::size(perGame); ++row) {
    const Sums& s = *perGame[row].second;
    std::array<std::string, 6> values;
    long long total = 0;
    double games = 0;
    for (std::size_t p = 1; p <= 5; ++p) {
      values[p] = Format(PerGame(s[p], t.Games[p]), "##.0") + " ";
      total += s[p];
      games += t.Games[p];
    }
    // 200 points in 10 games and 50 in 5 average 250 / 15 = 16.7, not the 15.0 midway between 20.0
    // and 10.0.
    values[0] = Format(PerGame(total, games), "#0.0") + "   ";
    PositionRow(m, perGame[row].first + suffix, w, values);
    if (row + 1 < std::size(perGame))
      m.RowAdvance();
    else
      GapAdvance(m);
  }

  // Success rates: made over tried, the average of the five positions pooled.
  Sums twosTried{};
  for (std::size_t p = 1; p <= 5; ++p) twosTried[p] = t.FieldGoalsAttempted[p] - t.ThreesAttempted[p];
  struct Rate {
    const char* caption;
    const Sums* made;
    const Sums* tried;
  };
  // The first four rows come from the stat lines, the other eight from the shot counters. The gap
  // below depends on this order.
  const Rate rates[] = {{" Field Goal%", &t.FieldGoalsMade, &t.FieldGoalsAttempted},
                        {" Two Point%", &t.TwosMade, &twosTried},
                        {" Three Point%", &t.ThreesMade, &t.ThreesAttempted},
                        {" Free Throw%", &t.FreeThrowsMade, &t.FreeThrowsAttempted},
                        {" Off Rebound(2)%", &t.ShotsMade[kOffRebound2], &t.ShotAttempts[kOffRebound2]},
                        {" Off Rebound(3)%", &t.ShotsMade[kOffRebound3], &t.ShotAttempts[kOffRebound3]},
                        {" Inside%", &t.ShotsMade[kInside], &t.ShotAttempts[kInside]},
                        {" Outside%", &t.ShotsMade[kOutside], &t.ShotAttempts[kOutside]},
                        {" Three(Play)%", &t.ShotsMade[kThreePlay], &t.ShotAttempts[kThreePlay]},
                        {" Drive%", &t.ShotsMade[kDrive], &t.ShotAttempts[kDrive]},
                        {" Fastbreak(2)%", &t.ShotsMade[kFastbreak2], &t.ShotAttempts[kFastbreak2]},
                        {" Fastbreak(3)%", &t.ShotsMade[kFastbreak3], &t.ShotAttempts[kFastbreak3]}};
  for (std::size_t row = 0; row < std::size(rates); ++row) {
    const Rate& r = rates[row];
    std::array<std::string, 6> values;
    long long made = 0, tried = 0;
    for (std::size_t p = 1; p <= 5; ++p) {
      values[p] = PercentageText((*r.made)[p], (*r.tried)[p]) + " ";
      made += (*r.made)[p];
      tried += (*r.tried)[p];
    }
    values[0] = PercentageText(made, tried) + "   ";
    PositionRow(m, r.caption, w, values);
    // Row 3 is the free throws, the last of the stat line rates; the final row needs no advance,
    // as nothing follows it.
    if (row == 3)
      GapAdvance(m);
    else if (row + 1 < std::size(rates))
      m.RowAdvance();
  }
}

}  // namespace

// Draws the heading, three columns side by side and the position tables. The heading has to be the
// first cell taken, since StartColumn reads its place back.
LeaderPanelModel DisplayLeagueAnalysis(const League& league, const PanelGeometry& g) {
  LeaderPanelModel m;
  const double w = g.W;
  m.LayoutTop = 45;
  m.LayoutLeft = 45;
  // The left margin is taken off both sides, so LayoutLeft must be set first: a W of 10000 leaves
  // 9910.
  Cell(m, Trim(league.RulesRecord.LeagueName) + " League Analysis", Share(1, w, 2 * m.LayoutLeft), 2);
  LeaderPanelModel::Header(m.Current());
  m.Place(m.LayoutLeft, m.LayoutTop);
  m.HeadingAdvance();

  const int games = std::min(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  // Ends with the heading and one line of text; past this point games is at least 1 and can be
  // divided by.
  if (games < 1) {
    Cell(m, "No Games Played", Share(0.2, w), 2).Bold = true;
    m.Place(m.LayoutLeft, m.LayoutTop);
    return m;
  }
  const LeagueTotals t = GatherTotals(league);

  // Per game: what one team makes in one game on the league's average.
  TitleRow(m, "Per Game", w);
  const std::pair<const char*, long long> perGame[] = {
      {" Points", t.Points},
      {" Field Goals Made", t.FieldGoalsMade},
      {" Field Goal Attempts", t.FieldGoalsAttempted},
      {" Three Pointers Made", t.ThreesMade},
      {" Three Point Attempts", t.ThreesAttempted},
      {" Free Throws Made", t.FreeThrowsMade},
      {" Free Throw Attempts", t.FreeThrowsAttempted},
      {" Rebounds", t.Rebounds},
      {" Offensive Rebounds", t.OffensiveRebounds},
      {" Assists", t.Assists},
      {" Turnovers", t.Turnovers},
      {" Steals", t.Steals},
      {" Blocked Shots", t.Blocks},
      {" Personal Fouls", t.PersonalFouls}};
  for (const auto& [caption, total] : perGame)
    DataRow(m, caption, Format(PerGame(total, t.Games), "##0.0") + " ", Share(0.17, w), Share(0.07, w, 7));

  StartColumn(m, 0.25 * w);
  TitleRow(m, "Shooting", w);
  // Two pointers are what is left without the threes: 4000 of 8800 field goals with 1000 of 2800
  // threes leave 3000 of 6000.
  const std::pair<const char*, double> shooting[] = {
      {" Field Goals", Percentage(t.FieldGoalsMade, t.FieldGoalsAttempted)},
      {" Two Pointers", Percentage(t.FieldGoalsMade - t.ThreesMade, t.FieldGoalsAttempted - t.ThreesAttempted)},
      {" Three Pointers", Percentage(t.ThreesMade, t.ThreesAttempted)},
      {" Free Throws", Percentage(t.FreeThrowsMade, t.FreeThrowsAttempted)},
      {" Road", Percentage(t.RoadFieldGoalsMade, t.RoadFieldGoalsAttempted)},
      {" Home", Percentage(t.HomeFieldGoalsMade, t.HomeFieldGoalsAttempted)}};
  for (const auto& [caption, value] : shooting)
    DataRow(m, caption, Format(value, "#.000") + " ", Share(0.17, w), Share(0.07, w, 7));

  // Game results: a tie is no home win, counts against the road margin's divisor and, with a
  // margin of 0, falls in "30+".
  long long homeWins = 0, margins = 0, homeMargins = 0, roadMargins = 0;
  std::array<long long, 6> ranges{};
  for (int r = 1; r <= games; ++r) {
    const ScheduleGameRecord& game = league.ScoresTable[static_cast<std::size_t>(r)];
    // The road team's score is first, the home team's second.
    const int v = game.Scores[0], h = game.Scores[1];
    const int margin = std::abs(v - h);
    margins += margin;
    // Home wins by 10 and 4 and a road win by 6 give margins of 20 over 3 games, a home margin of
    // 14 / 2 = 7.0 and a road margin of 6 / 1 = 6.0.
    if (h > v) ++homeWins, homeMargins += h - v;
    if (v > h) roadMargins += v - h;
    const int range = margin >= 1 && margin <= 3     ? 0
                      : margin >= 4 && margin <= 6   ? 1
                      : margin >= 7 && margin <= 9   ? 2
                      : margin >= 10 && margin <= 19 ? 3
                      : margin >= 20 && margin <= 29 ? 4
                                                     : 5;
    ++ranges[static_cast<std::size_t>(range)];
  }
  StartColumn(m, 0.497 * w);
  TitleRow(m, "Game Results", w);
  DataRow(m, " Home Winning%", Format(Quotient(homeWins, games), "#.000") + " ", Share(0.17, w), Share(0.07, w, 7));
  DataRow(m, " Winning Margin", Format(Quotient(margins, games), "##.0") + " ", Share(0.17, w), Share(0.07, w, 7));
  // A league without a home win divides by 0 here, which Quotient turns into 0.
  DataRow(m, " Home Margin", Format(Quotient(homeMargins, homeWins), "##.0") + " ", Share(0.17, w), Share(0.07, w, 7));
  DataRow(m, " Road Margin", Format(Quotient(roadMargins, games - homeWins), "##.0") + " ", Share(0.17, w),
          Share(0.07, w, 7));
  static const char* const kRanges[] = {"1-3", "4-6", "7-9", "10-19", "20-29", "30+"};
  // Each share is rounded by itself, so the six need not add up to 100: three ranges with a third
  // of the games each show 33%.
  for (std::size_t k = 0; k < 6; ++k)
    DataRow(m, std::string(" Winning Margin: ") + kRanges[k], Format(100.0 * Quotient(ranges[k], games), "###") + "% ",
            Share(0.18, w), Share(0.06, w, 7));
  DrawByPosition(m, league, w, g.PanelHeight);
  return m;
}

}  // namespace zo
