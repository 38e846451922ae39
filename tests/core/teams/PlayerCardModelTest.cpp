/*
 * Checks the texts, colours, picture choice, league ranks and ratings of the player card, and the
 * small repairs that building a card writes back into the player's record. The tests share a
 * fixture with one session, team 5 on side 1, a player in slot 3 and a request pointing at him. A
 * test edits that player or the league rules and then calls a builder, which reads the session at
 * that moment, so edits made after the request still show. Ranks work on a separate grid; the logo
 * and injury history tests write real files under the data root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/GridTable.h"
#include "data/NameTables.h"
#include "data/Paths.h"
#include "session/Session.h"
#include "teams/PlayerCardModel.h"
#include "teams/PlayerUsage.h"

using namespace zo;

namespace {

struct CardFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  // The reference binds to the object above, so owned must stay declared before it: members are
  // initialised in declaration order.
  Session& s = *owned;
  PlayerCardRequest request;

  CardFixture() {
    League& L = s.league;
    L.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    L.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
    for (int i = 1; i <= 100; ++i) L.Phrases.OrdinalWords[static_cast<std::size_t>(i)] = std::to_string(i) + "th";
    L.Phrases.OrdinalWords[1] = "1st";
    L.Phrases.OrdinalWords[2] = "2nd";
    L.Phrases.OrdinalWords[3] = "3rd";
    TeamRecord& t = L.TeamTable[5];
    t.City = "Chicago";
    t.Abbreviation = "CHI";
    t.TeamType = "P";
    t.AwayForeColor = 0x0000FF;
    t.AwayBackColor = 0x00FF00;
    t.AccentColor = 0x123456;
    s.SideTeams[1] = 5;
    PlayerRecord& p = Player();
    p.FirstName = "John";
    p.LastName = "Smith";
    p.Sex = "M";
    p.PlayerType = "P";
    p.SeasonYear = 2024;
    p.TeamNumber = 5;
    p.OriginalTeam = "CHI";
    request = CardForLeaguePlayer(s, 1, 3);
  }
  PlayerRecord& Player() { return s.Rosters[1][3]; }
  CardHeader Header() {
    // The flag starts false on each call because BuildCardHeader keeps it once it is set; a shared
    // flag would carry a free agent's view into later headers.
    bool noTeam = false;
    return BuildCardHeader(s, request, noTeam);
  }
};

// A professional's year is season minus debut plus one, so 2020 in 2024 gives Year: 5. A debut in
// the current season reads Rookie at 24 but Year: 1 at 25. Without a debut year the age decides:
// 22 is a Rookie for sex M and Year: 1 for W, while 30 gets no caption. Type C prints the college
// year in spite of a debut year.
TEST_F(CardFixture, CareerYearCaptions) {
  struct Case {
    int debut, season, age;
    const char* sex;
    const char* type;
    const char* expected;
  };
  const Case cases[] = {
      {0, 2024, 22, "M", "P", "Rookie"},     {0, 2024, 22, "W", "P", "Year: 1"},
      {2020, 2024, 27, "M", "P", "Year: 5"}, {0, 2024, 30, "M", "P", ""},
      {2024, 2024, 24, "M", "P", "Rookie"},  {2024, 2024, 25, "M", "P", "Year: 1"},
      {1930, 2024, 30, "M", "P", ""},        {2020, 2024, 20, "M", "C", "Jr"},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.DebutYear = static_cast<std::int16_t>(c.debut);
    p.SeasonYear = static_cast<std::int16_t>(c.season);
    p.Age = static_cast<std::uint8_t>(c.age);
    p.Sex = c.sex;
    p.PlayerType = c.type;
    p.CollegeYear = "Jr";
    EXPECT_EQ(CareerYearCaption(p), c.expected) << c.debut << " " << c.age << " " << c.sex;
  }
}

// A suspension takes precedence over an injury: the row with both prints the 2 games. Ejection
// drops the number of games, and the uncertain flag adds the question mark. Stored month 7 prints
// as March and 6 as February, so the field does not hold calendar months.
TEST_F(CardFixture, InjuryAndSuspensionCaptions) {
  struct Case {
    int month, day, uncertain, type, suspended;
    bool ejected;
    const char* expected;
  };
  // Injury code 0 has no name; the test finds a code named "knee" or any name longer than 2.
  int knee = 0;
  for (int code = 1; code < kInjuryCodeCount && knee == 0; ++code)
    if (InjuryName(code).size() > 2) knee = code;
  ASSERT_NE(knee, 0);
  // The cases keep a bare pointer into this string, so it must outlive the loop and stay unchanged
  // once the table is built.
  const std::string kneeText = " Injured until March 5? (" + InjuryName(knee) + ") ";
  const Case cases[] = {
      {0, 0, 0, 0, 0, false, "Healthy"},
      {7, 5, 1, knee, 0, false, kneeText.c_str()},
      {6, 3, 0, 0, 0, false, " Injured until February 3 "},
      {7, 5, 0, knee, 2, false, " Suspended 2 Games "},
      {0, 0, 0, 0, 1, false, " Suspended 1 Game "},
      {0, 0, 0, 0, 3, true, " Suspended "},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.InjuryReturnMonth = static_cast<std::uint8_t>(c.month);
    p.InjuryReturnDay = static_cast<std::uint8_t>(c.day);
    p.InjuryReturnUncertain = static_cast<std::uint8_t>(c.uncertain);
    p.InjuryType = static_cast<std::uint8_t>(c.type);
    p.SuspensionGames = static_cast<std::uint8_t>(c.suspended);
    EXPECT_EQ(InjuryCaption(p, c.ejected), c.expected);
  }
}

TEST_F(CardFixture, UniformsBeforeTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"23", " 23 John Smith "}, {"0", " 0 John Smith "}, {"00", " 00 John Smith "},
      {"AB", " John Smith "},    {"", " John Smith "},
  };
  for (const auto& [uniform, expected] : cases) {
    Player().Uniform = uniform;
    EXPECT_EQ(UniformAndName(Player()), expected) << uniform;
  }
}

// Without traditional positions the abbreviations are joined by hyphens in the order primary,
// secondary, spot, and a 0 is skipped, so 1, 0, 5 gives PG-C. With them each position becomes G, F
// or C, named once and in that order: 1, 2, 3 gives G F, and 5, 4 gives F C although the primary
// is the center.
TEST_F(CardFixture, PositionCaptions) {
  struct Case {
    int primary, secondary, spot, traditional;
    const char* expected;
  };
  const Case cases[] = {{2, 3, 0, 0, " SG-SF "}, {1, 2, 3, 1, " G F "}, {5, 4, 0, 1, " F C "}, {1, 0, 5, 0, " PG-C "}};
  for (const Case& c : cases) {
    s.league.RulesRecord.TraditionalPositions = static_cast<std::uint8_t>(c.traditional);
    Player().PrimaryPosition = static_cast<std::uint8_t>(c.primary);
    Player().SecondaryPosition = static_cast<std::uint8_t>(c.secondary);
    Player().SpotPosition = static_cast<std::uint8_t>(c.spot);
    EXPECT_EQ(PositionCaption(s, Player()), c.expected);
  }
}

TEST_F(CardFixture, HeaderTextsAndRepairs) {
  PlayerRecord& p = Player();
  p.Age = 27;
  p.HeightFeet = 6;
  p.HeightInches = 8;
  p.Weight = 215;
  p.Salary = 1500;
  // A leftover value with no marker beside it: the first header must reset it to 0 and set the
  // marker to 99.
  p.ContractSalary = 777;
  p.Nickname = "oldphoto.jpg";
  p.Uniform = "23";
  CardHeader h = Header();
  EXPECT_EQ(h.player, " 23 John Smith ");
  EXPECT_EQ(h.windowTitle, "John Smith");
  EXPECT_EQ(h.age, "27 years old");
  EXPECT_EQ(h.heightWeight, "6-8  215 lbs");
  EXPECT_EQ(h.salary, "Salary: 1,500,000");
  EXPECT_EQ(h.playerType, "Pro/M");
  EXPECT_EQ(h.seasonYears, "2024-2025");
  EXPECT_EQ(h.city, "Chicago");
  EXPECT_EQ(h.reportCaption, "View/Print John Smith Report");
  EXPECT_EQ(h.internetCaption, "John Smith on the Web");
  EXPECT_EQ(h.colors.text, 0x0000FF);
  EXPECT_EQ(h.colors.back, 0x00FF00);
  EXPECT_EQ(h.colors.accent, 0x123456);
  EXPECT_EQ(h.originalTeam, "");
  EXPECT_FALSE(h.noTeamView);
  // The repairs: the contract salary initialised once, the picture nickname cleared.
  EXPECT_EQ(p.ContractSalaryMarker, 99);
  EXPECT_EQ(p.ContractSalary, 0);
  EXPECT_EQ(p.Nickname, "");
  // The marker is 99 by now, so the next header must keep this 2000; the display rule then picks
  // it over the 1500 in Salary.
  p.ContractSalary = 2000;
  s.league.RulesRecord.SalaryDisplay = 1;
  p.HeightFeet = 0;
  p.Weight = 180;
  p.OriginalTeam = "bos";
  h = Header();
  EXPECT_EQ(h.salary, "Salary: 2,000,000");
  EXPECT_EQ(h.heightWeight, "180 lbs");
  EXPECT_EQ(h.originalTeam, "(bos)");
  p.ContractSalary = 0;
  p.OriginalTeam = "chi";
  EXPECT_EQ(Header().salary, "Salary: 000");
  EXPECT_EQ(Header().originalTeam, "");
}

// Showing a copied player places him in slot 1 of side 1 and sets that side's team to 999, so the
// side must be put back before a roster player is shown there.
TEST_F(CardFixture, FreeAgentWhiteOnBlackWithBlockOnesOriginalTeam) {
  PlayerRecord agent = Player();
  agent.TeamNumber = 999;
  agent.OriginalTeam = "LAL";
  request = CardForCopiedPlayer(s, agent, true);
  EXPECT_EQ(request.side, 1);
  EXPECT_EQ(request.slot, 1);
  EXPECT_EQ(request.team, 999);
  EXPECT_EQ(s.SideTeams[1], 999);
  bool noTeam = false;
  const CardHeader h = BuildCardHeader(s, request, noTeam);
  EXPECT_TRUE(noTeam);
  EXPECT_EQ(h.city, "Free Agent");
  EXPECT_EQ(h.colors.text, 0xFFFFFF);
  EXPECT_EQ(h.colors.back, 0x000000);
  EXPECT_EQ(h.originalTeam, "(LAL)");
  // Once set it stays for the showing, even for a player of a team.
  request = CardForLeaguePlayer(s, 1, 3);
  // Side and request are both back on team 5 here, which leaves the noTeam flag as the reason for
  // the Free Agent text.
  s.SideTeams[1] = 5;
  request.team = 5;
  EXPECT_EQ(BuildCardHeader(s, request, noTeam).city, "Free Agent");
}

// Stats[0] holds the allowance and Stats[1] what has been used, compared by games and by minutes.
// The limits are percentages over the allowance and must be passed, not just reached: 12 of 10
// games is 20 % over, which passes 10 but not 20, so the level is 1.
TEST_F(CardFixture, UsageWarning) {
  PlayerRecord& p = Player();
  s.league.RulesRecord.UsagePenalties = 1;
  s.league.RulesRecord.UsagePenaltyGames = {10, 20, 30};
  s.league.RulesRecord.UsagePenaltyMinutes = {10, 20, 30};
  p.Stats[0].Games = 10;
  p.Stats[0].Minutes = 300;
  p.Stats[1].Games = 12;  // 120 %: level 1 by games
  p.Stats[1].Minutes = 300;
  EXPECT_EQ(UsageOverLevel(s, p, 0), 1);
  EXPECT_EQ(Header().usageWarning, " Smith Is Subject To Usage Penalties! ");
  p.Stats[1].Games = 10;
  EXPECT_EQ(UsageOverLevel(s, p, 0), 0);
  // 380 of 300 is about 127 %, and the last argument adds the current game's time at 600 units a
  // minute. Ten minutes make 390, exactly 130 % and still level 2; fifteen make 395, about 132 %
  // and level 3.
  p.Stats[1].Minutes = 380;
  EXPECT_EQ(UsageOverLevel(s, p, 10 * 600), 2);  // 390 of 300 minutes with the game's 10: not above 130 %
  EXPECT_EQ(UsageOverLevel(s, p, 15 * 600), 3);
  p.Stats[1].Minutes = 300;
  s.game.GameSessionOpen = true;
  s.game.GameMode = "E";
  p.Stats[1].Games = 20;
  EXPECT_EQ(Header().usageWarning, "");
  s.game.GameMode = "L";
  EXPECT_NE(Header().usageWarning, "");
  s.league.RulesRecord.UsageExemptMinutesPerGame = 31;  // 300/20 = 15 a game: exempt
  EXPECT_EQ(UsageOverLevel(s, p, 0), 0);
  s.league.RulesRecord.UsageExemptMinutesPerGame = 0;
  s.league.RulesRecord.UsagePenalties = 0;
  EXPECT_EQ(Header().usageWarning, "");
}

// The player table: record number, -, -, team games, games, points .. blocks, threes.
void AddRow(GridTable& g, int record, int teamGames, int games, double points, double threes) {
  // Columns 1 and 2 stay blank. The zeros in 6 to 9 tie all rows in those four categories, so
  // their ranks follow row order alone.
  const int r = g.AddRow();
  g.SetText(r, 0, std::to_string(record));
  g.SetText(r, 3, std::to_string(teamGames));
  g.SetText(r, 4, std::to_string(games));
  g.SetText(r, 5, std::to_string(points));
  for (int c = 6; c <= 9; ++c) g.SetText(r, c, "0");
  g.SetText(r, 10, std::to_string(threes));
}

TEST_F(CardFixture, LeagueRanks) {
  const auto& ordinals = s.league.Phrases.OrdinalWords;
  GridTable g;
  g.Reset(1, 11);
  // Rows: record 1 scores 30, record 2 (few games) 29, record 3 scores 28, record 4 27 (tied
  // with record 5, listed after it).
  AddRow(g, 1, 10, 10, 30, 5);
  AddRow(g, 2, 10, 5, 29, 4);
  AddRow(g, 5, 10, 10, 27, 0);
  AddRow(g, 3, 10, 10, 28, 3);
  AddRow(g, 4, 10, 10, 27, 1);
  const std::string before = g.Text(4, 0);
  EXPECT_EQ(LeagueRankCaption(g, 1, false, 1.0, ordinals), "   Scoring 1st     Rebounding 1st     Assists 1st     Steals 1st     Blocks 1st   ");
  // Record 2 has 29 points but played 5 of 10 games, so he is left out of the scoring order and
  // the 28 of record 3 comes second.
  EXPECT_NE(LeagueRankCaption(g, 3, true, 1.0, ordinals).find("Scoring 2nd"), std::string::npos);
  // Records 4 and 5 both have 27 points; the one listed earlier takes 3rd and the other 4th, so
  // ties get separate ranks.
  EXPECT_NE(LeagueRankCaption(g, 4, true, 1.0, ordinals).find("Scoring 4th"), std::string::npos);
  EXPECT_NE(LeagueRankCaption(g, 5, true, 1.0, ordinals).find("Scoring 3rd"), std::string::npos);
  // The three-point rank counts every row, record 2 of few games too: threes 5, 4, 3, 1, 0.
  EXPECT_NE(LeagueRankCaption(g, 3, true, 1.0, ordinals).find("3-Pt 3rd"), std::string::npos);
  EXPECT_NE(LeagueRankCaption(g, 4, true, 1.0, ordinals).find("3-Pt 4th"), std::string::npos);
  EXPECT_EQ(LeagueRankCaption(g, 3, false, 1.0, ordinals).find("3-Pt"), std::string::npos);
  // Under 70 % of his team's games: no rank in the other categories whatever the qualifying
  // factor; the three-point rank when the factor lowers the games he needs.
  EXPECT_EQ(LeagueRankCaption(g, 2, true, 1.0, ordinals), "");
  // His 4 threes stand behind the 5 of record 1. Five of ten games are too few at factor 1.0 but
  // enough at 0.4.
  EXPECT_EQ(LeagueRankCaption(g, 2, true, 0.4, ordinals), "   3-Pt 2nd   ");
  EXPECT_EQ(LeagueRankCaption(g, 99, true, 1.0, ordinals), "");
  EXPECT_EQ(g.Text(4, 0), before);  // the table keeps its order
  // Only the first 100 rows of the order count: a player 150th gets no scoring rank.
  GridTable big;
  big.Reset(1, 11);
  // Record r scores 300 - r and so ranks r-th: record 100 has 200 points and is the last place
  // that counts.
  for (int r = 1; r <= 200; ++r) AddRow(big, r, 10, 10, 300 - r, 0);
  EXPECT_NE(LeagueRankCaption(big, 100, false, 1.0, ordinals).find("Scoring 100th"), std::string::npos);
  EXPECT_EQ(LeagueRankCaption(big, 150, false, 1.0, ordinals).find("Scoring"), std::string::npos);
}

// The card tries the player's photo, then his team's uniform, then a stock picture for his
// position, and shows none when he has no position. The uniform is the home one unless a game is
// open and he is on side 1, when it is the road one.
TEST_F(CardFixture, PictureChain) {
  s.settings.PhotoFolder = "/photos/";
  s.settings.UniformsFolder = "/uniforms/";
  s.league.GamePlans[5].UniformFiles = {"road.jpg", "home.jpg"};
  Player().PhotoFile = "smith.jpg";
  Player().PrimaryPosition = 3;
  struct Case {
    std::vector<std::string> loadable;
    bool gameOpen;
    int side;
    int team;
    CardPictureKind kind;
    std::string file;
  };
  const Case cases[] = {
      {{"/photos/smith.jpg", "/uniforms/home.jpg"}, false, 1, 5, CardPictureKind::Photo, "/photos/smith.jpg"},
      {{"/uniforms/home.jpg", "/uniforms/road.jpg"}, false, 1, 5, CardPictureKind::Uniform, "/uniforms/home.jpg"},
      {{"/uniforms/home.jpg", "/uniforms/road.jpg"}, true, 1, 5, CardPictureKind::Uniform, "/uniforms/road.jpg"},
      {{"/uniforms/home.jpg", "/uniforms/road.jpg"}, true, 2, 5, CardPictureKind::Uniform, "/uniforms/home.jpg"},
      {{}, false, 1, 5, CardPictureKind::Stock, ""},
      {{"/uniforms/home.jpg"}, false, 1, 999, CardPictureKind::Stock, ""},
  };
  for (const Case& c : cases) {
    s.game.GameSessionOpen = c.gameOpen;
    s.Rosters[2][3] = Player();
    PlayerCardRequest r = CardForLeaguePlayer(s, c.side, 3);
    r.team = c.team;
    const CardPicture pic = ChooseCardPicture(s, r, [&](const std::string& path) {
      return std::find(c.loadable.begin(), c.loadable.end(), path) != c.loadable.end();
    });
    EXPECT_EQ(pic.kind, c.kind) << c.file;
    EXPECT_EQ(pic.file, c.file);
    if (c.kind == CardPictureKind::Stock) { EXPECT_EQ(pic.position, 3); }
  }
  Player().PrimaryPosition = 0;
  EXPECT_EQ(ChooseCardPicture(s, request, [](const std::string&) { return false; }).kind, CardPictureKind::None);
}

// Small.gif is refused for its 40 bytes and Team.png for its type; a.jpg is refused although it is
// as large as the accepted Big.jpeg.
TEST_F(CardFixture, LogoFiles) {
  const std::filesystem::path folder = DataRoot() / "logos-card";
  std::filesystem::create_directories(folder);
  s.settings.TeamLogosFolder = folder.string() + "/";
  const auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  write("Small.gif", 40);
  write("Team.gif", 4000);
  write("a.jpg", 4000);
  write("Team.png", 4000);
  write("Big.jpeg", 4000);
  const std::pair<const char*, bool> cases[] = {{"Small.gif", false}, {"Team.gif", true}, {"a.jpg", false},
                                                {"Team.png", false},  {"Big.jpeg", true}, {"Missing.gif", false}};
  for (const auto& [name, shown] : cases) {
    s.league.TeamTable[5].LogoFile = name;
    EXPECT_EQ(!CardLogoFile(s, 5).empty(), shown) << name;
  }
  s.league.TeamTable[5].LogoFile = "Team.gif";
  EXPECT_EQ(CardLogoFile(s, 999), "");
  EXPECT_EQ(CardLogoFile(s, 0), "");
}

// Ratings come back as rows addressed by number, so inserting a row would shift the indexes used
// here. Passing and rebounds above 10 print as 10+. Offense is stored tenfold and rounded: 95 and
// 104 both give 10, and 105 already gives 10+.
TEST_F(CardFixture, RatingsRows) {
  PlayerRecord& p = Player();
  p.PassingRating = 11;
  p.DefensiveReboundRating = 10;
  p.OffensiveReboundRating = 12;
  p.DurabilityRating = 8;
  p.InsideRating = 6;
  p.PrimaryPosition = 3;
  p.SecondaryPosition = 0;
  p.SpotPosition = 5;
  p.Salary = 4321;
  const std::pair<int, const char*> offense[] = {{0, "0"}, {95, "10"}, {104, "10"}, {105, "10+"}};
  for (const auto& [stored, shown] : offense) {
    p.OffenseRating = static_cast<std::uint8_t>(stored);
    const auto rows = BuildCardRatings(s, request);
    EXPECT_EQ(rows[0].label, "Offense");
    EXPECT_EQ(rows[0].value, shown) << stored;
  }
  auto rows = BuildCardRatings(s, request);
  EXPECT_EQ(rows[6].value, "10+");
  EXPECT_EQ(rows[21].value, "10");
  EXPECT_EQ(rows[22].value, "10+");
  EXPECT_EQ(rows[11].value, "8");
  EXPECT_EQ(rows[16].label, "Small Forward");
  EXPECT_EQ(rows[17].label, "Center");
  EXPECT_EQ(rows[18].label, "");
  EXPECT_EQ(rows[24].label, "Overall");
  EXPECT_EQ(p.Salary, 4321);  // a view stores no salary
  EXPECT_EQ(p.DefenseRatingsMarker, 99);
  s.league.RulesRecord.UniversalDurability = 5;
  EXPECT_EQ(BuildCardRatings(s, request)[11].value, "5(8)");
  // Hidden real statistics empty rows 0 to 15 only.
  s.league.RulesRecord.HideRealStats = 1;
  rows = BuildCardRatings(s, request);
  for (int r = 0; r <= 15; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)].value, "") << r;
  EXPECT_EQ(rows[1].label, "Inside");
  EXPECT_NE(rows[16].value, "");
  EXPECT_EQ(rows[22].value, "10+");
  EXPECT_NE(rows[24].value, "");
  // A player without a primary position: his spot position takes row 16.
  p.PrimaryPosition = 0;
  rows = BuildCardRatings(s, request);
  EXPECT_EQ(rows[16].label, "Center");
  EXPECT_EQ(rows[17].label, "");
}

// A correction applies when names, season and the value found in the record all agree with its
// entry. Correcting the primary position from 5 to 4 moves the old 5 into the secondary position.
// The check of the found value keeps a second run from changing anything: 91 is no longer 81.
TEST_F(CardFixture, DataCorrections) {
  PlayerRecord& p = Player();
  p.SeasonYear = 2015;
  p.Stats[0].ThreesMade = 81;
  p.PrimaryPosition = 5;
  const std::vector<CardDataCorrection> table = {
      {"John", "Smith", 2015, CardCorrectionField::RealThreesMade, 81, 91, true},
      {"John", "Smith", 2015, CardCorrectionField::PrimaryPosition, 5, 4, false},
      {"John", "Smith", 2014, CardCorrectionField::DefensiveReboundRating, 0, 10, false},
  };
  ApplyCardCorrections(p, table);
  EXPECT_EQ(p.Stats[0].ThreesMade, 91);
  EXPECT_EQ(p.PrimaryPosition, 4);
  EXPECT_EQ(p.SecondaryPosition, 5);
  EXPECT_EQ(p.DefensiveReboundRating, 0);  // another season
  ApplyCardCorrections(p, table);          // found values no longer match
  EXPECT_EQ(p.Stats[0].ThreesMade, 91);
  EXPECT_EQ(p.PrimaryPosition, 4);
  EXPECT_TRUE(ShippedCardCorrections().empty());
}

// A history line counts when its second field is the player's team and its fourth his full name,
// compared without regard to case or surrounding spaces.
TEST_F(CardFixture, InjuryHistoryButton) {
  const std::filesystem::path folder = DataRoot() / "league-card";
  std::filesystem::create_directories(folder);
  s.league.LeagueFolder = folder.string() + "/";
  EXPECT_FALSE(InjuryHistoryFound(s, Player(), 5));
  EXPECT_FALSE(std::filesystem::exists(folder / "ZoInjuryHistory"));  // not created
  std::ofstream(folder / "ZoInjuryHistory") << "\"Nov 3\",\"BOS\",\"PG\",\"JOHN SMITH\",\"Nov 9\",\"knee\"\n";
  EXPECT_FALSE(InjuryHistoryFound(s, Player(), 5));  // another team's line
  std::ofstream(folder / "ZoInjuryHistory", std::ios::app) << "\"Nov 4\",\"chi \",\"PG\",\" john smith\",\"Nov 9\",\"knee\"\n";
  EXPECT_TRUE(InjuryHistoryFound(s, Player(), 5));
  // The matching line is still there and team 5 is still passed in; the record's own team number
  // 999 turns the answer to no.
  Player().TeamNumber = 999;
  EXPECT_FALSE(InjuryHistoryFound(s, Player(), 5));
}

}  // namespace
