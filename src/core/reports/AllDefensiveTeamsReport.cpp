// The defensive player of the year and the five all-defensive teams.
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "rosters/PositionRating.h"
#include "reports/LeagueTextReports.h"
#include "data/ReportFile.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace {

constexpr int kDefensiveTeams = 5;
// Entry 0 is a filler, so team k reads its own ordinal without a shift.
const char* const kTeamOrdinals[kDefensiveTeams + 1] = {"", "1st", "2nd", "3rd", "4th", "5th"};

// A player's defensive score: his rating at his primary position weighted with his replay
// season's defensive figures, and raised or lowered by his team's winning percentage.
double DefensiveScore(const League& league, const PlayerRecord& p) {
  const double rating = CalculatePositionRating(p, p.PrimaryPosition);
  const StatLine& replay = p.Stats[1];
  const double defensiveRebounds = replay.DefensiveRebounds();
  // The rating counts twice, as a factor and inside the sum. With rating 5, 100 steals, 50 blocks,
  // 200 fouls and 300 defensive rebounds: 5 * (10 + 100 + 40 - 20 + 60) = 950.
  double score = rating * (2 * rating + replay.Steals + 0.8 * replay.Blocks - 0.1 * replay.PersonalFouls +
                           0.2 * defensiveRebounds);
  const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(p.TeamNumber)];
  const int games = team.Wins + team.Losses;
  // A team at .500 leaves the score as it is (3.5 / 3.5); an unbeaten one multiplies it by about
  // 1.14 and a winless one by about 0.86. Without games the score is not scaled, which also avoids
  // dividing by zero.
  if (games >= 1) score = score * (static_cast<double>(team.Wins) / games + 3) / 3.5;
  return score;
}

}  // namespace

TextReport AllDefensiveTeamsReport(const League& league) {
  // Players are numbered from 1 and row 0 is skipped, so the last usable number is the table's
  // size less one, even if the stored count is higher.
  const int count = std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  std::vector<double> scores(static_cast<std::size_t>(std::max(count, 0)) + 1, 0.0);
  std::vector<bool> chosen(scores.size(), false);
  for (int n = 1; n <= count; ++n) {
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(n)];
    // Players outside the league's team slots keep a score of 0. The searches below accept only
    // scores above 0, so such a player is never picked and his team is never looked up.
    if (p.TeamNumber >= 1 && p.TeamNumber <= kLeagueTeamSlots) scores[n] = DefensiveScore(league, p);
  }
  auto eligible = [&](int n) { return league.PlayerDatabase[static_cast<std::size_t>(n)].Stats[1].Games >= 1; };
  auto player = [&](int n) -> const PlayerRecord& { return league.PlayerDatabase[static_cast<std::size_t>(n)]; };
  auto team = [&](int n) -> const TeamRecord& { return league.TeamTable[static_cast<std::size_t>(player(n).TeamNumber)]; };

  ReportWriter out;
  out.Print("All Defensive Teams").EndLine().EndLine();
  int best = 0;
  double bestScore = 0;
  // The strict comparison gives a tie to the lower player number. The winner is not marked as
  // chosen, so he can also make a defensive team.
  for (int n = 1; n <= count; ++n)
    if (eligible(n) && scores[n] > bestScore) {
      best = n;
      bestScore = scores[n];
    }
  out.Print("Defensive Player Of The Year: ");
  // Nobody qualifies before a game is played: the line stays without a name.
  if (best > 0) {
    out.Print(Trim(player(best).FirstName)).Print(" ").Print(Trim(player(best).LastName));
    out.Print("(").Print(FixedText(team(best).City, 20)).Print(")");
  }
  out.EndLine().EndLine();

  for (int k = 1; k <= kDefensiveTeams; ++k) {
    out.Print(kTeamOrdinals[k]).Print(" Defensive Team").EndLine();
    for (int position = 1; position <= 5; ++position) {
      best = 0;
      bestScore = 0;
      // Each pass takes the best player still free at the position, so the second team gets the
      // runners-up of the first.
      for (int n = 1; n <= count; ++n)
        if (!chosen[n] && player(n).PrimaryPosition == position && eligible(n) && scores[n] > bestScore) {
          best = n;
          bestScore = scores[n];
        }
      out.Print(RightAligned(league.PositionAbbreviations[static_cast<std::size_t>(position)], 2)).Print(" ");
      // With nobody left for the position, blanks stand for the team and the name.
      if (best == 0) {
        out.Print(Space(3)).Print(" ").Print(" ").EndLine();
        continue;
      }
      // The mark holds for all later teams, which keeps a player from being named twice.
      chosen[best] = true;
      out.Print(FixedText(team(best).Abbreviation, 3)).Print(" ").Print(Trim(player(best).FirstName)).Print(" ");
      out.Print(Trim(player(best).LastName)).EndLine();
    }
    out.EndLine();
  }
  return {SplitReportText(out.Take()), kAllDefensiveReportKind};
}

// The database is loaded first because the report reads its players straight from the league.
TextReport AllDefensiveTeams(League& league) {
  LoadPlayerDatabase(league);
  return AllDefensiveTeamsReport(league);
}

}  // namespace zo
