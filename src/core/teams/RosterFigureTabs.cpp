// The player tabs of derived and gathered figures: "Special", "Highs" and "Career".
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/Session.h"
#include "teams/PlayerCareer.h"
#include "teams/PlayerLookup.h"
#include "teams/RosterTabs.h"

namespace zo {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Points or free throws per shot, points per minute; 0 without any.
double Ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

// Tendex: points less misses, half the missed free throws, plus rebounds, blocks and 1.25 for
// each assist and steal, less 1.25 a turnover and half a foul; per 48 minutes from 48 minutes
// on, the plain total below.
double Tendex(const StatLine& line) {
  double v = line.Points();
  v -= line.FieldGoalsAttempted - line.FieldGoalsMade;
  v -= (line.FreeThrowsAttempted - line.FreeThrowsMade) / 2.0;
  v += 1.25 * line.Assists;
  v -= 1.25 * line.Turnovers;
  v = line.Rebounds + v + line.Blocks + 1.25 * line.Steals;
  v -= line.PersonalFouls / 2.0;
  double games = line.Minutes / 48.0;
  if (games < 1) games = 1;
  return v / games;
}

}  // namespace

// ---- "Special": efficiency figures of the shown stat line ----

void SpecialHeader(RosterView& v, const RosterRowContext&) {
  SetRosterColumnCount(v, 12, 770);
  SetRosterColumn(v, 4, "Pos", 750);
  SetRosterColumn(v, 5, " Tendex", 770);
  SetRosterColumn(v, 6, "Effective%", 770);
  SetRosterColumn(v, 7, " Pts/FGA", 770);
  SetRosterColumn(v, 8, "    Two%", 770);
  SetRosterColumn(v, 9, "  FT Rate", 770);
  SetRosterColumn(v, 10, "    Pts/36", 770);
  SetRosterColumn(v, 11, "        PER", 770);
}

void SpecialRow(RosterRow& row, const RosterRowContext& c) {
  const PlayerRecord& p = *c.player;
  const StatLine& line = p.Stats[At(c.statLine - 1)];
  const double points = line.Points();
  const double fga = line.FieldGoalsAttempted;
  SetRosterCell(row, 4, c.position);
  SetRosterCell(row, 5, Format(Tendex(line), "#0.0"));
  SetRosterCell(row, 6, PercentageText(line.ThreesMade * 0.5 + line.FieldGoalsMade, fga));
  SetRosterCell(row, 7, Format(Ratio(points, fga), "#.000"));
  SetRosterCell(row, 8, PercentageText(line.FieldGoalsMade - line.ThreesMade, fga - line.ThreesAttempted));
  SetRosterCell(row, 9, Format(Ratio(line.FreeThrowsAttempted, fga) * 100, "##0.0"));
  SetRosterCell(row, 10, Format(Ratio(points, line.Minutes) * 36, "##0.0"));
  const PerValues per = c.Efficiency().Rate(p, "PLAYER");
  SetRosterCell(row, 11, Format(per[At(c.statLine)], "#0.0"));
}

// ---- "Highs": single-game highs of the replay season ----

void HighsHeader(RosterView& v, const RosterRowContext&) {
  v.columns[2].width = 1800;
  SetRosterColumnCount(v, 19, 480);
  SetRosterColumn(v, 4, "Pos", 750);
  const char* const captions[] = {"   Min", "  FGM", "   FGA", "  F3M",  "   F3A",  "  FTM",    "   FTA",
                                  "OReb",   "   Reb", "    Ast", "      St", "      Bk", "      To", "    Pts"};
  for (int k = 0; k < 14; ++k) SetRosterColumn(v, 5 + k, captions[k], 480);
}

void HighsRow(RosterRow& row, const RosterRowContext& c) {
  const PlayerRecord& p = *c.player;
  SetRosterCell(row, 4, c.position);
  // Highs of a season he has not played in yet are leftovers: nothing shows.
  if (p.Stats[1].Games < 1) return;
  const StatLine& h = p.HighStats[1];
  const int highs[] = {h.Minutes,           h.FieldGoalsMade,      h.FieldGoalsAttempted, h.ThreesMade,
                       h.ThreesAttempted,   h.FreeThrowsMade,      h.FreeThrowsAttempted, h.OffensiveRebounds,
                       h.Rebounds,          h.Assists,             h.Steals,              h.Blocks,
                       h.Turnovers,         p.HighPoints[1]};
  for (int k = 0; k < 14; ++k) SetRosterCell(row, 5 + k, CStr(highs[k]));
}

// ---- "Career": totals and averages from the current encyclopedia ----

void CareerHeader(RosterView& v, const RosterRowContext&) {
  SetRosterColumnCount(v, 20, 420);
  v.columns[2].caption = "Roster";
  SetRosterColumn(v, 4, "Pos", 725);
  // The unnamed columns hold the per-game figure of the column to their left.
  const char* const captions[] = {"     G", " Reb", "", "  Ast", "", "   Bk", "", "    St",
                                  "",       "    To", "", "    Pf", "", "   Pts", "  Avg"};
  for (int k = 0; k < 15; ++k) {
    const std::string caption = captions[k];
    if (caption.empty()) SetRosterColumn(v, 5 + k, "", 420);
    else SetRosterColumn(v, 5 + k, "   " + caption, 475);
  }
}

void CareerRow(RosterRow& row, const RosterRowContext& c) {
  SetRosterCell(row, 4, c.position);
  const auto& index = c.s.frontPage.EncyclopediaIndex;
  if (c.s.league.RulesRecord.DisplayCareerStats != 1 || index.empty()) return;
  const std::string name = EncyclopediaFile(c.s.settings);
  if (name.empty()) return;
  const CareerSums career = CareerTotals(index, SafePathInFolder(DataRoot(), name), *c.player);
  if (career.Games <= 0) return;
  const double games = static_cast<double>(career.Games);
  const long long counts[] = {career.Rebounds, career.Assists,       career.Blocks, career.Steals,
                              career.Turnovers, career.PersonalFouls, career.Points()};
  SetRosterCell(row, 5, CStr(career.Games));
  for (int k = 0; k < 7; ++k) {
    SetRosterCell(row, 6 + 2 * k, CStr(counts[k]));
    SetRosterCell(row, 7 + 2 * k, Format(counts[k] / games, "#0.0"));
  }
}

}  // namespace zo
