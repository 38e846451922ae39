/*
 * Applies the ticked default routines to players in a session roster block, writing the results
 * straight into their records there. The league-wide run reuses the per-team pass: each call loads
 * one club into a fixed block, rates it and saves it. Progress and any problem are kept between
 * calls, and a problem ends the run.
 */
#include "teams/DefaultRatingsRun.h"

#include <exception>

#include "session/Session.h"
#include "rosters/PlayerSource.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/DefaultSalary.h"
#include "teams/DefaultRatings.h"
#include "teams/RatingContext.h"

namespace zo {

namespace {

constexpr int kRunSide = 1;

bool Qualifies(const PlayerRecord& p, int team) { return p.TeamNumber == team && p.Stats[0].Minutes >= 1; }

}  // namespace

void RateRosterPlayer(Session& session, int side, int slot, int team, const DefaultRatingChoices& choices) {
  PlayerRecord& player = session.Rosters.at(static_cast<std::size_t>(side))[slot];
  // A fresh context per player: a women's player's factors never carry over to the next.
  RatingContext c = MakeRatingContext(player, session.league.TeamTable.at(static_cast<std::size_t>(team)),
                                      session.league);
  c.MissingDataCheck = choices.MissingDataOnly;

  if (choices.Scoring) DefaultScoring(c);
  if (choices.RealInsidePct) DefaultRealInside(c);
  if (choices.Shooting) DefaultShootingFormula(c);
  if (choices.Passing) DefaultPassing(c);
  if (choices.Rebounding) DefaultRebounding(c);
  if (choices.Defense) DefaultDefense(c);
  if (choices.AllSeason) DefaultAllSeason(c);
  if (choices.Durability) DefaultDurability(c);
  if (choices.Sportsmanship) DefaultSportsmanship(c);
  // Salary finds its player by side and slot, not through the context. Both reach the same record,
  // so ratings set above are already in place for it.
  if (choices.Salary) SetDefaultSalary(session, kRosterPlayerMode, side, slot);
  if (choices.Clutch) DefaultClutch(c);
  if (choices.Dunk) DefaultDunk(c);
  // The estimates come last, so the ratings above, such as dunk with its blocks, used the line as
  // it stood before them.
  if (choices.Turnovers) DefaultTurnovers(c);
  if (choices.Steals) DefaultSteals(c);
  if (choices.BlockedShots) DefaultBlockedShots(c);
}

int RateLoadedTeam(Session& session, int side, int team, const DefaultRatingChoices& choices) {
  if (team < 1 || team > kLeagueTeamSlots) return 0;
  int rated = 0;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    if (!Qualifies(session.Rosters.at(static_cast<std::size_t>(side))[slot], team)) continue;
    RateRosterPlayer(session, side, slot, team, choices);
    ++rated;
  }
  return rated;
}

AllTeamsRatingRun::AllTeamsRatingRun(Session& session, const DefaultRatingChoices& choices)
    : session_(session), choices_(choices) {
  const auto& table = session.league.TeamTable;
  // The list is fixed here. The size test covers a table shorter than the league's slots.
  for (int team = 1; team <= kLeagueTeamSlots && static_cast<std::size_t>(team) < table.size(); ++team)
    if (table[static_cast<std::size_t>(team)].InLeague == 1) teams_.push_back(team);
}

bool AllTeamsRatingRun::Next() {
  if (Finished()) return false;
  // `done_` is also the index of the next club: with teams 3 and 7 listed, a value of 1 picks 7.
  const int team = teams_[static_cast<std::size_t>(done_)];
  try {
    session_.SideTeams[kRunSide] = team;
    LoadTeam(session_, kRunSide, team);
    rated_ += RateLoadedTeam(session_, kRunSide, team, choices_);
    const SaveTeamResult saved = SaveTeam(session_, kRunSide, team);
    if (!saved.saved()) {
      // The fallback text matters: `Finished()` recognises a failure only by a non-empty
      // `problem_`.
      problem_ = saved.message.empty() ? "Team " + std::to_string(team) + " was not saved." : saved.message;
      return false;
    }
  } catch (const std::exception& e) {
    problem_ = "The default player data of team " + std::to_string(team) + " could not be generated: " + e.what();
    return false;
  }
  ++done_;
  return true;
}

}  // namespace zo
