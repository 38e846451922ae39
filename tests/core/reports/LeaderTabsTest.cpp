// The Leaders window's Offense, Defense, Rebounds, Snapshot, MVP Race and Highs tabs as models:
// which lists they fill, how long and where, and where the leaders' photos go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Settings.h"
#include "reports/LeaderBoardBuilder.h"
#include "reports/LeaderTabs.h"

using namespace zo;

namespace {

// A panel of 18000 x 12000 twips, photos 1680 high under a 270-twip name label; margins 54.
LeaderTabInputs Panel(double ratio = 1.0, int line = 2) {
  LeaderTabInputs in;
  in.layout.statLine = line;
  // These sizes make the fractions used below come out whole: 0.004 x 18000 is a gap of 72 twips,
  // 0.2 x 12000 a slot at 2400. A photo under its label ends at 54 + 270 + 1680 = 2004, the height
  // from which the tops of the big lists are reckoned.
  in.layout.frameWidth = 18000, in.layout.frameHeight = 12000;
  in.layout.labelHeight = 270, in.layout.imageHeight = 1680;
  // The expected row lengths grow with this ratio: 1.4 puts 4 photos in a big row, 1.0 puts 3 and
  // 2.5 / 3.5 puts 2. At the default of 1.0 a photo is as wide as it is high, 1680.
  in.photoAspectRatio = ratio;
  in.rowHeight = 270;
  return in;
}

// Players of team 1 (division 1) and team 2 (division 2) whose figures are written straight
// into the grids of both statistics lines: player i gets `base - i` where a list is asked for.
struct Boards {
  std::unique_ptr<League> league = std::make_unique<League>();
  LeaderBoardGrids boards;

  explicit Boards(int players) {
    league->Structure.TeamDivisions[1] = 1;
    league->Structure.TeamDivisions[2] = 2;
    // Player indices start at 1, so the database, like the abbreviations below, gets one element
    // more than there are players, and element 0 is a filler.
    league->PlayerDatabase.resize(static_cast<std::size_t>(players) + 1);
    league->PlayerCount = players;
    boards.LeaderTeamAbbreviations.assign(static_cast<std::size_t>(players) + 1, "");
    for (int i = 1; i <= players; ++i) {
      PlayerRecord& p = league->PlayerDatabase[static_cast<std::size_t>(i)];
      // Every third player goes to team 2 and the others to team 1, so a division filter has a
      // known result: of 8 players division 2 keeps 3 and 6, of 5 it keeps 3 alone.
      p.TeamNumber = static_cast<std::int16_t>(i % 3 == 0 ? 2 : 1);
      p.FirstName = "F" + CStr(i);
      // The blanks after the last name must not reach the lists: the MVP rows are expected to read
      // "F3 P3".
      p.LastName = "P" + CStr(i) + "  ";
      boards.LeaderTeamAbbreviations[static_cast<std::size_t>(i)] = p.TeamNumber == 1 ? "ONE" : "TWO";
    }
    // Lines count from 1 here, so element 0 of Grids is left as it is.
    for (int line = 1; line <= 2; ++line)
      for (LeaderGrid& g : boards.Grids[static_cast<std::size_t>(line)]) {
        g.Reset(players + 1);
        // Row and player carry the same number in every grid, so a figure set for i belongs to
        // player i.
        for (int i = 1; i <= players; ++i) g.AddPlayerRow(i, i);
      }
    boards.LeaderNoGames = {0, 0, 0};
    boards.GameMinutes = 48;
  }
  // Column `col` of a family for the first `n` players, falling by one from `base`.
  void Column(LeaderFamily f, int col, int n, double base = 100, int line = 2) {
    // Player 1 leads with base - 1, e.g. 99, 98, 97 for a base of 100. The callers keep base above
    // n, so the figures stay positive, no two are equal, and the order of a list is the order of
    // the players. With n = 0 the column stays empty.
    for (int i = 1; i <= n; ++i) boards.Grid(line, f).SetFigure(i, col, base - i, kPatternTenths);
  }
  TeamFilter All(int line = 2) const { return TeamShown(*league, line, 0); }
};

// Gives the numbers of the placed lists in the model's order. A number is the list's own Index and
// not its position, so it still holds when another list is left out of the tab.
std::vector<int> Placed(const LeaderTabModel& m) {
  std::vector<int> out;
  for (const TabListModel& l : m.Lists)
    if (l.Placed) out.push_back(l.Index);
  return out;
}

// Picks photos by set number, both ends included. Too few photos give a short vector and no
// failure, so callers must assert the size before they index it.
std::vector<LeaderPhotoPlace> PhotosOf(const LeaderTabModel& m, int from, int to) {
  std::vector<LeaderPhotoPlace> out;
  for (const LeaderPhotoPlace& p : m.Photos)
    if (p.Set >= from && p.Set <= to) out.push_back(p);
  return out;
}

}  // namespace

TEST(LeaderTabs, PhotoRowsByTheShapeOfThePhotos) {
  struct Case {
    double ratio;
    int big, snapshot, mvp;
  };
  // The step from 3 to 4 big photos lies between 1.25 and 1.4. The snapshot row holds one photo
  // more than the big row in each case, while the MVP row drops from 10 to 7 just for the smallest
  // ratio, about 0.714.
  const Case cases[] = {{1.0, 3, 4, 10}, {1.1, 3, 4, 10}, {1.25, 3, 4, 10},
                        {1.4, 4, 5, 10}, {1.5, 4, 5, 10}, {2.5 / 3.5, 2, 3, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(BigPhotoRow(c.ratio), c.big) << c.ratio;
    EXPECT_EQ(SnapshotPhotoRow(c.ratio), c.snapshot) << c.ratio;
    EXPECT_EQ(MvpPhotoRow(c.ratio), c.mvp) << c.ratio;
  }
}

// Builds the tab once for each case and reads the photos back by set number. Sets run on from the
// first row to the second without a hole, so where Assists begins depends on how many photos
// Scoring really got.
TEST(LeaderTabs, OffensePhotoRowsCountEveryPhotoOfTheTabInTheirGaps) {
  // Scorers: `scorers` players; assists: 10. The gap is 0.004 x 18000 = 72 twips a photo.
  struct Case {
    double ratio;
    int scorers;
    int firstRow;         // photos over Scoring
    long secondRowLeft;   // the first photo over Assists
  };
  // The last two cases show that the gap follows the photos placed and not the row's capacity: two
  // scorers move Assists to 5580 + 144 = 5724 although three photos would fit, and with no scorers
  // it stands at 5580 itself.
  const Case cases[] = {{1.0, 10, 3, 5580 + 3 * 72}, {1.4, 10, 4, 5580 + 4 * 72},
                        {2.5 / 3.5, 10, 2, 5580 + 2 * 72}, {1.0, 2, 2, 5580 + 2 * 72}, {1.0, 0, 0, 5580}};
  for (const Case& c : cases) {
    Boards b(12);
    b.Column(LeaderFamily::PerGame, 37, c.scorers);
    b.Column(LeaderFamily::PerGame, 32, 10, 50);
    const LeaderTabInputs in = Panel(c.ratio);
    const LeaderTabModel m = DisplayBigGrids(kOffenseTab, b.boards, *b.league, b.All(), in);
    const long w = in.ImageWidth();
    const auto first = PhotosOf(m, 1, c.firstRow);
    // Fatal on a mismatch, because the loop below indexes up to firstRow. With no scorers both
    // sides are 0 and the loop does not run.
    ASSERT_EQ(static_cast<int>(first.size()), c.firstRow) << c.ratio << " " << c.scorers;
    for (int n = 1; n <= c.firstRow; ++n) {
      // At ratio 1.0 the width is 1680, so the third photo stands at 54 + 2 x 1680 + 2 x 72 =
      // 3558.
      EXPECT_EQ(first[static_cast<std::size_t>(n - 1)].Left, 54 + (n - 1) * w + (n - 1) * 72) << n;
      EXPECT_EQ(first[static_cast<std::size_t>(n - 1)].Player, m.List(1)->List.Rows[static_cast<std::size_t>(n - 1)].PlayerIndex);
      EXPECT_EQ(first[static_cast<std::size_t>(n - 1)].Top, 54);
    }
    // For two scorers this asks for sets 3 to 5: the second row is full although the first is one
    // short.
    const auto second = PhotosOf(m, c.firstRow + 1, c.firstRow + BigPhotoRow(c.ratio));
    ASSERT_EQ(static_cast<int>(second.size()), BigPhotoRow(c.ratio));
    EXPECT_EQ(second.front().Left, c.secondRowLeft) << c.ratio << " " << c.scorers;
    EXPECT_EQ(second.front().Player, 1) << "the assists leader";
    EXPECT_EQ(second[1].Left, c.secondRowLeft + w + 72);
    // The list stands under its row's first photo: team label top 54 + 270 + 1680, + 1.1 x 270.
    EXPECT_EQ(m.List(2)->Left, c.secondRowLeft);
    EXPECT_EQ(m.List(2)->Top, 2004 + 297);
    EXPECT_EQ(m.List(1)->Placed, c.scorers > 0);
  }
}

TEST(LeaderTabs, BigListsAndTheirHeaders) {
  Boards b(120);
  // Columns 1, 19 and 37 are the list's G, Tot and Avg. Their different bases tell them apart in
  // the cells: player 1 has 199, 999 and 149.
  b.Column(LeaderFamily::PerGame, 1, 120, 200);
  b.Column(LeaderFamily::PerGame, 19, 120, 1000);
  b.Column(LeaderFamily::PerGame, 37, 120, 150);
  const LeaderTabInputs in = Panel();
  const LeaderTabModel m = DisplayBigGrids(kOffenseTab, b.boards, *b.league, b.All(), in);
  const TabListModel& scoring = *m.List(1);
  EXPECT_EQ(scoring.List.Rows.size(), 100u) << "a big list holds 100";
  // (12000 - 1680 - (54 + 270) - 2.1 x 270) / 270 = 34.9
  EXPECT_EQ(scoring.VisibleRows, 34);
  // A row has three cells under these six headers, because Cells holds the figures alone and the
  // player's name is kept apart in Name.
  EXPECT_EQ(scoring.List.Headers, (std::vector<std::string>{"", "Scoring", "", "  G", "   Tot", "  Avg"}));
  EXPECT_EQ(scoring.List.Rows.front().Cells, (std::vector<std::string>{"199.0", "999.0", "149.0"}));
  // An empty list keeps the hidden grid's blank headers and is not placed.
  EXPECT_FALSE(m.List(2)->Placed);
  EXPECT_EQ(m.List(2)->List.Headers[5], "");
}

// Ratio 1.5 gives rows of 4 photos, so the three upper lists use sets 1 to 12 and the two
// percentage lists take 13 and 14.
TEST(LeaderTabs, ReboundsPercentagesUnderTheirLists) {
  Boards b(30);
  for (int col : {29, 30, 31}) b.Column(LeaderFamily::PerGame, col, 30);
  for (int col : {36, 37}) b.Column(LeaderFamily::Misc, col, 30, 60);
  const LeaderTabInputs in = Panel(1.5);
  const LeaderTabModel m = DisplayBigGrids(kReboundsTab, b.boards, *b.league, b.All(), in);
  EXPECT_EQ(Placed(m), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(m.List(1)->VisibleRows, 34);
  EXPECT_EQ(m.List(2)->VisibleRows, 15);
  EXPECT_EQ(m.List(3)->VisibleRows, 15);
  EXPECT_EQ(m.List(2)->Left, 5580 + 4 * 72);
  // Eight photos stand to the left of the third list, four in each row, so its gap is 8 x 72 = 576
  // and it starts at 11736.
  EXPECT_EQ(m.List(3)->Left, 11160 + 8 * 72);
  // List k hangs under list k - 2: 4 under 2 and 5 under 3. Its place is expected relative to that
  // list, so moving the upper one must carry the lower one along.
  for (int k : {4, 5}) {
    const TabListModel& under = *m.List(k - 2);
    const TabListModel& pct = *m.List(k);
    EXPECT_EQ(pct.VisibleRows, 10);
    EXPECT_EQ(pct.List.Rows.size(), 20u) << "a small list of None holds 20";
    // The photo at the grid's left, two rows under its 16 drawn rows; the list right of the photo.
    const auto photo = PhotosOf(m, 12 + k - 3, 12 + k - 3);
    ASSERT_EQ(photo.size(), 1u) << k;
    EXPECT_EQ(photo[0].Left, under.Left);
    // The 16 drawn rows are the 15 visible ones and the header, so the photo starts 18 x 270 =
    // 4860 below the top of the list above it.
    EXPECT_EQ(photo[0].Top, under.Top + 16 * 270 + 2 * 270);
    EXPECT_EQ(pct.Left, under.Left + CInt(1.01 * in.ImageWidth()));
    EXPECT_EQ(pct.Top, photo[0].Top);
  }
}

TEST(LeaderTabs, SmallListLengthsFollowTheSecondaryChoice) {
  const int cases[][2] = {{0, 20}, {3, 20}, {4, 20}, {5, 25}, {6, 30}};
  for (const auto& c : cases) {
    // Forty players are more than the longest expected length of 30, so the row count shows the
    // limit and not the supply of players.
    Boards b(40);
    b.Column(LeaderFamily::PerGame, 35, 40);
    b.Column(LeaderFamily::PerGame, 31, 40);
    LeaderTabInputs in = Panel();
    in.layout.secondary = c[0];
    const LeaderTabModel offense = DisplayBigGrids(kOffenseTab, b.boards, *b.league, b.All(), in);
    EXPECT_EQ(offense.List(4)->List.Rows.size(), static_cast<std::size_t>(c[1])) << c[0];
    // The part of the list in view stays 5 rows high while the list behind it grows from 20 to 30.
    EXPECT_EQ(offense.List(4)->VisibleRows, 5);
    const LeaderTabModel snapshot = DisplaySnapShotGrids(b.boards, *b.league, b.All(), in);
    EXPECT_EQ(snapshot.List(2)->List.Rows.size(), static_cast<std::size_t>(c[1])) << c[0];
  }
}

TEST(LeaderTabs, DefenseOnRealStatisticsLeavesTheMiscSlotsBlank) {
  // Built from player records: the opponents' shooting and the block share are replay figures.
  auto league = std::make_unique<League>();
  // Four periods of 12 minutes make the 48 that appears in the Personal Fouls/48 header.
  league->RulesRecord.MinutesPerPeriod = 12, league->RulesRecord.PeriodsPerGame = 4;
  league->PlayerDatabase.resize(1);
  for (int i = 1; i <= 6; ++i) {
    PlayerRecord p;
    p.TeamNumber = 1;
    p.LastName = "D" + CStr(i);
    // Both statistics lines get the same ordinary figures, while the opponents' shots and the
    // block base are kept once on the record. Whatever differs between the two lines below
    // therefore comes from the choice of line.
    for (StatLine& s : p.Stats) {
      s.Games = 60, s.Minutes = 1800, s.Steals = static_cast<std::int16_t>(10 + i), s.Blocks = static_cast<std::int16_t>(5 + i);
      s.PersonalFouls = static_cast<std::int16_t>(20 + i), s.Disqualifications = 1;
      s.FieldGoalsAttempted = 100, s.FieldGoalsMade = 45;
    }
    p.OpponentFga = 400, p.OpponentFgm = static_cast<std::int16_t>(150 + i);
    p.BlockPctBase = 300;
    league->PlayerDatabase.push_back(p);
  }
  league->PlayerCount = 6;
  const LeaderBoardGrids boards = LoadLeaderBoards(*league, Settings{}, Top40Record{});
  for (int line : {1, 2}) {
    const LeaderTabInputs in = Panel(1.0, line);
    const LeaderTabModel m = DisplayBigGrids(kDefenseTab, boards, *league, TeamShown(*league, line, 0), in);
    EXPECT_EQ(Placed(m), line == 1 ? (std::vector<int>{1, 2, 5, 6, 7}) : (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << line;
    EXPECT_EQ(m.List(6)->List.Headers[1], "Personal Fouls/48");
    // Personal fouls stand in slot 2 whatever the slots above hold: 54 + 2 x (567 + 1680 + 54).
    const TabListModel& fouls = *m.List(5);
    // A slot is 2.1 x 270 + 1680 + 54 = 2301 high, so slot 2 starts at 54 + 4602 = 4656.
    EXPECT_EQ(fouls.Top, 54 + CInt(2 * (2.1 * 270 + 1680 + 54)));
    EXPECT_EQ(fouls.Left, CInt(0.685 * 18000) + CInt(1.01 * 1680));
    const LeaderPhotoPlace& photo = m.Photos[line == 1 ? 6 : 8];
    EXPECT_EQ(photo.Set, line == 1 ? 7 : 9) << "sets go on after the big rows' six";
    EXPECT_EQ(photo.Top, fouls.Top);
  }
}

TEST(LeaderTabs, ThreePointListsNeedTheThreePointRule) {
  Boards b(10);
  for (int col : {11, 12, 13}) b.Column(LeaderFamily::Shot, col, 10, 11);
  for (int col : {4, 6, 8}) b.Column(LeaderFamily::Shot, col, 10, 50);
  for (bool threes : {true, false}) {
    LeaderTabInputs in = Panel();
    in.layout.threePointShot = threes;
    const LeaderTabModel offense = DisplayBigGrids(kOffenseTab, b.boards, *b.league, b.All(), in);
    // Without the rule the list does not exist in the model at all. That differs from an empty
    // list, which is present with Placed false, so a caller has to check the pointer.
    EXPECT_EQ(offense.List(7) != nullptr, threes);
    EXPECT_EQ(Placed(offense), threes ? (std::vector<int>{5, 6, 7}) : (std::vector<int>{5, 6}));
    const LeaderTabModel snap = DisplaySnapShotGrids(b.boards, *b.league, b.All(), in);
    EXPECT_EQ(snap.List(8) != nullptr, threes);
    // Free Throw% keeps slot 2 of the right column (0.4 of the height), the list right of its photo.
    EXPECT_EQ(snap.List(9)->Top, CInt(0.4 * 12000));
    // List 9 is looked up by number and found at the same place whether or not list 8 exists. Its
    // left is 12600 plus 1.01 photo widths.
    EXPECT_EQ(snap.List(9)->Left, CInt(0.7 * 18000) + CInt(1.01 * 1680));
    EXPECT_EQ(snap.List(9)->List.Headers, (std::vector<std::string>{"", "Free Throw%", "", "   Tot", "  Pct"}));
  }
}

TEST(LeaderTabs, SnapshotScoringRowAndColumns) {
  Boards b(30);
  // Just two lists receive figures: the first from the Stat columns, the third from column 32 of
  // PerGame. The others stay empty and must not be placed.
  for (int col : {1, 4, 7, 10, 22}) b.Column(LeaderFamily::Stat, col, 30, 500);
  b.Column(LeaderFamily::Stat, 23, 30, 40);
  b.Column(LeaderFamily::PerGame, 32, 30, 40);
  const LeaderTabInputs in = Panel(1.4);
  const LeaderTabModel m = DisplaySnapShotGrids(b.boards, *b.league, b.All(), in);
  const auto row = PhotosOf(m, 1, 5);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[4].Left, 54 + 4 * in.ImageWidth() + 4 * 72);
  EXPECT_EQ(m.List(1)->List.ColumnMap, (std::vector<int>{1, 4, 7, 10, 22, 23}));
  EXPECT_EQ(m.List(1)->Left, 54);
  // Assists: the middle column's slot 1 at 0.2 of the height, photo set 6 after the five.
  const auto assists = PhotosOf(m, 6, 6);
  ASSERT_EQ(assists.size(), 1u);
  EXPECT_EQ(assists[0].Left, CInt(0.37 * 18000));
  EXPECT_EQ(assists[0].Top, CInt(0.2 * 12000));
  EXPECT_EQ(m.List(3)->List.Headers, (std::vector<std::string>{"", "Assists", "", "  G", "   Tot", "  Avg"}));
  EXPECT_EQ(Placed(m), (std::vector<int>{1, 3}));
}

TEST(LeaderTabs, MvpRaceSharesOfTheLeagueBest) {
  Boards b(8);
  // Scores: player 3 leads (team 2, division 2); player 8 has no score row.
  const double scores[] = {0, 40, 50, 80, 20, 50, 10, -4};
  // Element 0 of scores is a filler, so scores[i] belongs to player i. Against the best score of
  // 80, a 50 becomes 62.5 and the -4 becomes -5.0.
  for (int i = 1; i <= 7; ++i) b.boards.Grid(2, LeaderFamily::Misc).SetFigure(i, 35, scores[i], kPatternTenths);
  b.boards.Grid(2, LeaderFamily::Misc).SetFigure(1, 1, 17.25, kPatternTenths);
  // Stats counts the lines from 0 and Grid from 1, so Stats[1] is the same line as Grid(2, ...).
  StatLine& st = b.league->PlayerDatabase[1].Stats[1];
  // These give the derived cells checked below: 10 of 21 is .476; the points are 2 x 10 + 2 + 5 =
  // 27, a three being counted among the field goals too; and 27 in 4 games is 6.75, shown as 6.8.
  st.Games = 4, st.Minutes = 100, st.FieldGoalsMade = 10, st.FieldGoalsAttempted = 21, st.ThreesMade = 2,
  st.FreeThrowsMade = 5, st.FreeThrowsAttempted = 6;

  const LeaderTabModel all = DisplayMVPGrid(b.boards, *b.league, b.All(), Panel());
  const TabListModel& list = *all.List(1);
  ASSERT_EQ(list.List.Rows.size(), 7u) << "every scored player, whatever his score";
  EXPECT_EQ(list.List.Headers.size(), 29u);
  std::vector<std::string> names, shares;
  for (const auto& r : list.List.Rows) names.push_back(r.Name), shares.push_back(r.Cells.back());
  // Equal scores (players 2 and 5) in database order.
  EXPECT_EQ(names, (std::vector<std::string>{"F3 P3", "F2 P2", "F5 P5", "F1 P1", "F4 P4", "F6 P6", "F7 P7"}));
  EXPECT_EQ(shares, (std::vector<std::string>{"100.0", "62.5", "62.5", "50.0", "25.0", "12.5", "-5.0"}));
  const auto& p1 = list.List.Rows[3].Cells;
  EXPECT_EQ(p1[0], "4");
  EXPECT_EQ(p1[4], ".476");
  EXPECT_EQ(p1[7], ".000") << "no threes tried";
  EXPECT_EQ(p1[19], "27");
  EXPECT_EQ(p1[20], "6.8");
  EXPECT_EQ(p1[22], "17.3");
  // Player 3 leads by his score alone. His statistics line is empty, so his points a game must
  // come out as 0.0 without a division by zero.
  EXPECT_EQ(list.List.Rows[0].Cells[20], "0.0") << "no games";
  EXPECT_EQ(all.Photos.size(), 7u);

  // Division 1 leaves the leader out: nobody shows 100.0, all measured against him.
  const LeaderTabModel one = DisplayMVPGrid(b.boards, *b.league, TeamShown(*b.league, 2, 1), Panel());
  shares.clear();
  for (const auto& r : one.List(1)->List.Rows) shares.push_back(r.Cells.back());
  // Players 3 and 6 are of division 2 and drop out, yet the other shares stay as they were: 50 is
  // still measured against 80. The best score has to be taken from the whole league, before the
  // filter.
  EXPECT_EQ(shares, (std::vector<std::string>{"62.5", "62.5", "50.0", "25.0", "-5.0"}));
  EXPECT_EQ(one.Photos.front().Player, 2);

  // A best of 0 or less: each his own score.
  Boards low(3);
  // Dividing by a best of -1.5 would turn -3 into 200.0 and make the last man look best, so a best
  // that is not positive leaves the scores unscaled.
  const double lows[] = {0, -2, -1.5, -3};
  for (int i = 1; i <= 3; ++i) low.boards.Grid(2, LeaderFamily::Misc).SetFigure(i, 35, lows[i], kPatternTenths);
  shares.clear();
  auto lowModel = DisplayMVPGrid(low.boards, *low.league, low.All(), Panel());  // held: the rows are its own
  for (const auto& r : lowModel.List(1)->List.Rows) shares.push_back(r.Cells.back());
  EXPECT_EQ(shares, (std::vector<std::string>{"-1.5", "-2.0", "-3.0"}));
}

TEST(LeaderTabs, MvpRaceListsAHundredUnderTenPhotos) {
  Boards b(130);
  for (int i = 1; i <= 130; ++i) b.boards.Grid(1, LeaderFamily::Misc).SetFigure(i, 35, 1000 - i, kPatternTenths);
  for (double ratio : {1.5, 2.5 / 3.5}) {
    const LeaderTabModel m = DisplayMVPGrid(b.boards, *b.league, b.All(1), Panel(ratio, 1));
    EXPECT_EQ(m.List(1)->List.Rows.size(), 100u);
    // The photo row holds 10 at ratio 1.5 and 7 at 2.5 / 3.5, while the list has its 100 rows
    // either way.
    EXPECT_EQ(m.Photos.size(), ratio > 1 ? 10u : 7u);
    EXPECT_EQ(m.Photos.back().Player, ratio > 1 ? 10 : 7);
  }
  // No score is set, so the race has no rows. The list still exists in the model, which is why
  // List(1) can be followed here without a check.
  Boards none(3);
  const LeaderTabModel empty = DisplayMVPGrid(none.boards, *none.league, none.All(), Panel());
  EXPECT_TRUE(empty.List(1)->List.Rows.empty());
  EXPECT_FALSE(empty.List(1)->Placed);
  EXPECT_TRUE(empty.Photos.empty());
}

TEST(LeaderTabs, HighsListsFromTheTopForty) {
  // One player is enough, since this tab takes its rows from Top40Performances and not from the
  // players' grids.
  Boards b(1);
  Top40Record& top = b.boards.Top40Performances;
  for (int rank = 1; rank <= 12; ++rank) {
    top.Values[Top40Record::Index(2, rank)] = static_cast<float>(30 - rank);
    top.PlayerNames[Top40Record::Index(2, rank)] = FixedText("Rebounder" + CStr(rank), 15);
    top.GameTexts[Top40Record::Index(2, rank)] = FixedText("vs City " + CStr(rank), 20);
  }
  top.Values[Top40Record::Index(2, 13)] = 0;  // a zero rank with a name is not shown
  top.PlayerNames[Top40Record::Index(2, 13)] = "Ghost";
  // Ranks 13 and 20 hold 0 and -1 and must add no row, so the rebounds end at 12.
  top.Values[Top40Record::Index(2, 20)] = -1;
  top.Values[Top40Record::Index(6, 1)] = 35.7f;
  // Below one the leading zero is dropped: 0.5 shows as .5.
  top.Values[Top40Record::Index(6, 2)] = 0.5f;
  // Three-point attempts live in arrays of their own, counted from 0, so rank 1 is element 0 and
  // Top40Record::Index does not apply. They fill list 13.
  top.ThreeAttemptValues[0] = 17;
  top.ThreeAttemptNames[0] = "Gunner";

  const LeaderTabInputs in = Panel();
  const LeaderTabModel m = DisplayHighGrid(b.boards, in);
  ASSERT_EQ(m.Lists.size(), 13u);
  EXPECT_EQ(Placed(m).size(), 13u) << "every list shows, with or without games";
  EXPECT_TRUE(m.Photos.empty());
  const TabListModel& rebounds = *m.List(2);
  ASSERT_EQ(rebounds.List.Rows.size(), 12u);
  // Cell counts the header as row 0, so the data start at row 1. Column 0 is the value, 1 the name
  // and 2 the game.
  EXPECT_EQ(rebounds.Cell(1, 0), "29");
  EXPECT_EQ(rebounds.Cell(1, 1), "Rebounder1");
  EXPECT_EQ(rebounds.Cell(12, 2), "vs City 12");
  EXPECT_EQ(rebounds.Cell(0, 2), "Game Info");
  const TabListModel& score = *m.List(6);
  EXPECT_EQ(score.List.Headers[1], "Game Score");
  EXPECT_EQ(score.Cell(1, 0), "35.7");
  EXPECT_EQ(score.Cell(2, 0), ".5");
  EXPECT_EQ(m.List(13)->Cell(1, 0), "17");
  EXPECT_EQ(m.List(13)->Cell(1, 1), "Gunner");
  const TabListModel& points = *m.List(1);
  EXPECT_TRUE(points.List.Rows.empty());
  EXPECT_EQ(points.List.Headers, (std::vector<std::string>{"", "Points", "Game Info"}));
  // Integer division gives 44 whole rows, less one leaves 43.
  EXPECT_EQ(points.VisibleRows, 12000 / 270 - 1) << "as tall as the panel in whole rows";
  EXPECT_EQ(rebounds.VisibleRows, 5);
  // Places: Points alone at the margin; Game Score low in the middle; Free Throws high right.
  EXPECT_EQ(points.Left, 54);
  EXPECT_EQ(score.Left, CInt(0.34 * 18000));
  // The places are fractions of the panel: 0.34 x 18000 = 6120 across and 0.825 x 12000 = 9900
  // down.
  EXPECT_EQ(score.Top, CInt(0.825 * 12000));
  EXPECT_EQ(m.List(10)->Left, CInt(0.68 * 18000));
  EXPECT_EQ(m.List(10)->Top, CInt(0.165 * 12000));
  EXPECT_EQ(m.List(8)->Top, 54);
  // The column widths of the highs tab: rank 0.035 of the width, game info 0.12.
  EXPECT_EQ(rebounds.Widths.Columns, (std::vector<long>{630, 1980, 2160}));
}

TEST(LeaderTabs, TabDispatchAndNoGames) {
  Boards b(5);
  b.Column(LeaderFamily::PerGame, 33, 5);
  LeaderTabRequest r;
  r.tab = kDefenseTab;
  r.caption = "Defense";
  r.statLine = 2;
  r.inputs = Panel();
  EXPECT_EQ(Placed(DisplayLeaderTab(b.boards, *b.league, r)), (std::vector<int>{1}));
  r.division = 2;  // players 3 only
  const LeaderTabModel two = DisplayLeaderTab(b.boards, *b.league, r);
  ASSERT_EQ(two.List(1)->List.Rows.size(), 1u);
  EXPECT_EQ(two.List(1)->List.Rows[0].PlayerIndex, 3);
  // The flag is indexed by the line, like the request's statLine. Once set it wins over the
  // figures, which are still in the grids.
  b.boards.LeaderNoGames[2] = 1;
  const LeaderTabModel none = DisplayLeaderTab(b.boards, *b.league, r);
  EXPECT_TRUE(none.NoGames);
  EXPECT_TRUE(none.Lists.empty());
  // A category tab through the same dispatch: its lists with their photo slots.
  b.boards.LeaderNoGames[2] = 0;
  // The flag had to be cleared first, or the totals would come back without lists as the defense
  // tab just did.
  b.Column(LeaderFamily::Stat, 17, 5);
  r.tab = kTotalsTab, r.caption = "Totals", r.division = 0;
  const LeaderTabModel totals = DisplayLeaderTab(b.boards, *b.league, r);
  EXPECT_EQ(Placed(totals), (std::vector<int>{4}));
  ASSERT_EQ(totals.Photos.size(), 1u);
  // Here the set is the list's own number, 4, although no photo comes before it. On the big tabs
  // the sets count on from the photos placed.
  EXPECT_EQ(totals.Photos[0].Set, 4);
  EXPECT_EQ(totals.List(4)->Left, totals.Photos[0].Left + CInt(1.01 * 1680));
}
