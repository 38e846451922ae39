#include "teams/StatsProjection.h"

#include <cmath>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "data/RulesRecord.h"
#include "teams/RosterEditing.h"

namespace zo {

namespace {

// floor(x + 0.5): the tools round halves up, not to even.
long long R(double x) { return Int(x + 0.5); }

std::string Text(long long v) { return CStr(v); }

// The factor most statistics take from a step s = -3 .. +3.
double Common(int s) { return 1 + 0.3 * s; }
// Scoring and three-point attempts move less.
double Scoring(int s) { return 1 + 0.25 * s; }
// Assists and blocks: as the common factor below average, half a step more above it.
double AssistsAndBlocks(int s) { return s >= 1 ? 1 + 0.5 * (s - 1) : Common(s); }

// A rating from an attribute's list position: 1, 2, 4, 5, 7, 8, 10 for the positions 0 to 6.
int RatingOf(int p) { return static_cast<int>(Int(1.5 * (p - 3) + 5.5)); }

}  // namespace

ProjectionResult CreateStatsFromProjections(const ProjectionInputs& in, const EraSeasonRecord& era, int proGames,
                                            const RulesRecord& rules) {
  ProjectionResult out;
  auto& box = out.boxes;
  std::array<int, kAttributeLists> p = in.attributes;
  std::array<int, kAttributeLists> s{};
  for (int i = 0; i < kAttributeLists; ++i) s[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i)] - 3;
  const auto B = [&box](int k) { return CellNumber(box[static_cast<std::size_t>(k)]); };
  const double fga = era.Fga, fgm = era.Fgm, tpa = era.ThreesAttempted, tpm = era.ThreesMade, fta = era.Fta,
               ftm = era.Ftm;

  const int g = in.games, m = in.minutes;
  const int gameLength = rules.PeriodsPerGame * rules.MinutesPerPeriod;
  box[0] = Text(g);
  box[1] = m >= gameLength ? Text(g) : in.gamesStartedText;
  box[2] = Text(static_cast<long long>(g) * m);
  // Boxes 3 to 16 start empty; those a step below does not fill stay so.

  const double d = B(2) / (in.collegeTable ? 40.0 : 48.0);  // games' worth of playing time
  const long long points = Int(d * PointsFrom(fgm, tpm, ftm) / 5 * Scoring(s[0]));

  const double a = d * fta / 5 * Common(s[6]);
  box[7] = Text(R(a));
  box[8] = Text(R(a * (ftm / fta + 0.04 * s[8])));
  if (tpa > 0) {
    const double t = d * tpa / 5 * Scoring(s[9]);
    box[5] = Text(R(t));
    box[6] = Text(R(t * (tpm / tpa + 0.03 * s[9])));
  }
  const long long twosMade = R((static_cast<double>(points) - 3 * B(6) - B(8)) / 2);
  box[4] = Text(twosMade);
  const int p7 = p[7], p8 = p[8];
  const double twoPct = (fgm - tpm) / (fga - tpa) + 0.02 * (p7 - p8) + 0.01 * p7 * (p7 - 3) + 0.01 * p8 * (p8 - 3);
  const long long twosAttempted = R(static_cast<double>(twosMade) / twoPct);
  box[3] = Text(R(B(5) + static_cast<double>(twosAttempted)));
  box[4] = Text(static_cast<long long>(B(6)) + twosMade);

  const double rebounds = d * era.Rebounds / 5 * Common(s[1]);
  box[9] = Text(R(rebounds));
  box[10] = Text(R(0.33 * rebounds));
  box[11] = Text(R(d * era.Assists / 5 * AssistsAndBlocks(s[2])));
  box[12] = Text(R(d * era.Turnovers / 5 / Common(s[2])));
  box[13] = Text(R(d * era.Steals / 5 * Common(s[3])));
  box[14] = Text(R(d * era.Blocks / 5 * AssistsAndBlocks(s[4])));
  box[15] = Text(R(d * era.PersonalFouls / 5 * Common(s[5])));

  auto& r = out.ratings;
  r[0] = RatingOf(p[0]);  // Offense
  r[6] = RatingOf(p[2]);  // Passing
  r[1] = RatingOf(p7);    // Inside
  r[2] = RatingOf(p8);    // Outside
  r[3] = r[2];            // Drive
  r[4] = RatingOf(p[9]);  // Three
  r[5] = r[2];            // Fastbreak
  r[7] = RatingOf(p7);    // Dunk
  r[8] = RatingOf(p[0]);  // Clutch
  const long long durability = proGames > 0 ? Int(g * 10.0 / proGames + 0.5) : 10;
  r[9] = static_cast<int>(durability > 10 ? 10 : durability);
  r[10] = 5;               // Sportsmanship
  r[11] = RatingOf(p[3]);  // Def-Outside
  r[12] = RatingOf(p[4]);  // Def-Inside
  r[13] = RatingOf(p[3]);  // Def-Force To
  r[14] = static_cast<int>(Int(1.4 * (p[1] - 3) + 5.9));  // Reb-Def
  r[15] = static_cast<int>(Int(1.4 * (p[1] - 3) + 3.2));  // Reb-Off: -1 at "---"
  const int base = in.primaryPosition <= 2 ? 1 : in.primaryPosition == 3 ? 3 : 8;
  long long inside = CInt(base + p7 - (p8 + p[9]) / 2.0);
  if (inside < 0) inside = 0;
  if (inside > 10) inside = 10;
  r[16] = static_cast<int>(inside);  // Real Inside%
  return out;
}

AdjustmentResult AdjustProjection(const std::array<std::string, kStatBoxes>& boxes, bool raise,
                                  const std::string& percentText) {
  AdjustmentResult out{boxes, ""};
  const double v = CellNumber(percentText);
  double factor = 1 + v / 100;
  if (!raise) {
    if (v > 99) {
      out.refusal = kTooMuchAdjustment;
      return out;
    }
    factor = 1 - v / 100;
  }
  // "G" as the box would show it: 181 games raised by 10 % (199.1) become 199 and pass.
  if (Int(CellNumber(boxes[0]) * factor + 0.5) > 199) {
    out.refusal = kInvalidAdjustment;
    return out;
  }
  for (std::size_t k = 0; k < boxes.size(); ++k) out.boxes[k] = Text(Int(CellNumber(boxes[k]) * factor + 0.5));
  return out;
}

}  // namespace zo
