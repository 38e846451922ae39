#include "league/TeamRosters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

std::vector<TeamRecord> EmptyTable() { return std::vector<TeamRecord>(kTeamTableSize); }

TeamRecord& Put(std::vector<TeamRecord>& teams, int t, const char* city, int wins, int losses, int realWins = 0,
                int realLosses = 0) {
  TeamRecord& team = teams[static_cast<std::size_t>(t)];
  team.InLeague = 1;
  team.City = city;
  team.Wins = static_cast<std::int16_t>(wins);
  team.Losses = static_cast<std::int16_t>(losses);
  team.RealWins = static_cast<std::uint8_t>(realWins);
  team.RealLosses = static_cast<std::uint8_t>(realLosses);
  return team;
}

std::vector<int> Teams(const DivisionColumn& column) {
  std::vector<int> out;
  for (const SlotLook& s : column.rows) out.push_back(s.team);
  return out;
}

TEST(TeamRosters, PagesDivisionsAndCaptions) {
  EXPECT_EQ(StepRostersPage(1, -1), 1);
  EXPECT_EQ(StepRostersPage(6, 1), 6);
  EXPECT_EQ(StepRostersPage(3, 1), 4);
  EXPECT_EQ(RostersPageCaption(1), "Div: 1-6");
  EXPECT_EQ(RostersPageCaption(6), "Div: 31-36");
  struct Case {
    int team, division;
  };
  for (const Case c : {Case{1, 1}, Case{12, 1}, Case{13, 2}, Case{432, 36}, Case{433, 1}, Case{440, 1},
                       Case{441, 2}, Case{720, 36}, Case{0, 0}, Case{721, 0}})
    EXPECT_EQ(TeamDivision(c.team), c.division) << c.team;
}

TEST(TeamRosters, SortKeysRecordsAndCaptions) {
  auto teams = EmptyTable();
  // Real records while no replay game is played.
  Put(teams, 1, "Alpha", 0, 0, 30, 52);
  Put(teams, 2, "Bravo", 0, 0, 0, 10);
  Put(teams, 3, "Charlie", 0, 0, 0, 4);
  Put(teams, 4, "Delta", 0, 0, 60, 22);
  Put(teams, 5, "Echo", 0, 0);
  teams[6].City = "Gone";  // a deleted team's record in an open slot
  teams[6].RealWins = 70;
  EXPECT_EQ(RostersRecordModeOf(teams), RostersRecordMode::Real);
  SlotBoard board = BuildSlotBoard(teams, RulesRecord{}, 1, true, 12000, 1790);
  ASSERT_FALSE(board.columns.empty());
  const std::vector<int> division1 = Teams(board.columns[0]);
  ASSERT_GE(division1.size(), 6u);
  // Better share first; teams without a win after them by fewer losses; open slots last.
  EXPECT_EQ(std::vector<int>(division1.begin(), division1.begin() + 5), (std::vector<int>{4, 1, 5, 3, 2}));
  EXPECT_EQ(board.columns[0].rows[0].caption, "Delta 60-22");
  EXPECT_EQ(board.columns[0].rows[0].tip, " Delta 60-22 ");
  EXPECT_EQ(board.columns[0].rows[2].caption, "Echo ");  // 0-0: the city and a blank
  EXPECT_EQ(board.columns[0].rows[5].caption, "-----");
  EXPECT_EQ(board.columns[0].rows.size(), 20u);  // every slot of the division with open slots

  // The first replay game anywhere switches every team to replay records.
  teams[5].Wins = 1;
  EXPECT_EQ(RostersRecordModeOf(teams), RostersRecordMode::Replay);
  board = BuildSlotBoard(teams, RulesRecord{}, 1, false, 12000, 1790);
  EXPECT_EQ(Teams(board.columns[0]).front(), 5);
  EXPECT_EQ(board.columns[0].rows.front().caption, "Echo 1-0");
  for (const SlotLook& slot : board.columns[0].rows)
    if (slot.team == 1) { EXPECT_EQ(slot.caption, "Alpha "); }  // its real record no longer shows
  EXPECT_EQ(board.columns[0].rows.size(), 5u);

  struct Key {
    int wins, losses;
    double key;
  };
  for (const Key k : {Key{3, 1, 2750}, Key{0, 7, 1993}, Key{0, 0, 2000}, Key{5, 0, 3000}}) {
    TeamRecord t;
    t.InLeague = 1;
    t.Wins = static_cast<std::int16_t>(k.wins);
    t.Losses = static_cast<std::int16_t>(k.losses);
    EXPECT_DOUBLE_EQ(RostersSortKey(t, RostersRecordMode::Replay, true), k.key) << k.wins << "-" << k.losses;
  }
  TeamRecord open;
  open.Wins = 9;
  EXPECT_DOUBLE_EQ(RostersSortKey(open, RostersRecordMode::Replay, true), 1000);
  EXPECT_DOUBLE_EQ(RostersSortKey(open, RostersRecordMode::Replay, false), 0);
}

TEST(TeamRosters, ColumnsCloseUpAroundTheCentreWithAGapBetweenTheHalves) {
  const double frame = 12000, w = 1000;
  struct Case {
    int n;
    std::vector<int> lefts;
  };
  // g = 15 x (1 + 0.2 x (8 - n)) for boxes 1000 wide; the column after the middle of an even page 2g further.
  const Case cases[] = {
      {1, {5500}},
      {2, {4934, 6099}},                          // g = 33
      {3, {4410, 5500, 6590}},                    // g = 30
      {4, {3919, 4973, 6081, 7135}},              // g = 27
      {5, {3380, 4428, 5500, 6572, 7620}},        // g = 24
      {6, {2895, 3937, 4979, 6063, 7105, 8147}},  // g = 21
  };
  for (const Case& c : cases) EXPECT_EQ(DivisionColumnLefts(c.n, frame, w), c.lefts) << c.n;
  // Never left of 50 twips, nor of 1 % of the frame.
  EXPECT_EQ(DivisionColumnLefts(6, 3000, 1000).front(), 50);
  EXPECT_EQ(DivisionColumnLefts(6, 6000, 1000).front(), 60);
  EXPECT_TRUE(DivisionColumnLefts(0, frame, w).empty());

  // A page shows only the divisions that have a shown slot.
  auto teams = EmptyTable();
  Put(teams, 13, "Two", 0, 0);
  Put(teams, 49, "Five", 0, 0);
  const SlotBoard board = BuildSlotBoard(teams, RulesRecord{}, 1, false, frame, w);
  ASSERT_EQ(board.columns.size(), 2u);
  EXPECT_EQ(board.columns[0].division, 2);
  EXPECT_EQ(board.columns[1].division, 5);
  EXPECT_EQ(board.columns[1].left, 6099);
  EXPECT_TRUE(BuildSlotBoard(teams, RulesRecord{}, 2, false, frame, w).columns.empty());
}

TEST(TeamRosters, ColoursNameAndRosterCheck) {
  auto teams = EmptyTable();
  TeamRecord& a = Put(teams, 1, "Alpha", 0, 0);
  a.AwayBackColor = 0x0000FF;
  a.AwayForeColor = 0x00FF00;
  a.AccentColor = 0x123456;
  TeamRecord& b = Put(teams, 2, "Bravo", 0, 0);
  b.AwayBackColor = b.AwayForeColor = 7;  // one colour: the home colours stand in
  b.BackColor = 0x111111;
  b.ForeColor = 0x222222;
  teams[3].InLeague = 2;
  const SlotBoard board = BuildSlotBoard(teams, RulesRecord{}, 1, true, 12000, 1000);
  const auto& slots = board.columns[0].rows;
  const auto find = [&](int team) {
    for (const SlotLook& s : slots)
      if (s.team == team) return s;
    return SlotLook{};
  };
  EXPECT_EQ(find(1).fill, 0x00FF00);
  EXPECT_EQ(find(1).text, 0x0000FF);
  EXPECT_EQ(find(1).border, 0x123456);
  EXPECT_EQ(find(2).fill, 0x222222);
  EXPECT_EQ(find(2).text, 0x111111);
  EXPECT_EQ(find(3).caption, "---");
  EXPECT_EQ(find(4).fill, 0xFFFFFF);

  RulesRecord rules;
  TeamRecord team1;
  team1.SeasonYear = 1987;
  for (const char* name : {"", "AB", "  X  "}) {
    rules.LeagueName = name;
    EXPECT_EQ(RostersLeagueName(rules, team1), "1987") << name;
  }
  rules.LeagueName = " ABC League ";
  EXPECT_EQ(RostersLeagueName(rules, team1), "ABC League");

  EXPECT_EQ(OpenRosterRefusal(teams[1]), "");
  EXPECT_EQ(OpenRosterRefusal(teams[4]), "You must right-click a team to open!");
  EXPECT_EQ(OpenRosterRefusal(teams[3]), "You must right-click a team to open!");
}

struct ReleaseLeague {
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 3});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  ReleaseLeague() {
    test::OpenTestLeague(s, league);
    LoadTeams(s.league);
  }
  fs::path PlayerFile() const { return ResolveInFolder(league.folder, "ZOPLAYER"); }
  std::vector<PlayerRecord> Players() const {
    return ReadRecords<PlayerRecord>(PlayerFile(), PlayerRecord::kFileLength, 0.5);
  }
  void SavePlayers(const std::vector<PlayerRecord>& players) const {
    SaveRecords(PlayerFile(), PlayerRecord::kFileLength, players);
  }
};

TEST(TeamRosters, ReleaseAllPlayersGivesEveryTeamsPlayersToTheFreeAgents) {
  ReleaseLeague f;
  const int first = f.league.teams[0], second = f.league.teams[1], third = f.league.teams[2];
  TeamRecord& draft = f.s.league.TeamTable[static_cast<std::size_t>(second)];
  draft.DraftType = "D";
  f.s.league.TeamTable[static_cast<std::size_t>(third)].RealTotals[0].FreeThrowsMade = 0;
  TeamRecord& own = f.s.league.TeamTable[static_cast<std::size_t>(first)];
  ASSERT_GT(own.RealTotals[0].FieldGoalsAttempted, 0);
  auto players = f.Players();
  PlayerRecord& earlier = players[static_cast<std::size_t>(f.league.players[0][0] - 1)];
  earlier.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
  earlier.OriginalTeam = "OLD";
  for (PlayerRecord& p : players) {
    p.RealTeamTotalsMarker = 0;
    p.RealTeamTotals = {};
    p.DepthChart = {1, 2, 3, 4, 5};
  }
  players.back().TeamNumber = 999;
  f.SavePlayers(players);

  const ReleaseAllResult r = ReleaseAllPlayers(f.s, {.sync = false});
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.released, static_cast<int>(players.size()) - 1);
  const auto after = f.Players();
  for (int team = 0; team < 3; ++team)
    for (const int record : f.league.players[static_cast<std::size_t>(team)]) {
      if (record == static_cast<int>(players.size())) continue;  // a free agent already
      const PlayerRecord& p = after[static_cast<std::size_t>(record - 1)];
      EXPECT_EQ(p.TeamNumber, 999) << record;
      EXPECT_EQ(p.DepthChart, (std::array<std::uint8_t, 5>{}));
      EXPECT_EQ(p.OriginalTeamMarker, PlayerRecord::kOriginalTeamDone);
      // Only the first team, which has real totals and is no draft team, gives its block.
      EXPECT_EQ(p.RealTeamTotalsMarker, team == 0 ? 119 : 0) << team;
      if (team == 0) { EXPECT_EQ(p.RealTeamTotals[0][0], own.RealTotals[0].FieldGoalsAttempted); }
    }
  EXPECT_EQ(Trim(after[static_cast<std::size_t>(f.league.players[0][0] - 1)].OriginalTeam), "OLD");
  EXPECT_EQ(Trim(after[static_cast<std::size_t>(f.league.players[1][0] - 1)].OriginalTeam), Trim(draft.Abbreviation));

  // Nothing left to release: the file is not written.
  const std::string bytes = test::LeagueFileBytes(f.league, "ZOPLAYER");
  const auto stamp = fs::last_write_time(f.PlayerFile());
  EXPECT_EQ(ReleaseAllPlayers(f.s, {.sync = false}).released, 0);
  EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOPLAYER"), bytes);
  EXPECT_EQ(fs::last_write_time(f.PlayerFile()), stamp);
}

TEST(TeamRosters, ReleaseAllPlayersStoppedAtAnyWriteLeavesAllOrNone) {
  for (long long k = 0;; ++k) {
    ReleaseLeague f;
    const std::string before = test::LeagueFileBytes(f.league, "ZOPLAYER");
    bool stopped = false;
    try {
      ReleaseAllPlayers(f.s, {.sync = false, .stopAfterWrites = k});
    } catch (const CommitInterrupted&) {
      stopped = true;
    }
    // Opening the league finishes a marked journal and drops an unmarked one.
    f.s.league.LeagueFolder = f.league.leagueFolder;
    OpenLeagueFolder(f.league.leagueFolder);
    const auto players = f.Players();
    int free = 0;
    for (const PlayerRecord& p : players) free += p.TeamNumber == 999 ? 1 : 0;
    const bool none = test::LeagueFileBytes(f.league, "ZOPLAYER") == before;
    EXPECT_TRUE(none || free == static_cast<int>(players.size())) << "stopped after " << k << " writes";
    if (!stopped) break;
    ASSERT_LT(k, 100);
  }
}

}  // namespace
}  // namespace zo

namespace zo {
namespace {

// The organiser's "Database": who no roster lists is a free agent in the list, not in the file.
TEST(TeamRosters, DatabaseMarksThePlayersNoRosterListsAsFreeAgents) {
  League league;
  constexpr int kRecords = 20001;
  league.PlayerDatabase.resize(kRecords + 1);
  league.PlayerCount = kRecords;
  auto team = [&](int r, int t) { league.PlayerDatabase[static_cast<std::size_t>(r)].TeamNumber = static_cast<std::int16_t>(t); };
  team(1, 3);      // listed by his own team
  team(2, 3);      // on team 3 but listed nowhere
  team(3, 5);      // listed by another team's roster: still listed
  team(4, 999);    // already a free agent
  team(5, 0);      // no team
  team(6, 1200);   // a released code above the slots
  team(7, 720);    // the last slot, listed by nobody
  team(8, 721);    // beyond the slots
  team(kRecords, 4);  // listed, but roster entries above 20,000 list no one
  league.TeamTable[3].Roster = {1, 0, -2, 20001};
  league.TeamTable[4].Roster = {static_cast<std::int16_t>(kRecords)};
  league.TeamTable[9].Roster = {3};
  league.TeamTable[721].Roster = {7};  // not a team of the league's slots

  EXPECT_EQ(MarkUnlistedAsFreeAgents(league), 3);
  const int expected[] = {0, 3, 999, 5, 999, 0, 1200, 999, 721};
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(league.PlayerDatabase[static_cast<std::size_t>(r)].TeamNumber, expected[r]) << r;
  EXPECT_EQ(league.PlayerDatabase[kRecords].TeamNumber, 999);
  EXPECT_EQ(MarkUnlistedAsFreeAgents(league), 0) << "a second pass finds no one";
}

}  // namespace
}  // namespace zo
