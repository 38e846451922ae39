#include "season/ScheduleGameLoad.h"

#include <string>

#include "session/Session.h"
#include "data/DailyRecord.h"
#include "rosters/TeamLoad.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

// Every member of a block but the players of slots 1 to 30, as RosterBlock{} leaves them.
void ClearAllButLoadedPlayers(RosterBlock& block) {
  static_assert(sizeof(RosterBlock) == sizeof(block.Players) + sizeof(block.InactivePlayerFlags) +
                                           sizeof(block.DateUnavailable) + sizeof(block.PlayerNicknames) +
                                           sizeof(block.ShootingForms) + sizeof(block.DailyRecords) +
                                           sizeof(block.RosterYouthValues) + alignof(RosterBlock),
                "a member of the block that is not cleared here");
  ClearPlayerRecord(block.Players[0]);
  ClearPlayerRecord(block.Players[RosterBlock::kSlots - 1]);
  block.InactivePlayerFlags.fill(0);
  block.DateUnavailable.fill(0);
  for (std::string& nickname : block.PlayerNicknames) nickname.clear();
  block.ShootingForms.fill(0);
  block.DailyRecords.fill(DailyRecord{});
  block.RosterYouthValues.fill(0);
  block.ReadBeforeReopen = false;
}

}  // namespace

void LoadScheduleGame(Session& s, int index, const char* coachType) {
  League& league = s.league;
  const ScheduleGameRecord& e = league.ScheduleTable.at(static_cast<std::size_t>(index));
  Game& g = s.game;
  league.ScheduleIndex = index;
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  s.SideTeams[1] = e.Teams[0];
  s.SideTeams[2] = e.Teams[1];
  g.GameMonth = e.Month;
  g.GameDay = e.Day;
  g.GameYear = league.ScheduleCount >= 1 ? league.ScheduleTable[1].Year : e.Year;
  // Every block is left as RosterBlock{} would leave it. The players of slots 1 to 30 of a side
  // whose team is loaded are not cleared first: the load reads each of them over whole or clears
  // him (LoadTeam), and the texts of the player left from the game before are of the widths it
  // reads, so they take the new bytes in place.
  for (std::size_t b = 0; b < s.Rosters.size(); ++b) {
    const int team = b == 1 || b == 2 ? e.Teams[b - 1] : 0;
    if (team >= 1 && team <= kLeagueTeamSlots)
      ClearAllButLoadedPlayers(s.Rosters[b]);
    else
      ClearRosterBlock(s.Rosters[b]);
  }
  g.GameSessionOpen = true;
  g.GameMode = "L";
  g.GameStarted = false;
  g.GameOver = false;
  g.GameResultsProcessed = false;
  g.GameState = "OFFENSE";
  g.SeasonMonth = static_cast<std::int16_t>(SeasonMonthOf(g.GameMonth));
  if (g.SeasonMonth >= 5) ++g.GameYear;
  g.TechnicalNotes.clear();
  g.EjectionNotes.clear();
  g.InjuryNotes.clear();
  g.FlagrantFoulNotes.clear();
  g.ScheduledGame = true;
  for (int side = 1; side <= 2; ++side) g.Side(side).CoachTypes = coachType;
  try {
    for (int side = 1; side <= 2; ++side) LoadTeam(s, side, s.SideTeams[static_cast<std::size_t>(side)]);
  } catch (...) {
    // A load cut short shows none of the players of the game before.
    for (int side = 1; side <= 2; ++side) ClearRosterBlock(s.Rosters[static_cast<std::size_t>(side)]);
    throw;
  }
  g.NeutralCourt = e.NeutralCourt == 1;
}

}  // namespace zo
