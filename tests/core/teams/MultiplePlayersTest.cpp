/*
 * Drives the release, delete and trade commands for several chosen roster players against a small
 * league on disk, with scripted answers standing in for the user. A session opens the league
 * folder, LoadTeam fills a roster block, and the command then works on slot numbers of that block.
 * Results are checked twice: in the session's own block, and on disk through ReadPlayer or a
 * second session, so a change made in memory alone does not pass for a saved one. The files are
 * the state these sessions share, and a session opened before a direct file write keeps its older
 * copy. The last test cuts the commands short at successive writes and expects the old files or
 * the finished ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CommitCaches.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "teams/MultiplePlayers.h"
#include "teams/RosterSession.h"
#include "ScriptedRosterPrompt.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Player records have one fixed length, so a file size divided by this gives a record count, and a
// test can cut the file in the middle of a record.
constexpr std::size_t kLen = PlayerRecord::kFileLength;
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

using ScriptedPrompt = test::ScriptedRosterPrompt;

fs::path PlayerFile(const test::TestLeague& league) { return ResolveInFolder(league.folder, "ZOPLAYER"); }

// Goes past the sessions to the file itself. Record numbers start at 1, so in a file of ten
// players the first appended one is record 11.
PlayerRecord ReadPlayer(const test::TestLeague& league, long long n) {
  RecordFile file(PlayerFile(league), kLen);
  return file.Read<PlayerRecord>(n);
}

// Writes the whole record at its own number, outside the commands' commits. A number one past the
// last record makes the file longer, which DestinationHolds relies on. Whatever else was changed
// in the passed record goes to disk with it.
void WritePlayer(const test::TestLeague& league, const PlayerRecord& p) {
  RecordFile file(PlayerFile(league), kLen);
  const auto bytes = EncodeRecord(p);
  file.WriteSlot(p.RecordNumber, bytes.data(), bytes.size());
}

// Builds a new session from the files at each call, which is why the tests also use it as an
// independent reader after a command has run.
std::unique_ptr<Session> OpenSession(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

// A league whose player file holds exactly the ten players of its one team.
struct MultipleFixture : ::testing::Test {
  // Members are initialised in the order they are declared: the league must exist before its team
  // number is taken and before the session opens its folder.
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 10});
  int team = league.teams[0];
  std::unique_ptr<Session> owned = OpenSession(league);
  Session& s = *owned;
  ScriptedPrompt prompt;

  void SetUp() override { LoadTeam(s, 1, team); }
  PlayerRecord& Slot(int slot) { return s.Rosters[1][slot]; }
  TeamRecord& Team() { return s.league.TeamTable[At(team)]; }
  // Sets the games in the loaded block and in the file, so that the two agree whichever one a
  // command looks at. A games count above zero is what makes the delete command refuse a player.
  void Played(int slot) {
    Slot(slot).Stats[1].Games = 4;
    WritePlayer(league, Slot(slot));
  }
  // The team as the next reader of the league finds it.
  TeamRecord SavedTeam() {
    auto reader = OpenSession(league);
    return reader->league.TeamTable[At(team)];
  }
};

TEST_F(MultipleFixture, ListKeepsTheRosterRowOrderAndOnlyTheTeamsPlayers) {
  Slot(4).TeamNumber = static_cast<std::int16_t>(team + 1000);  // released: not listed
  // The rows are asked for as 7, 4, 2, 31, 1. Slot 4 drops out because of its changed team number
  // and 31 lies past the thirty roster slots, which leaves 7, 2, 1 in the order given rather than
  // sorted.
  const auto items = MovePlayerItems(s, 1, team, {7, 4, 2, 31, 1});
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].slot, 7);
  EXPECT_EQ(items[1].slot, 2);
  EXPECT_EQ(items[2].slot, 1);
  const PlayerRecord& p = Slot(7);
  EXPECT_EQ(items[0].text,
            s.league.PositionAbbreviations[p.PrimaryPosition] + " " + Trim(p.FirstName) + " " + Trim(p.LastName));
}

TEST_F(MultipleFixture, TradeTeamsByCityWithTheCollegeDivisionSuffix) {
  const int other = league.teams[1];
  auto& a = s.league.TeamTable[At(team)];
  auto& b = s.league.TeamTable[At(other)];
  // Division numbers start at 1 while DivisionNames is indexed from 0, hence the check here and
  // the division - 1 below. A zero would index before the first name.
  const int division = s.league.Structure.TeamDivisions[At(other)];
  ASSERT_GE(division, 1);
  struct Case {
    const char* type;
    const char* division;
    std::string shown;
  } cases[] = {
      {"C", " Big East  ", "Bayside - Big East"}, {"C", "X", "Bayside  "}, {"C", "  ", "Bayside  "},
      {"P", "Big East", "Bayside  "},
  };
  // The suffix needs type "C" and a division name of more than one character: "X" and blanks give
  // none, nor does "Big East" under type "P". With a suffix both parts are trimmed; without one
  // the city keeps its stored padding, "Bayside  ".
  for (const Case& c : cases) {
    a.City = "Zenith";
    b.City = "Bayside  ";
    b.TeamType = c.type;
    s.league.RulesRecord.DivisionNames[At(division - 1)] = c.division;
    const auto items = TradeTeamItems(s);
    ASSERT_GE(items.size(), 3u);
    // The first entry is a heading that carries team 0, the same value the trade command refuses
    // as "no team chosen".
    EXPECT_EQ(items[0].team, 0);
    EXPECT_EQ(items[0].text, "Select A Trade Team");
    EXPECT_EQ(items[1].team, other) << "ordered by city";
    EXPECT_EQ(items[1].text, c.shown) << c.type << " '" << c.division << "'";
    EXPECT_EQ(items[2].team, team);
  }
  b.InLeague = 0;
  for (const auto& item : TradeTeamItems(s)) EXPECT_NE(item.team, other) << "a slot out of the league";
}

TEST(MultipleQuestions, OneAndSeveral) {
  EXPECT_EQ(ReleasePlayersQuestion(1), "Release 1 Player To The Free Agent Pool?");
  EXPECT_EQ(ReleasePlayersQuestion(3), "Release 3 Players To The Free Agent Pool?");
  EXPECT_EQ(DeletePlayersQuestion(1, false), "Delete 1 Player From The League Folder?");
  EXPECT_EQ(DeletePlayersQuestion(2, false), "Delete 2 Players From The League Folder?");
  // The flag selects the wording of the second question; the singular or plural still follows from
  // the count.
  EXPECT_EQ(DeletePlayersQuestion(1, true), "Please confirm. Delete 1 Player From The League Folder?");
  EXPECT_EQ(DeletePlayersQuestion(12, true), "Please confirm. Delete 12 Players From The League Folder?");
}

TEST(MultipleRelease, APlayedAndAnUnplayedPlayer) {
  for (bool shortByOne : {false, true}) {
    SCOPED_TRACE(shortByOne ? "last record one byte short" : "whole records");
    const test::TestLeague league = test::BuildTestLeague({.teams = 1, .playersPerTeam = 10});
    ASSERT_EQ(league.playerRecords, 10);
    const int team = league.teams[0];
    // One byte short, the file holds nine whole records and part of a tenth. The count has to be
    // rounded up: rounded down, the new copy would become record 10 and overwrite the last player
    // instead of becoming record 11.
    fs::resize_file(PlayerFile(league), 10 * kLen - (shortByOne ? 1 : 0));
    auto owned = OpenSession(league);
    Session& s = *owned;
    LoadTeam(s, 1, team);
    PlayerRecord& first = s.Rosters[1][2];
    first.Stats[1].Games = 4;
    WritePlayer(league, first);
    const int played = first.RecordNumber, fresh = s.Rosters[1][5].RecordNumber;
    // Set after the write above, so it exists in the block alone. The release has to clear it
    // there for the check below to hold.
    first.DepthChart[0] = 3;
    ScriptedPrompt prompt;
    prompt.answers = {true};
    ASSERT_TRUE(ReleaseMultiplePlayers(s, prompt, 1, team, {2, 5}));
    // The scripted prompt joins the texts of one message with " | ", so one entry stands for one
    // question, here a single question for both players.
    EXPECT_EQ(prompt.asked, (std::vector<std::string>{"Release 2 Players To The Free Agent Pool? | "
                                                      "Release 2 Players To The Free Agent Pool?"}));
    // The played one stays on the roster marked team + 1000; his copy is record 11, a free agent.
    EXPECT_EQ(first.TeamNumber, team + 1000);
    EXPECT_EQ(first.RecordNumber, played);
    EXPECT_EQ(first.DepthChart[0], 0);
    const PlayerRecord copy = ReadPlayer(league, 11);
    EXPECT_EQ(copy.TeamNumber, 999);
    EXPECT_EQ(copy.RecordNumber, 11);
    EXPECT_EQ(copy.LastName, first.LastName);
    EXPECT_EQ(ReadPlayer(league, played).TeamNumber, team + 1000) << "the team save is in the same commit";
    // The other's own record becomes the free agent.
    EXPECT_EQ(ReadPlayer(league, fresh).TeamNumber, 999);
    auto reader = OpenSession(league);
    const TeamRecord& saved = reader->league.TeamTable[At(team)];
    // Roster counts from 0 and slots from 1: slot 2 is Roster[1] and still names the played man,
    // while slot 5 is Roster[4] and has been emptied.
    EXPECT_EQ(saved.Roster[1], played);
    EXPECT_EQ(saved.Roster[4], 0);
    EXPECT_LE(fs::file_size(PlayerFile(league)), 11 * kLen) << "one record appended";
  }
}

// A player put into the block since its load gets the team's abbreviation as his original
// team, as the load fills it; one the load filled keeps his.
TEST_F(MultipleFixture, ReleaseFillsTheOriginalTeamAsTheLoadDoes) {
  // The leading blank shows that the abbreviation is trimmed and then padded again to three
  // characters: " AB" is stored as "AB ".
  Team().Abbreviation = " AB";
  Slot(1).OriginalTeamMarker = 0;
  Slot(1).OriginalTeam = "   ";
  // With this marker set the original team counts as filled in, so "XYZ" must survive the release
  // although the team's abbreviation differs.
  Slot(2).OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
  Slot(2).OriginalTeam = "XYZ";
  prompt.answers = {true};
  ASSERT_TRUE(ReleaseMultiplePlayers(s, prompt, 1, team, {1, 2}));
  const PlayerRecord fresh = ReadPlayer(league, Slot(1).RecordNumber), kept = ReadPlayer(league, Slot(2).RecordNumber);
  EXPECT_EQ(fresh.OriginalTeam, "AB ");
  EXPECT_EQ(fresh.OriginalTeamMarker, PlayerRecord::kOriginalTeamDone);
  EXPECT_EQ(kept.OriginalTeam, "XYZ");
}

TEST_F(MultipleFixture, NoChosenPlayersAndNoAnswersChangeNothing) {
  // Whole file contents are compared, so a write that touched some unrelated record would show up
  // too.
  const std::string before = test::LeagueFileBytes(league, "ZOPLAYER");
  const std::string teams = test::LeagueFileBytes(league, "ZOTEAMS");
  EXPECT_FALSE(ReleaseMultiplePlayers(s, prompt, 1, team, {}));
  EXPECT_FALSE(DeleteMultiplePlayers(s, prompt, 1, team, {}));
  EXPECT_EQ(prompt.told, (std::vector<std::string>{"No Players Selected! | No Players Selected!",
                                                   "No Players Selected! | No Players Selected!"}));
  // The delete asks twice, so it can be declined at the first question or, after one yes, at the
  // second. The release asks once and needs a single no.
  for (std::deque<bool> answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
    prompt = {};
    prompt.answers = answers;
    EXPECT_FALSE(DeleteMultiplePlayers(s, prompt, 1, team, {1, 3}));
    prompt.answers = {false};
    EXPECT_FALSE(ReleaseMultiplePlayers(s, prompt, 1, team, {1, 3}));
  }
  EXPECT_EQ(Slot(1).TeamNumber, team);
  EXPECT_EQ(Slot(3).TeamNumber, team);
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER"), before);
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS"), teams);
}

TEST_F(MultipleFixture, DeleteAsksTwiceAndKeepsAndNamesAPlayedPlayer) {
  Played(3);
  const int deleted = Slot(1).RecordNumber, kept = Slot(3).RecordNumber;
  // Two answers are enough for two chosen players because the questions concern the command as a
  // whole. The played man is taken out before the first one, so it says 1 player and not 2.
  prompt.answers = {true, true};
  ASSERT_TRUE(DeleteMultiplePlayers(s, prompt, 1, team, {1, 3}));
  const std::string named = RTrim(Slot(3).ShortName) + " has already played games and may not be deleted!";
  EXPECT_EQ(prompt.told, (std::vector<std::string>{named + " | " + named}));
  EXPECT_EQ(prompt.asked, (std::vector<std::string>{
                              "Delete 1 Player From The League Folder? | Delete 1 Player From The League Folder? | "
                              "critical",
                              "Please confirm. Delete 1 Player From The League Folder? | Please confirm. Delete 1 "
                              "Player From The League Folder? | critical"}));
  // A deleted player's record stays in the file with team number 0; the records after it keep
  // their numbers.
  EXPECT_EQ(ReadPlayer(league, deleted).TeamNumber, 0);
  EXPECT_EQ(ReadPlayer(league, kept).TeamNumber, team);
  EXPECT_EQ(Slot(3).TeamNumber, team);
  const TeamRecord saved = SavedTeam();
  EXPECT_EQ(saved.Roster[0], 0);
  EXPECT_EQ(saved.Roster[2], kept);
  // Only played players chosen: they are named, nothing is asked or deleted.
  Played(4);
  prompt = {};
  EXPECT_FALSE(DeleteMultiplePlayers(s, prompt, 1, team, {3, 4}));
  ASSERT_EQ(prompt.told.size(), 1u);
  // Just the part before the first " | " is compared. Two names are joined with a comma and the
  // verb turns to "have", where one name takes "has".
  EXPECT_EQ(prompt.told[0].substr(0, prompt.told[0].find(" | ")),
            RTrim(Slot(3).ShortName) + ", " + RTrim(Slot(4).ShortName) +
                " have already played games and may not be deleted!");
  EXPECT_TRUE(prompt.asked.empty());
}

// ---- Trade Players ----

// Team 1 of three in block 1; the roster-change warning was answered already.
struct TradeFixture : ::testing::Test {
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  int team = league.teams[0];
  int other = league.teams[1];
  std::unique_ptr<Session> owned = OpenSession(league);
  Session& s = *owned;
  ScriptedPrompt prompt;

  void SetUp() override {
    // Set in the session's memory, so that the warning does not use up a scripted answer or add an
    // entry to the questions the tests compare.
    s.league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(s.settings.EditionYear);
    s.SideTeams[1] = team;
    LoadTeam(s, 1, team);
  }
  PlayerRecord& Slot(int slot) { return s.Rosters[1][slot]; }
  std::string Name(int slot) { return RTrim(Slot(slot).ShortName); }
  std::string City(int t) { return RTrim(s.league.TeamTable[At(t)].City); }
  // Rounds up, so a partial last record counts as one: ten records less a byte still give 10, and
  // the next free number is 11.
  long long Records() { return static_cast<long long>((fs::file_size(PlayerFile(league)) + kLen - 1) / kLen); }
  // Takes the player, team and rules files together, so a refused trade can be shown to have left
  // the three of them as they were.
  std::vector<std::string> Files() {
    return {test::LeagueFileBytes(league, "ZOPLAYER"), test::LeagueFileBytes(league, "ZOTEAMS"),
            test::LeagueFileBytes(league, "ZORULES")};
  }
  // Fills the destination's roster to `own` players of its own (the rest of its slots empty).
  void DestinationHolds(int own) {
    auto setup = OpenSession(league);
    LoadTeam(*setup, 2, other);
    TeamRecord& t = setup->league.TeamTable[At(other)];
    for (int slot = 1; slot <= 30; ++slot) {
      if (slot > own) {
        t.Roster[At(slot - 1)] = 0;
        continue;
      }
      PlayerRecord p = setup->Rosters[2][1];
      // Records() is read again on each pass, after the previous write has made the file longer.
      // From N records the slots therefore get N + 1, N + 2 and so on, and no two share a record.
      p.RecordNumber = static_cast<std::int16_t>(Records() + 1);
      p.TeamNumber = static_cast<std::int16_t>(other);
      WritePlayer(league, p);
      t.Roster[At(slot - 1)] = p.RecordNumber;
    }
    SaveTeams(setup->league);
  }
};

TEST_F(TradeFixture, RefusalsTellWhyAndMoveNothing) {
  const auto before = Files();
  // The three refusals in turn: no destination, no players, and the team the players are already
  // on. None of them gets as far as a question.
  EXPECT_FALSE(TradeMultiplePlayers(s, prompt, 1, team, {2, 3}, 0));
  EXPECT_FALSE(TradeMultiplePlayers(s, prompt, 1, team, {}, other));
  EXPECT_FALSE(TradeMultiplePlayers(s, prompt, 1, team, {2, 3}, team));
  EXPECT_EQ(prompt.told, (std::vector<std::string>{
                             "You must select a team to trade these player(s) to! | "
                             "You must select a team to trade these player(s) to!",
                             "No Players Selected! | No Players Selected!",
                             "You must select a new team! | No team selected!"}));
  EXPECT_TRUE(prompt.asked.empty());
  prompt = {};
  // A no at the trade question has to leave the files and the block unchanged, which is checked
  // further down.
  prompt.answers = {false};
  EXPECT_FALSE(TradeMultiplePlayers(s, prompt, 1, team, {2, 3}, other));
  EXPECT_EQ(prompt.asked, (std::vector<std::string>{"Trade " + Name(2) + ", " + Name(3) + " to " + City(other) +
                                                    "? | Trade " + Name(2) + ", " + Name(3) + "? | critical"}));
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Slot(2).TeamNumber, team);
  // In a game session nothing saves the team: nothing is asked.
  s.game.GameSessionOpen = true;
  prompt = {};
  EXPECT_FALSE(TradeMultiplePlayers(s, prompt, 1, team, {2, 3}, other));
  EXPECT_TRUE(prompt.asked.empty());
}

// Three players, one who has played and keeps his statistics with the old team: each gets a
// new record on the destination, all of it in one commit.
TEST_F(TradeFixture, SeveralPlayersInOneCommit) {
  Slot(3).Stats[1].Games = 6;
  WritePlayer(league, Slot(3));
  const int r2 = Slot(2).RecordNumber, r3 = Slot(3).RecordNumber, r4 = Slot(4).RecordNumber;
  const std::string n2 = Name(2), n3 = Name(3), n4 = Name(4);
  const long long records = Records();
  Slot(2).DepthChart[0] = 2;
  // Yes to the trade, no to the reset. The reset question comes up just for slot 3, the one with
  // games played, so two answers serve three players.
  prompt.answers = {true, false};
  CommitCaches caches;
  ASSERT_TRUE(TradeMultiplePlayers(s, prompt, 1, team, {2, 3, 4}, other, CommitOptions{.caches = &caches}));
  EXPECT_EQ(caches.MarkedCommits(), 1u) << "every move and both saves in one commit";
  EXPECT_EQ(prompt.asked,
            (std::vector<std::string>{"Trade " + n2 + ", " + n3 + ", " + n4 + " to " + City(other) + "? | Trade " + n2 +
                                          ", " + n3 + ", " + n4 + "? | critical",
                                      "Reset statistics to zero with his new team? | Trade " + n3 + "?"}));
  EXPECT_TRUE(prompt.told.empty());
  // Each player gets an appended record, including those who never played, unlike a release, where
  // an unplayed man's own record becomes the free agent. The new records follow the chosen order:
  // slots 2, 3 and 4 become records + 1, + 2 and + 3.
  ASSERT_EQ(Records(), records + 3);
  const std::string names[] = {n2, n3, n4};
  for (int k = 0; k < 3; ++k) {
    const PlayerRecord moved = ReadPlayer(league, records + 1 + k);
    EXPECT_EQ(moved.TeamNumber, other) << k;
    EXPECT_EQ(moved.RecordNumber, records + 1 + k);
    EXPECT_EQ(RTrim(moved.ShortName), names[k]);
    EXPECT_EQ(moved.DepthChart[0], 0);
  }
  EXPECT_EQ(ReadPlayer(league, records + 2).Stats[1].Games, 6) << "no reset: he takes his games along";
  // The old records of the unplayed men go to team 0. The one who played keeps his, marked team +
  // 1000, and stays on the old roster to hold his statistics there.
  EXPECT_EQ(ReadPlayer(league, r2).TeamNumber, 0);
  EXPECT_EQ(ReadPlayer(league, r3).TeamNumber, team + 1000);
  EXPECT_EQ(ReadPlayer(league, r4).TeamNumber, 0);
  auto reader = OpenSession(league);
  const TeamRecord& source = reader->league.TeamTable[At(team)];
  EXPECT_EQ(source.Roster[1], 0);
  EXPECT_EQ(source.Roster[2], r3);
  EXPECT_EQ(source.Roster[3], 0);
  const TeamRecord& destination = reader->league.TeamTable[At(other)];
  // Numbers above the old record count can only come from this trade, so the filter leaves out the
  // destination's earlier players and keeps the roster order of the new ones.
  std::vector<long long> listed;
  for (std::int16_t r : destination.Roster)
    if (r > records) listed.push_back(r);
  EXPECT_EQ(listed, (std::vector<long long>{records + 1, records + 2, records + 3}));
  EXPECT_EQ(reader->league.RulesRecord.PlayerFileCheckedMarker, 0);
  EXPECT_EQ(s.SideTeams[1], team) << "the roster's block keeps its team";
}

// The destination has room for two: three chosen move none of them.
TEST_F(TradeFixture, WithoutRoomForAllNothingMoves) {
  // Twenty-eight of thirty slots are taken, leaving two: three players must be refused together,
  // and the same trade with two must go through.
  DestinationHolds(28);
  // This destroys the session that the fixture's s refers to. From here on the test must use
  // fresh, and not s or the helpers built on it: Slot, Name and City.
  owned = OpenSession(league);
  Session& fresh = *owned;
  fresh.league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(fresh.settings.EditionYear);
  LoadTeam(fresh, 1, team);
  // Taken after the league is opened and the team loaded, so that anything those steps write is
  // not blamed on the trade.
  const auto before = Files();
  const PlayerRecord kept = fresh.Rosters[1][2];
  const TeamRecord teamBefore = fresh.league.TeamTable[At(team)];
  // The trade is confirmed first and refused for lack of room afterwards, so a yes is needed to
  // reach the message.
  prompt.answers = {true};
  EXPECT_FALSE(TradeMultiplePlayers(fresh, prompt, 1, team, {2, 3, 4}, other));
  const std::string city = RTrim(fresh.league.TeamTable[At(other)].City);
  EXPECT_EQ(prompt.told, (std::vector<std::string>{city + " has a full roster! | " + city + " has a full roster!"}));
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(EncodeRecord(fresh.Rosters[1][2]), EncodeRecord(kept)) << "his plan is not cleared";
  EXPECT_EQ(fresh.league.TeamTable[At(team)].Roster, teamBefore.Roster);
  // Two fit.
  prompt = {};
  prompt.answers = {true};
  EXPECT_TRUE(TradeMultiplePlayers(fresh, prompt, 1, team, {2, 3}, other));
  EXPECT_TRUE(prompt.told.empty());
  EXPECT_EQ(fresh.Rosters[1][2].TeamNumber, 0);
}

// ---- a stop at any write: all of the command or none ----

int OtherTeam(const Session& s, int team) {
  // Picks the lowest-numbered other team in the league. With none it gives 0, which the trade
  // refuses, so a case built on it needs at least two teams.
  for (int t = 1; t <= 720; ++t)
    if (t != team && s.league.TeamTable[At(t)].InLeague == 1) return t;
  return 0;
}

// Reduces each file to its name, size and hash, which keeps comparisons and failure output short.
// The hash is comparable only within one run of the program, so these strings must not be stored
// as expected values.
std::vector<std::string> FileStates(const test::TestLeague& league) {
  std::vector<std::string> all;
  for (const char* f : {"ZOPLAYER", "ZOTEAMS", "ZORULES"}) {
    const std::string b = test::LeagueFileBytes(league, f);
    all.push_back(std::string(f) + ":" + std::to_string(b.size()) + ":" + std::to_string(std::hash<std::string>{}(b)));
  }
  return all;
}

// For each command it records the files before and after a full run, then repeats the command from
// the same start with the stop moved one write further each time. Once the folder has been
// prepared again, the files must match one of those two states.
TEST(MultipleFaults, ReleaseDeleteAndTradeStoppedAfterEveryWrite) {
  using Run = std::function<bool(Session&, RosterPrompt&, int team, const CommitOptions&)>;
  struct Case {
    const char* name;
    std::deque<bool> answers;
    Run run;
  } cases[] = {
      {"release", {true},
       [](Session& s, RosterPrompt& p, int t, const CommitOptions& o) {
         // Slot 2 has played and the others have not, so the release goes through both of its
         // ways: a copied record and a reused one.
         return ReleaseMultiplePlayers(s, p, 1, t, {2, 3, 4}, o);
       }},
      {"delete", {true, true},
       [](Session& s, RosterPrompt& p, int t, const CommitOptions& o) {
         // Leaves out slot 2, whose games would have him refused, so that three players really are
         // deleted.
         return DeleteMultiplePlayers(s, p, 1, t, {3, 4, 5}, o);
       }},
      {"trade", {true, false},
       [](Session& s, RosterPrompt& p, int t, const CommitOptions& o) {
         // Slot 2 has played, so this case also gets the reset question; that is what its second
         // answer, a no, is for.
         return TradeMultiplePlayers(s, p, 1, t, {2, 3, 4}, OtherTeam(s, t), o);
       }},
  };
  for (const Case& c : cases) {
    const test::TestLeague league = test::BuildTestLeague({.teams = 2});
    const int team = league.teams[0];
    // The warning edition is set again at each opening because it is held in memory alone and is
    // lost with the session.
    auto open = [&] {
      auto s = OpenSession(league);
      s->league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(s->settings.EditionYear);
      LoadTeam(*s, 1, team);
      return s;
    };
    {
      // Must come before the copy below is made: repairs done by a later opening would otherwise
      // change the files and look like a state that is neither before nor after.
      auto s = open();  // the first opening's repairs, then slot 2 has played
      s->Rosters[1][2].Stats[1].Games = 3;
      WritePlayer(league, s->Rosters[1][2]);
    }
    // The copy lies beside the league folder rather than in it, so emptying the league folder does
    // not remove it.
    const fs::path kept = league.folder.parent_path() / (league.folder.filename().string() + "-kept");
    fs::copy(league.folder, kept, fs::copy_options::recursive);
    auto reset = [&] {
      // The folder is removed first because a plain copy fails on files that already exist, and
      // because a journal left by the last stop must not reach the next attempt.
      fs::remove_all(league.folder);
      fs::copy(kept, league.folder, fs::copy_options::recursive);
    };
    std::vector<std::vector<std::string>> states = {FileStates(league)};
    {
      auto s = open();
      ScriptedPrompt prompt;
      prompt.answers = c.answers;
      // One commit for the whole command: a command split into a commit per player would stop
      // between two players below with every stop inside one commit.
      CommitCaches caches;
      ASSERT_TRUE(c.run(*s, prompt, team, CommitOptions{.sync = false, .caches = &caches})) << c.name;
      EXPECT_EQ(caches.MarkedCommits(), 1u) << c.name;
      states.push_back(FileStates(league));
    }
    // If the full run changed nothing, both states would be equal and the stops below would prove
    // nothing.
    ASSERT_NE(states.front(), states.back()) << c.name;
    int stops = 0;
    std::vector<bool> seen(states.size(), false);
    for (long long k = 0;; ++k) {
      reset();
      auto s = open();
      ScriptedPrompt prompt;
      prompt.answers = c.answers;
      // The result is not checked, since a stopped command may end either way. The stop is
      // recognised below by a pending journal or by the message that a file could not be changed.
      c.run(*s, prompt, team, CommitOptions{.sync = false, .stopAfterWrites = k});
      // Has to be read before the folder is prepared, because preparing it deals with a pending
      // journal and would hide that the command was stopped.
      const bool stopped = CommitJournalPending(league.folder) ||
                           std::any_of(prompt.told.begin(), prompt.told.end(), [](const std::string& t) {
                             return t.find("could not be changed") != std::string::npos;
                           });
      PrepareLeagueFolder(league.folder);
      const auto now = FileStates(league);
      const auto at = std::find(states.begin(), states.end(), now);
      EXPECT_NE(at, states.end()) << c.name << ": a half-made command after " << k << " writes";
      if (at != states.end()) seen[At(static_cast<int>(at - states.begin()))] = true;
      // Every player the team's roster names is the team's own or kept by it after playing.
      auto reader = OpenSession(league);
      // Goes beyond comparing files: the roster and the player records must also agree with each
      // other. Empty slots hold 0 and are skipped.
      for (std::int16_t record : reader->league.TeamTable[At(team)].Roster) {
        if (record <= 0) continue;
        const int number = ReadPlayer(league, record).TeamNumber;
        EXPECT_TRUE(number == team || number == team + 1000) << c.name << " record " << record << " after " << k;
      }
      // The first k that causes no stop ends the loop. That last run has already been checked like
      // the others, so it also counts towards the finished state.
      if (!stopped) break;
      ++stops;
      // The loop has no end of its own, so this limit turns a command that is stopped at every k
      // into a failure instead of a hang.
      ASSERT_LT(k, 400) << c.name << ": the command never finished";
    }
    // Shows that the stops took effect. If the option were ignored, the first pass would finish
    // the command and the loop would end with no stops counted.
    EXPECT_GE(stops, 3) << c.name;
    // Both states must have turned up: some stop fell back to the old files, and some run reached
    // the new ones.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; })) << c.name;
    fs::remove_all(kept);
  }
}

}  // namespace
