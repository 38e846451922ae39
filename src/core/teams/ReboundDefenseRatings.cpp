// The rebounding ratings and the defense ratings.
#include <algorithm>
#include <array>
#include <string>

#include "rosters/DefenseRatings.h"
#include "teams/DefaultRatings.h"
#include "teams/RatingMath.h"

namespace zo {

using namespace rating;

namespace {

// The full name of a player whose defense is set by hand (man 10, inside 10, forcing
// turnovers 9) whatever his statistics say. Ships empty: no player is singled out.
constexpr std::string_view kDefenseStandoutName = "";

std::string FullName(const PlayerRecord& p) { return RTrim(p.FirstName) + " " + RTrim(p.LastName); }

// A rating after its running value was held to 0..10.
std::uint8_t SmallRating(long long v) { return static_cast<std::uint8_t>(std::clamp(v, 0LL, 10LL)); }

}  // namespace

void DefaultRebounding(RatingContext& c) {
  PlayerRecord& p = c.Player;
  if (c.MissingDataCheck && (p.DefensiveReboundRating != 0 || p.OffensiveReboundRating != 0)) return;
  const StatLine& s = p.Stats[0];
  const double d = Rate(s.DefensiveRebounds(), s.Minutes + 1.0);
  const double o = Rate(s.OffensiveRebounds, s.Minutes + 1.0);

  if (IsFortyMinutePlayer(p)) {
    p.DefensiveReboundRating = StoredByte(d / 0.12 * 4.5);
    p.OffensiveReboundRating = StoredByte(o / 0.06 * 2.25);
    return;
  }

  const EraSeasonRecord& e = EraRow(c.ProEraTable, c.RatingYear);
  const double offensiveShare = (e.OffensiveRebounds == 0 || e.Rebounds == 0)
                                    ? 0.33
                                    : static_cast<double>(e.OffensiveRebounds) / e.Rebounds;  // Q
  const double defensiveShare = 1 - offensiveShare;                                         // R

  // The club's totals; a total not typed (and every total of a generated player) comes from
  // the era: a season of average games.
  const TeamTotalsRecord& own = c.Club.RealTotals[0];
  const TeamTotalsRecord& opp = c.Club.RealTotals[1];
  const int eraRebounds = StoreRounded<std::int16_t>(e.Games * static_cast<double>(e.Rebounds));
  const int eraOffensive = StoreRounded<std::int16_t>(e.Games * static_cast<double>(e.OffensiveRebounds));
  auto total = [&](int typed, int era) { return (typed == 0 || c.FictionRatingMode) ? era : typed; };
  const int tr1 = total(own.Rebounds, eraRebounds);
  const int to1 = total(own.OffensiveRebounds, eraOffensive);
  const int tr2 = total(opp.Rebounds, eraRebounds);
  const int to2 = total(opp.OffensiveRebounds, eraOffensive);

  const double defensiveWeight =
      e.Rebounds == 0 ? 45 : (static_cast<double>(e.Rebounds) - e.OffensiveRebounds) * 67.5 / e.Rebounds;  // Y
  const double offensiveWeight = 67.5 - defensiveWeight;                                                  // Z

  // The club's rebounds per player-minute, over the games of its own season.
  const double playerMinutes = EraRow(c.ProEraTable, c.Club.SeasonYear).Games * 48.5 * 5;
  const double clubDefensive = Rate(tr1 - to1, playerMinutes);  // t
  const double clubOffensive = Rate(to1, playerMinutes);        // u

  const int defensiveChances = tr1 - to1 + to2;
  double x = defensiveChances == 0 ? d * 300
                                   : Ratio(d, clubDefensive) * (static_cast<double>(tr1 - to1) / defensiveChances *
                                                                Ratio(defensiveWeight, defensiveShare));
  if (x < 0) x = 0;
  long long rating = Int(x / 10 + 0.5);
  if (rating > 7 && s.Minutes < 150) rating = 7;
  p.DefensiveReboundRating = Saturate<std::uint8_t>(rating);

  const int offensiveChances = to1 + tr2 - to2;
  x = offensiveChances == 0 ? o * 300
                            : Ratio(o, clubOffensive) * (static_cast<double>(to1) / offensiveChances *
                                                         Ratio(offensiveWeight, offensiveShare));
  if (x < 0) x = 0;
  rating = Int(x / 10 + 0.5);
  if (rating > 4 && s.Minutes < 150) rating = 4;
  p.OffensiveReboundRating = Saturate<std::uint8_t>(rating);
}

void DefaultDefense(RatingContext& c) {
  PlayerRecord& p = c.Player;
  if (!c.FictionRatingMode && c.MissingDataCheck &&
      (p.OutsideDefenseBase != 0 || p.ForceTurnoverRating != 0 || p.InsideDefenseBase != 0))
    return;
  const StatLine& s = p.Stats[0];
  const double minutes = s.Minutes;
  const double games = s.Games;

  if (TrimView(c.Club.Sex) == "W" || FortyMinuteClub(c)) {
    // Women's and 40-minute clubs: around a base of 5 by steals, blocks and playing time.
    long long man = 5, force = 5, inside = 5;
    long long a = CInt(Rate(s.Steals, minutes + 10) / 0.03 * 2 - 3);
    if (a < -1) a = -1;
    man += a;
    long long b = CInt(Rate(s.Blocks, minutes + 10) / 0.015 * 2 - 3);
    if (b < -1) b = -1;
    man += b;
    const double perGame = Rate(minutes, games + 0.1);
    double work = 1.0;
    if (perGame <= 12) work *= 0.9;
    if (perGame <= 10) work *= 0.9;
    if (perGame <= 8) work *= 0.9;
    force = CInt(Rate(s.Steals, minutes + 10) / 0.04 * (work * 3) + static_cast<double>(force) - 3);
    if (perGame <= 8) force = std::min(force, 3LL);
    else if (perGame <= 10) force = std::min(force, 4LL);
    else if (perGame <= 12) force = std::min(force, 5LL);
    inside = CInt(Rate(s.Blocks, minutes + 10) / 0.023 * 3 + static_cast<double>(inside) - 3);
    if (p.RealInsidePct == 0) inside -= 2;
    else if (p.RealInsidePct <= 20) inside -= 1;
    p.OutsideDefenseBase = SmallRating(man);
    p.ForceTurnoverRating = SmallRating(force);
    p.InsideDefenseBase = SmallRating(inside);
  } else {
    // Men's clubs: the club's field-goal and turnover defense against the league's, plus the
    // player's own blocks, steals and playing time.
    const bool fortyMinutes = IsFortyMinutePlayer(p);
    const bool collegePlayer = TypeLetter(p.PlayerType) == "C";
    const EraSeasonRecord& pro = EraRow(c.ProEraTable, c.RatingYear);
    const EraSeasonRecord& college = EraRow(c.CollegeEraTable, c.RatingYear);
    const EraSeasonRecord& league = collegePlayer ? college : pro;
    const EraSeasonRecord& replacement = fortyMinutes ? college : pro;
    const double leagueFgPct = Rate(league.Fgm, league.Fga);  // L
    // N × 240 overflows 16 bits from 137 games on: the club rates are worked in 32 bits.
    const std::int32_t proMinutes = static_cast<std::int32_t>(pro.Games) * 240;
    const std::int32_t collegeMinutes = static_cast<std::int32_t>(college.Games) * 240;

    struct ClubSide {
      double Att, Made, Stl, Blk, Tov;
    };
    std::array<ClubSide, 2> club{};
    for (std::size_t k = 0; k < 2; ++k) {
      const TeamTotalsRecord& typed = c.Club.RealTotals[k];
      // An era replacement is a season of average games, kept in single precision.
      auto value = [&](std::int16_t total, float perGame) -> double {
        if (total != 0 && !c.FictionRatingMode) return total;
        return static_cast<float>(replacement.Games * perGame);
      };
      club[k] = {value(typed.FieldGoalsAttempted, replacement.Fga), value(typed.FieldGoalsMade, replacement.Fgm),
                 value(typed.Steals, replacement.Steals), value(typed.Blocks, replacement.Blocks),
                 value(typed.Turnovers, replacement.Turnovers)};
    }
    // Opponents without attempts shot the league's percentage and turned it over at its rate.
    const double oppFgPct = club[1].Att != 0 ? club[1].Made / club[1].Att : leagueFgPct;
    const double leagueTurnovers = Rate(league.Turnovers, league.Fga);  // Lt
    const double oppTurnovers = club[1].Att != 0 ? club[1].Tov / club[1].Att : leagueTurnovers;

    const double blocks = Rate(s.Blocks, minutes + 1);
    const double steals = Rate(s.Steals, minutes + 1);
    const double proBlockRate = c.FictionRatingMode ? pro.Blocks / 240.0 : Rate(club[0].Blk, proMinutes);
    const double proStealRate = c.FictionRatingMode ? pro.Steals / 240.0 : Rate(club[0].Stl, proMinutes);

    // Man-to-man.
    double x = (leagueFgPct - oppFgPct) / 0.003 + 50;
    if (minutes > 100) {
      if (!fortyMinutes) {
        x = x + Ratio(blocks, proBlockRate) * 15 - 15;
        x = x + Ratio(steals, proStealRate) * 55 - 55;
        x = x + (Rate(minutes, games + 1) / 30) * 25 - 25;
      } else {
        x = x + Ratio(blocks, Rate(club[0].Blk, collegeMinutes)) * 15 - 15;
        x = x + Ratio(steals, Rate(club[0].Stl, collegeMinutes)) * 55 - 55;
        x = x + (Rate(minutes, games + 1) / 25) * 25 - 25;
      }
    }
    p.OutsideDefenseBase = TenthsRating(Clamp(x, 0, 100));

    // Forcing turnovers.
    x = Ratio(oppTurnovers, leagueTurnovers) * 20 + 50 - 20;
    const double clubSteals = c.FictionRatingMode ? pro.Steals / 240.0 : Rate(club[0].Stl, proMinutes + 1.0);
    if (clubSteals > 0 && minutes > 100) x = x + (steals / clubSteals) * 80 - 80;
    p.ForceTurnoverRating = TenthsRating(Clamp(x, 0, 100));

    // Inside, halved for a player under 6-8 and again under 6-4.
    x = (leagueFgPct - oppFgPct) / 0.003 + 50;
    if (minutes > 100) x = x + Ratio(blocks, proBlockRate) * 15 - 15;
    const int height = p.HeightFeet * 12 + p.HeightInches;
    if (height < 80) x = x * 0.5;
    if (height < 76) x = x * 0.5;
    p.InsideDefenseBase = TenthsRating(Clamp(x, 0, 100));

    if (!kDefenseStandoutName.empty() && FullName(p) == kDefenseStandoutName) {
      p.OutsideDefenseBase = 10;
      p.InsideDefenseBase = 10;
      p.ForceTurnoverRating = 9;
    }
  }

  SetPositionalDefenseRatings(p);
}

}  // namespace zo
