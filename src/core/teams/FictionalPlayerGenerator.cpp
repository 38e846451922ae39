// The generator of one fictional player: identity and body, a real season of statistics, and
// the default ratings and salary.
#include <algorithm>
#include <array>
#include <utility>

#include "session/Session.h"
#include "data/EraTable.h"
#include "data/NumText.h"
#include "rosters/PlayerSource.h"
#include "data/Random.h"
#include "rosters/DefaultSalary.h"
#include "teams/DefaultRatings.h"
#include "data/FictionNames.h"
#include "teams/FictionalPlayers.h"
#include "teams/RatingContext.h"
#include "teams/RatingMath.h"

namespace zo {

namespace {

// The draws of one player. r is a uniform draw; m ± k is m + k·r1 − k·r2 with two fresh draws
// (a triangular spread around m); "1 in n" is RandomNumber(n) = 1.
class Draws {
 public:
  explicit Draws(RandomSource& rng) : rng_(rng) {}
  double R() { return rng_.Next(); }
  int N(int n) { return rng_.RandomNumber(n); }
  bool OneIn(int n) { return N(n) == 1; }
  double Spread(double m, double k) {
    const double r1 = R();
    const double r2 = R();
    return m + k * r1 - k * r2;
  }

 private:
  RandomSource& rng_;
};

// Whole-number statistics round half to even.
long long Round(double x) { return CInt(x); }

// Per position 1..5 (element 0 unused).
using ByPosition = std::array<double, 6>;
constexpr ByPosition kAgeMeans = {0, 26.3, 26.2, 26.0, 26.5, 26.5};
constexpr ByPosition kHeightMeans = {0, 74.9, 76.8, 79.1, 81.1, 83.11};
constexpr ByPosition kWeightMeans = {0, 192.6, 202.7, 213.8, 232.2, 247.1};
constexpr ByPosition kBaseMinutes = {0, 24.549, 24.0814, 23.8476, 23.38, 21.5096};

// Per-minute share of the era's team figures, by position.
constexpr ByPosition kFgaFactor = {0, 1.07, 1.08, 0.96, 0.96, 0.95};
constexpr ByPosition kThreeFactor = {0, 1.06, 1.23, 1.16, 1.08, 0.41};
constexpr ByPosition kReboundFactor = {0, 0.7, 0.67, 0.84, 1.15, 1.7};
constexpr ByPosition kAssistFactor = {0, 1.74, 0.94, 0.83, 0.72, 0.76};
constexpr ByPosition kTurnoverFactor = {0, 1.2, 0.9, 0.83, 0.72, 0.76};
constexpr ByPosition kStealFactor = {0, 1.18, 0.98, 1.07, 0.87, 0.91};
constexpr ByPosition kBlockFactor = {0, 0.5, 0.58, 0.72, 1.03, 2.19};
constexpr ByPosition kFoulFactor = {0, 0.89, 0.9, 0.92, 1.05, 1.27};
constexpr ByPosition kFreeThrowFactor = {0, 1.01, 0.9, 0.9, 0.97, 1.25};
// The average of the assists' skill factor and age step over the players of a mixed run of
// veterans and rookies (the starter league's).
constexpr double kAssistFactorsAverage = 1.1;
// The age step of the assists for a player past 26.
constexpr double kOlderAssistStep = 1.1;

// An entry drawn from a word list (entries 1..count equally likely), trimmed. An empty list
// gives an empty text without a draw.
std::string PickEntry(Draws& d, const std::vector<std::string>& list) {
  if (list.empty()) return {};
  const int pick = d.N(static_cast<int>(list.size()));
  return Trim(list[static_cast<std::size_t>(pick - 1)]);
}

int AgeFor(Draws& d, int quality, double mean) {
  long long age = 0;
  if (quality == kFictionRookieMix) {
    const int young = d.N(4);
    age = 19 + young;
    if (d.OneIn(10)) {
      const int younger = d.N(4);
      age = 18 + younger;
    }
  } else if (quality == kFictionVeteranMix) {
    age = Int(d.Spread(mean, 7) + 0.5);
    if (d.OneIn(30)) {
      const int older = d.N(4);
      age += older;
    }
  } else {
    age = Int(d.Spread(mean, 9) + 0.5);
  }
  if (age <= 18) {
    const int up = d.N(4);
    age = 17 + up;
  }
  if (age >= 36) {
    const int back = d.N(5);
    age = 34 + back;
  }
  const int rare = d.N(10);
  const int extra = d.N(3);
  if (age >= 38 && rare == 1) age += extra;
  return static_cast<int>(age);
}

double TalentFor(Draws& d, int quality) {
  double t = 0;
  switch (quality) {
    case kFictionReplacementValue:
      t = d.Spread(3, 2);
      break;
    case kFictionRookieMix:
      t = d.Spread(4.5, 5);
      break;
    case kFictionVeteranMix: {
      t = d.Spread(4.5, 6);
      if (d.OneIn(10)) t = d.Spread(t, 2);
      const int lift = d.N(10);
      const double r = d.R();
      if (lift <= 2) t += 9 * r;
      else t -= 2.25 * r;
      break;
    }
    default: {
      t = d.Spread(4.5, 6);
      const int lift = d.N(10);
      const double r = d.R();
      if (lift <= 2) t += 6 * r;
      else t -= 1.5 * r;
      break;
    }
  }
  if (quality != kFictionReplacementValue) {
    if (d.OneIn(2)) t = d.Spread(t, 3);
    if (d.OneIn(5)) t = d.Spread(t, 3);
  }
  if (t < 0) t = 0;
  if (quality == kFictionRookieMix && t > 9) t = 9;
  if (quality == kFictionVeteranMix && t < 1) t = 1;
  return t;
}

}  // namespace

FictionBody FictionIdentityAndBody(RandomSource& rng, const FictionNameLists& lists, const FictionalPlayerInputs& in,
                                   PlayerRecord& p) {
  Draws d(rng);
  FictionBody b;
  p = PlayerRecord{};

  // Players of early seasons were smaller: up to 2.5 inches and 15 pounds below the means.
  b.AgeMeans = kAgeMeans;
  b.HeightMeans = kHeightMeans;
  b.WeightMeans = kWeightMeans;
  for (int position = 1; position <= 5; ++position) {
    for (int decade = 1990; decade >= 1950; decade -= 10) {
      const int late = d.N(10);
      if (in.Year <= decade + late) {
        b.HeightMeans[static_cast<std::size_t>(position)] -= 0.5;
        b.WeightMeans[static_cast<std::size_t>(position)] -= 3;
      }
    }
  }

  b.Year = std::clamp(in.Year, kFictionFirstYear, kFictionLastYear);
  p.TeamNumber = Saturate<std::int16_t>(in.Team);
  p.SeasonYear = static_cast<std::int16_t>(b.Year);

  const int primary = std::clamp(in.Position, 1, 5);
  int secondary = 0;
  int spot = 0;
  if (primary == 1 || primary == 5) {
    if (d.OneIn(3)) {
      secondary = primary == 1 ? 2 : 4;
      if (d.OneIn(5)) spot = 3;
    }
  } else if (d.OneIn(3)) {
    if (primary == 2) {
      const int pick = d.N(2);
      secondary = 1 + pick;
    } else if (primary == 3) {
      secondary = 2;
      if (d.OneIn(2)) secondary = 4;
    } else {
      secondary = 3;
      if (d.OneIn(2)) secondary = 5;
    }
    const int wing = primary + 1;  // 3 for an SG, 4 for an SF, 5 for a PF
    if (d.OneIn(5)) {
      secondary = wing - 2;
      spot = wing;
      if (d.OneIn(2)) {
        secondary = wing;
        spot = wing - 2;
      }
    }
  }
  p.PrimaryPosition = static_cast<std::uint8_t>(primary);
  p.SecondaryPosition = static_cast<std::uint8_t>(secondary);
  p.SpotPosition = static_cast<std::uint8_t>(spot);

  p.LastName = Left(PickEntry(d, lists.FictionLastNames), 20);
  p.LastName15 = Left(p.LastName, 15);
  p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
  p.FirstName = Left(PickEntry(d, lists.FictionFirstNames), 15);
  p.ShortName = Left(p.LastName, 15);
  const int schooled = d.N(100);
  if (schooled <= 95) {
    p.School = Left(PickEntry(d, lists.FictionColleges), 25);
    if (p.School.empty()) p.School = "None";
  } else {
    p.School = "None";
  }

  p.CollegeMarker = PlayerRecord::kCollegeDoneLater;
  p.AvailableStartMonth = 1;
  p.AvailableStartDay = 1;
  p.AvailableEndMonth = 12;
  p.AvailableEndDay = 31;
  p.UniformMarker = PlayerRecord::kUniformDone;

  // Uniform: 0..15, sometimes 10..55, and big men often 30..55.
  int number = d.N(16) - 1;
  if (d.OneIn(3)) {
    const int tens = d.N(5);
    const int ones = d.N(6);
    number = 10 * tens + ones - 1;
  }
  const int bigCoin = d.N(2);
  const int bigFrom = d.N(3);
  if (bigCoin == 1 && primary >= bigFrom + 2) {
    const int tens = d.N(3);
    const int ones = d.N(6);
    number = 10 * (tens + 2) + ones - 1;
  }
  p.Uniform = CStr(number);

  const int bodyCoin = d.N(4);
  b.BodyPosition = (bodyCoin == 1 && secondary > 0) ? secondary : primary;
  const auto m = static_cast<std::size_t>(b.BodyPosition);

  p.Age = static_cast<std::uint8_t>(AgeFor(d, in.Quality, b.AgeMeans[m]));

  double height = d.Spread(b.HeightMeans[m], 5);
  if (d.OneIn(10)) height = d.Spread(height, 3);
  const double ratio = height / b.HeightMeans[m];
  b.HeightInches = static_cast<int>(Int(height + 0.5));
  p.HeightFeet = static_cast<std::uint8_t>(Int(b.HeightInches / 12.0));
  p.HeightInches = static_cast<std::uint8_t>(b.HeightInches - 12 * p.HeightFeet);
  long long weight = Int(d.Spread(ratio * b.WeightMeans[m], 15) + 0.5);
  if (d.OneIn(5)) weight = Int(d.Spread(static_cast<double>(weight), 5) + 0.5);
  const int heavyCoin = d.N(10);
  const int heavyFrom = d.N(2);
  if (heavyCoin == 1 && b.BodyPosition >= heavyFrom + 3) weight = Int(d.Spread(static_cast<double>(weight), 10) + 0.5);
  p.Weight = Saturate<std::int16_t>(weight);

  b.Talent = TalentFor(d, in.Quality);
  return b;
}

double FictionSkillFactor(double s, double top, double bottom) {
  // The factor runs from `bottom` at a skill of 0 to `top` at 10. A talent drawn far past 10
  // would otherwise carry every statistic of one player past the top at once (twice the
  // attempts, rebounds and assists of the best real players), so the skill is held to 0..10.
  s = std::clamp(s, 0.0, 10.0);
  if (s > 4.5) return 1 + (s - 4.5) / 5.5 * (top - 1);
  return bottom + s / 4.5 * (1 - bottom);
}

double FictionDividedSkillFactor(double s, double top, double bottom) {
  return std::max(FictionSkillFactor(s, top, bottom), bottom);
}

namespace {

// A fictional season as it is drawn, step by step, before it goes into his real-season line.
struct FictionCounts {
  double mpg = 0;  // minutes per game
  long long games = 0, minutes = 0;
  long long fga = 0, threeA = 0, fta = 0, reb = 0, ast = 0, to = 0, stl = 0, blk = 0, pf = 0;
  // The shots, rebounds and assists an average player of his position takes in his minutes,
  // before his own skill, and the tops of the best rebounding and passing skills: the limits
  // hold him to what those give.
  long long usualShots = 0;
  double usualRebounds = 0, usualAssists = 0, reboundTop = 0, assistTop = 0;
  // His made shares of threes, free throws and twos.
  double threeRate = 0, freeThrowRate = 0, twoRate = 0;
};

long long Times(long long v, double f) { return Round(static_cast<double>(v) * f); }

// His minutes per game before his share of the games: his body's position's, less for the
// youngest and for some players past 30.
double FictionFirstMinutes(Draws& d, const FictionBody& b, int age) {
  double mpg = d.Spread(kBaseMinutes[static_cast<std::size_t>(std::clamp(b.BodyPosition, 1, 5))], 5);
  const int youth = d.N(3);
  if (age <= 20 + youth) {
    const int less = d.N(2);
    mpg -= less;
  } else {
    const int prime = d.N(5);
    if (age == 31 + prime) {
      const int less = d.N(3);
      mpg -= less;
    }
  }
  return mpg;
}

// The share of the season's games, and the talent's say in his minutes.
double FictionShareOfGames(Draws& d, double& mpg, int quality, double t) {
  double share = 0;
  if (quality == kFictionReplacementValue) {
    share = 0.9 + 0.01 * t;
  } else {
    const double base = d.R();
    share = 0.85 + 0.15 * base;
    const int swing = d.N(10);
    if (swing == 1) {
      const double r = d.R();
      share += 0.2 * r;
    } else if (swing == 2) {
      const double r = d.R();
      share -= 0.2 * r;
    }
    share = d.Spread(share, 0.1);

    {
      const int coin = d.N(2);
      const double r = d.R();
      if (coin == 1 || 5 * r + 3 >= t) {
        const double cut = d.R();
        mpg -= 12 * cut;
      }
    }
    auto raise = [&](double floor, double gain) {
      const double r1 = d.R();
      const int coin = d.N(2);
      const double r2 = d.R();
      if (mpg > 3 * r1 + floor && (coin == 1 || t >= 4 * r2 + 3)) {
        const double more = d.R();
        mpg += gain * more;
      }
    };
    raise(20, 15);
    raise(23, 5);
    auto reward = [&](double slope, double from) {
      const double r = d.R();
      if (t > slope * r + from) {
        const double more = d.R();
        mpg += 3 * more;
      }
    };
    reward(4, 3);
    reward(4, 4);
    reward(5, 5);
    {
      const double r = d.R();
      if (4 * r > t) {
        const double cut = d.R();
        mpg -= 7 * cut;
      }
    }
  }
  return share;
}

// His minutes held: a few of the most cut to 30 to 41, some of the less talented cut to a part,
// none under 8 to 12.
void FictionHeldMinutes(Draws& d, double& mpg, double t) {
  {
    const double r = d.R();
    if (mpg >= 5 * r + 30) {
      const double top = d.R();
      mpg = 30 + 11 * top;
    }
  }
  {
    const int coin = d.N(3);
    const double r = d.R();
    if (coin == 1 && 4 * r + 4 >= t) {
      const double part = d.R();
      mpg *= 0.4 + 0.6 * part;
    }
  }
  if (mpg < 10) {
    const double r = d.R();
    mpg = 8 + 4 * r;
  }
}

// Games and minutes.
void FictionGamesAndMinutes(Draws& d, const EraSeasonRecord& era, double share, FictionCounts& c) {
  const double mpg = c.mpg;
  long long &games = c.games, &minutes = c.minutes;
  const int seasonGames = era.Games;
  const double gamesShare = d.Spread(share, 0.1);
  games = Int(seasonGames * gamesShare + 0.5);
  if (games >= seasonGames) {
    games = seasonGames;
    const int missed = d.N(10);
    if (missed <= 8) {
      const int less = d.N(5);
      games = seasonGames - less;
    }
  }
  // A season of five games or fewer cannot lose five of them.
  games = std::clamp<long long>(games, std::min(1, seasonGames), seasonGames);
  minutes = Round(static_cast<double>(games) * mpg);
}

// His counts of an average player of his position in his minutes (before his own skill), the
// position drawn for each count his first or, one time in three, his second.
void FictionBaseCounts(Draws& d, const EraSeasonRecord& era, int primary, int secondary, FictionCounts& c) {
  const long long minutes = c.minutes;
  long long &fga = c.fga, &threeA = c.threeA, &fta = c.fta, &reb = c.reb, &ast = c.ast, &to = c.to;
  long long &stl = c.stl, &blk = c.blk, &pf = c.pf;
  // Per-minute base statistics. An era row whose attempts are all threes has no two-point
  // rate of its own: the field-goal rate stands in.
  const double eraTwoAttempts = era.Fga - era.ThreesAttempted;
  const double twoDivisor = eraTwoAttempts > 0 ? eraTwoAttempts : era.Fga;
  auto perMinute = [&](double eraValue) { return static_cast<double>(minutes) * (eraValue / 48.5 / 5); };
  auto eitherPosition = [&]() {
    const int coin = d.N(3);
    return static_cast<std::size_t>((coin == 1 && secondary > 0) ? secondary : primary);
  };
  const auto own = static_cast<std::size_t>(primary);

  const std::size_t fgaAt = eitherPosition();
  fga = Round(perMinute(era.Fga) * kFgaFactor[fgaAt]);
  // The shots an average scorer of his position takes in his minutes, before his own skill.
  c.usualShots = fga;
  const std::size_t threeAt = eitherPosition();
  threeA = Round(static_cast<double>(fga) * rating::Ratio(era.ThreesAttempted, era.Fga) *
                      kThreeFactor[threeAt]);
  const std::size_t reboundAt = eitherPosition();
  // The rebounds an average rebounder of that position takes in his minutes, before his skill.
  c.usualRebounds = perMinute(era.Rebounds) * kReboundFactor[reboundAt];
  reb = Round(c.usualRebounds);
  // The assists an average passer of his position makes in his minutes, before his own skill.
  c.usualAssists = perMinute(era.Assists) * kAssistFactor[own];
  ast = Round(c.usualAssists);
  to = Round(perMinute(era.Turnovers) * kTurnoverFactor[own]);
  const std::size_t stealAt = eitherPosition();
  stl = Round(perMinute(era.Steals) * kStealFactor[stealAt]);
  const std::size_t blockAt = eitherPosition();
  blk = Round(perMinute(era.Blocks) * kBlockFactor[blockAt]);
  const std::size_t foulAt = eitherPosition();
  pf = Round(perMinute(era.PersonalFouls) * kFoulFactor[foulAt]);
  const std::size_t freeThrowAt = eitherPosition();
  fta =
      Round(static_cast<double>(fga - threeA) * (era.Fta / twoDivisor) * kFreeThrowFactor[freeThrowAt]);
  fta = Round(static_cast<double>(fta) * 1.1);
}

// His shooting skill: his share of threes and his made shares against the era's.
void FictionShootingSkill(Draws& d, const EraSeasonRecord& era, double t, FictionCounts& c) {
  long long& threeA = c.threeA;
  double &threeRate = c.threeRate, &freeThrowRate = c.freeThrowRate, &twoRate = c.twoRate;
  // An era row whose attempts are all threes has no two-point rate of its own: the field-goal
  // rate stands in.
  const double eraTwoAttempts = era.Fga - era.ThreesAttempted;
  const double eraThreeRate = era.ThreesMade / (era.ThreesAttempted + 0.01);
  const double eraFreeThrowRate = era.Ftm / (era.Fta + 0.01);
  const double eraTwoRate =
      eraTwoAttempts > 0 ? (era.Fgm - era.ThreesMade) / eraTwoAttempts : rating::Rate(era.Fgm, era.Fga);
  // Shooting skill.
  double h = d.Spread(5, 5);
  const int lean = d.N(3);
  if (lean == 2) h += 0.1 * (t - 4.5);
  else if (lean == 3) h += 0.2 * (t - 4.5);
  const int boost = d.N(10);
  const double boostR = d.R();
  h += boostR * (boost == 1 ? 4 : boost == 2 ? 2 : 0.5);
  // The boost raises the skill by half a point on average, so the league's attempts come out a
  // tenth past its positions' shares here; the limit on a shooter's share below takes that
  // tenth back from the few who take the most.
  threeA = Round(static_cast<double>(threeA) * h / 5);
  const double threeR = d.R();
  threeRate = eraThreeRate + 0.01 * threeR * (h - 5);
  const double freeThrowR = d.R();
  freeThrowRate = eraFreeThrowRate + 0.015 * freeThrowR * (h - 5);
  twoRate = eraTwoRate;
}

// His skill at each count against the average player's.
void FictionSkillFactors(Draws& d, int primary, double t, FictionCounts& c) {
  const double mpg = c.mpg;
  long long &fga = c.fga, &threeA = c.threeA, &reb = c.reb, &ast = c.ast, &to = c.to, &stl = c.stl, &blk = c.blk;
  long long& pf = c.pf;
  double &reboundTop = c.reboundTop, &assistTop = c.assistTop;
  // Skill factors: his talent or, half the time, an average skill, with some spread.
  auto skill = [&]() {
    const double first = d.Spread(t, 2);
    const int average = d.N(2);
    if (average == 1) return d.Spread(4.5, 2);
    return first;
  };
  {
    const double s = skill();
    const double top = primary == 1 ? 1.6 : 1.5;
    double f = FictionSkillFactor(s, top, 0.55);
    auto check = [&](double slope, double from, bool above, double by) {
      const int coin = d.N(2);
      const double r = d.R();
      const double bar = slope * r + from;
      if (coin == 1 && (above ? mpg > bar : bar > mpg)) f *= by;
    };
    check(15, 20, true, 1.1);
    check(15, 25, true, 1.1);
    check(20, 10, false, 0.7);
    check(10, 10, false, 0.7);
    // Heavy minutes make a scorer shoot more, but no more than the best skill does: a great
    // scorer who also plays 40 minutes would otherwise take a fifth more shots than anyone.
    f = std::min(f, top);
    fga = Round(static_cast<double>(fga) * f);
    threeA = Round(static_cast<double>(threeA) * f);
  }
  const double rebSkill = skill();
  reboundTop = primary == 1 ? 2.2 : 1.5;
  reb = Round(static_cast<double>(reb) * FictionSkillFactor(rebSkill, reboundTop, 0.6));
  const double astSkill = skill();
  assistTop = 1.6 + 0.3 * (primary - 1);
  // Above the point guard the tops rise (2.8 for a centre) while the bottom stays 0.33, so the
  // factor climbs faster above an average skill than it falls below; with the age step's 1.1
  // for the older half that took the league's assists a tenth past the era's, and its best
  // passers past the best real ones. Measured against that average the league passes as the
  // era did.
  ast = Round(static_cast<double>(ast) * FictionSkillFactor(astSkill, assistTop, 0.33) / kAssistFactorsAverage);
  const double toSkill = skill();
  to = Round(static_cast<double>(to) / FictionDividedSkillFactor(toSkill, 1.8, 0.3));
  const double stlSkill = skill();
  stl = Round(static_cast<double>(stl) * FictionSkillFactor(stlSkill, 2.0, primary == 5 ? 0.3 : 0.45));
  const double blkSkill = skill();
  blk = Round(static_cast<double>(blk) * FictionSkillFactor(blkSkill, 2.5, 0.2));
  const double pfSkill = skill();
  pf = Round(static_cast<double>(pf) / FictionDividedSkillFactor(pfSkill, 1.7, 0.6));
}

void FictionAgeSteps(Draws& d, int age, FictionCounts& c) {
  long long &fga = c.fga, &threeA = c.threeA, &reb = c.reb, &ast = c.ast, &stl = c.stl, &blk = c.blk, &pf = c.pf;
  double &threeRate = c.threeRate, &freeThrowRate = c.freeThrowRate, &twoRate = c.twoRate;
  // Age: young players shoot and run more, older ones pass and shoot threes better.
  const int older = d.N(5);
  const int younger = d.N(5);
  const int e = age + older - younger;
  if (e <= 24) fga = Times(fga, 1.08);
  if (e >= 31) fga = Times(fga, 0.95);
  threeA = Times(threeA, e <= 25 ? 0.92 : 1.08);
  if (e >= 35) twoRate *= 0.98;
  else threeRate *= 1.005;
  threeRate *= (e >= 35 || e <= 23) ? 0.95 : 1.02;
  freeThrowRate *= (e >= 35 || e <= 25) ? 0.97 : 1.04;
  ast = Times(ast, e <= 26 ? 0.94 : kOlderAssistStep);
  if (e <= 24) reb = Times(reb, 1.05);
  if (e >= 35) reb = Times(reb, 0.95);
  stl = Times(stl, (e >= 35 || e <= 24) ? 0.97 : 1.04);
  if (e <= 24) blk = Times(blk, 1.1);
  if (e >= 31) blk = Times(blk, 0.9);
  pf = Times(pf, (e >= 35 || e <= 24) ? 1.05 : 0.97);
}

void FictionBodySteps(Draws& d, const FictionBody& b, const PlayerRecord& p, int primary, int secondary,
                      FictionCounts& c) {
  long long &reb = c.reb, &ast = c.ast, &blk = c.blk, &pf = c.pf;
  // Body: tall players rebound and block more and pass less; heavy ones foul more.
  {
    const int coin = d.N(3);
    const auto at = static_cast<std::size_t>((coin == 1 && secondary > 0) ? secondary : primary);
    const double height = b.HeightInches;
    const double heightMean = b.HeightMeans[at];
    const double weightMean = b.WeightMeans[at];
    reb = Times(reb, rating::Ratio(height, heightMean));
    ast = Times(ast, rating::Ratio(heightMean, height));
    blk = Times(blk, 1 + 0.1 * (height - heightMean));
    pf = Times(pf, rating::Ratio(rating::Ratio(p.Weight, height), rating::Ratio(weightMean, heightMean)));
  }
}

void FictionSpread(Draws& d, FictionCounts& c) {
  long long &fga = c.fga, &threeA = c.threeA, &fta = c.fta, &reb = c.reb, &ast = c.ast, &to = c.to, &stl = c.stl;
  long long &blk = c.blk, &pf = c.pf;
  double &threeRate = c.threeRate, &freeThrowRate = c.freeThrowRate, &twoRate = c.twoRate;
  // Spread.
  for (long long* v : {&fga, &threeA, &fta, &reb, &ast, &to, &stl, &blk, &pf}) {
    const double f = d.Spread(1, 0.2);
    *v = Times(*v, f);
  }
  threeRate = d.Spread(threeRate, 0.021);
  twoRate = d.Spread(twoRate, 0.021);
  freeThrowRate = d.Spread(freeThrowRate, 0.021);
}

void FictionLimits(Draws& d, FictionCounts& c) {
  long long &fga = c.fga, &threeA = c.threeA, &fta = c.fta, &reb = c.reb, &ast = c.ast, &to = c.to, &stl = c.stl;
  long long &blk = c.blk, &pf = c.pf;
  // Limits.
  if (threeA < 0) threeA = 0;
  if (fga < 0) fga = 0;
  // Threes are counted up to the shots of an average scorer in his minutes: a volume scorer's
  // extra shots are not all threes. Counted against all his shots, a great scorer who was also
  // a great shooter took 15 to 16 threes a game, far past the most any real player has taken
  // (about 13), and made 6 to 7 of them.
  // Past seven in ten of those shots he takes a half to four fifths of them. In an era of many
  // threes a good shooting skill often takes a guard's or a wing's share past the limit; held
  // at 0.7 to 0.85 of four fifths, all of them took what only the era's best shooter takes (11
  // to 12 a game): a league had 11 to 22 players of nine attempts a game against 3 to 6 in real
  // seasons, and 15 to 28 games of ten threes a season.
  const double threeShots = static_cast<double>(std::min(fga, c.usualShots));
  if (static_cast<double>(threeA) > 0.7 * threeShots) {
    const double r = d.R();
    threeA = Round((0.5 + 0.3 * r) * threeShots);
  }
  for (long long* v : {&fta, &reb, &ast, &to, &stl, &blk, &pf}) *v = std::max(*v, 0LL);
  // Assists are at most what the best passing skill and the older players' step give in his
  // minutes. A short passer's body step and the spread on top of those took the best of some
  // leagues to 12.5 to 13 a game, past the best real passers of the era (10 to 12), and each
  // such passer made twenty and more games of fifteen assists a season.
  ast = std::min(ast, Round(c.usualAssists * c.assistTop * kOlderAssistStep / kAssistFactorsAverage));
  // Rebounds likewise are at most what the best rebounding skill gives in his minutes: a tall
  // centre's body step and the spread took the best of some leagues to 19 a game, past the
  // most of any real season since the three-point line (18.7).
  reb = std::min(reb, Round(c.usualRebounds * c.reboundTop));
}

void FictionMadeShots(Draws& d, const EraSeasonRecord& era, FictionCounts& c, StatLine& s) {
  const long long games = c.games, minutes = c.minutes;
  long long &fga = c.fga, &threeA = c.threeA, &fta = c.fta, &reb = c.reb, &ast = c.ast, &to = c.to, &stl = c.stl;
  long long &blk = c.blk, &pf = c.pf;
  double &threeRate = c.threeRate, &freeThrowRate = c.freeThrowRate, &twoRate = c.twoRate;
  // Made shots. A rate outside 0..1 (possible only with odd era rows) is held inside it, so
  // no player makes more than he takes or fewer than none.
  long long off = 0;
  {
    // The offensive share of his rebounds is drawn around his era's, 0.02 either side. A fixed
    // 0.29 to 0.33, the share of the leagues of 1975 to 1998, rated the made-up players of
    // later eras too high on the offensive boards, as the rating measures a player against his
    // era's share (0.24 in 2022): a league of them took a sixth more offensive rebounds than
    // its era. A row without offensive rebounds keeps the fixed share; an edited row of more
    // offensive rebounds than rebounds gives him no more than all of his.
    const bool eraShare = era.Rebounds > 0 && era.OffensiveRebounds > 0;
    const double lowest = eraShare ? era.OffensiveRebounds / era.Rebounds - 0.02 : 0.29;
    const double r = d.R();
    off = std::min(Round(static_cast<double>(reb) * (lowest + 0.04 * r)), reb);
  }
  freeThrowRate = std::clamp(freeThrowRate, 0.0, 1.0);
  twoRate = std::clamp(twoRate, 0.0, 1.0);
  threeRate = std::clamp(threeRate, 0.0, 1.0);
  const int steady = d.N(10);
  const double q = (freeThrowRate > 0.95 && fta >= steady + 20) ? 0.95 : freeThrowRate;
  const long long ftm = Int(static_cast<double>(fta) * q + 0.5);
  long long fgm = Int(twoRate * static_cast<double>(fga - threeA) + 0.5);
  long long threeM = Int(threeRate * static_cast<double>(threeA) + 0.5);
  const int coldCoin = d.N(3);
  const int coldFew = d.N(10);
  if (coldCoin == 1 && threeM <= coldFew) threeM = 0;
  fgm += threeM;

  s = StatLine{};
  s.Games = Saturate<std::int16_t>(games);
  s.Minutes = Saturate<std::int16_t>(minutes);
  s.FieldGoalsAttempted = Saturate<std::int16_t>(fga);
  s.FieldGoalsMade = Saturate<std::int16_t>(fgm);
  s.ThreesAttempted = Saturate<std::int16_t>(threeA);
  s.ThreesMade = Saturate<std::int16_t>(threeM);
  s.FreeThrowsAttempted = Saturate<std::int16_t>(fta);
  s.FreeThrowsMade = Saturate<std::int16_t>(ftm);
  s.Rebounds = Saturate<std::int16_t>(reb);
  s.OffensiveRebounds = Saturate<std::int16_t>(off);
  s.Assists = Saturate<std::int16_t>(ast);
  s.Steals = Saturate<std::int16_t>(stl);
  s.Blocks = Saturate<std::int16_t>(blk);
  s.Turnovers = Saturate<std::int16_t>(to);
  s.PersonalFouls = Saturate<std::int16_t>(pf);
}

}  // namespace

void FictionSeasonStatistics(RandomSource& rng, const EraTable& pro, const FictionBody& b, int quality,
                             PlayerRecord& p) {
  Draws d(rng);
  const EraSeasonRecord& era = EraRow(pro, b.Year);
  const int primary = std::clamp<int>(p.PrimaryPosition, 1, 5);
  const int secondary = p.SecondaryPosition;
  const int age = p.Age;
  const double t = b.Talent;
  FictionCounts c;
  c.mpg = FictionFirstMinutes(d, b, age);
  const double share = FictionShareOfGames(d, c.mpg, quality, t);
  FictionHeldMinutes(d, c.mpg, t);
  FictionGamesAndMinutes(d, era, share, c);
  FictionBaseCounts(d, era, primary, secondary, c);
  FictionShootingSkill(d, era, t, c);
  FictionSkillFactors(d, primary, t, c);
  FictionAgeSteps(d, age, c);
  FictionBodySteps(d, b, p, primary, secondary, c);
  FictionSpread(d, c);
  FictionLimits(d, c);
  FictionMadeShots(d, era, c, p.Stats[0]);
}

namespace {

// The salary routine reads its player from a roster block: lend him the slot for the call.
void SalaryInSlot(Session& session, PlayerRecord& player, int side, int slot) {
  PlayerRecord& place = session.Rosters.at(static_cast<std::size_t>(side))[slot];
  std::swap(player, place);
  SetDefaultSalary(session, kRosterPlayerMode, side, slot);
  std::swap(player, place);
}

}  // namespace

void RateFictionalPlayer(Session& session, PlayerRecord& p, int team, int side, int slot) {
  League& league = session.league;
  if (league.TeamTable.size() < kTeamTableSize) league.TeamTable.resize(kTeamTableSize);
  side = std::clamp(side, 0, 3);
  slot = std::clamp(slot, RosterBlock::kFirstSlot, RosterBlock::kLastSlot);
  p.PlayerType = "P";
  p.Sex = "M";

  TeamRecord& freeAgents = league.TeamTable[kFreeAgentTeam];
  const TeamRecord& first = league.TeamTable[1];
  freeAgents.TeamType = first.InLeague == 1 ? first.TeamType : "P";
  freeAgents.SeasonYear = p.SeasonYear;

  const int club = (team >= 1 && team <= kLeagueTeamSlots) ? team : kFreeAgentTeam;
  RatingContext c = MakeRatingContext(p, league.TeamTable[static_cast<std::size_t>(club)], league);
  c.FictionRatingMode = true;
  DefaultScoring(c);
  DefaultRealInside(c);
  DefaultShootingFormula(c);
  DefaultPassing(c);
  DefaultRebounding(c);
  DefaultDefense(c);
  DefaultAllSeason(c);
  DefaultDurability(c);
  DefaultSportsmanship(c);
  SalaryInSlot(session, p, side, slot);
  DefaultClutch(c);
  DefaultDunk(c);
  SalaryInSlot(session, p, side, slot);
  if (p.OffenseRating > 100) p.OffenseRating = 100;
}

bool GenerateFictionalPlayer(Session& session, const FictionalPlayerInputs& in, PlayerRecord& player, int side,
                             int slot) {
  if (session.fictionNames.FictionLastNames.size() < static_cast<std::size_t>(kFictionMinLastNames)) return false;
  const FictionBody body = FictionIdentityAndBody(session.rng(), session.fictionNames, in, player);
  FictionSeasonStatistics(session.rng(), session.league.ProEraTable, body, in.Quality, player);
  RateFictionalPlayer(session, player, in.Team, side, slot);
  return true;
}

}  // namespace zo
