// The front page's League Analysis view: the league's heading, its per-game averages, its
// shooting and its game results, from the team table, the rosters and the player records
// in memory and the results the front page's rebuild loaded. Nothing is loaded or changed.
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

double Quotient(long long a, long long b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0; }

// The league's totals over its teams' own replay-season lines, and the field goals of the
// road and home lines of the players on its rosters.
struct LeagueTotals {
  long long Games = 0, Points = 0, FieldGoalsMade = 0, FieldGoalsAttempted = 0, ThreesMade = 0, ThreesAttempted = 0,
            FreeThrowsMade = 0, FreeThrowsAttempted = 0, Rebounds = 0, OffensiveRebounds = 0, Assists = 0,
            Turnovers = 0, Steals = 0, Blocks = 0, PersonalFouls = 0;
  long long RoadFieldGoalsAttempted = 0, RoadFieldGoalsMade = 0, HomeFieldGoalsAttempted = 0, HomeFieldGoalsMade = 0;
};

LeagueTotals GatherTotals(const League& league) {
  LeagueTotals t;
  for (int team = 1; team <= kLeagueTeamSlots; ++team) {
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(team)];
    if (r.InLeague != 1) continue;
    // A slot counts only for a player who plays for the team.
    for (const std::int16_t index : r.Roster) {
      if (index < 1 || index >= static_cast<int>(league.PlayerDatabase.size())) continue;
      const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(index)];
      if (p.TeamNumber != team) continue;
      t.RoadFieldGoalsAttempted += p.RoadStats[1].FieldGoalsAttempted;
      t.RoadFieldGoalsMade += p.RoadStats[1].FieldGoalsMade;
      t.HomeFieldGoalsAttempted += p.HomeStats[1].FieldGoalsAttempted;
      t.HomeFieldGoalsMade += p.HomeStats[1].FieldGoalsMade;
    }
    const StatLine& s = r.Stats[0];
    t.Games += r.Wins + r.Losses;
    t.Points += 2 * s.FieldGoalsMade + s.FreeThrowsMade + s.ThreesMade;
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

// A title row: one centred cell, white on black, regular weight.
void TitleRow(LeaderPanelModel& m, const char* caption, double w) {
  Cell(m, caption, Share(0.24, w, 7), 2);
  LeaderPanelModel::Header(m.Current());
  m.Current().Bold = false;
  m.Place(m.LayoutLeft, m.LayoutTop);
  m.RowAdvance();
}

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
  m.LayoutTop = Round(1.5 * m.Cell(1).Height + m.Cell(1).Top - 6);
}

}  // namespace

LeaderPanelModel DisplayLeagueAnalysis(const League& league, const PanelGeometry& g) {
  LeaderPanelModel m;
  const double w = g.W;
  m.LayoutTop = 45;
  m.LayoutLeft = 45;
  Cell(m, Trim(league.RulesRecord.LeagueName) + " League Analysis", Share(1, w, 2 * m.LayoutLeft), 2);
  LeaderPanelModel::Header(m.Current());
  m.Place(m.LayoutLeft, m.LayoutTop);
  m.HeadingAdvance();

  const int games = std::min(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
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
    DataRow(m, caption, Format(Quotient(total, t.Games), "##0.0") + " ", Share(0.17, w), Share(0.07, w, 7));

  StartColumn(m, 0.25 * w);
  TitleRow(m, "Shooting", w);
  const std::pair<const char*, double> shooting[] = {
      {" Field Goals", Quotient(t.FieldGoalsMade, t.FieldGoalsAttempted)},
      {" Two Pointers", Quotient(t.FieldGoalsMade - t.ThreesMade, t.FieldGoalsAttempted - t.ThreesAttempted)},
      {" Three Pointers", Quotient(t.ThreesMade, t.ThreesAttempted)},
      {" Free Throws", Quotient(t.FreeThrowsMade, t.FreeThrowsAttempted)},
      {" Road", Quotient(t.RoadFieldGoalsMade, t.RoadFieldGoalsAttempted)},
      {" Home", Quotient(t.HomeFieldGoalsMade, t.HomeFieldGoalsAttempted)}};
  for (const auto& [caption, value] : shooting)
    DataRow(m, caption, Format(value, "#.000") + " ", Share(0.17, w), Share(0.07, w, 7));

  // Game results: a tie is no home win, counts against the road margin's divisor and, with a
  // margin of 0, falls in "30+".
  long long homeWins = 0, margins = 0, homeMargins = 0, roadMargins = 0;
  std::array<long long, 6> ranges{};
  for (int r = 1; r <= games; ++r) {
    const ScheduleGameRecord& game = league.ScoresTable[static_cast<std::size_t>(r)];
    const int v = game.Scores[0], h = game.Scores[1];
    const int margin = std::abs(v - h);
    margins += margin;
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
  DataRow(m, " Home Margin", Format(Quotient(homeMargins, homeWins), "##.0") + " ", Share(0.17, w), Share(0.07, w, 7));
  DataRow(m, " Road Margin", Format(Quotient(roadMargins, games - homeWins), "##.0") + " ", Share(0.17, w),
          Share(0.07, w, 7));
  static const char* const kRanges[] = {"1-3", "4-6", "7-9", "10-19", "20-29", "30+"};
  for (std::size_t k = 0; k < 6; ++k)
    DataRow(m, std::string(" Winning Margin: ") + kRanges[k], Format(100.0 * Quotient(ranges[k], games), "###") + "% ",
            Share(0.18, w), Share(0.06, w, 7));
  // Not built yet: the by-position tables and the success rates by shot and play type.
  return m;
}

}  // namespace zo
