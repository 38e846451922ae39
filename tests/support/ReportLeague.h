#pragma once
// A small league for the league text reports, built on the test league (four teams: slots
// 1 and 2 in the first division, 13 and 14 in the second) with what the reports read set to
// known values:
// - cities "Boston", "atlantis" (slot 2), "Zephyr Bay" (slot 13), "Seattle"; Boston's arena
//   name is longer than 25 characters; only Zephyr Bay's game plan carries contact data;
// - contract salaries counted (`SalaryDisplay` 1), with equal payrolls for slots 2 and 13
//   and a free agent (record 49, team 999) paid more than anybody;
// - injuries and suspensions: record 3 (slot 1) out until January 12, uncertain, with a named
//   injury; record 15 (slot 2) out until March 2 without a name; record 27 (slot 13) injured
//   and suspended one game; record 40 (slot 14) suspended four games; record 41, held in slot
//   14's roster but belonging to slot 2, injured and not listed;
// - replay-season statistics for the all-defensive teams and team won-lost records;
// - a league records book, results with team totals (a 101-101 game among them), a top-40 file,
//   an injury history and three highlights.
#include "support/TestLeague.h"

namespace zo::test {

TestLeague BuildReportLeague();

}  // namespace zo::test
