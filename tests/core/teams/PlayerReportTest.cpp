// The printable player report from the card's grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "teams/PlayerReport.h"

namespace zo {
namespace {

CardGrid Grid(std::vector<std::vector<std::string>> rows) {
  CardGrid g(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c) g.set(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  return g;
}

CardGrid Pairs(const std::string& longLeft) {
  CardGrid g(20, 2);
  for (int r = 0; r < 20; ++r) {
    g.set(r, 0, "Label" + std::to_string(r));
    g.set(r, 1, std::to_string(r));
  }
  g.set(2, 0, longLeft);
  return g;
}

PlayerReportSources Sources() {
  PlayerReportSources s;
  s.yearCaption = "2024";
  s.cityCaption = "Chicago";
  s.positionCaption = " SG-SF ";
  s.firstName = " John ";
  s.lastName = "Smith               ";
  s.season = Grid({{"Year", " Pts"}, {"2024", "20.5"}, {"Career", "99.9"}});
  s.perGame = Grid({{"x", "Min"}});
  s.roadHome = Grid({{"", "Pts"}, {"Home", "21"}});
  s.highs = Grid({{"", "Points"}, {"Game", "12345"}});
  s.special = Grid({{"Per", "Tendex"}});
  s.shots = Grid({{"", "Made"}, {"", ""}});
  s.milestones = Pairs("Triple");
  s.ratings = Pairs("A label that runs well past 31 c");  // 32 characters
  return s;
}

TEST(PlayerReport, BlocksAndPairs) {
  PlayerReportSources s = Sources();
  const std::vector<std::string> lines = PlayerReport(s);
  const std::vector<std::string> head = {
      "2024 John Smith(Chicago)    SG-SF ",
      "",
      "   Season   Pts ",
      "     2024  20.5 ",
      "",
      " Game Avg   Min ",
      "",
      "Home\\Road   Pts ",
      "     Home    21 ",
      "",
      "     High ints ",  // a width-4 column keeps its last four characters
      "     Game 2345 ",
      "",
      " Rate Per " + std::string(5, ' ') + "Tendex ",
      "",
      "       Shots  Made ",
      std::string(18, ' '),  // an empty cell of width 12 gives eleven blanks
      "",
      "",  // no replay games: no special statistics
      "Ratings",
  };
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
  const std::vector<std::string> ratings(lines.begin() + static_cast<long>(head.size()), lines.end());
  ASSERT_EQ(ratings.size(), 11u);  // ten pairs, the third on two lines
  auto pad31 = [](std::string s) {
    s.resize(31, ' ');
    return s;
  };
  EXPECT_EQ(ratings[0], pad31("Label0 0") + "Label10 10");
  EXPECT_EQ(ratings[2], "A label that runs well past 31 c 2");
  EXPECT_EQ(ratings[3], std::string(31, ' ') + "Label12 12");
  EXPECT_EQ(ratings[10], pad31("Label9 9") + "Label19 19");
  for (const std::string& line : lines) EXPECT_EQ(line.find("Career"), std::string::npos);

  // Replay games bring the special statistics in; a left pair of exactly 31 characters adds nothing.
  s.replayGames = 3;
  s.milestones.set(2, 0, std::string(29, 'x'));
  const std::vector<std::string> with = PlayerReport(s);
  ASSERT_EQ(with.size(), lines.size() + 11u);
  EXPECT_EQ(with[18], "Special Stats");
  EXPECT_EQ(with[21], std::string(29, 'x') + " 2" + "Label12 12");
  EXPECT_EQ(with[29], "");
  EXPECT_EQ(with[30], "Ratings");
}

// The card's highs and rates grids pad their first heading; the word put before it still shows
// whole in the first field.
TEST(PlayerReport, TheCornerWordsShowWholeBeforeAPaddedHeading) {
  PlayerReportSources s = Sources();
  s.highs = Grid({{"  Min", " FGM"}, {"40", "12"}});
  s.special = Grid({{"  Per", "Tendex"}});
  const std::vector<std::string> lines = PlayerReport(s);
  ASSERT_GT(lines.size(), 13u);
  EXPECT_EQ(lines[10], " High Min  FGM ");
  EXPECT_EQ(lines[11], "       40   12 ");
  EXPECT_EQ(lines[13], " Rate Per      Tendex ");
}

}  // namespace
}  // namespace zo
