/*
 * Runs the roster commands (create, copy, delete, release and trade) on a small league on disk.
 * The results are checked in the open session, in the player file itself and in a session that
 * opens the league afresh, because memory and files must agree after a command. A record's
 * TeamNumber tells whose it is: a team's number, 0 for a record free to be used again,
 * kFreeAgentTeam for the pool, or team + 1000 for a player who left but whose statistics stay with
 * the team. Questions are answered from a script, so a test also fixes which ones are asked and in
 * what order. The last test stops each command's commit after every possible number of writes and
 * accepts only the old state or the new one.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "teams/RosterMoves.h"
#include "support/TestLeague.h"
#include "ScriptedRosterPrompt.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLen = PlayerRecord::kFileLength;

// Answers questions from a script and keeps every text shown; a question the script did not
// expect fails the test.
using ScriptedPrompt = test::ScriptedRosterPrompt;

// Opens the file anew on each call and so shows what is on disk, not what the session holds.
PlayerRecord ReadPlayer(const test::TestLeague& league, long long n) {
  RecordFile file(ResolveInFolder(league.folder, "ZOPLAYER"), kLen);
  return file.Read<PlayerRecord>(n);
}

long long PlayerRecords(const test::TestLeague& league) {
  // A record is written without the slot's last unused byte, so the file may end one short.
  return static_cast<long long>((fs::file_size(ResolveInFolder(league.folder, "ZOPLAYER")) + kLen - 1) / kLen);
}

// The record goes to the place named by its own RecordNumber, so that field must be set first.
// This writes the player file directly; the team's Roster entry is left to the caller.
void WritePlayer(const test::TestLeague& league, const PlayerRecord& p) {
  RecordFile file(ResolveInFolder(league.folder, "ZOPLAYER"), kLen);
  const auto bytes = EncodeRecord(p);
  file.WriteSlot(p.RecordNumber, bytes.data(), bytes.size());
}

std::unique_ptr<Session> OpenSession(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  // The commands and checks below read the team table, so it is loaded right after the league is
  // opened.
  LoadTeams(s->league);
  // The once-an-edition warning was answered already.
  s->league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(s->settings.EditionYear);
  return s;
}

// Team 1 of a three-team league loaded in block 1, players in slots 1..12.
struct RosterMovesFixture : ::testing::Test {
  // The first team is the one worked on and the second receives the trades; the third is just
  // another team in the league.
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  int team = league.teams[0];
  int other = league.teams[1];
  // Owns the session; `s` is a plain pointer to it that Load sets again.
  std::unique_ptr<Session> owned;
  Session* s = nullptr;
  ScriptedPrompt prompt;

  void SetUp() override { Load(); }
  void Load() {
    // Replaces the whole session, so references obtained through Slot or `s` before a Load must
    // not be used after it. Changes made only in memory are lost as well.
    owned = OpenSession(league);
    s = owned.get();
    // The block must name its team as well as hold the team's players; a trade test checks that
    // this entry stays the same.
    s->SideTeams[1] = team;
    LoadTeam(*s, 1, team);
  }
  // Slot 0 stands for no highlighted player.
  RosterMoveTarget At(int slot) const { return {1, team, slot}; }
  PlayerRecord& Slot(int slot) { return s->Rosters[1][slot]; }
  // Gives the player in `slot` replay games, in memory and on file.
  void Played(int slot, int games = 5) {
    Slot(slot).Stats[1].Games = static_cast<std::int16_t>(games);
    Slot(slot).Stats[1].Minutes = static_cast<std::int16_t>(games * 30);
    // Without this write, a later Load would bring back the record without the games.
    WritePlayer(league, Slot(slot));
  }
  // A session that opens the league afresh, team `t` loaded in block 1.
  std::unique_ptr<Session> Reopened(int t) const {
    // Reads everything from disk again, so whatever it shows was really written. The fixture's own
    // session is left alone.
    auto fresh = OpenSession(league);
    LoadTeam(*fresh, 1, t);
    return fresh;
  }
};

// ---- the record-number and slot rules ----

TEST(RosterMoveRules, RecordNumbersRoundTheFileLengthAsWritten) {
  // Both rules turn a file length into the number of the next record but treat a partial record at
  // the end differently. For 100 records and 200 bytes, a copy ignores the tail and takes 101,
  // while a free agent counts it and takes 102. With 800 extra bytes both take 102.
  struct Case {
    long long extra;  // bytes past 100 whole records
    long long copy, freeAgent;
  } cases[] = {{0, 101, 101}, {200, 101, 102}, {800, 102, 102}, {1499, 102, 102}};
  for (const Case& c : cases) {
    const long long length = 100 * static_cast<long long>(kLen) + c.extra;
    EXPECT_EQ(CopyRecordNumber(length), c.copy) << c.extra;
    EXPECT_EQ(FreeAgentRecordNumber(length), c.freeAgent) << c.extra;
  }
  // Record numbers start at 1, so an empty file gives 1.
  EXPECT_EQ(CopyRecordNumber(0), 1);
}

TEST_F(RosterMovesFixture, OpenSlotRuleKeepsPlayersWhoseStatisticsStayWithTheTeam) {
  // The numbers 1000, -1 and -2 are markers, replaced in the loop by team + 1000, the other team
  // and the team itself, which are known only at run time.
  struct Case {
    int teamNumber, games;
    bool open;
  } cases[] = {
      {0, 0, true},    {0, 4, true},      // nobody's record
      {1000, 0, true}, {1000, 3, false},  // released by this team (team + 1000)
      {999, 0, true},  {999, 3, false},   // a free agent
      {-1, 3, true},                      // another team's player
      {-2, 0, false},                     // the team's own
  };
  for (const Case& c : cases) {
    // Every slot is first given to the team, so slot 17 is the sole candidate and the result can
    // only be 17, or 0 for no open slot.
    for (int slot = 1; slot <= 30; ++slot) {
      Slot(slot).TeamNumber = static_cast<std::int16_t>(team);
      Slot(slot).Stats[1].Games = 0;
    }
    int number = c.teamNumber;
    if (number == 1000) number = team + 1000;
    if (number == -1) number = other;
    if (number == -2) number = team;
    Slot(17).TeamNumber = static_cast<std::int16_t>(number);
    Slot(17).Stats[1].Games = static_cast<std::int16_t>(c.games);
    EXPECT_EQ(OpenRosterSlot(*s, 1, team), c.open ? 17 : 0) << number << " with " << c.games;
  }
  // The lowest open slot wins.
  Slot(9).TeamNumber = 0;
  // Slots 4 and 9 are both open now; their games were set to 0 by the loop above.
  Slot(4).TeamNumber = kFreeAgentTeam;
  EXPECT_EQ(OpenRosterSlot(*s, 1, team), 4);
}

// ---- Create ----

TEST_F(RosterMovesFixture, CreateTakesTheLowestFreeRecordElseAppends) {
  const long long records = PlayerRecords(league);
  // The higher number is written first, so taking 7 shows that the lowest free record wins and not
  // the one freed first.
  for (int n : {12, 7}) {
    PlayerRecord p = ReadPlayer(league, n);
    p.TeamNumber = 0;
    WritePlayer(league, p);
  }
  Load();
  // A record of this team's own at team 0 leaves its slot open; else slot 13 is the first.
  int expected = 13;
  // Runs downwards, so when both records belong to this team the lower slot is the one left in
  // `expected`.
  for (int k = 11; k >= 0; --k) {
    const int n = league.players[0][static_cast<std::size_t>(k)];
    if (n == 7 || n == 12) expected = k + 1;
  }
  const RosterMoveResult first = CreatePlayer(*s, prompt, At(0));
  // Asserted because `selected` is used as a slot number from here on.
  ASSERT_TRUE(first.changed);
  const int slot = first.selected;
  EXPECT_EQ(slot, expected);
  EXPECT_EQ(Slot(slot).RecordNumber, 7);
  // Using a free record again must not make the file longer.
  EXPECT_EQ(PlayerRecords(league), records);

  const auto fresh = Reopened(team);
  // As written (the team load drops a "Noname" player nobody has given a position yet).
  const PlayerRecord made = ReadPlayer(league, 7);
  // Roster counts from 0 and slots from 1, so slot n is entry n - 1.
  EXPECT_EQ(fresh->league.TeamTable[static_cast<std::size_t>(team)].Roster[static_cast<std::size_t>(slot - 1)], 7);
  EXPECT_EQ(Trim(made.FirstName), "Noname");
  EXPECT_EQ(Trim(made.ShortName), "Noname");
  EXPECT_EQ(made.TeamNumber, team);
  EXPECT_EQ(made.HeightFeet, 6);
  EXPECT_EQ(made.HeightInches, 0);
  // Month * 100 + day puts a date in one number: 101 is January 1 and 1231 is December 31, so a
  // new player is available for the whole year.
  EXPECT_EQ(made.AvailableStartMonth * 100 + made.AvailableStartDay, 101);
  EXPECT_EQ(made.AvailableEndMonth * 100 + made.AvailableEndDay, 1231);
  EXPECT_EQ(made.Stats[0].Games + made.Stats[1].Games, 0);

  // The next one takes 12, and with no free record left the one after is appended.
  EXPECT_EQ(Slot(CreatePlayer(*s, prompt, At(0)).selected).RecordNumber, 12);
  EXPECT_EQ(Slot(CreatePlayer(*s, prompt, At(0)).selected).RecordNumber, records + 1);
  EXPECT_EQ(PlayerRecords(league), records + 1);
  EXPECT_TRUE(prompt.told.empty());
}

TEST_F(RosterMovesFixture, CreateRefusesADraftTeamAndAFullTeam) {
  // The bytes of the whole file, compared at the end to show that a refusal writes nothing.
  const std::string before = test::LeagueFileBytes(league, "ZOPLAYER");
  s->league.TeamTable[static_cast<std::size_t>(team)].TeamType = "D";
  EXPECT_FALSE(CreatePlayer(*s, prompt, At(0)).changed);
  s->league.TeamTable[static_cast<std::size_t>(team)].TeamType = "P";
  // Create judges fullness by the players in the slots: the team's Roster entries are not changed
  // here, and it is refused all the same.
  for (int slot = 1; slot <= 30; ++slot) Slot(slot).TeamNumber = static_cast<std::int16_t>(team);
  EXPECT_FALSE(CreatePlayer(*s, prompt, At(0)).changed);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{"You can't create players for a draft team! | Invalid Choice!",
                                                   "This team is full! | This team is full!"}));
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER"), before);
}

// ---- Copy ----

TEST_F(RosterMovesFixture, CopyAlwaysAppendsAndKeepsEveryStatistic) {
  const long long records = PlayerRecords(league);
  // Leaves a free record in the file. Create would take it, but a copy must still go to the end.
  PlayerRecord freed = ReadPlayer(league, league.players[2][0]);
  freed.TeamNumber = 0;
  WritePlayer(league, freed);
  Played(3, 9);
  s->Rosters[1].DailyRecords[3].AddDate(1205);
  // Taken by value before the command, so it can be compared with what the reopened session loads.
  const DailyRecord daily = s->Rosters[1].DailyRecords[3];
  const RosterMoveResult r = CopyPlayer(*s, prompt, At(3));
  ASSERT_TRUE(r.changed);
  EXPECT_EQ(PlayerRecords(league), records + 1);

  const auto fresh = Reopened(team);
  const TeamRecord& t = fresh->league.TeamTable[static_cast<std::size_t>(team)];
  // Entry 12 is slot 13, the first one behind the twelve players.
  EXPECT_EQ(t.Roster[12], records + 1);
  PlayerRecord copy = fresh->Rosters[1][13];
  PlayerRecord source = fresh->Rosters[1][3];
  EXPECT_EQ(copy.RecordNumber, records + 1);
  EXPECT_EQ(copy.Stats[1].Games, 9);
  // The record number is the one field that may differ. Once it is made equal, comparing the
  // encoded bytes covers all the other stored fields at once.
  copy.RecordNumber = source.RecordNumber;
  EXPECT_EQ(EncodeRecord(copy), EncodeRecord(source));
  // His daily record comes along.
  EXPECT_EQ(EncodeRecord(fresh->Rosters[1].DailyRecords[13]), EncodeRecord(daily));
  EXPECT_TRUE(prompt.told.empty());

  // Nothing highlighted, and a team without an empty entry.
  EXPECT_FALSE(CopyPlayer(*s, prompt, At(0)).changed);
  // Copy goes by the team's Roster entries: with none at 0 the team is full, even though slots 13
  // to 30 of the block have not been touched.
  s->league.TeamTable[static_cast<std::size_t>(team)].Roster.fill(1);
  EXPECT_FALSE(CopyPlayer(*s, prompt, At(3)).changed);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{"You must highlight a player! | ",
                                                   "This team is full! | This team is full!"}));
}

// ---- Delete and Release ----

TEST_F(RosterMovesFixture, ReleaseWithoutGamesRewritesHisRecordAsAFreeAgent) {
  const long long records = PlayerRecords(league);
  // Noted before the command, because the record is looked up on disk afterwards.
  const int k = Slot(2).RecordNumber;
  // Filled so that the clearing of the depth chart can be seen.
  Slot(2).DepthChart = {1, 2, 3, 4, 5};
  Slot(2).OriginalTeamMarker = 0;  // not yet filled: the team's number goes in
  prompt.answers = {true};
  const RosterMoveResult r = ReleasePlayer(*s, prompt, At(2));
  ASSERT_TRUE(r.changed);
  // After a release nothing is highlighted, while a delete returns -1.
  EXPECT_EQ(r.selected, 0);
  // Without games there are no statistics to leave behind, so his own record is rewritten and the
  // file does not grow.
  EXPECT_EQ(PlayerRecords(league), records);
  const PlayerRecord onFile = ReadPlayer(league, k);
  EXPECT_EQ(onFile.TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(onFile.DepthChart, (std::array<std::uint8_t, 5>{}));
  EXPECT_EQ(Trim(onFile.OriginalTeam), std::to_string(team));
  EXPECT_EQ(onFile.OriginalTeamMarker, PlayerRecord::kOriginalTeamDone);
  EXPECT_EQ(Reopened(team)->league.TeamTable[static_cast<std::size_t>(team)].Roster[1], 0);
}

TEST_F(RosterMovesFixture, ReleaseWithGamesAppendsAFreeAgentAndKeepsHisRecordMarked) {
  const long long records = PlayerRecords(league);
  Played(2, 4);
  const int k = Slot(2).RecordNumber;
  prompt.answers = {true};
  ASSERT_TRUE(ReleasePlayer(*s, prompt, At(2)).changed);
  // With games played there are two records afterwards: a new one for the free agent, carrying his
  // statistics, and the old one marked team + 1000. The old one keeps its Roster entry, so the
  // team's games still have their player.
  ASSERT_EQ(PlayerRecords(league), records + 1);
  const PlayerRecord agent = ReadPlayer(league, records + 1);
  EXPECT_EQ(agent.TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(agent.RecordNumber, records + 1);
  EXPECT_EQ(agent.Stats[1].Games, 4);
  EXPECT_EQ(ReadPlayer(league, k).TeamNumber, team + 1000);
  const auto fresh = Reopened(team);
  EXPECT_EQ(fresh->league.TeamTable[static_cast<std::size_t>(team)].Roster[1], k);
  // Released once: his slot no longer counts as the team's own player.
  prompt.answers = {};
  EXPECT_FALSE(ReleasePlayer(*s, prompt, At(2)).changed);
  EXPECT_EQ(prompt.told.back(), "You must highlight a player to release! | No player highlighted!");
  EXPECT_EQ(PlayerRecords(league), records + 1);
}

TEST_F(RosterMovesFixture, DeleteOnlyAPlayerWithoutGames) {
  // One game is enough to rule out a delete. That refusal comes without a question, so the single
  // answer set below is meant for slot 4.
  Played(5, 1);
  const int k = Slot(4).RecordNumber;
  EXPECT_FALSE(DeletePlayer(*s, prompt, At(5)).changed);
  prompt.answers = {true};
  const RosterMoveResult r = DeletePlayer(*s, prompt, At(4));
  ASSERT_TRUE(r.changed);
  EXPECT_EQ(r.selected, -1);
  // Team 0 marks the record as free, which is what Create looks for.
  EXPECT_EQ(ReadPlayer(league, k).TeamNumber, 0);
  EXPECT_EQ(Reopened(team)->league.TeamTable[static_cast<std::size_t>(team)].Roster[3], 0);
  // The names are still in the slots, even for the deleted player, so the expected texts can be
  // built after the command.
  const std::string name5 = Trim(Slot(5).ShortName), name4 = Trim(Slot(4).ShortName);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{name5 + " has already played games and may not be deleted! | " +
                                                   name5 + " may not be deleted!"}));
  EXPECT_EQ(prompt.asked, (std::vector<std::string>{"Delete " + name4 + "? | Delete " + name4 + "? | critical"}));
  // The highlight stays on the deleted player, and counts as none.
  EXPECT_FALSE(DeletePlayer(*s, prompt, At(4)).changed);
  EXPECT_EQ(prompt.told.back(), "You must highlight a player! | ");
}

TEST_F(RosterMovesFixture, DeleteAllAndReleaseAll) {
  for (const bool release : {false, true}) {
    // Each round starts from a new league, since the first one empties the roster. The team number
    // is read again along with it.
    league = test::BuildTestLeague({.teams = 3});
    team = league.teams[0];
    Load();
    const long long records = PlayerRecords(league);
    std::vector<int> numbers;
    // The record numbers are collected first, because the commands change the slots.
    for (int slot = 1; slot <= 12; ++slot) numbers.push_back(Slot(slot).RecordNumber);
    // Each player gets as many games as his slot number, so the appended records can be matched to
    // slots 2, 6 and 11 and their order checked.
    for (int slot : {2, 6, 11}) Played(slot, slot);
    prompt.answers = {true, true};
    const RosterMoveResult r = release ? ReleaseAllPlayers(*s, prompt, At(4)) : DeleteAllPlayers(*s, prompt, At(4));
    ASSERT_TRUE(r.changed);
    EXPECT_EQ(r.selected, 0);  // nothing highlighted afterwards
    // Deleting all appends three records too: players with games go to the free agents in either
    // case, and just the nine others are deleted or released in place.
    ASSERT_EQ(PlayerRecords(league), records + 3);
    for (int i = 0; i < 3; ++i) {
      const PlayerRecord agent = ReadPlayer(league, records + 1 + i);
      EXPECT_EQ(agent.TeamNumber, kFreeAgentTeam);
      EXPECT_EQ(agent.RecordNumber, records + 1 + i);
      EXPECT_EQ(agent.Stats[1].Games, (std::array{2, 6, 11})[static_cast<std::size_t>(i)]);
    }
    int left = 0, kept = 0;
    for (int slot = 1; slot <= 12; ++slot) {
      // Looks at the twelve original records only, so the three appended free agents do not add to
      // `left`.
      const PlayerRecord p = ReadPlayer(league, numbers[static_cast<std::size_t>(slot - 1)]);
      if (p.TeamNumber == team + 1000) ++kept;
      if (p.TeamNumber == (release ? kFreeAgentTeam : 0)) ++left;
    }
    EXPECT_EQ(left, 9) << release;
    EXPECT_EQ(kept, 3) << release;
    const auto fresh = Reopened(team);
    const auto& roster = fresh->league.TeamTable[static_cast<std::size_t>(team)].Roster;
    // The three entries that remain are the records kept at team + 1000.
    EXPECT_EQ(std::count_if(roster.begin(), roster.end(), [](std::int16_t n) { return n != 0; }), 3);

    // Run again: nobody is left to go.
    const std::string city = Trim(s->league.TeamTable[static_cast<std::size_t>(team)].City);
    prompt.asked.clear();
    // Both confirmations are asked even though nobody is left; the command finds that out only
    // afterwards.
    prompt.answers = {true, true};
    EXPECT_FALSE((release ? ReleaseAllPlayers(*s, prompt, At(0)) : DeleteAllPlayers(*s, prompt, At(0))).changed);
    EXPECT_EQ(PlayerRecords(league), records + 3);
    const std::string first = release ? "Release all " + city + " players to the free agent pool?"
                                      : "Delete all " + city + " players?";
    const std::string second = release
                                   ? "Please confirm! Release all " + city + " players to the free agent pool??"
                                   : "Please confirm! Delete all " + city + "? This is not reversible!?";
    EXPECT_EQ(prompt.asked, (std::vector<std::string>{first + " | " + first + " | critical",
                                                      second + " | " + second + " | critical"}));
  }
}

// Answering No to any question changes nothing.
TEST_F(RosterMovesFixture, NoToAQuestionChangesNothing) {
  // Gives slot 2 a game, so its release would append a record. The bytes are taken after this
  // write, which must not count as a change.
  Played(2);
  const std::string before = test::LeagueFileBytes(league, "ZOPLAYER");
  const std::string teams = test::LeagueFileBytes(league, "ZOTEAMS");
  using Command = std::function<RosterMoveResult()>;
  struct Case {
    // The commands for all players ask twice, so they are also refused at the second question.
    std::deque<bool> answers;
    Command run;
  };
  std::vector<Case> cases = {
      {{false}, [&] { return ReleasePlayer(*s, prompt, At(2)); }},
      {{false}, [&] { return DeletePlayer(*s, prompt, At(3)); }},
      {{false}, [&] { return DeleteAllPlayers(*s, prompt, At(0)); }},
      {{true, false}, [&] { return DeleteAllPlayers(*s, prompt, At(0)); }},
      {{true, false}, [&] { return ReleaseAllPlayers(*s, prompt, At(0)); }},
  };
  for (Case& c : cases) {
    prompt.answers = c.answers;
    EXPECT_FALSE(c.run().changed);
    // An empty script proves that the No was really reached and the command did not stop earlier.
    EXPECT_TRUE(prompt.answers.empty());
  }
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER"), before);
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), teams);
  EXPECT_EQ(Slot(2).TeamNumber, team);
}

// In a game session nothing saves the team: every command does nothing and asks nothing.
TEST_F(RosterMovesFixture, NothingMovesInAGameSession) {
  const std::string before = test::LeagueFileBytes(league, "ZOPLAYER");
  // Set after the normal loading, so the team and its players are all there and the open game is
  // the only reason to refuse.
  s->game.GameSessionOpen = true;
  s->league.RulesRecord.RosterWarningEdition = 0;  // a question would fail the test
  EXPECT_FALSE(CreatePlayer(*s, prompt, At(0)).changed);
  EXPECT_FALSE(CopyPlayer(*s, prompt, At(2)).changed);
  EXPECT_FALSE(DeletePlayer(*s, prompt, At(2)).changed);
  EXPECT_FALSE(ReleasePlayer(*s, prompt, At(2)).changed);
  EXPECT_FALSE(ReleaseAllPlayers(*s, prompt, At(0)).changed);
  EXPECT_FALSE(DeleteAllPlayers(*s, prompt, At(0)).changed);
  // The check made before the trade dialog and the trade itself must both refuse.
  EXPECT_FALSE(TradeAllowed(*s, prompt, At(2)));
  EXPECT_EQ(TradePlayer(*s, prompt, At(2), other), TradeOutcome::Stay);
  EXPECT_TRUE(prompt.asked.empty());
  EXPECT_TRUE(prompt.told.empty());
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER"), before);
}

// A record number at 32000 or beyond is refused, with nothing changed.
TEST_F(RosterMovesFixture, AFullDataBaseRefusesEveryAppend) {
  // Slot 2 needs games so that a release has to append a record; without them his own record would
  // be rewritten and the limit would not matter.
  Played(2);
  const fs::path players = ResolveInFolder(league.folder, "ZOPLAYER");
  // Makes the file long enough without writing 31999 players; the records are never read, only the
  // length counts.
  fs::resize_file(players, 31999 * kLen);  // the next record would be 32000
  // A copy, so the Roster can be compared after the refusals.
  const TeamRecord teamBefore = s->league.TeamTable[static_cast<std::size_t>(team)];
  prompt.answers = {true, true, true, true, true};
  EXPECT_FALSE(CopyPlayer(*s, prompt, At(3)).changed);
  EXPECT_FALSE(ReleasePlayer(*s, prompt, At(2)).changed);
  EXPECT_FALSE(ReleaseAllPlayers(*s, prompt, At(0)).changed);
  EXPECT_EQ(TradePlayer(*s, prompt, At(2), other), TradeOutcome::Stay);
  for (const std::string& told : prompt.told) EXPECT_EQ(told, "Data base is full! | Data base is full!");
  // One message for each of the four commands.
  EXPECT_EQ(prompt.told.size(), 4u);
  EXPECT_EQ(PlayerRecords(league), 31999);
  EXPECT_EQ(s->league.TeamTable[static_cast<std::size_t>(team)].Roster, teamBefore.Roster);
  EXPECT_EQ(Slot(2).TeamNumber, team);
  // A release or trade clears the depth chart of the record it moves, so a refusal must leave the
  // player in the slot with his own.
  EXPECT_NE(Slot(2).DepthChart, (std::array<std::uint8_t, 5>{}));
  // One below the limit still works.
  fs::resize_file(players, 31998 * kLen);
  prompt.told.clear();
  prompt.answers = {true};
  EXPECT_TRUE(ReleasePlayer(*s, prompt, At(2)).changed);
  EXPECT_EQ(PlayerRecords(league), 31999);
}

// ---- the trade ----

TEST_F(RosterMovesFixture, TradeContentsListTheOtherTeamsByStoredCity) {
  // The order is by bytes, and a blank sorts before a letter: "New York" comes before "Newark",
  // although its team is later in the league.
  s->league.TeamTable[static_cast<std::size_t>(league.teams[1])].City = "Newark";
  s->league.TeamTable[static_cast<std::size_t>(league.teams[2])].City = "New York";
  const TradeDialogContents c = TradeContents(*s, At(1));
  const std::string name = Trim(Slot(1).ShortName);
  EXPECT_EQ(c.question, "Trade " + name + " to what team?");
  EXPECT_EQ(c.tradeCaption, "Trade " + name);
  ASSERT_EQ(c.teams.size(), 2u);  // his own team is left out
  EXPECT_EQ(c.teams[0], std::make_pair(league.teams[2], std::string("New York")));
  EXPECT_EQ(c.teams[1], std::make_pair(league.teams[1], std::string("Newark")));
}

TEST_F(RosterMovesFixture, TradesWithAndWithoutReset) {
  // Without games there is no reset question and the old record is freed. With games and no reset,
  // the new record takes the 6 games along and the old one stays at team + 1000. With a reset, the
  // new record starts at 0 games and the old one has nothing to keep, so it is freed too.
  struct Case {
    int games;
    std::deque<bool> answers;  // the trade question, then the reset question
    bool oldKept;              // his old record stays with the team (team + 1000)
    int newGames;
  } cases[] = {{0, {true}, false, 0}, {6, {true, false}, true, 6}, {6, {true, true}, false, 0}};
  for (const Case& c : cases) {
    league = test::BuildTestLeague({.teams = 3});
    team = league.teams[0];
    other = league.teams[1];
    Load();
    // Clears the texts of the previous case, since the questions are counted below.
    prompt = {};
    if (c.games) Played(2, c.games);
    const long long records = PlayerRecords(league);
    const int k = Slot(2).RecordNumber;
    // The real statistics must survive even a reset, which affects the replay line alone.
    const int realGames = Slot(2).Stats[0].Games;
    // Set to a value other than 0, so the check below shows that the special lineup does not
    // follow him to the new team.
    Slot(2).SpecialLineups[0] = 3;
    prompt.answers = c.answers;
    ASSERT_EQ(TradePlayer(*s, prompt, At(2), other), TradeOutcome::Traded);
    EXPECT_TRUE(prompt.answers.empty());
    EXPECT_EQ(prompt.asked.size(), c.games ? 2u : 1u);
    // A trade appends a record in all three cases, even when the old one becomes free.
    ASSERT_EQ(PlayerRecords(league), records + 1);
    const PlayerRecord moved = ReadPlayer(league, records + 1);
    EXPECT_EQ(moved.TeamNumber, other);
    EXPECT_EQ(moved.Stats[1].Games, c.newGames);
    EXPECT_EQ(moved.Stats[0].Games, realGames);
    EXPECT_EQ(moved.SpecialLineups[0], 0);
    EXPECT_EQ(ReadPlayer(league, k).TeamNumber, c.oldKept ? team + 1000 : 0);
    const auto fresh = Reopened(team);
    EXPECT_EQ(fresh->league.TeamTable[static_cast<std::size_t>(team)].Roster[1], c.oldKept ? k : 0);
    EXPECT_EQ(fresh->league.RulesRecord.PlayerFileCheckedMarker, 0);
    const auto there = Reopened(other);
    // The other team has twelve players as well, so he lands in slot 13, which is entry 12.
    EXPECT_EQ(there->league.TeamTable[static_cast<std::size_t>(other)].Roster[12], records + 1);
    EXPECT_EQ(there->Rosters[1][13].RecordNumber, records + 1);
    // The roster's block still holds the source team.
    EXPECT_EQ(s->SideTeams[1], team);
  }
}

TEST_F(RosterMovesFixture, TradeToAFullRosterMovesNothing) {
  // The destination's slots all hold its own players or players it released, even without
  // games: full. One free agent among them makes room.
  const std::size_t to = static_cast<std::size_t>(other);
  auto fillDestination = [&](int slot13Team) {
    // Works in a session of its own and writes to disk; the fixture's session knows nothing of it
    // until the next Load.
    auto setup = OpenSession(league);
    LoadTeam(*setup, 2, other);
    for (int slot = 13; slot <= 30; ++slot) {
      PlayerRecord p = setup->Rosters[2][1];
      // Worked out again for each slot, because every WritePlayer makes the file one record
      // longer.
      p.RecordNumber = static_cast<std::int16_t>(PlayerRecords(league) + 1);
      // From slot 14 on, odd slots get the team's own players and even slots players it released.
      // Slot 13 is the one the caller decides.
      p.TeamNumber = static_cast<std::int16_t>(slot == 13 ? slot13Team : slot % 2 ? other : other + 1000);
      // Without games, OpenRosterSlot would call a released player's slot open. The trade still
      // counts it as taken, so the two rules must not be merged.
      p.Stats[1].Games = 0;
      WritePlayer(league, p);
      setup->league.TeamTable[to].Roster[static_cast<std::size_t>(slot - 1)] = p.RecordNumber;
    }
    // The player records are already on disk; this writes the Roster entries that point to them.
    SaveTeams(setup->league);
  };
  fillDestination(other + 1000);
  Load();
  Played(2);
  const std::string before = test::LeagueFileBytes(league, "ZOPLAYER");
  const std::string rules = test::LeagueFileBytes(league, "ZORULES");
  // One answer only: the full roster must be found after the trade question but before the reset
  // question, which would fail the test.
  prompt.answers = {true};
  EXPECT_EQ(TradePlayer(*s, prompt, At(2), other), TradeOutcome::Stay);
  const std::string city = Trim(s->league.TeamTable[to].City);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{city + " has a full roster! | " + city + " has a full roster!"}));
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER"), before);
  EXPECT_EQ(test::LeagueFileBytes(league, "ZORULES"), rules);
  EXPECT_EQ(Slot(2).TeamNumber, team);
  // The player must still have his depth chart, so the trade may not clear it in the slot and then
  // give up.
  EXPECT_NE(Slot(2).DepthChart, (std::array<std::uint8_t, 5>{}));

  // Fills slots 13 to 30 again with new records, this time with a free agent in slot 13.
  fillDestination(kFreeAgentTeam);
  Load();
  Played(2);
  prompt = {};
  prompt.answers = {true, false};
  EXPECT_EQ(TradePlayer(*s, prompt, At(2), other), TradeOutcome::Traded);
  EXPECT_EQ(prompt.told, std::vector<std::string>{});
  EXPECT_EQ(Reopened(other)->Rosters[1][13].TeamNumber, other);
}

TEST_F(RosterMovesFixture, TradeRefusalsBeforeAnyQuestion) {
  // Team 0 and the player's own team count as no choice and get the same message.
  EXPECT_EQ(TradePlayer(*s, prompt, At(2), 0), TradeOutcome::Stay);
  EXPECT_EQ(TradePlayer(*s, prompt, At(2), team), TradeOutcome::Stay);
  EXPECT_FALSE(TradeAllowed(*s, prompt, At(0)));
  EXPECT_EQ(prompt.told, (std::vector<std::string>{"You must select a new team! | No team selected!",
                                                   "You must select a new team! | No team selected!",
                                                   "You must highlight a player! | "}));
  // The first scripted answer of this test, so the refusals above cannot have asked anything.
  prompt.answers = {false};
  EXPECT_EQ(TradePlayer(*s, prompt, At(2), other), TradeOutcome::Stay);
  const std::string name = Trim(Slot(2).ShortName);
  const std::string city = Trim(s->league.TeamTable[static_cast<std::size_t>(other)].City);
  EXPECT_EQ(prompt.asked.back(), "Trade " + name + " to " + city + "? | Trade " + name + "? | critical");
}

// ---- every command's commit stopped after each of its writes ----

// Blocks 1 and 2 as bytes.
std::vector<std::vector<std::uint8_t>> EncodedBlocks(const Session& s) {
  // Encoding lets whole players and daily records be compared by value. The order is fixed, block
  // by block and slot by slot, so two results match only if every slot does.
  std::vector<std::vector<std::uint8_t>> out;
  for (int side : {1, 2})
    for (int slot = 1; slot <= 30; ++slot) {
      out.push_back(EncodeRecord(s.Rosters[static_cast<std::size_t>(side)][slot]));
      out.push_back(EncodeRecord(s.Rosters[static_cast<std::size_t>(side)].DailyRecords[static_cast<std::size_t>(slot)]));
    }
  return out;
}

TEST(RosterMovesFaults, EachCommandIsAllOrNothing) {
  // The files that are compared before and after each command.
  const std::vector<std::string> files = {"ZOPLAYER", "ZOTEAMS", "ZOgameplan", "ZoDaily", "ZORULES"};
  using Command = std::function<bool(Session&, RosterPrompt&, int team, int other, const CommitOptions&)>;
  struct Case {
    // Shown in each failure message, since all commands share the same checks.
    const char* name;
    std::deque<bool> answers;
    // Gives the commands one signature, with success as a plain bool; for a trade that means
    // TradeOutcome::Traded.
    Command run;
  } cases[] = {
      {"create", {}, [](Session& s, RosterPrompt& p, int t, int, const CommitOptions& o) {
         return CreatePlayer(s, p, {1, t, 0}, o).changed; }},
      {"copy", {}, [](Session& s, RosterPrompt& p, int t, int, const CommitOptions& o) {
         return CopyPlayer(s, p, {1, t, 2}, o).changed; }},
      {"delete", {true}, [](Session& s, RosterPrompt& p, int t, int, const CommitOptions& o) {
         return DeletePlayer(s, p, {1, t, 3}, o).changed; }},
      {"release", {true}, [](Session& s, RosterPrompt& p, int t, int, const CommitOptions& o) {
         return ReleasePlayer(s, p, {1, t, 2}, o).changed; }},
      {"release all", {true, true}, [](Session& s, RosterPrompt& p, int t, int, const CommitOptions& o) {
         return ReleaseAllPlayers(s, p, {1, t, 0}, o).changed; }},
      {"delete all", {true, true}, [](Session& s, RosterPrompt& p, int t, int, const CommitOptions& o) {
         return DeleteAllPlayers(s, p, {1, t, 0}, o).changed; }},
      {"trade", {true, false}, [](Session& s, RosterPrompt& p, int t, int other, const CommitOptions& o) {
         return TradePlayer(s, p, {1, t, 2}, other, o) == TradeOutcome::Traded; }},
  };
  for (const Case& c : cases) {
    const test::TestLeague league = test::BuildTestLeague({.teams = 2});
    const int team = league.teams[0], other = league.teams[1];
    auto open = [&] {
      auto s = OpenSession(league);
      s->SideTeams[1] = team;
      LoadTeam(*s, 1, team);
      // Set in memory after loading, so each run starts with the same played player without a
      // change to the files being compared.
      s->Rosters[1][2].Stats[1].Games = 3;  // slot 2 has played
      return s;
    };
    auto bytes = [&] {
      std::vector<std::string> all;
      // Each file by its length and a checksum, so a failure prints a line, not the files.
      for (const std::string& f : files) {
        const std::string b = test::LeagueFileBytes(league, f);
        all.push_back(f + ":" + std::to_string(b.size()) + ":" + std::to_string(std::hash<std::string>{}(b)));
      }
      return all;
    };
    open();  // the first opening of a new league writes its repairs; the league as it then is
    // The copy lies beside the league folder, because that folder is removed and restored for
    // every stop.
    const fs::path kept = league.folder.parent_path() / (league.folder.filename().string() + "-kept");
    fs::copy(league.folder, kept, fs::copy_options::recursive);
    const std::vector<std::string> before = bytes();
    std::vector<std::string> after;
    std::array<std::int16_t, 30> rosterAfter{};
    {
      auto s = open();
      ScriptedPrompt prompt;
      prompt.answers = c.answers;
      // A run without a stop supplies the finished state that the stopped runs are measured
      // against.
      ASSERT_TRUE(c.run(*s, prompt, team, other, CommitOptions{.sync = false})) << c.name;
      after = bytes();
      rosterAfter = s->league.TeamTable[static_cast<std::size_t>(team)].Roster;
    }
    // If the command changed nothing, old and new state could not be told apart below.
    ASSERT_NE(after, before) << c.name;
    int stops = 0;
    // k is the number of writes allowed before the commit is stopped. The loop has no end
    // condition of its own; it ends with the first k that is large enough for the commit to
    // finish.
    for (long long k = 0;; ++k) {
      fs::remove_all(league.folder);
      fs::copy(kept, league.folder, fs::copy_options::recursive);
      auto s = open();
      const auto rosterBefore = s->league.TeamTable[static_cast<std::size_t>(team)].Roster;
      // Taken after open, so it includes the games set in memory.
      const auto blocksBefore = EncodedBlocks(*s);
      ScriptedPrompt prompt;
      prompt.answers = c.answers;
      const bool made = c.run(*s, prompt, team, other, CommitOptions{.sync = false, .stopAfterWrites = k});
      // A stop shows itself as a message or as a journal left in the folder. This must be read
      // before the next call, which deals with that journal.
      const bool stopped = !prompt.told.empty() || CommitJournalPending(league.folder);
      // Does what the next opening of the league would do with an interrupted commit, so the files
      // are compared in the state a user would find.
      PrepareLeagueFolder(league.folder);
      const std::vector<std::string> now = bytes();
      const auto& roster = s->league.TeamTable[static_cast<std::size_t>(team)].Roster;
      // Files in their old state require that the command reported failure and put both the Roster
      // and the blocks back. Otherwise the files must equal the finished state in full, and the
      // Roster in memory must agree with them; a mixture fails.
      if (now == before) {
        EXPECT_FALSE(made) << c.name << " stopped after " << k;
        EXPECT_EQ(roster, rosterBefore) << c.name << " stopped after " << k;
        EXPECT_TRUE(EncodedBlocks(*s) == blocksBefore) << c.name << ": the blocks were not put back after " << k;
      } else {
        EXPECT_EQ(now, after) << c.name << " stopped after " << k;
        EXPECT_EQ(roster, rosterAfter) << c.name << " stopped after " << k;
      }
      if (!stopped) break;
      ++stops;
      // Keeps a commit that stops every time from looping for ever.
      ASSERT_LT(k, 200) << c.name << ": the commit never finished";
    }
    // At least three stops show that the commit was really interrupted along the way and not just
    // run to its end.
    EXPECT_GE(stops, 3) << c.name;
    fs::remove_all(kept);
  }
}

}  // namespace
