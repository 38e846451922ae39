/*
 * Counts one block's players and adds up their pay in a single pass over its slots; the updating
 * version runs that pass and then stores the active count on the game side.
 */
#include "rosters/TeamPayroll.h"

#include "session/Session.h"

namespace zo {

TeamPayroll CalculateTeamPayroll(const Session& session, int side) {
  TeamPayroll payroll;
  if (side == 0) side = 1;
  if (side < 1 || side >= static_cast<int>(session.Rosters.size())) return payroll;
  const RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  const int team = session.SideTeams[static_cast<std::size_t>(side)];
  const bool contract = session.league.RulesRecord.SalaryDisplay == 1;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    // A slot whose record names another team adds to none of the three figures.
    if (p.TeamNumber != team) continue;
    ++payroll.RosterCount;
    if (p.InjuryReturnMonth == 0 && block.InactivePlayerFlags[static_cast<std::size_t>(slot)] == 0) ++payroll.ActiveCount;
    payroll.PayrollTotal += contract ? p.ContractSalary : p.Salary;
  }
  return payroll;
}

TeamPayroll UpdateTeamPayroll(Session& session, int side) {
  const TeamPayroll payroll = CalculateTeamPayroll(session, side);
  // The calculation changed only its own copy of `side`, so block 0 has to become 1 again here
  // before the game side is chosen.
  if (side == 0) side = 1;
  if (side == 1 || side == 2) session.game.Side(side).ActiveCounts = static_cast<std::int16_t>(payroll.ActiveCount);
  return payroll;
}

}  // namespace zo
