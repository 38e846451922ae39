// The tournament creator's window as a model on a test league: the rows with their records and
// power ranks, the division leaders' berths, toggling and clearing them, the refusals, and a
// created tournament, the team file never written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/season/PlayoffTestKit.h"
#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "league/PlayoffFolder.h"
#include "league/TournamentCreator.h"
#include "reports/league/LeagueRankings.h"

namespace zo {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::string TeamFileBytes(const League& league) {
  std::ifstream in(ResolveInFolder(league.LeagueFolder, std::string(kTeamFile)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Twenty teams in two divisions, each team i (0-based) with i wins and 19 - i losses, so the
// last team of each division leads it.
struct CreatorLeague {
  test::PlayoffLeague f{20};
  League& league = f.s->league;
  CreatorLeague() {
    for (int i = 0; i < 20; ++i) {
      TeamRecord& t = league.TeamTable[At(f.Team(i))];
      t.Wins = static_cast<std::int16_t>(i);
      t.Losses = static_cast<std::int16_t>(19 - i);
      t.RegularSeasonWins = static_cast<std::int16_t>(19 - i);  // a playoff folder would rank the other way
      t.RegularSeasonLosses = static_cast<std::int16_t>(i);
    }
    league.RulesRecord.DivisionNames[0] = FixedText("East", 15);
    league.RulesRecord.DivisionNames[1] = FixedText("West", 15);
    SaveTeams(league);
  }
  std::vector<int> BerthTeams(const TournamentCreator& c) const {
    std::vector<int> out;
    for (const auto& r : c.Rows())
      if (r.berth) out.push_back(r.team);
    return out;
  }
};

TEST(TournamentCreator, RowsAndBerthsFollowTheStandingsOfTheRecordsThatCount) {
  CreatorLeague l;
  TournamentCreator c(*l.f.s);
  c.Activate();
  ASSERT_EQ(c.Rows().size(), 20u);
  for (std::size_t i = 1; i < c.Rows().size(); ++i)
    EXPECT_LE(Trim(l.league.TeamTable[At(c.Rows()[i - 1].team)].City), Trim(l.league.TeamTable[At(c.Rows()[i].team)].City));
  // The leaders of the two divisions: the teams of most wins in each.
  const std::vector<int> leaders = {l.f.Team(9), l.f.Team(19)};
  std::vector<int> berths = l.BerthTeams(c);
  std::sort(berths.begin(), berths.end());
  EXPECT_EQ(berths, leaders);
  EXPECT_EQ(c.BerthCaption(), "Automatic Berths(2)");
  // A row shows the record and the power rank.
  for (const auto& r : c.Rows())
    if (r.team == l.f.Team(19)) { EXPECT_NE(r.text.find("19-0 "), std::string::npos) << r.text; }

  // In a playoff folder the regular-season records rank: the first team of each division leads.
  l.league.RulesRecord.PlayoffMode = 1;
  SaveRules(l.league);
  TournamentCreator playoffFolder(*l.f.s);
  playoffFolder.Activate();
  berths = l.BerthTeams(playoffFolder);
  std::sort(berths.begin(), berths.end());
  EXPECT_EQ(berths, (std::vector<int>{l.f.Team(0), l.f.Team(10)}));

  // "INDEPENDENTS" in any case gets no berth.
  l.league.RulesRecord.DivisionNames[1] = FixedText(" indePendents ", 15);
  SaveRules(l.league);
  playoffFolder.Activate();
  EXPECT_EQ(l.BerthTeams(playoffFolder), (std::vector<int>{l.f.Team(0)}));
}

TEST(TournamentCreator, TogglingClearingAndTheRefusals) {
  CreatorLeague l;
  TournamentCreator c(*l.f.s);
  c.Activate();
  const int first = c.Rows()[0].berth ? 1 : 0;
  c.Toggle(0);
  EXPECT_EQ(c.Rows()[0].berth, first == 0);
  EXPECT_EQ(c.BerthCount(), 2 + (first == 0 ? 1 : -1));
  c.Toggle(0);
  EXPECT_EQ(c.BerthCount(), 2);
  c.Toggle(99);  // no such row
  EXPECT_EQ(c.BerthCount(), 2);
  EXPECT_EQ(c.Refusal(16), "");
  EXPECT_EQ(c.Refusal(32), "You need 32 teams for this tournament!");
  for (int row = 0; row < 20; ++row)
    if (!c.Rows()[At(row)].berth) c.Toggle(row);
  EXPECT_EQ(c.BerthCount(), 20);
  EXPECT_EQ(c.Refusal(16), "You may not exceed 16 automatic berths!");
  c.ClearBerths();
  EXPECT_EQ(c.BerthCount(), 0);
  EXPECT_EQ(c.BerthCaption(), "Automatic Berths(0)");
  for (const auto& r : c.Rows()) EXPECT_FALSE(r.berth);
}

TEST(TournamentCreator, CreateFillsBracketOneByPowerRankAndNeverWritesTheTeamFile) {
  CreatorLeague l;
  const std::string teamsBefore = TeamFileBytes(l.league);
  CommitOptions options;
  options.sync = false;
  TournamentCreator c(*l.f.s, options);
  c.Activate();
  // The worst team is given a berth: it is in the field although 16 others rank above it.
  int worstRow = -1;
  for (int row = 0; row < 20; ++row)
    if (c.Rows()[At(row)].team == l.f.Team(0)) worstRow = row;
  ASSERT_GE(worstRow, 0);
  c.Toggle(worstRow);
  c.Create(*l.f.window, 16, 3, true);
  EXPECT_EQ(TeamFileBytes(l.league), teamsBefore);
  LoadPlayoffs(l.league);
  const PlayoffRecord& p = l.league.Playoffs;
  std::vector<int> seeded;
  for (int pos = 1; pos <= 16; ++pos) seeded.push_back(p.Seeds[1][At(pos)]);
  // The power ranking of the records as they stand (from the league's results) orders the field.
  std::vector<TeamRecord> table = l.league.TeamTable;
  const PowerRankingResult power = RankPowerRatings(l.league, table, {.StandingsOnly = true});
  const std::vector<int> berths = l.BerthTeams(c);
  ASSERT_EQ(berths.size(), 3u);
  std::vector<int> others;
  for (int team : power.PowerRankTeams)
    if (std::find(berths.begin(), berths.end(), team) == berths.end()) others.push_back(team);
  EXPECT_EQ(seeded[0], power.PowerRankTeams[0]) << "seed 1 ranks first";
  for (int team : berths) EXPECT_NE(std::find(seeded.begin(), seeded.end(), team), seeded.end()) << "berth " << team;
  for (std::size_t k = 0; k < others.size(); ++k) {
    const bool in = std::find(seeded.begin(), seeded.end(), others[k]) != seeded.end();
    EXPECT_EQ(in, k < 13) << "rank " << k + 1 << " of the teams without a berth";
  }
  EXPECT_EQ(p.Seeds[2][1], 0) << "sixteen teams fill bracket 1 only";
  for (int round = 1; round <= 4; ++round) EXPECT_EQ(p.WinsNeeded[At(round)], 4);
  EXPECT_EQ(p.HomeTeams[1][1], seeded[0]) << "paired: 1 against 16";
  EXPECT_EQ(p.RoadTeams[1][1], seeded[7]);
}

// In a playoff folder the field goes by the regular season's power ranking. The folder's own
// totals and results start from nothing, and ranked on them every team came out the same, in
// team-number order: the worst records took the field and the rank column showed the numbers.
TEST(TournamentCreator, APlayoffFolderRanksByTheRegularSeasonsPowerRanking) {
  CreatorLeague l;
  Session& s = *l.f.s;
  // The regular season: team i won i games and outscored its opponents by 20 points a win
  // beyond the middle. The ratings stored for it rank the other way round, so which of the two
  // ranked shows.
  for (int i = 0; i < 20; ++i) {
    TeamRecord& t = l.league.TeamTable[At(l.f.Team(i))];
    t.Wins = static_cast<std::int16_t>(i);
    t.Losses = static_cast<std::int16_t>(19 - i);
    t.Stats[0] = t.Stats[1] = StatLine{};
    t.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(2000 + 20 * i);
    t.Stats[1].FreeThrowsMade = 2190;
    t.RegularSeasonWins = static_cast<std::uint8_t>(i);
    t.RegularSeasonLosses = static_cast<std::uint8_t>(19 - i);
    t.RegularSeasonPowerRating = 50 - i;
  }
  SaveTeams(l.league);
  // Its playoff folder beside it: the records, totals and ratings started again.
  const std::filesystem::path regular = std::filesystem::path(l.league.LeagueFolder).parent_path();
  const std::string playoff = PlayoffFolderFor(l.league.LeagueFolder);
  std::filesystem::copy(regular, std::filesystem::path(playoff).parent_path(), std::filesystem::copy_options::recursive);
  l.league.LeagueFolder = playoff;
  ASSERT_TRUE(LoadLeague(s.settings, l.league).loaded);
  l.league.RulesRecord.PlayoffMode = 1;
  SaveRules(l.league);
  for (int i = 0; i < 20; ++i) {
    TeamRecord& t = l.league.TeamTable[At(l.f.Team(i))];
    t.Wins = t.Losses = 0;
    t.Stats[0] = t.Stats[1] = StatLine{};
    t.PowerRating = 0;
  }
  SaveTeams(l.league);

  CommitOptions options;
  options.sync = false;
  for (const bool regularFolderThere : {true, false}) {
    if (!regularFolderThere) std::filesystem::remove_all(regular);  // the stored ratings rank then
    TournamentCreator c(s, options);
    c.Activate();
    ASSERT_EQ(c.Rows().size(), 20u);
    // Team i's place: 20 - i by the regular season's results, i + 1 by the stored ratings.
    const auto rankOf = [&](int i) { return regularFolderThere ? 20 - i : i + 1; };
    for (const auto& r : c.Rows()) {
      int i = 0;
      while (l.f.Team(i) != r.team) ++i;
      EXPECT_EQ(r.text.substr(r.text.size() - 4), Right("    " + std::to_string(rankOf(i)), 4)) << r.text;
    }
    c.ClearBerths();
    c.Create(*l.f.window, 16, 0, false);
    LoadPlayoffs(l.league);
    std::vector<int> seeded;
    for (int pos = 1; pos <= 16; ++pos) seeded.push_back(l.league.Playoffs.Seeds[1][At(pos)]);
    EXPECT_EQ(seeded[0], l.f.Team(regularFolderThere ? 19 : 0)) << "seed 1 ranks first";
    std::sort(seeded.begin(), seeded.end());
    std::vector<int> best;
    for (int i = 0; i < 20; ++i)
      if (rankOf(i) <= 16) best.push_back(l.f.Team(i));
    std::sort(best.begin(), best.end());
    EXPECT_EQ(seeded, best) << (regularFolderThere ? "ranked over the regular season" : "by the stored ratings");
  }
}

}  // namespace
}  // namespace zo
