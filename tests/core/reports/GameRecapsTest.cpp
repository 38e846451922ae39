// Game recaps: the team and game lists, the default and refused file names, and the recap
// files against golden files (text and HTML, each combination of leaders and box score).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/League.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "reports/GameRecaps.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

constexpr int kAlpha = 1, kBees = 2, kCoast = 13;

// Passes when the bytes made from the lines equal those of the stored file, line ends included.
// With the environment variable ZO_UPDATE_GOLDEN set to exactly "1" it overwrites the stored file
// and returns before the comparison, so such a run proves nothing about the content. A failed
// write ends this helper, not the test that called it.
void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / name;
  const std::string bytes = ReportFileBytes(lines);
  // An unset variable gives null, and the condition stops there, before a string is made from it.
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    // Binary mode keeps the stream from translating the line ends already in the bytes.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "recap " << name << " differs from " << file;
}

// The visitor comes before the home team in both pairs, so index 0 is the visitor's team and score
// and index 1 the home side's.
ScheduleGameRecord Game(int month, int day, int visitor, int home, int pv, int ph) {
  ScheduleGameRecord g;
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.Scores = {static_cast<std::int16_t>(pv), static_cast<std::int16_t>(ph)};
  return g;
}

struct Recaps : ::testing::Test {
  League league;

  Recaps() {
    // The slash is needed because tests join file names to LeagueFolder by plain concatenation.
    league.LeagueFolder = test::FreshFolder("h-psearch-recap").string() + "/";
    // Only these three are marked as league members. Team 40 below gets a city but no mark, to
    // show that a name alone does not bring a team into the list.
    for (int t : {kAlpha, kBees, kCoast}) league.TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
    // The cities are padded with blanks, while the expected captions and game lines have none, so
    // the code under test has to trim them. The second one also holds characters that HTML treats
    // as markup.
    league.TeamTable[kAlpha].City = "Alpha               ";
    league.TeamTable[kBees].City = "<Bees> & Co         ";
    league.TeamTable[kCoast].City = "Coast               ";
    league.TeamTable[40].City = "Not In League";
    // Both tables begin with an unused entry 0. Real records start at 1, which is why the counts
    // set below are the table size less one.
    league.ScheduleTable.emplace_back();
    league.ScoresTable.emplace_back();
  }

  void AddResult(const ScheduleGameRecord& g, const std::string& box) {
    ScheduleGameRecord r = g;
    // The two trailing blanks must be gone from the boxFile the game list gives back.
    r.BoxFileName = box + "  ";
    league.ScoresTable.push_back(r);
    league.ScoresCount = static_cast<int>(league.ScoresTable.size()) - 1;
  }
  // The reference points into ScheduleTable and may dangle after the next call, whose push_back
  // can move the table. Use it at once, in the same statement.
  ScheduleGameRecord& AddScheduled(const ScheduleGameRecord& g, const std::string& blocks, const std::string& steals) {
    ScheduleGameRecord r = g;
    r.PointsLeader = "  Smith 31          ";
    r.ReboundsLeader = "Jones 12";
    r.AssistsLeader = "O<Neil 9";
    r.BlocksLeader = blocks;
    r.StealsLeader = steals;
    league.ScheduleTable.push_back(r);
    league.ScheduleCount = static_cast<int>(league.ScheduleTable.size()) - 1;
    return league.ScheduleTable.back();
  }

  // A stored box score: its heading lines, player lines, the totals and what follows them.
  static GameBoxRecord Box(const ScheduleGameRecord& g, bool mvp) {
    GameBoxRecord box;
    box.Teams = g.Teams;
    // Scores are narrowed to one byte here, so a test score above 255 would wrap.
    box.FinalScores = {static_cast<std::uint8_t>(g.Scores[0]), static_cast<std::uint8_t>(g.Scores[1])};
    box.GameDay = g.Day;
    box.GameMonth = g.Month;
    std::vector<std::string> text{
        " Alpha " + std::to_string(g.Scores[0]) + " at <Bees> & Co " + std::to_string(g.Scores[1]),
        "",
        "                 1   2   3   4    T",
        " Alpha          25  25  25  26  101",
        " <Bees> & Co    20  30  25  24   99",
        "",
        " Alpha          MIN  FG-A  PTS",
        " Smith           40  12-20  31",
        " Totals         240  40-85 101",
        "",
        "",
        " Lead Changes: 7",
    };
    if (mvp) {
      text.push_back(" Game MVP: Smith (Alpha)");
      text.push_back(" Attendance: 18,000");
    }
    for (std::size_t i = 0; i < text.size(); ++i) box.TextLines[i] = text[i];
    box.TextLines[64] = " Line 65";
    box.TextLineCount = static_cast<std::uint8_t>(text.size());
    return box;
  }
};

TEST_F(Recaps, TeamListByCityAndGameListNewestFirst) {
  const RecapTeamList teams = BuildRecapTeamList(league.TeamTable);
  // "<" sorts before "A" in ASCII, so team 2 precedes team 1. Entry 0 stands for all teams and
  // stays in front.
  EXPECT_EQ(teams.teams, (std::vector<int>{0, kBees, kAlpha, kCoast}));
  EXPECT_EQ(teams.captions, (std::vector<std::string>{"All Teams", "<Bees> & Co", "Alpha", "Coast"}));

  AddResult(Game(11, 2, kAlpha, kBees, 101, 99), "BOX1.BOX");
  AddResult(Game(1, 15, kCoast, kAlpha, 88, 90), "BOX2.BOX");
  AddResult(Game(2, 3, kCoast, kBees, 70, 72), "BOX3.BOX");
  const std::vector<RecapGame> all = BuildRecapGameList(league, 0);
  ASSERT_EQ(all.size(), 3u);
  // A one-digit day is padded to two places, hence the two blanks after the month.
  EXPECT_EQ(all[0].text, "February  3 Coast 70 <Bees> & Co 72");
  EXPECT_EQ(all[1].text, "January 15 Coast 88 Alpha 90");
  EXPECT_EQ(all[2].text, "November  2 Alpha 101 <Bees> & Co 99");
  EXPECT_EQ(all[2].boxFile, "BOX1.BOX");
  // A team's list takes its games on either side: Alpha is the visitor in BOX1 and the home team
  // in BOX2, and is not in BOX3.
  const std::vector<RecapGame> alpha = BuildRecapGameList(league, kAlpha);
  ASSERT_EQ(alpha.size(), 2u);
  EXPECT_EQ(alpha[0].boxFile, "BOX2.BOX");
  EXPECT_EQ(alpha[1].boxFile, "BOX1.BOX");
  EXPECT_TRUE(BuildRecapGameList(league, 40).empty());

  EXPECT_EQ(StoredRecapTeamIndex(3), 3);
  EXPECT_EQ(StoredRecapTeamIndex(255), 255);
  EXPECT_EQ(StoredRecapTeamIndex(256), 0);
}

TEST(RecapNames, DefaultAndRefusedNames) {
  EXPECT_EQ(DefaultRecapName("My League      ", 2026, 3, 7), "Recap-My League 03-07-2026");
  struct Case {
    const char* typed;
    const char* problem;
  };
  // The length is counted with the blanks: " ab" has three characters and passes, "ab" does not.
  // Three blanks are still no name, and " . " or " .." are long enough but come down to dots,
  // which are refused as names.
  for (const Case c : {Case{"ab", kRecapNoName}, Case{"", kRecapNoName}, Case{"   ", kRecapNoName},
                       Case{"abc", ""}, Case{" ab", ""}, Case{"a/b", kRecapPlainName},
                       Case{"a\\b", kRecapPlainName}, Case{" . ", kRecapPlainName}, Case{" ..", kRecapPlainName},
                       Case{"../up", kRecapPlainName}, Case{"Recap-My League 03-07-2026", ""}})
    EXPECT_EQ(RecapNameProblem(c.typed), c.problem) << "name [" << c.typed << "]";
}

TEST_F(Recaps, LeaderLinesFromTheLastMatchingScheduleEntry) {
  const ScheduleGameRecord g = Game(11, 2, kAlpha, kBees, 101, 99);
  const GameBoxRecord box = Box(g, true);
  EXPECT_TRUE(RecapLeaderLines(box, league).empty());
  // The fourth leader line shows steals or blocks, whichever number is higher: 3 steals beat 2
  // blocks here.
  AddScheduled(g, "Ray 2", "Ames 3");
  AddScheduled(Game(11, 3, kAlpha, kBees, 101, 99), "Ray 9", "Ames 9");  // another day
  EXPECT_EQ(RecapLeaderLines(box, league),
            (std::vector<std::string>{"  Scoring: Smith 31", " Rebounds: Jones 12", "  Assists: O<Neil 9",
                                      "   Steals: Ames 3"}));
  // The same game is entered again, and the later entry wins. Its 12 blocks beat 2 steals, which
  // holds only when the figures are compared as numbers, since "12" sorts before "2" as text.
  AddScheduled(g, "Ray 12", "Ames 2").ReboundsLeader = "Last 4";
  EXPECT_EQ(RecapLeaderLines(box, league),
            (std::vector<std::string>{"  Scoring: Smith 31", " Rebounds: Last 4", "  Assists: O<Neil 9",
                                      "   Blocks: Ray 12"}));
}

TEST_F(Recaps, BoxBlockDownToTheMvpLine) {
  const ScheduleGameRecord g = Game(11, 2, kAlpha, kBees, 101, 99);
  const std::vector<std::string> withMvp = RecapBoxLines(Box(g, true));
  ASSERT_EQ(withMvp.size(), 7u);  // lines 6..13 but the line before "Lead Changes"
  // Each line is filled with blanks to 85 characters: 16 + 69 here, 24 + 61 and 8 + 77 below.
  EXPECT_EQ(withMvp[5], std::string(" Lead Changes: 7").append(69, ' '));
  EXPECT_EQ(withMvp.back(), std::string(" Game MVP: Smith (Alpha)").append(61, ' '));
  const std::vector<std::string> without = RecapBoxLines(Box(g, false));
  EXPECT_EQ(without.size(), 59u);  // lines 6..65, one left out
  EXPECT_EQ(without.back(), std::string(" Line 65").append(77, ' '));
}

TEST_F(Recaps, GoldenFiles) {
  const ScheduleGameRecord first = Game(11, 2, kAlpha, kBees, 101, 99);
  const ScheduleGameRecord second = Game(1, 15, kAlpha, kBees, 88, 90);
  AddScheduled(first, "Ray 3", "Ames 2");
  AddScheduled(second, "Ray 1", "Ames 12");
  const std::vector<GameBoxRecord> one{Box(first, true)};
  const std::vector<GameBoxRecord> two{Box(second, false), Box(first, true)};
  ExpectGolden("recap_leaders.txt", BuildRecapLines(one, league, {.leaders = true}));
  ExpectGolden("recap_both.txt", BuildRecapLines(one, league, {.leaders = true, .box = true}));
  ExpectGolden("recap_neither.txt", BuildRecapLines(one, league, {}));
  ExpectGolden("recap_two_games_box.txt", BuildRecapLines(two, league, {.box = true}));
  ExpectGolden("recap_two_games.htm", BuildRecapLines(two, league, {.leaders = true, .box = true, .html = true}));

  // The shape the golden files hold: one leading rule, one rule after each game.
  const std::vector<std::string> lines = BuildRecapLines(two, league, {});
  const std::string rule(132, '_');
  EXPECT_EQ(std::count(lines.begin(), lines.end(), rule), 3);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], rule);
  // A blank line and the leading rule, then eight lines for each game with its closing rule: 2 +
  // 16 = 18.
  EXPECT_EQ(lines.size(), 2u + 2 * 8);
}

TEST_F(Recaps, WrittenWholeAndAskedAboutWhenInUse) {
  const fs::path path = RecapFilePath(league, "  Week One ", false);
  EXPECT_EQ(path.filename(), "Week One.txt");
  EXPECT_EQ(RecapFilePath(league, "Week One", true).filename(), "Week One.htm");
  EXPECT_FALSE(RecapFileInUse(path));
  WriteRecapFile(path, {"", "one"});
  // Every line, the empty one too, is followed by a carriage return and line feed.
  EXPECT_EQ(ReadWholeFile(path), "\r\none\r\n");
  EXPECT_TRUE(RecapFileInUse(path));
  // The temporary stream creates a file of zero bytes and closes it at the end of the statement. A
  // file that exists but is empty does not count as in use.
  std::ofstream(league.LeagueFolder + "empty.txt").flush();
  EXPECT_FALSE(RecapFileInUse(RecapFilePath(league, "empty", false)));
  // An existing file of another letter case is the one written.
  EXPECT_EQ(RecapFilePath(league, "WEEK one", false).filename(), "Week One.txt");
}

}  // namespace
