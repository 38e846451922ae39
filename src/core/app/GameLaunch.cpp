/*
 * Prepares a league game for play from an entry of the schedule table, and works out the questions
 * and previews that go with picking one. The checks hand back an empty string, a flag or a small
 * record, and leave it to the caller to ask the user. Both set-up functions follow the same order:
 * load the entry into the session's game, initialise it, then clear the defensive choices. Team,
 * player and schedule numbers count from 1 throughout.
 */
#include "app/GameLaunch.h"

#include <cmath>

#include "session/Session.h"
#include "data/League.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "engine/GameInit.h"
#include "season/ScheduleGameLoad.h"
#include "data/ScheduleTables.h"
#include "season/SeasonSelection.h"

namespace zo {

namespace {

constexpr int kLastTeam = 720;

// Checks both the stored count and the table's real size, so a count larger than the table cannot
// lead past its end. The pointer is into the table itself and holds only while the table is not
// resized.
const ScheduleGameRecord* Entry(const League& league, int index) {
  if (index < 1 || index > league.ScheduleCount || index >= static_cast<int>(league.ScheduleTable.size())) return nullptr;
  return &league.ScheduleTable[static_cast<std::size_t>(index)];
}

// The user's choices of an earlier game do not carry over. The coverages keep the start value
// the game was given: 0 is no coverage at all.
void ClearDefensiveChoices(Session& s) {
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = s.game.Side(side);
    gs.StealFoulFlags = 0;
    gs.DefensePressures = 0;
    gs.QuickFoulChoices = 0;
    for (GamePlayer& p : gs.Players) {
      p.ThreeDoubleTeams = 0;
      p.OutsideDoubleTeams = 0;
      p.InsideDoubleTeams = 0;
    }
  }
}

}  // namespace

std::string RosterLimitQuestion(const League& league) {
  const RulesRecord& rules = league.RulesRecord;
  const int limit = rules.MaxRosterLimit;
  // An empty result means there is nothing to ask; a limit outside 1 to 29 counts as no limit.
  if (limit < 1 || limit > 29 || rules.RequireRostersUnderMax != 1) return "";
  std::string list;
  for (int t = 1; t <= kLastTeam && t < static_cast<int>(league.TeamTable.size()); ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    int count = 0;
    // A slot counts only when the player's own record names this team too, so a slot left pointing
    // at a player of another team does not push the count over.
    for (std::int16_t n : team.Roster)
      if (n > 0 && n < static_cast<int>(league.PlayerDatabase.size()) &&
          league.PlayerDatabase[static_cast<std::size_t>(n)].TeamNumber == t)
        ++count;
    if (count > limit) list += Trim(team.City) + ", ";
  }
  if (list.empty()) return "";
  // Turns the last separator into a full stop: "Boston, Denver, " becomes "Boston, Denver." The
  // return on an empty list must come first, since size() - 2 would wrap around.
  list.replace(list.size() - 2, 2, ".");
  return "Teams over MAX roster limit!\r\r" + list + "\r\rProceed To Play?";
}

// Puts entries with status N back to U in the table in memory and returns how many changed;
// writing the table out is left to the caller.
int DeselectScheduledGames(League& league) {
  int changed = 0;
  for (int i = 1; i <= league.ScheduleCount && i < static_cast<int>(league.ScheduleTable.size()); ++i) {
    ScheduleGameRecord& e = league.ScheduleTable[static_cast<std::size_t>(i)];
    if (StatusOf(e) == 'N') {
      e.Status = "U";
      ++changed;
    }
  }
  return changed;
}

TournamentCheck CheckTournament(const League& league) {
  TournamentCheck out;
  for (int i = 1; i <= league.ScheduleCount && i < static_cast<int>(league.ScheduleTable.size()); ++i) {
    const ScheduleGameRecord& e = league.ScheduleTable[static_cast<std::size_t>(i)];
    const int type = GameTypeIndexOf(e.GameType);
    if (StatusOf(e) != 'D' && type > kRegularSeasonType) out.HasTournament = true;
  }
  // Without a tournament game the pool figures and Complete keep their starting values.
  if (!out.HasTournament) return out;
  int teams = 0;
  for (int t = 1; t <= kLastTeam && t < static_cast<int>(league.TeamTable.size()); ++t)
    teams += league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1;
  out.PoolTeamCount = TeamsPerPoolFor(teams);
  out.PoolPlayMinimumDates = PoolPlayMinimumDatesFor(out.PoolTeamCount);
  const auto& dates = league.ScheduleTables.GameTypeDateCounts;
  // The date counts are read from the schedule tables, not gathered in the loop above, so they
  // must be current before the call. Semi-finals and the championship need exactly one date: a
  // second championship date makes the result incomplete, while a second quarter-final date does
  // not.
  out.Complete = dates[kPoolPlayType] >= out.PoolPlayMinimumDates && dates[kNonAdvancingType] >= 2 &&
                 dates[kQuarterFinalType] >= 1 && dates[kQuarterFinalLoserType] >= 1 && dates[kSemiFinalType] == 1 &&
                 dates[kChampionshipType] == 1;
  return out;
}

// An index without an entry also answers true, so the caller need not check it first.
bool TeamsNotSelected(const League& league, int index) {
  const ScheduleGameRecord* e = Entry(league, index);
  return !e || e->Teams[0] == kUndecidedTeam || e->Teams[1] == kUndecidedTeam;
}

// A team with 3 wins and 1 loss reads "Boston 3-1"; at 0-0 the city stands alone.
std::string PreviewTeamCaption(const TeamRecord& team) {
  std::string caption = Trim(team.City);
  if (team.Wins + team.Losses > 0) caption += " " + std::to_string(team.Wins) + "-" + std::to_string(team.Losses);
  return caption;
}

GamePreview PreviewOf(League& league, int index, const std::string& line, const std::string& date) {
  GamePreview p;
  const ScheduleGameRecord* e = Entry(league, index);
  if (!e) return p;
  // Written before the loop, so an undecided side gets this caption like any other team. The name
  // stays in the team table afterwards, which is why the league is not const.
  league.TeamTable.at(kUndecidedTeam).City = "TBD";
  for (int side = 0; side < 2; ++side) {
    const int t = e->Teams[static_cast<std::size_t>(side)];
    if (t < 1 || t >= static_cast<int>(league.TeamTable.size())) continue;
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    p.TeamCaptions[side] = PreviewTeamCaption(team);
    p.BackColors[side] = team.BackColor;
    p.ForeColors[side] = team.ForeColor;
    if (side == 1) p.Arena = Trim(team.ArenaName);
  }
  p.Line = line;
  p.Date = date;
  return p;
}

void SetUpPlayNow(Session& s, int index) {
  s.app.RebuildNews = false;
  s.game.SimulateToTarget = "NONE";
  LoadScheduleGame(s, index, "H");
  InitializeGame(s);
  // Comes last, so the zeros stand whatever loading and initialising put in these fields.
  ClearDefensiveChoices(s);
}

bool SetUpScreenGame(Session& s, int index) {
  // An index beyond the table throws here, unlike in the functions that go through Entry. The
  // reference is used again after the load, so the schedule table must not be resized in between.
  const ScheduleGameRecord& e = s.league.ScheduleTable.at(static_cast<std::size_t>(index));
  const bool watched = ComputerGame(e);
  s.game.SimulateToTarget = "NONE";
  LoadScheduleGame(s, index, "C");
  for (int side = 1; side <= 2; ++side) {
    // Sides count from 1 but the entry's coaches from 0. Anything other than "H", blank included,
    // becomes a computer coach.
    const std::string coach = Trim(e.CoachTypes[static_cast<std::size_t>(side - 1)]);
    s.game.Side(side).CoachTypes = coach == "H" ? "H" : "C";
  }
  s.game.QuickPlayMode = 0;
  InitializeGame(s);
  ClearDefensiveChoices(s);
  return watched;
}

std::string CompletedGameQuestion(const Session& s, int scheduleIndex, int seasonMonth, int day, int visitor,
                                  int home) {
  const ScheduleGameRecord* e = Entry(s.league, scheduleIndex);
  // Only an entry with status P raises the question; an empty string lets the game go ahead.
  if (!e || StatusOf(*e) != 'P') return "";
  const auto& names = SeasonMonthNames();
  const std::string month = seasonMonth >= 1 && seasonMonth <= 12 ? names[static_cast<std::size_t>(seasonMonth)] : "";
  auto city = [&](int t) {
    return t >= 1 && t < static_cast<int>(s.league.TeamTable.size()) ? Trim(s.league.TeamTable[static_cast<std::size_t>(t)].City)
                                                                      : std::string();
  };
  return "Game May Have Already Been Completed:  " + month + Str(day) + ", " + city(visitor) + " @ " + city(home) +
         ". Continue?";
}

}  // namespace zo
