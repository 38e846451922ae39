#include "rosters/DefaultSalary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/NumText.h"
#include "rosters/PlayerSource.h"
#include "rosters/PositionRating.h"

namespace zo {

namespace {

// One real player's season record, mended in the valuation by his surname (blanks removed):
// the point guard he was listed off. No such record ships.
constexpr std::array<std::string_view, 0> kSeasonRepairSurnames{};

void RepairSeasonRecord(PlayerRecord& p) {
  std::string surname;
  for (char c : p.LastName)
    if (c != ' ') surname += c;
  for (std::string_view repair : kSeasonRepairSurnames) {
    if (surname != repair || p.PlayablePositions[0] != 0 || p.SeasonYear != 2018) continue;
    p.PrimaryPosition = 1;
    p.SecondaryPosition = 2;
    p.Stats[0].Turnovers = 68;
    p.PlayablePositions[0] = 1;
    p.PlayablePositions[2] = 0;
    p.PlayablePositions[3] = 0;
  }
}

std::int32_t* YouthValueOf(Session& session, bool database, int side, int slot) {
  if (database) {
    std::vector<std::int32_t>& table = session.league.DatabaseSalaries;
    if (table.size() < session.league.PlayerDatabase.size()) table.resize(session.league.PlayerDatabase.size(), 0);
    return &table[static_cast<std::size_t>(slot)];
  }
  return &session.Rosters[static_cast<std::size_t>(side)].RosterYouthValues[static_cast<std::size_t>(slot)];
}

int ValuationEra(const PlayerRecord& p) {
  int era = p.SeasonYear;
  if (era < 1946) era = 1946;
  if (era > 2050) era = 2012;
  return era;
}

std::string ValuationType(const PlayerRecord& p) {
  std::string type = Trim(p.PlayerType);
  if (type == "D") type = "P";
  return type;
}

// The valuation itself, which changes nothing. A primary position outside 1..5 counts as
// none for a database player and weighs in at no rating for a roster player.
PlayerValuation ValuePlayer(const League& league, const PlayerRecord& p, bool database) {
  PlayerValuation out;
  const int primary = p.PrimaryPosition;
  const int era = ValuationEra(p);
  const std::string type = ValuationType(p);
  const bool fortyMinutes = type == "C" || type == "O";

  // Each statistic of his season rated at the league level of season 2000.
  const EraTable& table = fortyMinutes ? league.CollegeEraTable : league.ProEraTable;
  const EraSeasonRecord& base = EraRow(table, 2000);
  const EraSeasonRecord& own = EraRow(table, era);
  auto ratio = [](float at2000, float atEra) { return at2000 / (atEra + 0.01); };
  const double rFga = ratio(base.Fga, own.Fga);
  const double rFgm = ratio(base.Fgm, own.Fgm);
  double rTpm = ratio(base.ThreesMade, own.ThreesMade);
  const double rFta = ratio(base.Fta, own.Fta);
  const double rFtm = ratio(base.Ftm, own.Ftm);
  const double rTo = ratio(base.Turnovers, own.Turnovers);
  if (rTpm > 4 && era <= 1985) rTpm = 4;

  const StatLine& real = p.Stats[0];
  const double minutes = real.Minutes;
  double value = real.FieldGoalsMade * rFgm * 2 + real.FreeThrowsMade * rFtm;
  if (p.SeasonYear <= 1976 && real.ThreesAttempted >= 1) value += real.ThreesMade;
  else value += real.ThreesMade * rTpm;
  value += real.FieldGoalsMade * 0.4 * rFgm;
  value += real.FieldGoalsAttempted * -0.7 * rFga;
  value -= (real.FreeThrowsAttempted * rFta - real.FreeThrowsMade * rFtm) * 0.4;
  value -= real.Turnovers * rTo;
  if (!fortyMinutes) {
    value = value / (minutes + 0.1) * 48;
  } else {
    value = value / (minutes + 0.1) * 40;
    value = (p.StrengthOfSchedule + 10) / 17.0 * value;
  }

  // Defense at the positions he plays.
  double weightSum = 0, weightTotal = 0;
  const std::array<std::pair<int, double>, 3> positions = {
      {{database && (primary < 1 || primary > 5) ? 0 : primary, 70}, {p.SecondaryPosition, 25}, {p.SpotPosition, 5}}};
  for (const auto& [position, weight] : positions) {
    if (position <= 0) continue;
    weightTotal += weight;
    weightSum += CalculatePositionRating(p, position) * weight;
  }
  if (weightTotal == 0) weightTotal = 1;
  value += weightSum / weightTotal * 0.37;
  value += p.ForceTurnoverRating * 0.24 + p.PassingRating * 0.45 + p.DefensiveReboundRating * 0.29 +
           p.OffensiveReboundRating * 0.22;

  // Few minutes, little proof.
  if (database && minutes < 10) value *= 0.5;
  if (minutes < 20) value *= 0.1;
  else if (minutes < 50) value *= 0.3;
  else if (minutes < 150) value *= 0.5;
  else if (minutes < 250) value *= 0.7;
  out.PlayerValue = value;
  out.OverallRating = std::clamp(value / 2.85, 0.0, 10.0);
  return out;
}

}  // namespace

double YouthFactor(int age, int seasonYear, bool database) {
  if (age < 18) age = database ? 1 : 18;
  const double peak = std::clamp(22.5 - (seasonYear - 1990) * 0.03, 20.7, 22.5);
  if (age > peak + 3 || (database && age <= 15)) return 0;
  return std::pow(peak / age, 6) * 0.4;
}

PlayerValuation SetDefaultSalary(Session& session, std::string_view mode, int side, int slot) {
  return SetDefaultSalary(session, mode, side, slot, SalaryRequest::Full);
}

PlayerValuation SetDefaultSalary(Session& session, std::string_view mode, int side, int slot, SalaryRequest request) {
  const bool database = mode == kDatabasePlayerMode;
  PlayerRecord* found = SourcePlayer(session, database ? kDatabasePlayerMode : kRosterPlayerMode, side, slot);
  if (!found) return {};
  PlayerRecord& p = *found;
  const League& league = session.league;
  // The rating alone stores nothing and repairs nothing.
  if (request == SalaryRequest::RatingOnly) return ValuePlayer(league, p, database);
  RepairSeasonRecord(p);
  const PlayerValuation out = ValuePlayer(league, p, database);
  if (p.PrimaryPosition < 1 || p.PrimaryPosition > 5) p.PrimaryPosition = 0;

  const int era = ValuationEra(p);
  const std::string type = ValuationType(p);
  const double minutes = p.Stats[0].Minutes;
  double value = out.PlayerValue * 0.7;
  for (int k = 20; k >= 5; --k)
    if (value > k) value *= 1.05;

  double seasonMinutes;
  if (type == "C") seasonMinutes = Saturate<std::int16_t>(EraRow(league.CollegeEraTable, era).Games * 40);
  else seasonMinutes = Saturate<std::int16_t>(EraRow(league.ProEraTable, era).Games * 48) * session.frontPage.SeasonLengthFactor;
  if (seasonMinutes == 0) return out;
  p.Salary = std::max<std::int32_t>(StoreRounded<std::int32_t>(value * 1000 * minutes / seasonMinutes), 300);

  std::int32_t& youth = *YouthValueOf(session, database, side, slot);
  youth = 0;
  const double factor = YouthFactor(p.Age, p.SeasonYear, database);
  if (factor > 0) youth = StoreRounded<std::int32_t>(p.Salary * factor);
  return out;
}

double OverallRatingOnly(const League& league, const PlayerRecord& player) {
  return ValuePlayer(league, player, false).OverallRating;
}

double DatabaseOverallRating(const League& league, const PlayerRecord& player) {
  return ValuePlayer(league, player, true).OverallRating;
}

double OverallRatingOnly(Session& session, std::string_view mode, int side, int slot) {
  const bool database = mode == kDatabasePlayerMode;
  const PlayerRecord* found = SourcePlayer(session, database ? kDatabasePlayerMode : kRosterPlayerMode, side, slot);
  return found ? ValuePlayer(session.league, *found, database).OverallRating : 0.0;
}

}  // namespace zo
