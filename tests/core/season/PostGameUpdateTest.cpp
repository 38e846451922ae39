// The post-game update on a league on disk: which files each kind of game writes, a stop at
// every write of its commit (and of the recovery), and a resumed finished game.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "session/Session.h"
#include "data/LeaderBoards.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/RecordsBookBytes.h"
#include "data/Top40Performances.h"
#include "session/GameAccess.h"
#include "data/ReportFile.h"
#include "season/BoxScore.h"
#include "season/PostGameUpdate.h"
#include "season/SavedGame.h"
#include "data/Schedule.h"
#include "support/HeadlessGame.h"
#include "ScheduleTestKit.h"
#include "../data/LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

const BoxSaveStamp kStamp{"11-20-2025", "2025 Edition 12-9-2025"};
const std::string kAllTimeBook = "<data>/ZORECORDS";

// Every file of the league folder by name, and the all-time book of the data root.
using Files = std::map<std::string, std::string>;

Files ReadFiles(const fs::path& folder) {
  Files files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && HoldsLeagueData(e.path())) files[e.path().filename().string()] = ReadWholeFile(e.path());
  const fs::path book = DataRoot() / kRecordsBookFile;
  if (fs::exists(book)) files[kAllTimeBook] = ReadWholeFile(book);
  return files;
}

void WriteFiles(const fs::path& folder, const Files& files) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && !files.contains(e.path().filename().string())) fs::remove(e.path());
  fs::remove(DataRoot() / kRecordsBookFile);
  for (const auto& [name, bytes] : files)
    test::WriteFileBytes(name == kAllTimeBook ? DataRoot() / kRecordsBookFile : folder / name, bytes);
}

std::set<std::string> Changed(const Files& before, const Files& after) {
  std::set<std::string> changed;
  for (const auto& [name, bytes] : after)
    if (!before.contains(name) || before.at(name) != bytes) changed.insert(name);
  for (const auto& [name, bytes] : before)
    if (!after.contains(name)) changed.insert(name);
  return changed;
}

// A seeded game between the test league's two teams, finished and ready for its update, and
// the session's tables as they stood after it, so each run can start from the same state.
struct FinishedGame {
  test::HeadlessGames games{{.teams = 2}, 0, 1};
  Session& s = games.session();
  fs::path folder = games.league().folder;
  std::unique_ptr<League> league;
  std::array<RosterBlock, 4> rosters;
  std::unique_ptr<Game> game;

  explicit FinishedGame(const char* mode = "L", bool scheduled = false) {
    LoadSchedule(s.league, s.rng());
    games.Play(5);
    Game& g = s.game;
    g.GameMode = mode;
    g.ScheduledGame = scheduled;
    g.SeasonMonth = 3;
    g.GameDay = 12;
    s.league.ScheduleIndex = scheduled ? 1 : 0;
    league = std::make_unique<League>(s.league);
    rosters = s.Rosters;
    game = std::make_unique<Game>(s.game);
  }
  void Reset() {
    s.league = *league;
    s.Rosters = rosters;
    s.game = *game;
    s.random = std::make_unique<SeededRandom>(7);
  }
  PostGameResult Update(const PostGameOptions& options) { return ProcessGameResults(s, options); }
};

PostGameOptions Options(long long stopAfter = -1) {
  PostGameOptions o;
  o.steps = DefaultPostGameSteps();
  o.stamp = kStamp;
  o.commit.sync = false;
  o.commit.stopAfterWrites = stopAfter;
  return o;
}

// A stand-in records-book step that raises one mark, so the book has something to write.
PostGameOptions WithBookStep(PostGameOptions o) {
  o.steps.UpdatePlayerRecords = [](Session& s, PostGameWork&) { s.league.RecordsBook(1, kGameScope).Values[0] += 1; };
  return o;
}

}  // namespace

TEST(PostGameUpdate, AnExhibitionWritesOnlyTheBoxScoreText) {
  FinishedGame f("E");
  const Files before = ReadFiles(f.folder);
  const PostGameResult r = f.Update(Options());
  EXPECT_EQ(r.status, PostGameResult::Status::Committed) << r.message;
  EXPECT_EQ(Changed(before, ReadFiles(f.folder)), std::set<std::string>{"ZPC.txt"});
  EXPECT_EQ(f.s.league.ScoresCount, f.league->ScoresCount);
}

TEST(PostGameUpdate, AnExhibitionLeavesNoGameNotes) {
  // No suspension is served, no game won or lost is counted and no highlight is kept: an
  // exhibition is a game outside the league's season.
  FinishedGame f("E");
  for (int side = 1; side <= 2; ++side) SidePlayer(f.s, side, 1).SuspensionGames = 2;
  std::map<std::pair<int, int>, int> decided;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {
      const PlayerRecord& p = SidePlayer(f.s, side, slot);
      decided[{side, slot}] = p.GamesWon + p.GamesLost;
    }
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  int played = 0;
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(SidePlayer(f.s, side, 1).SuspensionGames, 2);
    for (int slot = 1; slot <= 30; ++slot) {
      const PlayerRecord& p = SidePlayer(f.s, side, slot);
      played += p.Stats[2].Minutes > 0;
      EXPECT_EQ(p.GamesWon + p.GamesLost, (decided[{side, slot}])) << side << "/" << slot;
    }
  }
  EXPECT_GE(played, 10);
  EXPECT_TRUE(f.s.game.PendingHighlights.empty());

  // The same game as a league game serves the suspensions.
  FinishedGame league("L");
  SidePlayer(league.s, 1, 1).SuspensionGames = 2;
  ASSERT_EQ(league.Update(Options()).status, PostGameResult::Status::Committed);
  EXPECT_EQ(SidePlayer(league.s, 1, 1).SuspensionGames, 1);
}

TEST(PostGameUpdate, ALeagueGameWritesItsTeamsResultsAndBoxAndAScheduledOneItsSchedule) {
  for (bool scheduled : {false, true}) {
    FinishedGame f("L", scheduled);
    f.s.league.RulesRecord.ScoreTicker = 1;
    const Files before = ReadFiles(f.folder);
    const PostGameResult r = f.Update(Options());
    ASSERT_EQ(r.status, PostGameResult::Status::Committed) << r.message;
    const std::set<std::string> changed = Changed(before, ReadFiles(f.folder));
    SCOPED_TRACE(scheduled ? "scheduled" : "not scheduled");
    for (const char* file : {"ZPC.txt", "SCORES", "BOX1.BOX", "ZoTicker", "ZORECORDS", "ZoLeaders", "ZoTop40"})
      EXPECT_TRUE(changed.contains(file)) << file;
    EXPECT_EQ(changed.contains("Sked.skd"), scheduled);
    EXPECT_EQ(changed.contains("SKED"), scheduled);
    EXPECT_FALSE(changed.contains("ZoPlayoff"));
    EXPECT_FALSE(changed.contains(std::string(kCommitJournalName)));
    EXPECT_EQ(f.s.game.BoxFileName, "BOX1.BOX");
    EXPECT_EQ(f.s.league.ScoresCount, f.league->ScoresCount + 1);
    // The two teams and their players were saved: the files name the game's minutes.
    std::size_t teamFiles = 0;
    for (const std::string& name : changed)
      if (EqualsNoCase(name, "ZOTEAMS") || EqualsNoCase(name, "ZOPLAYER")) ++teamFiles;
    EXPECT_EQ(teamFiles, 2u);
    if (scheduled) { EXPECT_EQ(f.s.league.ScheduleTable[1].Status, "P"); }
    // The first result of an empty SCORES is record 1 and names BOX1.BOX, as the schedule
    // entry does; its won-lost texts count the game.
    ASSERT_EQ(fs::file_size(f.folder / "SCORES"), 200u);
    const auto result = ReadRecords<ScheduleGameRecord>(f.folder / "SCORES", 200, 0.5);
    EXPECT_EQ(Trim(result[0].BoxFileName), "BOX1.BOX");
    EXPECT_EQ(Trim(result[0].SavedDate), "11-20-2025");
    EXPECT_EQ(Trim(result[0].GameType), "R");
    const TeamRecord& visitor = f.s.league.TeamTable[static_cast<std::size_t>(f.s.SideTeams[1])];
    EXPECT_EQ(Trim(result[0].WinLossRecords[0]), std::to_string(visitor.Wins) + "-" + std::to_string(visitor.Losses));
    EXPECT_EQ(visitor.Wins + visitor.Losses,
              f.league->TeamTable[static_cast<std::size_t>(f.s.SideTeams[1])].Wins +
                  f.league->TeamTable[static_cast<std::size_t>(f.s.SideTeams[1])].Losses + 1);
    if (scheduled) {
      EXPECT_EQ(Trim(f.s.league.ScheduleTable[1].BoxFileName), "BOX1.BOX");
    }
  }
}

TEST(PostGameUpdate, APlayoffGameCountsInItsSeriesAndTheTop40ButInNoBookOrLeaderList) {
  FinishedGame f;
  Game& g = f.s.game;
  g.PlayoffGame = true;
  League& league = f.s.league;
  league.PlayoffBracket = 1;
  league.PlayoffSeries = 1;
  league.PlayoffRound = 1;
  league.Playoffs.WinsNeeded[1] = 4;
  league.Playoffs.RoadTeams[1][1] = static_cast<std::int16_t>(f.s.SideTeams[1]);
  league.Playoffs.HomeTeams[1][1] = static_cast<std::int16_t>(f.s.SideTeams[2]);
  League bookBefore = league;
  bookBefore.RecordsFolder = league.LeagueFolder;
  LoadRecords(bookBefore);
  const Files before = ReadFiles(f.folder);
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  const std::set<std::string> changed = Changed(before, ReadFiles(f.folder));
  for (const char* file : {"ZoPlayoff", "ZoTop40", "SCORES"}) EXPECT_TRUE(changed.contains(file)) << file;
  EXPECT_FALSE(changed.contains("ZoLeaders"));
  // The book is read and written back as it was: no mark of this game is in it.
  League after = league;
  after.RecordsFolder = league.LeagueFolder;
  LoadRecords(after);
  for (int c = 1; c <= kRecordCategories; ++c)
    for (int scope = kSeasonScope; scope <= kGameScope; ++scope) {
      ASSERT_EQ(after.RecordsBook(c, scope).Values, bookBefore.RecordsBook(c, scope).Values) << c;
      ASSERT_EQ(after.RecordsBook(c, scope).Holders, bookBefore.RecordsBook(c, scope).Holders) << c;
    }
  const int wins = league.Playoffs.HomeWins[1][1] + league.Playoffs.RoadWins[1][1];
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Trim(league.Playoffs.BoxFiles[1][1][1]), "BOX1.BOX");
}

// Only the book records a game entered a record in are written: the book on file must hold
// every one of them, whether the file was whole before or had to be made.
TEST(PostGameUpdate, TheBookOnFileHoldsEveryRecordTheGameEntered) {
  for (bool whole : {true, false}) {
    FinishedGame f;
    League& league = f.s.league;
    league.RulesRecord.RecordsInAllTimeBook = 0;
    League empty = league;
    empty.RecordsFolder = league.LeagueFolder;
    empty.RecordsBook.Clear();
    if (whole) SaveRecords(empty);
    else fs::remove(f.folder / kRecordsBookFile);
    ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
    League after = league;
    after.RecordsFolder = league.LeagueFolder;
    LoadRecords(after);
    int entered = 0;
    for (int c = 1; c <= kRecordCategories; ++c)
      for (int scope = kSeasonScope; scope <= kGameScope; ++scope) {
        ASSERT_EQ(after.RecordsBook(c, scope).Values, league.RecordsBook(c, scope).Values) << c << " " << whole;
        ASSERT_EQ(after.RecordsBook(c, scope).Holders, league.RecordsBook(c, scope).Holders) << c << " " << whole;
        if (after.RecordsBook(c, scope).Values != empty.RecordsBook(c, scope).Values) ++entered;
      }
    // Player and team categories of both scopes took the game's figures.
    EXPECT_GT(entered, 4) << whole;
  }
}

// Games in a row on the books they left: the season marks the game's players and teams hold
// grow in place (their values alone change), or move past a rival just above them (their texts
// move too). Each book on file must be its whole table encoded, and the bytes the table keeps
// for the next game must be the file's.
TEST(PostGameUpdate, BookRecordsWrittenInPartLeaveTheWholeBookOnFile) {
  struct Case {
    const char* what;
    bool allTime;
    const char* rival;  // set above every season holder after the first game; null: none
  } cases[] = {
      {"marks raised in place", false, nullptr},
      {"marks raised in place, both books", true, nullptr},
      {"marks passing a rival", false, "Rival"},
      {"marks passing a rival with a text beyond ASCII", true, "Riv\xc3\xa1l \xe2\x82\xac"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FinishedGame f;
    League& league = f.s.league;
    league.RulesRecord.RecordsInAllTimeBook = c.allTime ? 1 : 0;
    League empty = league;
    empty.RecordsBook.Clear();
    for (const std::string& folder : {league.LeagueFolder, AllTimeRecordsFolder()}) {
      empty.RecordsFolder = folder;
      SaveRecords(empty);
    }
    const auto check = [&](const char* when) {
      SCOPED_TRACE(when);
      const std::pair<const RecordsBookTable*, fs::path> books[] = {{&league.RecordsBook, f.folder / kRecordsBookFile},
                                                                    {&league.OtherRecordsBook, DataRoot() / kRecordsBookFile}};
      for (const auto& [table, path] : books) {
        if (table == &league.OtherRecordsBook && !c.allTime) continue;
        League whole = league;
        whole.RecordsBook = *table;
        const std::vector<std::uint8_t> bytes = RecordsBookBytes(whole);
        const std::string onFile = ReadWholeFile(path);
        ASSERT_EQ(onFile, std::string(bytes.begin(), bytes.end())) << path;
        EXPECT_EQ(table->Source(), onFile) << path;
      }
    };
    ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
    check("the first game");
    if (c.rival) {
      // A rival one above each season holder of the league book, on the disk as another
      // program would leave it: the book is read again.
      League edited = league;
      edited.RecordsFolder = league.LeagueFolder;
      for (int category = 1; category <= kRecordCategories; ++category) {
        RecordsBookRecord& e = edited.RecordsBook(category, kSeasonScope);
        if (e.Values[0] <= 0) continue;
        for (std::size_t k = 4; k >= 1; --k) {
          e.Values[k] = e.Values[k - 1];
          e.Holders[k] = e.Holders[k - 1];
          e.Teams[k] = e.Teams[k - 1];
          e.Opponents[k] = e.Opponents[k - 1];
          e.Dates[k] = e.Dates[k - 1];
        }
        e.Values[0] = static_cast<std::int16_t>(e.Values[1] + 1);
        e.Holders[0] = FixedText(c.rival, 20);
        e.Teams[0] = "XX ";
        e.Opponents[0] = "YY ";
        e.Dates[0] = FixedText("1999", 12);
      }
      SaveRecords(edited);
    }
    const std::string first = ReadWholeFile(f.folder / kRecordsBookFile);
    for (const char* when : {"the second game", "the third game"}) {
      // The same game counted again on the blocks and teams it left: its season totals grow.
      f.s.game = *f.game;
      ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
      check(when);
    }
    EXPECT_NE(ReadWholeFile(f.folder / kRecordsBookFile), first);
    fs::remove(DataRoot() / kRecordsBookFile);
  }
}

// The update keeps both books decoded from one game to the next; a book changed on the disk in
// between (emptied here, as a reset does) must be read again, or the old marks come back.
TEST(PostGameUpdate, ABookChangedOnDiskBetweenGamesIsReadAgain) {
  FinishedGame f;
  League& league = f.s.league;
  league.RulesRecord.RecordsInAllTimeBook = 1;
  League empty = league;
  empty.RecordsBook.Clear();
  const auto emptyBooks = [&] {
    for (const std::string& folder : {league.LeagueFolder, AllTimeRecordsFolder()}) {
      empty.RecordsFolder = folder;
      SaveRecords(empty);
    }
  };
  const auto books = [&] {
    return std::pair{ReadWholeFile(f.folder / kRecordsBookFile), ReadWholeFile(DataRoot() / kRecordsBookFile)};
  };
  const auto again = [&] {
    f.s.game = *f.game;
    f.s.Rosters = f.rosters;
    league.TeamTable = f.league->TeamTable;
  };
  emptyBooks();
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  const auto once = books();
  const std::vector<std::uint8_t> blank = RecordsBookBytes(empty);
  ASSERT_NE(once.first, std::string(blank.begin(), blank.end()));
  ASSERT_NE(once.second, std::string(blank.begin(), blank.end()));

  // The same game counted again on the books it left: its single-game marks are entered twice.
  again();
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  EXPECT_NE(books().first, once.first);
  EXPECT_NE(books().second, once.second);

  // On emptied books it leaves what it left the first time.
  emptyBooks();
  again();
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  EXPECT_EQ(books().first, once.first);
  EXPECT_EQ(books().second, once.second);

  // Emptied in place after a game (the same files, the same lengths), as another program might:
  // the books kept decoded since that game's commit are stale and read again.
  again();
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  ASSERT_NE(books().first, once.first);
  for (const fs::path& book : {f.folder / kRecordsBookFile, DataRoot() / kRecordsBookFile}) {
    ASSERT_EQ(fs::file_size(book), blank.size());
    std::fstream out(book, std::ios::in | std::ios::out | std::ios::binary);
    out.write(reinterpret_cast<const char*>(blank.data()), static_cast<std::streamsize>(blank.size()));
  }
  again();
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  EXPECT_EQ(books().first, once.first);
  EXPECT_EQ(books().second, once.second);
  fs::remove(DataRoot() / kRecordsBookFile);
}

// After a game's own commit the kept books and lists carry the stamps of their files as that
// commit left them (taken where the commit wrote them): the next game finds them unchanged and
// reads nothing, while any later change of a file shows in its stamp (the tests above).
TEST(PostGameUpdate, TheKeptBooksAndListsCarryTheStampsTheirFilesHaveAfterTheCommit) {
  FinishedGame f;
  League& league = f.s.league;
  league.RulesRecord.RecordsInAllTimeBook = 1;
  for (const char* when : {"the first game", "the second game"}) {
    f.s.game = *f.game;
    f.s.Rosters = f.rosters;
    league.TeamTable = f.league->TeamTable;
    ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed) << when;
    EXPECT_TRUE(league.RecordsBook.MirrorsFile(FileStampOf(f.folder / kRecordsBookFile))) << when;
    EXPECT_TRUE(league.OtherRecordsBook.MirrorsFile(FileStampOf(DataRoot() / kRecordsBookFile))) << when;
    EXPECT_EQ(league.LeadersPlanned.stamp, FileStampOf(f.folder / kLeaderBoardsFile)) << when;
    EXPECT_EQ(league.Top40Planned.stamp, FileStampOf(f.folder / kTop40File)) << when;
  }
  fs::remove(DataRoot() / kRecordsBookFile);
}

// The leader lists and the top 40 keep their files' bytes after a game's own commit, with the
// files' stamps: lists rewritten in place by another program before the next game are read again,
// so the next game leaves what it leaves when nothing was kept.
TEST(PostGameUpdate, ListsChangedOnDiskBetweenGamesAreReadAgain) {
  const auto lists = [](bool keep) {
    FinishedGame f;
    EXPECT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
    EXPECT_TRUE(f.s.league.LeadersPlanned.stamp);
    EXPECT_TRUE(f.s.league.Top40Planned.stamp);
    LeaderBoardRecord leaders = LoadLeaderBoards(f.s.league.LeagueFolder);
    Top40Record top = LoadTop40Performances(f.s.league.LeagueFolder);
    // A first place nobody of this game reaches, in place of the game's best, written over each
    // file in place.
    const std::size_t first = LeaderBoardRecord::Index(1, 1), best = Top40Record::Index(1, 1);
    leaders.Names[first] = "Elsewhere";
    leaders.Teams[first] = "XXX";
    leaders.Values[first] = 9999;
    top.PlayerNames[best] = "Elsewhere";
    top.Values[best] = 999;
    for (const auto& [file, bytes] : {std::pair{kLeaderBoardsFile, LeaderBoardsBytes(leaders)},
                                      std::pair{kTop40File, Top40PerformancesBytes(top)}}) {
      EXPECT_EQ(fs::file_size(f.folder / file), bytes.size()) << file;
      std::fstream out(f.folder / file, std::ios::in | std::ios::out | std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    if (!keep) f.s.league.LeadersPlanned = f.s.league.Top40Planned = {};
    f.s.game = *f.game;
    f.s.Rosters = f.rosters;
    f.s.league.TeamTable = f.league->TeamTable;
    EXPECT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
    EXPECT_EQ(Trim(LoadLeaderBoards(f.s.league.LeagueFolder).Names[first]), "Elsewhere");
    return std::pair{ReadWholeFile(f.folder / kLeaderBoardsFile), ReadWholeFile(f.folder / kTop40File)};
  };
  const auto kept = lists(true), fresh = lists(false);
  EXPECT_TRUE(kept.first == fresh.first) << "the leader lists";
  EXPECT_TRUE(kept.second == fresh.second) << "the top 40";
}

TEST(PostGameUpdate, TheAllTimeBookIsWrittenOnlyWhenTheRulesAskForIt) {
  for (int allTime : {0, 1}) {
    FinishedGame f;
    f.s.league.RulesRecord.RecordsInAllTimeBook = static_cast<std::uint8_t>(allTime);
    const Files before = ReadFiles(f.folder);
    ASSERT_EQ(f.Update(WithBookStep(Options())).status, PostGameResult::Status::Committed);
    const std::set<std::string> changed = Changed(before, ReadFiles(f.folder));
    EXPECT_TRUE(changed.contains("ZORECORDS"));
    EXPECT_EQ(changed.contains(kAllTimeBook), allTime == 1);
    fs::remove(DataRoot() / kRecordsBookFile);
  }
}

TEST(PostGameUpdate, AChampionshipGameCountsNoFiguresButKeepsItsResult) {
  FinishedGame f("L", true);
  f.s.league.ScheduleTable[1].GameType = "C";
  f.s.game.GameSessionOpen = true;
  const Files before = ReadFiles(f.folder);
  const auto team = static_cast<std::size_t>(f.s.SideTeams[1]);
  const StatLine seasonBefore = f.s.league.TeamTable[team].Stats[0];
  const StatLine playerBefore = f.s.Rosters[1][1].Stats[1];
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  const std::set<std::string> changed = Changed(before, ReadFiles(f.folder));
  EXPECT_TRUE(changed.contains("SCORES"));
  EXPECT_TRUE(changed.contains("BOX1.BOX"));
  EXPECT_TRUE(changed.contains("Sked.skd"));
  for (const std::string& name : changed)
    EXPECT_FALSE(EqualsNoCase(name, "ZOPLAYER") || EqualsNoCase(name, "ZOTEAMS")) << name;
  for (const char* file : {"ZORECORDS", "ZoLeaders", "ZoTop40"}) EXPECT_FALSE(changed.contains(file)) << file;
  // Nothing of it stays in memory for a later save either.
  EXPECT_EQ(f.s.league.TeamTable[team].Stats[0].FieldGoalsMade, seasonBefore.FieldGoalsMade);
  EXPECT_EQ(f.s.Rosters[1][1].Stats[1].Minutes, playerBefore.Minutes);
  EXPECT_EQ(f.s.Rosters[1][1].Stats[1].Games, playerBefore.Games);
}

// Leaves the finished journal of a commit longer than a game's (the team file written over with
// its own bytes), for the game's commit to write its journal over; its inode.
static ino_t LeaveALongerFinishedJournal(const fs::path& folder) {
  const std::string teams = ReadWholeFile(folder / "ZOTEAMS");
  LeagueCommit c(folder, {.sync = false});
  c.Write("ZOTEAMS", 0, reinterpret_cast<const std::uint8_t*>(teams.data()), teams.size());
  c.Commit();
  struct stat st {};
  EXPECT_EQ(::stat((folder / kCommitJournalName).c_str(), &st), 0);
  EXPECT_GT(st.st_size, 500000);
  return st.st_ino;
}

// A stop after k writes of the commit, then a stop after k writes of the recovery, then the
// recovery whole: the league's files are all as before the game or all as after it. Each
// commit writes its journal over the longer finished one of a commit before it.
TEST(PostGameUpdate, AStopAtAnyWriteLeavesTheFilesAllBeforeOrAllAfter) {
  FinishedGame f("L", true);
  f.s.league.RulesRecord.ScoreTicker = 1;
  f.s.league.RulesRecord.RecordsInAllTimeBook = 1;
  f.game = std::make_unique<Game>(f.s.game);
  *f.league = f.s.league;
  // A saved game of this game, which the commit removes.
  const SavedGameName saved = SavedGameBaseName(f.s, "", "11-19-2025");
  ASSERT_EQ(saved.Problem, "");
  test::WriteFileBytes(f.folder / (saved.BaseName + ".HAL"), "box");
  test::WriteFileBytes(f.folder / (saved.BaseName + ".Ha2"), "events");

  const Files before = ReadFiles(f.folder);
  f.Reset();
  ASSERT_EQ(f.Update(WithBookStep(Options())).status, PostGameResult::Status::Committed);
  const Files after = ReadFiles(f.folder);
  ASSERT_FALSE(after.contains(saved.BaseName + ".HAL"));
  ASSERT_TRUE(after.contains(kAllTimeBook));

  int stops = 0;
  // The stops before the journal's mark (the staged film, the journal) leave the files as
  // before; every later one as after.
  long long firstAfter = -1;
  for (long long k = 0;; ++k) {
    WriteFiles(f.folder, before);
    const ino_t longer = LeaveALongerFinishedJournal(f.folder);
    f.Reset();
    try {
      const PostGameResult r = f.Update(WithBookStep(Options(k)));
      ASSERT_EQ(r.status, PostGameResult::Status::Committed) << r.message;
      EXPECT_EQ(ReadFiles(f.folder), after);
      struct stat st {};
      EXPECT_EQ(::stat((f.folder / kCommitJournalName).c_str(), &st), 0);
      EXPECT_EQ(st.st_ino, longer);
      break;
    } catch (const CommitInterrupted&) {
      ++stops;
    }
    try {
      FinishLeagueCommit(f.folder, {.sync = false, .stopAfterWrites = k});
    } catch (const CommitInterrupted&) {
    }
    PrepareLeagueFolder(f.folder, {.sync = false});
    const Files now = ReadFiles(f.folder);
    const bool asBefore = now == before, asAfter = now == after;
    EXPECT_TRUE(asBefore || asAfter) << "stopped after " << k << " writes: "
                                     << testing::PrintToString(Changed(before, now));
    if (asAfter && firstAfter < 0) firstAfter = k;
    EXPECT_EQ(asBefore, firstAfter < 0) << "stopped after " << k << " writes";
  }
  EXPECT_GE(firstAfter, 2);  // the staged film at least, then the journal
  EXPECT_GT(stops, 20);  // every team, player, schedule, result, box and log write was a stop
}

TEST(PostGameUpdate, AResumedFinishedGameCountsOnce) {
  FinishedGame f("L", true);
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  const Files once = ReadFiles(f.folder);
  const League counted = f.s.league;

  // Resuming a saved game of it plays it to the end again; its entry is played already.
  const SavedGameName saved = SavedGameBaseName(f.s, " Previous Play", "11-21-2025");
  test::WriteFileBytes(f.folder / (saved.BaseName + ".HAL"), "box");
  test::WriteFileBytes(f.folder / (saved.BaseName + ".Ha3"), "tallies");
  f.s.Rosters = f.rosters;
  f.s.game = *f.game;
  const PostGameResult again = f.Update(Options());
  EXPECT_EQ(again.status, PostGameResult::Status::NothingToDo);
  EXPECT_EQ(again.message, "This game was counted before; its results were not counted again.");
  EXPECT_EQ(ReadFiles(f.folder), once);  // the saved game is gone, nothing else changed
  EXPECT_EQ(f.s.league.ScoresCount, counted.ScoresCount);
  EXPECT_EQ(f.s.league.TeamTable[static_cast<std::size_t>(f.s.SideTeams[2])].Stats[0].Games,
            counted.TeamTable[static_cast<std::size_t>(f.s.SideTeams[2])].Stats[0].Games);
}

TEST(PostGameUpdate, AFailedCommitCountsNothingInMemory) {
  FinishedGame f;
  // The journal's name is taken by a folder (in place of the finished journal the games played
  // before left): the commit is refused before its mark.
  fs::remove(f.folder / std::string(kCommitJournalName));
  fs::create_directories(f.folder / std::string(kCommitJournalName));
  const Files before = ReadFiles(f.folder);
  const auto team = static_cast<std::size_t>(f.s.SideTeams[1]);
  const StatLine playerBefore = f.s.Rosters[1][1].Stats[1];
  const TeamRecord teamBefore = f.s.league.TeamTable[team];
  const PostGameResult r = f.Update(Options());
  ASSERT_EQ(r.status, PostGameResult::Status::Failed) << r.message;
  EXPECT_TRUE(r.message.starts_with("The game's results were not saved: Cannot write the save journal")) << r.message;
  EXPECT_EQ(f.s.box.Log.back(), r.message);
  EXPECT_EQ(ReadFiles(f.folder), before);
  EXPECT_EQ(f.s.Rosters[1][1].Stats[1].Minutes, playerBefore.Minutes);
  EXPECT_EQ(f.s.Rosters[1][1].Stats[1].Games, playerBefore.Games);
  EXPECT_EQ(f.s.league.TeamTable[team].Stats[0].FieldGoalsMade, teamBefore.Stats[0].FieldGoalsMade);
  EXPECT_EQ(f.s.league.TeamTable[team].TeamTurnovers, teamBefore.TeamTurnovers);
  EXPECT_EQ(f.s.league.ScoresCount, f.league->ScoresCount);
  EXPECT_FALSE(f.s.game.TeamTotalsPosted);

  // Once the folder is free the same game is counted whole.
  fs::remove_all(f.folder / std::string(kCommitJournalName));
  ASSERT_EQ(f.Update(Options()).status, PostGameResult::Status::Committed);
  EXPECT_EQ(f.s.league.ScoresCount, f.league->ScoresCount + 1);
  EXPECT_GT(f.s.Rosters[1][1].Stats[1].Games, playerBefore.Games);
}

namespace {
// Every player record of roster blocks 1 and 2 as it would go on file.
std::vector<std::vector<std::uint8_t>> SideRecords(const Session& s) {
  std::vector<std::vector<std::uint8_t>> records;
  for (int side = 1; side <= 2; ++side)
    for (const PlayerRecord& p : s.Rosters[static_cast<std::size_t>(side)].Players) records.push_back(EncodeRecord(p));
  return records;
}
}  // namespace

// The update keeps its copy of the rosters between games: each failed update puts back the
// rosters it found itself, not those an update before it copied.
TEST(PostGameUpdate, EachFailedCommitPutsBackTheRostersItFound) {
  FinishedGame f;
  fs::remove(f.folder / std::string(kCommitJournalName));
  fs::create_directories(f.folder / std::string(kCommitJournalName));
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    f.s.game = *f.game;
    // Each round the rosters hold other figures and texts before the update.
    PlayerRecord& p = f.s.Rosters[static_cast<std::size_t>(round % 2 + 1)][round];
    p.Stats[1].Minutes = static_cast<std::int16_t>(p.Stats[1].Minutes + 11 * round);
    p.Nickname = "Round " + std::to_string(round) + " nickname, long";
    f.s.Rosters[2].DailyRecords[3].InactiveDates[1] = static_cast<std::int16_t>(round);
    const auto before = SideRecords(f.s);
    const DailyRecord dailyBefore = f.s.Rosters[2].DailyRecords[3];
    const PostGameResult r = f.Update(Options());
    ASSERT_EQ(r.status, PostGameResult::Status::Failed) << r.message;
    EXPECT_EQ(SideRecords(f.s), before);
    EXPECT_EQ(EncodeRecord(f.s.Rosters[2].DailyRecords[3]), EncodeRecord(dailyBefore));
  }
}

namespace {
// What an update leaves: its status and notes, the league's files, the session's two blocks
// (players and daily records), the two teams and the game's team lines.
struct UpdateOutcome {
  PostGameResult::Status status = PostGameResult::Status::Committed;
  std::vector<std::string> notes, log;
  Files files;
  std::vector<std::vector<std::uint8_t>> records;
  bool operator==(const UpdateOutcome&) const = default;
};

UpdateOutcome OutcomeOf(FinishedGame& f, const PostGameResult& r) {
  UpdateOutcome o;
  o.status = r.status;
  o.notes = r.notes;
  // Without the league folder's name, which each way's league has its own of.
  for (std::string line : f.s.box.Log) {
    for (std::size_t at; (at = line.find(f.folder.string())) != std::string::npos;) line.erase(at, f.folder.string().size());
    o.log.push_back(std::move(line));
  }
  o.files = ReadFiles(f.folder);
  o.records = SideRecords(f.s);
  for (int side = 1; side <= 2; ++side) {
    for (const DailyRecord& d : f.s.Rosters[static_cast<std::size_t>(side)].DailyRecords) o.records.push_back(EncodeRecord(d));
    o.records.push_back(EncodeRecord(SideTeam(f.s, side)));
    const TeamGameLine& line = f.s.game.Side(side).TeamGameStatLines;
    o.records.push_back({static_cast<std::uint8_t>(line.Rebounds), static_cast<std::uint8_t>(line.Assists),
                         static_cast<std::uint8_t>(line.FieldGoalsMade), static_cast<std::uint8_t>(f.s.game.TeamTotalsPosted)});
  }
  return o;
}
}  // namespace

// A season run counts a game's own figures on the thread that played it, right after its box
// score text (`RunGameLocalSteps`), and the update given them (`PostGameOptions::local`) does
// the rest: the same files, notes (in the update's order: counters held in the notes pass, the
// team totals, the players' season figures, the standings and the rotation plans) and session as the update that
// takes only the text, and as the update alone (the text aside); a failed commit puts back the blocks and teams
// the steps found, and an entry counted before counts none of their figures.
TEST(PostGameUpdate, TheGamesOwnStepsRunWhereItWasPlayedCountWhatTheUpdateCountsItself) {
  enum class Case { Counted, FailedCommit, CountedBefore };
  enum class Way { Alone, TextBefore, StepsBefore };
  for (const Case c : {Case::Counted, Case::FailedCommit, Case::CountedBefore}) {
    SCOPED_TRACE(static_cast<int>(c));
    std::map<Way, UpdateOutcome> outcomes;
    for (const Way way : {Way::Alone, Way::TextBefore, Way::StepsBefore}) {
      FinishedGame f("L", true);
      f.s.league.RulesRecord.ScoreTicker = 1;
      fs::remove(DataRoot() / kRecordsBookFile);  // each way starts the all-time book afresh
      // Counters at the top of their fields, so each step that counts one notes it.
      TeamRecord& visitor = SideTeam(f.s, 1);
      visitor.TeamTurnovers = std::numeric_limits<decltype(visitor.TeamTurnovers)>::max();
      visitor.Wins = std::numeric_limits<decltype(visitor.Wins)>::max();
      visitor.Losses = std::numeric_limits<decltype(visitor.Losses)>::max();
      for (PlayerRecord& p : f.s.Rosters[1].Players) p.Stats[1].Minutes = std::numeric_limits<std::int16_t>::max();
      for (PlayerRecord& p : f.s.Rosters[2].Players) {
        p.WinLossMarker = PlayerRecord::kWinLossDone;
        p.GamesWon = p.GamesLost = std::numeric_limits<decltype(p.GamesWon)>::max();
      }
      // A plan entry past its byte: the plan copied into the player's record changes, held.
      f.s.game.Player(1, 1).GameRotationGrids[1][1] = 300;
      if (c == Case::FailedCommit) {
        fs::remove(f.folder / std::string(kCommitJournalName));
        fs::create_directories(f.folder / std::string(kCommitJournalName));
      }
      PostGameOptions o = Options();
      std::string report;
      PostGameLocal local;
      if (way != Way::Alone) {
        f.s.game.GameResultsProcessed = false;
        report = ReportFileBytes(BoxScoreLines(f.s, kStamp.Date));
        o.reportBytes = &report;
      }
      if (way == Way::StepsBefore) {
        RunGameLocalSteps(f.s, local);
        ASSERT_TRUE(local.built);
        o.local = &local;
      }
      if (c == Case::CountedBefore) f.s.league.ScheduleTable.at(1).Status = "P";
      const PostGameResult r = f.Update(o);
      outcomes[way] = OutcomeOf(f, r);
    }
    const UpdateOutcome& steps = outcomes[Way::StepsBefore];
    EXPECT_EQ(steps.status, c == Case::Counted         ? PostGameResult::Status::Committed
                            : c == Case::FailedCommit ? PostGameResult::Status::Failed
                                                      : PostGameResult::Status::NothingToDo);
    if (c == Case::Counted) { EXPECT_GE(steps.notes.size(), 4u); }
    EXPECT_EQ(steps.notes, outcomes[Way::TextBefore].notes);
    EXPECT_EQ(steps.log, outcomes[Way::TextBefore].log);
    EXPECT_EQ(Changed(steps.files, outcomes[Way::TextBefore].files), std::set<std::string>{});
    EXPECT_TRUE(steps.records == outcomes[Way::TextBefore].records);
    if (c == Case::Counted) {
      // The text built before the update differs from its own in this game's figures alone.
      const std::set<std::string> text{"BOX1.BOX", std::string(kReportFileName)};
      EXPECT_EQ(Changed(steps.files, outcomes[Way::Alone].files), text);
      EXPECT_TRUE(steps.records == outcomes[Way::Alone].records);
    }
  }
}

// The schedule saved into a commit: while both files keep their length the changed games are
// written over them in place (the same files), else both are replaced; either way both hold the
// save's bytes.
TEST(PostGameUpdate, TheScheduleSavedIntoACommitIsWrittenInPlaceWhileItsFilesKeepTheirLength) {
  struct Case {
    const char* what;
    bool addGame, copyOfAnotherLength, inPlace;
  };
  for (const Case& t : {Case{"a game played", false, false, true}, Case{"a game added", true, false, false},
                        Case{"the copy of another length", false, true, false}}) {
    SCOPED_TRACE(t.what);
    Session s;
    s.league = std::move(*test::ScheduleLeague(4));
    test::SetGames(s.league, {test::SkedGame(11, 2, 1, 2), test::SkedGame(11, 2, 3, 4), test::SkedGame(11, 3, 2, 3)});
    const fs::path folder = s.league.LeagueFolder;
    SaveSchedule(s.league, s.rng());
    if (t.copyOfAnotherLength) test::WriteFileBytes(folder / "SKED", "a shorter copy");
    struct stat before {};
    ASSERT_EQ(::stat((folder / "Sked.skd").c_str(), &before), 0);
    ScheduleGameRecord& played = s.league.ScheduleTable[2];
    played.Status = "P";
    played.BoxFileName = "BOX7.BOX";
    if (t.addGame) {
      s.league.ScheduleTable.push_back(test::SkedGame(11, 4, 4, 1));
      ++s.league.ScheduleCount;
    }
    LeagueCommit c(folder, {.sync = false});
    SaveScheduleInto(s, c);
    c.Commit();
    ScheduleNotes notes;
    const std::vector<std::uint8_t> saved = ScheduleSaveBytes(s.league, notes);
    const std::string expected(saved.begin(), saved.end());
    EXPECT_EQ(ReadWholeFile(folder / "Sked.skd"), expected);
    EXPECT_EQ(ReadWholeFile(folder / "SKED"), expected);
    EXPECT_EQ(test::FileGames(folder / "Sked.skd").size(), t.addGame ? 4u : 3u);
    struct stat after {};
    ASSERT_EQ(::stat((folder / "Sked.skd").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino == before.st_ino, t.inPlace);
  }
}
