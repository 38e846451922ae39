// The encyclopedia's team-season search, its two record books, the "DATA" reports and CSV grid
// of what they show, and the three editors, each on small files written here.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/CsvExport.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/TeamRecord.h"
#include "reports/EncyclopediaBooks.h"
#include "session/Session.h"
#include "session/SessionSetup.h"
#include "support/ScopedDataRoot.h"
#include "core/reports/ScriptedEncyclopediaPrompt.h"

namespace zo {
namespace {

using ScriptedPrompt = test::ScriptedEncyclopediaPrompt;

// Writes small player and team files, runs the encyclopedia's functions on them and compares what
// comes back, or what the files then hold. The builders make records, BooksFixture saves them to
// the files that the settings name, and the display functions read those files into rows or record
// grids. Reports and the CSV grid are checked on rows written out in the tests. The editors
// rewrite files in place and put their questions to a scripted prompt, so its answers must be set
// before the call and its log read after it. Record numbers count from 1 in file order.
PlayerRecord Player(const std::string& first, const std::string& last, int year, int games) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName15 = last;
  // The two last-name fields are stored separately. The name editor changes this one and leaves
  // LastName15 alone, so both are filled to make that visible.
  p.LastName = last;
  p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
  p.ShortName = last;
  p.SeasonYear = static_cast<std::int16_t>(year);
  p.TeamNumber = 5;
  p.PlayerType = "P";
  p.SeasonTeamAbbreviation = "BOS";
  p.PrimaryPosition = 1;
  for (int line : {0, 1}) p.Stats[static_cast<std::size_t>(line)].Games = static_cast<std::int16_t>(games);
  return p;
}

// Games are not stored here but follow from wins plus losses, so 0 and 0 make a team that the
// search leaves out. Stats[0] is the team's own line and Stats[1] its opponents'.
TeamRecord Team(const std::string& city, const std::string& abbreviation, int year, int wins, int losses) {
  TeamRecord t;
  t.InLeague = 1;
  t.City = city;
  t.CoachName = "Coach " + city;
  t.Abbreviation = abbreviation;
  t.AbbreviationMarker = TeamRecord::kAbbreviationDone;
  t.SeasonYear = static_cast<std::int16_t>(year);
  t.TeamType = "P";
  t.Wins = static_cast<std::int16_t>(wins);
  t.Losses = static_cast<std::int16_t>(losses);
  return t;
}

// Field goals include the threes, so points are 2 x fgm + tpm + ftm: 3000, 100 and 1500 give 7600.
void Shots(StatLine& s, int fgm, int fga, int tpm, int tpa, int ftm, int fta) {
  s.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  s.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  s.ThreesMade = static_cast<std::int16_t>(tpm);
  s.ThreesAttempted = static_cast<std::int16_t>(tpa);
  s.FreeThrowsMade = static_cast<std::int16_t>(ftm);
  s.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
}

// Ties a data root, a league with an era table and the file paths together. The root comes first
// among the members so that it exists before the constructor body works out paths and the tests
// save files.
struct BooksFixture {
  test::ScopedDataRoot root{"encyclopedia-books"};
  std::unique_ptr<League> league = std::make_unique<League>();
  Settings settings;
  EncyclopediaFiles files;

  BooksFixture() {
    settings.SettingsRecord.EncyclopediaNames[0] = "History";
    // The current encyclopedia counts from 1, so 1 picks EncyclopediaNames[0], the name set just
    // above.
    settings.SettingsRecord.CurrentEncyclopedia = 1;
    // Every season 82 games long but the era table's first, 1946, of 60.
    for (EraSeasonRecord& row : league->ProEraTable.Rows) {
      row.Games = 82;
      row.Fga = row.Fgm = row.Fta = row.Turnovers = row.PersonalFouls = 1;
    }
    // Has to follow the loop, which would otherwise set this row back to 82 games.
    league->ProEraTable.Season(1946).Games = 60;
    // The paths are taken from the name and number set above, so this comes after both.
    files = CurrentEncyclopediaFiles(settings);
  }
  // Replaces the whole file. A second call leaves none of the earlier records behind, and an empty
  // list gives an empty file, which the team book test uses.
  void Players(const std::vector<PlayerRecord>& players) { SaveRecords(files.player, 1500, players); }
  void Teams(const std::vector<TeamRecord>& teams) { SaveRecords(files.team, 1500, teams); }
  PlayerRecord Read(long long r) { return RecordFile(files.player, 1500).Read<PlayerRecord>(r); }
  // The league is passed for its era table, from which the per-game limits take the season length.
  RecordBook PlayerBook(const PlayerSearchFilter& f, int most) { return DisplayPlayerRecords(f, most, files, *league, {}); }
};

// The entries of one category of a record grid (empty when the category is not shown).
std::vector<RecordRow> Entries(const RecordBook& book, int grid, const std::string& category) {
  // A grid is a flat list of rows. A category opens with "------" and its name followed by 99
  // dashes, and its entries run on to a blank first cell, the next heading or the end.
  std::vector<RecordRow> out;
  const auto& rows = book.grids[static_cast<std::size_t>(grid)];
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The whole heading is compared, so "Minutes" does not pick up the rows of "Minutes/Game".
    if (rows[r][0] != "------" || rows[r][1] != category + " " + std::string(99, '-')) continue;
    for (std::size_t e = r + 1; e < rows.size() && !rows[e][0].empty() && rows[e][0] != "------"; ++e)
      out.push_back(rows[e]);
  }
  return out;
}

// Cell 0 of a row is the ranked value and cell 1 the name, which is why many checks below pass 1.
std::vector<std::string> Values(const std::vector<RecordRow>& rows, int cell = 0) {
  std::vector<std::string> v;
  for (const RecordRow& r : rows) v.push_back(r[static_cast<std::size_t>(cell)]);
  return v;
}

// ---- the team-season search ----

TEST(EncyclopediaTeamSearch, ListsGeneralAndStatsLayoutsWithTheirTotalRow) {
  BooksFixture f;
  // 50 wins and 30 losses make the 80 games used in the averages below; Chicago's 20 and 0 bring
  // the total to 100.
  TeamRecord a = Team("Boston", "BOS", 1990, 50, 30);
  Shots(a.Stats[0], 3000, 6000, 100, 300, 1500, 2000);  // 7600 points
  Shots(a.Stats[1], 2900, 6100, 50, 200, 1400, 1800);   // 7250 allowed
  a.Stats[0].Rebounds = 3000;
  a.TeamRebounds = 100;
  a.Stats[1].Rebounds = 2900;
  a.OpponentTeamRebounds = 40;
  TeamRecord idle = Team("Idle", "IDL", 1991, 0, 0);  // no games: never listed
  TeamRecord b = Team("Chicago", "CHI", 1985, 20, 0);
  Shots(b.Stats[0], 1000, 2000, 0, 0, 400, 400);  // 2400 points, no threes tried
  f.Teams({a, idle, b});

  TeamSearchFilter general;
  TeamSearchResult r = DisplayTeamData(general, f.files);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.label, "  2 Records Found  ");
  // The numbers are places in the file and skip the idle team at 2. They are not in the order of
  // the rows, where Chicago's 1985 comes before Boston's 1990.
  EXPECT_EQ(r.found.numbers, (std::vector<long long>{1, 3}));  // in file order; the rows by year
  EXPECT_EQ(r.heads.size(), 10u);
  // 2400 points in 20 games are 120.0; with nothing allowed, the difference is the same 120.0.
  EXPECT_EQ(r.rows[0], (std::vector<std::string>{"1985", FixedText("Chicago", 20), FixedText("Coach Chicago", 20), "20",
                                                 "20", "0", "1.000", "120.0", "0.0", "120.0"}));
  EXPECT_EQ(r.rows[1][6], ".625");
  EXPECT_EQ(r.rows[1][9], "4.4");  // (7600 - 7250) / 80
  EXPECT_TRUE(r.totals.empty());   // never in "General"

  TeamSearchFilter totals;
  totals.report = TeamReport::TeamStats;
  totals.type = TeamStatsType::Totals;
  r = DisplayTeamData(totals, f.files);
  ASSERT_EQ(r.heads.size(), 25u);
  EXPECT_EQ(r.heads[1], "Team");
  EXPECT_EQ(r.rows[0][11], ".000");   // no three-point attempts
  // 3000 by the players plus 100 credited to the team.
  EXPECT_EQ(r.rows[1][15], "3100");   // the team's rebounds counted
  EXPECT_EQ(r.widths[23], 720);
  ASSERT_EQ(r.totals.size(), 25u);
  EXPECT_EQ(r.totals[0], "Total");
  EXPECT_EQ(r.totals[2], "100");
  EXPECT_EQ(r.totals[6], "4000");
  EXPECT_EQ(r.totals[8], ".500");  // 4000 / 8000
  // Ratios in the total row are worked out anew from the summed counts, not averaged: 70 / 100
  // here, where the mean of .625 and 1.000 would be .813. In the same way 10000 points over 100
  // games give 100.0.
  EXPECT_EQ(r.totals[5], ".700");  // 70 wins in 100 games
  EXPECT_EQ(r.totals[23], "10000");
  EXPECT_EQ(r.totals[24], "100.0");

  // The copy keeps the totals layout and changes only whose figures are read: 2900 rebounds plus
  // 40 team rebounds.
  TeamSearchFilter opponents = totals;
  opponents.report = TeamReport::OpponentStats;
  r = DisplayTeamData(opponents, f.files);
  EXPECT_EQ(r.heads[1], "Opponent");
  EXPECT_EQ(r.rows[1][15], "2940");  // the opponents' team rebounds

  // Year bounds inclusive, bad year boxes no bound, type boxes.
  struct Case {
    std::string start, last;
    bool pro;
    std::size_t rows;
  } cases[] = {{"1990", "", true, 1}, {"", "1985", true, 1}, {"1986", "1989", true, 0}, {"abc", "-3", true, 2},
               {"", "", false, 0}};
  for (const Case& c : cases) {
    // Both listed teams have type "P", so clearing the pro box alone empties the list. "abc" and
    // "-3" leave the years open and both teams stay.
    TeamSearchFilter y;
    y.startYear = c.start;
    y.lastYear = c.last;
    y.pro = c.pro;
    const TeamSearchResult got = DisplayTeamData(y, f.files);
    EXPECT_EQ(got.rows.size(), c.rows) << c.start << " " << c.last;
    if (c.rows == 0) {
      EXPECT_EQ(got.label, "  No records found.  ");
    }
  }
  TeamSearchFilter lower;
  // Typed in lower case and still matching "CHI". One match also switches the label to its
  // singular form.
  lower.abbreviations = {"chi", "", "", ""};
  r = DisplayTeamData(lower, f.files);
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.label, "  1 Record Found  ");
}

// In the averages layout the points column is still filled but has width 0, because the total row
// needs season points: (10 + 100) / 4 games is 27.5, while the mean of 3.3 and 100.0 would be
// 51.65.
TEST(EncyclopediaTeamSearch, GameAveragesHidePointsAndAverageTotalPointsOverGames) {
  BooksFixture f;
  TeamRecord a = Team("Boston", "BOS", 1990, 2, 1);  // 3 games, 10 points
  Shots(a.Stats[0], 4, 10, 0, 0, 2, 2);
  TeamRecord b = Team("Denver", "DEN", 1991, 1, 0);  // 1 game, 100 points
  Shots(b.Stats[0], 50, 90, 0, 0, 0, 0);
  f.Teams({a, b});
  TeamSearchFilter avg;
  avg.report = TeamReport::TeamStats;
  const TeamSearchResult r = DisplayTeamData(avg, f.files);
  EXPECT_EQ(r.widths[23], 0);
  EXPECT_EQ(r.rows[0][6], "1.3");   // 4 / 3
  EXPECT_EQ(r.rows[0][23], "10");   // season points in the hidden column
  EXPECT_EQ(r.rows[0][24], "3.3");
  EXPECT_EQ(r.totals[24], "27.5");  // 110 points over 4 games, not the mean of the averages
  EXPECT_EQ(r.totals[6], "51");     // 1.3 + 50.0, rounded as it goes

  // One row is added for the heading and the result stops at 22: 5 gives 6, 21 gives 22 and 30
  // also gives 22.
  EXPECT_EQ(ListGridRows(30), 22);
  EXPECT_EQ(ListGridRows(5), 6);
  EXPECT_EQ(ListGridRows(21), 22);
}

// ---- the player record book ----

TEST(EncyclopediaPlayerBook, ThresholdsByTheSeasonLength) {
  BooksFixture f;
  // The per-game grid wants about three quarters of a season. Of 82 games that is 61.5, so 61 is
  // too few and 62 enough; of 60 games it is 45, which the 1930 player just reaches. Season totals
  // have no such limit, so this player still leads in minutes.
  PlayerRecord short61 = Player("Al", "Short", 2000, 61);
  short61.Stats[1].Minutes = 3000;
  PlayerRecord full62 = Player("Bo", "Full", 2000, 62);
  full62.Stats[1].Minutes = 2000;
  // Exactly 3 x 82 field-goal attempts: no percentage; exactly 3 x 82 inside attempts: counted.
  Shots(full62.Stats[1], 200, 246, 0, 0, 0, 0);
  // 246 inside attempts and 123 made give .500. As points they are 2 x 123 = 246 over 62 games,
  // 3.97, shown as "4.0".
  full62.ShotCounts[0][0] = 246;
  full62.ShotCounts[0][8] = 123;
  // 247 attempts are one more than 3 x 82, the first count that earns a field goal percentage.
  PlayerRecord more = Player("Cy", "More", 2000, 70);
  Shots(more.Stats[1], 100, 247, 0, 0, 0, 0);
  PlayerRecord early = Player("Ed", "Early", 1930, 45);  // the 1946 row: 60 games, so 45 qualify
  early.Stats[1].Minutes = 900;
  f.Players({short61, full62, more, early});

  PlayerSearchFilter replay;
  replay.list = PlayerList::ReplayStats;
  const RecordBook book = f.PlayerBook(replay, 5);
  // Players with 0 minutes take no place, so Cy More is missing here although he has the most
  // games.
  EXPECT_EQ(Values(Entries(book, 0, "Minutes"), 1), (std::vector<std::string>{"Al Short", "Bo Full", "Ed Early"}));
  EXPECT_EQ(Values(Entries(book, 1, "Minutes/Game"), 1), (std::vector<std::string>{"Bo Full", "Ed Early"}));
  EXPECT_EQ(Values(Entries(book, 0, "Field Goal Pct"), 1), (std::vector<std::string>{"Cy More"}));
  const std::vector<RecordRow> inside = Entries(book, 2, "Inside Shooting Pct");
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0], (RecordRow{".500", "Bo Full", "BOS", "2000"}));
  EXPECT_EQ(Values(Entries(book, 2, "Inside Points/Game")), (std::vector<std::string>{"4.0"}));
  // Per-game forms without a value never show.
  EXPECT_TRUE(Entries(book, 1, "Field Goal Pct/Game").empty());

  // "Real Stats": no shot kinds, the grid only its title.
  PlayerSearchFilter real;
  const RecordBook realBook = f.PlayerBook(real, 5);
  ASSERT_EQ(realBook.grids[2].size(), 1u);
  EXPECT_EQ(realBook.grids[2][0], (RecordRow{"", "Misc Player Records", "", ""}));
}

// Looks at who keeps the last place when values are equal or round to the same text. The order of
// the records in the file matters, so rearranging them changes the expected names.
TEST(EncyclopediaPlayerBook, RankingAtTheCut) {
  BooksFixture f;
  PlayerRecord first = Player("An", "First", 2000, 80);
  PlayerRecord second = Player("Ben", "Second", 2000, 80);
  PlayerRecord third = Player("Cal", "Third", 2001, 80);
  // Works through pointers so that the records themselves change; a loop over copies would leave
  // them at 0 assists.
  for (PlayerRecord* p : {&first, &second, &third}) p->Stats[0].Assists = 300;
  // .5004 shows as .500; .5001 then enters against the shown value and displaces it.
  Shots(first.Stats[0], 5004, 10000, 0, 0, 0, 0);
  Shots(second.Stats[0], 5001, 10000, 0, 0, 0, 0);
  Shots(third.Stats[0], 4000, 10000, 0, 0, 0, 0);
  second.Stats[0].Rebounds = 10;
  // Defensive rebounds are total less offensive: 10 - 12 = -2.
  second.Stats[0].OffensiveRebounds = 12;  // a negative defensive count is never ranked
  PlayerRecord freeAgent = Player("Fred", "Agent", 2000, 80);
  // Team 999 keeps this player out, and the year 2101 does the same for the next one. Their 900
  // assists would put them on top if either were ranked.
  freeAgent.TeamNumber = 999;
  freeAgent.Stats[0].Assists = 900;
  PlayerRecord late = Player("Len", "Late", 2101, 80);
  late.Stats[0].Assists = 900;
  f.Players({first, second, third, freeAgent, late});

  PlayerSearchFilter real;
  RecordBook one = f.PlayerBook(real, 1);
  // With one place and three players on 300, the one read last holds it. With 20 places nobody is
  // pushed out and the ties stay in file order.
  EXPECT_EQ(Entries(one, 0, "Assists"), (std::vector<RecordRow>{{"300", "Cal Third", "BOS", "2001"}}));
  EXPECT_EQ(Entries(one, 0, "Field Goal Pct"), (std::vector<RecordRow>{{".500", "Ben Second", "BOS", "2000"}}));
  EXPECT_TRUE(Entries(one, 0, "Defensive Rebounds").empty());

  RecordBook twenty = f.PlayerBook(real, 20);
  EXPECT_EQ(Values(Entries(twenty, 0, "Assists"), 1),
            (std::vector<std::string>{"An First", "Ben Second", "Cal Third"}));
  EXPECT_EQ(Values(Entries(twenty, 0, "Field Goal Pct")), (std::vector<std::string>{".500", ".500", ".400"}));

  // The filters: a name prefix in any case, a team box as typed.
  PlayerSearchFilter named = real;
  named.lastName = "se";
  EXPECT_EQ(Values(Entries(f.PlayerBook(named, 5), 0, "Assists"), 1), (std::vector<std::string>{"Ben Second"}));
  PlayerSearchFilter padded = real;
  // The leading blank belongs to the search text, so " BOS" matches nothing and only the title row
  // is left. Letter case does not matter, as "bos" shows.
  padded.abbreviations = {" BOS", "", "", ""};
  EXPECT_EQ(f.PlayerBook(padded, 5).grids[0].size(), 1u);
  padded.abbreviations = {"bos", "", "", ""};
  EXPECT_EQ(Entries(f.PlayerBook(padded, 5), 0, "Assists").size(), 3u);
}

TEST(EncyclopediaPlayerBook, GridLayout) {
  BooksFixture f;
  PlayerRecord p = Player("Al", "One", 2000, 80);
  p.Stats[0].Minutes = 2000;
  p.Stats[0].Steals = 90;
  f.Players({p});
  const RecordBook book = f.PlayerBook(PlayerSearchFilter{}, 3);
  // The exact shape that Entries relies on: a title, then for each category a heading and its
  // rows, with a blank row between categories and none after the last. Categories in which the
  // player has 0 are left out whole.
  const std::vector<RecordRow> expected = {
      {"", "Season Records", "", ""},
      {"------", "Minutes " + std::string(99, '-'), "", ""},
      {"2000", "Al One", "BOS", "2000"},
      {"", "", "", ""},
      {"------", "Steals " + std::string(99, '-'), "", ""},
      {"90", "Al One", "BOS", "2000"},
  };
  EXPECT_EQ(book.grids[0], expected);
  EXPECT_EQ(book.grids[1][0][1], "Game Averages");
}

// ---- the team record book ----

TEST(EncyclopediaTeamBook, OpponentCategoriesLowestFirstAndTheGeneralOnes) {
  BooksFixture f;
  // 60 and 20 make 80 games. Own points are 2 x 3000 + 1000 = 7000, or 87.5 a game; allowed are 2
  // x 2800 + 900 = 6500, or 81.25, shown as 81.3.
  TeamRecord good = Team("Good", "GOO", 1990, 60, 20);
  Shots(good.Stats[0], 3000, 6000, 0, 0, 1000, 1500);
  Shots(good.Stats[1], 2800, 6000, 0, 0, 900, 1500);
  // Without a win this team has a percentage of 0 and a negative point difference, so it is
  // missing from both of those categories but leads in losses.
  TeamRecord bad = Team("Bad", "BAD", 1991, 0, 80);
  Shots(bad.Stats[0], 2500, 6000, 0, 0, 800, 1500);
  Shots(bad.Stats[1], 3100, 6000, 0, 0, 1100, 1500);
  bad.Stats[1].Technicals = 4;
  TeamRecord outside = Team("Gone", "GON", 1992, 40, 40);
  // Being out of the league shuts this team out, and the year 1879 does so for the next. Either
  // would otherwise show among the losses with 40.
  outside.InLeague = 0;
  TeamRecord old = Team("Old", "OLD", 1879, 40, 40);
  f.Teams({good, bad, outside, old});

  // Three places are asked for and two teams qualify, so each category has a place left over that
  // must not turn into a row.
  const RecordBook book = DisplayTeamRecords(PlayerSearchFilter{}, 3, f.files);
  EXPECT_EQ(Entries(book, 0, "Winning Percentage"), (std::vector<RecordRow>{{".750", "Good", "1990", ""}}));
  EXPECT_EQ(Values(Entries(book, 0, "Losses"), 1), (std::vector<std::string>{"Bad", "Good"}));
  EXPECT_EQ(Values(Entries(book, 0, "Point Difference"), 1), (std::vector<std::string>{"Good"}));
  // Fewest points allowed first; the third, free place shows nothing.
  EXPECT_EQ(Entries(book, 2, "Opp Points/Game"),
            (std::vector<RecordRow>{{"81.3", "Good", "1990", ""}, {"91.3", "Bad", "1991", ""}}));
  EXPECT_EQ(Values(Entries(book, 2, "Opp Technical Fouls"), 1), (std::vector<std::string>{"Bad"}));
  EXPECT_EQ(Values(Entries(book, 1, "Points/Game")), (std::vector<std::string>{"87.5", "72.5"}));
  for (const auto& grid : book.grids)
    for (const RecordRow& row : grid) EXPECT_NE(row[0], "999999");
  EXPECT_EQ(book.grids[2][0][1], "Defensive Team Records");

  const RecordBook one = DisplayTeamRecords(PlayerSearchFilter{}, 1, f.files);
  // Lowest first holds for percentages too: 2800 of 6000 is .467 and beats 3100 of 6000, .517, for
  // the single place.
  EXPECT_EQ(Entries(one, 2, "Opp Field Goal Pct"), (std::vector<RecordRow>{{".467", "Good", "1990", ""}}));
  PlayerSearchFilter named;
  // The team book takes the player filter, and its first-name box is matched against the start of
  // the city, in any case.
  named.firstName = "ba";
  EXPECT_EQ(Values(Entries(DisplayTeamRecords(named, 3, f.files), 0, "Losses"), 1), (std::vector<std::string>{"Bad"}));

  // An empty team file: the three titles alone.
  f.Teams({});
  const RecordBook empty = DisplayTeamRecords(PlayerSearchFilter{}, 3, f.files);
  for (const auto& grid : empty.grids) EXPECT_EQ(grid.size(), 1u);
}

// ---- reports and CSV ----

TEST(EncyclopediaReports, ListReportWidthsAndTotalsLines) {
  const std::vector<std::string> heads = {"Player", "Year", "       G", "     FGA", "   FGM ", "   FG%", "   Pts",
                                          "    Avg"};
  // A name cut to 18; a text longer than its column keeps its last characters.
  const std::vector<std::vector<std::string>> rows = {
      {"Abdul-Rahmanovich,Christopher", "1999", "82", "100", "100", "1.000", "200", "2.4"},
      {"Lee,Al", "12345678", "10", "50", "50", "1.000", "100", "10.0"},
  };
  // One heading line, the two players and two lines of totals. The sums are 92 games, 150
  // attempts, 150 made and 300 points, and the average is 300 / 92 = 3.3, taken from the sums and
  // not from 2.4 and 10.0.
  const std::vector<std::string> lines = EncyclopediaListReport(heads, rows);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Player              Year   G   FGA   FGM   FG%   Pts   Avg");
  EXPECT_EQ(lines[1], "Abdul-Rahmanovich,  1999  82   100   100 1.000   200   2.4");
  EXPECT_EQ(lines[2], "Lee,Al             45678  10    50    50 1.000   100  10.0");
  // Line 1: G and FGM ending under their columns, the ratio of exactly one as " 1" four
  // columns before the end of "FG%", the average; line 2: FGA and Pts.
  EXPECT_EQ(lines[3], Space(26) + "92" + Space(9) + "150" + Space(2) + "1" + Space(12) + "3.3");
  EXPECT_EQ(lines[4], Space(31) + "150" + Space(15) + "300");

  // Without rows the two total lines still appear. The ratio and the average have nothing to
  // divide by and show as 0 and 0.0.
  const std::vector<std::string> empty = EncyclopediaListReport(heads, {});
  ASSERT_EQ(empty.size(), 3u);
  EXPECT_EQ(empty[0], lines[0]);
  EXPECT_EQ(empty[1], Space(27) + "0" + Space(11) + "0" + Space(2) + "0" + Space(12) + "0.0");
  EXPECT_EQ(empty[2], Space(33) + "0" + Space(17) + "0");
}

// The three grids are printed side by side and the longest sets the number of lines; a grid that
// has run out leaves blanks, so the others keep their columns.
TEST(EncyclopediaReports, RecordBlocksOfUnequalLengths) {
  RecordBook book;
  book.grids[0] = {{"", "Season Records", "", ""},
                   {"------", "Points " + std::string(99, '-'), "", ""},
                   {"2000", "Al One", "BOS", "2000"}};
  book.grids[1] = {{"", "Game Averages", "", ""}};
  book.grids[2] = {{"", "Misc Player Records", "", ""}, {"------", "Inside Points " + std::string(99, '-'), "", ""},
                   {"1234567", "A Very Long Player Name Here", "NEWYORK", "19999"}, {"40", "X", "Y", "Z"}};
  const std::vector<std::string> lines = EncyclopediaRecordReport(book);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], Space(7) + "Season Records" + Space(27) + "Game Averages" + Space(29) +
                          "Misc Player Records" + Space(14));
  // The third block starts at character 83 and is 40 wide: 6 for the value, 23 for the name and 4
  // each for the two last cells, with a blank between them. That makes 123.
  EXPECT_EQ(Len(lines[0]), 84u + 39u);
  EXPECT_EQ(lines[1].substr(0, 41), "------ Points ----------------" + Space(11));
  EXPECT_EQ(lines[2].substr(0, 40), "  2000 Al One                  BOS  2000");
  EXPECT_EQ(lines[2].substr(40, 44), std::string(43, ' ') + "2");
  // A value that is too long loses its first digit, while names, teams and years are cut at the
  // end.
  EXPECT_EQ(lines[2].substr(83), "234567 A Very Long Player Name NEWY 1999");
  EXPECT_EQ(lines[3], std::string(83, ' ') + "    40 X                       Y    Z   ");
}

TEST(EncyclopediaReports, CsvGridOfTheFoundList) {
  const std::vector<std::string> heads = {"Player", "Year", "     Pts", "Hidden"};
  // The last column has width 0 and is left out of the text, though Cols still counts it. Headings
  // lose their leading blanks, and a name holding a comma is put in quotes.
  CsvGrid grid = EncyclopediaCsvGrid(heads, {1800, 500, 696, 0}, {{"Lee,Al", "2000", "100", "x"}});
  EXPECT_EQ(grid.Rows, 2);
  EXPECT_EQ(grid.Cols, 4);
  EXPECT_EQ(CsvLines(grid), (std::vector<std::string>{"Player,Year,Pts,", "\"Lee,Al\",2000,100,"}));
}

// ---- the editors ----

struct EditorFixture {
  test::ScopedDataRoot root{"encyclopedia-editors"};
  std::unique_ptr<Session> s = std::make_unique<Session>();
  // Fills the settings without loading a league; the editor tests take their starting names from
  // it.
  EditorFixture() { LoadSetup(*s, SetupLeague::None); }
  // A trimmed snapshot of the names at the moment of the call. After a save it returns the new
  // ones, so take it again before the next edit.
  std::array<std::string, kEditableNames> Old() {
    std::array<std::string, kEditableNames> old;
    for (int k = 0; k < kEditableNames; ++k)
      old[static_cast<std::size_t>(k)] = Trim(s->settings.SettingsRecord.EncyclopediaNames[static_cast<std::size_t>(k)]);
    return old;
  }
};

TEST(EncyclopediaEditors, NamesTakenCopiedRefusedAndAsked) {
  EditorFixture f;
  const std::string original = Trim(f.s->settings.SettingsRecord.EncyclopediaNames[1]);  // "DEvuduvazuvadu 2"
  // The main file is large enough to be copied and its "-Team" partner below is not, so one rename
  // shows both outcomes.
  SaveWholeFile(DataRoot() / original, std::string(3000, 'p'));
  SaveWholeFile(DataRoot() / (original + "-Team"), std::string(50, 't'));  // 100 bytes or less: not copied
  std::array<std::string, kEditableNames> typed = f.Old();
  typed[3] = "ab";          // too short: kept
  typed[1] = "Legends";     // copied
  typed[0] = UCase(typed[0]);  // letter case only: saved, nothing copied
  typed[4] = "a/b";         // refused
  ScriptedPrompt prompt;
  // Five entries are edited in one call and judged separately: the refused "a/b" gets a message
  // but does not stop "Legends" from being copied and saved.
  NamesEditResult r = SaveEncyclopediaNames(prompt, f.s->settings, f.s->league, typed, f.Old());
  EXPECT_TRUE(r.saved);
  EXPECT_EQ(r.copied, std::vector<std::string>{"Legends"});
  EXPECT_EQ(ReadWholeFile(DataRoot() / "Legends"), std::string(3000, 'p'));
  EXPECT_FALSE(fs::exists(DataRoot() / "Legends-Team"));
  EXPECT_TRUE(fs::exists(DataRoot() / original));  // the old files stay
  ASSERT_EQ(prompt.told.size(), 1u);
  EXPECT_NE(prompt.told[0].find("a/b"), std::string::npos);
  // A second session reads the settings back from disk, which shows that the names were written
  // and not just changed in memory.
  auto again = std::make_unique<Session>();
  LoadSetup(*again, SetupLeague::None);
  const auto& names = again->settings.SettingsRecord.EncyclopediaNames;
  EXPECT_EQ(Trim(names[1]), "Legends");
  EXPECT_EQ(Trim(names[0]), "DEVUDUVAZUVADU");
  EXPECT_EQ(Trim(names[3]), f.Old()[3]);
  EXPECT_EQ(Trim(names[4]), f.Old()[4]);

  // Renaming onto a name whose files hold data asks; No leaves the name and those files.
  SaveWholeFile(DataRoot() / "Legends", std::string(2000, 'q'));
  // Taken again after the save, so entry 2 is the only one that differs and the question can
  // concern nothing else.
  typed = f.Old();
  // Differs from the existing name in letter case alone and must still count as the same file.
  typed[2] = "LEGENDS";
  const std::string third = f.Old()[2];
  SaveWholeFile(DataRoot() / third, std::string(1500, 'r'));
  prompt.answers = {false};
  r = SaveEncyclopediaNames(prompt, f.s->settings, f.s->league, typed, f.Old());
  EXPECT_EQ(prompt.asked.size(), 1u);
  EXPECT_TRUE(r.copied.empty());
  EXPECT_EQ(Trim(f.s->settings.SettingsRecord.EncyclopediaNames[2]), third);
  EXPECT_EQ(ReadWholeFile(DataRoot() / "Legends"), std::string(2000, 'q'));
  // Yes replaces them, in the file found ignoring case.
  prompt.answers = {true};
  // After a yes, the 1500 bytes of the third encyclopedia go into the file already called
  // "Legends"; no second file in capitals is made beside it.
  r = SaveEncyclopediaNames(prompt, f.s->settings, f.s->league, typed, f.Old());
  EXPECT_EQ(ReadWholeFile(DataRoot() / "Legends"), std::string(1500, 'r'));
  EXPECT_FALSE(fs::exists(DataRoot() / "LEGENDS"));
}

TEST(EncyclopediaEditors, AbbreviationMatchedWithItsCaseAndCutToThree) {
  BooksFixture f;
  PlayerRecord a = Player("A", "One", 2000, 10);
  a.SeasonTeamAbbreviation = "NY ";
  PlayerRecord b = Player("B", "Two", 2000, 10);
  b.SeasonTeamAbbreviation = "ny ";
  PlayerRecord c = Player("C", "Three", 2000, 10);
  c.SeasonTeamAbbreviation = "BOS";
  f.Players({a, b, c});
  // Two records of 1500 bytes come before this point, so the rest is the third record. Comparing
  // it byte for byte later shows that a record without a match is left untouched.
  const std::string before3 = ReadWholeFile(f.files.player).substr(3000);
  ScriptedPrompt prompt;
  std::string old = "  NY ";
  prompt.answers = {true};
  // The old abbreviation is passed by reference and comes back trimmed. The new one is quoted in
  // the question as typed but stored with three characters, "NYK".
  const UpkeepResult r = ChangeEncyclopediaAbbreviation(prompt, f.files, old, "NYKX");
  EXPECT_EQ(old, "NY");
  EXPECT_EQ(prompt.asked, std::vector<std::string>{
                              "Confirm: Change All Players With 'NY' to 'NYKX? | Confirm: Change All Players With 'NY' to "
                              "'NYKX? | critical"});
  EXPECT_EQ(prompt.told, std::vector<std::string>{"Modification Complete! | Modification Complete!"});
  // The field removed holds the number of changed records here. One is right: "ny " differs in
  // case and is not matched.
  EXPECT_EQ(r.removed, 1);
  EXPECT_EQ(FixedText(f.Read(1).SeasonTeamAbbreviation, 3), "NYK");
  EXPECT_EQ(FixedText(f.Read(2).SeasonTeamAbbreviation, 3), "ny ");
  EXPECT_EQ(ReadWholeFile(f.files.player).substr(3000), before3);
  EXPECT_EQ(EncyclopediaRecordCount(f.files.player), 3);

  std::string blank = "   ";
  prompt.told.clear();
  // A blank old abbreviation ends in a message before any file is changed.
  ChangeEncyclopediaAbbreviation(prompt, f.files, blank, "X");
  EXPECT_EQ(prompt.told, std::vector<std::string>{
                             "You Must Specify A New Abbreviation! | You Must Specify A New Abbreviation!"});
  std::string no = "BOS";
  // A no must leave the matching third record as it was.
  prompt.answers = {false};
  ChangeEncyclopediaAbbreviation(prompt, f.files, no, "X");
  EXPECT_EQ(FixedText(f.Read(3).SeasonTeamAbbreviation, 3), "BOS");
}

TEST(EncyclopediaEditors, PlayerNamesMatchedIgnoringCaseAndWrittenAsTyped) {
  BooksFixture f;
  PlayerRecord a = Player("Magic", "Johnson", 1990, 10);
  PlayerRecord b = Player("Magic", "Jones", 1990, 10);
  PlayerRecord c = Player("magic", "JOHNSON", 1991, 10);
  f.Players({a, b, c});
  ScriptedPrompt prompt;
  // Four boxes in the order old first, old last, new first, new last. One is blank in each case,
  // and a blank character counts as empty.
  const std::pair<std::array<std::string, 4>, std::string> refusals[] = {
      {{" ", "Johnson", "E", "J"}, "You Must Specify A First Name!"},
      {{"Magic", "", "E", "J"}, "You Must Specify A Last Name!"},
      {{"Magic", "Johnson", "  ", "J"}, "You Must Specify A New First Name!"},
      {{"Magic", "Johnson", "E", ""}, "You Must Specify A New Last Name!"},
  };
  for (const auto& [boxes, message] : refusals) {
    // The log grows with each call, so it is cleared to leave just the message of this case.
    prompt.told.clear();
    ChangeEncyclopediaPlayerNames(prompt, f.files, {boxes[0], boxes[1]}, {boxes[2], boxes[3]}, {});
    EXPECT_EQ(prompt.told, std::vector<std::string>{message + " | " + message});
  }
  prompt.answers = {true};
  prompt.told.clear();
  const UpkeepResult r =
      ChangeEncyclopediaPlayerNames(prompt, f.files, {" MAGIC ", "johnson"}, {" Earvin ", "McJohnson "}, {});
  // The question quotes the names trimmed but in the case in which they were typed, not as they
  // stand in the file.
  EXPECT_EQ(prompt.asked.back(),
            "Confirm: Change All Players With 'MAGIC johnson' to 'Earvin McJohnson' | Confirm: Change All Players "
            "With 'MAGIC johnson' to 'Earvin McJohnson' | critical");
  // Records 1 and 3 match despite their different case. Jones shares the first name alone and
  // stays, because both names have to agree.
  EXPECT_EQ(r.removed, 2);
  EXPECT_EQ(FixedText(f.Read(1).FirstName, 15), FixedText("Earvin", 15));
  // Stored with the typed capitals inside the word. FixedText pads both sides to the field width,
  // so trailing blanks cannot make the comparison fail.
  EXPECT_EQ(FixedText(f.Read(1).LastName, 20), FixedText("McJohnson", 20));
  EXPECT_EQ(FixedText(f.Read(1).LastName15, 15), FixedText("Johnson", 15));  // kept as it was
  EXPECT_EQ(FixedText(f.Read(3).LastName, 20), FixedText("McJohnson", 20));
  EXPECT_EQ(FixedText(f.Read(2).LastName, 20), FixedText("Jones", 20));
}

}  // namespace
}  // namespace zo
