// The scheduled-games window's day view as models: the day it opens on, the point spread, the
// game lines of the cards, the masked games grid, the card area's scroll range, the leaders
// panel, the mouse-over box lines and the box text of a played game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "session/Session.h"
#include "data/LeaderBoards.h"
#include "data/GameBoxRecord.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "engine/GameClock.h"
#include "season/ScheduledGamesModel.h"
#include "ScheduleTestKit.h"

namespace zo {
namespace {

using test::SkedGame;

// The record is marked as in the league and the counts are narrowed to the 16-bit fields. A
// negative streak means games lost in a row, as the streak cases further down use it.
TeamRecord Team(int wins, int losses, double rating, const char* abbreviation = "AAA", int streak = 0) {
  TeamRecord t;
  t.InLeague = 1;
  t.Wins = static_cast<std::int16_t>(wins);
  t.Losses = static_cast<std::int16_t>(losses);
  t.PowerRating = rating;
  t.Abbreviation = abbreviation;
  t.Streak = static_cast<std::int16_t>(streak);
  return t;
}

TEST(ScheduledGamesSpread, TextsByRatingsCourtAndRecords) {
  struct Case {
    const char* what;
    double visitorEdge;  // visitor rating above the home team's (home rated 10)
    bool neutral;
    int visitorWins, visitorLosses;
    double homeRating;
    std::string text;
    // 0 is nobody, 1 the visitor, 2 the home team. It is set apart from the text: with a home
    // rating of 0 the edge 5.0 - 3.5 = 1.5 still names the visitor, though the text says "No
    // Line".
    int favorite;
  };
  const std::vector<Case> cases = {
      {"neutral 0.4 rounds to 0", 0.4, true, 3, 2, 10, "No Line", 0},
      {"2.6 with the home edge: home by 1", 2.6, false, 3, 2, 10, "HOM by 1", 2},
      {"4.0 with the home edge: visitor by 1", 4.0, false, 3, 2, 10, "VIS by 1", 1},
      {"3.0 with the home edge rounds -0.5 to 0", 3.0, false, 3, 2, 10, "No Line", 0},
      {"neutral 7.6: visitor by 8", 7.6, true, 3, 2, 10, "VIS by 8", 1},
      {"a rating of 0 gives no line", 5.0, false, 3, 2, 0, "No Line", 1},
      {"no games yet: nothing", 5.0, false, 0, 0, 10, "", 0},
  };
  for (const Case& c : cases) {
    // The arguments run month, day, visitor, home. The teams are handed to the spread directly, so
    // the two team numbers need no table behind them here.
    ScheduleGameRecord entry = SkedGame(11, 2, 1, 2);
    entry.NeutralCourt = c.neutral ? 1 : 0;
    const TeamRecord home = Team(4, 1, c.homeRating, "HOM");
    // The visitor's rating is built on the home team's, so the row with a home rating of 0 has the
    // visitor at 5.0. Only the visitor's record varies; the home team stays 4-1, which means the
    // 0-0 row shows that one side without games is enough to empty the text.
    const TeamRecord visitor = Team(c.visitorWins, c.visitorLosses, c.homeRating + c.visitorEdge, "VIS");
    const PointSpreadResult r = EnterPointSpread(entry, visitor, home);
    EXPECT_EQ(r.text, c.text) << c.what;
    EXPECT_EQ(r.favorite, c.favorite) << c.what;
  }
}

// A league of four teams with one day of games, for the cards and the grid.
struct DayLeague {
  std::unique_ptr<League> league = test::ScheduleLeague(4);
  // Teams and games are numbered from 1, as in the tables themselves; the constructor fills teams
  // 1 to 4 and leaves slot 0 alone.
  TeamRecord& team(int t) { return league->TeamTable[static_cast<std::size_t>(t)]; }
  ScheduleGameRecord& game(int i) { return league->ScheduleTable[static_cast<std::size_t>(i)]; }

  // All four teams start level at 2-2 with a rating of 5, so on a home court the 3.5 edge favours
  // the home side. A test that wants "No Line" has to raise the visitor to 8.5 first.
  DayLeague() {
    const char* abbreviations[] = {"", "AAA", "BBB", "CCC", "DDD"};
    for (int t = 1; t <= 4; ++t) {
      team(t).Abbreviation = abbreviations[t];
      team(t).Wins = 2;
      team(t).Losses = 2;
      team(t).PowerRating = 5;
    }
  }
  // Static, so a test can build the record and change it before handing it to SetGames. Each
  // leader text is a name followed by his number, and the card line gets its figures from there.
  static ScheduleGameRecord Played(int visitor, int home, int vs, int hs, const char* points, const char* rebounds,
                                   const char* assists) {
    ScheduleGameRecord g = SkedGame(11, 5, visitor, home, "P");
    g.Scores = {static_cast<std::int16_t>(vs), static_cast<std::int16_t>(hs)};
    // Padded with blanks on purpose: the card and the grid are expected to show "3-2" without
    // them.
    g.WinLossRecords = {"3-2    ", "2-3    "};
    g.PointsLeader = FixedText(points, 20);
    g.ReboundsLeader = FixedText(rebounds, 20);
    g.AssistsLeader = FixedText(assists, 20);
    g.StealsLeader = FixedText("Steal 4", 20);
    g.BlocksLeader = FixedText("Block 3", 20);
    return g;
  }
};

// The points leader opens the line. A second leader joins him only with 10 or more, and of
// rebounds and assists the larger number is taken.
TEST(ScheduledGamesCard, PlayedGameLines) {
  struct Case {
    const char* what;
    const char* rebounds;
    const char* assists;
    int overtime;
    std::string line;
  };
  // In the first row 12 rebounds reach 10 and beat 9 assists, so "Rebs 12 Reb" is added, and the
  // overtime flag puts "OT! " in front. In the last row 9 and 8 both fall short and nothing
  // follows the points.
  const std::vector<Case> cases = {
      {"overtime, 12 rebounds beat 9 assists", "Rebs 12", "Pass 9", 1, "OT! Shooter 31 Pts, Rebs 12 Reb"},
      {"11 assists beat 10 rebounds", "Rebs 10", "Pass 11", 0, "Shooter 31 Pts, Pass 11 Ast"},
      {"a tie goes to the rebounder", "Rebs 10", "Pass 10", 0, "Shooter 31 Pts, Rebs 10 Reb"},
      {"both under 10: points alone", "Rebs 9", "Pass 8", 0, "Shooter 31 Pts"},
  };
  for (const Case& c : cases) {
    // A fresh league for each case, so nothing a build writes into the tables reaches the next
    // one.
    DayLeague l;
    ScheduleGameRecord g = DayLeague::Played(1, 2, 101, 99, "Shooter 31", c.rebounds, c.assists);
    g.Overtime = static_cast<std::uint8_t>(c.overtime);
    test::SetGames(*l.league, {g});
    const GameCardModel card = BuildGameCard(*l.league, 1, false, false);
    EXPECT_EQ(card.line, c.line) << c.what;
    EXPECT_TRUE(card.played);
    EXPECT_EQ(card.sides[0].caption, "City 1 101");
    // The parts the card shows apart: a long city gives way, the points never.
    EXPECT_EQ(card.sides[0].city, "City 1");
    EXPECT_EQ(card.sides[0].score, "101");
    EXPECT_EQ(card.sides[0].record, "3-2");
  }
}

// An unplayed card joins the spread with a streak phrase from 5 games on. A tournament round takes
// the place of both: the semifinal row has a visitor on a 6 game streak and yet shows the round
// alone.
TEST(ScheduledGamesCard, UnplayedGameLinesWithStreaksRoundsAndTicker) {
  struct Case {
    const char* what;
    int visitorStreak, homeStreak;
    const char* type;
    // 999 stands for a team still to be decided. It adds "TBD: " in front of a round name, but a
    // regular game has no round to show and its line stays empty.
    int homeTeam;
    int ticker;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"a streak of 4 adds nothing", 4, -4, "R", 2, 0, "No Line"},
      {"5 wins: the phrase", 5, 0, "R", 2, 0, "No Line, AAA 5 Game Win Streak"},
      {"5 losses at home", 0, -5, "R", 2, 0, "No Line, BBB 5 Game Losing Streak"},
      {"a semifinal with a team to decide", 6, 0, "S", 999, 0, "TBD: Semi Final"},
      {"a regular game with a team to decide has no TBD", 0, 0, "R", 999, 0, ""},
      {"the ticker empties the line", 6, 0, "R", 2, 1, ""},
      {"the ticker keeps the round", 0, 0, "C", 2, 1, "Championship"},
      {"pool play", 0, 0, "P", 2, 0, "Pool Play"},
  };
  for (const Case& c : cases) {
    DayLeague l;
    l.team(1).PowerRating = 8.5;  // level with the home edge: "No Line"
    l.team(1).Streak = static_cast<std::int16_t>(c.visitorStreak);
    l.team(2).Streak = static_cast<std::int16_t>(c.homeStreak);
    // The ticker is set in the rules and also passed to BuildGameCard below; the two are kept
    // equal so that a case means the same whichever one is read.
    l.league->RulesRecord.ScoreTicker = static_cast<std::uint8_t>(c.ticker);
    test::SetGames(*l.league, {SkedGame(11, 5, 1, c.homeTeam, "U", c.type)});
    const GameCardModel card = BuildGameCard(*l.league, 1, c.ticker == 1, false);
    EXPECT_EQ(card.line, c.line) << c.what;
    // A line of two characters or fewer counts as nothing to show, so the empty lines in the table
    // must come back as not visible.
    EXPECT_EQ(card.lineVisible, c.line.size() > 2) << c.what;
  }
}

TEST(ScheduledGamesCard, CaptionsRecordsAndColours) {
  DayLeague l;
  l.team(1).AwayBackColor = 0x112233;
  l.team(1).AwayForeColor = 0x445566;
  l.team(1).AccentColor = 0x112233;  // the bar's own fill: the border takes the text colour
  // Any negative value would do. Building the card sets it to 0 in the team table itself, so
  // BuildGameCard needs a league it may write to, and the check below must come after the first
  // build.
  l.team(2).AccentColor = -5;
  // A 0-0 team is expected to show an empty record rather than "0-0".
  l.team(3).Wins = l.team(3).Losses = 0;
  test::SetGames(*l.league, {SkedGame(11, 5, 1, 2), SkedGame(11, 5, 3, 4)});
  const GameCardModel first = BuildGameCard(*l.league, 1, false, false);
  EXPECT_EQ(first.sides[0].caption, "City 1");
  EXPECT_EQ(first.sides[0].score, "");
  EXPECT_EQ(first.sides[0].record, "2-2");
  EXPECT_EQ(first.sides[0].barBorder, 0x445566);
  EXPECT_EQ(l.team(2).AccentColor, 0) << "a negative accent colour is cleared in the table";
  EXPECT_EQ(BuildGameCard(*l.league, 2, false, false).sides[0].record, "") << "no games yet: no record";
  EXPECT_EQ(BuildGameCard(*l.league, 1, true, false).sides[0].record, "") << "the ticker hides records";
}

// Masking depends on the whole day: the rule must be on and the day must still have a game to
// play. The same league is therefore built three times, first with the rule off, then on, then on
// with the day finished.
TEST(ScheduledGamesDay, GridMasksAHalfPlayedDayWithTheTicker) {
  DayLeague l;
  ScheduleGameRecord played = DayLeague::Played(1, 2, 101, 99, "Shooter 31", "Rebs 12", "Pass 3");
  played.Overtime = 1;
  ScheduleGameRecord odd = SkedGame(11, 5, 1, 4, "X");
  // The fourth game is on the 6th, so a view of the 5th must come back with three rows and three
  // cards.
  test::SetGames(*l.league, {played, SkedGame(11, 5, 3, 4, "N"), odd, SkedGame(11, 6, 1, 3)});

  DayView open = BuildDayView(*l.league, 11, 5);
  ASSERT_EQ(open.rows.size(), 3u);
  EXPECT_EQ(open.rows[0].cells[0], "101-99(ot)");
  EXPECT_EQ(open.rows[0].cells[1], "City 1 (3-2)");
  // Columns 5 to 9 hold the five leader texts at their stored width of 20, blanks included, which
  // is why the expected value is padded too.
  EXPECT_EQ(open.rows[0].cells[5], FixedText("Shooter 31", 20));
  EXPECT_EQ(open.rows[1].cells[0], "Play Now");
  EXPECT_EQ(open.rows[2].cells[0], "Unplayed");
  // The view corrects the status in the schedule table, not just in the row it shows. The later
  // builds in this test then see "U" in place of "X".
  EXPECT_EQ(l.game(3).Status, "U") << "an unknown status becomes U";
  EXPECT_EQ(open.cards.size(), 3u);
  EXPECT_FALSE(open.hideScores);

  l.league->RulesRecord.ScoreTicker = 1;
  DayView masked = BuildDayView(*l.league, 11, 5);
  EXPECT_TRUE(masked.hideScores);
  // Masking hides more than the score: the record goes from the visitor's cell, since 3-2 would
  // tell who won, and the leaders and the card line go as well.
  EXPECT_EQ(masked.rows[0].cells[0], kMaskedScore);
  EXPECT_EQ(masked.rows[0].cells[1], "City 1");
  for (int c = 5; c <= 9; ++c) EXPECT_EQ(masked.rows[0].cells[static_cast<std::size_t>(c)], std::string(30, '*'));
  EXPECT_EQ(masked.cards[0].line, "");

  // Once the day is all played the ticker hides nothing.
  l.game(2).Status = "P";
  // A deleted game counts as settled. With games 1 and 2 played and this one deleted nothing is
  // left on the 5th, and the unplayed game on the 6th does not keep the mask up.
  l.game(3).Status = "D";
  EXPECT_FALSE(BuildDayView(*l.league, 11, 5).hideScores);
  EXPECT_EQ(BuildDayView(*l.league, 11, 5).rows[2].cells[0], "Deleted");
}

TEST(ScheduledGamesDay, CardScrollRangeByGames) {
  // The pairs fit 18 cards in view and rows of three: the maximum is 1 up to 18 cards and grows by
  // 1 for each further row begun. For 21 games the argument is 22, which is 4 over 18, so two rows
  // more and a maximum of 3.
  const std::vector<std::pair<int, int>> gamesToMaximum = {{0, 1},  {17, 1}, {18, 2}, {19, 2}, {20, 2},
                                                           {21, 3}, {22, 3}, {23, 3}, {24, 4}};
  // The argument is one more than the number of games, so 17 games already fill the 18 places and
  // the 18th brings the first extra row.
  for (auto [games, maximum] : gamesToMaximum) EXPECT_EQ(CardScrollMaximum(games + 1), maximum) << games << " games";
}

// At scroll value v the cards 3v + 1 to 3v + 18 count as shown, and a card in that range leaves
// the value alone. Otherwise the new value is the card number divided by 3, rounded and held to
// the maximum.
TEST(ScheduledGamesDay, TheNowPlayingCardIsScrolledIntoTheEighteenShown) {
  struct Case {
    int value, card, maximum, scrolled;
  };
  // The last row starts at v = 5, where 16 to 33 are shown. Card 34 is just outside, and 34 / 3 =
  // 11.33 gives 11, below the maximum of 20.
  const Case cases[] = {
      {0, 0, 1, 0},   // card 0 lies before 3v + 1 = 1: row 0
      {0, 17, 1, 0},  {0, 18, 1, 0},  // 18 is within 3v + 18: unchanged
      {0, 19, 9, 6},  // 19 / 3 = 6.33: row 6
      {0, 20, 9, 7},  // 6.67 rounds to 7
      {0, 30, 4, 4},  // held to the scroll maximum
      {5, 3, 9, 1},   // before the shown cards: back to row 1
      {5, 16, 9, 5},  {5, 33, 9, 5},  // within 16..33: unchanged
      {5, 34, 20, 11},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NowPlayingScroll(c.value, c.card, c.maximum), c.scrolled) << c.value << " " << c.card;
}

TEST(ScheduledGamesDay, ShownDateEarliestUnplayedOrLastPlayed) {
  DayLeague l;
  // The dates are out of order in the table, so the result cannot come from taking the first open
  // entry, which is 3 November. The January game is the earliest by month number but is already
  // played.
  test::SetGames(*l.league, {SkedGame(1, 4, 1, 2, "P"), SkedGame(11, 3, 1, 2), SkedGame(10, 1, 3, 4, "N"),
                             SkedGame(2, 9, 3, 4)});
  ShownDate d = ChooseShownDate(*l.league);
  EXPECT_EQ(std::make_pair(d.month, d.day), std::make_pair(10, 1)) << "season order: October before November";
  EXPECT_FALSE(d.seasonComplete);

  // August and September games: calendar order.
  l.league->ScheduleHasAugust = l.league->ScheduleHasSeptember = 1;
  d = ChooseShownDate(*l.league);
  EXPECT_EQ(std::make_pair(d.month, d.day), std::make_pair(2, 9));
  // The flags go back to 0 so that the next search uses the season order again, in which February
  // lies after November.
  l.league->ScheduleHasAugust = l.league->ScheduleHasSeptember = 0;

  // Game 1 was played from the start, so this leaves no open game, and the choice turns from the
  // earliest unplayed date to the last one played.
  for (int i = 2; i <= 4; ++i) l.game(i).Status = "P";
  d = ChooseShownDate(*l.league);
  EXPECT_TRUE(d.seasonComplete);
  EXPECT_EQ(std::make_pair(d.month, d.day), std::make_pair(2, 9)) << "the last date played";

  test::SetGames(*l.league, {SkedGame(2, 31, 1, 2)});
  d = ChooseShownDate(*l.league);
  EXPECT_EQ(std::make_pair(d.month, d.day), std::make_pair(2, 28)) << "a day past the month's end is cut";

  // An empty schedule counts as a complete season. Only the flag is checked, so the test promises
  // nothing about the date that comes with it.
  test::SetGames(*l.league, {});
  d = ChooseShownDate(*l.league);
  EXPECT_TRUE(d.seasonComplete);
}

TEST(ScheduledGamesLeaders, PhotoNameRules) {
  struct Case {
    const char* name;
    bool passes;
  };
  // Most names here break one rule each: "a.jpg" is too short by one character where "ab.jpg"
  // passes, a leading 0, underscore or blank fails where a leading 7 passes, and path separators
  // and double dots fail. Letter case in the extension and blanks at the end do no harm.
  const std::vector<Case> cases = {
      {"ab.jpg", true},       {"a.jpg", false},         {"0abc.jpg", false}, {"_abc.jpg", false},
      {"7abc.jpg", true},     {"sub/abc.jpg", false},   {"ab.JPEG", true},   {"abc.png", false},
      {" abcd.jpg", false},   {"abcd.gif   ", true},    {"ab\\cd.bmp", false}, {"x..y.wmf", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PhotoNamePasses(c.name), c.passes) << c.name;
}

// A leader with a player number has his figure worked out from his own statistics; one without a
// number shows the value on the board. Category n lands in grid n - 1, and rank r in row r - 1.
TEST(ScheduledGamesLeaders, GridsFromTheBoardsAndThePlayers) {
  DayLeague l;
  LeaderBoardRecord boards;
  const auto at = [](int category, int rank) { return LeaderBoardRecord::Index(category, rank); };
  boards.Names[at(1, 1)] = "Scorer";
  boards.Teams[at(1, 1)] = "AAA";
  // Not the figure expected below. Player 1 has 2 x 10 + 2 + 5 = 27 points, so the grid shows
  // 27.0, and 250 merely marks the rank as taken.
  boards.Values[at(1, 1)] = 250;
  boards.PlayerIds[at(1, 1)] = 1;
  boards.Names[at(6, 1)] = "Shooter";
  boards.Values[at(6, 1)] = 456;
  boards.Names[at(6, 2)] = "Perfect";
  // Shooting values are thousandths: 456 reads ".456" without a leading zero, and 1000 reads
  // "1.000".
  boards.Values[at(6, 2)] = 1000;
  boards.Values[at(6, 3)] = 0;  // empty rank
  // Two entries because players count from 1; entry 0 is not used. The reference taken on the next
  // line would dangle if the vector were resized after it.
  l.league->PlayerDatabase.resize(2);
  PlayerRecord& p = l.league->PlayerDatabase[1];
  p.FirstName = "Sam";
  p.LastName = "Scorer";
  p.PrimaryPosition = 2;
  p.PhotoFile = "a.jpg";
  p.Stats[1].Games = 0;  // no games: divided by 1
  p.Stats[1].FieldGoalsMade = 10;
  p.Stats[1].ThreesMade = 2;
  p.Stats[1].FreeThrowsMade = 5;
  // Written once all the fields are set, so the player file and the table in memory agree when the
  // panel is built.
  ASSERT_TRUE(WritePlayerRecord(*l.league, 1));

  const LeadersPanel panel = BuildLeadersPanel(*l.league, boards, false, l.league->LeagueFolder);
  EXPECT_EQ(panel.grids[0].title, "Scoring");
  EXPECT_EQ(Trim(panel.grids[0].rows[0][0]), "Scorer");
  EXPECT_EQ(panel.grids[0].rows[0][2], "27.0");
  EXPECT_EQ(panel.grids[5].rows[0][2], ".456");
  EXPECT_EQ(panel.grids[5].rows[1][2], "1.000");
  EXPECT_EQ(panel.grids[5].rows[2][0], "");
  EXPECT_EQ(panel.pictures[0].tooltip, " Sam Scorer - 27.0 Points Per Game ");
  EXPECT_EQ(panel.pictures[0].photo, "") << "a failing photo name";
  EXPECT_EQ(panel.pictures[0].position, 2) << "the generic picture of his position";
  EXPECT_EQ(Trim(l.league->PlayerDatabase[1].PhotoFile), "a.jpg") << "the stored name is left alone";
  EXPECT_EQ(panel.pictures[1].player, 0) << "no rebounding leader";

  const LeadersPanel masked = BuildLeadersPanel(*l.league, boards, true, l.league->LeagueFolder);
  // A masked cell is 19 stars whatever it held, so its length gives nothing away.
  EXPECT_EQ(masked.grids[0].rows[0][0], std::string(19, '*'));
  EXPECT_EQ(masked.grids[0].rows[0][2], std::string(19, '*'));
  EXPECT_EQ(masked.grids[5].rows[2][0], "") << "an empty rank stays empty when masked";
}

TEST(ScheduledGamesLeaders, PhotoFileNeedsTwentyBytes) {
  DayLeague l;
  LeaderBoardRecord boards;
  // A value above 0 is needed, since a rank at 0 counts as empty.
  boards.Values[LeaderBoardRecord::Index(1, 1)] = 100;
  boards.PlayerIds[LeaderBoardRecord::Index(1, 1)] = 1;
  l.league->PlayerDatabase.resize(2);
  l.league->PlayerDatabase[1].PhotoFile = "face.jpg";
  l.league->PlayerDatabase[1].PrimaryPosition = 5;
  ASSERT_TRUE(WritePlayerRecord(*l.league, 1));
  const std::filesystem::path photo = std::filesystem::path(l.league->LeagueFolder) / "face.jpg";
  // The stream is a temporary and closes at the end of the statement, so the 19 bytes are on disk
  // before the panel looks at the file. Opening it again below truncates it, giving 20 bytes and
  // not 39.
  std::ofstream(photo) << std::string(19, 'x');
  EXPECT_EQ(BuildLeadersPanel(*l.league, boards, false, l.league->LeagueFolder).pictures[0].photo, "");
  std::ofstream(photo) << std::string(20, 'x');
  EXPECT_EQ(BuildLeadersPanel(*l.league, boards, false, l.league->LeagueFolder).pictures[0].photo, photo.string());
}

// A stored box text: title lines, the visitor's table of 15 players, the home table of 8.
std::vector<std::string> BoxText() {
  std::vector<std::string> lines = {"Visitors 101, Home 99", ""};
  const std::string header = "Visitors        Min     FG   3P   FT  REB AST PF PTS";
  // The rebound cell is four characters wide either way, "3-10" or " 3-7", so the columns after it
  // stay in place. The name is padded to 16 to match the header.
  const auto player = [](const std::string& name, int reb) {
    return FixedText(name, 16) + " 34  10-20  2-5  3-4  " + (reb >= 10 ? "3-" : " 3-") + std::to_string(reb) + "  5  2  25";
  };
  lines.push_back(header);
  for (int i = 1; i <= 15; ++i) lines.push_back(player("Road" + std::to_string(i), i == 1 ? 10 : 7));
  // One TOTALS line is indented and the other is not. The home table must stop at its own after 8
  // players, whichever way it is written.
  lines.push_back("  TOTALS");
  lines.push_back("");
  lines.push_back("Home            Min     FG   3P   FT  REB AST PF PTS");
  for (int i = 1; i <= 8; ++i) lines.push_back(player("Home" + std::to_string(i), 7));
  lines.push_back("TOTALS");
  return lines;
}

TEST(ScheduledGamesMouseBox, TablesFromTheStoredBoxText) {
  // Entry 0 is empty so that the index equals the row number: rows 1 to 5 take PG to C.
  const std::array<std::string, 6> positions = {"", "PG", "SG", "SF", "PF", "C"};
  const std::vector<MouseBoxTable> tables = MouseBoxTables(BoxText(), {"Road City", "Home City"}, positions);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].header, "   Road City        Min  Reb Ast Pts");
  ASSERT_EQ(tables[0].lines.size(), 12u) << "15 players show 12 lines";
  EXPECT_EQ(tables[1].lines.size(), 8u);
  // Rows 1..5 carry the position; the rebound cell 3-10 reads as 10, 3-7 as 7.
  EXPECT_EQ(tables[0].lines[0].substr(0, 2), "PG");
  EXPECT_EQ(tables[0].lines[4].substr(0, 2), " C");
  EXPECT_EQ(tables[0].lines[5].substr(0, 2), " R") << "row 6 on starts with a blank";
  // Two characters of position, then name, minutes, rebounds, assists and points. The shooting
  // columns and the fouls of the stored line are dropped.
  EXPECT_EQ(tables[0].lines[0], "PGRoad1             34    10   5  25");
  EXPECT_EQ(tables[0].lines[1], "SGRoad2             34     7   5  25");
  EXPECT_EQ(tables[1].lines[0].substr(2, 5), "Home1");

  // Without a heading line to start from there is no table, and the result is an empty list rather
  // than two empty tables.
  EXPECT_TRUE(MouseBoxTables({"no table here"}, {"A", "B"}, positions).empty());
}

// A city longer than the header's 15 characters stands whole on a line of its own over the
// headings ("Rancho Cucamong" was what the header left of it); a shorter one keeps its place.
TEST(ScheduledGamesMouseBox, ALongCityOnALineOfItsOwn) {
  const std::array<std::string, 6> positions = {"", "PG", "SG", "SF", "PF", "C"};
  const std::vector<MouseBoxTable> tables =
      MouseBoxTables(BoxText(), {"Rancho Cucamonga Hts", "Fort Lauderdale"}, positions);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].title, "   Rancho Cucamonga Hts");
  EXPECT_EQ(tables[0].header, "                    Min  Reb Ast Pts");
  EXPECT_EQ(tables[1].title, "");
  EXPECT_EQ(tables[1].header, "   Fort Lauderdale  Min  Reb Ast Pts");
  EXPECT_EQ(tables[0].lines[0], "PGRoad1             34    10   5  25");
  // Fifteen characters are fifteen however many bytes they take.
  const std::vector<MouseBoxTable> accented = MouseBoxTables(BoxText(), {"Qu\u00e9bec Citadels", "Fort Lauderdale"}, positions);
  // The accented letter takes two bytes in UTF-8, so this city is 16 bytes but 15 characters.
  // Counting bytes would wrongly move it to the title.
  ASSERT_EQ(accented.size(), 2u);
  EXPECT_EQ(accented[0].title, "");
  EXPECT_EQ(accented[0].header, "   Qu\u00e9bec Citadels  Min  Reb Ast Pts");
}

TEST(ScheduledGamesCommands, CoachTogglesAndShotTexts) {
  std::string coach = "C";
  ToggleCoachType(coach);
  EXPECT_EQ(coach, "H");
  ToggleCoachType(coach);
  EXPECT_EQ(coach, "C");
  // A letter other than C or H is left as it is, not turned into one of them.
  coach = "X";
  ToggleCoachType(coach);
  EXPECT_EQ(coach, "X");

  DayLeague l;
  test::SetGames(*l.league, {SkedGame(11, 5, 1, 2, "P"), SkedGame(11, 5, 3, 4, "D")});
  // Both sides of every game are set, whatever its status: one game here is played and the other
  // deleted.
  SetAllCoaches(*l.league, "H");
  EXPECT_EQ(l.game(1).CoachTypes, (std::array<std::string, 2>{"H", "H"}));
  EXPECT_EQ(l.game(2).CoachTypes, (std::array<std::string, 2>{"H", "H"}));

  // Known shots come back 12 characters wide so that the summary column lines up, and upper and
  // lower case are different shots. An unknown letter comes back alone, without padding.
  EXPECT_EQ(ScoringShotText('K'), "Dunk        ");
  EXPECT_EQ(ScoringShotText('k'), "Off-Reb-Dunk");
  EXPECT_EQ(ScoringShotText('+'), "Fastbreak(3)");
  EXPECT_EQ(ScoringShotText('Z'), "Z");
}

TEST(ScheduledGamesCommands, BoxTextOfAPlayedGameWithItsScoringSummary) {
  Session s;
  // The session holds its league by value, so the contents are moved out of the one the kit
  // allocated, which is then freed at the end of the statement.
  s.league = std::move(*test::ScheduleLeague(4));
  ScheduleGameRecord played = SkedGame(11, 5, 1, 2, "P");
  played.BoxFileName = FixedText("BOX1.BOX", 15);
  test::SetGames(s.league, {played, SkedGame(11, 5, 3, 4, "P")});
  // No file of this name is written, so game 2 provides the failing case at the end.
  s.league.ScheduleTable[2].BoxFileName = FixedText("MISSING.BOX", 15);
  GameBoxRecord box;
  box.TextLineCount = 2;
  box.TextLines[0] = "Visitors 3, Home 0   ";
  box.TextLines[1] = "Final";
  box.TeamAbbreviations = {"VIS", "HOM"};
  box.PlayerNames[0][4] = "Smith";
  box.ScoringLogMarker = GameBoxRecord::kMarker;
  box.ScoringLogCount = 1;
  ScoringEventRecord& basket = box.ScoringLog[0];
  // Scorer and side count from 1 while the names count from 0, so scorer 5 of side 1 is
  // PlayerNames[0][4], Smith.
  basket.Scorer = 5;
  basket.Side = 1;
  basket.VisitorScore = 3;
  basket.Period = 1;
  // In tenths of a second: 754 is 75.4 seconds, shown as 1:15.4 because DisplayTenths is switched
  // on below.
  basket.Clock = 754;
  basket.ShotKind = "3";
  basket.Points = 3;
  const std::vector<std::uint8_t> bytes = EncodeGameBox(box);
  test::WriteFileBytes(std::filesystem::path(s.league.LeagueFolder) / "BOX1.BOX", std::string(bytes.begin(), bytes.end()));
  s.league.RulesRecord.DisplayTenths = 1;

  std::string problem;
  s.settings.SettingsRecord.BoxScoringPlays = 0;
  // With the setting off the stored lines come back alone, and the blanks at the end of the first
  // are cut.
  EXPECT_EQ(ScheduledGameBoxLines(s, 1, problem), (std::vector<std::string>{"Visitors 3, Home 0", "Final"}));
  EXPECT_EQ(problem, "");
  s.settings.SettingsRecord.BoxScoringPlays = 1;
  // The same file now gives a heading with both abbreviations and a row for each logged basket:
  // period, clock, score after it, side, scorer, points and the padded shot text.
  EXPECT_EQ(ScheduledGameBoxLines(s, 1, problem),
            (std::vector<std::string>{"Visitors 3, Home 0", "Final", " Q   Time VIS-HOM Scoring",
                                      " 1 1:15.4   3-0   VIS Smith 3            Three       "}));
  EXPECT_TRUE(ScheduledGameBoxLines(s, 2, problem).empty());
  EXPECT_NE(problem, "") << "a missing box file is told";
}

// The plays a joined game takes to the game screen: its own, each closed by the replay rule.
TEST(ScheduledGamesModel, FollowedGamePlaysKeepTheCurrentGamesPlays) {
  // Builds one batch of lines as it would arrive for a schedule entry; the entry number decides
  // whether the batch joins the plays already held.
  auto view = [](int entry, std::vector<std::string> lines) {
    NowPlayingView v;
    v.entry = entry;
    v.lines = std::move(lines);
    return v;
  };
  const std::string rule(100, '-');
  FollowedGamePlays plays;
  plays.Add(view(3, {"Tip won by Aurora."}));
  plays.Add(view(3, {"Smith for three...", "Good!"}));
  // A batch without lines still adds its closing rule, which is why the expected text ends with
  // two rules in a row.
  plays.Add(view(3, {}));
  EXPECT_EQ(plays.ReplayLines(),
            (std::vector<std::string>{"Tip won by Aurora.", rule, "Smith for three...", "Good!", rule, rule}));
  plays.Add(view(4, {"Tip won by Belmont."}));
  EXPECT_EQ(plays.ReplayLines(), (std::vector<std::string>{"Tip won by Belmont.", rule})) << "another game starts again";
  // The next batch is for entry 4 again, so the change of game cannot be what drops the Belmont
  // line; Clear has to do it.
  plays.Clear();
  plays.Add(view(4, {"Foul."}));
  EXPECT_EQ(plays.ReplayLines(), (std::vector<std::string>{"Foul.", rule}));
}

}  // namespace
}  // namespace zo
