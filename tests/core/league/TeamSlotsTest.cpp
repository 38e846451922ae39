/*
 * Runs the commands that move, create, delete and import teams on small leagues built on disk, and
 * checks both the refusal texts and what ends up in the league's files. A test usually builds a
 * league, opens a session on it, runs one command, then reads the team, player, schedule or score
 * file again, so that the saved state is judged and not just the memory. Slot and record numbers
 * start at 1: the in-memory tables are indexed by that number directly, while vectors read from a
 * file are indexed by the number less one. The later tests stop each command after k writes and
 * expect all or nothing, then walk a new starter league through the commands in turn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "data/DataFolders.h"
#include "data/GamePlanRecord.h"
#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "league/NewLeague.h"
#include "league/TeamRosters.h"
#include "league/TeamSlots.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Tests also call this and drop the result, just to have the folder opened once. The session is on
// the heap so that it can be returned and replaced without being copied.
std::unique_ptr<Session> Open(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

// Reads the file afresh on each call, so a result taken before a command is a snapshot that the
// command cannot change.
std::vector<TeamRecord> TeamFile(const test::TestLeague& league) {
  return ReadRecords<TeamRecord>(ResolveInFolder(league.folder, "ZOTEAMS"), TeamRecord::kFileLength, 0.5);
}
std::vector<PlayerRecord> PlayerFile(const test::TestLeague& league) {
  return ReadRecords<PlayerRecord>(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
}
// Slot t sits at index t - 1, since the file has no entry for slot 0. Passing 0 would index far
// out of range. The reference is valid only while the vector lives, so a temporary from TeamFile
// may be used only within the same expression.
const TeamRecord& At(const std::vector<TeamRecord>& teams, int t) { return teams[static_cast<std::size_t>(t - 1)]; }

// The games of the schedule file, as (visitor, home).
std::vector<std::pair<int, int>> ScheduleGames(Session& s) {
  // Loading first replaces the session's schedule with the file's, so the games returned are the
  // saved ones. Entry 0 of the table is not a game, hence the loop from 1 up to and including
  // ScheduleCount.
  LoadSchedule(s.league, s.rng());
  std::vector<std::pair<int, int>> games;
  for (int i = 1; i <= s.league.ScheduleCount; ++i)
    games.emplace_back(s.league.ScheduleTable[static_cast<std::size_t>(i)].Teams[0],
                       s.league.ScheduleTable[static_cast<std::size_t>(i)].Teams[1]);
  return games;
}

// A game counts once for a team whether it is the visitor or the home side. The comparison is
// evaluated before the conditional, so each game adds 1 or 0.
int GamesOf(const std::vector<std::pair<int, int>>& games, int team) {
  int n = 0;
  for (const auto& [v, h] : games) n += v == team || h == team ? 1 : 0;
  return n;
}

// Team `team` has played: a won-lost record and two results against `other`.
void MakePlayed(Session& s, int team, int other) {
  // Changes memory and then saves, because the commands are later checked against the files. Only
  // `team` gets a won-lost record; `other` appears in the results but its own wins and losses stay
  // as they were.
  TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(team)];
  t.Wins = 1;
  t.Losses = 1;
  SaveTeams(s.league);
  ScheduleGameRecord game;
  game.Teams = {static_cast<std::int16_t>(team), static_cast<std::int16_t>(other)};
  game.Status = "P";
  // The first element fills the unused index 0, so the two results are entries 1 and 2 and the
  // count is 2, not 3. Any results held before are replaced.
  s.league.ScoresTable = {ScheduleGameRecord{}, game, game};
  // The second result has the sides swapped, so a command that renumbers teams must handle both
  // positions of a game.
  s.league.ScoresTable[2].Teams = {static_cast<std::int16_t>(other), static_cast<std::int16_t>(team)};
  s.league.ScoresCount = 2;
  SaveScores(s.league);
  LoadTeams(s.league);
}

// Each division has 20 slots in two groups: twelve from the low range, then eight from 433 on.
// Division 1 is thus 1 to 12 and 433 to 440, which puts slot 433 in row 12 and slot 13, the first
// of division 2, in row 20. With 36 divisions that makes 720 rows.
TEST(TeamSlots, MoveRowsListEverySlotInDivisionOrder) {
  std::vector<TeamRecord> teams(kTeamTableSize);
  teams[1].InLeague = 1;
  teams[1].City = FixedText("Boston", 20);
  teams[2].InLeague = 1;  // in use, but without a name
  teams[13].InLeague = 1;
  teams[13].City = FixedText("Miami", 20);
  const auto rows = MoveTeamRows(teams);
  ASSERT_EQ(rows.size(), 720u);
  // Each case is a row index, the slot expected there and its text. They cover the first row, a
  // nameless slot, both sides of the step from slot 12 to 433, the start of division 2 and the
  // last row.
  const std::vector<std::pair<std::size_t, std::pair<int, std::string>>> cases = {
      {0, {1, "Division 1  Boston"}},
      {1, {2, "Division 1  *** Available Location ***"}},
      {11, {12, "Division 1  *** Available Location ***"}},
      {12, {433, "Division 1  *** Available Location ***"}},
      {20, {13, "Division 2  Miami"}},
      {719, {720, "Division 36  *** Available Location ***"}},
  };
  for (const auto& [row, want] : cases) {
    EXPECT_EQ(rows[row].team, want.first) << row;
    EXPECT_EQ(rows[row].text, want.second) << row;
  }
  // The nameless team in use is picked up like a team, and refuses a drop.
  EXPECT_EQ(MovePressRefusal(teams, 2), "");
  EXPECT_EQ(MovePressRefusal(teams, 3), "Please select a team to move!");
}

// Even a team with results may be moved. The move is a renumbering: its row, games, results and
// players take the new slot number, and the old slot is emptied.
TEST(TeamSlots, MoveCarriesAPlayedTeamWithItsGamesAndPlayers) {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  auto s = Open(league);
  const int from = league.teams[0], other = league.teams[1], to = 30;  // division 3
  MakePlayed(*s, from, other);
  const auto gamesBefore = ScheduleGames(*s);
  const int scheduled = GamesOf(gamesBefore, from);
  // Without at least one scheduled game, the later check that the games moved would compare zero
  // with zero.
  ASSERT_GT(scheduled, 0);
  const std::string cityBefore = Trim(s->league.TeamTable[static_cast<std::size_t>(from)].City);
  // Cuts one slot's record out of the raw file: slot t starts at (t - 1) times the record length,
  // so slot 30 starts after 29 records. It reads the file on each call, so the same lambda serves
  // before and after the move.
  const auto planOf = [&](int t) {
    return test::LeagueFileBytes(league, "ZOgameplan").substr(static_cast<std::size_t>(t - 1) * GamePlanRecord::kFileLength,
                                                              GamePlanRecord::kFileLength);
  };
  const std::string newSlotPlan = planOf(to);

  const TeamSlotResult r = MoveTeam(*s, from, to, {.sync = false});
  EXPECT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.message, "");

  const auto teams = TeamFile(league);
  EXPECT_EQ(At(teams, to).InLeague, 1);
  EXPECT_EQ(Trim(At(teams, to).City), cityBefore);
  EXPECT_EQ(At(teams, to).Wins, 1);
  EXPECT_EQ(At(teams, from).InLeague, 0);
  EXPECT_EQ(Trim(At(teams, from).City), "");
  EXPECT_EQ(Trim(At(teams, from).Abbreviation), "");
  const auto games = ScheduleGames(*s);
  EXPECT_EQ(GamesOf(games, from), 0);
  EXPECT_EQ(GamesOf(games, to), scheduled);
  // The total must not change: the team's games are renumbered, not dropped or added twice.
  EXPECT_EQ(games.size(), gamesBefore.size());
  // The results are loaded from the file again, so the entries checked below are the saved ones.
  // The moved team was first in result 1 and second in result 2, and must still be.
  LoadScores(s->league);
  ASSERT_EQ(s->league.ScoresCount, 2);
  EXPECT_EQ(s->league.ScoresTable[1].Teams[0], to);
  EXPECT_EQ(s->league.ScoresTable[2].Teams[1], to);
  const auto players = PlayerFile(league);
  // The first list in `players` holds the record numbers of the first team's players. Each record
  // must now name the new slot, or the players would still belong to the emptied one.
  for (const int record : league.players[0]) EXPECT_EQ(players[static_cast<std::size_t>(record - 1)].TeamNumber, to);
  // The game plan stays with its slot: the new slot's record is as it was.
  EXPECT_TRUE(planOf(to) == newSlotPlan);
  // In memory the table is the file's.
  EXPECT_EQ(s->league.TeamTable[static_cast<std::size_t>(to)].InLeague, 1);
  EXPECT_EQ(s->league.TeamTable[static_cast<std::size_t>(from)].InLeague, 0);
}

TEST(TeamSlots, MoveRefusalsChangeNothing) {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  auto s = Open(league);
  const int a = league.teams[0], b = league.teams[1];
  // Taken after the league is opened, so the comparison at the end covers just what the refused
  // moves do.
  const std::string teams = test::LeagueFileBytes(league, "ZOTEAMS");
  const std::string sked = test::LeagueFileBytes(league, "Sked.skd");
  const struct {
    int from, to;
    // The first three cases have a valid team but a bad target: its own slot, another team's slot,
    // and 0, which is no slot. In the last, slot 8 is open but slot 7 holds no team, so the source
    // is what is refused.
    const char* message;
  } cases[] = {
      {a, a, "Please select an available location!"},
      {a, b, "Please select an available location!"},
      {a, 0, "Please select an available location!"},
      {7, 8, "Please select a team to move!"},
  };
  for (const auto& c : cases) {
    const TeamSlotResult r = MoveTeam(*s, c.from, c.to, {.sync = false});
    EXPECT_FALSE(r.changed) << c.from << ">" << c.to;
    EXPECT_EQ(r.message, c.message) << c.from << ">" << c.to;
  }
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), teams);
  EXPECT_EQ(test::LeagueFileBytes(league, "Sked.skd"), sked);
}

TEST(TeamSlots, CreateRowsShowTeamsAndTheCountsLeft) {
  std::vector<TeamRecord> teams(kTeamTableSize);
  RulesRecord rules;
  rules.DivisionNames[0] = FixedText("East", 15);
  for (const int t : {1, 2, 3}) {
    teams[static_cast<std::size_t>(t)].InLeague = 1;
    teams[static_cast<std::size_t>(t)].Abbreviation = FixedText("A" + std::to_string(t), 3);
  }
  // Division 2: slots 13..24 and 441..448.
  for (int t = 13; t <= 24; ++t) teams[static_cast<std::size_t>(t)].InLeague = 1;
  for (int t = 441; t <= 448; ++t) teams[static_cast<std::size_t>(t)].InLeague = 1;
  // The last argument picks a page of six divisions, so rows[0] is division 1 here.
  const auto rows = CreateDivisionRows(teams, rules, 1);
  EXPECT_EQ(rows[0].caption, "Division: East");
  // The abbreviations are three characters wide, so the blank after "A3" belongs to the expected
  // text.
  EXPECT_EQ(rows[0].teams, "A1 - A2 - A3 ");
  // Three of 20 slots are taken, leaving 17 to create, plus the entry for none at index 0. A
  // choice's index is therefore the number of teams it stands for.
  ASSERT_EQ(rows[0].choices.size(), 18u);
  EXPECT_EQ(rows[0].choices[1], "1 Team");
  EXPECT_EQ(rows[0].choices[17], "17 Teams");
  EXPECT_TRUE(rows[0].enabled);
  // A full division offers nothing.
  EXPECT_EQ(rows[1].choices, std::vector<std::string>{"None"});
  EXPECT_FALSE(rows[1].enabled);
  // An empty one offers all twenty.
  EXPECT_EQ(rows[2].caption, "Division: ");
  EXPECT_EQ(rows[2].teams, "None");
  EXPECT_EQ(rows[2].choices.back(), "20 Teams");
  // Page 2 starts at division 7. Page 9 is beyond the last page, since 36 divisions fill six, and
  // gives page 1 again.
  EXPECT_EQ(CreateDivisionRows(teams, rules, 2)[0].division, 7);
  EXPECT_EQ(CreateDivisionRows(teams, rules, 9)[0].division, 1);
}

TEST(TeamSlots, CreateNamesTeamsAcrossRowsAndFillsTheSecondGroupLast) {
  test::TestLeague league = test::BuildTestLeague({.teams = 4, .pairSchedule = false});
  auto s = Open(league);  // teams in 1, 2 (division 1) and 13, 14 (division 2)
  s->league.RulesRecord.OrganizerDivisionPage = 1;
  // Set to 3 beforehand so that the change to 1 made by the command can be seen.
  s->league.RostersDivisionView = 3;
  // Each number is how many teams to make in that row's division: two in division 1 and one in
  // division 3. The lowest open slots are 3 and 4, then 25, the first slot of division 3.
  TeamSlotResult r = CreateTeams(*s, 1, {2, 0, 1, 0, 0, 0}, {.sync = false});
  EXPECT_EQ(r.message, "Teams Created: 3");
  EXPECT_EQ(r.teams, (std::vector<int>{3, 4, 25}));
  EXPECT_EQ(s->league.RostersDivisionView, 1);
  auto teams = TeamFile(league);
  const struct {
    int slot;
    const char* city;
    const char* abbreviation;
  } made[] = {{3, "New Team 1", "N3"}, {4, "New Team 2", "N4"}, {25, "New Team 3", "N25"}};
  for (const auto& m : made) {
    EXPECT_EQ(At(teams, m.slot).InLeague, 1) << m.slot;
    EXPECT_EQ(Trim(At(teams, m.slot).City), m.city) << m.slot;
    EXPECT_EQ(Trim(At(teams, m.slot).Abbreviation), m.abbreviation) << m.slot;
  }
  // Division 1 holds 4 of its first twelve: nine more fill 5..12 and then 433.
  r = CreateTeams(*s, 1, {9, 0, 0, 0, 0, 0}, {.sync = false});
  EXPECT_EQ(r.teams.back(), 433);
  EXPECT_EQ(r.teams.front(), 5);
  teams = TeamFile(league);
  EXPECT_EQ(Trim(At(teams, 433).City), "New Team 9");
  // "N433" is cut to the three characters of the field, so abbreviations of high slots need not be
  // unique.
  EXPECT_EQ(Trim(At(teams, 433).Abbreviation), "N43");
  EXPECT_EQ(At(teams, 434).InLeague, 0);

  // Nothing chosen: nothing written.
  const std::string bytes = test::LeagueFileBytes(league, "ZOTEAMS");
  // An empty list is accepted and counts as zero for each division. The answer is still a count
  // and not a refusal, so callers must look at `changed` to learn whether anything was done.
  r = CreateTeams(*s, 1, {}, {.sync = false});
  EXPECT_EQ(r.message, "Teams Created: 0");
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), bytes);

  // The pop-up's Create.
  r = CreateSingleTeam(*s, 100, {.sync = false});
  EXPECT_TRUE(r.changed);
  // A single team is named after its slot, not from the running count used above.
  EXPECT_EQ(Trim(At(TeamFile(league), 100).City), "Team 100");
  // The same call again is refused because slot 100 is now taken. Slot 0 gets the same message
  // although it is no slot at all.
  EXPECT_EQ(CreateSingleTeam(*s, 100, {.sync = false}).message, "You must right-click an open team slot!");
  EXPECT_EQ(CreateSingleTeam(*s, 0, {.sync = false}).message, "You must right-click an open team slot!");
}

// Sorting by character code puts capitals before small letters, so "boston" comes after "Miami".
// The two teams called Miami keep slot order, 2 before 5.
TEST(TeamSlots, DeleteListsOnlyUnplayedTeamsByCharacterCode) {
  std::vector<TeamRecord> teams(kTeamTableSize);
  const std::vector<std::pair<int, std::string>> cities = {{1, "boston"}, {2, "Miami"}, {3, "Atlanta"}, {4, "Zurich"},
                                                           {5, "Miami"}};
  for (const auto& [t, city] : cities) {
    teams[static_cast<std::size_t>(t)].InLeague = 1;
    teams[static_cast<std::size_t>(t)].City = FixedText(city, 20);
  }
  // A single loss is enough to leave Zurich out of the list.
  teams[4].Losses = 1;  // has played
  teams[6].City = FixedText("Open", 20);  // not in use
  const auto rows = DeleteTeamRows(teams);
  std::vector<std::pair<int, std::string>> got;
  for (const SlotRow& r : rows) got.emplace_back(r.team, r.text);
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{3, "Atlanta"}, {2, "Miami"}, {5, "Miami"}, {1, "boston"}}));
  EXPECT_EQ(DeleteQuestion(2, false), "Teams to delete: 2?");
  EXPECT_EQ(DeleteQuestion(1, true), "Please confirm. Teams to delete: 1?");
}

TEST(TeamSlots, DeleteFreesTheSlotAndDropsItsGames) {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  auto s = Open(league);
  // `gone` has no record of its own, so it may be deleted. The results below are between `played`
  // and a third team.
  const int gone = league.teams[1], played = league.teams[0];
  MakePlayed(*s, played, league.teams[2]);
  const auto gamesBefore = ScheduleGames(*s);

  // A team that has played stays, whichever way it is asked for.
  const std::string before = test::LeagueFileBytes(league, "ZOTEAMS");
  // One team that has played refuses the whole request: `gone` could be deleted on its own, yet
  // the file comparison below shows that it stays too.
  EXPECT_EQ(DeleteTeams(*s, {gone, played}, {.sync = false}).message,
            "Teams that have already played games may not be deleted.");
  EXPECT_EQ(DeleteTeams(*s, {played}, {.sync = false}, true).message,
            "Teams that have already played games may not be deleted.");
  // With the last argument true the request is for a single team, and an open slot such as 8 gets
  // its own message. The same flag does not get round the rule on played teams.
  EXPECT_EQ(DeleteTeams(*s, {8}, {.sync = false}, true).message, "You must right-click a team to delete!");
  EXPECT_EQ(DeleteTeams(*s, {}, {.sync = false}).message, "No teams selected!");
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), before);

  const TeamSlotResult r = DeleteTeams(*s, {gone}, {.sync = false});
  EXPECT_EQ(r.message, "Teams Deleted: 1");
  const auto teams = TeamFile(league);
  EXPECT_EQ(At(teams, gone).InLeague, 0);
  EXPECT_EQ(Trim(At(teams, gone).City), "");
  const auto players = PlayerFile(league);
  // The deleted team's players stay in the file with team number 0, so record numbers do not
  // shift. The next loop checks that another team's players are left alone.
  for (const int record : league.players[1]) EXPECT_EQ(players[static_cast<std::size_t>(record - 1)].TeamNumber, 0);
  for (const int record : league.players[0])
    EXPECT_EQ(players[static_cast<std::size_t>(record - 1)].TeamNumber, played);
  const auto games = ScheduleGames(*s);
  EXPECT_EQ(GamesOf(games, gone), 0);
  // Unlike a move, a deletion shortens the schedule, by exactly the games the team was in. One of
  // them was against `played`, which therefore has one game fewer.
  EXPECT_EQ(games.size(), gamesBefore.size() - static_cast<std::size_t>(GamesOf(gamesBefore, gone)));
  EXPECT_EQ(GamesOf(games, played), GamesOf(gamesBefore, played) - 1);
}

// A second league whose first team's city begins with digits.
struct ImportFixture : ::testing::Test {
  test::TestLeague league = test::BuildTestLeague({.teams = 4, .pairSchedule = false});
  test::TestLeague source = test::BuildTestLeague({.teams = 3, .seed = 7, .pairSchedule = false});
  std::unique_ptr<Session> s;
  // The inner block ends the source league's session before the target league is opened. The new
  // city is saved because an import reads the source from its folder.
  void SetUp() override {
    {
      auto src = Open(source);
      src->league.TeamTable[static_cast<std::size_t>(source.teams[0])].City = FixedText("1990 Boston", 20);
      SaveTeams(src->league);
    }
    s = Open(league);
  }
  // Every slot from 1 to `last` in use except `open`.
  void Fill(int last, const std::vector<int>& open) {
    for (int t = 1; t <= last; ++t) {
      TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(t)];
      if (std::find(open.begin(), open.end(), t) != open.end() || team.InLeague == 1) continue;
      team.InLeague = 1;
      team.City = FixedText("Filler " + std::to_string(t), 20);
    }
    SaveTeams(s->league);
    LoadTeams(s->league);
  }
};

TEST_F(ImportFixture, RowsAndCaptions) {
  const auto rows = ImportTeamRows(source.folder);
  ASSERT_EQ(rows.size(), 3u);
  // A city that begins with digits is shown as it is, padded to 20 characters; the other rows get
  // "2010 " in front.
  EXPECT_EQ(rows[0].text, "1990 Boston         ");
  const std::string city = FixedText(At(TeamFile(source), source.teams[1]).City, 20);
  EXPECT_EQ(rows[1].text, "2010 " + city);
  EXPECT_EQ(rows[1].team, source.teams[1]);
  // A folder that does not exist gives an empty list, and asking must not create it.
  EXPECT_TRUE(ImportTeamRows(league.folder / "nothing").empty());
  EXPECT_FALSE(fs::exists(league.folder / "nothing"));
  // The league has four teams, so 720 - 4 = 716 slots are open. The cases below test that limit
  // and one above it.
  EXPECT_EQ(ImportMaximumCaption(s->league.TeamTable), "Select Teams To Import\rMaximum 716");
  EXPECT_EQ(ImportQuestion(1), "Import 1 team?");
  EXPECT_EQ(ImportQuestion(3), "Import 3 teams?");
  const struct {
    int n;
    bool single;
    const char* refusal;
  } cases[] = {{0, false, "No teams have been selected!"},
               {2, true, "Only one team may be selected!"},
               {716, false, ""},
               {717, false, "You may only import 716 teams!"},
               {1, true, ""}};
  for (const auto& c : cases) EXPECT_EQ(ImportRefusal(s->league.TeamTable, c.n, c.single), c.refusal) << c.n;
}

TEST_F(ImportFixture, TeamsLandInTheLowestOpenSlotsWithTheirPlayersAppended) {
  // Leaves 5, 9 and the slots from 200 up open, so three teams must fill both gaps before going
  // past the filled range.
  Fill(199, {5, 9});
  const long long count = PlayerFileRecordCount(s->league);
  // Deliberately not in slot order: the teams must land in the order they are asked for, the third
  // source team in slot 5 and the first in slot 9.
  const std::vector<int> sources = {source.teams[2], source.teams[0], source.teams[1]};
  const TeamSlotResult r = ImportTeams(*s, source.folder, sources, 0, {.sync = false});
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(r.teams, (std::vector<int>{5, 9, 200}));
  const auto teams = TeamFile(league);
  const auto srcTeams = TeamFile(source);
  const auto players = PlayerFile(league);
  const auto srcPlayers = PlayerFile(source);
  long long base = count;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const TeamRecord& got = At(teams, r.teams[i]);
    const TeamRecord& from = At(srcTeams, sources[i]);
    EXPECT_EQ(got.InLeague, 1);
    EXPECT_EQ(got.City, from.City);
    for (int k = 1; k <= 30; ++k) {
      const int was = from.Roster[static_cast<std::size_t>(k - 1)];
      if (was == 0) continue;
      // The place on the roster decides the record number. With `count` players at the start, the
      // first team's first player becomes count + 1, and the second team, whose base is 12 higher,
      // starts at count + 13.
      const long long record = base + k;
      // The link must agree both ways: the roster names the new record, and the record carries the
      // new slot and its own new number. The first name shows that the right player was copied.
      EXPECT_EQ(got.Roster[static_cast<std::size_t>(k - 1)], record);
      const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
      EXPECT_EQ(p.TeamNumber, r.teams[i]);
      EXPECT_EQ(p.RecordNumber, record);
      EXPECT_EQ(p.FirstName, srcPlayers[static_cast<std::size_t>(was - 1)].FirstName);
    }
    base += 12;
  }
  // The source is only read.
  EXPECT_EQ(At(srcTeams, sources[0]).InLeague, 1);
  EXPECT_EQ(TeamFile(source).size(), srcTeams.size());
}

TEST_F(ImportFixture, OwnFolderDuplicatesAndStrangersAreLeftBehind) {
  // A roster entry whose player is another team's is cleared, never written over a player here.
  auto srcPlayers = PlayerFile(league);
  const int stranger = league.players[0][3];
  // The first team's roster still lists this player, but his record now names another team, so the
  // two disagree. The file is written directly, leaving the session's tables as they were.
  srcPlayers[static_cast<std::size_t>(stranger - 1)].TeamNumber = 999;
  SaveRecords(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, srcPlayers);
  const long long count = PlayerFileRecordCount(s->league);
  // The source is the league's own folder, so the same files are both read and added to. Slots 1
  // and 2 are taken, which makes 3 the lowest open one.
  const TeamSlotResult r = ImportTeams(*s, league.folder, {league.teams[0]}, 0, {.sync = false});
  ASSERT_TRUE(r.changed) << r.message;
  ASSERT_EQ(r.teams, std::vector<int>{3});
  const auto teamFile = TeamFile(league);  // held: the record below is one of its entries
  const TeamRecord& copy = At(teamFile, 3);
  EXPECT_EQ(copy.Roster[3], 0);
  EXPECT_EQ(copy.Roster[0], count + 1);
  // The fifth player still gets count + 5: the cleared fourth place keeps its number, and later
  // players do not move up.
  EXPECT_EQ(copy.Roster[4], count + 5);
  const auto players = PlayerFile(league);
  // The gap left by the stranger is a zero record.
  EXPECT_EQ(players[static_cast<std::size_t>(count + 4 - 1)].TeamNumber, 0);
  EXPECT_EQ(players[static_cast<std::size_t>(count)].FirstName, srcPlayers[static_cast<std::size_t>(league.players[0][0] - 1)].FirstName);
  // The original player stays with the original team, so the import made copies and did not move
  // anyone.
  EXPECT_EQ(players[static_cast<std::size_t>(league.players[0][0] - 1)].TeamNumber, league.teams[0]);

  // A single target must still be open.
  EXPECT_EQ(ImportTeams(*s, source.folder, {source.teams[0]}, 3, {.sync = false}).message,
            "This team slot is no longer open!");
  const TeamSlotResult one = ImportTeams(*s, source.folder, {source.teams[0]}, 300, {.sync = false});
  EXPECT_EQ(one.teams, std::vector<int>{300});
}

TEST_F(ImportFixture, RefusalsWriteNothing) {
  // Leaves only 719 and 720 open, so three teams are one too many.
  Fill(718, {});
  const std::string teams = test::LeagueFileBytes(league, "ZOTEAMS");
  EXPECT_EQ(ImportTeams(*s, source.folder, {1, 2, 13}, 0, {.sync = false}).message, "You may only import 2 teams!");
  // Record numbers are 16 bits: a player past 32,000 is refused before anything is written.
  {
    // The block closes the file before its bytes are read below.
    RecordFile players(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength);
    PlayerRecord last;
    // A player file that reaches 31,990 has no room for a team of twelve, whose last player would
    // be 32,002. One team still fits the open slots, so the player limit alone causes this
    // refusal.
    last.RecordNumber = 31990;
    const auto bytes = EncodeRecord(last);
    players.WriteSlot(31990, bytes.data(), bytes.size());
  }
  const std::string players = test::LeagueFileBytes(league, "ZOPLAYER");
  EXPECT_EQ(ImportTeams(*s, source.folder, {source.teams[0]}, 0, {.sync = false}).message, "Data base is full!");
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), teams);
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER"), players);
}

// Each command stopped after k writes, for every k: the league is as it was or as the whole
// command leaves it.
TEST(TeamSlots, EveryCommandStoppedAtAnyWriteLeavesAllOrNothing) {
  // Gives the commands one common shape, so that the same loop can run each with its own commit
  // options. The second league is used only by the import.
  struct Case {
    const char* name;
    std::function<TeamSlotResult(Session&, const test::TestLeague&, const test::TestLeague&, CommitOptions)> run;
  };
  const std::vector<Case> cases = {
      {"move", [](Session& s, const auto& l, const auto&, CommitOptions o) { return MoveTeam(s, l.teams[0], 40, o); }},
      {"create", [](Session& s, const auto&, const auto&, CommitOptions o) { return CreateTeams(s, 1, {2, 1}, o); }},
      {"create one", [](Session& s, const auto&, const auto&, CommitOptions o) { return CreateSingleTeam(s, 7, o); }},
      {"delete", [](Session& s, const auto& l, const auto&, CommitOptions o) {
         return DeleteTeams(s, {l.teams[1], l.teams[2]}, o);
       }},
      {"import", [](Session& s, const auto&, const auto& src, CommitOptions o) {
         return ImportTeams(s, src.folder, {src.teams[0], src.teams[1]}, 0, o);
       }},
  };
  const std::vector<std::string> files = {"ZOTEAMS", "ZOPLAYER", "ZOgameplan", "ZoDaily", "SCORES", "Sked.skd", "SKED"};
  for (const Case& c : cases) {
    test::TestLeague league = test::BuildTestLeague({.teams = 4});
    test::TestLeague source = test::BuildTestLeague({.teams = 2, .seed = 3});
    {
      auto s = Open(league);
      MakePlayed(*s, league.teams[0], league.teams[3]);
    }
    // Describes each file by name, length and hash, so a failed comparison prints a short line per
    // file and not its contents.
    auto bytes = [&] {
      std::vector<std::string> all;
      for (const std::string& f : files) {
        const std::string b = test::LeagueFileBytes(league, f);
        all.push_back(f + ":" + std::to_string(b.size()) + ":" + std::to_string(std::hash<std::string>{}(b)));
      }
      return all;
    };
    // Opened once before the copy and the first snapshot. The later snapshots are also taken after
    // an open, so anything opening does to the folder is the same on both sides.
    Open(league);
    // The copy lies beside the league folder, not in it, because that folder is deleted and
    // restored in each round.
    const fs::path kept = league.folder.parent_path() / (league.folder.filename().string() + "-kept");
    fs::remove_all(kept);
    fs::copy(league.folder, kept, fs::copy_options::recursive);
    const auto before = bytes();
    std::vector<std::string> after;
    {
      auto s = Open(league);
      // One run without a stop gives the finished state that stopped runs are compared with.
      const TeamSlotResult r = c.run(*s, league, source, {.sync = false});
      ASSERT_TRUE(r.changed) << c.name << ": " << r.message;
      Open(league);
      after = bytes();
    }
    // If the command changed none of these files, the before and after states would be equal and
    // the rounds below would prove nothing.
    ASSERT_NE(after, before) << c.name;
    int stops = 0;
    // Round k lets k writes through, starting with none. The loop has no limit of its own and ends
    // with the first k large enough for the command to finish.
    for (long long k = 0;; ++k) {
      // The folder is removed first, since copying over it would leave behind files that the
      // previous stopped round had added.
      fs::remove_all(league.folder);
      fs::copy(kept, league.folder, fs::copy_options::recursive);
      auto s = Open(league);
      const TeamSlotResult r = c.run(*s, league, source, {.sync = false, .stopAfterWrites = k});
      const bool stopped = !r.changed;
      // Run before the league is opened, as it has to settle what a stopped command left. Only
      // then must the files match one of the two whole states.
      PrepareLeagueFolder(league.folder);
      Open(league);
      const auto now = bytes();
      // Either state is right, depending on how far the command got, so only a league that differs
      // from the old one is held to the new one.
      if (now != before) {
        EXPECT_EQ(now, after) << c.name << " stopped after " << k;
      }
      if (!stopped) break;
      ++stops;
      // Keeps a command that never reports a change from looping without end.
      ASSERT_LT(k, 300) << c.name << ": the commit never finished";
    }
    // At least the stops after zero and one write must have happened, so the command was really
    // interrupted partway.
    EXPECT_GE(stops, 2) << c.name;
    fs::remove_all(kept);
  }
}

}  // namespace
}  // namespace zo

namespace zo {
namespace {

// A new user on the starter league: a team made in an open slot, moved to another division,
// deleted, and a team of a second league imported; the divisions the league counts and the
// organiser's board agree with each step.
TEST(TeamSlots, ANewUserOnTheStarterLeague) {
  // Must come before the sessions, so that the starter league is made under a data root of the
  // test's own.
  test::ScopedDataRoot root("organiser-starter");
  {
    // The first session only creates the league. A second one loads the program again, so the
    // steps below start from what was saved.
    auto first = std::make_unique<Session>();
    LoadProgram(*first);
    ASSERT_EQ(CreateStarterLeague(*first).Outcome, NewLeagueOutcome::Created);
  }
  auto s = std::make_unique<Session>();
  LoadProgram(*s);
  League& league = s->league;
  ASSERT_EQ(LeagueTeamCount(league.TeamTable), 30);
  // Builds the board anew on each call, so it shows the table as it is now. The team's first slot
  // found decides; a team on no column gives false.
  const auto boardHas = [&](int team, int division) {
    const SlotBoard board = BuildSlotBoard(league.TeamTable, league.RulesRecord, 1, false, 15000, 15000 / 6.7);
    for (const DivisionColumn& column : board.columns)
      for (const SlotLook& slot : column.rows)
        if (slot.team == team) return column.division == division;
    return false;
  };
  int open = 0;
  // Counting down leaves the lowest open slot in `open`, and 0 if there is none, which the check
  // below stops at. The search for `target` works the same way.
  for (int t = 12; t >= 1; --t)
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 0) open = t;
  ASSERT_GT(open, 0);
  const int inFirst = league.Structure.DivisionTeamCounts[1];
  ASSERT_TRUE(CreateSingleTeam(*s, open, {.sync = false}).changed);
  // The counts are read from the same session with no reload in between, so the command itself
  // must refresh them.
  EXPECT_EQ(league.Structure.DivisionTeamCounts[1], inFirst + 1);
  EXPECT_TRUE(boardHas(open, 1));

  int target = 0;
  for (int t = 24; t >= 13; --t)
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 0) target = t;
  ASSERT_GT(target, 0);
  const int inSecond = league.Structure.DivisionTeamCounts[2];
  ASSERT_TRUE(MoveTeam(*s, open, target, {.sync = false}).changed);
  EXPECT_EQ(league.Structure.DivisionTeamCounts[1], inFirst);
  EXPECT_EQ(league.Structure.DivisionTeamCounts[2], inSecond + 1);
  EXPECT_TRUE(boardHas(target, 2));
  // The name was made from the first slot's number and moves with the team, so it no longer
  // matches the slot it is in.
  EXPECT_EQ(Trim(league.TeamTable[static_cast<std::size_t>(target)].City), "Team " + std::to_string(open));

  ASSERT_EQ(DeleteTeams(*s, {target}, {.sync = false}).message, "Teams Deleted: 1");
  EXPECT_EQ(league.Structure.DivisionTeamCounts[2], inSecond);
  EXPECT_EQ(LeagueTeamCount(league.TeamTable), 30);

  const test::TestLeague other = test::BuildTestLeague({.teams = 2, .seed = 9, .pairSchedule = false});
  const auto rows = ImportTeamRows(other.folder);
  ASSERT_EQ(rows.size(), 2u);
  // The slot number comes from the row, since a row's position in the list need not match its
  // team's slot.
  const TeamSlotResult r = ImportTeams(*s, other.folder, {rows[1].team}, 0, {.sync = false});
  ASSERT_TRUE(r.changed) << r.message;
  EXPECT_EQ(LeagueTeamCount(league.TeamTable), 31);
  EXPECT_TRUE(boardHas(r.teams[0], TeamDivision(r.teams[0])));
  // The active league stayed where it was.
  EXPECT_EQ(league.LeagueFolder, FolderText(fs::path(SeasonsFolder()) / kStarterLeagueFolder));
}

}  // namespace
}  // namespace zo
