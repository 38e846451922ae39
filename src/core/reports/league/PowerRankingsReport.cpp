// The power rankings: every league team's power rating recomputed from the results, the teams
// ranked by it, and the power rankings report.
#include <algorithm>
#include <utility>

#include "data/League.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/PowerRating.h"
#include "reports/league/LeagueRankings.h"
#include "rosters/TeamTableLoad.h"

namespace zo {

namespace {

// Keeps the last n characters, so a text longer than n loses its left end: Rt("7", 3) gives two
// blanks and 7, Rt("1234", 3) gives 234.
std::string Rt(const std::string& s, int n) { return Right(std::string(static_cast<std::size_t>(n), ' ') + s, n); }

double Average(double total, int games) { return games == 0 ? 0.0 : total / games; }

}  // namespace

// One-digit wins get a leading blank so that the dashes line up, " 9-3" under "12-3"; losses are
// not padded.
std::string PowerRecordText(int wins, int losses) {
  return (wins < 10 ? " " : "") + std::to_string(wins) + "-" + std::to_string(losses);
}

// Rates the league teams one by one, sorts three parallel lists by the rating, and prints from
// those lists unless the request wants only the figures. Team numbers start at 1, so entry 0 of
// `teams` is not read here and the last usable number is the size less one.
PowerRankingResult RankPowerRatings(League& league, std::span<TeamRecord> teams, const LeagueReportRequest& request) {
  PowerRankingResult r;
  const int last = std::min<int>(kLeagueTeamSlots, static_cast<int>(teams.size()) - 1);
  for (int t = 1; t <= last; ++t) {
    TeamRecord& team = teams[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    // The call gets its own copy of the team number, so nothing it does with it can move the loop
    // counter.
    int current = t;
    // The ranking's rating is its own: the team keeps the rating its games keep, which the
    // betting line of every window reads (no other team's rating goes into this one's).
    const double kept = team.PowerRating;
    CalculateTeamPowerRatings(league, teams, current);
    r.PowerRankTeams.push_back(t);
    r.PowerRankTexts.push_back(PowerRecordText(team.Wins, team.Losses));
    r.PowerRankValues.push_back(team.PowerRating);
    team.PowerRating = kept;
  }
  // The team numbers, ratings and record texts belong together by index. Each exchange must move
  // all three, or a rating would print beside another team's name and record.
  ExchangeSortDescending(
      r.PowerRankCount(), [&](int i) { return r.PowerRankValues[static_cast<std::size_t>(i)]; },
      [&](int i, int j) {
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
        std::swap(r.PowerRankTeams[a], r.PowerRankTeams[b]);
        std::swap(r.PowerRankValues[a], r.PowerRankValues[b]);
        std::swap(r.PowerRankTexts[a], r.PowerRankTexts[b]);
      });
  if (request.ComputeOnly || request.StandingsOnly) return r;

  // Team 1 alone decides whether the page has the SOS column; the heading and every row must
  // follow the same flag to stay aligned.
  const bool collegeLeague = last >= 1 && teams[1].TeamType == "C";
  ReportWriter out;
  out.Print(RTrim(league.RulesRecord.LeagueName)).Print(" Power Rankings").EndLine();
  out.Tab(25).Print("  W   L   Pct     Pts    Opp   Diff  Opp%");
  if (collegeLeague) out.Print("   SOS");
  out.Print("   Power").EndLine();
  for (int k = 1; k <= r.PowerRankCount(); ++k) {
    const int t = r.PowerRankTeams[static_cast<std::size_t>(k - 1)];
    const TeamRecord& team = teams[static_cast<std::size_t>(t)];
    const int games = team.Wins + team.Losses;
    const double own = team.Stats[0].Points(), opp = team.Stats[1].Points();
    const int oppWins = league.OpponentWinsTotals[static_cast<std::size_t>(t)];
    const int oppGames = oppWins + league.OpponentLossesTotals[static_cast<std::size_t>(t)];
    out.Print(Rt(Format(k, "#0"), 3)).Print(" ").Print(RTrim(team.City)).Tab(25);
    out.Print(Rt(std::to_string(team.Wins), 3)).Print(" ").Print(Rt(std::to_string(team.Losses), 3));
    out.Print(" ").Print(Rt(Format(Average(team.Wins, games), "#.000"), 5));
    out.Print("   ").Print(Rt(Format(Average(own, games), "##0.0"), 5));
    out.Print("  ").Print(Rt(Format(Average(opp, games), "##0.0"), 5));
    out.Print("  ").Print(Rt(Format(Average(own - opp, games), "##0.0"), 5));
    out.Print(" ").Print(Rt(Format(Average(oppWins, oppGames), "#.000"), 5));
    if (collegeLeague) {
      if (team.TeamType == "C") {
        const double sos = Average(league.OpponentStrengthTotals[static_cast<std::size_t>(t)], oppGames);
        out.Print("  ").Print(Rt(Format(sos, "#0.0"), 4));
      } else {
        // Six blanks stand for the two blanks and four-wide figure of a college team, so the Power
        // column stays in place.
        out.Print("      ");
      }
    }
    // The rating is read from the sorted result, because the team's own PowerRating has already
    // been put back to the kept value.
    out.Print("  ").Print(Rt(Format(r.PowerRankValues[static_cast<std::size_t>(k - 1)], "##0.0"), 6)).Print(" ").EndLine();
  }
  r.report = {SplitReportText(out.Take()), kPowerReportKind};
  return r;
}

// The teams are loaded first because the ranking reads and writes the league's own TeamTable
// through the span.
PowerRankingResult DisplayPowerRankings(League& league, const LeagueReportRequest& request) {
  LoadTeams(league);
  return RankPowerRatings(league, league.TeamTable, request);
}

}  // namespace zo
