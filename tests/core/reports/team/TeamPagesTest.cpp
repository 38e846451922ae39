// The main grid's pages of the Team Reports window: captions, widths and the cells of a row,
// written out as one text per page (widths, then each row's cells between bars).
#include <gtest/gtest.h>

#include <memory>

#include "data/League.h"
#include "data/NumText.h"
#include "reports/team/TeamPages.h"
#include "session/Session.h"

using namespace zo;

namespace {

// Holds the team and players outside the league tables and passes them straight to the page steps,
// so these tests need neither a loaded team nor roster slots.
struct PageFixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  TeamRecord team;
  std::vector<PlayerRecord> players;
  PageFixture() {
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    team.TeamType = "P";
  }
  // The reference points into the vector, and the next Add() may move its storage. Fill one player
  // completely before adding another.
  StatLine& Add() {
    players.emplace_back();
    return players.back().Stats[0];
  }
  // The page's header and row steps over the players, columns 2 on.
  std::string Dump(TeamPage page) {
    ReportGrid grid;
    // One row more than there are players, as row 0 takes the captions.
    grid.SetRows(static_cast<int>(players.size()) + 1);
    // Built on every call, so a change to the team between two dumps, such as its type, is seen by
    // the second.
    const PageContext context{*s, team, 5, 1};
    // The header step sets up the columns, and the loops below read Cols() from its result, so it
    // has to come first.
    PageHeader(page, grid, context);
    for (std::size_t k = 0; k < players.size(); ++k) PageRow(page, grid, static_cast<int>(k) + 1, players[k], context);
    std::string out = "w";
    for (int c = 2; c < grid.Cols(); ++c) out += " " + std::to_string(grid.Width(c));
    for (int r = 0; r < grid.Rows(); ++r) {
      out += "\n";
      for (int c = 2; c < grid.Cols(); ++c) out += grid.Text(r, c) + "|";
    }
    return out;
  }
};

TEST(TeamReportPages, StatsPage) {
  PageFixture f;
  StatLine& a = f.Add();  // 7 games and 100 points; all his free throws
  a.Games = 7;
  a.Minutes = 1234;
  // 2 * 40 + 20 = 100 points over 7 games is 14.29, shown as 14.3. The perfect free throws check
  // that 1.000 keeps its leading figure where other percentages drop theirs.
  a.FieldGoalsMade = 40;
  a.FieldGoalsAttempted = 80;
  a.FreeThrowsMade = 20;
  a.FreeThrowsAttempted = 20;
  a.OffensiveRebounds = 3;
  a.Rebounds = 11;
  a.Assists = 12;
  a.Turnovers = 13;
  a.Steals = 14;
  a.Blocks = 15;
  a.PersonalFouls = 16;
  a.Disqualifications = 1;
  StatLine& b = f.Add();  // 10 field goals with 4 threes and 5 free throws: 29
  b.Games = 1;
  b.FieldGoalsMade = 10;
  b.FieldGoalsAttempted = 30;
  b.ThreesMade = 4;
  b.ThreesAttempted = 9;
  b.FreeThrowsMade = 5;
  b.FreeThrowsAttempted = 6;
  EXPECT_EQ(f.Dump(TeamPage::Stats),
            "w 300 520 520 520 520 520 520 520 520 520 520 520 520 520 450 450 450 450 350 520 520\n"
            " G|      M| FGM|  FGA| FG%| F3M|  F3A|3P%| FTM|   FTA|FT%|   Off|  Reb|    Ast|   To|    St|   Bk|    Pf|"
            "DQ|    Pts|   Avg|\n"
            "7|1234|40|80|.500|0|0|.000|20|20|1.000|3|11|12|13|14|15|16|1|100|14.3|\n"
            "1|0|10|30|.333|4|9|.444|5|6|.833|0|0|0|0|0|0|0|0|29|29.0|");
}

TEST(TeamReportPages, RosterPage) {
  PageFixture f;
  struct Case {
    int primary, secondary, spot, feet, inches;
  };
  for (const Case& c : {Case{3, 0, 0, 6, 11}, Case{1, 2, 5, 7, 0}, Case{2, 0, 4, 6, 0}, Case{0, 0, 0, 5, 9}}) {
    f.Add();
    PlayerRecord& p = f.players.back();
    p.PrimaryPosition = static_cast<std::uint8_t>(c.primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(c.secondary);
    p.SpotPosition = static_cast<std::uint8_t>(c.spot);
    p.HeightFeet = static_cast<std::uint8_t>(c.feet);
    p.HeightInches = static_cast<std::uint8_t>(c.inches);
    p.Weight = 215;
    p.Age = 27;
  }
  // The last column has width 0 and no caption but does hold a value, the height in inches: 6-11
  // is 6 * 12 + 11 = 83. Code that goes over the columns has to expect it.
  EXPECT_EQ(f.Dump(TeamPage::Roster),
            "w 1100 500 500 450 0\n"
            "  Pos|   Ht|   Wt| Age||\n"
            "SF|6-11|215|27|83|\n"
            "PG-SG-C|7-0|215|27|84|\n"
            "SG-PF|6-0|215|27|72|\n"
            "|5-9|215|27|69|");
}

TEST(TeamReportPages, RosterPositionsTraditionalAndNot) {
  // Indexed by position number; 0 means no position and gives an empty text.
  const std::array<std::string, 6> abbreviations{"", "PG", "SG", "SF", "PF", "C"};
  struct Case {
    int primary, secondary, spot;
    const char* modern;
    const char* traditional;
  };
  // The modern text joins the positions in stored order. The traditional one reduces them to G (1,
  // 2), F (3, 4) and C (5), names each group once and always in that order: PF-SF becomes "F", and
  // C-PF becomes "F C".
  for (const Case& c : {Case{3, 0, 0, "SF", "F"}, Case{1, 2, 5, "PG-SG-C", "G C"}, Case{2, 0, 4, "SG-PF", "G F"},
                        Case{4, 3, 0, "PF-SF", "F"}, Case{5, 4, 0, "C-PF", "F C"}, Case{0, 0, 0, "", ""},
                        Case{0, 0, 5, "-C", "C"}}) {
    PlayerRecord p;
    p.PrimaryPosition = static_cast<std::uint8_t>(c.primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(c.secondary);
    p.SpotPosition = static_cast<std::uint8_t>(c.spot);
    EXPECT_EQ(RosterPositionText(p, abbreviations, false), c.modern);
    EXPECT_EQ(RosterPositionText(p, abbreviations, true), c.traditional);
  }
}

TEST(TeamReportPages, GameAvgPage) {
  PageFixture f;
  f.Add().Games = 1;  // every count 0
  StatLine& b = f.Add();  // 10 games, 100 of 150, 4 made threes of 4 attempts a game... per game .4
  // Ten games make the averages easy to follow: 4 threes give .4, and 2 * 100 + 4 + 5 = 209 points
  // give 20.9.
  b.Games = 10;
  b.Minutes = 305;
  b.FieldGoalsMade = 100;
  b.FieldGoalsAttempted = 150;
  b.ThreesMade = 4;
  b.ThreesAttempted = 4;
  b.FreeThrowsMade = 5;
  b.FreeThrowsAttempted = 5;
  StatLine& c = f.Add();  // 0.4 attempts a game show 0.4, 0.4 made .4; 20 games of 440 points
  c.Games = 20;
  c.FieldGoalsMade = 180;
  // Fewer attempts than makes, so that attempts per game fall below one. The percentage is still
  // worked out from the stored counts: 180 / 8 = 22.500.
  c.FieldGoalsAttempted = 8;
  c.ThreesMade = 20;
  c.FreeThrowsMade = 60;
  c.Steals = 3;  // 0.15 a game rounds up: .2
  // FGA and Avg keep the zero before the point (0.4, 0.0), while the other averages drop it (.4,
  // .0). The two formats are easily mixed up when a column is added.
  EXPECT_EQ(f.Dump(TeamPage::GameAvg),
            "w 530 530 530 530 530 530 530 530 530 530 530 530 530 530 530 530 530 530 530\n"
            "     G|  Min|FGM| FGA| FG%|F3M| F3A| 3P%| FTM| FTA| FT%|  Off|  Reb|  Ast|    To|   St|   Bk|   Pf| Avg|\n"
            "1|.0|.0|0.0|.000|.0|.0|.000|.0|.0|.000|.0|.0|.0|.0|.0|.0|.0|0.0|\n"
            "10|30.5|10.0|15.0|.667|.4|.4|1.000|.5|.5|1.000|.0|.0|.0|.0|.0|.0|.0|20.9|\n"
            "20|.0|9.0|0.4|22.500|1.0|.0|.000|3.0|.0|.000|.0|.0|.0|.0|.2|.0|.0|22.0|");
}

TEST(TeamReportPages, Per48PageAndPer40ForACollegeTeam) {
  PageFixture f;
  StatLine& a = f.Add();  // 24 minutes, 10 points
  a.Games = 2;
  // Half of 48 minutes, so each count doubles: 4 field goals become 8.0, and the 10 points become
  // 20.0.
  a.Minutes = 24;
  a.FieldGoalsMade = 4;
  a.FieldGoalsAttempted = 12;
  a.ThreesMade = 1;
  a.ThreesAttempted = 3;
  a.FreeThrowsMade = 1;
  a.FreeThrowsAttempted = 2;
  a.Rebounds = 6;
  StatLine& z = f.Add();  // games but no minutes
  // With no minutes there is nothing to scale by, and every rate shows 0.0, even for the 9
  // rebounds. The percentage needs no minutes and stays 1 / 3 = .333.
  z.Games = 3;
  z.FieldGoalsMade = 1;
  z.FieldGoalsAttempted = 3;
  z.Rebounds = 9;
  const std::string head =
      "w 575 575 575 575 575 575 575 575 575 575 575 575 575 575 575 575 575\n"
      "  FGM|  FGA|  FG%|   F3M|   F3A|  3P%|   FTM|   FTA|  FT%|   Off|   Reb|    Ast|      To|     St|    Bk|     Pf|"
      "    Avg|\n";
  const std::string zero = "0.0|0.0|.333|0.0|0.0|.000|0.0|0.0|.000|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|";
  EXPECT_EQ(f.Dump(TeamPage::Per48),
            head + "8.0|24.0|.333|2.0|6.0|.333|2.0|4.0|.500|0.0|12.0|0.0|0.0|0.0|0.0|0.0|20.0|\n" + zero);
  for (const char* type : {"O", "c"}) {  // only "C" plays 40 minutes
    f.team.TeamType = type;
    EXPECT_NE(f.Dump(TeamPage::Per48).find("|20.0|"), std::string::npos) << type;
  }
  f.team.TeamType = "C";
  // The factor is now 40 / 24: 4 field goals become 6.7 and 10 points 16.7. Percentages and the
  // row without minutes do not change.
  EXPECT_EQ(f.Dump(TeamPage::Per48),
            head + "6.7|20.0|.333|1.7|5.0|.333|1.7|3.3|.500|0.0|10.0|0.0|0.0|0.0|0.0|0.0|16.7|\n" + zero);
}

TEST(TeamReportPages, PageNamesAndNameColumnWidths) {
  struct Case {
    const char* name;
    TeamPage page;
    int width;
  };
  // Names must match exactly, capitals included: "Stats" gives None, which still gets the ordinary
  // width of 2000. "GAME AVG" and "GAME AVE" lead to the same page.
  for (const Case& c : {Case{"ROSTER", TeamPage::Roster, 2000}, Case{"STATS", TeamPage::Stats, 2000},
                        Case{"PER 48", TeamPage::Per48, 2000}, Case{"GAME AVG", TeamPage::GameAvg, 2000},
                        Case{"GAME AVE", TeamPage::GameAvg, 2000}, Case{"RATINGS", TeamPage::Ratings, 1800},
                        Case{"STATUS", TeamPage::Status, 2000}, Case{"SHOOTING", TeamPage::Shooting, 1900},
                        Case{"TEAM SHOOTING", TeamPage::TeamShooting, 1900}, Case{"Stats", TeamPage::None, 2000}}) {
    EXPECT_EQ(PageNamed(c.name), c.page) << c.name;
    EXPECT_EQ(NameColumnWidth(c.page), c.width) << c.name;
  }
}

}  // namespace
