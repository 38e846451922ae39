// The rookie draft order of a new season: wins, the playoff series of the season just played,
// the exchange procedure's order and the draft tables it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "league/NewSeason.h"
#include "core/league/NewSeasonTestKit.h"
#include "session/Session.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using test::EvenRandom;

// Shifts a list that starts at team 1 into an array indexed by team number. Slot 0 stays 0 and
// stands for no team; the highest index is 720, so a list may hold at most 720 scores.
std::array<long long, 721> ScoresOf(const std::vector<long long>& byTeam) {
  std::array<long long, 721> scores{};
  for (std::size_t i = 0; i < byTeam.size(); ++i) scores[i + 1] = byTeam[i];
  return scores;
}

TEST(NewSeasonDraftOrder, TheExchangeProceduresOrder) {
  struct Case {
    std::vector<long long> scores;  // teams 1..n
    std::vector<int> order;
  };
  // The expected orders are those of comparing each place with every later one and swapping at
  // once when the later score is strictly lower. For 3, 1, 3, 1, 3, team 2 swaps with team 1,
  // giving 2, 1, 3, 4, 5; then team 4 swaps with team 1, giving 2, 4, 3, 1, 5. So team 1 lands
  // behind team 3 although they are level, which a stable sort would not do. With all scores equal
  // nothing moves.
  const Case cases[] = {
      {{3, 1, 3, 1, 3}, {2, 4, 3, 1, 5}},  // not 2, 4, 1, 3, 5
      {{7, 7, 7, 7}, {1, 2, 3, 4}},
      {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
      {{40, 1540, 20, 1030, 20}, {3, 5, 1, 4, 2}},
  };
  for (const Case& c : cases) {
    std::vector<int> teams;
    for (std::size_t t = 1; t <= c.scores.size(); ++t) teams.push_back(static_cast<int>(t));
    EXPECT_EQ(ExchangeSortByScore(teams, ScoresOf(c.scores)), c.order);
  }
}

// A session holding only a team table: `teams` league teams in slots 1..teams with the given
// wins, and a league folder of its own.
struct DraftLeague {
  std::unique_ptr<Session> session = std::make_unique<Session>();
  fs::path folder = test::FreshFolder("draft") / "Classic";
  EvenRandom random{0.5f};

  DraftLeague(const std::vector<int>& wins, bool playoffs) {
    fs::create_directories(folder);
    League& l = session->league;
    l.LeagueFolder = folder.string() + "/";
    l.RulesRecord.PlayoffModuleExists = playoffs ? 1 : 0;
    for (std::size_t i = 0; i < wins.size(); ++i) {
      // The list index is one below the team number, so wins[0] belongs to team 1.
      l.TeamTable[i + 1].InLeague = 1;
      l.TeamTable[i + 1].Wins = static_cast<std::int16_t>(wins[i]);
    }
  }
  // Writes the playoff folder's bracket 1 with the series (road, home, road wins, home wins).
  void WriteBracket(const std::vector<std::array<int, 4>>& series) {
    // The bracket goes into a sibling of the league folder, named after it with "-Playoffs" added,
    // so the league folder itself stays empty.
    const fs::path playoffs = folder.parent_path() / "Classic-Playoffs";
    fs::create_directories(playoffs);
    PlayoffRecord rec;
    for (std::size_t s = 0; s < series.size(); ++s) {
      // Series are stored from index 1, like teams.
      rec.RoadTeams[1][s + 1] = static_cast<std::int16_t>(series[s][0]);
      rec.HomeTeams[1][s + 1] = static_cast<std::int16_t>(series[s][1]);
      rec.RoadWins[1][s + 1] = static_cast<std::uint8_t>(series[s][2]);
      rec.HomeWins[1][s + 1] = static_cast<std::uint8_t>(series[s][3]);
    }
    rec.RoadTeams[2][1] = 1;  // another bracket's series count for nothing
    RecordFile file(playoffs / "ZoPlayoff", kPlayoffRecordLength);
    file.Write(1, rec);
  }
  DraftOrderResult Run(int rounds) {
    NewSeasonContext context(*session, 2025, random);
    return RookieDraftOrder(context, rounds);
  }
};

// Each series adds 1000 to its winner and 500 to the other team, on top of the wins. Team 5 wins
// its series with team 3 by 4 to 0 and has the unplayed one with team 2: 10 + 1000 + 500 = 1510.
// The lowest score picks first, so any playoff team falls behind every team without a series.
TEST(NewSeasonDraftOrder, PlayoffSeriesPushTeamsBack) {
  // Wins 50, 20, 30, 60, 10; team 4 beat team 1, team 3 beat team 5,
  // then team 3 beat team 4.
  DraftLeague f({50, 20, 30, 60, 10}, true);
  // A series not yet played (teams 2 and 5, no wins) counts as played by both, won by neither.
  f.WriteBracket({{1, 4, 2, 4}, {5, 3, 4, 0}, {3, 4, 4, 3}, {2, 5, 0, 0}});
  const DraftOrderResult r = f.Run(2);
  EXPECT_EQ(r.Scores[1], 50 + 500);
  EXPECT_EQ(r.Scores[2], 20 + 500);
  EXPECT_EQ(r.Scores[3], 30 + 500 + 1000);
  EXPECT_EQ(r.Scores[4], 60 + 1000 + 500);
  EXPECT_EQ(r.Scores[5], 10 + 1000 + 500);
  EXPECT_EQ(r.Order, (std::vector<int>{2, 1, 5, 3, 4}));
  EXPECT_TRUE(r.Notes.empty());
}

TEST(NewSeasonDraftOrder, WithoutAReadableBracketTheOrderFollowsWins) {
  struct Case {
    const char* what;
    bool playoffs;
    bool bracket;
    bool note;
  };
  // In the first case a bracket does exist, and reading it would show: team 1 would have 1030,
  // team 2 510 and team 3 20, giving 3, 2, 1. In the second the missing folder costs a note, not
  // the draft order.
  const Case cases[] = {
      {"no playoffs played: the folder is not read", false, true, false},
      {"playoffs played but no playoff folder", true, false, true},
  };
  for (const Case& c : cases) {
    DraftLeague f({30, 10, 20}, c.playoffs);
    if (c.bracket) f.WriteBracket({{1, 2, 4, 0}});
    const DraftOrderResult r = f.Run(1);
    EXPECT_EQ(r.Order, (std::vector<int>{2, 3, 1})) << c.what;
    EXPECT_EQ(r.Notes.size(), c.note ? 1u : 0u) << c.what;
  }
}

// 720 is the last team number the scores have room for. The third series is valid but comes after
// the bad one; were it counted, team 2 would reach 1520 and team 3 1530.
TEST(NewSeasonDraftOrder, ATeamNumberAbove720EndsTheBonuses) {
  DraftLeague f({10, 20, 30}, true);
  f.WriteBracket({{1, 2, 4, 1}, {3, 721, 4, 0}, {2, 3, 4, 0}});
  const DraftOrderResult r = f.Run(1);
  EXPECT_EQ(r.Scores[1], 10 + 1000);
  EXPECT_EQ(r.Scores[2], 20 + 500);
  EXPECT_EQ(r.Scores[3], 30 + 1000) << "the road team of the bad series was counted before it";
  ASSERT_EQ(r.Notes.size(), 1u);
  EXPECT_NE(r.Notes[0].find("721"), std::string::npos);
}

TEST(NewSeasonDraftOrder, TheRoundsFillThePicksOfEveryLeagueTeamAndNothingElse) {
  std::vector<int> wins(30);
  // 17 and 41 share no factor, so the 30 teams get 30 different win totals (0, 17, 34, 10, ...)
  // and no tie can blur the order.
  for (int i = 0; i < 30; ++i) wins[static_cast<std::size_t>(i)] = (i * 17) % 41;
  DraftLeague f(wins, false);
  League& l = f.session->league;
  // What an old draft left: all of it goes.
  l.DraftSettings.GmWeights[1][3] = 2;
  l.DraftSettings.PauseOption = 3;
  l.DraftPicks.Teams[1] = 4;
  // Round 7 lies beyond the five rounds drafted, so only clearing the whole register removes this;
  // the player set in round 1 lies in a round that is refilled.
  l.DraftRegister[7].Teams[1] = 9;
  l.DraftRegister[1].Players[2] = 77;

  const DraftOrderResult r = f.Run(5);
  ASSERT_EQ(r.Order.size(), 30u);
  for (std::size_t k = 1; k < r.Order.size(); ++k)
    EXPECT_LE(r.Scores[static_cast<std::size_t>(r.Order[k - 1])], r.Scores[static_cast<std::size_t>(r.Order[k])]);
  // Every round repeats the same order; it does not reverse in even rounds.
  for (int round = 1; round <= 5; ++round) {
    for (int pick = 1; pick <= 30; ++pick)
      EXPECT_EQ(l.DraftRegister[static_cast<std::size_t>(round)].Teams[static_cast<std::size_t>(pick)],
                r.Order[static_cast<std::size_t>(pick - 1)]);
    // Picks past the last league team must be 0, up to the full width of the table.
    for (int pick = 31; pick <= kDraftTeams; ++pick)
      EXPECT_EQ(l.DraftRegister[static_cast<std::size_t>(round)].Teams[static_cast<std::size_t>(pick)], 0);
    for (int pick = 1; pick <= kDraftTeams; ++pick)
      EXPECT_EQ(l.DraftRegister[static_cast<std::size_t>(round)].Players[static_cast<std::size_t>(pick)], 0);
  }
  for (std::size_t round = 6; round < l.DraftRegister.size(); ++round)
    for (int pick = 1; pick <= kDraftTeams; ++pick) EXPECT_EQ(l.DraftRegister[round].Teams[static_cast<std::size_t>(pick)], 0);
  EXPECT_EQ(l.DraftSettings.DraftOption, 2);
  EXPECT_EQ(l.DraftSettings.Rounds, 5);
  EXPECT_EQ(l.DraftSettings.DraftStyle, 2);
  EXPECT_EQ(l.DraftSettings.GmWeights[1][3], 0);
  EXPECT_EQ(l.DraftSettings.PauseOption, 0);
  EXPECT_EQ(l.DraftPicks.Teams[1], 0);
  EXPECT_TRUE(fs::is_empty(f.folder)) << "the tables stay in memory";
  // The order comes from the scores alone, with no lottery.
  EXPECT_EQ(f.random.Draws(), 0);
}

// Twelve rounds are asked for: round 10 is filled, with team 1 first on its single win, and round
// 11 stays empty.
TEST(NewSeasonDraftOrder, RoundsAreHeldToTen) {
  DraftLeague f({1, 2}, false);
  f.Run(12);
  EXPECT_EQ(f.session->league.DraftSettings.Rounds, kMaxRookieDraftRounds);
  EXPECT_EQ(f.session->league.DraftRegister[10].Teams[1], 1);
  EXPECT_EQ(f.session->league.DraftRegister[11].Teams[1], 0);
}

}  // namespace
}  // namespace zo
