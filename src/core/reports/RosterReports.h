#pragma once
// The roster window's reports about the team it shows: the roster grid as shown, scouting
// shares, salaries, real against replay statistics, the team's draft, its game plan, its
// injury history and the developer's shot-share list. Each gives the report's lines and its
// kind; the window writes them to the report file and shows it.
#include <string>
#include <string_view>

#include "reports/LeagueTextReports.h"

namespace zo {

struct League;
struct RosterView;
struct TeamRecord;

inline constexpr const char* kRosterReportKind = "ROSTER";
inline constexpr const char* kScoutingReportKind = "SCOUT";
inline constexpr const char* kRealVsReplayReportKind = "REALVSREPLAY";
inline constexpr const char* kDraftLogReportKind = "DRAFTLOG";
inline constexpr const char* kGamePlanReportKind = "GAMEPLAN";
inline constexpr const char* kShotSharesReportKind = "ALT-L";

// The team a roster report is about: roster block `side` of the session, team `team`.
struct RosterReportTeam {
  const Session& s;
  int side = 1;
  int team = 0;
  const RosterBlock& block() const;
  const TeamRecord& record() const;
};

// The roster grid as the view shows it: captions, rows in grid order, hidden columns left out,
// each column at its report width.
TextReport RosterGridReport(const RosterReportTeam& t, const RosterView& view);
// How the team played: offense kinds, defense type, help, pressure and coverage shares.
TextReport ScoutingReport(const TeamRecord& team);
// The team's players by salary, highest first, and the payroll.
TextReport TeamSalaryReport(const RosterReportTeam& t);
// Real and replay season lines of every player the grid lists.
TextReport RealVsReplayReport(const RosterReportTeam& t, const RosterView& view);
// The team's draft picks, then its picks from the free-agent pool; `league` holds the draft
// log (LoadDraftLog).
TextReport DraftReport(const RosterReportTeam& t, const League& league);
// The depth chart and every period's rotation plan.
TextReport GamePlanReport(const RosterReportTeam& t);
// The team's entries of the injury history text (six fields a line).
TextReport TeamInjuryHistoryReport(const TeamRecord& team, std::string_view historyText);
// The same, read from the league folder's ZoInjuryHistory (a missing file lists none and is
// not created). Throws FileError.
TextReport TeamInjuryHistory(const League& league, const TeamRecord& team);
// Each listed player's five shot-kind shares.
TextReport ShotSharesReport(const RosterReportTeam& t, const RosterView& view);

}  // namespace zo

namespace zo {

class ReportPresenter;

// Writes the report file and shows it with its kind, the front page left unpainted meanwhile
// (the roster window stands over it). Throws FileError when the file cannot be written.
void ShowRosterReport(Session& s, ReportPresenter& presenter, const TextReport& report);

}  // namespace zo
