#include "support/ReportLeague.h"

#include <fstream>
#include <tuple>

#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordsBook.h"
#include "data/Scores.h"
#include "data/Top40Performances.h"

namespace zo::test {

namespace {

void SetRecord(RecordsBookRecord& r, int rank, int value, const char* holder, const char* team, const char* opponent,
               const char* date) {
  const auto i = static_cast<std::size_t>(rank - 1);
  r.Values[i] = static_cast<std::int16_t>(value);
  r.Holders[i] = holder;
  r.Teams[i] = team;
  r.Opponents[i] = opponent;
  r.Dates[i] = date;
}

ScheduleGameRecord Result(int month, int day, int visitor, int home, int visitorPoints, int homePoints) {
  ScheduleGameRecord g;
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.Scores = {static_cast<std::int16_t>(visitorPoints), static_cast<std::int16_t>(homePoints)};
  g.Status = "P";
  g.GameType = "R";
  return g;
}

// A team total of a result: statistic 1..12 (2 field goals made, 4 threes made, 6 free throws
// made, 7 rebounds, 8 assists, 10 steals, 11 blocks, 12 fouls), visitor and home.
void SetTotals(ScheduleGameRecord& g, int stat, int visitor, int home) {
  g.TeamTotals[static_cast<std::size_t>(2 * (stat - 1) + 1)] = static_cast<std::uint8_t>(visitor);
  g.TeamTotals[static_cast<std::size_t>(2 * (stat - 1) + 2)] = static_cast<std::uint8_t>(home);
}

void SetTop(Top40Record& top, int category, int rank, float value, const char* name, const char* game) {
  const std::size_t i = Top40Record::Index(category, rank);
  top.Values[i] = value;
  top.PlayerNames[i] = FixedText(name, 15);
  top.GameTexts[i] = FixedText(game, 20);
}

void WriteText(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace

TestLeague BuildReportLeague() {
  TestLeague out = BuildTestLeague({.teams = 4, .playersPerTeam = 12});
  Session s;
  OpenTestLeague(s, out);
  League& league = s.league;

  // Rules: suspensions in use, contract salaries counted.
  league.RulesRecord.LeagueName = "Report League";
  league.RulesRecord.SuspensionsMarker = 99;
  league.RulesRecord.Suspensions = 1;
  league.RulesRecord.SalaryDisplayMarker = 199;
  league.RulesRecord.SalaryDisplay = 1;
  SaveRules(league);

  // Teams.
  ReadTeamTable(league);
  ReadGamePlans(league);
  league.TeamTable[2].City = "atlantis";
  league.TeamTable[2].Abbreviation = "atl";
  league.TeamTable[13].City = "Zephyr Bay";
  league.TeamTable[13].Abbreviation = "ZEP";
  league.TeamTable[1].ArenaName = "Boston Memorial Coliseum And Garden";
  league.GamePlans[13].AlternateNicknameMarker = GamePlanRecord::kAlternateNicknameDone;
  league.GamePlans[13].AlternateNickname = "Zephyrs";
  league.GamePlans[13].CoachEmail = "coach@zephyr.example";
  // Won-lost records (slot 13 has played no game).
  for (auto [team, wins, losses] : std::initializer_list<std::tuple<int, int, int>>{{1, 3, 0}, {2, 0, 2}, {13, 0, 0}, {14, 1, 1}}) {
    league.TeamTable[static_cast<std::size_t>(team)].Wins = static_cast<std::int16_t>(wins);
    league.TeamTable[static_cast<std::size_t>(team)].Losses = static_cast<std::int16_t>(losses);
  }
  SaveTeams(league);
  SaveGamePlans(league);

  // Players: known salaries, injuries, suspensions and replay seasons.
  LoadPlayerDatabase(league);
  for (int n = 1; n <= league.PlayerCount; ++n) {
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(n)];
    p.InjuryResetMarker = PlayerRecord::kInjuryResetDone;
    p.ContractSalaryMarker = PlayerRecord::kContractSalaryDone;
    const int k = (n - 1) % 12;  // roster slot - 1
    const int team = p.TeamNumber;
    p.ContractSalary = team == 1 ? 3000 + 50 * k : team == 14 ? 800 + 10 * k : 1000 + 100 * k;
    // Replay season: every player has played, defensive figures rising with the slot.
    StatLine& replay = p.Stats[1];
    replay.Games = static_cast<std::int16_t>(k == 11 ? 0 : 10);
    replay.Steals = static_cast<std::int16_t>(5 + 3 * k);
    replay.Blocks = static_cast<std::int16_t>(2 + (n % 5));
    replay.PersonalFouls = static_cast<std::int16_t>(20 + k);
    replay.Rebounds = static_cast<std::int16_t>(30 + 2 * n);
    replay.OffensiveRebounds = static_cast<std::int16_t>(10);
  }
  auto player = [&](int n) -> PlayerRecord& { return league.PlayerDatabase[static_cast<std::size_t>(n)]; };
  player(3).InjuryReturnMonth = 5;
  player(3).InjuryReturnDay = 12;
  player(3).InjuryReturnUncertain = 1;
  player(3).InjuryType = 3;
  player(15).InjuryReturnMonth = 7;
  player(15).InjuryReturnDay = 2;
  player(27).InjuryReturnMonth = 6;
  player(27).InjuryReturnDay = 20;
  player(27).InjuryType = 5;
  player(27).SuspensionGames = 1;
  player(40).SuspensionGames = 4;
  player(41).TeamNumber = 2;
  player(41).InjuryReturnMonth = 8;
  player(41).InjuryReturnDay = 1;
  // A free agent paid more than anybody on a team.
  PlayerRecord agent = player(1);
  agent.RecordNumber = static_cast<std::int16_t>(league.PlayerCount + 1);
  agent.TeamNumber = 999;
  agent.FirstName = "Rich";
  agent.LastName = "Agent";
  agent.ContractSalary = 99999;
  league.PlayerDatabase.push_back(agent);
  ++league.PlayerCount;
  SavePlayerDatabase(league);
  out.playerRecords = league.PlayerCount;

  // The league's records book.
  league.RecordsFolder = league.LeagueFolder;
  league.RecordsBook.Clear();
  RecordsBookRecord& points = league.RecordsBook(15, kGameScope);
  SetRecord(points, 1, 1000, "Wilt Longname-Scorer", "BOS", "ATL", "1961-62");
  SetRecord(points, 2, 71, "Ben Short", "BOS", "SEA", "2010-11");
  SetRecord(points, 4, 60, "Carl Third", "ZEP", "BOS", "2010-11");
  RecordsBookRecord& seasonPoints = league.RecordsBook(15, kSeasonScope);
  SetRecord(seasonPoints, 1, 12345, "Wilt Longname-Scorer", "BOS", "", "1961-62");
  SetRecord(seasonPoints, 2, 2800, "Ben Short", "BOS", "", "2010-11");
  SetRecord(seasonPoints, 3, 2500, "Dale Fourth", "SEA", "", "2010-11");
  RecordsBookRecord& steals = league.RecordsBook(11, kGameScope);
  SetRecord(steals, 1, 11, "Eli Quick", "SEA", "ZEP", "2010-11");
  RecordsBookRecord& quarter = league.RecordsBook(180, kGameScope);
  SetRecord(quarter, 1, 33, "Gus Hot", "ATL", "BOS", "2010-11");
  SetRecord(league.RecordsBook(180, kSeasonScope), 1, 40, "Hal Hotter", "SEA", "", "2009-10");
  RecordsBookRecord& teamPoints = league.RecordsBook(215, kGameScope);
  SetRecord(teamPoints, 1, 150, "Boston", "BOS", "ZEP", "2010-11");
  SetRecord(teamPoints, 2, 141, "Zephyr Bay", "ZEP", "atl", "2010-11");
  SetRecord(league.RecordsBook(215, kSeasonScope), 1, 9100, "Seattle", "SEA", "", "2010-11");
  SetRecord(league.RecordsBook(212, kSeasonScope), 1, 700, "atlantis", "atl", "", "2010-11");
  SaveRecords(league);

  // Results: Boston beat atlantis and Zephyr Bay; a 101-101 game counts for the home team.
  league.ScoresTable = {ScheduleGameRecord{},        Result(11, 1, 1, 2, 101, 101), Result(11, 2, 13, 1, 90, 100),
                        Result(11, 3, 2, 14, 80, 88), Result(11, 4, 1, 13, 110, 99), Result(11, 5, 14, 2, 95, 99)};
  league.ScoresCount = 5;
  // Team totals: equal rebounds in the 101-101 game, a rebound total of 0 (never listed), and
  // the other categories on two games only.
  SetTotals(league.ScoresTable[1], 7, 45, 45);
  SetTotals(league.ScoresTable[2], 7, 0, 52);
  SetTotals(league.ScoresTable[3], 7, 38, 41);
  for (std::size_t k = 1; k <= 2; ++k)
    for (int stat : {2, 4, 6, 8, 10, 11, 12}) SetTotals(league.ScoresTable[k], stat, 10 + stat + static_cast<int>(k), 9 + stat);
  SaveScores(league);

  // The top-40 file: a few places of some categories, a game score with two decimals, a value
  // too wide for its column, turnovers (not printed) and the separate three-point attempts.
  Top40Record top;
  top.FormatMark = kTop40FormatMark;
  SetTop(top, 1, 1, 48, "B. Scorer", "BOS vs atl 11/1");
  SetTop(top, 1, 2, 41, "C. Second", "ZEP vs BOS 11/2");
  SetTop(top, 1, 4, 30, "D. Fourth", "SEA vs atl 11/5");
  SetTop(top, 2, 1, 22, "E. Boards", "atl vs SEA 11/3");
  SetTop(top, 6, 1, 12.34f, "B. Scorer", "BOS vs atl 11/1");
  SetTop(top, 6, 2, 9.95f, "F. Allround", "BOS vs ZEP 11/4");
  SetTop(top, 9, 1, 1234, "G. Liner", "SEA vs atl 11/5");
  SetTop(top, 10, 1, 9, "H. Careless", "atl vs SEA 11/3");
  SetTop(top, 12, 1, 18, "G. Liner", "SEA vs atl 11/5");
  top.ThreeAttemptValues[0] = 15;
  top.ThreeAttemptNames[0] = FixedText("I. Bomber", 15);
  top.ThreeAttemptTexts[0] = FixedText("ZEP vs BOS 11/2", 20);
  SaveTop40Performances(league.LeagueFolder, top);

  // The season's injury history and highlights, as the post-game update appends them.
  WriteText(out.folder / "ZoInjuryHistory",
            "November 1,BOS,SF,Carl Hurt,January 12,Sprained Ankle\r\n"
            "November 3,atl,PG,Dale Sore,March 2,\r\n");
  WriteText(out.folder / "ZoHighlights.txt",
            "\"11/1 Boston and atlantis tie at 101, the home team takes it\"\r\n"
            "\"11/2 Boston wins at Zephyr Bay, 100-90\"\r\n"
            "\"11/3 Seattle holds atlantis to 80\"\r\n");
  return out;
}

}  // namespace zo::test
