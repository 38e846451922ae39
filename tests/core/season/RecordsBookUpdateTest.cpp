// The records book after a league game, on a game and a book in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/RecordsBookBytes.h"
#include "season/PostGameUpdate.h"
#include "season/RecordsBookUpdate.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

// Finds a category's number by exact, case-sensitive comparison with the built-in names, not the
// league's own list, so a test may rename a league category and still look it up here. The numbers
// run from 1.
int Category(const char* name) {
  for (int c = 1; c <= 200; ++c)
    if (std::string(RecordCategoryName(c)) == name) return c;
  // A missing name fails the test without stopping it. The 0 returned lies outside the searched
  // range of 1 to 200, so what is read after it means nothing.
  ADD_FAILURE() << "no category " << name;
  return 0;
}

// A March 14, 2024 league game in which nobody has played yet, and an empty book.
struct BookGame {
  // The three members are built in the order they are declared. The work is constructed from the
  // commit, so the commit must stay above it.
  std::unique_ptr<Session> s = test::MakeTestGame();
  LeagueCommit commit{test::FreshFolder("book")};
  PostGameWork work{commit};

  BookGame() {
    Game& g = s->game;
    g.GameMode = "L";
    // The season's month count is not the calendar's: 7 with day 14 comes out as "3/14/2024" in
    // the entries checked below.
    g.SeasonMonth = 7;
    g.GameDay = 14;
    g.GameYear = 2024;
    League& league = s->league;
    // The updates look at the league's copy of the names, so it is filled from the built-in ones.
    // The loop includes the last category and index 0, which lies below the first category.
    for (int c = 0; c <= kRecordCategories; ++c) league.RecordCategoryNames[static_cast<std::size_t>(c)] = RecordCategoryName(c);
    league.RecordsBook.Clear();
    for (int side = 1; side <= 2; ++side) {
      // A team's season line is Stats[0]. For a player Stats[1] is the season and Stats[2] this
      // game, and the tests below depend on that difference.
      Team(side).Stats[0] = StatLine{};
      Team(side).HomeStats[0] = StatLine{};
      Team(side).PointsByPeriod = {};
      g.Side(side).TeamGameStatLines = TeamGameLine{};
      for (int slot = 1; slot <= 30; ++slot) {
        // A playing time of 0 is what marks a player as not having played. Played() sets it to 100
        // for the players a test wants considered.
        g.Player(side, slot).PlayingTimes = 0;
        PlayerRecord& p = P(side, slot);
        p.Stats = {};
        p.HomeStats = {};
        p.RoadStats = {};
        p.ShotCounts = {};
      }
    }
    // Abbreviations are three characters wide and padded, so the trailing blank belongs to "NY ".
    // The checks trim it off again.
    Team(1).Abbreviation = "NY ";
    Team(2).Abbreviation = "BOS";
  }
  PlayerRecord& P(int side, int slot) { return s->Rosters[static_cast<std::size_t>(side)][slot]; }
  // Goes from the side, 1 for the visitor and 2 for the home team, through SideTeams to the
  // league's team table. What a test writes here is therefore the league's record, not a copy held
  // by the game.
  TeamRecord& Team(int side) {
    return s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[static_cast<std::size_t>(side)])];
  }
  // Marks the player as having played and hands back his record. A test that uses P() instead
  // leaves him idle, and the player update then passes him over.
  PlayerRecord& Played(int side, int slot) {
    s->game.Player(side, slot).PlayingTimes = 100;
    return P(side, slot);
  }
  // Team records lie 200 categories above the player records of the same name, so one name gives
  // two separate books. The access is not const, which matters to the test that checks whether a
  // record was taken for writing.
  RecordsBookRecord& Book(const char* name, int scope, bool team = false) {
    return s->league.RecordsBook(Category(name) + (team ? 200 : 0), scope);
  }
  void Players() { UpdatePlayerRecords(*s, work); }
  void Teams() { UpdateTeamRecords(*s, work); }
};

std::array<std::int16_t, 5> Values(const RecordsBookRecord& e) { return e.Values; }

}  // namespace

// The plan turns each category name into a kind of value and a number. Letter case makes no
// difference: "minutes ON road" is still read as Minutes on the road. A name that fits no rule,
// such as "Points Per Game", or an empty one, as in category 10, gives None.
TEST(RecordsBookUpdate, CategoryNamesAreMatchedOnceInUpperCase) {
  std::array<std::string, kRecordCategories + 1> names{};
  names[1] = "Minutes";
  names[2] = "minutes ON road";
  names[3] = "Off-Reb Shots Made";
  names[4] = "Opp Points By Quarter: 3";
  names[5] = "Points By Quarter: 7";
  names[6] = "Blocks In A Half";
  names[7] = "Margin Of Victory";
  names[8] = "Points Per Game";
  names[9] = "Steals at Home";
  const RecordCategoryPlan plan = PlanRecordCategories(names);
  struct Case {
    int category;
    RecordValueKind kind;
    // What the number means depends on the kind. For a line value it picks the statistic (0 for
    // minutes, 4 for blocks, 10 for steals), for a shot kind the column of ShotCounts (13 for
    // off-rebound shots made), and for a period kind the period itself, counted from 1.
    int stat;
  } cases[] = {
      {1, RecordValueKind::Base, 0},  {2, RecordValueKind::Road, 0},      {3, RecordValueKind::ShotKind, 13},
      {4, RecordValueKind::OpponentPeriodPoints, 3}, {5, RecordValueKind::PeriodPoints, 7},
      {6, RecordValueKind::BestHalf, 4}, {7, RecordValueKind::MarginOfVictory, 0}, {8, RecordValueKind::None, 0},
      {9, RecordValueKind::Home, 10}, {10, RecordValueKind::None, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan[static_cast<std::size_t>(c.category)].kind, c.kind) << names[static_cast<std::size_t>(c.category)];
    EXPECT_EQ(plan[static_cast<std::size_t>(c.category)].stat, c.stat) << names[static_cast<std::size_t>(c.category)];
  }
}

TEST(RecordsBookUpdate, ASingleGameEntersAtTheFifthAndRisesPastSmallerValuesOnly) {
  RecordsBookRecord e;
  e.Values = {40, 30, 30, 20, 10};
  e.Holders = {"A", "B", "C", "D", "E"};
  // The 30 passes the fifth value, 10, and takes its place. It then rises past 20 and stops below
  // the two older 30s, because an equal value is not passed. E drops out and D becomes fifth.
  EnterRecord(e, kGameScope, 30, {"New", "NY", "BOS", "3/14/2024"});
  EXPECT_EQ(Values(e), (std::array<std::int16_t, 5>{40, 30, 30, 30, 20}));
  EXPECT_EQ(TrimView(e.Holders[3]), "New");  // below the older equal values
  EXPECT_EQ(TrimView(e.Dates[3]), "3/14/2024");
  EXPECT_EQ(TrimView(e.Holders[4]), "D");
  // The 50 replaces D's 20, by now the fifth, and climbs to the top. The others each move down
  // one, which leaves the earlier 30 of "New" in the last place.
  EnterRecord(e, kGameScope, 50, {"Top", "NY", "BOS", "3/15/2024"});
  EXPECT_EQ(TrimView(e.Holders[0]), "Top");
  EXPECT_EQ(TrimView(e.Holders[4]), "New");
}

TEST(RecordsBookUpdate, ASeasonEntryIsRaisedInPlaceAndANewHolderReplacesTheFifth) {
  RecordsBookRecord e;
  e.Values = {50, 40, 30, 20, 10};
  e.Holders = {"A", "B", "C", "D", "E"};
  e.Teams = {"NY ", "NY ", "NY ", "NY ", "NY "};
  // A season total belongs to one holder, so C's 30 becomes 45 where it stands and then moves
  // above B's 40. E keeps the fifth place with 10, since no place was needed for a new entry.
  EnterRecord(e, kSeasonScope, 45, {"C", "NY", "BOS", "2024"});  // C's total grew
  EXPECT_EQ(Values(e), (std::array<std::int16_t, 5>{50, 45, 40, 20, 10}));
  EXPECT_EQ(TrimView(e.Holders[1]), "C");
  EXPECT_EQ(TrimView(e.Dates[1]), "");  // raised in place: the rest of the entry stays
  // Name and team together identify a holder. C of LA does not match C of NY, so 25 replaces the
  // fifth value, 10, and rises past 20. As a new entry it brings its own date and opponent, unlike
  // the raise before it.
  EnterRecord(e, kSeasonScope, 25, {"C", "LA", "BOS", "2024"});  // the same name on another team
  EXPECT_EQ(Values(e), (std::array<std::int16_t, 5>{50, 45, 40, 25, 20}));
  EXPECT_EQ(TrimView(e.Teams[3]), "LA");
  EXPECT_EQ(TrimView(e.Dates[3]), "2024");
  EXPECT_EQ(TrimView(e.Opponents[3]), "BOS");
}

// A season entry is the holder's only where the whole name and team are his, padded: names of
// eight letters or more that share their first eight, or differ only past them, are others'.
TEST(RecordsBookUpdate, ASeasonHolderIsFoundByHisWholeNameAndTeam) {
  struct Case {
    // Each wrong holder breaks a different shortcut: "Robertson B" and "Robertsox A" share the
    // first eight letters, "Robertson" is a beginning of the name and "Robertson AB" goes on past
    // it, and "Robertson A" of LA differs in the team alone.
    const char* holder;  // the entry of 30 at the second place
    const char* team;
    bool his;
  } cases[] = {
      {"Robertson A", "NY", true},  {"Robertson B", "NY", false}, {"Robertson", "NY", false},
      {"Robertson AB", "NY", false}, {"Robertson A", "LA", false}, {"Roberts A", "NY", false},
      {"Ng", "NY", false},           {"Robertsox A", "NY", false}, {"2010 Boston", "NY", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    RecordsBookRecord e;
    e.Values = {50, 30, 20, 15, 10};
    e.Holders = {"A", c.holder, "C", "D", "E"};
    // Stored holders are padded to twenty characters, and the name offered has to match in that
    // form, so the entries are set up the same way.
    for (std::string& h : e.Holders) h = FixedText(h, 20);
    e.Teams = {"NY ", FixedText(c.team, 3), "NY ", "NY ", "NY "};
    EnterRecord(e, kSeasonScope, 35, {"Robertson A", "NY", "BOS", "2024"});
    // His own entry is raised in place; else he takes the fifth and the five are sorted.
    const std::array<std::int16_t, 5> raised{50, 35, 20, 15, 10}, entered{50, 35, 30, 20, 15};
    EXPECT_EQ(Values(e), c.his ? raised : entered);
    // This holds in both outcomes, since 35 lands second either way. The third place tells them
    // apart: C when the entry was raised, the former second holder when a new one came in.
    EXPECT_EQ(TrimView(e.Holders[1]), "Robertson A");
    EXPECT_EQ(TrimView(e.Holders[2]), c.his ? "C" : TrimView(FixedText(c.holder, 20)));
  }
}

TEST(RecordsBookUpdate, PlayersWhoPlayedEnterTheirSeasonAndGameValues) {
  BookGame f;
  PlayerRecord& v = f.Played(1, 2);
  v.ShortName = "Visitor";
  // Points are counted as two for each field goal, plus one for each three and each free throw.
  // Twelve field goals give 24 for the game, and 150 give 300 for the season.
  v.Stats[2].FieldGoalsMade = 12;  // 24 points this game, 300 this season
  v.Stats[1].FieldGoalsMade = 150;
  // Side 1 is the visitor, so his game line counts toward the road categories. The home line of 9
  // field goals would show as 18 points at home if it were read.
  v.RoadStats[2].FieldGoalsMade = 12;
  v.HomeStats[2].FieldGoalsMade = 9;  // never read for a visitor
  v.ShotCounts[1][11] = 4;            // drive shots made in this game
  f.s->game.Player(1, 2).BestPeriodPoints = 11;
  PlayerRecord& idle = f.P(2, 1);      // did not play
  // These figures are far above the visitor's, so if the idle player were considered he would take
  // the first place in both scopes.
  idle.Stats[1].FieldGoalsMade = 500;
  idle.Stats[2].FieldGoalsMade = 30;
  f.Players();
  EXPECT_EQ(f.Book("Points", kGameScope).Values[0], 24);
  EXPECT_EQ(TrimView(f.Book("Points", kGameScope).Holders[0]), "Visitor");
  EXPECT_EQ(TrimView(f.Book("Points", kGameScope).Dates[0]), "3/14/2024");
  EXPECT_EQ(TrimView(f.Book("Points", kGameScope).Teams[0]), "NY");
  EXPECT_EQ(TrimView(f.Book("Points", kGameScope).Opponents[0]), "BOS");
  EXPECT_EQ(f.Book("Points", kSeasonScope).Values[0], 300);
  // A season entry is dated with the year alone, a single-game entry with the full date.
  EXPECT_EQ(TrimView(f.Book("Points", kSeasonScope).Dates[0]), "2024");
  EXPECT_EQ(f.Book("Points on Road", kGameScope).Values[0], 24);
  EXPECT_EQ(f.Book("Points at Home", kGameScope).Values[0], 0);
  EXPECT_EQ(f.Book("Drive Shots Made", kGameScope).Values[0], 4);
  EXPECT_EQ(f.Book("Points In A Quarter", kGameScope).Values[0], 11);
  EXPECT_EQ(f.Book("Points In A Quarter", kSeasonScope).Values[0], 0);  // single games only
  // The visitor's 150 holds the first place here. Had the idle player's 500 been entered as well,
  // the second place would not be empty.
  EXPECT_EQ(f.Book("Field Goals Made", kSeasonScope).Values[1], 0);     // the idle player is not in it
  EXPECT_EQ(f.Book("Margin Of Victory", kGameScope).Values[0], 0);      // no player value
}

TEST(RecordsBookUpdate, TeamValuesBySideAndScope) {
  BookGame f;
  Game& g = f.s->game;
  g.Side(1).GameScores = 110;
  g.Side(2).GameScores = 98;
  g.Side(1).PeriodScores[2] = 31;
  g.Side(2).PeriodScores[2] = 22;
  // Team minutes are the sum over the players, and the Minutes category takes a fifth of it,
  // rounded: 1202 / 5 = 240.4.
  g.Side(1).TeamGameStatLines.Minutes = 1202;  // 240.4 rounds to 240
  g.Side(2).TeamGameStatLines.Minutes = 1212;  // 242.4 rounds to 242
  g.Side(2).TeamGameStatLines.Steals = 12;
  f.Team(1).Stats[0].FieldGoalsMade = 900;
  // No road line is kept apart for a team here: the road figure is the season less the home part,
  // 900 - 500 = 400.
  f.Team(1).HomeStats[0].FieldGoalsMade = 500;
  f.Team(1).Stats[0].Minutes = 9000;
  f.Team(2).HomeStats[0].Steals = 80;
  // The second index counts periods from 0, while PeriodScores above counts them from 1, so index
  // 1 here and index 2 there are the same period.
  f.Team(1).PointsByPeriod[0][1] = 700;  // the visitor's own second periods
  f.Team(1).PointsByPeriod[1][1] = 650;
  // The second row of ShotCounts is this game and the first the season. A team's shot-kind value
  // is the sum over its roster, 7 + 5 = 12, and these players count although none is marked as
  // having played.
  f.P(1, 1).ShotCounts[1][0] = 7;  // inside attempts of two of the visitor's players
  f.P(1, 2).ShotCounts[1][0] = 5;
  // This season count must reach neither scope: the game entry stays at 12 and the season entry
  // stays empty.
  f.P(1, 2).ShotCounts[0][0] = 300;
  f.Teams();
  EXPECT_EQ(f.Book("Minutes", kGameScope, true).Values[0], 242);
  EXPECT_EQ(f.Book("Minutes", kGameScope, true).Values[1], 240);
  EXPECT_EQ(f.Book("Minutes", kSeasonScope, true).Values[0], 0);  // no season value
  // Only the plain Minutes category is divided by five. The road category takes the summed 1202 as
  // it is.
  EXPECT_EQ(f.Book("Minutes on Road", kGameScope, true).Values[0], 1202);
  EXPECT_EQ(f.Book("Field Goals Made on Road", kSeasonScope, true).Values[0], 400);
  EXPECT_EQ(f.Book("Steals at Home", kSeasonScope, true).Values[0], 80);
  EXPECT_EQ(f.Book("Steals at Home", kGameScope, true).Values[0], 12);
  // The margin is 110 - 98 = 12 and is entered for the winner alone; the losing side leaves no
  // second entry.
  EXPECT_EQ(f.Book("Margin Of Victory", kGameScope, true).Values, (std::array<std::int16_t, 5>{12, 0, 0, 0, 0}));
  EXPECT_EQ(f.Book("Points By Quarter: 2", kGameScope, true).Values[0], 31);
  EXPECT_EQ(f.Book("Points By Quarter: 2", kGameScope, true).Values[1], 22);
  EXPECT_EQ(f.Book("Opp Points By Quarter: 2", kGameScope, true).Values[0], 31);  // the home side's opponent
  EXPECT_EQ(f.Book("Points By Quarter: 2", kSeasonScope, true).Values[0], 700);
  EXPECT_EQ(f.Book("Inside Attempts", kGameScope, true).Values[0], 12);
  EXPECT_EQ(f.Book("Inside Attempts", kSeasonScope, true).Values[0], 0);
  // The best single period is a player's value, so the team record of that name stays empty.
  EXPECT_EQ(f.Book("Points In A Quarter", kGameScope, true).Values[0], 0);
  const RecordsBookRecord& game = f.Book("Margin Of Victory", kGameScope, true);
  // A team's single-game entry leaves the team field blank and shortens the year to two digits.
  // Its season entry fills in the team and gives the year in full.
  EXPECT_EQ(TrimView(game.Teams[0]), "");
  EXPECT_EQ(TrimView(game.Opponents[0]), "BOS");
  EXPECT_EQ(TrimView(game.Dates[0]), "3/14/24");
  const RecordsBookRecord& season = f.Book("Field Goals Made on Road", kSeasonScope, true);
  EXPECT_EQ(TrimView(season.Teams[0]), "NY");
  EXPECT_EQ(TrimView(season.Dates[0]), "2024");
}

TEST(RecordsBookUpdate, ATeamWithALongCityKeepsOneSeasonEntry) {
  BookGame f;
  f.Team(1).City = "Saint Petersburg Beach";  // year, blank and city: 27 characters
  f.Team(1).SeasonYear = 2024;
  // The total grows from 10 to 20 to 30 over three updates. Each time the team must be recognised
  // by its name as cut to twenty characters. Compared with the uncut 27 characters it would never
  // match, and the book would end with 30, 20 and 10 as three entries.
  for (int game = 1; game <= 3; ++game) {
    f.Team(1).Stats[0].Steals = static_cast<std::int16_t>(10 * game);
    f.Teams();
  }
  const RecordsBookRecord& e = f.Book("Steals", kSeasonScope, true);
  EXPECT_EQ(e.Values, (std::array<std::int16_t, 5>{30, 0, 0, 0, 0}));
  EXPECT_EQ(e.Holders[0], "2024 Saint Petersbur");
}

TEST(RecordsBookUpdate, APlayoffGameChangesNothing) {
  BookGame f;
  // Both updates have to stop at this flag. In an empty book the 5 and 9 steals set below would
  // otherwise go straight to the first place.
  f.s->game.PlayoffGame = true;
  f.Played(1, 1).Stats[2].Steals = 5;
  f.s->game.Side(1).TeamGameStatLines.Steals = 9;
  f.Players();
  f.Teams();
  EXPECT_EQ(f.Book("Steals", kGameScope).Values[0], 0);
  EXPECT_EQ(f.Book("Steals", kGameScope, true).Values[0], 0);
}

TEST(RecordsBookUpdate, ASeasonTotalOfferedAgainIsEnteredOnlyWhereItChangesTheEntry) {
  // The visitor's 300 season points offered against a book whose Points entry is set up as
  // given: an entry that would stay as it is is not taken for writing, so the table still
  // mirrors its bytes and the record is not written.
  struct Case {
    const char* what;
    std::array<std::int16_t, 5> before;
    std::array<const char*, 5> holders;
    // The order is part of what is checked: {300, 350} is written although his total is unchanged,
    // because the five have to be sorted. In contrast, his 300 in fourth place passes the fifth's
    // 100 and still changes nothing, because the entry found is his own.
    std::array<std::int16_t, 5> after;
    // Checked in two ways, by the list of changed records and by whether the table still mirrors
    // the bytes it was read from.
    bool written;
  } cases[] = {
      {"his entry holds the total", {300, 0, 0, 0, 0}, {"Visitor", "", "", "", ""}, {300, 0, 0, 0, 0}, false},
      {"below a greater one", {400, 300, 0, 0, 0}, {"Other", "Visitor", "", "", ""}, {400, 300, 0, 0, 0}, false},
      {"his total grew", {280, 0, 0, 0, 0}, {"Visitor", "", "", "", ""}, {300, 0, 0, 0, 0}, true},
      {"another holds his total", {300, 280, 0, 0, 0}, {"Other", "Visitor", "", "", ""}, {300, 300, 0, 0, 0}, true},
      {"the five out of order", {300, 350, 0, 0, 0}, {"Visitor", "Other", "", "", ""}, {350, 300, 0, 0, 0}, true},
      {"a second entry of his", {300, 200, 0, 0, 0}, {"Visitor", "Visitor", "", "", ""}, {300, 300, 0, 0, 0}, true},
      {"a namesake of another team", {300, 0, 0, 0, 0}, {"Visitor", "", "", "", ""}, {300, 300, 0, 0, 0}, true},
      {"his entry fourth of five", {500, 450, 400, 300, 100}, {"A", "B", "C", "Visitor", "D"}, {500, 450, 400, 300, 100}, false},
      {"his entry third, a fourth at the total", {500, 450, 300, 300, 100}, {"A", "B", "Visitor", "C", "D"}, {500, 450, 300, 300, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BookGame f;
    PlayerRecord& v = f.Played(1, 2);
    v.ShortName = "Visitor";
    v.Stats[1].FieldGoalsMade = 150;  // 300 points
    RecordsBookRecord& points = f.Book("Points", kSeasonScope);
    points.Values = c.before;
    for (std::size_t k = 0; k < 5; ++k) {
      points.Holders[k] = FixedText(c.holders[k], 20);
      // Unused places get a blank team as well as a blank holder, so none of them can be taken for
      // an entry of his.
      points.Teams[k] = FixedText(std::string_view(c.holders[k]).empty() ? "" : "NY", 3);
    }
    // Set after the loop, which gave every named holder NY. With LA in its place the entry is
    // another man's, and his 300 goes in below it as a new one.
    if (std::string_view(c.what) == "a namesake of another team") points.Teams[0] = "LA ";
    // His 150 field goals would otherwise enter this record too, and the table would stop
    // mirroring its bytes even where the Points entry stays as it was. A value equal to the fifth
    // is not entered.
    f.Book("Field Goals Made", kSeasonScope).Values[4] = 150;  // he does not pass its fifth
    const std::vector<std::uint8_t> bytes = RecordsBookBytes(f.s->league);
    const std::string_view whole(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Reading the book back from its own bytes sets the state the mirror check starts from. It has
    // to follow the whole setup above and come before the update. The view does not own the bytes,
    // so the vector stays in scope until the last check.
    f.s->league.RecordsBook.ReadFrom(whole);
    f.Players();
    // The const access keeps this look at the record from being taken for a write. Going through
    // Book() could itself end the mirroring that is checked below.
    const RecordsBookRecord& now = std::as_const(f.s->league.RecordsBook)(Category("Points"), kSeasonScope);
    EXPECT_EQ(now.Values, c.after);
    const bool written = std::find(f.work.changedBookRecords.begin(), f.work.changedBookRecords.end(),
                                   RecordsBookRecordNumber(Category("Points"), kSeasonScope)) != f.work.changedBookRecords.end();
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(f.s->league.RecordsBook.Mirrors(whole), !c.written);
  }
}

// With the fifth at 60, a first value of 65 makes the new fifth 65. A second value of 62 passes
// the old 60 but not the 65. Compared with a fifth remembered from before the game, it would push
// the 65 out and leave {100, 90, 80, 70, 62}.
TEST(RecordsBookUpdate, ALaterValueOfTheGameMeetsTheFifthAnEarlierOneLeft) {
  // Two of the game's values offered to one single-game Points record, a player's or a team's:
  // the second must pass the fifth as the first left it.
  struct Case {
    const char* what;
    bool team;
    int first, second;
    std::array<std::int16_t, 5> after;
  } cases[] = {
      {"players, the second below the new fifth", false, 65, 62, {100, 90, 80, 70, 65}},
      {"players, the second above it", false, 65, 66, {100, 90, 80, 70, 66}},
      {"players, the second passes the first", false, 65, 85, {100, 90, 85, 80, 70}},
      {"sides, the home side below the new fifth", true, 65, 62, {100, 90, 80, 70, 65}},
      {"sides, the home side above it", true, 65, 75, {100, 90, 80, 75, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BookGame f;
    f.Book("Points", kGameScope, c.team).Values = {100, 90, 80, 70, 60};
    if (c.team) {
      // A free throw is one point, so the count set is the point total offered. The visitor's is
      // offered before the home side's.
      f.s->game.Side(1).TeamGameStatLines.FreeThrowsMade = static_cast<std::int16_t>(c.first);
      f.s->game.Side(2).TeamGameStatLines.FreeThrowsMade = static_cast<std::int16_t>(c.second);
      f.Teams();
    } else {
      f.Played(1, 3).Stats[2].FreeThrowsMade = static_cast<std::int16_t>(c.first);
      f.Played(2, 5).Stats[2].FreeThrowsMade = static_cast<std::int16_t>(c.second);
      f.Players();
    }
    EXPECT_EQ(f.Book("Points", kGameScope, c.team).Values, c.after);
  }
}

TEST(RecordsBookUpdate, AValueIsOfferedToEveryCategoryOfItsName) {
  // A second category named as the Points one (the names are the league's own): a player's
  // points are offered to both, each against its own fifth.
  struct Case {
    const char* what;
    // The player's 25 field goals make 50 points. In the first case they fail against a fifth of
    // 100 in one record and pass a fifth of 10 in the other, so a refusal by the first must not
    // end the search.
    std::array<std::int16_t, 5> points, second;
    std::array<std::int16_t, 5> pointsAfter, secondAfter;
  } cases[] = {
      {"only the second passes", {100, 100, 100, 100, 100}, {0, 0, 0, 0, 10}, {100, 100, 100, 100, 100}, {50, 0, 0, 0, 0}},
      {"only the first passes", {0, 0, 0, 0, 10}, {100, 100, 100, 100, 100}, {50, 0, 0, 0, 0}, {100, 100, 100, 100, 100}},
      {"both pass", {0, 0, 0, 0, 0}, {60, 0, 0, 0, 0}, {50, 0, 0, 0, 0}, {60, 50, 0, 0, 0}},
  };
  // The number comes from the built-in names, which the renaming below does not touch.
  // Category("Points") therefore goes on giving the first of the two records.
  const int second = Category("Assists");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BookGame f;
    f.s->league.RecordCategoryNames[static_cast<std::size_t>(second)] = "Points";
    f.Book("Points", kGameScope).Values = c.points;
    f.s->league.RecordsBook(second, kGameScope).Values = c.second;
    f.Played(1, 4).Stats[2].FieldGoalsMade = 25;
    f.Players();
    EXPECT_EQ(f.Book("Points", kGameScope).Values, c.pointsAfter);
    EXPECT_EQ(f.s->league.RecordsBook(second, kGameScope).Values, c.secondAfter);
  }
}

TEST(RecordsBookUpdate, EachTeamValueComesFromItsOwnFigures) {
  // Figures of both sides set apart from one another; each category's best entry names the
  // value it was given.
  BookGame f;
  Game& g = f.s->game;
  // The best entry is the greater of the two sides' values, so the figures are chosen to make the
  // side under test win: 9000 - 4000 = 5000 road minutes for the visitor, 4100 at home for the
  // other side.
  f.Team(1).Stats[0].Minutes = 9000;
  f.Team(1).HomeStats[0].Minutes = 4000;
  f.Team(1).Stats[0].FieldGoalsMade = 900;
  f.Team(1).Stats[0].ThreesMade = 70;
  f.Team(1).HomeStats[0].FieldGoalsMade = 500;
  f.Team(1).HomeStats[0].ThreesMade = 30;
  f.Team(2).HomeStats[0].Minutes = 4100;
  // Defensive rebounds are not stored but taken as the difference: 600 - 150 = 450 for the season,
  // and 40 - 12 = 28 for the game.
  f.Team(2).HomeStats[0].Rebounds = 600;
  f.Team(2).HomeStats[0].OffensiveRebounds = 150;
  // The first index of PointsByPeriod follows the side in the game, not "own" and "opponents". Row
  // 1 is the home side's points, so it holds the opponents' points in the visitor's record and the
  // team's own in the home side's.
  f.Team(1).PointsByPeriod[1][6] = 333;  // the visitor's opponents' seventh periods
  f.Team(2).PointsByPeriod[1][6] = 21;   // the home side's own
  g.Side(1).PeriodScores[7] = 9;
  g.Side(2).PeriodScores[1] = 27;
  g.Side(2).TeamGameStatLines.Rebounds = 40;
  g.Side(2).TeamGameStatLines.OffensiveRebounds = 12;
  g.Side(1).TeamGameStatLines.FieldGoalsMade = 30;
  g.Side(1).TeamGameStatLines.ThreesMade = 8;
  g.Side(1).TeamGameStatLines.FreeThrowsMade = 14;
  f.P(2, 3).ShotCounts[1][13] = 6;  // off-rebound shots made by two home players
  f.P(2, 4).ShotCounts[1][13] = 2;
  PlayerRecord& traded = f.P(2, 5);  // in the block, but no longer the home side's
  // His team number now names the visitor, so his 50 must stay out of the home side's sum, which
  // is 6 + 2 = 8 and not 58.
  traded.TeamNumber = static_cast<std::int16_t>(f.s->SideTeams[1]);
  traded.ShotCounts[1][13] = 50;
  f.Teams();
  struct Case {
    const char* category;
    int scope;
    int best;
  } cases[] = {
      {"Minutes on Road", kSeasonScope, 5000},
      {"Minutes at Home", kSeasonScope, 4100},
      {"Points on Road", kSeasonScope, 2 * 400 + 40},
      {"Defensive Rebounds at Home", kSeasonScope, 450},
      {"Defensive Rebounds at Home", kGameScope, 28},
      {"Opp Points By Quarter: 7", kSeasonScope, 333},
      {"Points By Quarter: 7", kSeasonScope, 21},
      {"Points By Quarter: 7", kGameScope, 9},
      {"Opp Points By Quarter: 1", kGameScope, 27},
      {"Points", kGameScope, 2 * 30 + 8 + 14},
      {"Points on Road", kGameScope, 2 * 30 + 8 + 14},
      {"Off-Reb Shots Made", kGameScope, 8},
      {"Off-Reb Shots Made", kSeasonScope, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.Book(c.category, c.scope, true).Values[0], c.best) << c.category << " scope " << c.scope;
}

TEST(RecordsBookUpdate, AnEntryTakesTheNewHoldersTextsWholeAndPadded) {
  // The entry's fields held texts of other lengths before (longer, shorter, none, a letter
  // beyond ASCII); each comes out as the new text padded with blanks to its width.
  struct Case {
    const char* what;
    const char* before;
  } cases[] = {
      {"longer before", "Bartholomew-Ashcroft"}, {"shorter before", "Al"}, {"empty before", ""},
      {"wider than the field before", "Bartholomew-Ashcroft-Smythe"}, {"a letter of the code page before", "Ren\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both scopes end in the fifth place by the same route: no season entry belongs to Ann, and 15
    // passes 10 but not 20.
    for (const int scope : {kSeasonScope, kGameScope}) {
      RecordsBookRecord e;
      e.Values = {50, 40, 30, 20, 10};
      // The old texts go in unpadded on purpose, so that leftovers of a longer one or a missing
      // blank after a shorter one would show in the exact comparisons below.
      for (std::size_t k = 0; k < 5; ++k) e.Holders[k] = e.Teams[k] = e.Opponents[k] = e.Dates[k] = c.before;
      EnterRecord(e, scope, 15, {"Ann", "LA", "BOS", "3/14/24"});
      EXPECT_EQ(e.Holders[4], "Ann                 ");
      EXPECT_EQ(e.Teams[4], "LA ");
      EXPECT_EQ(e.Opponents[4], "BOS");
      EXPECT_EQ(e.Dates[4], "3/14/24     ");
      EXPECT_EQ(e.Values[4], 15);
    }
  }
}
