// The front page's leader panel: the cell pool's placing arithmetic, the Snapshot view's player
// boxes and the Scoring view as dumps of every cell, the games rule and the leader photos.
// Golden dumps beside this test (ZO_UPDATE_GOLDEN=1 writes them anew, to be read through).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/FrontPageRebuild.h"
#include "app/LeaderPanel.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "core/season/ScheduleTestKit.h"
#include "data/Schedule.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "support/HeadlessGame.h"
#include "support/TestLeague.h"
#include "core/app/LeaderPanelKit.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

using test::ExpectGolden;
using test::Front;

// Data rows of the boxes: cells after each title row, by box.
int RowsAfter(const LeaderPanelModel& m, int titleCell, int headerCells, int rowCells, const std::string& nextTitle) {
  int rows = 0;
  // Steps a whole row at a time and counts a row only when its last cell exists, so a cut-off row
  // at the end is left out. The next box is recognised only where its title falls on a row
  // boundary: with title cell 1, four header cells and six cells a row, cells 5, 11, 17 and so on
  // are compared.
  for (int i = titleCell + headerCells; i + rowCells - 1 <= m.CellCount(); i += rowCells) {
    if (m.Cell(i).Caption == nextTitle) break;
    ++rows;
  }
  return rows;
}

// Captions are compared whole, leading blanks included, and the first match wins. Cells are
// numbered from 1, so 0 can stand for "not found".
int FindCell(const LeaderPanelModel& m, const std::string& caption) {
  for (int i = 1; i <= m.CellCount(); ++i)
    if (m.Cell(i).Caption == caption) return i;
  return 0;
}

// A player table of hand-made rows: (team games, games, points per game).
struct Table {
  FrontPageState news;
  std::unique_ptr<League> league = std::make_unique<League>();
  Table() {
    // With RowCounter at 0 LeaderPanelView gives no cells at all, so the table needs at least 1
    // here.
    news.RowCounter = 1;
    news.PlayerGrid.Reset(1, 13);
    // Record 0 is a placeholder. The first player added becomes record 1, and the tests below
    // count on these numbers as click targets.
    league->PlayerDatabase.resize(1);
    league->TeamTable[1].InLeague = 1;
    league->TeamTable[1].Abbreviation = "AB";
    league->RulesRecord.ThreePointShot = 1;
  }
  // Adds a player to both places the views read: the record (name, team, position) and a grid row
  // that points to it by number in column 0. The returned number is the Target expected on the
  // player's cells.
  int Add(double teamGames, int games, double points, int team = 1) {
    PlayerRecord p;
    p.FirstName = "First" + CStr(static_cast<int>(league->PlayerDatabase.size()));
    p.LastName = "Last";
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    league->PlayerDatabase.push_back(p);
    const int index = static_cast<int>(league->PlayerDatabase.size()) - 1;
    const int r = news.PlayerGrid.AddRow();
    news.PlayerGrid.SetText(r, 0, CStr(index));
    news.PlayerGrid.SetText(r, 3, Format(teamGames, "0"));
    news.PlayerGrid.SetText(r, 4, CStr(games));
    // The same average goes into five columns, so a player holds the same rank by whichever of
    // them a box sorts.
    for (int c = 5; c <= 9; ++c) news.PlayerGrid.SetText(r, c, Format(points, "#0.000"));
    return index;
  }
  // Draws a view and reads back whom it lists, in drawing order. The cells of a row share one
  // target, so neighbouring repeats are folded into one entry; title cells are not clickable and
  // drop out.
  std::vector<int> Listed(bool scoring = true) const {
    const LeaderPanelModel m = scoring ? DisplayOpeningScoring(news, *league, Settings{}, {})
                                       : DisplayOpeningSnapshot(news, *league, Settings{}, {});
    std::vector<int> out;
    for (const PanelCell& c : m.Cells())
      if (c.Click == CellClick::Player && (out.empty() || out.back() != c.Target)) out.push_back(c.Target);
    return out;
  }
};

}  // namespace

TEST(LeaderPanel, PoolArithmetic) {
  LeaderPanelModel m;
  PanelCell& title = m.Take();
  title.Width = 2000;
  // Place acts on the cell taken last, so each Take has to be followed by its own placing before
  // the next one.
  m.Place(45, 298);
  m.FrameStart();
  m.Take().Width = 500;
  // The left edge comes from the cell before: 45 + 2000 - 7 = 2038, on the same top.
  m.PlaceBeside();
  EXPECT_EQ(m.Cell(2).Left, 45 + 2000 - 7) << "7 twips of overlap";
  EXPECT_EQ(m.Cell(2).Top, 298);
  m.Take();
  EXPECT_EQ(m.NextRowTop(), 298 + 229 - 8) << "rows overlap by 8";
  m.Place(45, m.NextRowTop());
  m.FrameStop();
  ASSERT_EQ(m.Frames().size(), 1u);
  // The frame runs from the cell current at FrameStart to the one current at FrameStop. The third
  // cell was given no width, so its right edge is its left edge, 45, and the width comes to 0; the
  // height is 519 + 229 - 298 = 450.
  EXPECT_EQ(m.Frames()[0].Width, 45 + 0 - 45);
  EXPECT_EQ(m.Frames()[0].Height, 519 + 229 - 298);

  // The label table's pitch: a heading at 45 puts the first row at 382, then 605, 828.
  LeaderPanelModel t;
  t.Take();
  t.Place(45, 45);
  // A heading moves the layout down 337 twips (45 to 382), while a plain row below moves it 223
  // (382 to 605).
  t.HeadingAdvance();
  EXPECT_EQ(t.LayoutTop, 382);
  for (double expected : {605.0, 828.0}) {
    t.Take();
    t.Place(45, t.LayoutTop);
    t.RowAdvance();
    EXPECT_EQ(t.LayoutTop, expected);
  }

  // The limits: 500 cells and 30 frames; a view asking for more draws into nothing.
  LeaderPanelModel full;
  // The last five captions must land outside the pool: if they were written over the last real
  // cell, cell 500 would read "c505" instead of "c500".
  for (int i = 0; i < 505; ++i) full.Take().Caption = "c" + CStr(i + 1);
  EXPECT_EQ(full.CellCount(), 500);
  EXPECT_TRUE(full.Overflowed());
  EXPECT_EQ(full.Cell(500).Caption, "c500");
  LeaderPanelModel frames;
  frames.Take();
  // The 31st start and stop must add no frame and do no harm.
  for (int i = 0; i < 31; ++i) frames.FrameStart(), frames.FrameStop();
  EXPECT_EQ(frames.Frames().size(), 30u);
}

TEST(LeaderPanel, SnapshotBeforeAndAfterADay) {
  Front f;
  const LeaderPanelModel before = f.Snapshot();
  ExpectGolden("leader_panel_snapshot_before", DumpLeaderPanel(before));
  // The stat line is 1 until a day has been played and 2 from then on, which is why the test looks
  // at both sides of PlayDay.
  EXPECT_EQ(LeaderPanelStatLine(f.s->league), 1);
  // The data begins at cell 5, and 33 rows of six cells reach cell 202, which puts the Rebounds
  // title at cell 203.
  EXPECT_EQ(RowsAfter(before, 1, 4, 6, "           Rebounds"), 33);
  const int rebounds = FindCell(before, "           Rebounds");
  EXPECT_EQ(RowsAfter(before, rebounds, 4, 6, "           Assists"), 7);
  EXPECT_EQ(before.Cell(1).Top, 298);
  // Cell widths are compared as float. The cast narrows 2820.6 in the same way, as the double
  // itself would not compare equal.
  EXPECT_EQ(before.Cell(1).Width, static_cast<float>(0.32 * 8880 - 21));
  EXPECT_EQ(before.Cell(rebounds).Left, CInt(0.51 * 8880));
  EXPECT_EQ(before.Frames().size(), 5u);

  f.PlayDay();
  const LeaderPanelModel after = f.Snapshot();
  ExpectGolden("leader_panel_snapshot_after", DumpLeaderPanel(after));
  EXPECT_EQ(LeaderPanelStatLine(f.s->league), 2);
  EXPECT_EQ(RowsAfter(after, 1, 4, 6, "           Rebounds"), 25);
  EXPECT_EQ(RowsAfter(after, FindCell(after, "           Rebounds"), 4, 6, "           Assists"), 5);
  // Each box below the one above it: the last cell's top + 1.66 cell heights.
  const int assists = FindCell(after, "           Assists");
  // Cells are taken box by box, so the cell before the Assists title is the last one of the
  // Rebounds box. The step is 1.66 x 229 = 380.14 twips before rounding.
  EXPECT_EQ(after.Cell(assists).Top, CInt(after.Cell(assists - 1).Top + 1.66 * 229));
}

TEST(LeaderPanel, ScoringViewWithAndWithoutTheThree) {
  Front f;
  f.PlayDay();
  const LeaderPanelModel threes = f.Scoring();
  ExpectGolden("leader_panel_scoring_threes", DumpLeaderPanel(threes));
  EXPECT_EQ(threes.Cell(5).Caption, "F3M ");
  EXPECT_EQ(threes.Cell(13).Caption, " 1 ") << "twelve captions, fourteen cells a row";
  EXPECT_EQ(threes.Cell(27).Caption, " 2 ");
  // The rule is read at each drawing, so the same league can be shown again without the three. Two
  // cells leave the title row and two leave each player's row, which moves the first player from
  // cell 13 to 11 and the second from 27 to 23.
  f.s->league.RulesRecord.ThreePointShot = 0;
  const LeaderPanelModel none = f.Scoring();
  ExpectGolden("leader_panel_scoring_no_threes", DumpLeaderPanel(none));
  // Without the three the title row has 10 cells and a player's row 12.
  EXPECT_EQ(none.Cell(11).Caption, " 1 ");
  EXPECT_EQ(none.Cell(23).Caption, " 2 ");
  EXPECT_EQ(none.Cell(11).Click, CellClick::Player);
  EXPECT_EQ(none.Cell(10).Click, CellClick::None) << "the title row opens nothing";
  EXPECT_EQ(none.Frames().size(), 1u);
}

TEST(LeaderPanel, TheGamesRule) {
  // 0.7 x 82 = 57.4 games; with women players (factor 0.4) 22.96.
  struct Case {
    double factor;
    int games;
    bool listed;
  };
  // Each pair lies on either side of its limit, and the limit is not rounded first: 57 is below
  // 57.4 and 58 is above it, 22 is below 22.96 and 23 above.
  const Case cases[] = {{1, 57, false}, {1, 58, true}, {0.4, 22, false}, {0.4, 23, true}};
  for (const Case& c : cases) {
    Table t;
    t.news.QualifyingGamesFactor = c.factor;
    const int p = t.Add(82, c.games, 20);
    EXPECT_EQ(t.Listed() == std::vector<int>{p}, c.listed) << c.factor << " " << c.games;
    // The Snapshot boxes follow the same rule as the Scoring view.
    EXPECT_EQ(t.Listed(false).empty(), !c.listed);
  }
  // No team games: one game is enough, never none; a free agent shows " FA ".
  Table t;
  const int agent = t.Add(0, 1, 5, 800);
  // The best average of the three, but with no game played. Were this player let in, he would head
  // the list.
  t.Add(0, 0, 30);
  const int two = t.Add(82, 80, 10);
  // The order is by average and not by adding: 10 points come before the agent's 5, though the
  // agent was added first.
  EXPECT_EQ(t.Listed(), (std::vector<int>{two, agent}));
  const LeaderPanelModel m = DisplayOpeningScoring(t.news, *t.league, Settings{}, {});
  // The name cell holds four blanks and the full name, and the team cell stands directly beside
  // it.
  EXPECT_EQ(m.Cell(FindCell(m, "    " + t.league->PlayerDatabase[static_cast<std::size_t>(agent)].FirstName + " Last") + 1).Caption, " FA ");
  EXPECT_EQ(m.Cell(15).Caption, " AB  ") << "two letters and the stored blank";
  // The first player's row covers cells 13 to 26: rank, name, team, and the average in the last
  // one.
  EXPECT_EQ(m.Cell(26).Caption, "10.0 ");
}

TEST(LeaderPanel, EmptyBoxesAndTheFirstBoxWhateverTheSize) {
  Table t;
  PanelGeometry wide;
  // A panel larger than the default, with a fractional left edge, shows which measures scale with
  // it and which are fixed.
  wide.W = 12000, wide.PanelWidth = 12000, wide.PanelHeight = 11000, wide.Slab1Left = 130.4, wide.Slab1Top = 400;
  const LeaderPanelModel m = DisplayOpeningSnapshot(t.news, *t.league, Settings{}, wide);
  ASSERT_EQ(m.CellCount(), 20) << "five header rows of four cells";
  EXPECT_EQ(m.Cell(1).Left, 130);
  EXPECT_EQ(m.Cell(1).Top, 298) << "the first box at 298 twips whatever the size";
  EXPECT_EQ(m.Cell(5).Top, 400) << "Rebounds at the standings' first row";
  EXPECT_EQ(m.Cell(5).Left, CInt(0.51 * 12000));
  EXPECT_EQ(m.Cell(2).Width, static_cast<float>(0.04 * 12000));
  // An empty box is framed round its title row alone.
  const PanelFrame& first = m.Frames()[0];
  EXPECT_EQ(first.Left, m.Cell(1).Left);
  // From the title's left edge to the right edge of the fourth header cell.
  EXPECT_EQ(first.Width, m.Cell(4).Left + m.Cell(4).Width - m.Cell(1).Left);
  EXPECT_EQ(first.Height, 229);
  for (const PanelPhoto& p : m.Photos) EXPECT_FALSE(p.Shown);
  const LeaderPanelModel scoring = DisplayOpeningScoring(t.news, *t.league, Settings{}, wide);
  EXPECT_EQ(scoring.CellCount(), 12);
  // No view in a league without teams.
  t.news.RowCounter = 0;
  // Without teams even the title rows are left out, unlike the empty boxes above.
  EXPECT_EQ(LeaderPanelView(t.news, *t.league, Settings{}, wide).CellCount(), 0);
}

TEST(LeaderPanel, LeaderPhotoRules) {
  // "a.jpg" fails where "ab.jpg" passes, so five characters are too few. The ending is matched by
  // its letters in either case, and "abcdefJPEG" passes without a dot. A leading 0, blank or minus
  // refuses the name while a leading 1 does not, and a path separator or two dots in a row refuse
  // it as well.
  const struct {
    const char* name;
    bool usable;
  } names[] = {{"ab.jpg", true},      {"a.jpg", false},     {"pic.jpeg", true},   {"abcdefJPEG", true},
               {"0abcd.jpg", false},  {"1abcd.gif", true},  {"ab/cd.jpg", false}, {"ab\\cd.jpg", false},
               {" abcd.jpg", false},  {"abcd.png", false},  {"-abcd.bmp", false}, {"ab..c.wmf", false},
               {"", false}};
  for (const auto& n : names) EXPECT_EQ(UsableLeaderPhotoName(n.name), n.usable) << n.name;

  const fs::path folder = test::FreshFolder("photos");
  auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  // A file of 19 bytes is taken as no picture; 20 bytes are the least that count.
  write("short.jpg", 19);
  write("whole.jpg", 20);
  write("Smith_John.jpg", 50);
  PlayerRecord p;
  p.FirstName = "John";
  p.LastName = "Smith";
  p.PrimaryPosition = 3;
  const std::string photos = folder.string() + "/";
  const struct {
    const char* stored;
    const char* file;
    // The name built from last and first name stands in only for a stored name that is unusable,
    // such as "x.jpg" or one with a path. A usable name whose file is missing or too short goes
    // straight to the stock picture of position 3, even though Smith_John.jpg is there.
    int stock;
  } cases[] = {{"short.jpg", "", 3}, {"whole.jpg", "whole.jpg", 0}, {"x.jpg", "Smith_John.jpg", 0},
               {"../whole.jpg", "Smith_John.jpg", 0}, {"missing.jpg", "", 3}};
  for (const auto& c : cases) {
    p.PhotoFile = c.stored;
    PanelPhoto photo;
    ChooseLeaderPicture(photo, p, photos);
    EXPECT_TRUE(photo.Shown) << c.stored;
    EXPECT_EQ(photo.File.filename().string(), c.file) << c.stored;
    EXPECT_EQ(photo.StockPosition, c.stock) << c.stored;
    EXPECT_EQ(p.PhotoFile, c.stored) << "the record keeps its name";
  }
  EXPECT_EQ(DefaultLeaderPhotoName(p), "Smith_John.jpg");
  p.PhotoFile = "missing.jpg";
  p.PrimaryPosition = 0;
  PanelPhoto none;
  ChooseLeaderPicture(none, p, photos);
  EXPECT_FALSE(none.Shown) << "no photo, no position: nothing";
}

TEST(LeaderPanel, PhotosAtTheirLeadersRows) {
  Table t;
  // Averages of 30 down to 21, so record 1 leads each box and the ranks follow the record numbers.
  for (int i = 0; i < 10; ++i) t.Add(82, 80, 30 - i);
  for (std::size_t i = 1; i < t.league->PlayerDatabase.size(); ++i) t.league->PlayerDatabase[i].PrimaryPosition = 1;
  // Only the leader has position 2, so the stock picture shows whether the photo was chosen from
  // his record.
  t.league->PlayerDatabase[1].PrimaryPosition = 2;
  const LeaderPanelModel m = DisplayOpeningSnapshot(t.news, *t.league, Settings{}, {});
  const PanelPhoto& scoring = m.Photos[kScoringPhoto];
  ASSERT_TRUE(scoring.Shown);
  EXPECT_EQ(scoring.Player, 1);
  EXPECT_EQ(scoring.ToolTip, " First1 Last ");
  // 0.8 x 229 + 519 - 20 high, the bottom 0.003 of the panel above the row's bottom.
  EXPECT_DOUBLE_EQ(scoring.Height, 0.8 * 229 + 519 - 20);
  EXPECT_DOUBLE_EQ(scoring.Width, scoring.Height / 1.5);
  // 229 + 519 - 682.2 - 26.64 = 39.16, above the least top allowed, so the photo stands at 100.
  EXPECT_EQ(scoring.Top, std::max<double>(100, CInt(229 + 519 - scoring.Height - 0.003 * 8880)));
  EXPECT_DOUBLE_EQ(scoring.Left, m.Cell(5).Left - 0.009 * 8880);
  const PanelPhoto& rebounds = m.Photos[kReboundingPhoto];
  EXPECT_DOUBLE_EQ(rebounds.Width, 0.8 * scoring.Width);
  EXPECT_EQ(rebounds.Left, CInt(0.51 * 8880));
  const PanelPhoto& blocks = m.Photos[kBlocksPhoto];
  EXPECT_DOUBLE_EQ(blocks.Width, rebounds.Width);
  EXPECT_EQ(blocks.StockPosition, 2);
  const int blocksTitle = FindCell(m, "           Blocks");
  // Four header cells follow from the title on, so title + 4 is the first cell of the leader's
  // row.
  EXPECT_DOUBLE_EQ(blocks.Top, 229 + m.Cell(blocksTitle + 4).Top - blocks.Height - 0.003 * 8880) << "not rounded";

  const LeaderPanelModel s = DisplayOpeningScoring(t.news, *t.league, Settings{}, {});
  const PanelPhoto& top = s.Photos[kScoringPhoto];
  // In the Scoring view the width comes first, 364.08 twips, and the height follows from it; in
  // the Snapshot view it is the other way round.
  EXPECT_DOUBLE_EQ(top.Width, 0.041 * 8880);
  EXPECT_DOUBLE_EQ(top.Height, top.Width * 1.5);
  EXPECT_EQ(top.Top, std::max<double>(100, CInt(229 + s.Cell(13).Top - top.Height - 0.003 * 8880)));
}

TEST(LeaderPanel, FavouriteRowsAndPlayerTargets) {
  Table t;
  const int fan = t.Add(82, 80, 25);
  t.league->RulesRecord.FavoriteTeams[1] = 1;
  t.league->TeamTable[1].BackColor = 0x112233;
  t.league->TeamTable[1].ForeColor = 0x445566;
  // A record number past 32,767 stays clickable.
  t.league->PlayerDatabase.resize(40001);
  t.league->PlayerDatabase[40000] = t.league->PlayerDatabase[static_cast<std::size_t>(fan)];
  // A team that is not a favourite, so this row must keep the plain white background.
  t.league->PlayerDatabase[40000].TeamNumber = 2;
  const int r = t.news.PlayerGrid.AddRow();
  t.news.PlayerGrid.SetText(r, 0, "40000");
  t.news.PlayerGrid.SetText(r, 3, "82");
  t.news.PlayerGrid.SetText(r, 4, "80");
  // Column 5 alone is filled, which is enough for the Scoring view: 27.346 ranks ahead of the
  // fan's 25 and is shown with one decimal.
  t.news.PlayerGrid.SetText(r, 5, "27.346");
  const LeaderPanelModel m = DisplayOpeningScoring(t.news, *t.league, Settings{}, {});
  // Fourteen cells a row after twelve captions: cells 13 to 26 are the first player's and 27 to 40
  // the second's. The colours and the target must hold for each cell of a row, not just for the
  // name.
  for (int i = 13; i <= 26; ++i) {
    EXPECT_EQ(m.Cell(i).Target, 40000);
    EXPECT_EQ(m.Cell(i).BackColor, 0xFFFFFF);
  }
  EXPECT_EQ(m.Cell(26).Caption, "27.3 ");
  for (int i = 27; i <= 40; ++i) {
    EXPECT_EQ(m.Cell(i).Target, fan);
    EXPECT_EQ(m.Cell(i).BackColor, 0x112233);
    EXPECT_EQ(m.Cell(i).ForeColor, 0x445566);
  }
  EXPECT_EQ(m.Cell(1).BackColor, 0) << "the title row stays black";
}
