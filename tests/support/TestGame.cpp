#include "support/TestGame.h"

#include <array>

namespace zo::test {

namespace {

// Invented names.
constexpr std::array<const char*, 16> kFirstNames = {"Arlo",  "Bennett", "Cyrus", "Dorian", "Emmett", "Fenwick",
                                                     "Gideon", "Hollis", "Ignatz", "Jasper", "Kellan", "Lorcan",
                                                     "Marek",  "Nolan",  "Osric", "Pellam"};
constexpr std::array<const char*, 16> kLastNames = {"Varnell", "Quillby", "Ostrander", "Penhallow", "Grindell",
                                                    "Thackery", "Mobberly", "Wrexham",  "Fallowby",  "Daskin",
                                                    "Hurlbert", "Calloway", "Brisbee",  "Tennant",   "Ruddock",
                                                    "Sallow"};
constexpr std::array<const char*, 9> kCities = {"",        "Port Calder", "Ashbury",   "Marrow Bay", "Lindenfall",
                                                "Cresthaven", "Northwick", "Elm Hollow", "Stonebridge"};
constexpr std::array<const char*, 9> kNicknames = {"",        "Herons", "Foxes",  "Tide",   "Lanterns",
                                                   "Comets", "Rooks",  "Badgers", "Millers"};

StatLine SeasonLine(int games, int minutes, int fga, int fgm, int tpa, int tpm, int fta, int ftm, int reb, int oreb,
                    int ast, int stl, int blk, int tov, int pf) {
  StatLine l;
  l.Games = static_cast<std::int16_t>(games);
  l.GamesStarted = static_cast<std::int16_t>(games / 2);
  l.Minutes = static_cast<std::int16_t>(minutes);
  l.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  l.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  l.ThreesAttempted = static_cast<std::int16_t>(tpa);
  l.ThreesMade = static_cast<std::int16_t>(tpm);
  l.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
  l.FreeThrowsMade = static_cast<std::int16_t>(ftm);
  l.Rebounds = static_cast<std::int16_t>(reb);
  l.OffensiveRebounds = static_cast<std::int16_t>(oreb);
  l.Assists = static_cast<std::int16_t>(ast);
  l.Steals = static_cast<std::int16_t>(stl);
  l.Blocks = static_cast<std::int16_t>(blk);
  l.Turnovers = static_cast<std::int16_t>(tov);
  l.PersonalFouls = static_cast<std::int16_t>(pf);
  return l;
}

}  // namespace

void SetTestRules(Session& s) {
  RulesRecord& r = s.league.RulesRecord;
  r.LeagueName = "Test League";
  r.PeriodsPerGame = 4;
  r.MinutesPerPeriod = 12;
  r.OvertimeMinutes = 5;
  r.ThreePointShot = 1;
  r.FoulLimit1 = 5;
  r.PenaltyShots1 = 3;
  r.FoulOutLimit = 6;
  r.ShotClockSeconds = 24;
  r.RegulationTimeouts = 7;
  r.LastPeriodTimeouts = 3;
  r.ZoneLegal = 1;
  SettingsRecord& set = s.settings.SettingsRecord;
  set.PlayByPlayStyle = 0;
  set.PlayByPlayStartingLineups = 2;
  set.PhraseVariety = 0;
  set.ViewComputerGames = 0;
}

TeamRecord MakeTestTeamRecord(int team, int season) {
  TeamRecord t;
  const auto k = static_cast<std::size_t>(team % 8 + 1);
  t.InLeague = 1;
  t.City = kCities[k];
  t.Nickname = kNicknames[k];
  t.CoachName = std::string("Coach ") + kLastNames[k];
  t.Abbreviation = std::string(kCities[k]).substr(0, 3);
  t.ArenaName = std::string(kCities[k]) + " Fieldhouse";
  t.SeasonYear = static_cast<std::int16_t>(season);
  t.TeamType = "P";
  t.TimeZone = static_cast<std::uint8_t>(team % 4);
  t.Wins = static_cast<std::int16_t>(20 + team % 7);
  t.Losses = static_cast<std::int16_t>(20 - team % 5);
  t.PowerRating = 2.0 + (team % 5);
  // Replay-season totals of about 40 games: 88 attempts, 35 threes and 22 free throws a game.
  const int g = t.Wins + t.Losses;
  t.Stats[0] = SeasonLine(g, g * 240, g * 88, g * 40, g * 35, g * 12, g * 22, g * 17, g * 44, g * 10, g * 24,
                          g * 8, g * 5, g * 14, g * 20);
  return t;
}

PlayerRecord MakeTestPlayer(int team, int position, int index, int season) {
  PlayerRecord p;
  const auto k = static_cast<std::size_t>((team * 5 + index) % 16);
  p.FirstName = kFirstNames[k];
  p.LastName = kLastNames[(k + static_cast<std::size_t>(team)) % 16];
  p.LastName15 = p.LastName;
  p.ShortName = p.LastName;
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.SeasonYear = static_cast<std::int16_t>(season);
  p.DebutYear = static_cast<std::int16_t>(season - index % 9);
  p.School = "State Teachers College";
  p.Uniform = std::to_string(index * 3 % 50);
  p.PlayerType = "P";
  p.Sex = "M";
  p.PrimaryPosition = static_cast<std::uint8_t>(position);
  p.SecondaryPosition = static_cast<std::uint8_t>(position == 5 ? 4 : position + 1);
  p.SpotPosition = static_cast<std::uint8_t>(position == 1 ? 3 : position - 1);
  // Guards are shorter and pass better; big men rebound and defend inside.
  static constexpr int kInches[6] = {0, 74, 77, 79, 81, 84};
  const int inches = kInches[position] + index % 3;
  p.HeightFeet = static_cast<std::uint8_t>(inches / 12);
  p.HeightInches = static_cast<std::uint8_t>(inches % 12);
  const int big = position >= 4 ? 1 : 0;
  const int varied = index % 3;
  p.PassingRating = static_cast<std::uint8_t>(big ? 3 + varied : 5 + varied);
  p.OffenseRating = static_cast<std::uint8_t>(40 + index * 3 % 30);
  p.InsideRating = static_cast<std::uint8_t>(big ? 7 : 4 + varied);
  p.OutsideRating = static_cast<std::uint8_t>(big ? 3 + varied : 6);
  p.FastbreakRating = static_cast<std::uint8_t>(big ? 3 : 6 + varied);
  p.DriveRating = static_cast<std::uint8_t>(big ? 3 : 6);
  p.ThreeRating = static_cast<std::uint8_t>(big ? 2 : 5 + varied);
  p.DunkRating = static_cast<std::uint8_t>(big ? 6 : 2);
  p.DefensiveReboundRating = static_cast<std::uint8_t>(big ? 8 : 3 + varied);
  p.OffensiveReboundRating = static_cast<std::uint8_t>(big ? 7 : 2 + varied);
  p.ForceTurnoverRating = static_cast<std::uint8_t>(big ? 3 : 5);
  p.SportsmanshipRating = static_cast<std::uint8_t>(5 + varied);
  p.DefenseOutsideRating = static_cast<std::uint8_t>(big ? 4 : 6 + varied);
  p.DefenseInsideRating = static_cast<std::uint8_t>(big ? 7 + varied : 3);
  for (std::size_t d = 0; d < 5; ++d) p.DepthChart[d] = static_cast<std::uint8_t>(d + 1 == static_cast<std::size_t>(position) ? 6 : 0);
  // A starter plays about 32 minutes a game, a substitute about 14.
  const bool starter = index <= 5;
  const int games = 70 + index % 8, minutes = games * (starter ? 32 : 14);
  const int fga = minutes * (big ? 36 : 42) / 100, fgm = fga * 47 / 100;
  const int tpa = big ? fga / 20 : fga * 2 / 5, tpm = tpa * 36 / 100;
  p.Stats[0] = SeasonLine(games, minutes, fga, fgm, tpa, tpm, fga / 4, fga / 5, minutes * (big ? 30 : 14) / 100,
                          minutes * (big ? 8 : 2) / 100, minutes * (big ? 5 : 12) / 100, minutes * 3 / 100,
                          minutes * (big ? 3 : 1) / 100, minutes * 4 / 100, minutes * 6 / 100);
  // Replay season so far: about half the real season at the same rates.
  const StatLine& real = p.Stats[0];
  p.Stats[1] = SeasonLine(real.Games / 2, real.Minutes / 2, real.FieldGoalsAttempted / 2, real.FieldGoalsMade / 2,
                          real.ThreesAttempted / 2, real.ThreesMade / 2, real.FreeThrowsAttempted / 2,
                          real.FreeThrowsMade / 2, real.Rebounds / 2, real.OffensiveRebounds / 2, real.Assists / 2,
                          real.Steals / 2, real.Blocks / 2, real.Turnovers / 2, real.PersonalFouls / 2);
  return p;
}

void LoadTestTeam(Session& s, int side, int team, int count, int season) {
  RosterBlock& block = s.Rosters[static_cast<std::size_t>(side)];
  block = RosterBlock{};
  TeamRecord& record = s.league.TeamTable[static_cast<std::size_t>(team)];
  for (int slot = 1; slot <= count && slot <= 30; ++slot) {
    const int position = (slot - 1) % 5 + 1;
    block[slot] = MakeTestPlayer(team, position, slot, season);
    record.Roster[static_cast<std::size_t>(slot - 1)] = static_cast<std::int16_t>(team * 100 + slot);
  }
  s.SideTeams[static_cast<std::size_t>(side)] = team;
}

void SetTestLineup(Session& s, int side) {
  auto& lineup = s.game.Side(side).OnCourtLineups;
  for (int p = 1; p <= 5; ++p) lineup[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
}

void StandInSubstitutions(Session& s) {
  for (int side = 1; side <= 2; ++side) {
    if (s.game.SubstitutionSide != 0 && s.game.SubstitutionSide != side) continue;
    const auto& lineup = s.game.Side(side).OnCourtLineups;
    bool empty = true;
    for (int p = 1; p <= 5; ++p) empty = empty && lineup[static_cast<std::size_t>(p)] == 0;
    if (empty) SetTestLineup(s, side);
  }
}

std::unique_ptr<Session> MakeTestGame(const TestGameOptions& options) {
  auto s = std::make_unique<Session>();
  SetTestRules(*s);
  for (int team = 1; team <= options.leagueTeams; ++team)
    s->league.TeamTable[static_cast<std::size_t>(team)] = MakeTestTeamRecord(team, options.season);
  s->league.Structure.LeagueTeamCount = static_cast<std::int16_t>(options.leagueTeams);
  s->league.Structure.ProLeagueOnly = 1;
  s->league.Structure.HistoricalTeamCount = static_cast<std::int16_t>(options.leagueTeams);
  // A professional era row for the season: 88.4 attempts, 41.2 makes, 34.1 threes (12.2 made),
  // 23.1 free-throw attempts, 13.4 turnovers, 7.6 steals, 4.9 blocks, 19.9 fouls a game.
  EraSeasonRecord& era = s->league.ProEraTable.Season(options.season);
  era.Games = 72;
  era.Fga = 88.4f;
  era.Fgm = 41.2f;
  era.ThreesAttempted = 34.1f;
  era.ThreesMade = 12.2f;
  era.Fta = 23.1f;
  era.Ftm = 17.9f;
  era.Rebounds = 44.5f;
  era.OffensiveRebounds = 9.8f;
  era.Assists = 24.4f;
  era.Steals = 7.6f;
  era.Blocks = 4.9f;
  era.Turnovers = 13.4f;
  era.PersonalFouls = 19.9f;
  s->league.CollegeEraTable.Season(options.season) = era;

  LoadTestTeam(*s, 1, options.visitorTeam, options.playersPerTeam, options.season);
  LoadTestTeam(*s, 2, options.homeTeam, options.playersPerTeam, options.season);
  s->game.GameMode = "L";
  s->game.SeasonMonth = 5;
  s->game.GameDay = 15;
  if (options.standInSubstitutions) s->services.ComputerSubstitutions = StandInSubstitutions;
  if (options.lineups) {
    SetTestLineup(*s, 1);
    SetTestLineup(*s, 2);
  }
  return s;
}

}  // namespace zo::test
