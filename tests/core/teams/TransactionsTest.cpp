/*
 * Exercises a team's roster commands (create, delete, release, import), the usage panel and the
 * transactions window's model. Tests that touch files build a league folder, open a Session on it
 * and load one team into roster block 1; commands then change that block and the team table in
 * memory and commit to the files. Results are checked on both sides: through the session, and by
 * reading records straight from the folder or opening a second session. Roster slots count from 1
 * and the team's Roster array from 0, so slot n is Roster[n - 1]. The fault test runs commands cut
 * off after k writes and accepts only file states that a whole run passes through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "teams/PlayerImport.h"
#include "teams/PlayerTransactions.h"
#include "teams/RosterMoves.h"
#include "teams/TransactionsModel.h"
#include "teams/UsagePanel.h"
#include "ScriptedRosterPrompt.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLen = PlayerRecord::kFileLength;
// Team numbers and slots are int while the tables index by size_t; the cast in one place keeps
// sign-conversion warnings out of the tests. The value must not be negative, as it would wrap to a
// huge index.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

using ScriptedPrompt = test::ScriptedRosterPrompt;

// Opens the player file anew on each call, so the result is what has reached the disk, whatever
// the session holds in memory. n is a record number, not a roster slot.
PlayerRecord ReadPlayer(const test::TestLeague& league, long long n) {
  RecordFile file(ResolveInFolder(league.folder, "ZOPLAYER"), kLen);
  return file.Read<PlayerRecord>(n);
}

// Rounds up, so a last record shorter than kLen still counts: a file of 3 * kLen + 1 bytes gives
// 4.
long long PlayerRecords(const test::TestLeague& league) {
  return static_cast<long long>((fs::file_size(ResolveInFolder(league.folder, "ZOPLAYER")) + kLen - 1) / kLen);
}

// Writes the record at its own RecordNumber, so that field must be right before the call. The
// session's copy is not touched; a test that edits the file this way has to load the team again to
// see it.
void WritePlayer(const test::TestLeague& league, const PlayerRecord& p) {
  RecordFile file(ResolveInFolder(league.folder, "ZOPLAYER"), kLen);
  const auto bytes = EncodeRecord(p);
  file.WriteSlot(p.RecordNumber, bytes.data(), bytes.size());
}

// Each call builds an independent Session from the folder. Tests open a second one after a command
// to prove that the change was stored, not just held in the first session. The teams are loaded
// here, but no roster block is: that takes a LoadTeam call.
std::unique_ptr<Session> OpenSession(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

// Member order matters: team, other and owned are initialised from league, and s refers to *owned,
// so league must come first and owned before s. A team starts with 12 players in slots 1 to 12,
// which is why the tests expect slot 13 as the first free one.
struct TransactionsFixture : ::testing::Test {
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  int team = league.teams[0];
  int other = league.teams[1];
  std::unique_ptr<Session> owned = OpenSession(league);
  Session& s = *owned;
  ScriptedPrompt prompt;

  void SetUp() override { LoadTeam(s, 1, team); }
  // Refers into the session's block, so writing through it changes memory only; use WritePlayer,
  // Played or a command to reach the file.
  PlayerRecord& Slot(int slot) { return s.Rosters[1][slot]; }
  TeamRecord& Team() { return s.league.TeamTable[At(team)]; }
  // Gives the player replay games, kept in Stats[1]; Stats[0] holds the real season. Both the
  // block and the file are set, so the games survive a reload of the team.
  void Played(int slot, int games = 1) {
    Slot(slot).Stats[1].Games = static_cast<std::int16_t>(games);
    WritePlayer(league, Slot(slot));
  }
};

// ---- the free-slot rule ----

TEST_F(TransactionsFixture, FreeSlotRuleByWhoHoldsTheSlot) {
  // The negative codes stand in for numbers known only once the league is built. Replay games
  // matter only for released players and free agents: those with games keep the slot. A slot of
  // another team or of team 0 is free even with 5 games.
  struct Case {
    const char* who;
    int teamNumber;  // -1: this team, -2: this team + 1000, -3: another team
    int replayGames;
    bool free;
  } cases[] = {
      {"own player", -1, 0, false},          {"own player who played", -1, 4, false},
      {"released, never played", -2, 0, true}, {"released after games", -2, 2, false},
      {"free agent, never played", 999, 0, true}, {"free agent with games", 999, 2, false},
      {"another team's", -3, 5, true},       {"deleted (team 0)", 0, 5, true},
  };
  for (const Case& c : cases) {
    // Every slot is first made a plain player of this team, so slot 9 is the one slot that can be
    // free and nothing is left over from the case before.
    for (int slot = 1; slot <= 30; ++slot) {
      Slot(slot).TeamNumber = static_cast<std::int16_t>(team);
      Slot(slot).Stats[1].Games = 0;
    }
    const int number = c.teamNumber == -1 ? team : c.teamNumber == -2 ? team + 1000 : c.teamNumber == -3 ? other
                                                                                                    : c.teamNumber;
    Slot(9).TeamNumber = static_cast<std::int16_t>(number);
    Slot(9).Stats[1].Games = static_cast<std::int16_t>(c.replayGames);
    // 0 means that no slot is free, which cannot be mistaken for a slot because they count from 1.
    EXPECT_EQ(FindFreeRosterSlot(s, 1, team), c.free ? 9 : 0) << c.who;
    // The lowest free slot wins.
    Slot(20).TeamNumber = 0;
    // With slot 20 now at team 0, a free slot 9 must still win; when 9 is held, the search has to
    // go on past it and return 20.
    EXPECT_EQ(FindFreeRosterSlot(s, 1, team), c.free ? 9 : 20) << c.who;
  }
}

// ---- Create ----

TEST_F(TransactionsFixture, CreateRefusesADraftTeamAndAFullTeam) {
  // Changes the session's table only. The draft check is met first, with slots still free; the
  // type is then changed so that the second call gets as far as the full-team check.
  Team().DraftType = "D";
  EXPECT_EQ(CreateTransactionPlayer(s, prompt, 1, team), 0);
  Team().DraftType = "S";
  for (int slot = 1; slot <= 30; ++slot) Slot(slot).TeamNumber = static_cast<std::int16_t>(team);
  EXPECT_EQ(CreateTransactionPlayer(s, prompt, 1, team), 0);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{"You can't create players for a draft team! | Invalid Choice!",
                                                   "This team is full! | This team is full!"}));
}

TEST_F(TransactionsFixture, CreateTakesTheLowestRecordAtTeamZeroElseTheNextAndStartsCleared) {
  const long long records = PlayerRecords(league);
  // None at team 0: the record after the last.
  const int slot = CreateTransactionPlayer(s, prompt, 1, team);
  ASSERT_EQ(slot, 13);
  // With no record at team 0 to reuse, the player takes the number just past the end of the file.
  // The number is only reserved in memory at this point, as the unchanged record count below
  // shows.
  EXPECT_EQ(Slot(slot).RecordNumber, records + 1);
  EXPECT_EQ(Team().Roster[At(slot - 1)], records + 1);
  EXPECT_EQ(PlayerRecords(league), records) << "nothing is written before the refresh";
  // Records 7 and 12 at team 0: 7.
  for (int n : {12, 7}) {
    // Record 12 is freed before record 7, so taking the one freed first would give 12 and fail the
    // test.
    PlayerRecord p = ReadPlayer(league, n);
    p.TeamNumber = 0;
    WritePlayer(league, p);
  }
  LoadTeam(s, 1, team);
  // Slot 7 still holds the record read there, now nobody's.
  ASSERT_EQ(Slot(7).TeamNumber, 0);
  // A leftover value in the reused slot. If Create filled in the defaults without clearing the
  // record first, this 9 would show up in the new player.
  Slot(7).InsideRating = 9;
  const int again = CreateTransactionPlayer(s, prompt, 1, team);
  EXPECT_EQ(again, 7);
  const PlayerRecord& p = Slot(again);
  EXPECT_EQ(p.RecordNumber, 7);
  EXPECT_EQ(Trim(p.FirstName) + Trim(p.LastName) + Trim(p.ShortName), "NonameNonameNoname");
  EXPECT_EQ(p.TeamNumber, team);
  EXPECT_EQ(p.HeightFeet, 6);
  // Month and day are packed into one number: 101 is January 1 and 1231 is December 31, so a new
  // player is available all year.
  EXPECT_EQ(p.AvailableStartMonth * 100 + p.AvailableStartDay, 101);
  EXPECT_EQ(p.AvailableEndMonth * 100 + p.AvailableEndDay, 1231);
  EXPECT_EQ(p.SeasonYear, Team().SeasonYear);
  EXPECT_EQ(p.InsideRating, 0) << "a new player starts from a cleared record";
  // Left without the editor, the refresh drops him again: the ten players left are listed.
  ASSERT_TRUE(SaveAndReloadTeam(s, prompt, 1, team));
  // 12 players less records 7 and 12. Record 7 was taken by the new player, who is not kept
  // either.
  EXPECT_EQ(TransactionsRoster(s, 1, team).size(), 10u);
}

// ---- Delete and Release ----

TEST_F(TransactionsFixture, DeleteRefusedAfterOneReplayGameElseAsksAndFreesTheRecord) {
  // One replay game is enough for a refusal, and it comes before any question, so the list of
  // questions must stay empty.
  Played(3, 1);
  const std::string shortName = RTrim(Slot(3).ShortName);
  EXPECT_FALSE(DeleteTransactionPlayer(s, prompt, 1, team, 3));
  EXPECT_EQ(prompt.told.back(), shortName + " has already played games and may not be deleted! | " + shortName +
                                    " may not be deleted!");
  EXPECT_TRUE(prompt.asked.empty());
  // Real-season games but no replay games: allowed, after the question.
  const int record = Slot(4).RecordNumber;
  const std::string name = RTrim(Slot(4).FirstName) + " " + RTrim(Slot(4).LastName);
  // The first call gets a no and must leave the record with the team; the second gets a yes and
  // must write team 0 to it.
  prompt.answers = {false, true};
  EXPECT_FALSE(DeleteTransactionPlayer(s, prompt, 1, team, 4));
  EXPECT_EQ(ReadPlayer(league, record).TeamNumber, team);
  EXPECT_TRUE(DeleteTransactionPlayer(s, prompt, 1, team, 4));
  EXPECT_EQ(prompt.asked.back(), "Delete " + name + "? | Delete " + name + "? | critical");
  EXPECT_EQ(ReadPlayer(league, record).TeamNumber, 0);
  auto fresh = OpenSession(league);
  // Index 3 is slot 4. Deleting has to empty the team's slot as well as the player's record, and
  // the fresh session shows that both were stored.
  EXPECT_EQ(fresh->league.TeamTable[At(team)].Roster[3], 0);
}

TEST_F(TransactionsFixture, ReleaseGrowsThePlayerFileByOneRecordOnlyAfterGames) {
  const long long records = PlayerRecords(league);
  prompt.answers = {true, true};
  // The record number is taken before the command, since the slot need not hold this player
  // afterwards.
  const int unplayed = Slot(5).RecordNumber;
  ASSERT_TRUE(ReleaseTransactionPlayer(s, prompt, 1, team, 5));
  EXPECT_EQ(PlayerRecords(league), records);
  // Without replay games the player's own record simply becomes a free agent, team 999, and the
  // file keeps its length.
  EXPECT_EQ(ReadPlayer(league, unplayed).TeamNumber, 999);

  Played(6, 2);
  const int played = Slot(6).RecordNumber;
  ASSERT_TRUE(ReleaseTransactionPlayer(s, prompt, 1, team, 6));
  EXPECT_EQ(PlayerRecords(league), records + 1);
  // After games the release makes two records of one: the original stays at team + 1000 and holds
  // the slot, while a copy at 999, appended to the file, is the free agent.
  EXPECT_EQ(ReadPlayer(league, played).TeamNumber, team + 1000);
  const PlayerRecord copy = ReadPlayer(league, records + 1);
  EXPECT_EQ(copy.TeamNumber, 999);
  // The copy carries the games played, so the free agent keeps his statistics.
  EXPECT_EQ(copy.Stats[1].Games, 2);
  EXPECT_EQ(prompt.asked.size(), 2u);
  // He keeps his slot: the team lists 10 players.
  auto fresh = OpenSession(league);
  LoadTeam(*fresh, 1, team);
  // Of 12 players, slots 5 and 6 are gone from the list. The played one still fills his place in
  // the Roster array, because the list shows only players whose team number is the team's own.
  EXPECT_EQ(TransactionsRoster(*fresh, 1, team).size(), 10u);
  EXPECT_EQ(fresh->league.TeamTable[At(team)].Roster[5], played);
  // No player highlighted.
  EXPECT_FALSE(ReleaseTransactionPlayer(s, prompt, 1, team, 0));
  // Slot 0 stands for no selection: the command tells the user and returns false without releasing
  // anyone.
  EXPECT_EQ(prompt.told.back(), "You must highlight a player to release! | No player highlighted!");
}

// ---- the lists ----

TEST(TransactionsLists, TeamsByStoredCityAndPlayersByLastNameJoinedToFirst) {
  League league;
  league.TeamTable.resize(1000);
  const char* cities[] = {"atlanta", "Zurich", "Boston"};
  for (int t = 1; t <= 3; ++t) {
    league.TeamTable[At(t)].InLeague = 1;
    league.TeamTable[At(t)].City = cities[t - 1];
  }
  league.TeamTable[4].City = "Aaa";  // not in the league
  std::vector<std::string> order;
  for (const TeamListRow& row : SortedTeamList(league)) order.push_back(row.city);
  // Cities compare by character code, so capitals come before small letters and "atlanta" ends up
  // last. "Aaa" would lead the list but is left out because its InLeague is not set.
  EXPECT_EQ(order, (std::vector<std::string>{"Boston", "Zurich", "atlanta"}));

  Session s;
  s.league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  const struct {
    const char *last, *first;
  } names[] = {{"Mac", "Al"}, {"Ma", "Zed"}, {"Abcdefghijklmnopqrstuvwxyz", "Q"}};
  for (int k = 0; k < 3; ++k) {
    PlayerRecord& p = s.Rosters[1][k + 1];
    p.TeamNumber = 5;
    p.LastName = names[k].last;
    p.FirstName = names[k].first;
    p.PrimaryPosition = static_cast<std::uint8_t>(k + 1);
  }
  // 99 marks the player inactive: his line starts with a blank instead of "A", and the label below
  // counts 2 active out of 3.
  s.Rosters[1][3].InactiveStatus = 99;
  s.Rosters[1][1].Stats[0].Games = 10;
  s.Rosters[1][1].Stats[0].Minutes = 255;  // 25.5 a game: 26
  s.Rosters[1][4].TeamNumber = 1005;       // released after playing: not listed
  const auto rows = TransactionsRoster(s, 1, 5);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].slot, 3);  // "Abc..." first
  // The joined names compare as "MaZed" and "MacAl"; they part at the third character, where "Z"
  // sorts before "c". Ignoring case would turn the two round.
  EXPECT_EQ(rows[1].slot, 2);  // Ma+Zed before Mac+Al
  EXPECT_EQ(rows[2].slot, 1);
  // Name and first name share 25 columns. The 26-letter last name loses its "z" and leaves no room
  // for a comma or first name, so the columns after it stay in line.
  EXPECT_EQ(rows[0].line, "  Abcdefghijklmnopqrstuvwxy SF         0     0");
  EXPECT_EQ(rows[1].line, "A Ma, Zed                   SG         0     0");
  EXPECT_EQ(rows[2].line, "A Mac, Al                   PG        10    26");
  for (const auto& r : rows) EXPECT_EQ(r.line.size(), 46u);
  s.league.TeamTable[5].City = "Reno";
  EXPECT_EQ(TransactionsRosterLabel(s, 1, 5), "  Reno       Players: 3 (2 Active)  ");
}

// ---- the panel ----

TEST(UsagePanel, PreferredMinutesReadByTheirLeadingNumber) {
  struct Case {
    const char* text;
    bool stored;
    // The minutes expected afterwards; 20 is the value set beforehand, so a refused entry must
    // leave it alone. 0 to 50 is accepted. Halves go to the even number (12.5 gives 12, 13.5 gives
    // 14), text after the number is ignored and an empty box counts as 0.
    int minutes;
  } cases[] = {{"51", false, 20}, {"-1", false, 20}, {"12.5", true, 12}, {"13.5", true, 14},
               {"", true, 0},     {"50", true, 50},  {"7abc", true, 7},  {"0", true, 0}};
  for (const Case& c : cases) {
    PlayerRecord p;
    p.PreferredMinutes = 20;
    EXPECT_EQ(EditPreferredMinutes(p, c.text), c.stored) << c.text;
    EXPECT_EQ(p.PreferredMinutes, c.minutes) << c.text;
  }
}

TEST(UsagePanel, TirednessWarningOfEachWindow) {
  struct Case {
    int preferred;
    // The average of 30.9 is cut to 30. The usage window warns from 31, one minute above it; the
    // transactions window allows one more and warns from 32.
    bool redHere, redThere;
  } cases[] = {{30, false, false}, {31, false, true}, {32, true, true}};
  for (const Case& c : cases) {
    RosterBlock block;
    PlayerRecord& p = block[1];
    p.LastName = "Lane  ";
    p.Stats[0].Games = 10;
    p.Stats[0].Minutes = 309;  // 30.9 a game: 30
    p.PreferredMinutes = static_cast<std::uint8_t>(c.preferred);
    const UsagePanelView here = ShowUsagePlayer(block, 1, UsageWindow::Transactions);
    const UsagePanelView there = ShowUsagePlayer(block, 1, UsageWindow::Usage);
    EXPECT_EQ(here.minutesRed, c.redHere) << c.preferred;
    EXPECT_EQ(there.minutesRed, c.redThere) << c.preferred;
    // The name is stored with trailing blanks, which must not appear inside the sentence.
    EXPECT_EQ(there.minutesTip, c.redThere ? " Lane may play tired with this setting. " : "") << c.preferred;
    EXPECT_EQ(here.minutesText, std::to_string(c.preferred));
  }
}

TEST(UsagePanel, PositionsActiveAndTheExclusivePairs) {
  RosterBlock block;
  PlayerRecord& p = block[2];
  p.PrimaryPosition = 3;
  p.SecondaryPosition = 4;
  p.PlayablePositions = {1, 0, 1, 1, 0};
  const UsagePanelView v = ShowUsagePlayer(block, 2, UsageWindow::Transactions);
  // Positions count from 1, the array from 0. Positions 1, 3 and 4 are playable, 3 is the primary
  // and 4 the secondary, so only position 1 is marked red.
  EXPECT_EQ(v.positionRed, (std::array<bool, 5>{true, false, false, false, false}));

  // The pairs, both ways.
  EditDontPlayInBlowouts(p, true);
  EditOnlyPlayInBlowouts(p, true);
  // Two flags read as two digits: 10 means only the first is set, 1 only the second, and 11 would
  // mean that both are. Checking one box has to clear its opposite, so 11 must not occur.
  EXPECT_EQ(p.OnlyPlayInBlowouts * 10 + p.DontPlayInBlowouts, 10);
  EditDontPlayInBlowouts(p, true);
  EXPECT_EQ(p.OnlyPlayInBlowouts * 10 + p.DontPlayInBlowouts, 1);
  EditPlayAtCrunchTime(p, true);
  EditDontPlayAtCrunchTime(p, true);
  EXPECT_EQ(p.PlayAtCrunchTime * 10 + p.DontPlayAtCrunchTime, 1);
  EditPlayAtCrunchTime(p, true);
  EXPECT_EQ(p.PlayAtCrunchTime * 10 + p.DontPlayAtCrunchTime, 10);
  EditPlayAtCrunchTime(p, false);  // unchecking leaves the other as it is
  EXPECT_EQ(p.PlayAtCrunchTime * 10 + p.DontPlayAtCrunchTime, 0);

  // Active: unchecked stores 99 in both windows; the usage window sets the inactive flag too.
  EditActive(block, 2, false, UsageWindow::Transactions);
  EXPECT_EQ(p.InactiveStatus, 99);
  // Checked between the two edits, since the second one sets the flag; afterwards it could not be
  // told which window had done it.
  EXPECT_EQ(block.InactivePlayerFlags[2], 0);
  EditActive(block, 2, false, UsageWindow::Usage);
  EXPECT_EQ(block.InactivePlayerFlags[2], 1);
  // A stored 5 shows unchecked here and checked there, where showing writes it back as 0.
  p.InactiveStatus = 5;
  // The order of these checks matters: showing the player in the usage window changes the stored
  // 5, so the transactions window has to be tried first, and shown to leave it alone.
  EXPECT_FALSE(ShowUsagePlayer(block, 2, UsageWindow::Transactions).active);
  EXPECT_EQ(p.InactiveStatus, 5);
  EXPECT_TRUE(ShowUsagePlayer(block, 2, UsageWindow::Usage).active);
  EXPECT_EQ(p.InactiveStatus, 0);

  // The lists: positions + 1 for the dates, plain positions for the periods.
  EditAvailability(p, 3, 0, 9, 30);
  // List positions 3 and 0 become month 4 and day 1, packed as 401; positions 9 and 30 become
  // October 31, packed as 1031.
  EXPECT_EQ(p.AvailableStartMonth * 100 + p.AvailableStartDay, 401);
  EXPECT_EQ(p.AvailableEndMonth * 100 + p.AvailableEndDay, 1031);
  EditInactivePeriod(p, 2, 2, 5);
  EXPECT_EQ(p.InactiveStopMonth[1], 5);
  ClearInactiveDates(p);
  EXPECT_EQ(p.InactiveStopMonth[1], 0);
  EXPECT_EQ(UsageMonthItems(true).size(), 13u);
  EXPECT_EQ(UsageDayItems(true).size(), 32u);
  EXPECT_EQ(UsageDayItems(false)[0], " 1");
  EXPECT_EQ(UsageMonthItems(false)[0], "September");
  EXPECT_EQ(UsageDisplayOrder(UsageWindow::Transactions).front(), UsagePart::Availability);
  EXPECT_EQ(UsageDisplayOrder(UsageWindow::Usage).front(), UsagePart::CheckBoxes);
}

// ---- the import ----

struct ImportFixture : ::testing::Test {
  // The target team has 28 players: two free slots.
  test::TestLeague target = test::BuildTestLeague({.teams = 2, .playersPerTeam = 28});
  // A different season and seed, so that the players to import are not simply those of the target
  // league.
  test::TestLeague source = test::BuildTestLeague({.teams = 2, .seasonYear = 1990, .seed = 7});
  int team = target.teams[0];
  std::unique_ptr<Session> owned = OpenSession(target);
  Session& s = *owned;
  ScriptedPrompt prompt;

  void SetUp() override { LoadTeam(s, 1, team); }
  // Hands back an import with the source folder read and its first team chosen, the two steps
  // needed before players can be picked. Browse returns an empty text on success. It is checked
  // with EXPECT because ASSERT works only in functions that return void.
  std::unique_ptr<PlayerImport> Browsed() {
    auto import = std::make_unique<PlayerImport>(s, 1, team);
    EXPECT_EQ(import->Browse(source.leagueFolder), "");
    import->ChooseTeam(0);
    return import;
  }
};

TEST_F(ImportFixture, ThreeIntoTwoFreeSlotsStopsWithTheCount) {
  PlayerImport import(s, 1, team);
  ASSERT_EQ(import.Browse(source.leagueFolder), "");
  ASSERT_EQ(import.teams().size(), 2u);
  import.ChooseTeam(0);
  ASSERT_EQ(import.players().size(), 12u);
  const long long records = PlayerRecords(target);
  // The numbers are positions in the import's player list, not record numbers. The first two fill
  // slots 29 and 30; the third finds no slot and ends the run, but the two already brought in
  // stay.
  const ImportOutcome out = import.Import({0, 1, 2}, prompt);
  EXPECT_EQ(out.imported, 2);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{"Roster is full! Players imported: 2 | Roster is full! Players imported: 2"}));
  EXPECT_EQ(PlayerRecords(target), records + 2);
  auto fresh = OpenSession(target);
  LoadTeam(*fresh, 1, team);
  EXPECT_EQ(TransactionsRoster(*fresh, 1, team).size(), 30u);
  EXPECT_EQ(fresh->league.TeamTable[At(team)].Roster[28], records + 1);
  EXPECT_EQ(fresh->league.TeamTable[At(team)].Roster[29], records + 2);
  const PlayerRecord first = ReadPlayer(target, records + 1);
  EXPECT_EQ(first.TeamNumber, team);
  // The depth chart must be empty: places held on the old team mean nothing on this one.
  EXPECT_EQ(first.DepthChart, (std::array<std::uint8_t, 5>{}));
}

TEST_F(ImportFixture, SamePlayerTwiceGivesTwoRecordsAndTheMessagesCount) {
  auto import = Browsed();
  const long long records = PlayerRecords(target);
  EXPECT_EQ(import->Import({}, prompt).imported, 0);
  EXPECT_EQ(import->Import({4}, prompt).imported, 1);
  // The same list position again: nothing compares the incoming player with those already there,
  // so he gets a second record and takes the second free slot.
  EXPECT_EQ(import->Import({4}, prompt).imported, 1);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{"No players have been imported! | No players have been imported!",
                                                   "One player has been imported! | One player has been imported!",
                                                   "One player has been imported! | One player has been imported!"}));
  const PlayerRecord a = ReadPlayer(target, records + 1), b = ReadPlayer(target, records + 2);
  EXPECT_EQ(a.FirstName, b.FirstName);
  EXPECT_EQ(a.LastName, b.LastName);
  EXPECT_EQ(a.RecordNumber + 1, b.RecordNumber);
  EXPECT_EQ(a.Stats[0].Games, b.Stats[0].Games);
}

TEST_F(ImportFixture, APlayedReleasedSlotIsNeverTakenAndOneWithoutGamesIs) {
  // Slot 29 released after playing, slot 30 released without games; the other 28 the team's.
  for (int slot = 1; slot <= 28; ++slot) ASSERT_EQ(s.Rosters[1][slot].TeamNumber, team);
  const int ids[] = {target.players[0][0], target.players[0][1]};
  (void)ids;
  // Fill 29 and 30 by two imports first, then mark them.
  auto import = Browsed();
  // Two imports fill the free slots, so that slots 29 and 30 have real records in the file that
  // can be marked as released.
  ASSERT_EQ(import->Import({0, 1}, prompt).imported, 2);
  LoadTeam(s, 1, team);
  s.Rosters[1][29].TeamNumber = static_cast<std::int16_t>(team + 1000);
  s.Rosters[1][29].Stats[1].Games = 3;
  s.Rosters[1][30].TeamNumber = static_cast<std::int16_t>(team + 1000);
  s.Rosters[1][30].Stats[1].Games = 0;
  WritePlayer(target, s.Rosters[1][29]);
  WritePlayer(target, s.Rosters[1][30]);
  // Both slots are at team + 1000; slot 29 has 3 replay games and is held, slot 30 has none and
  // may be reused.
  EXPECT_EQ(ImportRosterSlot(s, 1, team), 30);
  prompt.told.clear();
  // The first player goes into slot 30, after which the second finds the roster full, hence a
  // count of 1.
  EXPECT_EQ(import->Import({2, 3}, prompt).imported, 1);
  EXPECT_EQ(prompt.told.back(), "Roster is full! Players imported: 1 | Roster is full! Players imported: 1");
  LoadTeam(s, 1, team);
  EXPECT_EQ(s.Rosters[1][29].TeamNumber, team + 1000);
  EXPECT_EQ(s.Rosters[1][30].TeamNumber, team);
}

TEST_F(ImportFixture, ThirtyTwoThousandRecordsAreRefused) {
  auto import = Browsed();
  const fs::path players = ResolveInFolder(target.folder, "ZOPLAYER");
  // Stretches the file instead of creating players; the record count is worked out from the size,
  // so length alone makes the data base full.
  fs::resize_file(players, 32000 * kLen);  // the next record would be 32001
  EXPECT_EQ(import->Import({0}, prompt).imported, 0);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{"Data base is full! | Data base is full!"}));
  fs::resize_file(players, 31999 * kLen);  // 32000 is still taken
  EXPECT_EQ(import->Import({0}, prompt).imported, 1);
  EXPECT_EQ(PlayerRecords(target), 32000);
}

TEST(PlayerImportLines, LastNameFixAndAverages) {
  League league;
  league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  PlayerRecord p;
  p.PrimaryPosition = 5;
  p.FirstName = "Al";
  p.LastName = "Long Last Name Here!";
  p.LastName15 = "Short Last     ";
  p.SeasonYear = 2019;
  // Copied before the fix, so it still has the long name and can show when the fix must not be
  // applied.
  PlayerRecord kept = p;
  FixImportedLastName(p);
  EXPECT_EQ(p.LastName, "Short Last");
  kept.LongNameFixMarker = 11;
  FixImportedLastName(kept);
  EXPECT_EQ(kept.LastName, "Long Last Name Here!");
  PlayerRecord later = kept;
  // Puts the marker back to 0, so that only the season can be what keeps the long name: 2019 is
  // shortened, 2020 is not.
  later.LongNameFixMarker = 0;
  later.SeasonYear = 2020;
  FixImportedLastName(later);
  EXPECT_EQ(later.LastName, "Long Last Name Here!");

  // With no games the averages come out as 0.0 instead of dividing by zero.
  EXPECT_EQ(ImportPlayerLine(p, league), "C  Short Last, Al          0  0.0  0.0  0.0");
  p.Stats[0].Games = 4;
  p.Stats[0].Assists = 10;
  p.Stats[0].Rebounds = 41;
  p.Stats[0].FieldGoalsMade = 20;
  p.Stats[0].ThreesMade = 2;
  p.Stats[0].FreeThrowsMade = 9;
  // Over 4 games: 10 assists give 2.5, 41 rebounds give 10.25, shown as 10.3, so halves round up.
  // Points are 20 * 2 + 2 + 9 = 51, or 12.75, shown as 12.8; a three adds just one point because
  // it is already among the field goals made.
  EXPECT_EQ(ImportPlayerLine(p, league), "C  Short Last, Al          4  2.5 10.3 12.8");
}

// ---- a stop at any write: all of the command or none ----

std::vector<std::string> FileStates(const test::TestLeague& league) {
  std::vector<std::string> all;
  for (const char* f : {"ZOPLAYER", "ZOTEAMS", "ZOgameplan", "ZoDaily"}) {
    const std::string b = test::LeagueFileBytes(league, f);
    all.push_back(std::string(f) + ":" + std::to_string(b.size()) + ":" + std::to_string(std::hash<std::string>{}(b)));
  }
  return all;
}

TEST(TransactionsFaults, ReleaseAndImportStoppedAfterEveryWrite) {
  using Run = std::function<bool(Session&, RosterPrompt&, int team, const test::TestLeague& source,
                                 const CommitOptions&)>;
  struct Case {
    const char* name;
    std::deque<bool> answers;
    Run run;
    // Players are committed one by one, so an import of two can also stop cleanly with just the
    // first one in.
    int outcomes;  // the states a stop may leave: before, after (and in between for two players)
  } cases[] = {
      {"release after games", {true},
       [](Session& s, RosterPrompt& p, int t, const test::TestLeague&, const CommitOptions& o) {
         return ReleaseTransactionPlayer(s, p, 1, t, 2, o);
       }, 2},
      {"release without games", {true},
       [](Session& s, RosterPrompt& p, int t, const test::TestLeague&, const CommitOptions& o) {
         return ReleaseTransactionPlayer(s, p, 1, t, 3, o);
       }, 2},
      {"import of two", {},
       [](Session& s, RosterPrompt& p, int t, const test::TestLeague& source, const CommitOptions& o) {
         PlayerImport import(s, 1, t);
         import.Browse(source.leagueFolder);
         import.ChooseTeam(0);
         return import.Import({0, 1}, p, o).imported > 0;
       }, 3},
  };
  const test::TestLeague source = test::BuildTestLeague({.teams = 1, .seed = 3});
  for (const Case& c : cases) {
    const test::TestLeague league = test::BuildTestLeague({.teams = 2});
    const int team = league.teams[0];
    auto open = [&] {
      auto s = OpenSession(league);
      LoadTeam(*s, 1, team);
      return s;
    };
    {
      // Opening can itself change the files, so it is done once before the copy is taken;
      // otherwise those changes would look like the command's work. The inner block ends the
      // session before the folder is copied.
      auto s = open();  // the first opening's repairs, then slot 2 has played
      s->Rosters[1][2].Stats[1].Games = 3;
      WritePlayer(league, s->Rosters[1][2]);
    }
    // The copy sits beside the league folder, not inside it, because reset removes the whole
    // league folder before copying back.
    const fs::path kept = league.folder.parent_path() / (league.folder.filename().string() + "-kept");
    fs::copy(league.folder, kept, fs::copy_options::recursive);
    // Removing everything first also gets rid of files that a stopped run added, such as a pending
    // journal; copying over the top would leave them behind.
    auto reset = [&] {
      fs::remove_all(league.folder);
      fs::copy(kept, league.folder, fs::copy_options::recursive);
    };
    // The states a whole run passes through: before, after each player's commit.
    std::vector<std::vector<std::string>> states = {FileStates(league)};
    // Importing the first player alone produces the state between the two commits, which must
    // match the files byte for byte when the longer import stops there.
    if (c.outcomes == 3) {
      auto s = open();
      ScriptedPrompt prompt;
      PlayerImport import(*s, 1, team);
      import.Browse(source.leagueFolder);
      import.ChooseTeam(0);
      ASSERT_EQ(import.Import({0}, prompt, CommitOptions{.sync = false}).imported, 1);
      states.push_back(FileStates(league));
      reset();
    }
    {
      auto s = open();
      ScriptedPrompt prompt;
      prompt.answers = c.answers;
      ASSERT_TRUE(c.run(*s, prompt, team, source, CommitOptions{.sync = false})) << c.name;
      states.push_back(FileStates(league));
    }
    // If the command changed nothing, every stop would match a known state and the test would
    // prove nothing.
    ASSERT_NE(states.front(), states.back()) << c.name;
    int stops = 0;
    std::set<std::size_t> seen;
    // k is the number of writes allowed before the stop. It grows by one from a restored folder
    // each time, so every write gets its turn as the last one, until a run completes.
    for (long long k = 0;; ++k) {
      reset();
      auto s = open();
      ScriptedPrompt prompt;
      prompt.answers = c.answers;
      c.run(*s, prompt, team, source, CommitOptions{.sync = false, .stopAfterWrites = k});
      // A stop shows either as a journal still pending or as a message that the files could not be
      // changed. This has to be read before PrepareLeagueFolder, which brings the folder back to a
      // whole state.
      const bool stopped = CommitJournalPending(league.folder) ||
                           std::any_of(prompt.told.begin(), prompt.told.end(), [](const std::string& t) {
                             return t.find("could not be changed") != std::string::npos;
                           });
      PrepareLeagueFolder(league.folder);
      // Taken before the reader session is opened, so that nothing done by opening can hide or
      // cause a difference.
      const auto now = FileStates(league);
      const auto at = std::find(states.begin(), states.end(), now);
      EXPECT_NE(at, states.end()) << c.name << ": a half-made command after " << k << " writes";
      // Remembers which state was met, by its place in the list, for the check after the loop.
      if (at != states.end()) seen.insert(static_cast<std::size_t>(at - states.begin()));
      // The league as a reader finds it: every listed player's record is the team's.
      auto reader = OpenSession(league);
      LoadTeam(*reader, 1, team);
      for (const auto& row : TransactionsRoster(*reader, 1, team))
        EXPECT_EQ(ReadPlayer(league, reader->Rosters[1][row.slot].RecordNumber).TeamNumber, team) << c.name;
      if (!stopped) break;
      ++stops;
      // A bound for a command that keeps reporting a stop; without it the loop would not end.
      ASSERT_LT(k, 400) << c.name << ": the command never finished";
    }
    EXPECT_GE(stops, 3) << c.name;
    // Stops must have ended in every allowed state. If they all fell back to the state before, for
    // example, recovery from a journal that was already complete would not have been tested.
    EXPECT_EQ(seen.size(), states.size()) << c.name << ": not every state was met";
    fs::remove_all(kept);
  }
}

// ---- the window's model ----

TEST_F(TransactionsFixture, ModelOpensOnTheFirstTeamAndKeepsTheTeamAcrossCommands) {
  // This city sorts first, so the model must open on the other team, and a model that just kept
  // the fixture's loaded team would fail.
  s.league.TeamTable[At(other)].City = "Aardvark";
  TransactionsModel m(s, prompt);
  m.Open();
  ASSERT_GE(m.teamIndex(), 0);
  EXPECT_EQ(m.team(), other);
  EXPECT_EQ(m.frameCaption(), kSelectAPlayer);
  EXPECT_FALSE(m.playerCommandsEnabled());
  // Pick the team and a player; the panel edits reach the files with the next refresh.
  int index = 0;
  for (std::size_t i = 0; i < m.teams().size(); ++i)
    if (m.teams()[i].team == team) index = static_cast<int>(i);
  // The team list is sorted by city, so the team's position has to be looked up; it is not the
  // team number. ChoosePlayer likewise takes a position in the list, not a roster slot.
  m.ChooseTeam(index);
  m.ChoosePlayer(2);
  ASSERT_TRUE(m.playerCommandsEnabled());
  EXPECT_TRUE(m.datesEnabled());
  PlayerRecord& p = *m.SelectedPlayer();
  // Noted before the click below, which reads the team back from the files, so that the same
  // player can be recognised afterwards.
  const int record = p.RecordNumber;
  EXPECT_EQ(m.frameCaption(), Trim(Team().City));
  EXPECT_EQ(m.playerLabel(), " " + Trim(p.FirstName) + " " + Trim(p.LastName) + " Available Dates ");
  EditPreferredMinutes(p, "17");
  m.ActiveClicked(false);  // saves and reads back at once
  EXPECT_EQ(ReadPlayer(league, record).InactiveStatus, 99);
  // The edit to the minutes was in memory only; the click saves the whole record, so it reaches
  // the file together with the inactive mark.
  EXPECT_EQ(ReadPlayer(league, record).PreferredMinutes, 17);
  EXPECT_EQ(m.playerIndex(), 2) << "the same player is shown again";
  EXPECT_EQ(m.SelectedPlayer()->RecordNumber, record);
  // Release: the team stays, nothing is selected.
  prompt.answers = {true};
  m.Release();
  EXPECT_EQ(m.team(), team);
  EXPECT_EQ(m.selectedSlot(), 0);
  EXPECT_EQ(m.players().size(), 11u);
  // 12 players less the released one. He was also the one made inactive, so all 11 left are
  // active.
  EXPECT_EQ(m.rosterLabel(), "  " + Trim(Team().City) + "       Players: 11 (11 Active)  ");
  // The trade window may load other teams; the team shown before is shown again after it.
  m.ChoosePlayer(0);
  ASSERT_TRUE(m.BeginTrade());
  // Puts another team into block 1, as a trade may do. FinishTrade has to load the shown team
  // again, or the list would belong to one team and the block to the other.
  LoadTeam(s, 1, other);
  m.FinishTrade();
  EXPECT_EQ(m.team(), team);
  EXPECT_EQ(s.Rosters[1][1].TeamNumber == team || s.Rosters[1][1].TeamNumber == 0, true);
  // Exit saves the team shown first.
  m.ChoosePlayer(0);
  // Changes the block only; Exit is the one step after it that can bring the 9 into the file.
  EditPreferredMinutes(*m.SelectedPlayer(), "9");
  const int last = m.SelectedPlayer()->RecordNumber;
  m.Exit();
  EXPECT_EQ(ReadPlayer(league, last).PreferredMinutes, 9);
  EXPECT_TRUE(s.app.RebuildNews);
}

}  // namespace
