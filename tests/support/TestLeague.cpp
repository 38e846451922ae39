#include "support/TestLeague.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <stdexcept>

#include "app/Session.h"
#include "data/DailyRecord.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "season/Schedule.h"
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

// One player's real season, ratings and biography. `role` 0 is the best player of the team.
PlayerRecord MakePlayer(Stream& rng, const TestLeagueOptions& o, int team, int recordNumber, int role) {
  PlayerRecord p;
  const int position = role % 5 + 1;  // 1 point guard .. 5 center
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

  // Real season: the better players play more.
  const int seasonGames = o.college ? 30 : 82;
  const double minutesCap = o.college ? 34 : 36;
  const double mpg = role < 5 ? rng.Between(minutesCap - 8, minutesCap) : role < 9 ? rng.Between(14, 24) : rng.Between(4, 11);
  StatLine& s = p.Stats[0];
  s.Games = static_cast<std::int16_t>(seasonGames - rng.Int(0, seasonGames / 5));
  s.GamesStarted = role < 5 ? s.Games : 0;
  s.Minutes = I16(s.Games * mpg);
  const double fga = s.Minutes * rng.Between(0.33, 0.45);
  // No three-point attempts in a season before the line (the draw is made all the same, so the
  // other figures stay those of the same seed).
  const double threeDraw = position <= 3 ? rng.Between(0.25, 0.45) : rng.Between(0.0, 0.1);
  const double threeShare = HasThreePointLine(o) ? threeDraw : 0.0;
  s.FieldGoalsAttempted = I16(fga);
  s.FieldGoalsMade = I16(fga * rng.Between(0.42, 0.52));
  s.ThreesAttempted = I16(fga * threeShare);
  s.ThreesMade = I16(s.ThreesAttempted * rng.Between(0.30, 0.40));
  s.FreeThrowsAttempted = I16(fga * rng.Between(0.2, 0.35));
  s.FreeThrowsMade = I16(s.FreeThrowsAttempted * rng.Between(0.65, 0.88));
  s.Rebounds = I16(s.Minutes * (0.08 + 0.04 * position) * rng.Between(0.8, 1.2));
  s.OffensiveRebounds = I16(s.Rebounds * rng.Between(0.15, 0.35));
  s.Assists = I16(s.Minutes * (position == 1 ? 0.2 : position == 2 ? 0.1 : 0.05) * rng.Between(0.8, 1.2));
  s.Steals = I16(s.Minutes * rng.Between(0.02, 0.04));
  s.Blocks = I16(s.Minutes * (position >= 4 ? 0.04 : 0.01) * rng.Between(0.6, 1.4));
  s.Turnovers = I16(s.Minutes * rng.Between(0.04, 0.07));
  s.PersonalFouls = I16(s.Minutes * rng.Between(0.06, 0.1));
  p.HighStats[0].Games = 1;
  p.HighPoints[0] = U8(s.Games > 0 ? 2.2 * s.Points() / s.Games : 0);

  // Ratings from the statistics (0..10; the offense rating is kept ten times larger).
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
  p.Uniform = std::to_string(recordNumber % 55);
  p.PhotoFile = Trim(p.FirstName) + "_" + Trim(p.LastName) + ".jpg";
  return p;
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

TestLeague WriteTestLeague(const TestLeagueOptions& o) {
  if (o.teams < 1 || o.teams > 24 || o.playersPerTeam < 1 || o.playersPerTeam > 30)
    throw std::invalid_argument("test league: 1..24 teams of 1..30 players");
  TestLeague out;
  out.options = o;
  out.folder = FreshFolder("league");
  out.leagueFolder = out.folder.string() + "/";
  Stream rng(o.seed);

  League league;
  league.LeagueFolder = out.leagueFolder;
  const int firstHalf = (o.teams + 1) / 2;
  for (int i = 0; i < o.teams; ++i) out.teams.push_back(i < firstHalf ? 1 + i : 13 + (i - firstHalf));

  league.PlayerDatabase.resize(1);  // element 0 unused
  int record = 0;
  for (int i = 0; i < o.teams; ++i) {
    const int team = out.teams[static_cast<std::size_t>(i)];
    std::vector<PlayerRecord> roster;
    std::vector<int> numbers;
    for (int role = 0; role < o.playersPerTeam; ++role) {
      ++record;
      roster.push_back(MakePlayer(rng, o, team, record, role));
      numbers.push_back(record);
    }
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
  league.RulesRecord.ThreePointShot = HasThreePointLine(o) ? 1 : 0;
  league.RulesRecord.FoulLimit1 = o.college ? 7 : 5;
  league.RulesRecord.PenaltyShots1 = 2;
  league.RulesRecord.FoulOutLimit = o.college ? 5 : 6;
  league.RulesRecord.ShotClockSeconds = o.college ? 30 : 24;
  league.RulesRecord.ScheduleFile = out.scheduleFile;
  league.RulesRecord.DivisionNames[0] = "East";
  league.RulesRecord.DivisionNames[1] = "West";
  SaveRules(league);

  // A short schedule: every pair of teams once, one game a day from 1 November.
  std::vector<ScheduleGameRecord> games;
  int day = 0;
  for (int a = 0; a < o.teams; ++a)
    for (int b = a + 1; b < o.teams; ++b) {
      ScheduleGameRecord g;
      g.Month = static_cast<std::uint8_t>(11 + day / 30);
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
  // Each kind of league is written once per test program; later calls copy its files into a
  // fresh folder, which is much quicker than writing them again.
  static std::map<std::tuple<int, int, bool, int, unsigned>, TestLeague> written;
  auto key = std::make_tuple(o.teams, o.playersPerTeam, o.college, o.seasonYear, o.seed);
  auto it = written.find(key);
  if (it == written.end()) it = written.emplace(key, WriteTestLeague(o)).first;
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
