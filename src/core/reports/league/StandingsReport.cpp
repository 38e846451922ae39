// The standings: the league teams ranked in their divisions or conferences, and the standings
// report with its split records.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/RecordFile.h"
#include "reports/league/LeagueRankings.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace {

// The last n characters of the value after a run of blanks.
std::string Rt(const std::string& s, int n) { return Right(std::string(static_cast<std::size_t>(n), ' ') + s, n); }
// The number forms turn the value into text first, so the same cutting applies: a number wider
// than n keeps only n characters.
std::string Rt(long long v, int n) { return Rt(std::to_string(v), n); }
// The first n characters of the value followed by blanks.
std::string Lt(const std::string& s, int n) { return Left(s + std::string(static_cast<std::size_t>(n), ' '), n); }
std::string Lt(long long v, int n) { return Lt(std::to_string(v), n); }

// The cast keeps the division from being done in whole numbers: 3 won and 1 lost gives 0.75, not
// 0. No games gives 0.
double Share(int won, int lost) { return won + lost == 0 ? 0.0 : static_cast<double>(won) / (won + lost); }

// The counters a row reads. A team without games shows no home, neutral or division record
// and no streak, whatever the record holds.
struct Counters {
  int wins, losses, homeWins, homeLosses, neutralWins, neutralLosses, divisionWins, divisionLosses, streak;
};

Counters CountersOf(const TeamRecord& t) {
  Counters c{t.Wins, t.Losses, t.HomeWins, t.HomeLosses, t.NeutralWins, t.NeutralLosses, t.DivisionWins,
             t.DivisionLosses, t.Streak};
  // The road record is later taken as total less home less neutral, so home or neutral counts left
  // on a team without games would make it negative.
  if (t.Wins + t.Losses == 0) {
    c.homeWins = c.homeLosses = c.neutralWins = c.neutralLosses = c.divisionWins = c.divisionLosses = c.streak = 0;
  }
  return c;
}

// Won is right-aligned and lost left-aligned, which keeps the dash in one column: 5 and 12 in
// widths 2 and 2 give " 5-12".
void Pair(ReportWriter& out, int won, int wonWidth, int lost, int lostWidth) {
  out.Print(Rt(won, wonWidth)).Print("-").Print(Lt(lost, lostWidth));
}

}  // namespace

// The two groupings exclude each other by the number of periods. StandingsMode 1 with three
// periods matches neither and is then ranked by overall record within divisions.
bool StandingsConferenceGrouping(const RulesRecord& rules) { return rules.StandingsMode == 1 && rules.PeriodsPerGame == 4; }
bool StandingsCollegeGrouping(const RulesRecord& rules) { return rules.StandingsMode == 1 && rules.PeriodsPerGame <= 2; }

int SlotDivision(int t) {
  if (t <= 432) return static_cast<int>(Int(t / 12.0 + 0.999));
  return static_cast<int>(Int((t - 432) / 8.0 + 0.999));
}

// Gives each league team one sort key, sorts all teams together, then prints group by group by
// walking the sorted order and picking the teams of that group. With `byDate` the points come from
// there and the split records are left out.
StandingsResult RankStandings(std::span<const TeamRecord> teams, const RulesRecord& rules,
                              const SettingsRecord& settings, const LeagueReportRequest& request,
                              const ByDatePoints* byDate) {
  StandingsResult r;
  const int last = std::min<int>(kLeagueTeamSlots, static_cast<int>(teams.size()) - 1);
  auto team = [&](int t) -> const TeamRecord& { return teams[static_cast<std::size_t>(t)]; };
  auto inLeague = [&](int t) { return team(t).InLeague == 1; };
  const bool conference = StandingsConferenceGrouping(rules);
  const bool college = StandingsCollegeGrouping(rules);

  for (int t = 1; t <= kLeagueTeamSlots; ++t) r.TeamDivisions[static_cast<std::size_t>(t)] = SlotDivision(t);

  // The first division of the second conference: the first marked division past half of them.
  std::array<bool, 37> marked{};
  for (int t = 1; t <= last; ++t)
    if (inLeague(t)) marked[static_cast<std::size_t>(r.TeamDivisions[static_cast<std::size_t>(t)])] = true;
  const int markedCount = static_cast<int>(std::count(marked.begin() + 1, marked.end(), true));
  int secondConference = 0;
  for (int g = 1, k = 0; g <= 36; ++g) {
    if (!marked[static_cast<std::size_t>(g)]) continue;
    // With six marked divisions the fourth starts the second conference (4 > 3); with five it is
    // the third (3 > 2.5), so the odd division goes to the second conference.
    if (++k > markedCount / 2.0) {
      secondConference = g;
      break;
    }
  }

  std::vector<double> keys;
  for (int t = 1; t <= last; ++t) {
    if (!inLeague(t)) continue;
    const Counters c = CountersOf(team(t));
    r.StandingsOrder.push_back(t);
    // The share is scaled up and the wins are added, so teams level on percentage are separated by
    // wins: 30-10 gives 75030 and 15-5 gives 75015. Without a win the losses are taken off, so 0-3
    // ranks above 0-5 and a team without games above both. With StandingsOnly the bare division
    // share is the key, and only a perfect or zero share gets this correction.
    double key;
    if (request.StandingsOnly) key = Share(c.divisionWins, c.divisionLosses);
    else key = 100000 * (college ? Share(c.divisionWins, c.divisionLosses) : Share(c.wins, c.losses));
    if (key >= 1) key += college ? c.divisionWins : c.wins;
    if (key <= 0) key -= college ? c.divisionLosses : c.losses;
    keys.push_back(key);
    // Holds the sort key for now. Building the report replaces it with the plain percentage from 0
    // to 1, so a StandingsOnly caller gets the key instead.
    r.TeamWinPcts[static_cast<std::size_t>(t)] = key;
    int& group = r.TeamDivisions[static_cast<std::size_t>(t)];
    // From here on the team's entry is its conference, 1 or 2, and no longer its division. This
    // must come after the divisions were marked and the second conference found.
    if (conference) group = group < secondConference ? 1 : 2;
    r.DivisionInUse[static_cast<std::size_t>(group)] = true;
  }
  // Groups are ignored here; the order inside each group follows from the overall order. Keys and
  // team numbers must be exchanged together.
  ExchangeSortDescending(
      static_cast<int>(keys.size()), [&](int i) { return keys[static_cast<std::size_t>(i)]; },
      [&](int i, int j) {
        std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
        std::swap(r.StandingsOrder[static_cast<std::size_t>(i)], r.StandingsOrder[static_cast<std::size_t>(j)]);
      });
  if (request.StandingsOnly) return r;

  r.report.kind = kStandingsReportKind;
  // ComputeOnly still builds the whole text and only clears `show`; the quick league report takes
  // its standings lines from such a result.
  r.show = !request.ComputeOnly;
  const bool showDivision = settings.StandingsDivision[1] == 1;
  const bool showConference = settings.StandingsConference[1] == 1;
  ReportWriter out;
  out.Print(RTrim(rules.LeagueName)).Print(" Standings").EndLine().EndLine();
  // Line numbers count from the first group heading.
  int lineCount = 0;
  // Entry 0 is a filler, so a line number serves directly as the index. A heading or blank line
  // holds 0, a team's line its team number.
  r.StandingsLabelTeams.assign(1, 0);
  auto countLine = [&](int labelTeam) {
    ++lineCount;
    r.StandingsLabelTeams.resize(static_cast<std::size_t>(lineCount) + 1, 0);
    r.StandingsLabelTeams[static_cast<std::size_t>(lineCount)] = labelTeam;
  };
  for (int g = 1; g <= 36; ++g) {
    if (!r.DivisionInUse[static_cast<std::size_t>(g)]) continue;
    // The blank line between groups is counted too; otherwise every later line number would point
    // at the wrong team.
    if (lineCount >= 1) {
      out.EndLine();
      countLine(0);
    }
    out.Print(conference ? std::string("Conference") : Left(LTrim(rules.DivisionNames[static_cast<std::size_t>(g - 1)]), 13));
    out.Tab(15).Print("   W  L   Pct    GB  Stk  L10 ");
    if (showDivision) out.Print("  Div ");
    if (showConference) out.Print("  Conf ");
    out.Print("  Home  Road ");
    if (!byDate) out.Print("  OT ").Print("  3Pt ").Print("  10Pt ").Print("  100+ ").Print(" Half Lead ").Print("Trail ").Print(" vs .500+ ").Print(".500- ");
    out.Print("    Pts   Opp  Diff ").EndLine();
    countLine(0);

    bool leaderFound = false;
    int leaderMargin = 0;
    // The order is sorted, so the first team met in a group is its leader and sets the margin the
    // others are measured against.
    for (int t : r.StandingsOrder) {
      if (r.TeamDivisions[static_cast<std::size_t>(t)] != g) continue;
      const TeamRecord& tr = team(t);
      const Counters c = CountersOf(tr);
      countLine(t);
      const int margin = college ? c.divisionWins - c.divisionLosses : c.wins - c.losses;
      double behind = 0;
      if (!leaderFound) {
        leaderFound = true;
        leaderMargin = margin;
      } else {
        // Half the difference of the won-lost margins: a leader at 10-2 (8) and a team at 7-4 (3)
        // give 2.5. It can be negative, since the order goes by percentage: behind a 3-0 leader,
        // an 8-2 team gets -1.5.
        behind = (leaderMargin - margin) / 2.0;
      }

      out.Print(Lt(settings.StandingsTeamName == 1 ? tr.Nickname : tr.City, 15));
      out.Tab(16).Print(Rt(Format(college ? c.divisionWins : c.wins, "##0"), 3));
      out.Tab(19).Print(Rt(Format(college ? c.divisionLosses : c.losses, "##0"), 3));
      // The divisor is at least 1, so a team without games shows .000.
      double p = rules.StandingsMode == 1 ? static_cast<double>(c.divisionWins) / std::max(1, c.divisionWins + c.divisionLosses)
                                          : static_cast<double>(c.wins) / std::max(1, c.wins + c.losses);
      p = std::clamp(p, 0.0, 1.0);
      r.TeamWinPcts[static_cast<std::size_t>(t)] = p;
      // Both forms are six characters wide, the perfect record losing one blank to its leading
      // digit.
      out.Print(p == 1 ? std::string(" 1.000") : "  " + Format(p, ".000"));
      out.Tab(30);
      if (behind == 0) out.Print("   -");
      else if (behind >= -9) out.Print(Rt(Format(behind, "#0.0"), 4));
      out.Tab(36);
      // A one-digit streak gets a blank in front, so W5 takes the same three places as W12; no
      // streak prints three blanks.
      if (std::abs(c.streak) < 10) out.Print(" ");
      if (c.streak > 0) out.Print("W").Print(std::to_string(c.streak));
      else if (c.streak < 0) out.Print("L").Print(std::to_string(-c.streak));
      else out.Print("  ");
      // Only "W" and "L" entries count, so a team with other entries in the list shows fewer
      // results than the list holds.
      const auto wonLast = std::count(tr.LastResults.begin(), tr.LastResults.end(), "W");
      const auto lostLast = std::count(tr.LastResults.begin(), tr.LastResults.end(), "L");
      out.Print(" ");
      Pair(out, static_cast<int>(wonLast), 2, static_cast<int>(lostLast), 2);
      if (showDivision) Pair(out, c.divisionWins, 3, c.divisionLosses, 3);
      if (showConference) {
        Pair(out, tr.ConferenceWins, 2, tr.ConferenceLosses, 3);
        out.Print(" ");
      }
      Pair(out, c.homeWins, 2, c.homeLosses, 2);
      out.Print(" ");
      // Road games have no counter of their own: 30-10 overall, 18-3 at home and 2-1 on neutral
      // courts leave 10-6.
      Pair(out, c.wins - c.homeWins - c.neutralWins, 2, c.losses - c.homeLosses - c.neutralLosses, 2);
      out.Print(" ");
      // This condition must match the one in the heading, or the points columns would no longer
      // stand under their captions.
      if (!byDate) {
        Pair(out, tr.OvertimeRecord[0], 2, tr.OvertimeRecord[1], 2);
        out.Print(" ");
        Pair(out, tr.CloseGameRecord[0], 2, tr.CloseGameRecord[1], 2);
        out.Print(" ");
        Pair(out, tr.BlowoutRecord[0], 2, tr.BlowoutRecord[1], 2);
        out.Print("  ");
        Pair(out, tr.HundredPointRecord[0], 2, tr.HundredPointRecord[1], 2);
        out.Print("  ");
        Pair(out, tr.HalftimeRecord[0], 6, tr.HalftimeRecord[1], 2);
        out.Print(" ");
        Pair(out, tr.HalftimeRecord[2], 2, tr.HalftimeRecord[3], 2);
        out.Print("  ");
        Pair(out, tr.VsWinningTeamsRecord[0], 5, tr.VsWinningTeamsRecord[1], 2);
        out.Print(" ");
        Pair(out, tr.VsWinningTeamsRecord[2], 2, tr.VsWinningTeamsRecord[3], 2);
        out.Print(" ");
      }
      const int games = std::max(1, c.wins + c.losses);
      const double pointsFor = byDate ? byDate->PointsFor[static_cast<std::size_t>(t)] : tr.Stats[0].Points();
      const double pointsAgainst = byDate ? byDate->PointsAgainst[static_cast<std::size_t>(t)] : tr.Stats[1].Points();
      const double f = pointsFor / games, a = pointsAgainst / games;
      out.Print("  ").Print(Rt(Format(f, "##0.0"), 5)).Print(" ").Print(Rt(Format(a, "##0.0"), 5));
      out.Print(" ").Print(Rt(Format(f - a, "##0.0"), 5)).EndLine();
    }
  }
  r.report.lines = SplitReportText(out.Take());
  return r;
}

// Reads the league and then its teams before ranking, so the tables in the session are replaced by
// the loaded ones. A failed load stops with an error only when it brings a message.
StandingsResult DisplayStandings(Session& session, const LeagueReportRequest& request) {
  const LeagueLoadResult loaded = LoadLeague(session.settings, session.league);
  if (!loaded.loaded && !loaded.message.empty()) throw FileError(loaded.message);
  LoadTeams(session.league);
  return RankStandings(session.league.TeamTable, session.league.RulesRecord, session.settings.SettingsRecord, request);
}

// Loads nothing: the records come from the caller's `teams` and the points from `points`, both
// indexed by team number, while rules and settings are the session's.
StandingsResult DisplayStandings(Session& session, std::span<const TeamRecord> teams, const ByDatePoints& points) {
  return RankStandings(teams, session.league.RulesRecord, session.settings.SettingsRecord, {}, &points);
}

}  // namespace zo
