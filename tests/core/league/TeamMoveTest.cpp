// The team editor's move of a team to an open slot (league/TeamSlots.h MoveTeamToEmptySlot).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "league/TeamSlots.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<Session> Open(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

// Reads the team from the file, not from a session. Records there start at index 0, so team 30 is
// element 29, while TeamTable is indexed by the team number itself.
TeamRecord StoredTeam(const test::TestLeague& league, int t) {
  return ReadRecords<TeamRecord>(ResolveInFolder(league.folder, "ZOTEAMS"), TeamRecord::kFileLength, 0.5)
      [static_cast<std::size_t>(t - 1)];
}

// Results of two games of `team` against `other`.
void AddResults(Session& s, int team, int other) {
  ScheduleGameRecord game;
  game.Teams = {static_cast<std::int16_t>(team), static_cast<std::int16_t>(other)};
  game.Status = "P";
  // Entry 0 is a filler because games count from 1. The second game has the two teams swapped, so
  // a renumbering that handles only one side is noticed.
  s.league.ScoresTable = {ScheduleGameRecord{}, game, game};
  s.league.ScoresTable[2].Teams = {static_cast<std::int16_t>(other), static_cast<std::int16_t>(team)};
  s.league.ScoresCount = 2;
  SaveScores(s.league);
}

// Loads the schedule again on each call, so a call after the move sees the stored games and not an
// older table.
std::vector<std::pair<int, int>> ScheduleGames(Session& s) {
  LoadSchedule(s.league, s.rng());
  std::vector<std::pair<int, int>> games;
  for (int i = 1; i <= s.league.ScheduleCount; ++i)
    games.emplace_back(s.league.ScheduleTable[static_cast<std::size_t>(i)].Teams[0],
                       s.league.ScheduleTable[static_cast<std::size_t>(i)].Teams[1]);
  return games;
}

TEST(TeamMove, ChecksBeforeTheWindow) {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  auto s = Open(league);
  const int a = league.teams[0];
  const std::string city = Trim(s->league.TeamTable[static_cast<std::size_t>(a)].City);
  EXPECT_EQ(MoveTeamCheck(s->league.TeamTable, a), "");
  // No team can be picked here: 0 and 721 lie outside the slots 1 to 720, and 9 is a slot without
  // a team.
  for (const int none : {0, 9, 721}) {
    EXPECT_EQ(MoveTeamCheck(s->league.TeamTable, none), "You must select a team to work with!") << none;
    EXPECT_EQ(MoveTeamCheckTitle(s->league.TeamTable, none), "You must select a team to work with!") << none;
  }
  // One loss is enough to block the move. It is set only in memory, as the checks take the table
  // they are given.
  s->league.TeamTable[static_cast<std::size_t>(a)].Losses = 1;
  EXPECT_EQ(MoveTeamCheck(s->league.TeamTable, a), city + " has already played games and may not be moved!");
  EXPECT_EQ(MoveTeamCheckTitle(s->league.TeamTable, a), city + " may not be moved!");
  EXPECT_EQ(MoveTeamFrameCaption(s->league.TeamTable[static_cast<std::size_t>(a)]), "Move " + city + " to where?");
  EXPECT_EQ(MoveTeamQuestion(s->league.TeamTable[static_cast<std::size_t>(a)]), "Move " + city + "?");
}

// Each division has 20 rows: 12 slots from 1 to 432, then 8 from 433 to 720. Slot 440 is the
// eighth of division 1's second group, so it comes at row 12 + 7 = 19, and division 2 starts at
// row 20 with slot 13. Division numbers are padded to two places and names lose their trailing
// blanks.
TEST(TeamMove, RowsListEverySlotInDivisionOrder) {
  std::vector<TeamRecord> teams(kTeamTableSize);
  RulesRecord rules;
  rules.DivisionNames[0] = "East ";
  rules.DivisionNames[11] = "Mid";
  teams[2].InLeague = 1;
  teams[2].City = FixedText("Boston", 20);
  teams[3].City = FixedText("Gone", 20);  // a slot not in use shows no city
  teams[440].InLeague = 1;
  teams[440].City = FixedText("Late", 20);
  const std::vector<SlotRow> rows = MoveTeamWindowRows(teams, rules);
  ASSERT_EQ(rows.size(), 720u);
  const struct {
    std::size_t row;
    int team;
    const char* text;
  } want[] = {
      {0, 1, " Div-1 East-"},     {1, 2, " Div-1 East-Boston"}, {2, 3, " Div-1 East-"},
      {12, 433, " Div-1 East-"},  {19, 440, " Div-1 East-Late"}, {20, 13, " Div-2 -"},
      {220, 133, "Div-12 Mid-"},  {719, 720, "Div-36 -"},
  };
  for (const auto& w : want) {
    EXPECT_EQ(rows[w.row].team, w.team) << w.row;
    EXPECT_EQ(rows[w.row].text, w.text) << w.row;
  }
}

TEST(TeamMove, RenumbersTheGamesAndPlayersAndEmptiesTheOldSlot) {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  auto s = Open(league);
  const int from = league.teams[0], other = league.teams[1], to = 30;
  AddResults(*s, from, other);
  const auto before = ScheduleGames(*s);
  int scheduled = 0;
  for (const auto& [v, h] : before) scheduled += v == from || h == from ? 1 : 0;
  // Without a game of the moving team the renumbering checks further down would pass with nothing
  // tested.
  ASSERT_GT(scheduled, 0);
  const TeamRecord moving = StoredTeam(league, from);
  // Cuts one slot's plan out of the file by its offset: slot 30 starts after 29 record lengths.
  const auto planOf = [&](int t) {
    return test::LeagueFileBytes(league, "ZOgameplan")
        .substr(static_cast<std::size_t>(t - 1) * GamePlanRecord::kFileLength, GamePlanRecord::kFileLength);
  };
  const std::string newSlotPlan = planOf(to);
  const std::string daily = test::LeagueFileBytes(league, "ZoDaily");

  const TeamSlotResult r = MoveTeamToEmptySlot(*s, from, to, {.sync = false});
  ASSERT_TRUE(r.changed) << r.message;

  const TeamRecord moved = StoredTeam(league, to);
  EXPECT_EQ(moved.InLeague, 1);
  EXPECT_EQ(moved.City, moving.City);
  EXPECT_EQ(moved.Nickname, moving.Nickname);
  EXPECT_EQ(moved.ArenaName, moving.ArenaName);
  EXPECT_EQ(moved.Roster, moving.Roster);
  const TeamRecord old = StoredTeam(league, from);
  EXPECT_EQ(old.InLeague, 0);
  for (const std::string* blank : {&old.City, &old.Nickname, &old.Abbreviation, &old.CoachName, &old.ArenaName})
    EXPECT_EQ(Trim(*blank), "");
  for (const auto slot : old.Roster) EXPECT_EQ(slot, 0);
  EXPECT_EQ(old.LogoFile, moving.LogoFile);  // its other fields keep their values

  int now = 0;
  for (const auto& [v, h] : ScheduleGames(*s)) {
    EXPECT_NE(v, from);
    EXPECT_NE(h, from);
    now += v == to || h == to ? 1 : 0;
  }
  // The same number of games as before means that none was lost or given to the new slot by
  // mistake.
  EXPECT_EQ(now, scheduled);
  LoadScores(s->league);
  ASSERT_EQ(s->league.ScoresCount, 2);
  // The moved team stood first in game 1 and second in game 2, so both sides must carry the new
  // number.
  EXPECT_EQ(s->league.ScoresTable[1].Teams[0], to);
  EXPECT_EQ(s->league.ScoresTable[2].Teams[1], to);
  const auto players =
      ReadRecords<PlayerRecord>(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  // The player lists hold record numbers counted from 1, hence the - 1 for the vector.
  for (const int record : league.players[0])
    EXPECT_EQ(players[static_cast<std::size_t>(record - 1)].TeamNumber, to) << record;
  for (const int record : league.players[1])
    EXPECT_EQ(players[static_cast<std::size_t>(record - 1)].TeamNumber, other) << record;
  // The game plans stay with their slots (the new slot's as it was); the daily records are untouched.
  EXPECT_TRUE(planOf(to) == newSlotPlan);
  // Compared inside EXPECT_TRUE so that a failure does not print the raw file bytes.
  EXPECT_TRUE(test::LeagueFileBytes(league, "ZoDaily") == daily);
  // The session's own table must show the move without being loaded again.
  EXPECT_EQ(s->league.TeamTable[static_cast<std::size_t>(to)].InLeague, 1);
  EXPECT_EQ(s->league.TeamTable[static_cast<std::size_t>(from)].InLeague, 0);
}

TEST(TeamMove, ASlotInUseIsNotAvailable) {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  auto s = Open(league);
  const int a = league.teams[0], b = league.teams[1];
  const std::string teams = test::LeagueFileBytes(league, "ZOTEAMS");
  // The team's own slot, another team's slot and both numbers just outside the range get the same
  // refusal.
  for (const int to : {a, b, 0, 721}) {
    const TeamSlotResult r = MoveTeamToEmptySlot(*s, a, to, {.sync = false});
    EXPECT_FALSE(r.changed) << to;
    EXPECT_EQ(r.message, "This spot is not available!") << to;
  }
  // Slot 10 is free, but slot 9 holds no team to move, so the message is about the selection and
  // not the spot.
  EXPECT_EQ(MoveTeamToEmptySlot(*s, 9, 10, {.sync = false}).message, "You must select a team to work with!");
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), teams);
}

// Stopped after any write k, the league is as it was or as the whole move leaves it.
TEST(TeamMove, StoppedAtAnyWriteLeavesAllOrNothing) {
  const std::vector<std::string> files = {"ZOTEAMS", "ZOPLAYER", "ZOgameplan", "ZoDaily", "SCORES", "Sked.skd", "SKED"};
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  {
    auto s = Open(league);
    AddResults(*s, league.teams[0], league.teams[2]);
  }
  const auto bytes = [&] {
    std::vector<std::string> all;
    for (const std::string& f : files) all.push_back(f + ":" + test::LeagueFileBytes(league, f));
    return all;
  };
  // Opened once before the copy is taken, so that anything opening does to the files is already in
  // it; every later comparison also follows an opening.
  Open(league);
  const fs::path kept = league.folder.parent_path() / (league.folder.filename().string() + "-kept");
  // Clears a copy left by a run that ended early, as fs::copy reports an error for files that
  // already exist.
  fs::remove_all(kept);
  fs::copy(league.folder, kept, fs::copy_options::recursive);
  const auto before = bytes();
  std::vector<std::string> after;
  {
    auto s = Open(league);
    ASSERT_TRUE(MoveTeamToEmptySlot(*s, league.teams[0], 40, {.sync = false}).changed);
    Open(league);
    after = bytes();
  }
  // If the move changed none of these files, the all-or-nothing check in the loop would prove
  // nothing.
  ASSERT_NE(after, before);
  int stops = 0;
  // Has no end condition of its own: k grows until the limit is high enough for the move to
  // finish, which sets changed and breaks the loop.
  for (long long k = 0;; ++k) {
    // The folder is removed before copying, so no leftover of the previous stop reaches this pass.
    fs::remove_all(league.folder);
    fs::copy(kept, league.folder, fs::copy_options::recursive);
    auto s = Open(league);
    const TeamSlotResult r = MoveTeamToEmptySlot(*s, league.teams[0], 40, {.sync = false, .stopAfterWrites = k});
    // Settles what the stop left in the folder before the bytes are compared; until then the files
    // may be half written.
    PrepareLeagueFolder(league.folder);
    Open(league);
    const auto now = bytes();
    if (now != before) { EXPECT_TRUE(now == after) << "stopped after " << k; }
    if (r.changed) break;
    // A stopped move tells so, and the tables are read again from the files.
    EXPECT_NE(r.message, "") << k;
    // Memory and files must agree: the old slot is in use in the table exactly when the files are
    // as before the move.
    EXPECT_EQ(s->league.TeamTable[static_cast<std::size_t>(league.teams[0])].InLeague == 1, now == before) << k;
    ++stops;
    // Keeps a commit that never reports success from looping forever.
    ASSERT_LT(k, 300) << "the commit never finished";
  }
  // At least the limits 0 and 1 must have stopped the move, or the loop hardly tested an
  // interruption.
  EXPECT_GE(stops, 2);
  fs::remove_all(kept);
}

}  // namespace
}  // namespace zo
