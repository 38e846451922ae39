// The all-star teams and the MVP award standings: candidates scored from the replay season
// and kept in ranked lists of fixed length.
#include <cmath>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "reports/league/LeagueRankings.h"
#include "rosters/TeamTableLoad.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace {

// A team without games gets 0.5, which matches none of TeamFactor's strict tests and so leaves a
// player's score unscaled.
double WinningShare(const TeamRecord& t) {
  const int g = t.Wins + t.Losses;
  return g == 0 ? 0.5 : static_cast<double>(t.Wins) / g;
}

// The order of the tests matters: the high bounds run downward and the low bounds upward, so the
// first match is the tightest band. A share of 0.65 gives 1.1 and 0.35 gives 0.9. The comparisons
// are strict, so exactly 0.5 gives 1.
double TeamFactor(double w) {
  if (w > 0.7) return 1.15;
  if (w > 0.6) return 1.1;
  if (w > 0.5) return 1.05;
  if (w < 0.3) return 0.85;
  if (w < 0.4) return 0.9;
  if (w < 0.5) return 0.95;
  return 1;
}

// Ratings 3 to 7, and values above 10, leave the score as it is.
double DefenceFactor(int rating) {
  switch (rating) {
    case 10: return 1.04;
    case 9: return 1.03;
    case 8: return 1.01;
    case 0: return 0.95;
    case 1: return 0.97;
    case 2: return 0.99;
    default: return 1;
  }
}

// The cut applies to the joined name, its middle blank included, so a long first name leaves less
// of the last name.
std::string FullName(const PlayerRecord& p, std::size_t cut) {
  return Left(Trim(p.FirstName) + " " + Trim(p.LastName), static_cast<long long>(cut));
}

// Puts the entry `make` gives in the last place when its score beats it (the entry's texts
// are made only then), then re-sorts the list as the exchange sort would (whose handling of
// ties is part of the result); the list above the new entry is in order from the offers
// before it.
template <class Make>
void Offer(std::vector<AwardCandidate>& list, double unrounded, Make make) {
  // A tie with the last place does not get in. Fresh lists hold entries of score 0, so a score of
  // zero or less never enters. The list must not be empty, since `back()` is read.
  if (!(unrounded > list.back().score)) return;
  list.back() = make();
  CarryLastUpDescending(
      static_cast<int>(list.size()), [&](int i) { return list[static_cast<std::size_t>(i)].score; },
      [&](int i, int j) { std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]); });
}

// Right-justifies in `n` characters; a longer text loses its left end.
std::string Rt(const std::string& s, int n) { return Right(std::string(static_cast<std::size_t>(n), ' ') + s, n); }

// Players are counted from 1, so the highest usable index is one below the table's size. An empty
// table gives -1 and the callers' loops do not run.
int PlayerCountOf(const League& league) {
  return std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
}

}  // namespace

// Scores each eligible player once and offers him only to the list of his primary position. The
// teams are then read across the five lists: the first team is rank 0 at each position, the second
// team rank 1, and so on.
AllStarResult RankAllStars(const League& league, const LeagueReportRequest& request) {
  AllStarResult r;
  // Element 0 stays an empty vector, which Offer could not take; the position check below keeps
  // players away from it.
  for (int p = 1; p <= 5; ++p) r.AllStarCandidates[static_cast<std::size_t>(p)].assign(kAllStarCandidatesPerPosition, {});
  ReportWriter out;
  if (!request.QuietReport) out.Print("   All-Star Teams").EndLine();
  const int count = PlayerCountOf(league);
  for (int i = 1; i <= count; ++i) {
    const PlayerRecord& pl = league.PlayerDatabase[static_cast<std::size_t>(i)];
    const StatLine& s = pl.Stats[1];
    // Must come before the TeamTable read, which uses this number as its index. Team 0 passes
    // here, unlike in the MVP ranking.
    if (pl.TeamNumber < 0 || pl.TeamNumber > kLeagueTeamSlots) continue;
    if (pl.PrimaryPosition < 1 || pl.PrimaryPosition > 5) continue;
    if (s.FieldGoalsMade < 0 || s.FieldGoalsMade > 3000 || s.FreeThrowsMade > 2000 || s.ThreesMade > 3000) continue;
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(pl.TeamNumber)];
    double score = BoxGameScore(s, 0.4);
    score *= TeamFactor(WinningShare(team));
    score *= DefenceFactor(pl.DefenseOutsideRating);
    Offer(r.AllStarCandidates[pl.PrimaryPosition], score, [&] {
      // The stored score is rounded while Offer tests the unrounded one: 20.4 displaces a last
      // place of 20 and is then kept as 20.
      return AwardCandidate{static_cast<double>(CInt(score)), FullName(pl, 25) + " - " + team.Abbreviation, i};
    });
  }
  // With `ComputeOnly` the candidate lists are complete but the lines hold at most the title.
  if (!request.ComputeOnly) {
    static constexpr const char* kTeams[] = {"First", "Second", "Third", "Fourth", "Fifth"};
    for (int t = 1; t <= 5; ++t) {
      out.Print("   ").Print(kTeams[t - 1]).Print(" Team").EndLine();
      for (int p = 1; p <= 5; ++p) {
        const auto& c = r.AllStarCandidates[static_cast<std::size_t>(p)][static_cast<std::size_t>(t - 1)];
        out.Print(Rt(league.PositionAbbreviations[static_cast<std::size_t>(p)], 2)).Print(" ").Print(c.text).EndLine();
      }
      out.EndLine();
    }
  }
  r.lines = SplitReportText(out.Take());
  return r;
}

MvpResult RankMvpCandidates(const League& league, const LeagueReportRequest& request) {
  MvpResult r;
  r.MvpCandidates.assign(kMvpCandidateCount, {});
  ReportWriter out;
  if (!request.QuietReport) out.Print("    MVP Award Standings").EndLine();
  const int count = PlayerCountOf(league);
  for (int b = 1; b <= count; ++b) {
    const PlayerRecord& pl = league.PlayerDatabase[static_cast<std::size_t>(b)];
    if (pl.TeamNumber < 1 || pl.TeamNumber > kLeagueTeamSlots) continue;
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(pl.TeamNumber)];
    if (team.Wins > 199 || team.Losses > 199) continue;
    const StatLine& s = pl.Stats[1];
    // A missed field goal costs 1, a missed free throw or a foul one half. For example 20 points,
    // 10 missed field goals, 2 missed free throws, 5 assists, 2 turnovers, 10 rebounds, 1 block, 2
    // steals and 3 fouls give 24.75.
    double v = s.Points() - (s.FieldGoalsAttempted - s.FieldGoalsMade) - (s.FreeThrowsAttempted - s.FreeThrowsMade) / 2.0 +
               1.25 * s.Assists - 1.25 * s.Turnovers + s.Rebounds + s.Blocks + 1.25 * s.Steals - s.PersonalFouls / 2.0;
    // Turns the total into a figure per 48 minutes: 2400 minutes divide by 50. The floor of 1
    // keeps a player with under 48 minutes from being scaled up, and avoids a division by zero.
    v /= std::max(1.0, s.Minutes / 48.0);
    v *= TeamFactor(WinningShare(team));
    v *= DefenceFactor(pl.DefenseOutsideRating);
    // The share of a full season the team has played; an era row without games counts as one.
    const int eraGames = EraRow(league.ProEraTable, pl.SeasonYear).Games;
    double f = eraGames > 0 ? static_cast<double>(team.Wins + team.Losses) / eraGames : 1.0;
    // Lowers all the minute thresholds below to 40 percent for these players.
    if (pl.PlayerType == "C" || pl.Sex == "F") f *= 0.4;
    // A team without games has no share to cut by (and thresholds of step 0 would never end).
    if (f > 0) {
      // The cuts add up over both loops. With `f` at 1, 2000 minutes fall below two of the
      // thresholds here (2500 and 3000) and 15 of those in the next loop (2100 to 3500), leaving
      // about 0.70 of the value. From 3500 minutes on nothing is cut.
      for (int k = 1; k <= 6; ++k)
        if (s.Minutes < 500 * f * k) v *= 0.9;
      for (int k = 0; k <= 25; ++k)
        if (s.Minutes < 1000 * f + 100 * f * k) v *= 0.99;
    }
    // A position outside the table takes element 0's abbreviation; the player still competes.
    const std::size_t position = pl.PrimaryPosition < league.PositionAbbreviations.size() ? pl.PrimaryPosition : 0;
    // The score is kept unrounded here, so later offers compare at full precision.
    Offer(r.MvpCandidates, v, [&] {
      return AwardCandidate{v, Rt(league.PositionAbbreviations[position], 2) + " " + FullName(pl, 29) + " - " + team.Abbreviation, b};
    });
  }
  if (!request.QuietReport && !request.ComputeOnly)
    for (int k = 1; k <= kMvpCandidateCount; ++k)
      out.Print(Rt(std::to_string(k), 3)).Print(" ").Print(r.MvpCandidates[static_cast<std::size_t>(k - 1)].text).EndLine();
  r.lines = SplitReportText(out.Take());
  return r;
}

TextReport AllStarTeamsCommand(League& league) {
  LoadTeams(league);
  LoadPlayerDatabase(league);
  return {RankAllStars(league, {}).lines, kAllStarReportKind};
}

// Both tables are reloaded before ranking because the ranking reads each player's team record for
// its wins and losses.
TextReport MvpAwardCommand(League& league) {
  LoadTeams(league);
  LoadPlayerDatabase(league);
  return {RankMvpCandidates(league, {}).lines, "DATABASE"};
}

}  // namespace zo
