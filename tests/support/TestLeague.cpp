#include "support/TestLeague.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <stdexcept>

#include "session/Session.h"
#include "data/DailyRecord.h"
#include "data/EraTable.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "data/Schedule.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"

namespace zo::test {

namespace {

// A small deterministic stream so every league built with the same options is the same.
class Stream {
 public:
  explicit Stream(unsigned seed) : s_(seed * 2654435761u + 12345u) {}
  double Next() {
    s_ = s_ * 1664525u + 1013904223u;
    return static_cast<double>(s_ >> 8) / static_cast<double>(1u << 24);
  }
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() * (hi - lo + 1)); }

 private:
  std::uint32_t s_;
};

const char* const kProCities[] = {"Boston",  "Chicago",  "Denver",   "Seattle",  "Atlanta",  "Dallas",
                                  "Phoenix", "Portland", "Detroit",  "Houston",  "Utah",     "Miami",
                                  "Orlando", "Toronto",  "Indiana",  "Memphis",  "Milwaukee", "Sacramento",
                                  "Cleveland", "Minnesota", "Washington", "Charlotte", "New Jersey", "San Antonio"};
const char* const kCollegeCities[] = {"Springfield State", "Riverton", "Lakeside Tech", "Hill College",
                                      "North Plains",      "Ashford",  "Pine Valley",   "Harbor State"};
const char* const kNicknames[] = {"Harbor Cats", "Wind Runners", "Peak Climbers", "Rain Makers",
                                  "Peach Pickers", "Star Riders", "Sun Hawks",   "Salt Miners"};
const char* const kFirstNames[] = {"Alan", "Ben", "Carl", "Dale", "Eli", "Frank", "Gus", "Hal",
                                   "Ivan", "Jack", "Ken", "Lou",  "Mel", "Ned",   "Otis", "Pete"};
const char* const kLastNames[] = {"Archer", "Baxter", "Coleman", "Dawson", "Ellis", "Fowler", "Grant",
                                  "Hayes",  "Irwin",  "Jensen",  "Keller", "Lowry", "Morris", "Norton",
                                  "Oakes",  "Parker", "Quinn",   "Reyes",  "Sutton", "Tate",  "Upton"};

// The three-point line came to the pro game in 1980 and to college play in 1987.
bool HasThreePointLine(const TestLeagueOptions& o) { return o.seasonYear >= (o.college ? 1987 : 1980); }

std::int16_t I16(double v) { return StoreRounded<std::int16_t>(v); }
std::uint8_t U8(double v) { return StoreRounded<std::uint8_t>(v); }
std::uint8_t Rating(double v) { return U8(std::clamp(v, 1.0, 10.0)); }

// A player before his team's season is shared out: his biography, how long he plays, and how
// large each of his figures is next to his team-mates'. `role` 0 is the best player of the team.
struct Shape {
  int position = 1;  // 1 point guard .. 5 center
  int games = 0;
  double mpg = 0;
  double shots = 0, shooting = 0, threeShare = 0, threeShooting = 0, freeThrows = 0, freeThrowShooting = 0;
  double rebounds = 0, offensiveShare = 0, assists = 0, steals = 0, blocks = 0, turnovers = 0, fouls = 0;
};

PlayerRecord MakeBiography(Stream& rng, const TestLeagueOptions& o, int team, int recordNumber, int role, Shape& shape) {
  PlayerRecord p;
  const int position = role % 5 + 1;
  shape.position = position;
  p.FirstName = kFirstNames[static_cast<std::size_t>(recordNumber * 7) % std::size(kFirstNames)];
  p.LastName = kLastNames[static_cast<std::size_t>(recordNumber * 3 + team) % std::size(kLastNames)];
  p.LastName15 = p.LastName;
  p.ShortName = p.LastName;
  p.SeasonYear = static_cast<std::int16_t>(o.seasonYear);
  p.PlayerType = o.college ? "C" : "P";
  p.Sex = "M";
  p.RecordNumber = static_cast<std::int16_t>(recordNumber);
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.PrimaryPosition = static_cast<std::uint8_t>(position);
  p.SecondaryPosition = static_cast<std::uint8_t>(position == 5 ? 4 : position + 1);
  p.Age = static_cast<std::uint8_t>(o.college ? rng.Int(18, 22) : rng.Int(21, 34));
  const int height = 73 + 2 * position + rng.Int(-1, 2);  // inches
  p.HeightFeet = static_cast<std::uint8_t>(height / 12);
  p.HeightInches = static_cast<std::uint8_t>(height % 12);
  p.Weight = static_cast<std::int16_t>(175 + (height - 73) * 6 + rng.Int(-10, 10));
  p.School = o.college ? "" : "State University";

  // The better players play more and shoot more; big men rebound, block and foul, guards pass
  // and shoot from outside.
  const int seasonGames = o.college ? 30 : 82;
  const double gameMinutes = o.college ? 40 : 48;
  shape.games = seasonGames - rng.Int(0, seasonGames / 20);
  shape.mpg = role < 5 ? rng.Between(0.62, 0.77) * gameMinutes : role < 9 ? rng.Between(12, 22) : rng.Between(2, 8);
  shape.shots = (role == 0 ? 1.3 : role < 5 ? 1.05 : 0.9) * rng.Between(0.85, 1.15);
  shape.shooting = (0.94 + 0.03 * position) * rng.Between(0.93, 1.07);
  shape.threeShare = position <= 3 ? rng.Between(0.25, 0.45) : rng.Between(0.0, 0.1);
  shape.threeShooting = rng.Between(0.85, 1.15);
  shape.freeThrows = (0.8 + 0.1 * position) * rng.Between(0.75, 1.25);
  shape.freeThrowShooting = (1.08 - 0.04 * position) * rng.Between(0.94, 1.06);
  shape.rebounds = (0.08 + 0.04 * position) * rng.Between(0.8, 1.2);
  shape.offensiveShare = (0.16 + 0.03 * position) * rng.Between(0.75, 1.25);
  shape.assists = (position == 1 ? 0.2 : position == 2 ? 0.1 : 0.05) * rng.Between(0.8, 1.2);
  shape.steals = (position <= 2 ? 1.2 : 1.0) * rng.Between(0.7, 1.3);
  shape.blocks = (position >= 4 ? 0.04 : 0.01) * rng.Between(0.6, 1.4);
  shape.turnovers = (0.6 * shape.shots + (position == 1 ? 0.6 : position == 2 ? 0.3 : 0.15)) * rng.Between(0.8, 1.2);
  shape.fouls = (0.8 + 0.1 * position) * rng.Between(0.75, 1.25);
  return p;
}

// Shares a team's season out among its players so that, per team game, their figures add up
// to the era row of the season: minutes to the length of a game times five, every count to the
// era's average. Each player's share follows his shape, so starters and bench, guards and big
// men keep their ordinary differences while the team as a whole plays like its era.
void ShareOutSeason(const TestLeagueOptions& o, const EraSeasonRecord& era, std::vector<PlayerRecord>& players,
                    const std::vector<Shape>& shapes) {
  const std::size_t n = players.size();
  const double gameMinutes = o.college ? 40 : 48;
  std::vector<double> mpg(n);
  double minutes = 0;
  for (std::size_t i = 0; i < n; ++i) minutes += shapes[i].mpg;
  for (std::size_t i = 0; i < n; ++i) mpg[i] = std::min(gameMinutes, shapes[i].mpg * 5 * gameMinutes / minutes);

  // Per-game figures: `total` shared in proportion to `weight`, each at most `cap`.
  auto share = [n](double total, const std::vector<double>& weight, const std::vector<double>* cap = nullptr) {
    double sum = 0;
    for (double w : weight) sum += w;
    std::vector<double> out(n, 0.0);
    if (sum <= 0 || total <= 0) return out;
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = total * weight[i] / sum;
      if (cap) out[i] = std::min(out[i], (*cap)[i]);
    }
    return out;
  };
  auto weights = [n](auto f) {
    std::vector<double> w(n);
    for (std::size_t i = 0; i < n; ++i) w[i] = f(i);
    return w;
  };
  const bool threes = HasThreePointLine(o);
  const auto fga = share(era.Fga, weights([&](std::size_t i) { return shapes[i].shots * mpg[i]; }));
  const auto tpa = share(threes ? era.ThreesAttempted : 0.0,
                         weights([&](std::size_t i) { return shapes[i].threeShare * fga[i]; }), &fga);
  const auto fgm = share(era.Fgm, weights([&](std::size_t i) { return shapes[i].shooting * fga[i]; }), &fga);
  std::vector<double> threeCap(n);
  for (std::size_t i = 0; i < n; ++i) threeCap[i] = std::min(tpa[i], fgm[i]);
  const auto tpm = share(threes ? era.ThreesMade : 0.0,
                         weights([&](std::size_t i) { return shapes[i].threeShooting * tpa[i]; }), &threeCap);
  const auto fta = share(era.Fta, weights([&](std::size_t i) { return shapes[i].freeThrows * fga[i]; }));
  const auto ftm = share(era.Ftm, weights([&](std::size_t i) { return shapes[i].freeThrowShooting * fta[i]; }), &fta);
  const auto reb = share(era.Rebounds, weights([&](std::size_t i) { return shapes[i].rebounds * mpg[i]; }));
  const auto oreb = share(era.OffensiveRebounds, weights([&](std::size_t i) { return shapes[i].offensiveShare * reb[i]; }), &reb);
  const auto ast = share(era.Assists, weights([&](std::size_t i) { return shapes[i].assists * mpg[i]; }));
  const auto stl = share(era.Steals, weights([&](std::size_t i) { return shapes[i].steals * mpg[i]; }));
  const auto blk = share(era.Blocks, weights([&](std::size_t i) { return shapes[i].blocks * mpg[i]; }));
  const auto tov = share(era.Turnovers, weights([&](std::size_t i) { return shapes[i].turnovers * mpg[i]; }));
  const auto pf = share(era.PersonalFouls, weights([&](std::size_t i) { return shapes[i].fouls * mpg[i]; }));

  for (std::size_t i = 0; i < n; ++i) {
    PlayerRecord& p = players[i];
    StatLine& s = p.Stats[0];
    const double g = shapes[i].games;
    s.Games = static_cast<std::int16_t>(shapes[i].games);
    s.GamesStarted = i < 5 ? s.Games : 0;
    s.Minutes = I16(mpg[i] * g);
    s.FieldGoalsAttempted = I16(fga[i] * g);
    s.FieldGoalsMade = I16(fgm[i] * g);
    s.ThreesAttempted = I16(tpa[i] * g);
    s.ThreesMade = I16(tpm[i] * g);
    s.FreeThrowsAttempted = I16(fta[i] * g);
    s.FreeThrowsMade = I16(ftm[i] * g);
    s.Rebounds = I16(reb[i] * g);
    s.OffensiveRebounds = I16(oreb[i] * g);
    s.Assists = I16(ast[i] * g);
    s.Steals = I16(stl[i] * g);
    s.Blocks = I16(blk[i] * g);
    s.Turnovers = I16(tov[i] * g);
    s.PersonalFouls = I16(pf[i] * g);
    p.HighStats[0].Games = 1;
    p.HighPoints[0] = U8(s.Games > 0 ? 2.2 * s.Points() / s.Games : 0);
  }
}

// Ratings from the real season (0..10; the offense rating is kept ten times larger).
void RatePlayer(Stream& rng, const Shape& shape, PlayerRecord& p) {
  const StatLine& s = p.Stats[0];
  const int position = shape.position;
  const double threeShare = s.FieldGoalsAttempted > 0 ? static_cast<double>(s.ThreesAttempted) / s.FieldGoalsAttempted : 0;
  const double perMinutePoints = s.Minutes > 0 ? static_cast<double>(s.Points()) / s.Minutes : 0;
  p.OffenseRating = U8(std::clamp(perMinutePoints * 100, 20.0, 80.0));
  p.InsideRating = Rating(position * 1.5 + rng.Between(0, 3));
  p.OutsideRating = Rating(10 - position * 1.2 + rng.Between(0, 3));
  p.ThreeRating = Rating(threeShare * 20 + rng.Between(0, 2));
  p.DriveRating = Rating(rng.Between(3, 9));
  p.FastbreakRating = Rating(rng.Between(3, 9));
  p.PassingRating = Rating(position == 1 ? rng.Between(7, 10) : rng.Between(2, 7));
  p.DunkRating = Rating(position * 1.6 + rng.Between(-1, 2));
  // Rebound ratings on one scale from his real rebounds per minute, so a side's offensive
  // rebounding stays as far below its defensive rebounding as the statistics are.
  const double perMinute = s.Minutes > 0 ? 40.0 / s.Minutes : 0;
  const double offensiveRebounds = s.OffensiveRebounds, defensiveRebounds = s.Rebounds - s.OffensiveRebounds;
  p.DefensiveReboundRating = Rating(defensiveRebounds * perMinute + rng.Between(-0.5, 0.5));
  p.OffensiveReboundRating = Rating(offensiveRebounds * perMinute + rng.Between(-0.5, 0.5));
  p.OutsideDefenseBase = Rating(rng.Between(3, 9));
  p.InsideDefenseBase = Rating(rng.Between(3, 9));
  p.DefenseOutsideRating = p.OutsideDefenseBase;
  p.DefenseInsideRating = p.InsideDefenseBase;
  p.ForceTurnoverRating = Rating(rng.Between(3, 8));
  p.SportsmanshipRating = Rating(rng.Between(4, 9));
  p.DurabilityRating = Rating(rng.Between(5, 10));
  p.ClutchRating = Rating(rng.Between(3, 9));
  p.Salary = static_cast<std::int32_t>(500 + p.OffenseRating * 60);
  p.ContractSalary = p.Salary;
  p.OffensePreferences.fill(3);
  p.Uniform = std::to_string(p.RecordNumber % 55);
  p.PhotoFile = Trim(p.FirstName) + "_" + Trim(p.LastName) + ".jpg";
}

// The era row of a season as the program loads it. The era file of the current data root is
// read when it exists; otherwise the shipped averages are loaded under a scratch root, so
// building a league leaves nothing behind in the data root.
EraSeasonRecord LoadedEraRow(bool college, int season) {
  auto table = std::make_unique<EraTable>();
  auto other = std::make_unique<EraTable>();
  EraTable& pro = college ? *other : *table;
  EraTable& col = college ? *table : *other;
  const Settings defaults;
  if (std::filesystem::exists(DataRoot() / "program" / kEraFileName)) {
    LoadEraData(pro, col, defaults.EditionYear);
  } else {
    ScopedDataRoot scratch("era");
    LoadEraData(pro, col, defaults.EditionYear);
  }
  return EraRow(*table, season);
}

TeamRecord MakeTeam(Stream& rng, const TestLeagueOptions& o, int index, const std::vector<PlayerRecord>& players) {
  TeamRecord t;
  t.InLeague = 1;
  t.City = o.college ? kCollegeCities[static_cast<std::size_t>(index) % std::size(kCollegeCities)]
                     : kProCities[static_cast<std::size_t>(index) % std::size(kProCities)];
  t.Nickname = kNicknames[static_cast<std::size_t>(index) % std::size(kNicknames)];
  t.CoachName = std::string("Coach ") + kLastNames[static_cast<std::size_t>(index + 5) % std::size(kLastNames)];
  t.Abbreviation = Left(t.City, 3);
  t.BackColor = 0x202080 + index * 0x101010;
  t.ForeColor = 0xFFFFFF;
  t.AwayBackColor = 0xFFFFFF;
  t.AwayForeColor = t.BackColor;
  t.SeasonYear = static_cast<std::int16_t>(o.seasonYear);
  t.TeamType = o.college ? "C" : "P";
  t.DraftType = "S";
  t.Sex = "M";
  t.ArenaShort = t.City + " Arena";
  t.ArenaName = t.ArenaShort;
  t.LogoFile = Trim(t.City) + ".jpg";
  t.StrengthOfSchedule = o.college ? static_cast<std::uint8_t>(rng.Int(3, 8)) : 0;
  for (std::size_t k = 0; k < players.size(); ++k) t.Roster[k] = players[k].RecordNumber;

  // Real-season team totals: the players' sums, and opponents close to them.
  TeamTotalsRecord& own = t.RealTotals[0];
  for (const auto& p : players) {
    const StatLine& s = p.Stats[0];
    own.FieldGoalsAttempted += s.FieldGoalsAttempted;
    own.FieldGoalsMade += s.FieldGoalsMade;
    own.ThreesAttempted += s.ThreesAttempted;
    own.ThreesMade += s.ThreesMade;
    own.FreeThrowsAttempted += s.FreeThrowsAttempted;
    own.FreeThrowsMade += s.FreeThrowsMade;
    own.Rebounds += s.Rebounds;
    own.OffensiveRebounds += s.OffensiveRebounds;
    own.Assists += s.Assists;
    own.Steals += s.Steals;
    own.Blocks += s.Blocks;
    own.Turnovers += s.Turnovers;
    own.PersonalFouls += s.PersonalFouls;
  }
  TeamTotalsRecord& opp = t.RealTotals[1];
  const double f = rng.Between(0.95, 1.05);
  opp.FieldGoalsAttempted = I16(own.FieldGoalsAttempted * f);
  opp.FieldGoalsMade = I16(own.FieldGoalsMade * f);
  opp.ThreesAttempted = I16(own.ThreesAttempted * f);
  opp.ThreesMade = I16(own.ThreesMade * f);
  opp.FreeThrowsAttempted = I16(own.FreeThrowsAttempted * f);
  opp.FreeThrowsMade = I16(own.FreeThrowsMade * f);
  opp.Rebounds = I16(own.Rebounds * f);
  opp.OffensiveRebounds = I16(own.OffensiveRebounds * f);
  opp.Assists = I16(own.Assists * f);
  opp.Steals = I16(own.Steals * f);
  opp.Blocks = I16(own.Blocks * f);
  opp.Turnovers = I16(own.Turnovers * f);
  opp.PersonalFouls = I16(own.PersonalFouls * f);
  const int games = o.college ? 30 : 82;
  t.RealWins = static_cast<std::uint8_t>(rng.Int(games / 4, games * 3 / 4));
  t.RealLosses = static_cast<std::uint8_t>(games - t.RealWins);
  return t;
}

GamePlanRecord MakeGamePlan() {
  GamePlanRecord g;
  for (auto& slider : g.StrategySliders) slider.fill(2);
  for (auto* table : {&g.CoverageInside, &g.CoverageOutside, &g.CoverageThree})
    for (auto& row : *table) row.fill(3);
  g.OverallPace = 2;
  g.ComputerCoach = 1;
  g.ComputerGm = 1;
  g.FontName = "Arial";
  g.FightSongFile = "NONE";
  g.CoachEmail = "-";
  return g;
}

}  // namespace

namespace {

TestLeague WriteTestLeague(const TestLeagueOptions& o, const std::filesystem::path& folder) {
  if (o.teams < 1 || o.teams > kLeagueTeamSlots || o.playersPerTeam < 1 || o.playersPerTeam > 30)
    throw std::invalid_argument("test league: 1..720 teams of 1..30 players");
  TestLeague out;
  out.options = o;
  out.folder = folder;
  out.leagueFolder = out.folder.string() + "/";
  Stream rng(o.seed);
  const EraSeasonRecord era = LoadedEraRow(o.college, o.seasonYear);

  League league;
  league.LeagueFolder = out.leagueFolder;
  const int firstHalf = (o.teams + 1) / 2;
  if (o.teams <= 24) {
    for (int i = 0; i < o.teams; ++i) out.teams.push_back(i < firstHalf ? 1 + i : 13 + (i - firstHalf));
  } else if (o.teams > 48) {
    // A large league fills the slots in order.
    for (int i = 0; i < o.teams; ++i) out.teams.push_back(1 + i);
  } else {
    // A bigger league spreads its teams over four divisions of twelve slots.
    const int perDivision = (o.teams + 3) / 4;
    for (int i = 0; i < o.teams; ++i) out.teams.push_back(1 + 12 * (i / perDivision) + i % perDivision);
  }

  league.PlayerDatabase.resize(1);  // element 0 unused
  int record = 0;
  for (int i = 0; i < o.teams; ++i) {
    const int team = out.teams[static_cast<std::size_t>(i)];
    std::vector<PlayerRecord> roster;
    std::vector<Shape> shapes;
    std::vector<int> numbers;
    for (int role = 0; role < o.playersPerTeam; ++role) {
      ++record;
      shapes.emplace_back();
      roster.push_back(MakeBiography(rng, o, team, record, role, shapes.back()));
      numbers.push_back(record);
    }
    ShareOutSeason(o, era, roster, shapes);
    for (std::size_t k = 0; k < roster.size(); ++k) RatePlayer(rng, shapes[k], roster[k]);
    league.TeamTable[static_cast<std::size_t>(team)] = MakeTeam(rng, o, i, roster);
    league.GamePlans[static_cast<std::size_t>(team)] = MakeGamePlan();
    for (auto& p : roster) league.PlayerDatabase.push_back(p);
    out.players.push_back(numbers);
  }
  // Team record 1 is the league header: its season and type are the league's.
  if (out.teams.front() != 1) throw std::logic_error("test league: team 1 must be a league team");
  league.PlayerCount = record;
  out.playerRecords = record;
  SaveTeams(league);
  SaveGamePlans(league);
  SavePlayerDatabase(league);

  // Daily records: every player set up; the third player of each team sits out 15 January.
  for (int i = 0; i < o.teams; ++i) {
    const auto& numbers = out.players[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      DailyRecord d;
      d.InitMarker = DailyRecord::kSetUp;
      if (k == 2) d.AddDate(SeasonDate(1, 15));
      WriteDailyRecord(league, numbers[k], d);
    }
  }

  // Rules.
  league.RulesRecord.LeagueName = o.college ? "Test College League" : "Test League";
  league.RulesRecord.PeriodsPerGame = o.college ? 2 : 4;
  league.RulesRecord.MinutesPerPeriod = o.college ? 20 : 12;
  league.RulesRecord.OvertimeMinutes = 5;
  league.RulesRecord.ThreePointShot = HasThreePointLine(o) ? 1 : 0;
  // The penalty: two shots from the fifth team foul of a pro period; in college one-and-one
  // from the seventh foul of a half, two shots from the tenth.
  league.RulesRecord.FoulLimit1 = o.college ? 7 : 5;
  league.RulesRecord.PenaltyShots1 = o.college ? 2 : 3;
  league.RulesRecord.FoulLimit2 = o.college ? 10 : 5;
  league.RulesRecord.PenaltyShots2 = 3;
  league.RulesRecord.FoulLimit3 = o.college ? 10 : 5;
  league.RulesRecord.PenaltyShots3 = 3;
  // Players get hurt in real leagues (an injury-free pro league also plays a little slower).
  league.RulesRecord.InjuryMode = 1;
  league.RulesRecord.FoulOutLimit = o.college ? 5 : 6;
  league.RulesRecord.ShotClockSeconds = o.college ? 30 : 24;
  league.RulesRecord.ScheduleFile = out.scheduleFile;
  league.RulesRecord.DivisionNames[0] = "East";
  league.RulesRecord.DivisionNames[1] = "West";
  league.RulesRecord.DivisionNames[2] = "North";
  league.RulesRecord.DivisionNames[3] = "South";
  SaveRules(league);

  // A short schedule: every pair of teams once, one game a day from 1 November.
  std::vector<ScheduleGameRecord> games;
  int day = 0;
  for (int a = 0; a < o.teams && o.pairSchedule; ++a)
    for (int b = a + 1; b < o.teams; ++b) {
      ScheduleGameRecord g;
      g.Month = static_cast<std::uint8_t>((10 + day / 30) % 12 + 1);  // November on, wrapping at December
      g.Day = static_cast<std::uint8_t>(1 + day % 30);
      g.Year = static_cast<std::int16_t>(o.seasonYear - 1);
      g.Teams = {static_cast<std::int16_t>(out.teams[static_cast<std::size_t>(a)]),
                 static_cast<std::int16_t>(out.teams[static_cast<std::size_t>(b)])};
      g.CoachTypes = {"C", "C"};
      g.Status = "U";
      g.GameType = "R";
      g.PlayoffGame = "N";
      games.push_back(g);
      ++day;
    }
  out.scheduleGames = static_cast<int>(games.size());
  SaveRecords(ResolveInFolder(out.folder, out.scheduleFile), kScheduleRecordLength, games);
  SaveRecords(ResolveInFolder(out.folder, kScheduleBackupFile), kScheduleRecordLength, games);
  return out;
}

}  // namespace

TestLeague BuildTestLeague(const TestLeagueOptions& o) {
  // Each kind of league is written once per test program, in a folder that outlives the test
  // that asked first; every call copies its files into a fresh folder of the running test, which
  // is much quicker than writing them again.
  static std::map<std::tuple<int, int, bool, int, unsigned, bool>, TestLeague> written;
  auto key = std::make_tuple(o.teams, o.playersPerTeam, o.college, o.seasonYear, o.seed, o.pairSchedule);
  auto it = written.find(key);
  if (it == written.end()) it = written.emplace(key, WriteTestLeague(o, KeptFolder("league"))).first;
  TestLeague out = it->second;
  out.folder = FreshFolder("league");
  out.leagueFolder = out.folder.string() + "/";
  std::filesystem::copy(it->second.folder, out.folder, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  return out;
}

void OpenTestLeague(Session& session, const TestLeague& league) {
  session.league.LeagueFolder = league.leagueFolder;
  LeagueLoadResult r = LoadLeague(session.settings, session.league);
  if (!r.loaded) throw std::runtime_error("test league: " + r.message);
  auto courts = league.folder.parent_path() / (league.folder.filename().string() + "-courts");
  std::filesystem::create_directories(courts);
  session.settings.CourtsFolder = courts.string() + "/";
}

std::string LeagueFileBytes(const TestLeague& league, const std::string& name) {
  return ReadWholeFile(ResolveInFolder(league.folder, name));
}

}  // namespace zo::test
