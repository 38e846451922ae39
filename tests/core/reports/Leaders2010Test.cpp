#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/League.h"
#include "reports/Leaders2010.h"
#include "data/NumText.h"
#include "teams/PlayerEfficiency.h"

using namespace zo;

namespace {

// Teams 1 (division 1, "BOS", 6-4), 2 (division 2, "NYK"), 3 (college, division 1, "UCL");
// an 82-game 2000 season; 48-minute games; the three-point shot in use.
struct Board {
  std::unique_ptr<League> league = std::make_unique<League>();
  // The 1 is a count: one blank record fills index 0, so the first player added is record 1, as
  // RecordNumbers and records[1] below expect.
  std::vector<PlayerRecord> records{1};
  Top40Record top40;

  Board() {
    League& l = *league;
    l.RulesRecord.MinutesPerPeriod = 12, l.RulesRecord.PeriodsPerGame = 4, l.RulesRecord.ThreePointShot = 1;
    // Both era tables get the same figures for each year from 1946 to 2050, so the choice of a
    // season year within them does not change a result. Add uses 2000.
    for (int y = 1946; y <= 2050; ++y) {
      EraSeasonRecord& e = l.ProEraTable.Season(y);
      e.Games = 82, e.Fga = 1, e.Fgm = 1, e.Fta = 1, e.Turnovers = 1, e.PersonalFouls = 1;
      l.CollegeEraTable.Season(y) = e;
      // Must follow the copy, which would otherwise put the professional 82 back. The shooting
      // test measures its college player against these 30 games.
      l.CollegeEraTable.Season(y).Games = 30;
    }
    Team(1, "BOS", 1, "P"), Team(2, "NYK", 2, "P"), Team(3, "UCL", 1, "C");
    // Ten games played make the replay minimums small: 0.7 x 10 is 7 games. The other teams have
    // no wins or losses unless a test sets them.
    l.TeamTable[1].Wins = 6, l.TeamTable[1].Losses = 4;
  }
  void Team(int t, const std::string& abbr, int division, const std::string& type) {
    league->TeamTable[static_cast<std::size_t>(t)].Abbreviation = abbr;
    league->TeamTable[static_cast<std::size_t>(t)].TeamType = type;
    league->TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
    league->Structure.TeamDivisions[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(division);
  }
  // A player whose line `line` has g games of 30 minutes, fgm field goals (of twice the tries),
  // ftm free throws and threes.
  PlayerRecord& Add(int team, const std::string& name, int g, int fgm, int ftm = 0, int threes = 0, int line = 2) {
    PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.LastName = name;
    p.SeasonYear = 2000;
    StatLine& s = p.Stats[static_cast<std::size_t>(line - 1)];
    // At thirty minutes a game, 10 games are 300 minutes or 6.25 games of 48 minutes, the divisor
    // behind several expected figures below.
    s.Games = static_cast<std::int16_t>(g), s.Minutes = static_cast<std::int16_t>(30 * g);
    // Twice the tries give .500 unless a test overwrites them. Threes are part of fgm, so points
    // are 2 x fgm + threes + ftm, e.g. 200 + 10 + 50 = 260. Free-throw tries are not set here and
    // stay at their default.
    s.FieldGoalsMade = static_cast<std::int16_t>(fgm), s.FieldGoalsAttempted = static_cast<std::int16_t>(2 * fgm);
    s.FreeThrowsMade = static_cast<std::int16_t>(ftm), s.ThreesMade = static_cast<std::int16_t>(threes);
    records.push_back(p);
    // The reference points into the vector and may dangle as soon as another Add makes it grow.
    // Finish writing to a player before adding the next one, or reach him through records again.
    return records.back();
  }
  LeaderLists Fill() const { return FillLeaderLists(*league, records); }
  // Fills the lists anew on each call, so a rule or record changed between two calls takes effect.
  // The choices are the line, the division and the row setting, in that order.
  PrimaryBoard Main(Leaders2010Tab tab, LeaderChoices c = {}) const { return SortOptionMain(*league, Fill(), c, tab, top40); }
};

// Both indices count from 1: k is the player's position in the lists, line his statistics line.
const LeaderMarks& MarksOf(const LeaderLists& l, int k, int line) {
  return l.Marks[static_cast<std::size_t>(k)][static_cast<std::size_t>(line)];
}

}  // namespace

TEST(Leaders2010Fill, LabelsRecordsAndFullGames) {
  Board b;
  b.Add(999, "Free", 10, 10);
  b.Add(1, "Abcdefghijklmnopqrstu", 10, 10);
  b.Add(1005, "Released", 10, 10);
  b.Add(2, "Short", 0, 0);
  // The 200 games rule out the whole record, as 3001 home field goals do for the next one. With
  // team 1005 left out too, three of the six records remain.
  b.Add(1, "Wild", 10, 10, 0, 0, 1).Stats[0].Games = 200;
  b.Add(1, "HomeWild", 10, 10, 0, 0, 1).HomeStats[0].FieldGoalsMade = 3001;
  const LeaderLists l = b.Fill();
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l.Labels[1], "Free               FA ");
  // The name is cut to 18 letters; a blank and three places for the team make 22 in all.
  EXPECT_EQ(l.Labels[2], "Abcdefghijklmnopqr BOS");
  EXPECT_EQ(l.Labels[3], "Short              NYK");
  EXPECT_EQ(l.Labels[2].size(), 22u);
  // Maps list positions to records: position 3 is record 4, because record 3 was left out. Element
  // 0 is a filler.
  EXPECT_EQ(l.RecordNumbers, (std::vector<int>{0, 1, 2, 4}));
  // 300 minutes of 48-minute games; none in the real line, none at all for Short.
  EXPECT_DOUBLE_EQ(l.Values[2][2], 6.25);
  // A line without minutes holds 9999 and not 0, so this entry must not be read as a real count of
  // games. With minutes it is a plain quotient: 300 / 48 = 6.25.
  EXPECT_DOUBLE_EQ(l.Values[2][1], 9999.0);
  EXPECT_DOUBLE_EQ(l.Values[3][2], 9999.0);
}

TEST(Leaders2010Fill, QualificationMarks) {
  struct Case {
    int team, line, games, fgm, ftm, threes, minutes;
    bool g, m, fg, ft, tp;
  };
  // The cases come mostly in pairs one step apart, so each limit is tried from both sides: 58
  // games, 301 field goals, 125 free throws and 82 threes earn their marks, and 57, 300, 124 and
  // 81 do not. The minutes mark survives the lower row because it goes by the average, still 1710
  // / 57 = 30.
  const Case cases[] = {
      // An 82-game pro season: 58 games (57.4), 301 field goals, 125 free throws, 82 threes.
      {2, 1, 58, 301, 125, 82, 300 * 58 / 10, true, true, true, true, true},
      {2, 1, 57, 300, 124, 81, 300 * 57 / 10, false, true, false, false, false},
      {999, 1, 58, 301, 125, 82, 1740, true, true, true, true, true},
      // A college team needs half: 25 games (24.6), 151, 63 and 41.
      {3, 1, 25, 151, 63, 41, 750, true, true, true, true, true},
      {3, 1, 24, 150, 62, 40, 720, false, true, false, false, false},
      // 150 minutes in 10 games average just under 15.
      {2, 1, 10, 0, 0, 0, 150, false, false, false, false, false},
      {2, 1, 10, 0, 0, 0, 151, false, true, false, false, false},
      // Replay line on a 6-4 team: 7 games (0.7 x 10), 37 field goals (36.6), 16 free throws, 10 threes.
      {1, 2, 7, 37, 16, 10, 210, true, true, true, true, true},
      {1, 2, 6, 36, 15, 9, 180, false, true, false, false, false},
      // A league team's player without replay games keeps no mark but the minutes rule's.
      {1, 2, 0, 0, 0, 0, 0, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    Board b;
    PlayerRecord& p = b.Add(c.team, "X", c.games, c.fgm, c.ftm, c.threes, c.line);
    // Replaces the 30 minutes a game that Add wrote, so the minutes rule can be tried at 150 and
    // 151 minutes in 10 games.
    p.Stats[static_cast<std::size_t>(c.line - 1)].Minutes = static_cast<std::int16_t>(c.minutes);
    const LeaderLists l = b.Fill();
    ASSERT_EQ(l.Count(), 1);
    const LeaderMarks& m = MarksOf(l, 1, c.line);
    // Names the case in a failure, since one loop body serves the whole table.
    const std::string at = "team " + std::to_string(c.team) + " line " + std::to_string(c.line) + " games " +
                           std::to_string(c.games) + " minutes " + std::to_string(c.minutes);
    EXPECT_EQ(m.Games, c.g) << at;
    EXPECT_EQ(m.Minutes, c.m) << at;
    EXPECT_EQ(m.FieldGoals, c.fg) << at;
    EXPECT_EQ(m.FreeThrows, c.ft) << at;
    EXPECT_EQ(m.Threes, c.tp) << at;
  }
}

TEST(Leaders2010Setup, RowCountsDivisionsAndEmptyLists) {
  Board b;
  // Fifteen players each for teams 1 and 2. With the free agent and the idle player the lists hold
  // 32.
  for (int i = 0; i < 30; ++i) b.Add(1 + i % 2, "P" + std::to_string(i), 10, 10 + i);
  b.Add(999, "Agent", 10, 5);
  b.Add(2, "Idle", 0, 0);
  const LeaderLists l = b.Fill();
  struct Case {
    int setting, division, rows;
  };
  // Settings 0 and 2 ask for 10 and 15 rows. Settings 9 and 10 both give 32, the number of players
  // in the lists, the idle one included.
  for (const Case& c : {Case{0, 0, 10}, Case{2, 0, 15}, Case{9, 0, 32}, Case{10, 0, 32}, Case{1, 1, 10}}) {
    const PrimarySetup s = SetUpPrimary(*b.league, l, {2, c.division, c.setting});
    EXPECT_EQ(s.RowCount, c.rows) << c.setting;
  }
  // One division: its teams and the free agents.
  const PrimarySetup one = SetUpPrimary(*b.league, l, {2, 1, 10});
  // Team 3 passes because it is in division 1 as well, and 999 because free agents go along with
  // the chosen division. Team 1005 does not.
  EXPECT_TRUE(one.Included(1) && one.Included(3) && one.Included(999));
  EXPECT_FALSE(one.Included(2));
  EXPECT_FALSE(one.Included(1005));
  int eligible = 0;
  // A 0 in Eligible stands for no player, so the nonzero entries are counted and not the size.
  for (int p : one.Eligible) eligible += p != 0;
  EXPECT_EQ(eligible, 16);  // 15 of team 1 and the free agent; the idle player has no games
  const PrimaryBoard basic = SortOptionMain(*b.league, l, {2, 1, 10}, Leaders2010Tab::Basic, b.top40);
  ASSERT_EQ(basic.Lines.size(), 16u);
  // Four places of rank, a blank, 18 of name and another blank come before the team, which
  // therefore starts at 24.
  for (const std::string& line : basic.Lines) EXPECT_NE(line.substr(24, 3), "NYK") << line;

  Board empty;
  // Casting the numbers from 0 up to kLeaders2010Tabs visits the tabs without naming them. Without
  // players each must give an empty board with a row count of 0.
  for (int t = 0; t < kLeaders2010Tabs; ++t) {
    const PrimaryBoard pb = empty.Main(static_cast<Leaders2010Tab>(t));
    EXPECT_TRUE(pb.Lines.empty()) << t;
    EXPECT_EQ(pb.RowCount, 0);
  }
}

TEST(Leaders2010Ranking, ComparedAsShownNumbersTiesStable) {
  Board b;
  b.Add(1, "Nine", 10, 46);    // 9.2 a game
  // (2 x 52 + 1) / 10 is 10.5. Compared as text it would fall behind 9.2, so this pair fails if
  // the ranking does not go by number.
  b.Add(1, "Ten", 10, 52, 1);  // 10.5
  b.Add(1, "TieA", 3, 5);      // 3.333...
  // 10 points in 3 games and 20 in 6 differ in their totals but not in the average shown. The
  // totals must not break the tie, so the three stay in the order they were added.
  b.Add(1, "TieB", 6, 10);     // 3.333... the same as shown
  b.Add(1, "TieC", 3, 5);
  const PrimaryBoard pb = b.Main(Leaders2010Tab::Basic);
  ASSERT_EQ(pb.Lines.size(), 5u);
  EXPECT_EQ(pb.Lines[0].substr(5, 4), "Ten ");
  EXPECT_EQ(pb.Lines[1].substr(5, 4), "Nine");
  EXPECT_EQ(pb.Lines[2].substr(5, 4), "TieA");
  EXPECT_EQ(pb.Lines[3].substr(5, 4), "TieB");
  EXPECT_EQ(pb.Lines[4].substr(5, 4), "TieC");
}

TEST(Leaders2010Primary, GoldenLinesOfEveryTab) {
  Board b;
  b.league->RulesRecord.FlagrantFouls = 1;
  b.Add(1, "Bench", 10, 1);  // a second row of the ranking table
  PlayerRecord& p = b.Add(1, "Bird", 10, 100, 50, 10);
  p.Stats[1].Steals = 25, p.Stats[1].Blocks = 7;
  // 91 of 200 is .455, the Opp% of the Defense line.
  p.OpponentFga = 200, p.OpponentFgm = 91;
  StatLine& h = p.HomeStats[1];
  // The road figures are the whole less these: 6 games, 55 field goals, 30 free throws and 6
  // threes make 110 + 30 + 6 = 146 points, or 24.3 a game.
  h.Games = 4, h.FieldGoalsMade = 45, h.FreeThrowsMade = 20, h.ThreesMade = 4;
  // This entry is stored at rank 1 with 61 while rank 2 holds 81, so the High tab has to order the
  // entries by value itself.
  b.top40.Values[Top40Record::Index(1, 1)] = 61;
  b.top40.PlayerNames[Top40Record::Index(1, 1)] = "Chamberlainxyz ";
  // The team shown is the first word of the game text and the line ends after month and day: PHI
  // moves behind the name and the year is dropped.
  b.top40.GameTexts[Top40Record::Index(1, 1)] = "PHI vs NYK 03/02/62 ";
  b.top40.Values[Top40Record::Index(1, 2)] = 81;
  b.top40.PlayerNames[Top40Record::Index(1, 2)] = "Bryant";
  b.top40.GameTexts[Top40Record::Index(1, 2)] = "LAL vs TOR 01/22/06";
  struct Case {
    Leaders2010Tab tab;
    int line;
    std::string heading, first;
  };
  // The rank in four places, a blank and the 22-place label. Each golden line but the one of the
  // High tab starts with it.
  const std::string label = "   1 Bird               BOS";
  // For the tab per 48 minutes the totals are divided by 6.25: 100 gives 16.0, 50 gives 8.0, 10
  // gives 1.6 and 260 points give 41.6.
  const Case cases[] = {
      {Leaders2010Tab::Basic, 2, " G  FGM FTM 3PM  Pts  Avg", label + "  10  100  50  10  260 26.0"},
      {Leaders2010Tab::Scoring, 2, " G  FGM FTM 3PM  Pts  Avg", label + "  10  100  50  10  260 26.0"},
      {Leaders2010Tab::Misc, 2, " G  FGM FTM 3PM  Pts  Avg", label + "  10  100  50  10  260 26.0"},
      {Leaders2010Tab::Special, 2, " G  FGM FTM 3PM  Pts  Avg", label + "  10  100  50  10  260 26.0"},
      // 300 minutes: 6.25 full games.
      {Leaders2010Tab::PerLength, 2, " G  FGM  FTM  3PM   Avg", label + "  10 16.0  8.0  1.6  41.6"},
      {Leaders2010Tab::PerGame, 2, " G  FGM  FTM  3PM   Avg", label + "  10 10.0  5.0  1.0  26.0"},
      {Leaders2010Tab::Defense, 2, " G  Opp%   BK  ST", label + "  10  .455    7  25"},
      {Leaders2010Tab::Home, 2, " G  FGM FTM 3PM  Pts  Avg", label + "   4   45  20   4  114 28.5"},
      {Leaders2010Tab::Road, 2, " G  FGM FTM 3PM  Pts  Avg", label + "   6   55  30   6  146 24.3"},
      {Leaders2010Tab::Shooting, 2, "FGM  FGA   Pct", label + "  100  200  .500"},
      {Leaders2010Tab::High, 2, " Points       ", "   1 Bryant       LAL   81 vs TOR 01/22"},
  };
  for (const Case& c : cases) {
    const PrimaryBoard pb = b.Main(c.tab, {c.line, 0, 1});
    EXPECT_EQ(pb.Heading, c.heading) << static_cast<int>(c.tab);
    ASSERT_FALSE(pb.Lines.empty()) << static_cast<int>(c.tab);
    EXPECT_EQ(pb.Lines[0], c.first) << static_cast<int>(c.tab);
  }
  const PrimaryBoard high = b.Main(Leaders2010Tab::High);
  ASSERT_EQ(high.Lines.size(), 2u);  // as many as the table has rows: two players
  // Names are cut at 12 places here and not at the 18 of a player's label.
  EXPECT_EQ(high.Lines[1], "   2 Chamberlainx PHI   61 vs NYK 03/02");
  EXPECT_EQ(high.Lines[0].size(), 39u);
  EXPECT_EQ(b.Main(Leaders2010Tab::Basic).Title, "Basic");
  EXPECT_EQ(b.Main(Leaders2010Tab::PerLength).Title, "Per 48");
}

TEST(Leaders2010Primary, SecondaryNamesByRulesAndLine) {
  Board b;
  b.Add(1, "A", 10, 10);
  // Two halves of 20 minutes make a 40-minute game, and the tab's name follows the rules: Per 40
  // is known now and Per 48 is not.
  b.league->RulesRecord.MinutesPerPeriod = 20, b.league->RulesRecord.PeriodsPerGame = 2;
  EXPECT_EQ(Leaders2010TabOf("Per 40", 40), Leaders2010Tab::PerLength);
  EXPECT_EQ(Leaders2010TabOf("Per 48", 40), Leaders2010Tab::None);
  const auto per = b.Main(Leaders2010Tab::PerLength).SecondaryNames;
  ASSERT_EQ(per.size(), 12u);
  EXPECT_EQ(per[0], "Pts/40");
  EXPECT_EQ(per[11], "Tot Reb/40");
  EXPECT_TRUE(b.Main(Leaders2010Tab::Misc, {1, 0, 1}).SecondaryNames.empty());
  EXPECT_EQ(b.Main(Leaders2010Tab::Misc).SecondaryNames.size(), 11u);  // no flagrant fouls counted
  EXPECT_EQ(b.Main(Leaders2010Tab::Defense, {1, 0, 1}).Heading, " G   BK  ST");
  EXPECT_EQ(b.Main(Leaders2010Tab::Defense, {1, 0, 1}).SecondaryNames.size(), 7u);
  // From here on no tab may offer a category with 3P in its name. Scoring shows what is left:
  // field goals and free throws with their percentages.
  b.league->RulesRecord.ThreePointShot = 0;
  for (int t = 0; t < kLeaders2010Tabs; ++t)
    for (const std::string& n : b.Main(static_cast<Leaders2010Tab>(t)).SecondaryNames)
      EXPECT_EQ(n.find("3P"), std::string::npos) << n;
  EXPECT_EQ(b.Main(Leaders2010Tab::Scoring).SecondaryNames,
            (std::vector<std::string>{"FGM", "FGA", "FG%", "FTM", "FTA", "FT%"}));
}

TEST(Leaders2010Primary, ShootingSkipsPlayersShortOfFieldGoals) {
  Board b;
  // Replaces the 600 tries that Add wrote, which makes the percentage 1.000. He would head the
  // board if 300 field goals were enough.
  b.Add(2, "Few", 82, 300, 0, 0, 1).Stats[0].FieldGoalsAttempted = 300;  // 1.000, short of 301
  b.Add(2, "Enough", 82, 301, 0, 0, 1);                                   // .500
  PlayerRecord& college = b.Add(3, "Campus", 30, 77, 0, 0, 1);             // 0.7 x 3.66 x 30 = 76.86
  // The lower college minimum is what lets 77 field goals in. At 77 of 154 he ties with Enough at
  // .500 and stands below him because he was added later.
  college.PlayerType = "C";
  const PrimaryBoard pb = b.Main(Leaders2010Tab::Shooting, {1, 0, 1});
  ASSERT_EQ(pb.Lines.size(), 2u);
  EXPECT_EQ(pb.Lines[0].substr(5, 6), "Enough");
  EXPECT_EQ(pb.Lines[1].substr(5, 6), "Campus");
}

TEST(Leaders2010Highlight, AbbreviationPlacesAndHigherSlotColours) {
  Board b;
  b.league->TeamTable[1].BackColor = 11, b.league->TeamTable[1].ForeColor = 12;
  // Slot 40 carries the same abbreviation as slot 1, in small letters. Letter case is ignored and
  // the colours of the higher slot, 41 and 42, win.
  b.Team(40, "bos", 1, "P");
  b.league->TeamTable[40].BackColor = 41, b.league->TeamTable[40].ForeColor = 42;
  const std::string primary = "   1 Bird               BOS  10  100";
  const std::string secondary = " 1 Bird               BOS    77";  // leading blanks trimmed first
  // The flag tells the two layouts apart: a primary line has four places of rank and a secondary
  // line two, so the team stands two places further left in the latter.
  EXPECT_EQ(LineTeam(primary, true), "BOS");
  EXPECT_EQ(LineTeam(secondary, false), "BOS");
  for (const std::string& line : {primary, secondary}) {
    const auto c = HighlightOf(*b.league, line, line == primary, "Bos");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->Back, 41);
    EXPECT_EQ(c->Fore, 42);
  }
  // There are no colours for an abbreviation that no team has, and none when the line belongs to a
  // team other than the one asked for.
  EXPECT_FALSE(HighlightOf(*b.league, primary, true, "-----"));
  EXPECT_FALSE(HighlightOf(*b.league, primary, true, "NYK"));
  EXPECT_FALSE(HighlightOf(*b.league, "   1 Bird               NYK  10", true, "BOS"));
}

TEST(Leaders2010Secondary, DisplayKindsAndRowCounts) {
  struct Case {
    const char* name;
    const char* kind;
  };
  // The kind depends on the name and on the length of a game: Blocks/48 is a rate in a 48-minute
  // game, while Blocks/40 is taken for a total there. Offense Reb% shares the kind of Block% and
  // not that of FG%.
  for (const Case& c : {Case{"Blocks", "TOTAL"}, Case{"Steals/Game", "PER"}, Case{"Blocks/48", "PER"},
                        Case{"FG%", "%"}, Case{"Inside Pts/G", "PER"}, Case{"Offense Reb%", "BLOCK%"},
                        Case{"Block%", "BLOCK%"}, Case{"Opp FG%", "OPP FG%"}, Case{"Free Throw Rate", "FREE THROW RATE"},
                        Case{"Player Efficiency", "PLAYER-PER"}, Case{"Tendex", "PER"}, Case{"Plus/Minus/48", "PER"},
                        Case{"Blocks/40", "TOTAL"}})
    EXPECT_EQ(SecondaryDisplayKind(c.name, 48), c.kind) << c.name;
  // Setting 0 gives 5 rows and not none, so a caller that wants no secondary lines cannot ask for
  // them this way.
  EXPECT_EQ(SecondaryRowCount(0), 5);
  EXPECT_EQ(SecondaryRowCount(10), 50);
  EXPECT_EQ(SecondaryRowCount(11), 999);
}

TEST(Leaders2010Secondary, GoldenLinesOfTheRegularFamilies) {
  Board b;
  for (int i = 0; i < 8; ++i) {
    PlayerRecord& p = b.Add(1, "P" + std::to_string(i), 50, 10 * i);
    // Defensive rebounds are the rest: 307 - 100 = 207 for P7, or 4.14 in 50 games, shown as 4.1.
    p.Stats[1].Rebounds = static_cast<std::int16_t>(300 + i), p.Stats[1].OffensiveRebounds = 100;
    p.HomeStats[1].Games = 50;  // every game at home
  }
  PlayerRecord& road = b.Add(2, "Roadie", 50, 40);
  // The road figures come by subtraction again: 30 - 6 = 24 steals in 50 - 20 = 30 games, hence
  // 0.8.
  road.Stats[1].Steals = 30, road.HomeStats[1].Games = 20, road.HomeStats[1].Steals = 6;
  b.Add(2, "Idle", 0, 0).Stats[1].Steals = 99;  // no games: never listed
  const LeaderLists l = b.Fill();
  // Works on the lists filled above, so a player added after this point would not appear in its
  // results.
  auto lines = [&](const char* c, int setting = 0, LeaderChoices ch = {}) {
    return SortOptionSecondary(*b.league, l, ch, c, setting, b.top40);
  };
  // "None" keeps five lines; the best keys first.
  const auto def = lines("Def Reb/Game");
  ASSERT_EQ(def.size(), 5u);
  EXPECT_EQ(def[0], " 1 P7                 BOS   4.1");
  EXPECT_EQ(lines("Tot Reb", 2).size(), 8u);  // the Roadie has no rebounds: key 0
  EXPECT_EQ(lines("Tot Reb", 2)[0], " 1 P7                 BOS   307");
  // 24 road steals in 30 road games; the home-only players have none on the road.
  const auto steals = lines("Steals/Road");
  ASSERT_EQ(steals.size(), 1u);
  EXPECT_EQ(steals[0], " 1 Roadie             NYK   0.8");
  EXPECT_TRUE(lines("Steals/Road", 0, {1, 0, 1}).empty());
  // Division 1 leaves out the Roadie; the rank numbers run on.
  EXPECT_TRUE(lines("Steals", 0, {2, 1, 1}).empty());
  EXPECT_EQ(lines("FGM", 0, {2, 2, 1})[0], " 1 Roadie             NYK    40");
  // 40 field goals in 50 x 30 minutes = 31.25 games of 48 minutes: 1.28, keyed 25.6 -> 26 -> 1.3.
  EXPECT_EQ(lines("FGM/48", 0, {2, 2, 1})[0], " 1 Roadie             NYK   1.3");
}

TEST(Leaders2010Secondary, SingleGameHighs) {
  Board b;
  b.Add(1, "A", 10, 10);
  // Twelve ranks with one name and one team, valued from 39 down to 28. The five rows of setting 0
  // do not limit single-game highs, so all twelve must come back.
  for (int r = 1; r <= 12; ++r) {
    const std::size_t at = Top40Record::Index(2, r);
    b.top40.Values[at] = static_cast<float>(40 - r);
    b.top40.PlayerNames[at] = "Rebounderlongname";
    b.top40.GameTexts[at] = "BOS vs NYK 11/02/26 ";
  }
  // A float holds 45.25 exactly, and with one decimal the half goes up to 45.3.
  b.top40.Values[Top40Record::Index(6, 1)] = 45.25f;
  b.top40.PlayerNames[Top40Record::Index(6, 1)] = "Scorer";
  b.top40.GameTexts[Top40Record::Index(6, 1)] = "LAL vs TOR 01/22/06";
  // The 3PA list reads these separate arrays. 3PM gets no entries in this test and must give an
  // empty list.
  b.top40.ThreeAttemptValues[0] = 20;
  b.top40.ThreeAttemptNames[0] = "Shooter";
  b.top40.ThreeAttemptTexts[0] = "GSW vs DAL 03/03/16";
  const auto reb = SortOptionSecondary(*b.league, b.Fill(), {}, "Rebounds-High", 0, b.top40);
  ASSERT_EQ(reb.size(), 12u);  // not limited by "None"
  // The name is cut at 13 places, one more than on the High tab.
  EXPECT_EQ(reb[0], "Rebounderlong  BOS   39 vs NYK 11/02");
  EXPECT_EQ(SortOptionSecondary(*b.league, b.Fill(), {}, "Game Score-High", 0, b.top40)[0],
            "Scorer         LAL  45.3 vs TOR 01/22");
  EXPECT_EQ(SortOptionSecondary(*b.league, b.Fill(), {}, "3PA-High", 0, b.top40).size(), 1u);
  EXPECT_TRUE(SortOptionSecondary(*b.league, b.Fill(), {}, "3PM-High", 0, b.top40).empty());
}

TEST(Leaders2010Report, GoldenReports) {
  Board b;
  b.league->RulesRecord.LeagueName = "Test League   ";
  for (int i = 0; i < 12; ++i) b.Add(1, "P" + std::to_string(10 + i), 10, 10 + i);
  // With 50 field goals each, these four would take the first places if the division were ignored.
  for (int i = 0; i < 4; ++i) b.Add(2, "Other", 10, 50);  // outside division 1
  const LeaderLists l = b.Fill();
  // One tick for each tab, by position: the tests below use 0 for Basic, 4 for Defense and 5 for
  // the tab with Rebounds-High.
  std::array<bool, 10> none{};
  const auto title = Leaders2010ReportLines(*b.league, l, {}, none, 0, b.top40);
  EXPECT_EQ(title.Lines, (std::vector<std::string>{"  League Leaders:Test League ", ""}));

  // "Top 15" with twelve players listed: 8 lines of two columns, the right one running out; "None".
  std::array<bool, 10> basic{};
  basic[0] = true;
  const auto r = Leaders2010ReportLines(*b.league, l, {2, 1, 2}, basic, 0, b.top40);
  // Two title lines, the heading, 8 lines and an empty one. Fifteen rows in two columns need 8
  // lines, the left taking ranks 1 to 8 and the right 9 onwards, so the twelfth player stands
  // beside rank 4 and the line of rank 5 has its left half alone.
  ASSERT_EQ(r.Lines.size(), 2u + 1u + 8u + 1u);
  const std::string heading = " G  FGM FTM 3PM  Pts  Avg";
  EXPECT_EQ(r.Lines[2], "     Basic" + std::string(19, ' ') + heading + std::string(30, ' ') + heading);
  EXPECT_EQ(r.Lines[3], "   1 P21                BOS  10   21   0   0   42  4.2    9 P13                BOS  10   13   0   0   26  2.6");
  EXPECT_EQ(r.Lines[7], "   5 P17                BOS  10   17   0   0   34  3.4 ");
  EXPECT_EQ(r.Lines[11], "");
  EXPECT_TRUE(r.Messages.empty());

  // "Top 5" secondary lists: each category's name, its ranked lines, an empty line.
  const auto s = Leaders2010ReportLines(*b.league, l, {2, 1, 2}, basic, 1, b.top40);
  ASSERT_GT(s.Lines.size(), 14u);
  // Index 12 follows the empty line that closes the primary part. Five ranked lines take 13 to 17,
  // so the next empty line is at 18 and the second category's name at 19.
  EXPECT_EQ(s.Lines[12], "     Minutes");
  EXPECT_EQ(s.Lines[13], "   1 P10                BOS   300");  // all tied: database order
  EXPECT_EQ(s.Lines[18], "");
  EXPECT_EQ(s.Lines[19], "     FGM");
  EXPECT_EQ(s.Lines.back(), "");

  // No players: the message for each ticked tab, the title lines only.
  Board empty;
  std::array<bool, 10> two{};
  // Two ticked tabs give two messages: each reports for itself and adds no line.
  two[0] = two[3] = true;
  const auto e = Leaders2010ReportLines(*empty.league, empty.Fill(), {}, two, 1, empty.top40);
  EXPECT_EQ(e.Lines.size(), 2u);
  EXPECT_EQ(e.Messages, (std::vector<std::string>{"You must print more than zero leaders!",
                                                  "You must print more than zero leaders!"}));
}

TEST(Leaders2010Secondary, RoadAndHighsNeedTheReplayLineButPrintWhole) {
  Board b;
  PlayerRecord& p = b.Add(2, "Realist", 82, 400, 0, 0, 1);
  p.Stats[0].Steals = 82, p.HomeStats[0].Games = 41;
  const LeaderLists l = b.Fill();
  EXPECT_TRUE(SortOptionSecondary(*b.league, l, {1, 0, 1}, "Steals/Road", 0, b.top40).empty());
  EXPECT_EQ(SortOptionSecondary(*b.league, l, {1, 0, 1}, "Steals/Game", 0, b.top40).size(), 1u);

  // The table of highs is not part of the lists, so it can still be written after Fill.
  const std::size_t at = Top40Record::Index(2, 1);
  b.top40.Values[at] = 30, b.top40.PlayerNames[at] = "Glass", b.top40.GameTexts[at] = "NYK vs BOS 11/02/26";
  std::array<bool, 10> high{};
  high[5] = true;
  const auto r = Leaders2010ReportLines(*b.league, l, {1, 0, 1}, high, 1, b.top40);
  const auto it = std::find(r.Lines.begin(), r.Lines.end(), "     Rebounds-High");
  ASSERT_NE(it, r.Lines.end());
  EXPECT_EQ(*(it + 1), "  Glass          NYK   30 vs BOS 11/02");
}

TEST(Leaders2010Secondary, GoldenLinesOfTheSpecialCategories) {
  using V = std::vector<std::string>;
  // Tendex: 10 points on 4 of 8, 2 of 4 free throws, 5 rebounds, 2 assists, 2 steals, 2
  // turnovers, 3 fouls in one game of 24 minutes; the same line over 96 minutes; the same
  // again in 12 minutes, short of the minutes a game.
  Board t;
  for (int minutes : {24, 96, 12}) {
    PlayerRecord& p = t.Add(1, "Tendex" + std::to_string(minutes), 1, 4);
    StatLine& s = p.Stats[1];
    s.Minutes = static_cast<std::int16_t>(minutes), s.FieldGoalsAttempted = 8;
    s.FreeThrowsMade = 2, s.FreeThrowsAttempted = 4, s.Rebounds = 5, s.Assists = 2, s.Steals = 2;
    s.Turnovers = 2, s.PersonalFouls = 3;
  }
  // Four times the minutes halve the rating here, from 11.0 to 5.5. The third player has the same
  // figures but only 12 minutes a game and is not listed.
  EXPECT_EQ(SortOptionSecondary(*t.league, t.Fill(), {}, "Tendex", 1, t.top40),
            (V{" 1 Tendex24           BOS  11.0", " 2 Tendex96           BOS   5.5"}));

  Board b;
  b.league->TeamTable[2].Wins = 5, b.league->TeamTable[2].Losses = 5;  // 37 field goals for a percentage
  // 500 of 1000 with 100 of 250 threes and 300 free-throw attempts, in 10 games.
  PlayerRecord& shooter = b.Add(1, "Shooter", 10, 500, 0, 100);
  // Two-pointers are what remains without the threes: 400 of 750 is .533. Effective% counts a
  // three one and a half times, (500 + 50) / 1000 = .550, and 1100 points on 1000 tries make 1.1.
  shooter.Stats[1].FieldGoalsAttempted = 1000, shooter.Stats[1].ThreesAttempted = 250;
  shooter.Stats[1].FreeThrowsAttempted = 300;
  // Blocks and rebound shares: 60 blocks and 60 offensive rebounds on bases of 1000 and 300.
  PlayerRecord& guard = b.Add(1, "Guard", 50, 10);
  // 60 of 1000 is a block share of 6.0 and 60 of 300, below, a rebound share of 20.0, both printed
  // in percent without a sign.
  guard.Stats[1].Blocks = 60, guard.BlockPctBase = 1000;
  guard.Stats[1].OffensiveRebounds = 60, guard.Stats[1].Rebounds = 60, guard.OffensiveReboundPctBase = 300;
  PlayerRecord& bench = b.Add(1, "Bench", 50, 10);  // 14.9 minutes a game: no block share
  // 90 of 1000 would be 9.0 and head the Block% list, so his absence there shows the minutes rule
  // at work.
  bench.Stats[1].Minutes = 745, bench.Stats[1].Blocks = 90, bench.BlockPctBase = 1000;
  // Opponents' shooting: 400 and 450 of 1000.
  b.Add(2, "Stopper", 10, 5).OpponentFga = 1000;
  // The reference from Add was not kept, so records.back() reaches the player just added. This
  // must come before the next Add.
  b.records.back().OpponentFgm = 400;
  b.Add(2, "Leaky", 10, 5).OpponentFga = 1000;
  b.records.back().OpponentFgm = 450;
  // Plus/minus and a streak: a negative one is never listed.
  b.Add(2, "Plus", 10, 5).PlusMinus = 12;
  b.records.back().FieldGoalStreak = 4;
  b.Add(2, "Minus", 10, 5).PlusMinus = -7;
  b.records.back().FieldGoalStreak = -3;
  // Inside shots against 10 season games (team 1 is 6-4): 25 attempts let him in, 24 keep
  // him out; a free agent of 58 games is measured against team 1's games too.
  b.Add(1, "Inside25", 10, 5).ShotCounts[0][0] = 25;
  // Element 0 holds the tries and element 8 the shots made: 15 of 25 is .600. The next player
  // makes 24 of 24 and would lead if he were let in.
  b.records.back().ShotCounts[0][8] = 15;
  b.Add(1, "Inside24", 10, 5).ShotCounts[0][0] = 24;
  b.records.back().ShotCounts[0][8] = 24;
  b.Add(999, "Agent", 58, 5).ShotCounts[0][0] = 25;
  b.records.back().ShotCounts[0][8] = 10;
  b.records.back().ShotCounts[0][12] = 29;  // 58 fast-break points in 58 games
  const LeaderLists l = b.Fill();
  auto lines = [&](const char* c, LeaderChoices ch = {}) {
    return SortOptionSecondary(*b.league, l, ch, c, 1, b.top40);
  };
  EXPECT_EQ(lines("Two Point%")[0], " 1 Shooter            BOS  .533");
  EXPECT_EQ(lines("2P%")[0], " 1 Shooter            BOS  .533");
  EXPECT_EQ(lines("Effective%")[0], " 1 Shooter            BOS  .550");
  EXPECT_EQ(lines("Free Throw Rate"), (V{" 1 Shooter            BOS  .300"}));
  EXPECT_EQ(lines("Points/FGA")[0], " 1 Shooter            BOS   1.1");
  EXPECT_EQ(lines("Block%"), (V{" 1 Guard              BOS   6.0"}));
  EXPECT_EQ(lines("Offense Reb%"), (V{" 1 Guard              BOS  20.0"}));
  // The lower percentage ranks first, the reverse of the shooters' own lists.
  EXPECT_EQ(lines("Opp FG%"), (V{" 1 Stopper            NYK  .400", " 2 Leaky              NYK  .450"}));
  EXPECT_EQ(lines("Plus/Minus"), (V{" 1 Plus               NYK    12"}));
  // 12 over 300 minutes, 6.25 games of 48 minutes.
  EXPECT_EQ(lines("Plus/Minus/48"), (V{" 1 Plus               NYK   1.9"}));
  EXPECT_EQ(lines("Current FG Streak"), (V{" 1 Plus               NYK     4"}));
  EXPECT_EQ(lines("Inside%"), (V{" 1 Inside25           BOS  .600", " 2 Agent              FA   .400"}));
  EXPECT_EQ(lines("Fastbreak Pts/G"), (V{" 1 Agent              FA    1.0"}));
  // Made enough field goals (37 of 74 on a 10-game team) for the percentage.
  b.Add(1, "Mark", 10, 37);
  // Filled again, since l was taken before Mark was added. He ties with Shooter at .500 and stands
  // below him by record order, while players with 5 or 10 field goals fall short of 37.
  EXPECT_EQ(SortOptionSecondary(*b.league, b.Fill(), {}, "FG%", 1, b.top40),
            (V{" 1 Shooter            BOS  .500", " 2 Mark               BOS  .500"}));

  // The real season has no replay-only counters: nobody, though the counters are set.
  Board r;
  PlayerRecord& x = r.Add(2, "Real", 60, 300);
  x.OpponentFga = 1000, x.OpponentFgm = 400, x.PlusMinus = 50, x.DoubleDoubles = 9, x.FlagrantFouls[0] = 2;
  x.ShotCounts[0][0] = 500, x.ShotCounts[0][8] = 250, x.BlockPctBase = 1000, x.Stats[1].Blocks = 50;
  x.Stats[0] = x.Stats[1];
  x.Stats[0].Dunks = 7;
  const LeaderLists rl = r.Fill();
  for (const char* c : {"Opp FG%", "Plus/Minus", "Plus/Minus/48", "Double-Double", "Flagrant Fouls", "Inside%", "Block%"}) {
    EXPECT_TRUE(SortOptionSecondary(*r.league, rl, {1, 0, 1}, c, 1, r.top40).empty()) << c;
    EXPECT_FALSE(SortOptionSecondary(*r.league, rl, {2, 0, 1}, c, 1, r.top40).empty()) << c;
  }
  EXPECT_EQ(SortOptionSecondary(*r.league, rl, {1, 0, 1}, "Dunks", 1, r.top40), (V{" 1 Real               NYK     7"}));
}

// The rebound and block shares list a player whose base (his side's missed shots and the
// opponents' shots while he played) is at least 5 a game: just below, at and just above it.
TEST(Leaders2010Secondary, TheSharesNeedABaseOfFiveAGame) {
  struct Case {
    int games, base;
    bool listed;
  };
  // 49 in 10 games is 4.9 and 34 in 7 is about 4.86, both too low. 50 in 10 and 35 in 7 are
  // exactly 5 and count.
  const Case cases[] = {{10, 49, false}, {10, 50, true}, {10, 51, true}, {7, 34, false}, {7, 35, true}, {7, 36, true}};
  for (const Case& c : cases) {
    Board b;
    PlayerRecord& p = b.Add(1, "Share", c.games, 10);
    StatLine& s = p.Stats[1];
    // Blocks and both kinds of rebounds are above 0, so an empty list can be put down to the base.
    s.Blocks = 9, s.OffensiveRebounds = 8, s.Rebounds = 20;
    p.BlockPctBase = static_cast<std::int16_t>(c.base);
    // These stay at 100 in each case, so the rebound shares too must be let in or kept out by
    // BlockPctBase and not by the bases they are divided by.
    p.OffensiveReboundPctBase = 100, p.DefensiveReboundPctBase = 100;
    const LeaderLists l = b.Fill();
    for (const char* category : {"Block%", "Offense Reb%", "Defense Reb%"})
      EXPECT_EQ(SortOptionSecondary(*b.league, l, {}, category, 1, b.top40).empty(), !c.listed)
          << category << ": a base of " << c.base << " in " << c.games << " games";
  }
}

TEST(Leaders2010Secondary, PlayerEfficiencyListsTheRatingToOneDecimal) {
  Board b;
  // Two teams of 5-5 with a replay season's totals to rate against.
  for (std::size_t t : {1u, 2u}) {
    TeamRecord& team = b.league->TeamTable[t];
    team.Wins = 5, team.Losses = 5;
    for (StatLine& s : team.Stats) {
      s.Games = 10, s.FieldGoalsAttempted = 800, s.FieldGoalsMade = 360, s.ThreesAttempted = 150, s.ThreesMade = 50;
      s.FreeThrowsAttempted = 250, s.FreeThrowsMade = 190, s.Rebounds = 420, s.OffensiveRebounds = 110;
      s.Assists = 220, s.Steals = 80, s.Blocks = 50, s.Turnovers = 140, s.PersonalFouls = 200, s.Minutes = 2400;
    }
  }
  PlayerRecord& p = b.Add(1, "Rated", 10, 80, 30, 10);
  StatLine& s = p.Stats[1];
  // Written before the next Add, which may move the records and leave p and s dangling.
  s.Rebounds = 90, s.OffensiveRebounds = 20, s.Assists = 40, s.Steals = 15, s.Blocks = 8, s.Turnovers = 20;
  s.PersonalFouls = 25, s.FreeThrowsAttempted = 40, s.ThreesAttempted = 25;
  b.Add(1, "Short", 10, 40).Stats[1].Minutes = 100;  // under 15 minutes a game: not rated
  const LeaderLists l = b.Fill();
  // The expected figure comes from the rater itself, index 2 being the replay line. The test
  // therefore covers who is listed, the rounding and the layout, but not the formula.
  const double rating = PlayerEfficiency(*b.league).Rate(l.Players[1], "DATA")[2];
  ASSERT_GT(rating, 0);
  const auto lines = SortOptionSecondary(*b.league, l, {}, "Player Efficiency", 1, b.top40);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], " 1 Rated              BOS" + RightIn(Format(rating, "#0.0"), 6));
}

TEST(Leaders2010Report, SpecialCategoriesPrintTheirLines) {
  Board b;
  b.league->RulesRecord.LeagueName = "Rates";
  PlayerRecord& shooter = b.Add(1, "Shooter", 10, 500, 0, 100);
  shooter.Stats[1].FieldGoalsAttempted = 1000, shooter.Stats[1].ThreesAttempted = 250;
  shooter.Stats[1].FreeThrowsAttempted = 300;
  b.Add(2, "Second", 10, 40);
  std::array<bool, 10> special{};
  // No tab is ticked, so the secondary setting of 1 prints nothing below the title.
  const auto none = Leaders2010ReportLines(*b.league, b.Fill(), {}, special, 1, b.top40);
  EXPECT_EQ(none.Lines, (std::vector<std::string>{"  League Leaders:Rates ", ""}));
  // The Defense tab: its replay categories print their ranked lines.
  b.records[1].OpponentFga = 100, b.records[1].OpponentFgm = 45;
  // The opponents' figures were written through records[1], as shooter may dangle after the second
  // Add. The lists are filled again below to take them in.
  special[4] = true;
  const auto r = Leaders2010ReportLines(*b.league, b.Fill(), {}, special, 1, b.top40);
  const auto opp = std::find(r.Lines.begin(), r.Lines.end(), "     Opp FG%");
  ASSERT_NE(opp, r.Lines.end());
  EXPECT_EQ(*(opp + 1), "   1 Shooter            BOS  .450");
  EXPECT_EQ(*(opp + 2), "");
  // Nobody has a block base here, yet Block% still gets its heading, so an empty category is not
  // skipped.
  EXPECT_EQ(*(opp + 3), "     Block%");
}
