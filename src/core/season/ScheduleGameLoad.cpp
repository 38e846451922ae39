#include "season/ScheduleGameLoad.h"

#include "app/Session.h"
#include "data/DailyRecord.h"
#include "data/TeamLoad.h"

namespace zo {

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
  for (RosterBlock& block : s.Rosters) ClearRosterBlock(block);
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
  for (int side = 1; side <= 2; ++side) LoadTeam(s, side, s.SideTeams[static_cast<std::size_t>(side)]);
  g.NeutralCourt = e.NeutralCourt == 1;
}

}  // namespace zo
