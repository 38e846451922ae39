// The front page's favourite-team view: the club's display name, its heading and logo, its
// player rows by scoring key, the total and opponents' rows, the closing "--- " pass, the
// recent results and the upcoming games with their spreads, and the room the lists take.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/LeaderPanel.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Settings.h"
#include "session/FrontPageState.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// A league of three clubs that each test fills for itself. Views are always taken of club 1, so
// players go on its roster, while clubs 2 and 3 serve as opponents.
struct Club {
  std::unique_ptr<League> league = std::make_unique<League>();
  Club() {
    league->PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    league->RulesRecord.ThreePointShot = 1;
    // Element 0 of each of these tables is a placeholder. Records are pushed behind it, so a
    // record's index is also its number and each count is the table's size less one.
    league->PlayerDatabase.resize(1);
    league->ScoresTable.resize(1);
    league->ScheduleTable.resize(1);
    Team(1, "Riverton", "Otters", "RIV", 90);
    Team(2, "Lakeside", "Herons", "LAK", 88);
    // The rating of 0 is on purpose: a game with this club gets "NL" in place of a spread.
    Team(3, "Northgate", "Wolves", "NOR", 0);
    TeamRecord& t = T(1);
    t.Wins = 3;
    t.Losses = 1;
    t.CoachName = FixedText(" Sam Booker", 20);
    t.BackColor = 0x112233;
    t.ForeColor = 0x445566;
  }
  TeamRecord& T(int team) { return league->TeamTable[static_cast<std::size_t>(team)]; }
  void Team(int team, const char* city, const char* nickname, const char* abbreviation, double rating) {
    TeamRecord& t = T(team);
    t.InLeague = 1;
    t.City = FixedText(city, 20);
    t.Nickname = FixedText(nickname, 20);
    t.Abbreviation = abbreviation;
    t.PowerRating = rating;
  }
  // A player in roster slot `slot` of club 1 with `points` (two-pointers) over `games` games.
  PlayerRecord& Player(int slot, const char* last, int games, int twoPointers, int line = 2, int playsFor = 1) {
    // The names, positions and height are the same for each player but for the last name, so a
    // test finds a row by its caption, such as "   Al One".
    PlayerRecord p;
    p.FirstName = FixedText("Al", 15);
    p.LastName = FixedText(last, 20);
    p.TeamNumber = static_cast<std::int16_t>(playsFor);
    p.PrimaryPosition = 2;
    p.SecondaryPosition = 3;
    p.HeightFeet = 6;
    p.HeightInches = 11;
    StatLine& s = p.Stats[static_cast<std::size_t>(line - 1)];
    s.Games = static_cast<std::int16_t>(games);
    s.FieldGoalsMade = static_cast<std::int16_t>(twoPointers);
    // Twice as many attempts as baskets gives each player with a basket a percentage of .500.
    s.FieldGoalsAttempted = static_cast<std::int16_t>(2 * twoPointers);
    s.Minutes = static_cast<std::int16_t>(30 * games);
    league->PlayerDatabase.push_back(p);
    // The roster holds the player's index in the database. It is set even when `playsFor` names
    // another club, which is how a test gets a rostered player whose own record disagrees.
    T(1).Roster[static_cast<std::size_t>(slot - 1)] = static_cast<std::int16_t>(league->PlayerDatabase.size() - 1);
    // The reference points into the vector, so it holds only until the next player is added.
    return league->PlayerDatabase.back();
  }
  // The visitor comes first in Teams, and Result fills Scores in the same order.
  static ScheduleGameRecord Game(int month, int day, int visitor, int home) {
    ScheduleGameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    return g;
  }
  // Adds a played game in the order of the calls, not of the dates, so the sorting is left to the
  // view.
  void Result(int month, int day, int visitor, int home, int vp, int hp, const char* box) {
    ScheduleGameRecord g = Game(month, day, visitor, home);
    g.Scores = {static_cast<std::int16_t>(vp), static_cast<std::int16_t>(hp)};
    g.BoxFileName = FixedText(box, 15);
    g.Status = "P";
    league->ScoresTable.push_back(g);
    league->ScoresCount = static_cast<int>(league->ScoresTable.size()) - 1;
  }
  // Adds a schedule game; with the defaults it is one still to be played on the home club's court.
  void Upcoming(int month, int day, int visitor, int home, const char* status = "U", int neutral = 0) {
    ScheduleGameRecord g = Game(month, day, visitor, home);
    g.Status = status;
    g.NeutralCourt = static_cast<std::uint8_t>(neutral);
    league->ScheduleTable.push_back(g);
    league->ScheduleCount = static_cast<int>(league->ScheduleTable.size()) - 1;
  }
  LeaderPanelModel View(const std::string& logos = {}, const PanelGeometry& g = {}) const {
    return FavoriteTeamView(*league, 1, logos, g);
  }
};

std::vector<std::string> Captions(const LeaderPanelModel& m) {
  std::vector<std::string> out;
  for (const PanelCell& c : m.Cells()) out.push_back(c.Caption);
  return out;
}

// Gives the number of the first cell with exactly this caption, blanks included. Cells count from
// 1, so 0 can mean that there is none.
int Find(const LeaderPanelModel& m, const std::string& caption) {
  for (int i = 1; i <= m.CellCount(); ++i)
    if (m.Cell(i).Caption == caption) return i;
  return 0;
}

// The first column's captions of the rows under a list heading, in order.
std::vector<std::string> ListRows(const LeaderPanelModel& m, const std::string& heading, double width) {
  // Without the heading the result is empty, the same as for a list without rows; a test that must
  // tell them apart looks for the heading itself.
  const int at = Find(m, heading);
  std::vector<std::string> out;
  if (at == 0) return out;
  const double left = m.Cell(at).Left;
  for (int i = 1; i <= m.CellCount(); ++i) {
    const PanelCell& c = m.Cell(i);
    // A row is known by its date cell: under the heading, at the same left edge and of the date
    // column's width. The width is narrowed to float first because a value such as 8880 * 0.08 =
    // 710.4 has no exact binary form and would not compare equal as a double.
    if (i != at && c.Left == left && c.Top > m.Cell(at).Top && c.Width == static_cast<float>(width)) {
      const PanelCell& next = m.Cell(i + 1);
      // The date cell is followed by the game's text. A third cell is joined on only if it lies in
      // the same row and further right, as a spread does: "  Sep 20|Riverton vs Lakeside|RIV by
      // 2". A result has two parts.
      out.push_back(c.Caption + "|" + next.Caption + (i + 2 <= m.CellCount() && m.Cell(i + 2).Top == c.Top && m.Cell(i + 2).Left > next.Left ? "|" + m.Cell(i + 2).Caption : ""));
    }
  }
  return out;
}

TEST(FavoriteTeamView, DisplayNameRules) {
  struct Case {
    const char* city;
    const char* nickname;
    const char* expected;
  };
  // A last single letter set off by a blank is dropped from either name, but only one: "Riverton L
  // L" keeps its first L. A city equal to the nickname is not said twice, and a city that begins
  // with a number, after any blanks, gives way to the nickname alone.
  const Case cases[] = {{"Riverton L", "Otters", "Riverton Otters"},
                        {"Riverton", "Otters C", "Riverton Otters"},
                        {"Otters", "Otters", "Otters"},
                        {"Otters K", "Otters", "Otters"},
                        {"1996 Otters", "Otters", "Otters"},
                        {"  12 Pines", "Owls", "Owls"},
                        {"Riverton L L", "Otters", "Riverton L Otters"}};
  for (const Case& c : cases) {
    TeamRecord t;
    t.City = FixedText(c.city, 20);
    t.Nickname = FixedText(c.nickname, 20);
    EXPECT_EQ(FavoriteTeamDisplayName(t), c.expected) << c.city << " / " << c.nickname;
  }
}

TEST(FavoriteTeamView, HeadingCoachAndLogoBox) {
  Club club;
  const LeaderPanelModel m = club.View();
  EXPECT_TRUE(m.TeamLabel.Shown);
  // The record comes from the 3 wins and 1 loss the club was set up with.
  EXPECT_EQ(m.TeamLabel.Caption, "Riverton Otters            3-1");
  EXPECT_EQ(m.TeamLabel.BackColor, 0x112233);
  EXPECT_EQ(m.TeamLabel.ForeColor, 0x445566);
  EXPECT_DOUBLE_EQ(m.TeamLabel.Left, 40);
  // A margin of 40 on both sides.
  EXPECT_DOUBLE_EQ(m.TeamLabel.Width, 8880 - 80);
  EXPECT_TRUE(m.CoachLabel.Shown);
  // The stored name begins with a blank and is padded to 20 characters; the label shows it
  // trimmed.
  EXPECT_EQ(m.CoachLabel.Caption, "Sam Booker");
  EXPECT_DOUBLE_EQ(m.CoachLabel.Top, 8520 - 360 - 60);
  EXPECT_DOUBLE_EQ(m.CoachLabel.Width, 8880 * 0.42);
  // The logo box has its place whether a logo is shown or not.
  EXPECT_FALSE(m.TeamImage.Shown);
  EXPECT_DOUBLE_EQ(m.TeamImage.Width, 8880 * 0.12);
  EXPECT_DOUBLE_EQ(m.TeamImage.Left, 8880 - 8880 * 0.12 - 40);
  EXPECT_DOUBLE_EQ(m.TeamImage.Top, 8520 - 8880 * 0.12 - 150);
  // The header row sits 40 twips under the heading.
  ASSERT_GE(m.CellCount(), 15);
  EXPECT_DOUBLE_EQ(m.Cell(1).Top, 440);
  EXPECT_EQ(m.Cell(2).Caption, "Pos ");
  EXPECT_EQ(m.Cell(15).Caption, "Avg ");

  // A coach's name needs more than three letters to be shown: "Sam" is hidden, "Samm" is not.
  for (const auto& [coach, shown] : {std::pair{"Sam", false}, std::pair{"Samm", true}, std::pair{"", false}}) {
    club.T(1).CoachName = FixedText(coach, 20);
    EXPECT_EQ(club.View().CoachLabel.Shown, shown) << coach;
  }
}

TEST(FavoriteTeamView, LogoOnlyAsAPlainNameThatExists) {
  const std::filesystem::path folder = test::FreshFolder("logos");
  std::filesystem::create_directories(folder);
  // The stream closes at once, so the file exists before the view looks for it. Its bytes are no
  // picture, and the logo still counts as shown: the view decides by the name and the file being
  // there.
  std::ofstream(folder / "otters.png") << "not really a picture";
  Club club;
  struct Case {
    const char* stored;
    bool shown;
  };
  // Blanks after the name are ignored. A name with a folder part, a missing file and an empty name
  // leave the logo hidden.
  const Case cases[] = {{"otters.png", true}, {"otters.png    ", true}, {"missing.png", false},
                        {"../otters.png", false}, {"", false}};
  for (const Case& c : cases) {
    club.T(1).LogoFile = c.stored;
    const LeaderPanelModel m = club.View(folder.string() + "/");
    EXPECT_EQ(m.TeamImage.Shown, c.shown) << c.stored;
    if (c.shown) {
      EXPECT_EQ(m.TeamImage.File.filename(), "otters.png");
    }
  }
}

// The order follows the key, not the plain average: One's 10.0 over a single game comes after
// Two's 9.3 over ten. Equal keys fall back to the roster slot, so One, Three and Four keep their
// order.
TEST(FavoriteTeamView, RowsByScoringKeyThenSlot) {
  Club club;
  club.Player(1, "One", 1, 5);     // 10 points in 1 game (10.0): key 91
  club.Player(2, "Two", 10, 46);   // 93 points in 10 games (9.3): key 92
  // One free throw lifts Two from 92 points to 93, enough for a higher key than Three's. It must
  // be added before the next player, while this record is still the last.
  club.league->PlayerDatabase.back().Stats[1].FreeThrowsMade = 1;
  club.Player(3, "Three", 10, 46); // 92 points in 10 games: key 91, after slot 1
  club.Player(4, "Four", 1, 5);    // key 91, a later slot
  // These three get no row: one has no games, one is on the roster but belongs to club 2, and one
  // has only real-season figures while the club has a replay record.
  club.Player(5, "NoGames", 0, 0);
  club.Player(6, "Traded", 5, 50, 2, 2);
  club.Player(7, "RealOnly", 5, 50, 1);
  const LeaderPanelModel m = club.View();
  std::vector<std::string> names;
  // The header is cells 1 to 15 and each row is 15 cells more, so first columns are at 16, 31, 46
  // and so on. The caption test leaves out the total rows and the lists.
  for (int i = 16; i <= m.CellCount(); i += 15)
    if (m.Cell(i).Caption.rfind("   Al ", 0) == 0) names.push_back(m.Cell(i).Caption);
  EXPECT_EQ(names, (std::vector<std::string>{"   Al Two", "   Al One", "   Al Three", "   Al Four"}));
  // A row: positions, height, games and the averages; the whole row opens the player.
  const int one = Find(m, "   Al One");
  ASSERT_GT(one, 0);
  EXPECT_EQ(m.Cell(one + 1).Caption, " SG SF");
  EXPECT_EQ(m.Cell(one + 2).Caption, "6-11");
  EXPECT_EQ(m.Cell(one + 3).Caption, "1 ");
  EXPECT_EQ(m.Cell(one + 4).Caption, "30.0 ");
  EXPECT_EQ(m.Cell(one + 5).Caption, ".500 ");
  EXPECT_EQ(m.Cell(one + 6).Caption, "--- ");  // no three-point attempts
  EXPECT_EQ(m.Cell(one + 14).Caption, "10.0 ");
  for (int k = 0; k < 15; ++k) {
    // The target is the player's number in the database, which is 1 for the first one added.
    EXPECT_EQ(m.Cell(one + k).Click, CellClick::Player);
    EXPECT_EQ(m.Cell(one + k).Target, 1);
  }
  EXPECT_EQ(m.Cell(1).Click, CellClick::None);
}

// At 0-0 the rows come from the real-season line, so Real is listed, Replay is not, and there is
// no total row. The lists' headings are still drawn.
TEST(FavoriteTeamView, RealSeasonWithoutGamesAndHiddenRealStats) {
  Club club;
  club.T(1).Wins = 0;
  club.T(1).Losses = 0;
  club.Player(1, "Real", 5, 50, 1);
  club.Player(2, "Replay", 5, 50, 2);
  LeaderPanelModel m = club.View();
  EXPECT_GT(Find(m, "   Al Real"), 0);
  EXPECT_EQ(Find(m, "   Al Replay"), 0);
  EXPECT_EQ(Find(m, "   Total"), 0);
  EXPECT_GT(Find(m, "Recent Games"), 0);

  // With the real figures hidden there is nothing to show before the first game: no cells and no
  // coach, only the heading.
  club.league->RulesRecord.HideRealStats = 1;
  m = club.View();
  EXPECT_EQ(m.CellCount(), 0);
  EXPECT_EQ(m.TeamLabel.Caption, "Riverton Otters            0-0");
  EXPECT_FALSE(m.CoachLabel.Shown);
}

TEST(FavoriteTeamView, TotalAndOpponentRowsAndTheClosingPass) {
  Club club;
  PlayerRecord& p = club.Player(1, "Low", 82, 100);
  p.Stats[1].Blocks = 3;  // .0 a game
  // A team's two lines differ from a player's: Stats[0] is the club's own and Stats[1] its
  // opponents'.
  StatLine& own = club.T(1).Stats[0];
  own.FieldGoalsMade = 40;
  own.FieldGoalsAttempted = 80;
  own.ThreesMade = 0;
  own.ThreesAttempted = 10;
  own.FreeThrowsMade = 8;
  own.FreeThrowsAttempted = 10;
  own.Rebounds = 10;
  own.Blocks = 0;
  StatLine& opp = club.T(1).Stats[1];
  opp.FieldGoalsAttempted = 0;
  opp.Rebounds = 6;
  const LeaderPanelModel m = club.View();
  const int low = Find(m, "   Al Low");
  // 3 / 82 is about 0.04, which rounds to .0, and an average of .0 is shown as dashes.
  EXPECT_EQ(m.Cell(low + 11).Caption, "--- ");  // 3 blocks in 82 games
  const int total = Find(m, "   Total");
  ASSERT_GT(total, 0);
  const std::vector<std::string> all = Captions(m);
  // Find counts cells from 1 and the vector from 0, hence the - 1; the range holds the row's 15
  // captions.
  const std::vector<std::string> totals(all.begin() + total - 1, all.begin() + total + 14);
  // The averages divide by the 4 games of the 3-1 record: 10 rebounds give 2.5, and 40 baskets
  // with 8 free throws give 88 points, or 22.0. No threes made in 10 tries stays .000, as a
  // percentage with attempts behind it, while averages of zero become dashes.
  EXPECT_EQ(totals, (std::vector<std::string>{"   Total", "", "", "4 ", "", ".500 ", ".000 ", ".800 ", "2.5 ", "--- ",
                                              "--- ", "--- ", "--- ", "--- ", "22.0 "}));
  EXPECT_EQ(m.Cell(total).BackColor, 0);
  EXPECT_EQ(m.Cell(total).ForeColor, 0xFFFFFF);
  const int opponent = Find(m, "   Opponent");
  ASSERT_EQ(opponent, total + 15);
  EXPECT_EQ(m.Cell(opponent + 5).Caption, "--- ");  // no attempts
  // 6 rebounds over the same 4 games.
  EXPECT_EQ(m.Cell(opponent + 8).Caption, "1.5 ");

  // Without the three-point shot the column shows dashes, though the 10 attempts are still on
  // record.
  club.league->RulesRecord.ThreePointShot = 0;
  const LeaderPanelModel no3 = club.View();
  EXPECT_EQ(no3.Cell(Find(no3, "   Total") + 6).Caption, "--- ");
}

TEST(FavoriteTeamView, RecentResultsAprilBackToMay) {
  Club club;
  // The games go in out of date order. The list runs from April back to May, so May 2 is the
  // oldest game here and comes last, after June 1. The two games of November 3 keep the order in
  // which they were added.
  club.Result(5, 2, 1, 2, 90, 80, "BOX5-2");
  club.Result(4, 30, 2, 1, 99, 95, "BOX4-30");
  club.Result(11, 3, 1, 2, 101, 100, "BOX11-3A");
  club.Result(11, 3, 2, 1, 88, 87, "BOX11-3B");
  club.Result(3, 5, 2, 3, 70, 71, "OTHER");  // not the club's
  club.Result(6, 1, 3, 1, 60, 61, "BOX6-1");
  const LeaderPanelModel m = club.View();
  const std::vector<std::string> rows = ListRows(m, "Recent Games", 8880 * 0.08);
  EXPECT_EQ(rows, (std::vector<std::string>{"  Apr 30|Lakeside 99 Riverton 95", "  Nov 3|Riverton 101 Lakeside 100",
                                            "  Nov 3|Lakeside 88 Riverton 87", "  Jun 1|Northgate 60 Riverton 61",
                                            "  May 2|Riverton 90 Lakeside 80"}));
  const int first = Find(m, "  Apr 30");
  // Both cells of a result open its box score, so a click on the date or on the text does the
  // same.
  EXPECT_EQ(m.Cell(first).Click, CellClick::Box);
  EXPECT_EQ(m.Cell(first).BoxName, "BOX4-30");
  EXPECT_EQ(m.Cell(first + 1).BoxName, "BOX4-30");
}

TEST(FavoriteTeamView, UpcomingGamesWithSpreads) {
  Club club;
  // The spreads fit a home edge of 3 points: 88 + 3 - 90 makes the home club the favourite by 1.
  // On a neutral court the ratings stand alone, 90 - 88 = 2, and the text says "vs" in place of
  // "@".
  club.Upcoming(1, 5, 1, 2);             // 90 @ 88: home by 1
  club.Upcoming(9, 20, 1, 2, "U", 1);    // neutral: visitor by 2
  club.Upcoming(9, 20, 3, 1);            // a 0 rating: no line
  club.Upcoming(10, 1, 1, 2, "N");       // chosen to play: not listed
  club.Upcoming(10, 2, 1, 2, "P");
  club.Upcoming(10, 3, 1, 2, "D");
  club.Upcoming(8, 30, 2, 3);            // not the club's
  const LeaderPanelModel m = club.View();
  // January follows September although it was added first, as the list keeps season order. Games
  // with status N, P or D are left out.
  EXPECT_EQ(ListRows(m, "Upcoming Games", 8880 * 0.08),
            (std::vector<std::string>{"  Sep 20|Riverton vs Lakeside|RIV by 2", "  Sep 20|Northgate @ Riverton|NL",
                                      "  Jan 5|Riverton @ Lakeside|LAK by 1"}));
  const int heading = Find(m, "Upcoming Games");
  // The two lists stand side by side, so their headings share one top.
  EXPECT_EQ(m.Cell(heading).Top, m.Cell(Find(m, "Recent Games")).Top);
  EXPECT_DOUBLE_EQ(m.Cell(heading).Left, static_cast<double>(CInt(8880 * 0.445)));

  // With the same home edge the visitor is ahead by only half a point, 85 - (81.5 + 3), and the
  // game gets no line.
  club.T(1).PowerRating = 85;
  club.T(2).PowerRating = 81.5;
  EXPECT_EQ(ListRows(club.View(), "Upcoming Games", 8880 * 0.08).back(), "  Jan 5|Riverton @ Lakeside|NL");

  // In the playoffs the upcoming list goes, heading and all, while the recent results stay.
  club.league->RulesRecord.PlayoffMode = 1;
  const LeaderPanelModel playoffs = club.View();
  EXPECT_EQ(Find(playoffs, "Upcoming Games"), 0);
  EXPECT_GT(Find(playoffs, "Recent Games"), 0);
}

TEST(FavoriteTeamView, ListsTakeTheRoomLeft) {
  // Each player row moves the lists 223 twips down. The lists are drawn while their heading is
  // at most H - 3 rows (7833 in the design size of 8520) and each row while its top is at most
  // H - 2.5 rows (7947).
  for (const double height : {8520.0, 8640.0}) {
    // The second height is 120 twips more than the design size, so the limits are shown to move
    // with the panel and not to be fixed numbers.
    PanelGeometry g;
    g.PanelHeight = height;
    int drawn = 0, left = 0;
    for (int players = 0; players <= 30; ++players) {
      Club c;
      // Forty games on separate dates, 1 to 20 October and 1 to 20 November, so that the list ends
      // for want of room and not of games.
      for (int d = 1; d <= 40; ++d) c.Upcoming(d <= 20 ? 10 : 11, (d - 1) % 20 + 1, 1, 2);
      for (int k = 1; k <= players; ++k) c.Player(k, "P", 1, 1);
      const LeaderPanelModel m = c.View({}, g);
      const int heading = Find(m, "Upcoming Games");
      const PanelCell& opponent = m.Cell(Find(m, "   Opponent"));
      // Rows are 229 high but overlap by 6, which gives the step of 223. The lists start half a
      // row below where the next row would have been, rounded to a whole twip.
      const double listsTop = static_cast<double>(CInt(opponent.Top + opponent.Height - 6 + 229 * 0.5));
      if (heading == 0) {
        ++left;
        // A missing heading is right only if it would have stood too low, and then both lists must
        // be missing.
        EXPECT_GT(listsTop, height - 3 * 229) << players;
        EXPECT_EQ(Find(m, "Recent Games"), 0) << players;
        continue;
      }
      ++drawn;
      EXPECT_EQ(m.Cell(heading).Top, listsTop) << players;
      EXPECT_LE(listsTop, height - 3 * 229) << players;
      // Starts at the heading, so that a list without a single row still has a last position for
      // the checks below.
      double lastRow = m.Cell(heading).Top;
      for (int i = heading + 1; i <= m.CellCount(); ++i) lastRow = std::max(lastRow, m.Cell(i).Top);
      if (lastRow > m.Cell(heading).Top) {
        EXPECT_LE(lastRow, height - 2.5 * 229) << players;
      }
      // Together with the upper limit this pins the number of rows exactly: none too many and none
      // left out.
      EXPECT_GT(lastRow + 223, height - 2.5 * 229) << players;  // one row more would not fit
    }
    EXPECT_GT(drawn, 0);
    if (height == 8520.0) {
      EXPECT_GT(left, 0);  // thirty players leave no room in the design size
    }
  }
}

TEST(FavoriteTeamView, ViewListEntrySevenOnShowsTheClub) {
  Club club;
  FrontPageState news;
  // The view list has seven fixed entries, 0 to 6, and then the clubs in this order. Choice 8 is
  // the second club entry, which is club 1, Riverton; choice 7 is the first, club 2, Lakeside.
  news.NewsTeamOrder = {2, 1};
  news.RowCounter = 2;
  news.LeaderPictureList = {"Snapshot", "Team Statistics", "Team - Offense", "Team - Defense", "Scoring",
                            "The Best", "League Analysis", "Lakeside", "Riverton"};
  Settings settings;
  settings.SettingsRecord.OpeningLeaderPicture = 8;
  EXPECT_EQ(LeaderPanelView(news, *club.league, settings, {}).TeamLabel.Caption, "Riverton Otters            3-1");
  settings.SettingsRecord.OpeningLeaderPicture = 7;
  EXPECT_EQ(LeaderPanelView(news, *club.league, settings, {}).TeamLabel.Caption.rfind("Lakeside Herons", 0), 0u);
  // A number that is no club's, below or above the range, gives an empty view.
  EXPECT_EQ(FavoriteTeamView(*club.league, 0, {}, {}).CellCount(), 0);
  EXPECT_FALSE(FavoriteTeamView(*club.league, 721, {}, {}).TeamLabel.Shown);
}

}  // namespace
