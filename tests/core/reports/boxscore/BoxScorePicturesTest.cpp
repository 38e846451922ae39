/*
 * Checks the pictures and images that go with a box score: top-performer photos with their
 * captions, the arena picture, the team logos, the spoken final score and the test for which
 * report kinds are graphic. Helpers build a source in memory, put chosen stat lines into its
 * slots, and run page setup and then display on it. The picture tests call the image functions
 * directly against a temporary folder of stub files. Arrays are indexed by side, 1 or 2, and then
 * by slot from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/NumText.h"
#include "data/SettingsRecord.h"
#include "reports/boxscore/BoxScorePage.h"
#include "session/Game.h"
#include "support/ScopedDataRoot.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Wrexham's 13 points in this text give no picture in the tests below; top performers come from
// the StatLines set with Put.
const char* const kLines[] = {
    " March 14, 2021",
    " Ashbury        Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts",
    " Wrexham       31:00   6-13   1-2    0-0    3-10   4  1  0  0  1  13",
    "  TOTAL               35-85   5-15  16-20  15-55  25 10  5  3 30  91",
    "                      .412   .333   .800",
};

// A line of `points` from field goals, nothing else: its game score is 1.7 a basket.
StatLine Scorer(int baskets) {
  // Two points plus 0.4 for the make minus 0.7 for the attempt gives 1.7, so makes and attempts
  // must stay equal.
  StatLine l;
  l.FieldGoalsMade = static_cast<std::int16_t>(baskets);
  l.FieldGoalsAttempted = static_cast<std::int16_t>(baskets);
  return l;
}

BoxScoreSource Source() {
  BoxScoreSource src;
  src.ReportLines.assign(std::begin(kLines), std::end(kLines));
  src.Teams[1] = {"Ashbury", "ASH", 0x0000FF, 0xFFFFFF, "", ""};
  src.Teams[2] = {"Marrow Bay", "MAR", 0x00FF00, 0x000000, "", ""};
  return src;
}

void Put(BoxScoreSource& src, int side, int slot, int id, const StatLine& line, const std::string& name) {
  src.PlayerIds[side][slot] = id;
  src.PlayerStats[side][slot] = line;
  src.Players[side][slot].LastName = name;
  src.Players[side][slot].PrimaryPosition = 3;
}

// Setup and display must get the same source, settings and geometry, since the frame made by the
// first is handed to the second.
BoxScorePage Page(const BoxScoreSource& src, int view) {
  SettingsRecord settings;
  settings.BoxScoreViewMarker = kBoxViewMarker;
  settings.BoxScoreView = static_cast<std::uint8_t>(view);
  const BoxScoreFrame frame = SetupBoxScore2014(src, settings, BoxScoreGeometry{});
  return DisplayBoxScore2014(src, settings, BoxScoreGeometry{}, frame);
}

// The picture number goes in front of the name, so a test catches a player in the wrong position
// as well as a wrong player. A caption without a line break is taken whole, because substr accepts
// npos as its length.
std::vector<std::string> Shown(const BoxScorePage& page) {
  std::vector<std::string> names;
  for (int k = 1; k <= kBoxPictureCount; ++k)
    if (page.Pictures[k].Visible) names.push_back(std::to_string(k) + ":" + page.Pictures[k].Caption.substr(0, page.Pictures[k].Caption.find('\n')));
  return names;
}

}  // namespace

// Side 1 fills pictures from 1 and side 2 from 11, best first, three at most here. Equal scores
// keep slot order, so High comes before Tied.
TEST(BoxScorePictures, TopPerformersByRoundedGameScore) {
  BoxScoreSource src = Source();
  Put(src, 1, 1, 11, Scorer(2), "Low");    // 3.4
  Put(src, 1, 2, 12, Scorer(5), "High");   // 8.5 rounds to 9
  Put(src, 1, 3, 13, Scorer(5), "Tied");   // 8.5, after slot 2
  Put(src, 1, 4, 14, Scorer(4), "Fourth"); // 6.8: the third
  // Nine baskets would score 15.3 and lead the side, so only the id of 0 keeps this line out.
  Put(src, 1, 5, 0, Scorer(9), "Empty");   // no player in the slot
  Put(src, 2, 1, 21, Scorer(0), "Zero");   // 0: below 1
  Put(src, 2, 2, 22, Scorer(100), "Huge"); // 170: above 150
  Put(src, 2, 3, 23, Scorer(1), "One");    // 1.7 rounds to 2

  using Names = std::vector<std::string>;
  // Views 2 and 5 show both sides, 3 only side 1, 4 only side 2, and 6 to 9 no pictures.
  EXPECT_EQ(Shown(Page(src, 2)), (Names{"1:High", "2:Tied", "3:Fourth", "11:One"}));
  EXPECT_EQ(Shown(Page(src, 5)), (Names{"1:High", "2:Tied", "3:Fourth", "11:One"}));
  EXPECT_EQ(Shown(Page(src, 3)), (Names{"1:High", "2:Tied", "3:Fourth"}));
  EXPECT_EQ(Shown(Page(src, 4)), (Names{"11:One"}));
  for (int view : {6, 7, 8, 9}) EXPECT_TRUE(Shown(Page(src, view)).empty()) << view;

  const BoxScorePage page = Page(src, 2);
  const BoxPicture& first = page.Pictures[1];
  EXPECT_EQ(first.CaptionBack, 0x0000FFu);
  EXPECT_EQ(first.CaptionFore, 0xFFFFFFu);
  EXPECT_EQ(first.FrameColor, 0x0000FFu);
  // The two columns mirror each other: side 1 starts 4% in from the left edge, side 2 ends 4% in
  // from the right.
  EXPECT_DOUBLE_EQ(first.Left, 0.04 * page.SurfaceWidth);
  EXPECT_DOUBLE_EQ(page.Pictures[11].Left, 0.96 * page.SurfaceWidth - page.Pictures[11].Width);
  EXPECT_DOUBLE_EQ(page.Pictures[2].Top, first.CaptionTop + first.CaptionHeight + 100);
  EXPECT_DOUBLE_EQ(first.CaptionTop, first.Top + first.Height + 20);
  EXPECT_DOUBLE_EQ(first.Width, 0.66 * first.Height);
}

TEST(BoxScorePictures, Summary) {
  StatLine big = Scorer(12);  // 24 points
  big.Rebounds = 11;
  big.Assists = 6;
  big.Steals = 3;
  struct Case {
    StatLine line;
    const char* text;
  } cases[] = {
      {Scorer(2), "4 Pts"},                          // nothing past its limit: the points
      {Scorer(5), "10 Pts"},
      {big, "24 Pts  11 Reb\n  6 Ast  3 St"},        // one break, after the rebounds
  };
  // Points appear even when low, as with 4 Pts; the other figures join only past their limits.
  for (const Case& c : cases) EXPECT_EQ(TopPerformerSummary(c.line), c.text);
  StatLine blocks = big;
  // A fifth figure lengthens the second line and must not add another break.
  blocks.Blocks = 4;
  const std::string t = TopPerformerSummary(blocks);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1);
  EXPECT_EQ(t, "24 Pts  11 Reb\n  6 Ast  3 St  4 Bk");
}

TEST(BoxScorePictures, PhotosArenaAndTeamImages) {
  test::ScopedDataRoot root;
  const fs::path dir = root.Root() / "pics";
  fs::create_directories(dir);
  // The files hold a single letter, so these checks depend on names and presence, not on image
  // content.
  for (const char* name : {"Akron.jpg", "a.jpg", "Akron.png", "Bad.gif", "Court.jpg", "c.jpg", "Face.JPG"})
    std::ofstream(dir / name) << "x";
  BoxScoreSource src = Source();
  src.PhotoFolder = src.ArenasFolder = src.TeamLogosFolder = dir;

  // Photos: the path to try and the stock picture when it does not load.
  struct PhotoCase {
    // Missing.jpg still yields a path, so the file need not exist. A name with a folder part gives
    // no path but keeps the position's stock picture, while an empty name or a .png gives neither.
    const char* file;
    int position;
    bool path;
    int stock;
  } photos[] = {{"Face.JPG", 2, true, 2}, {"face.jpg", 4, true, 4}, {"Missing.jpg", 0, true, 0},
                {"", 3, false, 0},         {"x/../Face.jpg", 3, false, 3}, {"Face.png", 3, false, 0}};
  for (const PhotoCase& c : photos) {
    src.Players[1][1] = {"Name", c.file, c.position};
    BoxPicture pic;
    DisplayIndividualRosterPhoto(pic, src, 1, 1);
    EXPECT_EQ(!pic.PhotoPath.empty(), c.path) << c.file;
    EXPECT_EQ(pic.StockPosition, c.stock) << c.file;
  }

  // Arena: a plain name of six characters or more whose file is there.
  const BoxScoreGeometry geo;
  // COURT.JPG must find Court.jpg whatever the file system's case rules. c.jpg exists but has five
  // characters, and the last name would reach a real file yet is refused for its folder part. The
  // size is set even when the picture is hidden.
  for (const auto& [name, shown] : std::vector<std::pair<std::string, bool>>{
           {"Court.jpg", true}, {"COURT.JPG", true}, {"c.jpg", false}, {"Gone.jpg", false}, {"../pics/Court.jpg", false}}) {
    src.Teams[2].ArenaPictureFile = name;
    const BoxImagePlace a = StatReportDisplayArena(src, geo);
    EXPECT_EQ(a.Visible, shown) << name;
    EXPECT_DOUBLE_EQ(a.Height, (geo.HeaderHeight - 2 * geo.TeamImageTop) * 1.3);
    EXPECT_DOUBLE_EQ(a.Width, 2 * a.Height);
  }
  // Shown on the page: the logo goes below it.
  src.Teams[2].ArenaPictureFile = "Court.jpg";
  EXPECT_TRUE(Page(src, 2).Arena.Visible);

  // Team images: the logo to load, else the abbreviation box.
  for (const auto& [name, logo] : std::vector<std::pair<std::string, bool>>{
           {"Akron.jpg", true}, {"Akron.png", false}, {"a.jpg", false}, {"logos/Akron.jpg", false},
           {"logos\\Akron.jpg", false}, {"Gone.jpg", false}, {"Bad.gif", true}}) {
    // Akron.png and a.jpg are on disk and still refused, and either slash rules a name out. The
    // abbreviation is filled in even when a logo is found.
    src.Teams[1].LogoFile = name;
    const BoxTeamImage img = DisplayBoxTeamImage(src, 17910, 255, 1000, 1);
    EXPECT_EQ(!img.LogoPath.empty(), logo) << name;  // Bad.gif is tried: it does not load in the window
    EXPECT_EQ(img.Abbreviation, "ASH");
  }
  const BoxTeamImage home = DisplayBoxTeamImage(src, 17910, 255, 1000, 2);
  EXPECT_DOUBLE_EQ(DisplayBoxTeamImage(src, 17910, 255, 1000, 1).Left, 17910 * 0.17 + 150);
  // Worked through: 17910 - 255 - 1000 - 150 = 16505, less 3044.7 and 255 is 13205.3, which
  // becomes 13205. Side 1 keeps its fraction, 3194.7.
  EXPECT_DOUBLE_EQ(home.Left, CInt(CInt(17910 - 255 - 1000 - 150) - 17910 * 0.17 - 255));
  EXPECT_DOUBLE_EQ(home.Top, 100);
}

// Taking the speech returns the text, clears it and sets the flag, so a later text in the same
// game comes back empty.
TEST(BoxScorePictures, FinalScoreSpokenOncePerGame) {
  Game g;
  g.GameSessionOpen = true;
  g.FinalScoreSpoken = 0;
  g.FinalScoreSpeech = "Final score";
  EXPECT_EQ(TakeFinalScoreSpeech(g), "Final score");
  EXPECT_EQ(g.FinalScoreSpoken, 1);
  EXPECT_TRUE(g.FinalScoreSpeech.empty());
  g.FinalScoreSpeech = "Again";
  EXPECT_EQ(TakeFinalScoreSpeech(g), "");
  Game closed;
  closed.FinalScoreSpeech = "Final score";
  EXPECT_EQ(TakeFinalScoreSpeech(closed), "");
}

}  // namespace zo

namespace zo {

// Matching is case-sensitive. Text may follow BOXSCORE only after two dashes, and nothing need
// follow them.
TEST(BoxScoreKinds, TheGraphicBoxKinds) {
  for (const char* kind : {"BOX", "BOXSCORE", ".BOXSCORE", "BOXSCORE--", "BOXSCORE--Playoff"})
    EXPECT_TRUE(IsGraphicBoxKind(kind)) << kind;
  for (const char* kind : {"", "BOX-OLD", "BOXSCORE-", "BOXES", ".BOX", "TOURNAMENT", "box"})
    EXPECT_FALSE(IsGraphicBoxKind(kind)) << kind;
}

}  // namespace zo
