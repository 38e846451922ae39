// The leader lists and the best performances after a league game: a game in memory, the files
// in a league folder of its own, written through the game's commit.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "session/Session.h"
#include "data/LeaderBoards.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Top40Performances.h"
#include "season/LeaderBoardsUpdate.h"
#include "season/PostGameUpdate.h"
#include "season/Top40Update.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

StatLine Season(int games, int points, int rebounds = 0) {
  StatLine l;
  l.Games = static_cast<std::int16_t>(games);
  l.FieldGoalsMade = static_cast<std::int16_t>(points / 2);
  l.FieldGoalsAttempted = static_cast<std::int16_t>(points);
  l.Rebounds = static_cast<std::int16_t>(rebounds);
  return l;
}

// A March 5 league game of NY (visitor, 10-10 after it) at BOS; only slots 1 and 2 of each side
// belong to their teams.
struct ListsGame {
  std::unique_ptr<Session> s = test::MakeTestGame();
  fs::path folder = test::FreshFolder("lists");

  ListsGame() {
    s->league.LeagueFolder = folder.string() + "/";
    Game& g = s->game;
    g.GameMode = "L";
    g.SeasonMonth = 7;
    g.GameDay = 5;
    g.BoxFileName = "BOX7.BOX";
    Team(1).Abbreviation = "NY ";
    Team(2).Abbreviation = "BOS";
    Team(1).Wins = Team(1).Losses = 10;
    Team(2).Wins = Team(2).Losses = 10;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) {
        PlayerRecord& p = P(side, slot);
        p.Stats = {};
        if (slot > 2) p.TeamNumber = 0;
        p.ShortName = (side == 1 ? "Vis" : "Hom") + std::to_string(slot);
        p.RecordNumber = static_cast<std::int16_t>(100 * side + slot);
      }
  }
  PlayerRecord& P(int side, int slot) { return s->Rosters[static_cast<std::size_t>(side)][slot]; }
  TeamRecord& Team(int side) {
    return s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(side)])];
  }
  // Runs one update into a commit and makes it.
  void Run(void (*step)(Session&, PostGameWork&)) {
    LeagueCommit commit(folder, {.sync = false});
    PostGameWork work(commit);
    step(*s, work);
    commit.Commit();
  }
  LeaderBoardRecord Leaders() { return LoadLeaderBoards(s->league.LeagueFolder); }
  Top40Record Top() { return LoadTop40Performances(s->league.LeagueFolder); }
};

std::int16_t V(const LeaderBoardRecord& r, int c, int rank) { return r.Values[LeaderBoardRecord::Index(c, rank)]; }
std::string N(const LeaderBoardRecord& r, int c, int rank) { return Trim(r.Names[LeaderBoardRecord::Index(c, rank)]); }

}  // namespace

TEST(LeaderBoards, ValuesQualifyOnTheTeamsGames) {
  PlayerRecord p;
  struct Case {
    const char* what;
    StatLine line;
    const char* type;
    int category, teamGames, value;
  } cases[] = {
      {"25.5 a game", Season(20, 510), "P", 1, 20, 2550},
      {"exactly 0.7 of the team's games", Season(14, 0, 9), "P", 2, 20, 64},  // 64.29
      {"a half rounds to even", Season(8, 0, 1), "P", 2, 10, 12},             // 12.5
      {"below 0.7 of the team's games", Season(13, 510), "P", 1, 20, -99},
      {"no games counted as one", Season(0, 6), "P", 1, 0, 600},
  };
  for (const Case& c : cases) {
    p.Stats[1] = c.line;
    p.PlayerType = c.type;
    EXPECT_EQ(LeaderValue(p, c.category, c.teamGames), c.value) << c.what;
  }
  // The percentages and their minimums (20 team games); a college player needs half the makes.
  struct Shooting {
    int fgm, fga, ftm, fta, tpm, tpa;
    const char* type;
    int fg, ft, three;
  } shooting[] = {
      {73, 100, 31, 60, 20, 40, "P", 730, 517, 500},
      {72, 100, 30, 60, 19, 40, "P", 0, 0, 0},          // one make short of each minimum
      {37, 100, 16, 60, 10, 20, "C", 370, 267, 500},   // college minimums
      {36, 100, 15, 59, 9, 19, "C", 0, 0, 0},
      {0, 0, 0, 0, 0, 0, "P", 0, 0, 0},
  };
  for (const Shooting& c : shooting) {
    p.PlayerType = c.type;
    p.Stats[1] = StatLine{};
    p.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(c.fgm);
    p.Stats[1].FieldGoalsAttempted = static_cast<std::int16_t>(c.fga);
    p.Stats[1].FreeThrowsMade = static_cast<std::int16_t>(c.ftm);
    p.Stats[1].FreeThrowsAttempted = static_cast<std::int16_t>(c.fta);
    p.Stats[1].ThreesMade = static_cast<std::int16_t>(c.tpm);
    p.Stats[1].ThreesAttempted = static_cast<std::int16_t>(c.tpa);
    SCOPED_TRACE(std::to_string(c.fgm) + c.type);
    EXPECT_EQ(LeaderValue(p, 6, 20), c.fg);
    EXPECT_EQ(LeaderValue(p, 7, 20), c.ft);
    EXPECT_EQ(LeaderValue(p, 8, 20), c.three);
  }
}

TEST(LeaderBoards, AFileWithoutTheMarkIsClearedAndTheRostersAreMerged) {
  ListsGame f;
  LeaderBoardRecord old;
  old.Names[LeaderBoardRecord::Index(1, 1)] = "Stale";
  old.Values[LeaderBoardRecord::Index(1, 1)] = 9999;
  old.Names[LeaderBoardRecord::Index(1, 0)] = "Rank nought";
  SaveLeaderBoards(f.s->league.LeagueFolder, old);
  f.P(1, 1).Stats[1] = Season(20, 400);  // 20 a game
  f.P(1, 2).Stats[1] = Season(10, 400);  // too few games: -99
  f.P(2, 1).Stats[1] = Season(20, 500);
  f.P(2, 2).Stats[1] = Season(20, 300);
  f.P(2, 3).Stats[1] = Season(20, 900);  // on the roster, not of the team
  f.Run(UpdateLeaderBoards);
  const LeaderBoardRecord r = f.Leaders();
  EXPECT_EQ(r.FormatMark, 22);
  EXPECT_EQ(N(r, 1, 0), "Rank nought");
  EXPECT_EQ(N(r, 1, 1), "Hom1");
  EXPECT_EQ(V(r, 1, 1), 2500);
  EXPECT_EQ(N(r, 1, 2), "Vis1");
  EXPECT_EQ(N(r, 1, 3), "Hom2");
  // Vis2 (-99) sat below the empty places at rank 10 and gave it to the next player.
  EXPECT_EQ(N(r, 1, 4), "");
  EXPECT_EQ(Trim(r.Teams[LeaderBoardRecord::Index(1, 1)]), "BOS");
  EXPECT_EQ(r.PlayerIds[LeaderBoardRecord::Index(1, 1)], 201);
  EXPECT_EQ(Trim(r.Teams[LeaderBoardRecord::Index(1, 6)]), "0");
  EXPECT_EQ(V(r, 6, 1), 500);  // half their shots, enough of them
  EXPECT_EQ(V(r, 7, 1), 0);    // nobody took a free throw

  // The next game rewrites each listed player in place: a value can fall.
  f.P(2, 1).Stats[1] = Season(21, 210);
  f.Run(UpdateLeaderBoards);
  const LeaderBoardRecord next = f.Leaders();
  EXPECT_EQ(N(next, 1, 1), "Vis1");
  EXPECT_EQ(N(next, 1, 3), "Hom1");
  EXPECT_EQ(V(next, 1, 3), 1000);
  EXPECT_EQ(N(next, 1, 4), "");  // nobody was listed twice
  EXPECT_EQ(N(next, 1, 10), "Vis2");
  EXPECT_EQ(V(next, 1, 10), -99);
}

TEST(LeaderBoards, ANewcomerTakesRankTenOnlyFromAnEmptyPlaceOrASmallerValue) {
  struct Case {
    const char* what;
    int games, points;
    int rankTen;
    bool enters;
  } cases[] = {
      {"a greater value", 20, 600, 2000, true},
      {"an equal value", 20, 400, 2000, false},
      {"-99 over a qualified player", 5, 600, 2000, false},
      {"-99 over a -99 player", 5, 600, -99, false},
  };
  for (const Case& c : cases) {
    ListsGame f;
    LeaderBoardRecord full;
    full.FormatMark = 22;
    for (int rank = 1; rank <= 10; ++rank) {
      const std::size_t i = LeaderBoardRecord::Index(1, rank);
      full.Names[i] = "Listed" + std::to_string(rank);
      full.Teams[i] = "LA ";
      full.Values[i] = static_cast<std::int16_t>(rank == 10 ? c.rankTen : 5000 - rank);
    }
    SaveLeaderBoards(f.s->league.LeagueFolder, full);
    f.P(1, 1).Stats[1] = Season(c.games, c.points);
    f.P(1, 2).TeamNumber = 0;  // the newcomer is the only team player of the game
    for (int slot : {1, 2}) f.P(2, slot).TeamNumber = 0;
    f.Run(UpdateLeaderBoards);
    const LeaderBoardRecord r = f.Leaders();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(N(r, 1, 10), c.enters ? "Vis1" : "Listed10");
    EXPECT_EQ(N(r, 1, 9), "Listed9");
  }
}

TEST(LeaderBoards, APlayoffGameLeavesTheFileUntouched) {
  ListsGame f;
  f.s->game.PlayoffGame = true;
  f.Run(UpdateLeaderBoards);
  EXPECT_FALSE(fs::exists(f.folder / kLeaderBoardsFile));
}

TEST(Top40, TheGameTextAndTheGameScore) {
  EXPECT_EQ(Top40GameText("NY ", "BOS", 3, 5), "NY  vs BOS  3/5");
  EXPECT_EQ(Top40GameText("NY", "BO", 12, 31), "NY  vs BO  12/31");
  StatLine l;
  l.FieldGoalsMade = 10;
  l.FieldGoalsAttempted = 20;
  l.ThreesMade = 2;
  l.FreeThrowsMade = 5;
  l.FreeThrowsAttempted = 6;
  l.OffensiveRebounds = 3;
  l.Rebounds = 8;
  l.Steals = 2;
  l.Assists = 4;
  l.Blocks = 1;
  l.PersonalFouls = 3;
  l.Turnovers = 2;
  // 27 + 4 - 8 - 0.4 + 2.1 + 1.5 + 2 + 2.8 + 0.7 - 1.2 - 2
  EXPECT_NEAR(Top40Value(l, 6), 28.5, 1e-9);
  EXPECT_EQ(Top40Value(l, 1), 27);
  EXPECT_EQ(Top40Value(l, 13), 0);
  EXPECT_EQ(Top40Value(l, 12), 6);
}

TEST(Top40, EqualValuesGoAboveAndTheFortiethDropsOut) {
  Top40Record r;
  for (int rank = 1; rank <= 40; ++rank) r.Values[Top40Record::Index(2, rank)] = static_cast<float>(50 - rank);
  r.PlayerNames[Top40Record::Index(2, 40)] = "Fortieth";
  EXPECT_EQ(InsertTop40Entry(r, 2, 45.0f, "New", "game", "BOX9.BOX"), 5);  // 45 was rank 5
  EXPECT_EQ(TrimView(r.PlayerNames[Top40Record::Index(2, 5)]), "New");
  EXPECT_EQ(r.Values[Top40Record::Index(2, 6)], 45.0f);
  EXPECT_EQ(r.Values[Top40Record::Index(2, 40)], 11.0f);
  EXPECT_EQ(TrimView(r.BoxFiles[Top40Record::Index(2, 5)]), "BOX9.BOX");
  for (int rank = 1; rank < 40; ++rank)
    EXPECT_GE(r.Values[Top40Record::Index(2, rank)], r.Values[Top40Record::Index(2, rank + 1)]);
  // A value equal to the fortieth takes its place.
  EXPECT_EQ(InsertTop40Entry(r, 2, 11.0f, "Equal", "game", "B"), 40);
  EXPECT_EQ(TrimView(r.PlayerNames[Top40Record::Index(2, 40)]), "Equal");
  EXPECT_EQ(InsertTop40Entry(r, 13, 7.0f, "Three", "game", "B"), 1);
  EXPECT_EQ(r.ThreeAttemptValues[0], 7.0f);
  EXPECT_EQ(TrimView(r.ThreeAttemptNames[0]), "Three");
}

TEST(Top40, EveryTeamPlayerIsOfferedAndTheThreeAttemptBlockSurvivesAClear) {
  ListsGame f;
  Top40Record old;
  old.ThreeAttemptValues[0] = 30;
  old.ThreeAttemptNames[0] = "Old shooter";
  old.Values[Top40Record::Index(1, 1)] = 99;
  SaveTop40Performances(f.s->league.LeagueFolder, old);
  f.P(1, 1).Stats[2].FieldGoalsMade = 20;  // 40 points
  f.P(2, 2).Stats[2].FieldGoalsMade = 20;  // 40 points, later: placed above
  f.P(2, 2).Stats[2].ThreesAttempted = 31;
  f.s->game.PlayoffGame = true;  // counts all the same
  f.Run(UpdateTop40Performances);
  const Top40Record r = f.Top();
  EXPECT_EQ(r.FormatMark, 22);
  EXPECT_EQ(TrimView(r.PlayerNames[Top40Record::Index(1, 1)]), "Hom2");
  EXPECT_EQ(TrimView(r.GameTexts[Top40Record::Index(1, 1)]), "BOS vs NY   3/5");
  EXPECT_EQ(TrimView(r.PlayerNames[Top40Record::Index(1, 2)]), "Vis1");
  EXPECT_EQ(TrimView(r.GameTexts[Top40Record::Index(1, 2)]), "NY  vs BOS  3/5");
  EXPECT_EQ(TrimView(r.BoxFiles[Top40Record::Index(1, 2)]), "BOX7.BOX");
  EXPECT_EQ(r.Values[Top40Record::Index(1, 3)], 0.0f);  // the players without points entered with 0
  EXPECT_EQ(TrimView(r.PlayerNames[Top40Record::Index(1, 5)]), "");  // four team players in all
  EXPECT_EQ(r.ThreeAttemptValues[0], 31.0f);
  EXPECT_EQ(r.ThreeAttemptValues[1], 30.0f);
  EXPECT_EQ(TrimView(r.ThreeAttemptNames[1]), "Old shooter");
}

TEST(LeaderBoards, ListsMadeFreshAreAsLongAsTheirRecords) {
  // Only changed bytes go into the commit: a new file must still end where its record ends.
  ListsGame f;
  f.Run(UpdateLeaderBoards);
  f.Run(UpdateTop40Performances);
  EXPECT_EQ(fs::file_size(f.folder / kLeaderBoardsFile), 10913u);
  EXPECT_EQ(fs::file_size(f.folder / kTop40File), 29881u);
  EXPECT_EQ(f.Leaders().FormatMark, 22);
  EXPECT_EQ(f.Top().FormatMark, 22);
}

namespace zo {
namespace {

// The lists' steps keep the file's bytes between the games of one commit: what they keep is what
// the commit plans (shorter, longer, a zero tail), and they read it again once anything else
// wrote the file, and in another commit.
TEST(LeaderBoards, TheKeptBytesAreTheCommitsPlanOrAreReadAgain) {
  namespace fs = std::filesystem;
  const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
  const fs::path folder = test::FreshFolder("kept");
  {
    std::ofstream out(folder / "ZoLeaders", std::ios::binary);
    out << "abcdefgh";
  }
  LeagueCommit commit(folder);
  PlannedFileKept kept;
  EXPECT_EQ(PlannedThroughKept(commit, "ZoLeaders", kept), "abcdefgh");
  EXPECT_FALSE(kept.mark);

  struct Step {
    std::string now;         // the step's new bytes
    std::string otherWrite;  // written to the file by someone else before the step ("" none)
    std::string planned;     // the file as the commit plans it after the step
    bool kept;
  };
  const std::vector<Step> steps = {
      {"abXdefgh", "", "abXdefgh", true},
      {"abXd", "", "abXdefgh", true},            // shorter: the old tail stays
      {"abXdefghij", "", "abXdefghij", true},    // longer
      {"ZbXdefghij", "Q", "ZbXdefghij", true},   // read again after the other write
      {std::string("ZbXdefghij\0\0", 12), "", std::string("ZbXdefghij\0\0", 12), true},  // a zero tail
      {"ZbXdefghijk", "", std::string("ZbXdefghijk\0", 12), true},
  };
  for (const Step& step : steps) {
    if (!step.otherWrite.empty()) commit.Write("ZoLeaders", 0, bytes(step.otherWrite).data(), step.otherWrite.size());
    const std::string before = commit.PlannedBytes("ZoLeaders");
    EXPECT_EQ(PlannedThroughKept(commit, "ZoLeaders", kept), before) << step.now;
    WriteChangesKept(commit, "ZoLeaders", kept, bytes(step.now));
    EXPECT_EQ(commit.PlannedBytes("ZoLeaders"), step.planned) << step.now;
    EXPECT_EQ(kept.mark.has_value(), step.kept) << step.now;
    if (kept.mark) { EXPECT_EQ(kept.bytes, step.planned) << step.now; }
  }
  // Another commit reads the file itself.
  LeagueCommit next(folder);
  EXPECT_EQ(PlannedThroughKept(next, "ZoLeaders", kept), "abcdefgh");
}

// A season's day builds its commit on the day before's: the lists' bytes kept against the day
// before's writes stand for the file until the day writes it, and only while the mark is the
// base's last one.
TEST(LeaderBoards, TheKeptBytesOfTheDayBeforeStandInTheCommitBuiltOnIt) {
  namespace fs = std::filesystem;
  const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
  const fs::path folder = test::FreshFolder("kept-base");
  {
    std::ofstream out(folder / "ZoLeaders", std::ios::binary);
    out << "abcdefgh";
  }
  struct Case {
    const char* what;
    bool baseWritesAfter;  // the day before writes the file after the bytes were kept
    bool dayWritesFirst;   // the day writes the file before the step reads it
    bool kept;
  };
  for (const Case& c : std::vector<Case>{{"kept", false, false, true},
                                         {"the base wrote it since", true, false, false},
                                         {"the day wrote it", false, true, false}}) {
    LeagueCommit dayBefore(folder, {.sync = false});
    PlannedFileKept kept;
    PlannedThroughKept(dayBefore, "ZoLeaders", kept);
    WriteChangesKept(dayBefore, "ZoLeaders", kept, bytes("abXdefgh"));
    ASSERT_TRUE(kept.mark) << c.what;
    if (c.baseWritesAfter) dayBefore.Write("ZoLeaders", 0, bytes("Q").data(), 1);
    dayBefore.Seal();
    // Stands out from the plan: taken only where the kept bytes are trusted.
    kept.bytes = "kept-bytes";
    LeagueCommit day(folder, {.sync = false}, &dayBefore);
    if (c.dayWritesFirst) day.Write("ZoLeaders", 7, bytes("Z").data(), 1);
    const std::string planned = day.PlannedBytes("ZoLeaders");
    EXPECT_EQ(PlannedThroughKept(day, "ZoLeaders", kept), c.kept ? "kept-bytes" : planned) << c.what;
  }
}

// Bytes a game's own commit left on the disk are kept with the file's stamp: a later commit that
// has not written the file takes them while the file has that stamp, and reads the file once it
// has another, or once the commit has written it.
TEST(LeaderBoards, TheKeptBytesStandForTheFileWhileItHasTheirStamp) {
  namespace fs = std::filesystem;
  const fs::path folder = test::FreshFolder("stamped");
  const fs::path file = folder / "ZoLeaders";
  const auto write = [&](const char* text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  };
  write("abcdefgh");
  PlannedFileKept kept;
  kept.bytes = "kept";  // not what the file holds, to tell them apart
  kept.stamp = FileStampOf(file);
  {
    LeagueCommit commit(folder);
    EXPECT_EQ(PlannedThroughKept(commit, "ZoLeaders", kept), "kept");
  }
  {
    LeagueCommit commit(folder);
    const std::uint8_t x = 'X';
    commit.Write("ZoLeaders", 0, &x, 1);
    EXPECT_EQ(PlannedThroughKept(commit, "ZoLeaders", kept), "Xbcdefgh");
    EXPECT_FALSE(kept.stamp);
  }
  kept.bytes = "kept";
  kept.stamp = FileStampOf(file);
  write("zyxwvuts");  // the same length, written over by another program
  LeagueCommit commit(folder);
  EXPECT_EQ(PlannedThroughKept(commit, "ZoLeaders", kept), "zyxwvuts");
  EXPECT_FALSE(kept.stamp);
}

}  // namespace
}  // namespace zo
