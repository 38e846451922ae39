// The retirements of a new season: by age, by the share of his team's games a player played,
// and by chance.
#include <string>

#include "data/Cp1252.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Random.h"
#include "data/RecordFile.h"
#include "league/NewSeason.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "session/Session.h"

namespace zo {

namespace {

// One round of tests A to E. Each threshold draws its own numbers before its condition is
// looked at, and every hit counts; nothing stops a test early.
bool RetirementRound(RandomSource& random, const RetirementInputs& in, double share) {
  const int age = in.Age;
  bool retire = false;
  for (int t = 30; t <= 45; ++t) {  // A: a small share of the games
    const int chance = random.RandomNumber(3);
    if (chance == 1 && age >= t && share < 0.015 * t) retire = true;
  }
  for (int t = 35; t <= 45; ++t) {  // B
    const int chance = random.RandomNumber(3);
    if (chance == 1 && age >= t && share < 0.02 * t) retire = true;
  }
  for (int t = 40; t <= 45; ++t) {  // C
    const int chance = random.RandomNumber(2);
    if (chance == 1 && age >= t && share < 0.025 * t) retire = true;
  }
  for (int t = 35; t <= 45; ++t) {  // D: age alone
    const int chance = random.RandomNumber(5);
    if (chance == 1 && age >= t) retire = true;
  }
  if (in.TeamGames >= 10) {  // E: few real-season games
    const double realShare = static_cast<double>(in.RealGames) / in.TeamGames;
    for (int t = 30; t <= 45; ++t) {
      const double u = random.Next();
      const int chance = random.RandomNumber(3);
      if (chance == 1 && age >= t && 0.1 + 0.2 * u > realShare) retire = true;
    }
  }
  return retire;
}

}  // namespace

bool DecideRetirement(RandomSource& random, const RetirementInputs& in) {
  const double share = in.TeamGames >= 10 ? static_cast<double>(in.ReplayGames) / in.TeamGames : 0.95;
  const int secondRound = random.RandomNumber(10);
  const int rounds = secondRound == 1 && in.HumanGm ? 2 : 1;
  bool retire = false;
  for (int r = 1; r <= rounds; ++r)
    if (RetirementRound(random, in, share)) retire = true;
  return retire;
}

std::string RetirementsHeading(int newSeasonYear) { return "Retirements Season" + Str(newSeasonYear) + " ,Team"; }

std::string RetirementLine(const PlayerRecord& player, const std::string& city) {
  return Trim(player.FirstName) + " " + Trim(player.LastName) + "," + FixedText(city, 20);
}

RetirementResult RetirePlayers(NewSeasonContext& context) {
  Session& s = context.Working;
  League& league = s.league;
  RetirementResult result;
  result.Lines.push_back(RetirementsHeading(context.NewSeasonYear));

  LeagueCommit commit(league.LeagueFolder, WithCaches(context.Commit, league.Commits.get()));
  constexpr int kSide = 1;
  for (int team = 1; team <= kLeagueTeamSlots; ++team) {
    if (league.TeamTable[static_cast<std::size_t>(team)].InLeague != 1) continue;
    s.SideTeams[kSide] = team;
    LoadTeam(s, kSide, team);
    TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
    RosterBlock& block = s.Rosters[kSide];
    RetirementInputs in;
    in.TeamGames = t.WinsCopy + t.LossesCopy;
    in.HumanGm = league.GamePlans[static_cast<std::size_t>(team)].ComputerGm == 0;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      PlayerRecord& p = block[slot];
      if (p.TeamNumber != team) continue;
      in.Age = p.Age;
      in.ReplayGames = p.Stats[1].Games;
      in.RealGames = p.Stats[0].Games;
      if (!DecideRetirement(context.Random, in)) continue;
      p.TeamNumber = 0;
      result.Retired.push_back({team, slot, p.RecordNumber, Trim(p.FirstName) + " " + Trim(p.LastName)});
      result.Lines.push_back(RetirementLine(p, t.City));
      // The team save writes only the players its roster list names, so the retired player's
      // record is written here before his entry goes.
      if (p.RecordNumber > 0) {
        commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, p.RecordNumber, p);
        if (t.Roster[static_cast<std::size_t>(slot - 1)] == p.RecordNumber) t.Roster[static_cast<std::size_t>(slot - 1)] = 0;
      }
    }
    const SaveTeamResult saved = AddTeamSave(s, kSide, team, commit);
    if (!saved.saved()) throw FileError(saved.message.empty() ? "Team " + std::to_string(team) + " cannot be saved." : saved.message);
  }

  std::string bytes;
  for (const std::string& line : result.Lines) {
    AppendUtf8AsCp1252(line, bytes);
    bytes += "\r\n";
  }
  commit.ReplaceFile(kRetirementsFile, std::move(bytes));
  commit.Commit();
  return result;
}

}  // namespace zo
