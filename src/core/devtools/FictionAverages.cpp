/*
 * Builds a text report that sets the totals of the league's regular players against one season's
 * era row. Gather makes the single pass over the player database and fills one set of totals per
 * position and per age; the three sections then turn those totals into lines through one shared
 * writer. A zero divisor in Div travels on as NaN until F prints it as n/a. Section2 changes the
 * age totals while it prints, so they are gathered anew for each report.
 */
#include "devtools/FictionAverages.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/ReportFile.h"

namespace zo {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// A zero divisor gives NaN, and a NaN operand stays NaN through further divisions, so nested calls
// need no checks of their own before F formats the result.
double Div(double a, double b) { return b == 0 ? kNoValue : a / b; }

constexpr int kMeasures = 14;
// The unscoped values double as array indexes, so kMeasures has to equal their number. A new
// measure also needs its entry in LeagueValues and its case in TotalsValue and CandidateRatio,
// where PfM is handled by the default branch.
enum Measure { FgaM, ThreeShare, F2aM, F3aM, FtaM, TwoPct, ThreePct, FtPct, AstM, RebM, ToM, StM, BkM, PfM };

struct AverageTotals {
  std::int64_t Count = 0, AgeTotal = 0, WeightTotal = 0, HeightFeetTotal = 0, HeightInchesTotal = 0;
  std::int64_t Games = 0, Minutes = 0, Fga = 0, Fgm = 0, Tpa = 0, Tpm = 0, Fta = 0, Ftm = 0, Reb = 0, Ast = 0, St = 0,
               Blk = 0, To = 0, Pf = 0;
  std::array<double, kMeasures> LowRatio{}, HighRatio{};

  void AddStats(const StatLine& l) {
    Count += 1;
    Games += l.Games;
    Minutes += l.Minutes;
    Fga += l.FieldGoalsAttempted;
    Fgm += l.FieldGoalsMade;
    Tpa += l.ThreesAttempted;
    Tpm += l.ThreesMade;
    Fta += l.FreeThrowsAttempted;
    Ftm += l.FreeThrowsMade;
    Reb += l.Rebounds;
    Ast += l.Assists;
    St += l.Steals;
    Blk += l.Blocks;
    To += l.Turnovers;
    Pf += l.PersonalFouls;
  }
};

double D(std::int64_t v) { return static_cast<double>(v); }

// L(x): an era per-game team value per player-minute.
double PerMinute(double x) { return x / 48.5 / 5; }

// The league value of each measure as section 1 and the ranges' averages take it.
std::array<double, kMeasures> LeagueValues(const EraSeasonRecord& e) {
  // Team figures per game become one player's rate per minute: 97 attempts give 97 / 48.5 / 5 =
  // 0.4. Shares and percentages go through Div, so an era row without threes gives NaN for
  // ThreePct.
  std::array<double, kMeasures> v{};
  v[FgaM] = PerMinute(e.Fga);
  v[ThreeShare] = Div(e.ThreesAttempted, e.Fga);
  v[F2aM] = PerMinute(static_cast<double>(e.Fga) - e.ThreesAttempted);
  v[F3aM] = PerMinute(e.ThreesAttempted);
  v[FtaM] = PerMinute(e.Fta);
  v[TwoPct] = Div(static_cast<double>(e.Fgm) - e.ThreesMade, static_cast<double>(e.Fga) - e.ThreesAttempted);
  v[ThreePct] = Div(e.ThreesMade, e.ThreesAttempted);
  v[FtPct] = Div(e.Ftm, e.Fta);
  v[AstM] = PerMinute(e.Assists);
  v[RebM] = PerMinute(e.Rebounds);
  v[ToM] = PerMinute(e.Turnovers);
  v[StM] = PerMinute(e.Steals);
  v[BkM] = PerMinute(e.Blocks);
  v[PfM] = PerMinute(e.PersonalFouls);
  return v;
}

// A set of totals' value of a measure (section 1's formula).
double TotalsValue(const AverageTotals& t, int m) {
  // Divides sums rather than averaging the players' own ratios, so those who play or shoot more
  // weigh more: 10 of 20 and 100 of 400 together give 110 / 420 = 0.262, not the mean 0.375.
  switch (m) {
    case FgaM: return Div(D(t.Fga), D(t.Minutes));
    case ThreeShare: return Div(D(t.Tpa), D(t.Fga));
    case F2aM: return Div(D(t.Fga - t.Tpa), D(t.Minutes));
    case F3aM: return Div(D(t.Tpa), D(t.Minutes));
    case FtaM: return Div(D(t.Fta), D(t.Minutes));
    case TwoPct: return Div(D(t.Fgm - t.Tpm), D(t.Fga - t.Tpa));
    case ThreePct: return Div(D(t.Tpm), D(t.Tpa));
    case FtPct: return Div(D(t.Ftm), D(t.Fta));
    case AstM: return Div(D(t.Ast), D(t.Minutes));
    case RebM: return Div(D(t.Reb), D(t.Minutes));
    case ToM: return Div(D(t.To), D(t.Minutes));
    case StM: return Div(D(t.St), D(t.Minutes));
    case BkM: return Div(D(t.Blk), D(t.Minutes));
    default: return Div(D(t.Pf), D(t.Minutes));
  }
}

// A range candidate's ratio of a measure to the league (no value when the measure's condition
// does not hold or the league value is 0).
double CandidateRatio(const StatLine& l, int m, const EraSeasonRecord& e, const std::array<double, kMeasures>& league) {
  // Minutes can divide here without a check because Gather passes only players with at least 50
  // games and 10 minutes for each of games plus one, which is at least 510 minutes.
  const double min = l.Minutes, fga = l.FieldGoalsAttempted, fgm = l.FieldGoalsMade, tpa = l.ThreesAttempted,
               tpm = l.ThreesMade, fta = l.FreeThrowsAttempted, ftm = l.FreeThrowsMade;
  double player = 0, value = league[static_cast<std::size_t>(m)];
  switch (m) {
    case FgaM: player = fga / min; break;
    case ThreeShare: player = tpa / (fga + 0.001); break;
    case F2aM: player = (fga - tpa) / min; break;
    case F3aM: player = tpa / min; break;
    case FtaM: player = fta / min; break;
    case TwoPct:
      if (l.FieldGoalsMade < 200) return kNoValue;
      player = (fgm - tpm) / (fga - tpa + 0.01);
      break;
    case ThreePct:
      // The three tests keep out thin samples: 10 made of 30 gives 10 / 30.01 = 0.333 and counts,
      // while 9 made of 30 does not.
      player = tpm / (tpa + 0.01);
      if (l.ThreesMade < 10 || l.ThreesAttempted < 30 || !(player > 0.05)) return kNoValue;
      value = e.ThreesMade / (e.ThreesAttempted + 0.01);
      break;
    case FtPct:
      if (l.FreeThrowsMade < 100) return kNoValue;
      player = ftm / (fta + 0.01);
      value = e.Ftm / (e.Fta + 0.01);
      break;
    case AstM: player = l.Assists / min; break;
    case RebM: player = l.Rebounds / min; break;
    case ToM: player = l.Turnovers / min; break;
    case StM: player = l.Steals / min; break;
    case BkM: player = l.Blocks / min; break;
    default: player = l.PersonalFouls / min; break;
  }
  return Div(player, value);
}

std::string NotAvailable(std::size_t width) {
  return Right(Space(static_cast<long long>(width)) + "n/a", static_cast<long long>(width < 3 ? 3 : width));
}
std::string F(double v, std::string_view pattern) { return std::isfinite(v) ? Format(v, pattern) : NotAvailable(pattern.size()); }
// R5(v): the value under "#.00" right-aligned in five columns, its first characters lost when longer.
std::string R5(double v) { return Right("     " + F(v, "#.00"), 5); }

struct Gathered {
  std::array<AverageTotals, 6> positions;  // [0] every counted player, [1..5] by primary position
  // The index is the age itself. Bands 20 and 37 stay empty and exist so that the three-age window
  // in Section2 has a neighbour below 21 and above 36.
  std::array<AverageTotals, 38> ages;      // bands 20..37 (21 and 36 take every age beyond)
};

Gathered Gather(const League& league, const EraSeasonRecord& e) {
  Gathered g;
  for (int p = 1; p <= 5; ++p) {
    // With these starting values the first candidate's ratio becomes both ends of the range. A
    // position without candidates keeps 99999 and 0, and Section3 prints them.
    g.positions[static_cast<std::size_t>(p)].LowRatio.fill(99999);
    g.positions[static_cast<std::size_t>(p)].HighRatio.fill(0);
  }
  const std::array<double, kMeasures> values = LeagueValues(e);
  const int count = league.PlayerCount;
  for (int i = 1; i <= count && i < static_cast<int>(league.PlayerDatabase.size()); ++i) {
    const PlayerRecord& player = league.PlayerDatabase[static_cast<std::size_t>(i)];
    const StatLine& l = player.Stats[0];
    // The added 0.1 avoids a division by zero at no games and raises the bar slightly: with 10
    // games, 70 minutes give 6.93 and fail, while 71 give 7.03 and pass.
    if (!(l.Minutes / (l.Games + 0.1) >= 7) || player.TeamNumber < 1 || player.TeamNumber > 720 || l.Games < 10) continue;
    const int p = player.PrimaryPosition;
    const bool placed = p >= 1 && p <= 5;
    // A player without a primary position of 1 to 5 still counts in entry 0, so the five positions
    // need not add up to it.
    for (AverageTotals* t : {&g.positions[0], placed ? &g.positions[static_cast<std::size_t>(p)] : nullptr}) {
      if (!t) continue;
      t->AddStats(l);
      t->AgeTotal += player.Age;
      t->WeightTotal += player.Weight;
      t->HeightFeetTotal += player.HeightFeet;
      t->HeightInchesTotal += player.HeightInches;
    }
    // Ages beyond the ends join the outer bands: 19 counts as 21 and 40 as 36, which also keeps
    // the index inside the array.
    const int band = player.Age < 21 ? 21 : (player.Age > 36 ? 36 : player.Age);
    g.ages[static_cast<std::size_t>(band)].AddStats(l);

    // The ranges need more playing time than the averages, whose totals are already added above:
    // 50 games then require 510 minutes, since the divisor is games plus one.
    if (!placed || !(l.Minutes / (l.Games + 1.0) >= 10) || l.Games < 50) continue;
    AverageTotals& t = g.positions[static_cast<std::size_t>(p)];
    for (int m = 0; m < kMeasures; ++m) {
      const double r = CandidateRatio(l, m, e, values);
      if (!std::isfinite(r)) continue;
      const auto mi = static_cast<std::size_t>(m);
      if (r < t.LowRatio[mi]) t.LowRatio[mi] = r;
      if (r > t.HighRatio[mi]) t.HighRatio[mi] = r;
    }
  }
  return g;
}

// The first column is the reference. Age, height and weight stand as plain averages for each
// position, while games, minutes and the measures are shown as multiples of the first column.
void Section1(ReportWriter& w, const League& league, const Gathered& g, const EraSeasonRecord& e) {
  const AverageTotals& t0 = g.positions[0];
  w.Print(FictionAveragesHeading(league)).EndLine();
  w.Print("     ");
  for (int p = 1; p <= 5; ++p) w.Tab(10 * p + 7).Print(" " + league.PositionAbbreviations[static_cast<std::size_t>(p)]);
  w.EndLine();

  // Each row passes its own formula as value, which is applied to the totals of each position; the
  // tab stops 17 to 57 match those of the heading.
  const auto row = [&](std::string_view label, double first, std::string_view firstPattern, auto value,
                       std::string_view pattern, int emptyLines) {
    w.Print(label).Print(F(first, firstPattern));
    for (int p = 1; p <= 5; ++p) w.Tab(10 * p + 7).Print(F(value(g.positions[static_cast<std::size_t>(p)]), pattern));
    w.EndLine();
    for (int i = 0; i < emptyLines; ++i) w.EndLine();
  };
  const double inches0 = Div(12.0 * D(t0.HeightFeetTotal) + D(t0.HeightInchesTotal), D(t0.Count));
  const double g0 = Div(D(t0.Games), D(t0.Count)), m0 = Div(D(t0.Minutes), D(t0.Games));
  row("Age  ", Div(D(t0.AgeTotal), D(t0.Count)), "##.00", [](const AverageTotals& t) { return Div(D(t.AgeTotal), D(t.Count)); }, "##.0", 0);
  row("Height  ", inches0, "##.00",
      [](const AverageTotals& t) { return Div(12.0 * D(t.HeightFeetTotal) + D(t.HeightInchesTotal), D(t.Count)); }, "##.00", 0);
  row("Weight  ", Div(D(t0.WeightTotal), D(t0.Count)), "##.00",
      [](const AverageTotals& t) { return Div(D(t.WeightTotal), D(t.Count)); }, "##.00", 0);
  row("Games  ", g0, "##.00", [&](const AverageTotals& t) { return Div(Div(D(t.Games), D(t.Count)), g0); }, "##.00", 0);
  row("Min  ", m0, "##.00", [&](const AverageTotals& t) { return Div(Div(D(t.Minutes), D(t.Games)), m0); }, "#.00", 1);

  const std::array<double, kMeasures> values = LeagueValues(e);
  struct Row {
    const char* label;
    int measure;
    int emptyLines;
  };
  constexpr Row kRows[] = {{"FGA/M  ", FgaM, 0}, {"3/FGA  ", ThreeShare, 1}, {"F2A/M  ", F2aM, 0}, {"F3A/M  ", F3aM, 0},
                           {"FTA/M  ", FtaM, 0}, {"2%   ", TwoPct, 0},      {"3%   ", ThreePct, 0}, {"FT%  ", FtPct, 1},
                           {"Reb/M  ", RebM, 0}, {"Ast/M  ", AstM, 0},     {"TO/M   ", ToM, 0},    {"ST/M   ", StM, 0},
                           {"BK/M   ", BkM, 0},  {"PF/M   ", PfM, 2}};
  for (const Row& r : kRows) {
    // The league value serves twice, printed in the first column and as divisor of the five
    // position values; when it is NaN or 0 the positions show n/a.
    const double v = values[static_cast<std::size_t>(r.measure)];
    row(r.label, v, "##.000", [&](const AverageTotals& t) { return Div(TotalsValue(t, r.measure), v); }, "#.00", r.emptyLines);
  }
}

// Rates per minute are smoothed over three ages, while games, minutes per game and percentages use
// the age's own band.
void Section2(ReportWriter& w, Gathered& g, const EraSeasonRecord& e) {
  w.Print("Age Adjustments").EndLine();
  const double fga = e.Fga, tpa = e.ThreesAttempted, fgm = e.Fgm, tpm = e.ThreesMade;
  for (int a = 21; a <= 36; ++a) {
    AverageTotals& b = g.ages[static_cast<std::size_t>(a)];
    AverageTotals& below = g.ages[static_cast<std::size_t>(a - 1)];
    AverageTotals& above = g.ages[static_cast<std::size_t>(a + 1)];
    // Weights the band twice and its neighbours once. The weights cancel because the minutes are
    // summed alike: attempts of 100, 200, 100 over minutes of 250, 500, 250 give 600 / 1500 = 0.4.
    const auto window = [&](std::int64_t AverageTotals::*x) { return D(2 * b.*x + below.*x + above.*x); };
    const double minutes = window(&AverageTotals::Minutes);
    w.Print("Age").Print(Str(a)).Tab(8);
    if (minutes != 0) {
      const auto perMinute = [&](std::int64_t AverageTotals::*x, double era) {
        return R5(Div(window(x) / minutes, PerMinute(era)));
      };
      // The band itself can be empty while a neighbour is not, so 0.01 keeps these two divisors
      // above zero.
      w.Print("G=").Print(F(D(b.Games) / (D(b.Count) + 0.01), "#0.0"));
      w.Print(" M=").Print(F(D(b.Minutes) / (D(b.Games) + 0.01), "#0.0"));
      w.Print("   FGA=").Print(perMinute(&AverageTotals::Fga, fga)).Print("  ");
      w.Print("   F2A=")
          .Print(R5(Div((window(&AverageTotals::Fga) - window(&AverageTotals::Tpa)) / minutes, PerMinute(fga - tpa))))
          .Print("  ");
      w.Print(" F3A=").Print(perMinute(&AverageTotals::Tpa, tpa)).Print("  ");
      w.Print(" FTA=").Print(perMinute(&AverageTotals::Fta, e.Fta)).Print("  ");
      // Zero attempts become 2, 1 and 1 in the three bands, and stay so for the later ages.
      for (AverageTotals* t : {&below, &b, &above}) {
        // This step has to follow the four attempt rates, which for this age must not see its
        // replacements. With Fga 2 and Tpa 1 the two-point divisor is 1, and the plain divisions
        // by Tpa and Fta below cannot meet a zero.
        if (t->Fga == 0) t->Fga = 2;
        if (t->Tpa == 0) t->Tpa = 1;
        if (t->Fta == 0) t->Fta = 1;
      }
      w.Print("   2%=").Print(R5(Div(Div(D(b.Fgm - b.Tpm), D(b.Fga - b.Tpa)), (fgm - tpm) / (fga - tpa + 0.01))));
      w.Print(" 3%=").Print(R5(Div(D(b.Tpm) / D(b.Tpa), tpm / (tpa + 0.01))));
      w.Print(" FT%=").Print(R5(Div(D(b.Ftm) / D(b.Fta), e.Ftm / (e.Fta + 0.01))));
      w.Print("    AST=").Print(perMinute(&AverageTotals::Ast, e.Assists));
      w.Print(" REB=").Print(perMinute(&AverageTotals::Reb, e.Rebounds));
      w.Print(" TO=").Print(perMinute(&AverageTotals::To, e.Turnovers));
      w.Print(" ST=").Print(perMinute(&AverageTotals::St, e.Steals));
      w.Print(" BK=").Print(perMinute(&AverageTotals::Blk, e.Blocks));
      w.Print(" PF=").Print(perMinute(&AverageTotals::Pf, e.PersonalFouls));
    }
    w.EndLine();
  }
  w.EndLine();
}

// The middle number comes from all counted players at the position, the outer two only from
// candidates with enough playing time, so the middle one need not lie between them.
void Section3(ReportWriter& w, const League& league, const Gathered& g, const EraSeasonRecord& e) {
  w.Print("Stat Ranges   Min-Avg-Max Compared to League Averages");
  for (int p = 1; p <= 5; ++p) w.Tab(18 * p - 8).Print(" " + league.PositionAbbreviations[static_cast<std::size_t>(p)]);
  w.EndLine();
  const std::array<double, kMeasures> values = LeagueValues(e);
  struct Row {
    const char* label;
    int measure;
    bool emptyAfter;
  };
  constexpr Row kRows[] = {{"FGA/M  ", FgaM, false}, {"3/FGA  ", ThreeShare, true}, {"F2A/M  ", F2aM, false},
                           {"F3A/M  ", F3aM, false}, {"FTA/M  ", FtaM, true},        {"2%  ", TwoPct, false},
                           {"3%  ", ThreePct, false}, {"FT%  ", FtPct, true},        {"AST/M  ", AstM, false},
                           {"REB/M  ", RebM, false}, {"TO/M  ", ToM, false},         {"ST/M  ", StM, false},
                           {"BK/M  ", BkM, false},   {"PF/M  ", PfM, false}};
  for (const Row& r : kRows) {
    const auto m = static_cast<std::size_t>(r.measure);
    w.Print(r.label);
    for (int p = 1; p <= 5; ++p) {
      const AverageTotals& t = g.positions[static_cast<std::size_t>(p)];
      w.Tab(18 * p - 8)
          .Print(F(t.LowRatio[m], "#.00"))
          .Print(" ")
          .Print(F(Div(TotalsValue(t, r.measure), values[m]), "#.00"))
          .Print(" ")
          .Print(F(t.HighRatio[m], "#.00"))
          .Print("  ");
    }
    w.EndLine();
    if (r.emptyAfter) w.EndLine();
  }
  w.EndLine();
  w.Print("Range should start with a smaller +/- than half the range(40%?). Then some + and a smaller % -").EndLine();
}

}  // namespace

std::string FictionAveragesHeading(const League& league) {
  return "Important: Formulas Based on " + std::to_string(league.TeamTable[1].SeasonYear);
}

std::vector<std::string> FictionAveragesReport(const League& league) {
  const EraSeasonRecord& e = EraRow(league.ProEraTable, league.TeamTable[1].SeasonYear);
  // Kept non-const for Section2. Section3 reads the position totals alone, so the changes made to
  // the age totals do not reach it.
  Gathered g = Gather(league, e);
  ReportWriter w;
  Section1(w, league, g, e);
  Section2(w, g, e);
  Section3(w, league, g, e);
  return SplitReportText(w.Take());
}

}  // namespace zo
