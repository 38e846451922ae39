// Begin Import: each game of an exported-games file checked against this league's playoffs and
// schedule, stored in one commit (results record, box file, teams, schedule entry, series), the
// refusals in the words the window shows, which files go afterwards, damaged records, and a
// stop at every write.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/GameBoxRecord.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "rosters/TeamLoad.h"
#include "season/ExportedGames.h"
#include "season/GameImportRun.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "../data/LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

using Status = ImportGameOutcome::Status;
using Files = std::map<std::string, std::string>;

// A snapshot of the league data directly in the folder, name to bytes. Comparing two snapshots
// therefore finds added and removed files as well as changed ones; subfolders and files that
// HoldsLeagueData turns down are left out.
Files ReadFiles(const fs::path& folder) {
  Files files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && HoldsLeagueData(e.path())) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// Puts the folder back to a snapshot. Regular files the snapshot lacks are removed, also those
// ReadFiles would have passed over, so nothing of an interrupted run is left for the next one.
void WriteFiles(const fs::path& folder, const Files& files) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && !files.contains(e.path().filename().string())) fs::remove(e.path());
  for (const auto& [name, bytes] : files) test::WriteFileBytes(folder / name, bytes);
}

// One game as it lies in an exported file; File joins several of these to make a file of several
// games.
std::string Bytes(const GameBoxRecord& box) {
  const std::vector<std::uint8_t> b = EncodeGameBox(box);
  return {b.begin(), b.end()};
}

// The league to import into: four teams (A, B, C, D by the builder's order), its schedule of
// every pair once from 1 November (entry 1 A @ B on November 1, entry 2 A @ C on November 2,
// entry 3 A @ D on November 3), and a folder the exported files lie in.
struct ImportLeague {
  // The order of these members matters: s, folder and teams are initialised from games, so it has
  // to be declared before them. The exported files get a folder of their own, which keeps them out
  // of snapshots of the league folder.
  test::HeadlessGames games{test::TestLeagueOptions{.teams = 4}, 0, 1};
  Session& s = games.session();
  fs::path folder = games.league().folder;
  fs::path in = test::FreshFolder("import");
  std::vector<int> teams = games.league().teams;

  ImportLeague() { LoadSchedule(s.league, s.rng()); }

  // Letters count from 'A' into the builder's teams, so 'C' is teams[2]. The result is the
  // league's team number, not the index.
  int Team(char t) const { return teams[static_cast<std::size_t>(t - 'A')]; }
  std::string City(char t) { return RTrim(TeamOf(s, Team(t)).City); }

  // A game `visitor` @ `home` on November `day` as the exporting copy's box holds it: every
  // player of both rosters in his slot; the visitor's first player scores 25 (10 field goals,
  // 2 threes, 3 free throws) and the home side's second takes 9 rebounds.
  GameBoxRecord Box(char visitor, char home, int day, int visitorPoints = 101, int homePoints = 99) {
    GameBoxRecord box;
    const std::array<int, 2> sides{Team(visitor), Team(home)};
    for (int side = 1; side <= 2; ++side) {
      const std::size_t i = static_cast<std::size_t>(side - 1);
      // Loads the team into the session's side to read its roster, so building a box replaces
      // whatever teams the session had loaded.
      LoadTeam(s, side, sides[i]);
      box.Teams[i] = static_cast<std::int16_t>(sides[i]);
      for (int slot = 1; slot <= 30; ++slot) {
        box.PlayerIds[i][static_cast<std::size_t>(slot - 1)] = SidePlayer(s, side, slot).RecordNumber;
        // All 30 slots pass on their player number, but only occupied ones among the first eight
        // get a stat line and playing time.
        if (slot <= 8 && SidePlayer(s, side, slot).RecordNumber > 0) {
          StatLine& line = box.PlayerStats[i][static_cast<std::size_t>(slot - 1)];
          line.Minutes = 30;
          line.Games = 1;
          // Playing time counts 600 to the minute, so 30 minutes are 18000.
          box.PlayingTimes[i][static_cast<std::size_t>(slot - 1)] = 30 * 600;
        }
      }
    }
    // Made field goals include the threes: 8 twos, 2 threes and 3 free throws are 16 + 6 + 3 = 25
    // points.
    StatLine& scorer = box.PlayerStats[0][0];
    scorer.FieldGoalsAttempted = 18;
    scorer.FieldGoalsMade = 10;
    scorer.ThreesAttempted = 4;
    scorer.ThreesMade = 2;
    scorer.FreeThrowsAttempted = 4;
    scorer.FreeThrowsMade = 3;
    box.PlayerStats[1][1].Rebounds = 9;
    box.FinalScores = {static_cast<std::uint8_t>(visitorPoints), static_cast<std::uint8_t>(homePoints)};
    // Neither a playoff nor a scheduled game by default; tests that need one set the mark and its
    // numbers themselves.
    box.PlayoffGame = "N";
    box.ScheduledGame = "N";
    // The same month twice: 3 counts from the start of the season, 11 is the calendar month. The
    // results record takes the calendar one, the playoff series the season one.
    box.SeasonMonth = 3;  // November
    box.GameMonth = 11;
    box.GameDay = static_cast<std::uint8_t>(day);
    box.GameYear = 2009;
    // This text and the first win-loss text are longer than the results record keeps, so the
    // import has to cut them.
    box.SavedDate = "11-20-2025 extra";
    box.WinLossTexts = {"12-3 xyz", "4-11"};
    box.TeamGameFGA = {80, 77};
    box.TeamGameFouls = {19, 22};
    box.Overtime = 0;
    return box;
  }
  // Stored with the exporting copy's schedule number.
  GameBoxRecord Scheduled(char visitor, char home, int day, int entry) {
    GameBoxRecord box = Box(visitor, home, day);
    box.ScheduledGame = "Y";
    box.ScheduleIndex = static_cast<std::int16_t>(entry);
    return box;
  }

  // The slots are written end to end with no header or separator, the layout the import reads its
  // games from.
  void File(const std::string& name, const std::vector<std::string>& slots) {
    std::string bytes;
    for (const std::string& slot : slots) bytes += slot;
    test::WriteFileBytes(in / name, bytes);
  }
  // When told is given, it collects the outcomes the run reports through the callback. These can
  // be fewer than run.outcomes, which also holds the games that were handled without a word.
  ImportRunResult Import(const std::vector<std::string>& files, std::vector<ImportGameOutcome>* told = nullptr) {
    ImportCallbacks callbacks;
    callbacks.tell = [told](const ImportGameOutcome& o) {
      if (told) told->push_back(o);
    };
    return ImportExportedGames(s, in, files, callbacks, CommitOptions{.sync = false});
  }
  // The index is the schedule number, counted from 1. The reference points into the table, so take
  // it anew after the schedule is loaded or grows.
  ScheduleGameRecord& Entry(int i) { return s.league.ScheduleTable[static_cast<std::size_t>(i)]; }
  // Saves and reads back, so that the table in memory is what the file holds before the import
  // looks at it.
  void SaveEntries() {
    SaveSchedule(s.league, s.rng());
    LoadSchedule(s.league, s.rng());
  }
  // Reads the results from disk first, so the count covers what was really stored. It also
  // refreshes ScoresTable, which the tests index right afterwards.
  int Results() {
    LoadScores(s.league);
    return s.league.ScoresCount;
  }
};

// The ending shared by the refusals that concern the schedule; the one for a playoff game has its
// own wording.
std::string WillNotBeImported(const std::string& text) { return text + "\r\rGame Will Not Be Imported!"; }

}  // namespace

TEST(GameImportRun, AScheduledGameIsStoredWithItsResultsRecordBoxFileAndScheduleEntry) {
  ImportLeague f;
  // The count before the import gives the new record's number: results + 1, which also names its
  // box file.
  const int results = f.Results();
  GameBoxRecord box = f.Scheduled('A', 'B', 1, 1);
  const std::string slot = Bytes(box);
  f.File("one.ZOX", {slot});
  const ImportRunResult run = f.Import({"one.ZOX"});
  ASSERT_EQ(run.outcomes.size(), 1u);
  EXPECT_EQ(run.outcomes[0].status, Status::Imported) << run.outcomes[0].message;
  EXPECT_EQ(run.message, "Import Complete!");
  EXPECT_EQ(run.deleted, std::vector<std::string>{"one.ZOX"});
  EXPECT_FALSE(fs::exists(f.in / "one.ZOX"));
  EXPECT_TRUE(f.s.app.RebuildNews);
  // Nothing temporary of the game's save (the schedule and its backup replaced) outlives the run.
  for (const auto& e : fs::directory_iterator(f.folder))
    EXPECT_FALSE(e.path().filename().string().ends_with(".tmp~")) << e.path();

  const int n = results + 1;
  ASSERT_EQ(f.Results(), n);
  const ScheduleGameRecord& r = f.s.league.ScoresTable[static_cast<std::size_t>(n)];
  const std::string boxName = "BOX" + std::to_string(n) + ".BOX";
  EXPECT_EQ(Trim(r.BoxFileName), boxName);
  EXPECT_EQ(r.Month, 11);
  EXPECT_EQ(r.Day, 1);
  EXPECT_EQ(r.Year, 2009);
  // Twelve characters are kept: "11-20-2025 extra" ends after the "e".
  EXPECT_EQ(r.SavedDate, "11-20-2025 e");
  EXPECT_EQ(r.Teams, (std::array<std::int16_t, 2>{static_cast<std::int16_t>(f.Team('A')), static_cast<std::int16_t>(f.Team('B'))}));
  EXPECT_EQ(r.Scores, (std::array<std::int16_t, 2>{101, 99}));
  // Seven characters are kept, so "12-3 xyz" loses its last one. These are the records the
  // exporting copy had, not this league's own.
  EXPECT_EQ(Trim(r.WinLossRecords[0]), "12-3 xy");
  EXPECT_EQ(Trim(r.WinLossRecords[1]), "4-11");
  // Team totals lie in pairs, visitor at the odd index and home at the even one after it.
  EXPECT_EQ(r.TeamTotals[1], 80);   // field-goal attempts, visitor
  EXPECT_EQ(r.TeamTotals[2], 77);   // home
  EXPECT_EQ(r.TeamTotals[23], 19);  // fouls, visitor
  EXPECT_EQ(r.TeamTotals[24], 22);
  EXPECT_EQ(Trim(r.GameType), Trim(f.Entry(1).GameType));
  // The leaders are stored as short name and number, so both teams are loaded to read the names
  // the texts must carry.
  LoadTeam(f.s, 1, f.Team('A'));
  LoadTeam(f.s, 2, f.Team('B'));
  const std::string scorer = RTrim(SidePlayer(f.s, 1, 1).ShortName) + " 25";
  const std::string rebounder = RTrim(SidePlayer(f.s, 2, 2).ShortName) + " 9";
  EXPECT_EQ(Trim(r.PointsLeader), scorer);
  // The box file: the record as it came.
  EXPECT_EQ(ReadWholeFile(f.folder / boxName), slot);

  // The schedule entry: played, with the score, the leaders and both teams' records after it.
  LoadSchedule(f.s.league, f.s.rng());
  const ScheduleGameRecord& e = f.Entry(1);
  EXPECT_EQ(e.Status, "P");
  EXPECT_EQ(e.Scores, (std::array<std::int16_t, 2>{101, 99}));
  EXPECT_EQ(Trim(e.PointsLeader), scorer);
  EXPECT_EQ(Trim(e.ReboundsLeader), rebounder);
  // The box gives no player an assist, so there is no leader to name.
  EXPECT_EQ(Trim(e.AssistsLeader), "");
  EXPECT_EQ(Trim(e.BoxFileName), boxName);
  EXPECT_EQ(Trim(e.PlayoffGame), "N");
  const TeamRecord& a = TeamOf(f.s, f.Team('A'));
  const TeamRecord& b = TeamOf(f.s, f.Team('B'));
  EXPECT_EQ(a.Wins, 1);
  EXPECT_EQ(b.Losses, 1);
  // Unlike the results record, the entry shows the records in this league after the game: the
  // first win for A and the first loss for B.
  EXPECT_EQ(Trim(e.WinLossRecords[0]), "1-0");
  EXPECT_EQ(Trim(e.WinLossRecords[1]), "0-1");
}

TEST(GameImportRun, OfTwoUnplayedEntriesOfTheDateAndTeamsTheLaterIsMatched) {
  ImportLeague f;
  // Entry 7: a second A @ B on November 1.
  ScheduleGameRecord again = f.Entry(1);
  // Four teams make six pairs, so the schedule ends at entry 6 and the copy becomes entry 7. The
  // count is raised by hand to match, and must still be 7 after saving and loading.
  f.s.league.ScheduleTable.push_back(again);
  ++f.s.league.ScheduleCount;
  f.SaveEntries();
  ASSERT_EQ(f.s.league.ScheduleCount, 7);
  f.File("g.ZOX", {Bytes(f.Scheduled('A', 'B', 1, 1))});
  ASSERT_EQ(f.Import({"g.ZOX"}).outcomes.at(0).status, Status::Imported);
  LoadSchedule(f.s.league, f.s.rng());
  // The box came with number 1, yet entry 7 is the one played: the match by date and teams
  // overrides the number it was exported with.
  EXPECT_EQ(Trim(f.Entry(7).Status), "P");
  EXPECT_NE(Trim(f.Entry(1).Status), "P");
  // The stored box holds the number it was matched to.
  const std::string box = ReadWholeFile(f.folder / ("BOX" + std::to_string(f.Results()) + ".BOX"));
  // The schedule number takes two bytes, low byte first: 7 + 0 * 256 = 7. The exported record held
  // 1 here.
  EXPECT_EQ(static_cast<unsigned char>(box[52]), 7);
  EXPECT_EQ(static_cast<unsigned char>(box[53]), 0);
}

// The box is marked as no scheduled game, so it does not complete the entry, but its results
// record still takes the game type from the entry of that date and those teams.
TEST(GameImportRun, AGameOfTheDateAndTeamsStoredWithoutAScheduleNumberLeavesTheEntryUnplayed) {
  ImportLeague f;
  f.File("g.ZOX", {Bytes(f.Box('A', 'B', 1))});
  ASSERT_EQ(f.Import({"g.ZOX"}).outcomes.at(0).status, Status::Imported);
  LoadSchedule(f.s.league, f.s.rng());
  EXPECT_NE(Trim(f.Entry(1).Status), "P");
  EXPECT_EQ(Trim(f.s.league.ScoresTable[static_cast<std::size_t>(f.Results())].GameType), Trim(f.Entry(1).GameType));
}

// Each case first prepares the league and returns the box to import; the expected message is built
// from the same league, because it names the cities. A refusal must leave the league's files byte
// for byte as they were.
TEST(GameImportRun, TheRefusalsInTheWindowsWords) {
  struct Case {
    const char* what;
    std::function<GameBoxRecord(ImportLeague&)> box;
    std::function<std::string(ImportLeague&)> message;
    Status status;
  };
  const std::vector<Case> cases = {
      {"the entry played already",
       [](ImportLeague& f) {
         f.Entry(1).Status = "P";
         f.SaveEntries();
         return f.Scheduled('A', 'B', 1, 1);
       },
       [](ImportLeague& f) {
         return WillNotBeImported("Game Already Played:  November 1, " + f.City('A') + " @ " + f.City('B'));
       },
       Status::AlreadyPlayed},
      {"the entry played already by other teams",
       [](ImportLeague& f) {
         // Entry 1 is played too, which leaves no unplayed A @ B of the date to match. The box's
         // own number 2 then decides, and that is A @ C.
         f.Entry(1).Status = "P";
         f.Entry(2).Status = "P";
         f.SaveEntries();
         return f.Scheduled('A', 'B', 1, 2);
       },
       [](ImportLeague& f) {
         return WillNotBeImported("Game Mismatch!\rMaster Schedule: " + f.City('A') + " @ " + f.City('C') +
                                  "\r\rImport Game: " + f.City('A') + " @ " + f.City('B') + "\r\rGame ID:  2");
       },
       Status::Refused},
      {"an unplayed entry of other teams on another date",
       [](ImportLeague& f) {
         f.Entry(1).Status = "P";  // no unplayed A @ B of the date to match instead
         f.SaveEntries();
         // Number 3 is the unplayed A @ D of November 3, so both the teams and the date differ
         // from the box, and the message shows both.
         return f.Scheduled('A', 'B', 1, 3);
       },
       [](ImportLeague& f) {
         return WillNotBeImported("Teams for the game to be imported do not match the schedule!\r\rSchedule: November 3, " +
                                  f.City('A') + " @ " + f.City('D') + "\rImport: November 1, " + f.City('A') + " @ " +
                                  f.City('B'));
       },
       Status::Refused},
      {"a playoff game its series counts already",
       [](ImportLeague& f) {
         PlayoffRecord& p = f.s.league.Playoffs;
         p = PlayoffRecord{};
         p.Marker = kPlayoffMarkerDone;
         p.WinsNeeded.fill(4);
         p.RoadTeams[5][3] = static_cast<std::int16_t>(f.Team('A'));
         p.HomeTeams[5][3] = static_cast<std::int16_t>(f.Team('B'));
         // One win for each side means the series has counted two games, so a box that calls
         // itself game 2 is already in it.
         p.RoadWins[5][3] = 1;
         p.HomeWins[5][3] = 1;
         SavePlayoffs(f.s.league);
         GameBoxRecord box = f.Box('A', 'B', 1);
         box.PlayoffGame = "Y";
         box.PlayoffBracket = 5;
         box.PlayoffSeries = 3;
         box.PlayoffRound = 1;
         box.PlayoffGameNumber = 2;
         return box;
       },
       [](ImportLeague& f) {
         return "Unable to import! This game has already been played! Game 2: " + f.City('A') + " @ " + f.City('B');
       },
       Status::AlreadyPlayed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ImportLeague f;
    const GameBoxRecord box = c.box(f);
    // Taken after the case has saved its schedule or series, so the comparison below sees only
    // what the import does.
    const Files before = ReadFiles(f.folder);
    f.File("r.ZOX", {Bytes(box)});
    std::vector<ImportGameOutcome> told;
    const ImportRunResult run = f.Import({"r.ZOX"}, &told);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].status, c.status);
    EXPECT_EQ(told[0].message, c.message(f));
    EXPECT_EQ(told[0].kind, MessageKind::Warning);  // a refusal, no failure
    // Only the playoff game played already comes without a title.
    EXPECT_EQ(told[0].title, c.status == Status::AlreadyPlayed && box.PlayoffGame == "Y" ? "" : "Game Will Not Be Imported!");
    EXPECT_EQ(ReadFiles(f.folder), before);
    // Refused as played already, the file goes; refused otherwise, it stays.
    EXPECT_EQ(fs::exists(f.in / "r.ZOX"), c.status != Status::AlreadyPlayed);
  }
}

// The first import marks entry 1 as played, so the same bytes under another file name are refused
// by what the league holds, not by the name. The number of results stays the same.
TEST(GameImportRun, ASecondImportOfTheSameGameIsRefusedAsPlayed) {
  ImportLeague f;
  const std::string slot = Bytes(f.Scheduled('A', 'B', 1, 1));
  f.File("first.ZOX", {slot});
  ASSERT_EQ(f.Import({"first.ZOX"}).outcomes.at(0).status, Status::Imported);
  const int results = f.Results();
  f.File("again.ZOX", {slot});
  const ImportRunResult again = f.Import({"again.ZOX"});
  EXPECT_EQ(again.outcomes.at(0).status, Status::AlreadyPlayed);
  // rfind from position 0 finds the text only at the very start, so this checks how the message
  // begins.
  EXPECT_EQ(again.outcomes.at(0).message.rfind("Game Already Played:  November 1, ", 0), 0u);
  EXPECT_EQ(f.Results(), results);
}

TEST(GameImportRun, TheLastGameOfASeriesMovesItsWinnerOnHomePlaceFirst) {
  struct Case {
    int series, round, next;
    bool homeTaken;  // the next series' home place is held already
  };
  // Series 1 and 2 both lead to series 9, and 13 and 14 to series 15. In each pair one case finds
  // the home place free and the other finds it held by D.
  for (const Case& c : std::vector<Case>{{1, 1, 9, false}, {2, 1, 9, true}, {13, 3, 15, false}, {14, 3, 15, true}}) {
    SCOPED_TRACE("series " + std::to_string(c.series));
    ImportLeague f;
    PlayoffRecord& p = f.s.league.Playoffs;
    p = PlayoffRecord{};
    p.Marker = kPlayoffMarkerDone;
    // One win decides the series, so this single game must also move the winner on.
    p.WinsNeeded.fill(1);
    p.RoadTeams[5][static_cast<std::size_t>(c.series)] = static_cast<std::int16_t>(f.Team('A'));
    p.HomeTeams[5][static_cast<std::size_t>(c.series)] = static_cast<std::int16_t>(f.Team('B'));
    if (c.homeTaken) p.HomeTeams[5][static_cast<std::size_t>(c.next)] = static_cast<std::int16_t>(f.Team('D'));
    SavePlayoffs(f.s.league);
    GameBoxRecord box = f.Box('A', 'B', 5, 88, 88);  // a tie counts for the visitor
    box.PlayoffGame = "Y";
    box.PlayoffBracket = 5;
    box.PlayoffSeries = static_cast<std::uint8_t>(c.series);
    box.PlayoffRound = static_cast<std::uint8_t>(c.round);
    box.PlayoffGameNumber = 1;
    f.File("p.ZOX", {Bytes(box)});
    ASSERT_EQ(f.Import({"p.ZOX"}).outcomes.at(0).status, Status::Imported);
    // Reads the series back from disk. p refers to the league's own record, so it now shows the
    // stored values.
    LoadPlayoffs(f.s.league);
    const std::size_t s = static_cast<std::size_t>(c.series), n = static_cast<std::size_t>(c.next);
    EXPECT_EQ(p.RoadWins[5][s], 1);
    EXPECT_EQ(p.HomeWins[5][s], 0);
    EXPECT_EQ(p.LastGameScores[0][5][s], 88);
    EXPECT_EQ(p.LastGameScores[1][5][s], 88);
    EXPECT_EQ(Trim(p.Results[5][s][1]), Trim(TeamOf(f.s, f.Team('A')).Abbreviation) + " 88 " +
                                             Trim(TeamOf(f.s, f.Team('B')).Abbreviation) + " 88");
    EXPECT_EQ(Trim(p.BoxFiles[5][s][1]), "BOX" + std::to_string(f.Results()) + ".BOX");
    // The series keeps the season's month, 3, where the results record has 11.
    EXPECT_EQ(p.GameMonths[5][s][1], 3);
    EXPECT_EQ(p.GameDays[5][s][1], 5);
    EXPECT_EQ(p.LastGameDay[5][s], 5);
    if (c.homeTaken) {
      // D keeps the home place and the winner takes the road place.
      EXPECT_EQ(p.HomeTeams[5][n], f.Team('D'));
      EXPECT_EQ(p.RoadTeams[5][n], f.Team('A'));
    } else {
      EXPECT_EQ(p.HomeTeams[5][n], f.Team('A'));
      // Zero marks a place without a team: the winner is entered once, at home, and the road place
      // waits for the other series.
      EXPECT_EQ(p.RoadTeams[5][n], 0);
    }
  }
}

TEST(GameImportRun, AFileGoesOnlyWhenEachGameWasImportedOrPlayedAlready) {
  ImportLeague f;
  // Entry 2 is the A @ C of November 2, which makes the second game of three.ZOX one that was
  // played already.
  f.Entry(2).Status = "P";
  f.SaveEntries();
  const int results = f.Results();
  // Three games, the second played already: the first and third are imported, the file goes.
  f.File("three.ZOX", {Bytes(f.Box('B', 'C', 9)), Bytes(f.Scheduled('A', 'C', 2, 2)), Bytes(f.Box('C', 'D', 10))});
  // One with a mismatch: kept.
  f.File("mismatch.ZOX", {Bytes(f.Box('B', 'D', 11)), Bytes(f.Scheduled('B', 'D', 20, 3))});
  // A team 0 ends its file there: kept, and its later games are not imported.
  GameBoxRecord none = f.Box('B', 'C', 12);
  none.Teams[1] = 0;
  f.File("team0.ZOX", {Bytes(none), Bytes(f.Box('B', 'C', 13))});
  std::vector<ImportGameOutcome> told;
  // The files are taken in the order given here, not the order they were written in, and the
  // outcomes below follow it.
  const ImportRunResult run = f.Import({"mismatch.ZOX", "team0.ZOX", "three.ZOX"}, &told);
  std::vector<Status> statuses;
  for (const ImportGameOutcome& o : run.outcomes) statuses.push_back(o.status);
  EXPECT_EQ(statuses, (std::vector<Status>{Status::Imported, Status::Refused, Status::RestSkipped, Status::Imported,
                                           Status::AlreadyPlayed, Status::Imported}));
  // Told are the mismatch and the game played already. Imported games are not told either; they
  // appear only in run.outcomes.
  EXPECT_EQ(told.size(), 2u);  // the two refusals; the team 0 is skipped without a word
  // One game from mismatch.ZOX, none from team0.ZOX and two from three.ZOX.
  EXPECT_EQ(f.Results(), results + 3);
  EXPECT_EQ(run.deleted, std::vector<std::string>{"three.ZOX"});
  EXPECT_EQ(run.kept, (std::vector<std::string>{"mismatch.ZOX", "team0.ZOX"}));
  EXPECT_FALSE(fs::exists(f.in / "three.ZOX"));
  EXPECT_TRUE(fs::exists(f.in / "mismatch.ZOX"));
  EXPECT_TRUE(fs::exists(f.in / "team0.ZOX"));
  EXPECT_EQ(run.message,
            "Import Complete!\r\rThese files were kept, since not all of their games were imported:\rmismatch.ZOX\rteam0.ZOX");
}

TEST(GameImportRun, NothingMarkedIsTold) {
  ImportLeague f;
  const ImportRunResult run = f.Import({});
  EXPECT_EQ(run.status, ImportRunResult::Status::NothingMarked);
  EXPECT_EQ(run.message, "There are no games marked for import!");
}

// The contents are mere filler, so a row depends on name and size alone. The ending matches in
// either letter case, the rows come sorted by name although b was written first, and a folder that
// does not exist gives an empty list.
TEST(GameImportRun, TheFolderListsItsExportedGamesFilesWithTheirCounts) {
  ImportLeague f;
  f.File("b.ZOX", {std::string(40000, 'x')});
  f.File("a.zox", {std::string(25000, 'x')});
  f.File("c.txt", {std::string(20000, 'x')});
  const std::vector<ImportFileRow> rows = ExportedGamesFiles(f.in);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "a.zox");
  EXPECT_EQ(rows[0].games, 1);
  EXPECT_EQ(rows[1].name, "b.ZOX");
  EXPECT_EQ(rows[1].games, 2);
  EXPECT_TRUE(ExportedGamesFiles(f.in / "missing").empty());
}

// A case damages the box in one of two ways: change alters the record before it is encoded, raw
// patches the encoded bytes. The second serves for a length that does not fit the text behind it.
TEST(GameImportRun, ADamagedRecordIsRefusedWithNothingWritten) {
  struct Case {
    const char* what;
    std::function<void(GameBoxRecord&)> change;
    std::function<void(std::string&)> raw;
    const char* says;
  };
  // Stand for the way a case does not use, so the loop can call both without asking.
  const auto none = [](std::string&) {};
  const auto keep = [](GameBoxRecord&) {};
  const std::vector<Case> cases = {
      {"a coach text of 5,000 characters", keep,
       [](std::string& b) {
         // The length is stored low byte first: 5000 is 136 + 19 * 256, so the two bytes become
         // 136 and 19.
         b[15539] = static_cast<char>(5000 & 0xFF);
         b[15540] = static_cast<char>(5000 >> 8);
       },
       "texts run past the end"},
      {"team 9999", [](GameBoxRecord& b) { b.Teams[0] = 9999; }, none, "team 9999"},
      {"a team slot of no league team", [](GameBoxRecord& b) { b.Teams[1] = 700; }, none, "team 700"},
      {"bracket 7",
       [](GameBoxRecord& b) {
         // The other playoff fields are in range, so the refusal can only be about the bracket.
         b.PlayoffGame = "Y";
         b.PlayoffSeries = 1;
         b.PlayoffBracket = 7;
         b.PlayoffRound = 1;
         b.PlayoffGameNumber = 1;
       },
       none, "bracket 7"},
      {"series 20", [](GameBoxRecord& b) { b.PlayoffSeries = 20; }, none, "series 20"},
      {"game 8 of a series",
       [](GameBoxRecord& b) {
         b.PlayoffGame = "Y";
         b.PlayoffSeries = 1;
         b.PlayoffBracket = 1;
         b.PlayoffRound = 1;
         // A series has room for fewer games than this; the bracket, series and round are in
         // range, so the game number is what gets refused.
         b.PlayoffGameNumber = 8;
       },
       none, "game 8"},
      {"month 13", [](GameBoxRecord& b) { b.GameMonth = 13; }, none, "no month"},
      {"season month 0", [](GameBoxRecord& b) { b.SeasonMonth = 0; }, none, "no month"},
      {"day 32", [](GameBoxRecord& b) { b.GameDay = 32; }, none, "no day"},
      {"schedule game 999", [](GameBoxRecord& b) { b.ScheduleIndex = 999; }, none, "schedule game 999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ImportLeague f;
    GameBoxRecord box = f.Box('A', 'B', 1);
    c.change(box);
    std::string bytes = Bytes(box);
    c.raw(bytes);
    const Files before = ReadFiles(f.folder);
    f.File("damaged.ZOX", {bytes});
    std::vector<ImportGameOutcome> told;
    const ImportRunResult run = f.Import({"damaged.ZOX"}, &told);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].status, Status::Refused);
    // The message has to name the game by its place in the file and the file itself, then the
    // value at fault.
    EXPECT_EQ(told[0].message.rfind("Game 1 of damaged.ZOX ", 0), 0u) << told[0].message;
    EXPECT_NE(told[0].message.find(c.says), std::string::npos) << told[0].message;
    EXPECT_EQ(ReadFiles(f.folder), before);
    EXPECT_TRUE(fs::exists(f.in / "damaged.ZOX"));
  }
}

// Imports one game with a stop after k writes, for k from 0 upwards, and recovers the folder after
// each stop. The result must equal the folder before the import or the one after a complete
// import, with nothing in between.
TEST(GameImportRun, AStopAtAnyWriteLeavesTheGameWholeOrAbsentAndAWholeGameIsNotStoredTwice) {
  ImportLeague f;
  PlayoffRecord& p = f.s.league.Playoffs;
  p = PlayoffRecord{};
  p.Marker = kPlayoffMarkerDone;
  p.WinsNeeded.fill(4);
  p.RoadTeams[5][1] = static_cast<std::int16_t>(f.Team('A'));
  p.HomeTeams[5][1] = static_cast<std::int16_t>(f.Team('B'));
  SavePlayoffs(f.s.league);
  // Both a scheduled and a playoff game, so that a single commit touches the schedule and the
  // series along with the results, teams and players.
  GameBoxRecord box = f.Scheduled('A', 'B', 1, 1);
  box.PlayoffGame = "Y";
  box.PlayoffBracket = 5;
  box.PlayoffSeries = 1;
  box.PlayoffRound = 1;
  box.PlayoffGameNumber = 1;
  const std::string slot = Bytes(box);
  const Files before = ReadFiles(f.folder);
  // A new session on the same league folder for each attempt, so nothing a stopped import left in
  // memory can hide what is on disk.
  const auto session = [&] { return std::make_unique<test::HeadlessGames>(f.games.league(), 0, 1); };
  // Calls the import of a single game directly, without an exported file. A stop of -1 lets it run
  // to its end.
  const auto importOnce = [&](Session& s, long long stop) {
    LoadSchedule(s.league, s.rng());
    return ImportExportedGame(s, slot, "stop.ZOX", 1, CommitOptions{.sync = false, .stopAfterWrites = stop});
  };
  {
    auto fresh = session();
    ASSERT_EQ(importOnce(fresh->session(), -1).status, Status::Imported);
  }
  // The folder after an undisturbed import is the measure for the stopped ones. Each file named
  // below must differ from before, or the test would not show that it belongs to the commit.
  const Files after = ReadFiles(f.folder);
  for (const std::string file : {"SCORES", "ZOTEAMS", "ZOPLAYER", "ZoPlayoff", "Sked.skd"}) {
    ASSERT_TRUE(after.contains(file)) << file;
    EXPECT_NE(before.contains(file) ? before.at(file) : "", after.at(file)) << file;
  }

  int stops = 0;
  bool reachedAfter = false;
  for (long long k = 0; k < 400; ++k) {
    // Each round starts from the same folder, so k alone decides how far the import gets.
    WriteFiles(f.folder, before);
    auto fresh = session();
    try {
      EXPECT_EQ(importOnce(fresh->session(), k).status, Status::Imported);
      EXPECT_EQ(ReadFiles(f.folder), after);
      // With k large enough no stop happens: the import has finished, its result was compared with
      // the undisturbed one, and there is nothing further to try.
      break;
    } catch (const CommitInterrupted&) {
      ++stops;
    }
    // Prepares the folder as after a crash; this is what has to finish or drop the interrupted
    // commit before the files are compared.
    PrepareLeagueFolder(f.folder, {.sync = false});
    const Files now = ReadFiles(f.folder);
    const bool asBefore = now == before, asAfter = now == after;
    EXPECT_TRUE(asBefore || asAfter) << "stopped after " << k << " writes";
    // Once a stop after k writes ends with the whole game, a later stop must do so too; falling
    // back to the old state would lose a game already committed.
    if (reachedAfter) {
      EXPECT_TRUE(asAfter) << "stopped after " << k << " writes";
    }
    // Done once, at the first k that gives the whole game. The recovered league must recognise the
    // game as its own and leave every file of the snapshot as it is.
    if (asAfter && !reachedAfter) {
      // Imported again: refused as played, nothing changes.
      auto again = session();
      EXPECT_EQ(importOnce(again->session(), -1).status, Status::AlreadyPlayed);
      EXPECT_EQ(ReadFiles(f.folder), after);
    }
    reachedAfter = reachedAfter || asAfter;
  }
  // Guards against a loop that proves too little: some stop must have ended with the whole game,
  // and there must have been more than five stops.
  EXPECT_TRUE(reachedAfter);
  EXPECT_GT(stops, 5);
}
