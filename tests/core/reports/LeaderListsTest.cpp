/*
 * Checks how leader lists are ranked, laid out, corrected and illustrated, from player records up
 * to the card of the player in the lead. The Lists fixture carries the ranking tests: Add appends
 * players to a league, Build turns the league into grids, and Fill ranks one grid column for the
 * teams a filter lets through. Build has to come after the last change to a player, since the
 * lists read the grids. The layout tests need no league; they feed panel measures to
 * DisplayBasicGrids and check the resulting plans, whose headers and widths are then settled by
 * RelabelHeaders and SizeGrid. The remaining tests cover stored settings, photo files and the
 * card.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "session/Session.h"
#include "data/League.h"
#include "data/RulesRecord.h"
#include "data/SettingsRecord.h"
#include "reports/LeaderBoardBuilder.h"
#include "reports/LeaderLists.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// Players of teams 1..3 (team 2 in division 2) with a replay line whose field goals made are
// the value ranked; a free agent and a combined-career player beside them.
struct Lists {
  std::unique_ptr<League> league = std::make_unique<League>();
  Settings settings;
  LeaderBoardGrids boards;

  Lists() {
    league->RulesRecord.MinutesPerPeriod = 12, league->RulesRecord.PeriodsPerGame = 4;
    // Element 0 fills the place before the first player, so the first Add returns 1.
    league->PlayerDatabase.resize(1);
    league->Structure.TeamDivisions[1] = 1;
    league->Structure.TeamDivisions[2] = 2;
    league->Structure.TeamDivisions[3] = 1;
  }
  int Add(int team, const std::string& name, int made, int line = 2) {
    PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.LastName = name + "   ";
    StatLine& s = p.Stats[static_cast<std::size_t>(line - 1)];
    s.Games = 10, s.Minutes = 300, s.FieldGoalsMade = static_cast<std::int16_t>(made);
    // Never zero, even for a player who made none, so a percentage can always be worked out: 30
    // made gives 30 of 61.
    s.FieldGoalsAttempted = static_cast<std::int16_t>(2 * made + 1);
    league->PlayerDatabase.push_back(p);
    league->PlayerCount = static_cast<int>(league->PlayerDatabase.size()) - 1;
    return league->PlayerCount;
  }
  void Build() { boards = LoadLeaderBoards(*league, settings, Top40Record{}); }
  // Shows column 1, the games, beside the column ranked on; column 4 is field goals made. The line
  // goes both to the ranking and to the team filter, because the filter lets different teams
  // through for real and replay statistics.
  LeaderList Fill(int line, int division, int sort = 4, int rows = 20, LeaderFamily f = LeaderFamily::Stat) {
    return FillGrid(boards, *league, line, {f, sort, {1, sort}, rows}, TeamShown(*league, line, division));
  }
};

std::vector<std::string> Names(const LeaderList& l) {
  std::vector<std::string> out;
  for (const auto& r : l.Rows) out.push_back(r.Name);
  return out;
}

}  // namespace

TEST(LeaderLists, FillGridRanksShownTeamsAboveZero) {
  Lists l;
  const int first = l.Add(1, "Able", 30);
  l.Add(1, "Zero", 0);
  const int tied = l.Add(2, "Baker", 30);  // the same value, later in the database
  const int combined = l.Add(kCombinedCareerTeam, "Combo", 50);
  const int top = l.Add(3, "Cole", 40);
  l.Build();
  // "Zero" is missing because only values above zero are ranked. Able and Baker both have 30 and
  // keep their database order.
  const LeaderList all = l.Fill(2, 0);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Combo", "Cole", "Able", "Baker"}));
  ASSERT_EQ(all.Rows.size(), 4u);
  EXPECT_EQ(all.Rows[2].Rank, 3);
  EXPECT_EQ(all.Rows[3].Rank, 4) << "equal values, consecutive ranks";
  EXPECT_EQ(all.Rows[2].PlayerIndex, first);
  EXPECT_EQ(all.Rows[3].PlayerIndex, tied);
  EXPECT_EQ(all.Leader(), combined);
  // ColumnMap holds the grid columns behind the figures. Rank, name and team come first in
  // Headers, so the first figure's header is at index 3, while Cells starts with that figure at 0.
  EXPECT_EQ(all.ColumnMap, (std::vector<int>{1, 4}));
  EXPECT_EQ(all.Headers[3], "  G");
  EXPECT_EQ(all.Rows[1].Cells, (std::vector<std::string>{"10", "40"}));
  // Division 1: teams 1 and 3, and with replay statistics the combined-career player.
  EXPECT_EQ(Names(l.Fill(2, 1)), (std::vector<std::string>{"Combo", "Cole", "Able"}));
  // At most the rows asked for, though the next has the same value.
  EXPECT_EQ(Names(l.Fill(2, 0, 4, 3)), (std::vector<std::string>{"Combo", "Cole", "Able"}));
  EXPECT_EQ(l.Fill(2, 0, 6).Rows.size(), 4u) << "blank field-goal percentage of Zero";
  EXPECT_EQ(top, 5);

  // The two kinds of statistics let opposite special teams through: free agents only with the real
  // ones, combined careers only with the replay. Team numbers out of range, such as 1000 and -1,
  // are answered with false.
  const TeamFilter real = TeamShown(*l.league, 1, 0), replay = TeamShown(*l.league, 2, 0);
  EXPECT_TRUE(real.Passes(kFreeAgentTeam));
  EXPECT_FALSE(real.Passes(kCombinedCareerTeam));
  EXPECT_TRUE(replay.Passes(kCombinedCareerTeam));
  EXPECT_FALSE(replay.Passes(kFreeAgentTeam));
  EXPECT_FALSE(replay.Passes(1000));
  EXPECT_FALSE(replay.Passes(-1));
  EXPECT_TRUE(TeamShown(*l.league, 2, 2).Passes(2));
  EXPECT_FALSE(TeamShown(*l.league, 2, 2).Passes(1));
}

TEST(LeaderLists, NegativeStreaksAndTheOpponentsPercentage) {
  Lists l;
  const int cold = l.Add(1, "Cold", 20), hot = l.Add(1, "Hot", 20);
  // A streak of -4 is not above zero, so Cold drops out of the streak list and Hot stands there
  // alone.
  l.league->PlayerDatabase[static_cast<std::size_t>(cold)].FieldGoalStreak = -4;
  l.league->PlayerDatabase[static_cast<std::size_t>(hot)].FieldGoalStreak = 3;
  l.league->PlayerDatabase[static_cast<std::size_t>(hot)].OpponentFga = 400;
  l.league->PlayerDatabase[static_cast<std::size_t>(hot)].OpponentFgm = 180;
  l.Build();
  EXPECT_EQ(Names(l.Fill(2, 0, 26, 20, LeaderFamily::Misc)), (std::vector<std::string>{"Hot"}));
  // The opponents made 180 of 400, which is .450, and the grid holds 1 - .450 = .550, so ranking
  // from the top puts the lowest percentage first. The list ranked on this column turns the figure
  // back to .450. Cold has no opponents' attempts and is left out.
  const LeaderList stops = FillGrid(l.boards, *l.league, 2, {LeaderFamily::Misc, 18, {18}, 20}, TeamShown(*l.league, 2, 0));
  ASSERT_EQ(stops.Rows.size(), 1u);
  EXPECT_EQ(stops.Rows[0].Cells, (std::vector<std::string>{".450"}));
  const LeaderList other = FillGrid(l.boards, *l.league, 2, {LeaderFamily::Misc, 26, {18, 26}, 20}, TeamShown(*l.league, 2, 0));
  EXPECT_EQ(other.Rows[0].Cells[0], ".550") << "1 - x only on the list ranked on it";
}

TEST(LeaderLists, MaxGridRows) {
  // Five rows for each step of the choice, but never fewer than 20: 4 gives 20, 5 gives 25 and 10
  // gives 50.
  const int cases[][2] = {{0, 20}, {1, 20}, {4, 20}, {5, 25}, {6, 30}, {10, 50}};
  for (const auto& c : cases) EXPECT_EQ(MaxGridRows(c[0]), c[1]) << c[0];
}

TEST(LeaderLists, CategoryTabTable) {
  LeaderLayoutInputs in;
  in.frameWidth = 18000, in.frameHeight = 12000, in.labelHeight = 270, in.imageHeight = 1680;
  auto indexes = [](const std::vector<BasicListPlan>& plans) {
    std::vector<int> out;
    for (const auto& p : plans) out.push_back(p.Index);
    return out;
  };
  // Returns a reference into the given plans, or to an empty plan with Index 0 when the number is
  // not there. Where the plans are a temporary, the result may be used only within the same
  // statement.
  auto find = [](const std::vector<BasicListPlan>& plans, int k) -> const BasicListPlan& {
    for (const auto& p : plans)
      if (p.Index == k) return p;
    static const BasicListPlan none;
    return none;
  };
  const auto totals = DisplayBasicGrids(BasicTab::Totals, "Totals", in);
  // Index is a list's fixed number on its tab. Lists that are left out leave a gap and the others
  // keep their numbers, so lists are looked up by number and not by position.
  EXPECT_EQ(indexes(totals), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(find(totals, 1).Title, "Points");
  EXPECT_EQ(find(totals, 1).Request.SortColumn, 22);
  EXPECT_EQ(find(totals, 1).Request.ShowColumns, (std::vector<int>{1, 22}));
  EXPECT_EQ(find(totals, 1).Request.MaxRows, 20);
  EXPECT_EQ(find(totals, 5).SlotLeft, 6210);   // 0.345 of the width
  EXPECT_EQ(find(totals, 5).SlotTop, 2355);    // 54 + 54 + 2.1 x 270 + 1680
  EXPECT_EQ(find(totals, 9).SlotLeft, 12330);  // 0.685
  EXPECT_EQ(find(totals, 1).SlotLeft, 54);

  // Stays off for all the calls below, as do the later changes to this same input. Totals loses
  // lists 12 and 15 by it, while Home/Road still has its two 3PT% lists.
  in.threePointShot = false;
  EXPECT_EQ(indexes(DisplayBasicGrids(BasicTab::Totals, "Totals", in)),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}));
  const auto shooting = DisplayBasicGrids(BasicTab::Shooting, "Shooting", in);
  EXPECT_EQ(indexes(shooting), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 14, 15}));
  EXPECT_EQ(find(shooting, 2).SlotLeft, 6444);  // 0.358 on Shooting
  EXPECT_EQ(find(shooting, 4).SlotTop, 4044);   // the tall lists of the first column
  EXPECT_EQ(find(shooting, 5).SlotTop, 2355);
  // List 4 shows ten rows and its neighbour 5 only five, which is why their tops differ.
  EXPECT_EQ(find(shooting, 4).VisibleRows, 10);
  EXPECT_EQ(find(shooting, 5).VisibleRows, 5);
  EXPECT_EQ(find(shooting, 1).Request.ShowColumns, (std::vector<int>{4, 5, 11}));
  const auto homeRoad = DisplayBasicGrids(BasicTab::HomeRoad, "Home/Road", in);
  EXPECT_EQ(indexes(homeRoad), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(find(homeRoad, 8).Title, "Home 3PT%");
  EXPECT_EQ(find(homeRoad, 17).Title, "Road 3PT%");
  EXPECT_EQ(find(homeRoad, 11).SlotTop, 6120);
  // A quarter of the width of 18000.
  EXPECT_EQ(find(homeRoad, 11).SlotLeft, 4500);
  in.statLine = 1;
  EXPECT_TRUE(DisplayBasicGrids(BasicTab::HomeRoad, "Home/Road", in).empty()) << "real statistics";
  EXPECT_EQ(find(DisplayBasicGrids(BasicTab::Misc, "Misc", in), 4).SlotTop, 4044);
  EXPECT_EQ(find(DisplayBasicGrids(BasicTab::Misc, "Misc", in), 9).Request.SortColumn, 29);

  // The game length goes into the tab's caption, so a caption is recognised only together with the
  // same length: "Per 48" names no tab in a 40-minute league. Upper and lower case make no
  // difference.
  in.gameMinutes = 40;
  const auto captions = ShownLeaderTabCaptions(40);
  EXPECT_EQ(captions[kPerLengthTab], "Per 40");
  EXPECT_EQ(BasicTabOf(captions[kPerLengthTab], 40), BasicTab::PerLength);
  EXPECT_EQ(BasicTabOf("Per 48", 40), BasicTab::None);
  EXPECT_EQ(BasicTabOf("home/road", 40), BasicTab::HomeRoad);
  const auto perLength = DisplayBasicGrids(BasicTab::PerLength, "Per 40", in);
  // Index 0 comes from the empty plan that find returns for a missing list.
  EXPECT_EQ(find(perLength, 9).Index, 0) << "no minutes list";
  EXPECT_EQ(find(perLength, 1).LastHeaders, (std::vector<std::string>{"Per 40", "  G"}));
  EXPECT_EQ(find(DisplayBasicGrids(BasicTab::Special, "Special", in), 5).Title, "Plus Minus/40");
  EXPECT_EQ(find(DisplayBasicGrids(BasicTab::Special, "Special", in), 5).VisibleRows, 10);
  // The choice 6 gives 6 x 5 = 30 rows, the same rule as in MaxGridRows.
  in.secondary = 6;
  EXPECT_EQ(find(DisplayBasicGrids(BasicTab::Misc, "Misc", in), 1).Request.MaxRows, 30);
}

TEST(LeaderLists, HeadersAndWidths) {
  LeaderLayoutInputs in;
  in.frameWidth = 18000, in.frameHeight = 12000, in.labelHeight = 270, in.imageHeight = 1680;
  const BasicListPlan totals = DisplayBasicGrids(BasicTab::Totals, "Totals", in).front();
  LeaderList list;
  list.Headers = {"", "", "", "  G", "  Pts"};
  RelabelHeaders(totals, list);
  EXPECT_EQ(list.Headers, (std::vector<std::string>{"", "Points", "", "  G", "  Pts"})) << "no rows: not relabelled";
  // One row is enough: relabelling depends on the list having rows, not on what they hold.
  list.Rows.resize(1);
  RelabelHeaders(totals, list);
  EXPECT_EQ(list.Headers, (std::vector<std::string>{"", "Points", "", "  G", "   Tot"}));
  ListWidths w = SizeGrid(list, "Totals", 18000);
  // Shares of the frame width: 1980 is 0.11 of 18000 and 540 is 0.03. The columns add up to 3870,
  // and the list is 317 wider than that.
  EXPECT_EQ(w.Columns, (std::vector<long>{396, 1980, 540, 414, 540}));
  EXPECT_EQ(w.Width, 317 + 3870);

  LeaderList road;
  road.Headers = {"", "Road Scoring", "", ""};
  road.Rows.resize(1);
  w = SizeGrid(road, "Home/Road", 18000);
  // The name column is narrower on Home/Road, 0.09 of the width instead of 0.11.
  EXPECT_EQ(w.Columns, (std::vector<long>{270, 1620, 540, 540}));
  LeaderList perLength;
  perLength.Headers = {"", "Points", "", "  G", "Per 48"};
  EXPECT_EQ(SizeGrid(perLength, "Per 48", 18000).Columns.back(), 666);
  LeaderList shortList;
  shortList.Headers = {"", "Tendex", "", "Tend"};
  // SizeGrid also changes the list it measures: with only four headers the last one is emptied, so
  // the header has to be checked after this call.
  EXPECT_EQ(SizeGrid(shortList, "Special", 18000).Columns.back(), 720);
  EXPECT_EQ(shortList.Headers.back(), "") << "the last header of a short list is erased";
  EXPECT_EQ(PhotoMargin(18000), 54);
  // 0.14 of the height for a wide screen and 0.11 for a 4:3 one. The 1680 is the image height the
  // layout tests above put in.
  EXPECT_EQ(PhotoHeight(12000, 16.0 / 9), 1680);
  EXPECT_EQ(PhotoHeight(12000, 4.0 / 3), 1320);
}

TEST(LeaderLists, StoredSettingCorrections) {
  // The first six values are stored in the settings, the next five are expected after the
  // correction, and the flag tells whether anything was changed.
  struct Case {
    int tab, statSet, division, marker, primary, secondary;
    int tabAfter, statAfter, divisionAfter, primaryAfter, secondaryAfter;
    bool changed;
  };
  const Case cases[] = {
      {13, 2, 5, 99, 0, 11, 0, 2, 5, 1, 1, true},  // tab 13, Primary 0, Secondary 11
      {12, 0, 5, 0, 4, 10, 12, 1, 0, 4, 10, true},  // the division's one-time reset
      {3, 1, 30, 99, 11, 0, 3, 1, 30, 1, 0, true},
      {3, 1, 2, 99, 1, 1, 3, 1, 2, 1, 1, false}};
  for (const Case& c : cases) {
    SettingsRecord r;
    r.LeaderBoardTab = static_cast<std::uint8_t>(c.tab);
    r.LeaderStatSet = static_cast<std::uint8_t>(c.statSet);
    r.LeaderBoardDivision = static_cast<std::uint8_t>(c.division);
    r.LeaderBoardDivisionMarker = static_cast<std::uint8_t>(c.marker);
    r.LeaderBoardPrimary = static_cast<std::uint8_t>(c.primary);
    r.LeaderBoardSecondary = static_cast<std::uint8_t>(c.secondary);
    EXPECT_EQ(CorrectLeaderSettings(r), c.changed) << c.tab;
    EXPECT_EQ(r.LeaderBoardTab, c.tabAfter);
    EXPECT_EQ(r.LeaderStatSet, c.statAfter);
    EXPECT_EQ(r.LeaderBoardDivision, c.divisionAfter);
    // The marker ends at 99 in each case, so the division is reset once and a choice made later
    // survives the next call.
    EXPECT_EQ(r.LeaderBoardDivisionMarker, 99);
    EXPECT_EQ(r.LeaderBoardPrimary, c.primaryAfter);
    EXPECT_EQ(r.LeaderBoardSecondary, c.secondaryAfter);
  }
  // The list shows 24 divisions; one without a name names no entry.
  RulesRecord rules;
  for (int d = 1; d <= 36; ++d) rules.DivisionNames[static_cast<std::size_t>(d - 1)] = "Division " + std::to_string(d);
  rules.DivisionNames[4] = std::string(15, ' ');
  // Pairs of stored and shown division. 25 has a name but lies past the 24 listed, 5 has only
  // blanks for a name, and 0 means no division; all three show as 0.
  const std::pair<int, int> shownDivisions[] = {{25, 0}, {24, 24}, {1, 1}, {5, 0}, {6, 6}, {0, 0}};
  for (const auto& [stored, shown] : shownDivisions) {
    SettingsRecord r;
    r.LeaderBoardDivision = static_cast<std::uint8_t>(stored);
    EXPECT_EQ(ShownDivision(r, rules), shown) << stored;
  }
}

TEST(LeaderLists, PhotoRule) {
  const std::filesystem::path folder = test::FreshFolder("photos");
  auto write = [&](const std::string& name, std::size_t bytes) {
    // The stream is a temporary, closed at the end of the statement, so the file has its full size
    // before anything reads it.
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  // 101 bytes against the 100 of the next file: a photo has to be larger than 100 bytes.
  write("smith.jpg", 101);
  write("small.jpg", 100);
  write("jones_.jpg", 500);
  write("wide.JPEG", 500);
  write("icon.png", 500);
  write("old.gif", 101);
  write("draw.wmf", 500);
  const std::string f = folder.string() + "/";
  struct Case {
    const char* name;
    bool photo;
  };
  // Trailing blanks are dropped and case is ignored, so "OLD.GIF" finds old.gif. An underscore at
  // the end of the stem rules a file out whatever its size, and so do the types png and wmf. A
  // name with a path in it is refused although it leads to an existing photo.
  const Case cases[] = {{"smith.jpg  ", true}, {"small.jpg", false}, {"jones_.jpg", false}, {"wide.JPEG", true},
                        {"icon.png", false},   {"OLD.GIF", true},    {"missing.jpg", false}, {"draw.wmf", false},
                        {"../photos/smith.jpg", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(!LeaderPhotoFile(f, c.name).empty(), c.photo) << c.name;

  Lists l;
  const int i = l.Add(4, "Longername", 10);
  l.league->TeamTable[4].Abbreviation = "LAK";
  l.league->TeamTable[4].ForeColor = 255;
  // A file the photo rule turns down: the image is still shown, with name, team and position but
  // an empty photo.
  l.league->PlayerDatabase[static_cast<std::size_t>(i)].PhotoFile = "jones_.jpg";
  l.league->PlayerDatabase[static_cast<std::size_t>(i)].PrimaryPosition = 4;
  l.Build();
  const LeaderImage img = DisplayLeaderImage(l.boards, *l.league, f, i);
  EXPECT_TRUE(img.Shown);
  EXPECT_EQ(img.Name, "Longername");
  EXPECT_TRUE(img.SmallName);
  EXPECT_EQ(img.Team, "LAK");
  EXPECT_EQ(img.ForeColor, 255);
  EXPECT_TRUE(img.Photo.empty());
  EXPECT_EQ(img.Position, 4);
  // Player 0 stands for a list without a leader, and nothing is shown.
  EXPECT_FALSE(DisplayLeaderImage(l.boards, *l.league, f, 0).Shown);
}

TEST(LeaderLists, CardCopiesTheLeaderIntoTheFirstBlock) {
  auto s = std::make_unique<Session>();
  s->league.PlayerDatabase.resize(3);
  s->league.PlayerCount = 2;
  s->league.PlayerDatabase[2].LastName = "Leader";
  s->league.PlayerDatabase[2].TeamNumber = 7;
  // A nickname left from an earlier player in this slot; it has to be cleared, or it would appear
  // on the new leader's card.
  s->Rosters[1].PlayerNicknames[1] = "Old";
  // Returns the leader's team and puts him in slot 1 of roster block 1, with that side's team set
  // to match.
  EXPECT_EQ(PrepareLeaderCard(*s, 2), 7);
  EXPECT_EQ(s->Rosters[1][1].LastName, "Leader");
  EXPECT_EQ(s->Rosters[1].PlayerNicknames[1], "");
  EXPECT_EQ(s->SideTeams[1], 7);
  // Player 3 is past the PlayerCount of 2, and the answer is 0 instead of a team.
  EXPECT_EQ(PrepareLeaderCard(*s, 3), 0);
}
