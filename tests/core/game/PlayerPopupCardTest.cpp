// The mouse-over player pop-up: which player opens, its size and place, and the card's texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "teams/PlayerLookup.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "game/GameDisplay.h"
#include "game/PlayerPopupCard.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;

TEST(PlayerCardTexts, UniformIsShownForZeroDoubleZeroAndPositiveNumbersOnly) {
  struct Case {
    const char* uniform;
    const char* shown;
  } cases[] = {{"0", "  0"}, {"00", "  00"}, {"23", "  23"}, {" 7", "  7"}, {"7B", "  7B"},
               {"", ""},     {"  ", ""},     {"A", ""},     {"-5", ""},    {"0A", ""}};
  for (const Case& c : cases) EXPECT_EQ(CardUniformText(c.uniform), c.shown) << "'" << c.uniform << "'";
}

TEST(PlayerCardTexts, OffenseRatingRoundsItsTenthsAndShowsTenPlusAboveTen) {
  struct Case {
    int offense, passing;
    const char* off;
    const char* pass;
  } cases[] = {{104, 10, "Off: 10  ", "Pass:10"}, {105, 11, "Off: 10+  ", "Pass:10+"}, {64, 0, "Off: 6  ", "Pass:0"},
               {65, 3, "Off: 7  ", "Pass:3"},    {0, 9, "Off: 0  ", "Pass:9"}};
  for (const Case& c : cases) {
    const std::string line = CardOffenseRatingText(c.offense, 7, 8, 5, 6, c.passing, true);
    EXPECT_TRUE(line.starts_with(c.off)) << c.offense << ": " << line;
    EXPECT_TRUE(line.ends_with(c.pass)) << c.passing << ": " << line;
  }
  EXPECT_EQ(CardOffenseRatingText(64, 7, 8, 5, 6, 10, true), "Off: 6  Out: 7  In: 8  3P: 5  Dr:6  Pass:10");
  EXPECT_EQ(CardOffenseRatingText(64, 7, 8, 5, 6, 10, false), "Off: 6  Out: 7  In: 8  Dr:6  Pass:10");
}

TEST(PlayerCardTexts, SeasonAndBio) {
  EXPECT_EQ(CardSeasonText(1999), " 1999-00 ");
  EXPECT_EQ(CardSeasonText(2020), " 2020-21 ");
  struct Case {
    int feet, inches, weight, age;
    const char* bio;
  } cases[] = {{6, 8, 220, 27, "6-8  220 lbs    Age: 27"},
               {6, 8, 0, 27, "6-8    Age: 27"},
               {0, 0, 0, 27, "Age: 27"},
               {0, 5, 190, 31, "190 lbs    Age: 31"}};
  for (const Case& c : cases) EXPECT_EQ(CardBioText(c.feet, c.inches, c.weight, c.age), c.bio);
}

TEST(MouseOverPopup, SizeFollowsTheWindowAndTheCourt) {
  const PopupRect half = MouseOverSize(14400, 10800, 0, 0);
  EXPECT_EQ(half.height, 4968);
  EXPECT_EQ(half.width, 3312);
  EXPECT_EQ(MouseOverSize(14400, 10800, 1, 0).width, 2851);
  // Another court size keeps the previous width.
  EXPECT_EQ(MouseOverSize(14400, 10800, 2, 777).width, 777);
  // A tiny window still gives a pop-up of at least one twip.
  const PopupRect tiny = MouseOverSize(1, 1, 0, 0);
  EXPECT_EQ(tiny.width, 1);
  EXPECT_EQ(tiny.height, 1);
}

TEST(MouseOverPopup, PlaceFollowsTheOffenseAndKeepsClearOfTheRightAndBottomEdges) {
  struct Case {
    int courtW, courtH, w, h;
    bool jump;
    int offense, left, top;
  } cases[] = {
      {9000, 6000, 2000, 3000, false, 1, 5750, 1500},  // three quarters across
      {9000, 6000, 2000, 3000, false, 2, 1250, 1500},  // a quarter across
      {9000, 6000, 2000, 3000, true, 1, 3500, 1500},   // centred at a jump ball
      {2000, 6000, 800, 3000, false, 1, 1070, 1500},   // 1100 + 800 + 130 > 2000: exactly 130 left
      {2000, 6000, 800, 3000, false, 1, 1070, 1500},
      {9000, 3000, 2000, 2500, false, 1, 5750, 150},   // 250 + 2500 + 350 > 3000: exactly 350 below
      {2000, 6000, 1200, 3000, false, 2, -100, 1500},  // the left edge is never corrected
  };
  for (const Case& c : cases) {
    const PopupRect r = PlaceMouseOver(c.courtW, c.courtH, c.w, c.h, c.jump, c.offense);
    EXPECT_EQ(r.left, c.left) << c.courtW << "x" << c.courtH << " offense " << c.offense;
    EXPECT_EQ(r.top, c.top) << c.courtW << "x" << c.courtH;
  }
  // The margins are exact: 130 at the right, 350 at the bottom.
  const PopupRect right = PlaceMouseOver(2000, 6000, 800, 3000, false, 1);
  EXPECT_EQ(2000 - (right.left + right.width), 130);
  const PopupRect bottom = PlaceMouseOver(9000, 3000, 2000, 2500, false, 1);
  EXPECT_EQ(3000 - (bottom.top + bottom.height), 350);
}

TEST(MouseOverPopup, CardLayoutScalesWithThePopup) {
  const PlayerCardLayout L = LayoutPlayerCard(3120, 3120, 1.5, 20, 150, true);
  EXPECT_EQ(L.header.height, 285);
  EXPECT_EQ(L.header.left, 31);
  EXPECT_EQ(L.photo.height, 1030);
  EXPECT_EQ(L.photo.width, 686);
  EXPECT_EQ(L.photo.top, 347);  // 2 x 31.2 + 285, rounded
  // The footer sits at the bottom, the statistics rows above it.
  EXPECT_EQ(L.footer.top + L.footer.height, 3120 - 31);
  EXPECT_LT(L.statRows[2].top, L.footer.top);
  EXPECT_LT(L.pctRows[1].top, L.statsHeading.top);
  // In a game the logo stands flush with the ratings box's right edge.
  EXPECT_EQ(L.logo.left + L.logo.width, L.ratings.left + L.ratings.width);
  const PlayerCardLayout after = LayoutPlayerCard(3120, 3120, 1.5, 20, 150, false);
  EXPECT_GT(after.logo.top, after.footer.top - after.logo.height);
}

class PlayerCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = MakeTestGame();
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    PlayerRecord& p = SidePlayer(*s, 2, 3);
    p.FirstName = "Ansel";
    p.LastName = "Quarrington";
    p.Uniform = "00";
    p.SeasonYear = 1999;
    p.Age = 27;
    p.HeightFeet = 6;
    p.HeightInches = 8;
    p.Weight = 220;
    p.School = "Fenwick State";
    StatLine& real = p.Stats[0];
    real = StatLine{};
    real.Games = 10;
    real.Minutes = 300;
    real.Rebounds = 55;
    real.Assists = 42;
    real.Steals = 13;
    real.Blocks = 4;
    real.FieldGoalsAttempted = 130;
    real.FieldGoalsMade = 60;
    real.ThreesMade = 0;
    real.ThreesAttempted = 0;
    real.FreeThrowsAttempted = 30;
    real.FreeThrowsMade = 25;
    p.Stats[1] = StatLine{};  // no replay games
    StatLine& game = p.Stats[2];
    game = StatLine{};
    game.FieldGoalsMade = 4;
    game.ThreesMade = 1;
    game.FreeThrowsMade = 2;
    game.Rebounds = 6;
    game.Assists = 3;
    game.Steals = 1;
    game.Blocks = 2;
    s->game.Side(2).Players[3].PlayingTimes = 12345;  // 20 whole minutes
  }
  std::unique_ptr<Session> s;
};

TEST_F(PlayerCardTest, TextsOfAPlayer) {
  const PlayerCardText card = BuildPlayerCard(*s, 2, 3, 3, nullptr);
  ASSERT_TRUE(card.filled);
  EXPECT_EQ(card.header, "SF  Ansel Quarrington  00");
  EXPECT_EQ(card.season, " 1999-00 ");
  EXPECT_EQ(card.bio, "6-8  220 lbs    Age: 27");
  EXPECT_EQ(card.school, "Fenwick State");
  EXPECT_EQ(card.statsHeading, "       Min  Reb  Ast  St  Bk  Pts");
  EXPECT_EQ(card.statRows[0], " Real 30.0  5.5  4.2 1.3  .4 14.5");
  EXPECT_EQ(card.statRows[2], " Game   20    6    3   1   2   11");
  EXPECT_EQ(card.pctHeading, "        FG%  3PT%   FT%     PER");
  EXPECT_TRUE(card.pctRows[0].starts_with(" Real  .462    -   .833")) << card.pctRows[0];
  EXPECT_EQ(card.pctRows[0].size(), std::string(" Real").size() + 6 + 6 + 6 + 8);
  EXPECT_TRUE(card.pctRows[1].starts_with(" Rep     -     -     - ")) << card.pctRows[1];
  EXPECT_EQ(card.nickname, Trim(SideTeam(*s, 2).Nickname));
  EXPECT_EQ(card.ratings2.rfind("Defense  Out: ", 0), 0u);
  // The scoreboard's colours of his side.
  EXPECT_EQ(card.accent, SideTeam(*s, 2).AccentColor);
}

// The card takes his side's scoreboard colours in every state of the game screen: the shooter's
// card opens while the play is still being shown, when the scoreboard itself draws nothing.
TEST_F(PlayerCardTest, TheHeaderHasTheScoreboardColoursWhileAPlayIsShown) {
  for (const int side : {1, 2}) {
    TeamRecord& team = SideTeam(*s, side);
    team.AwayForeColor = 0x1020C0 + side;
    team.AwayBackColor = 0xFFFFFF - side;
    const TeamColors expected = ScoreLabelColors(*s, side);
    ASSERT_NE(expected.fore, expected.back);
    for (const int shown : {0, 1}) {
      s->game.PlayBeingShown = static_cast<decltype(s->game.PlayBeingShown)>(shown);
      const PlayerCardText card = BuildPlayerCard(*s, side, 3, OnCourt(*s, side, 3), nullptr);
      EXPECT_EQ(card.headerFore, expected.fore) << "side " << side << ", play shown " << shown;
      EXPECT_EQ(card.headerBack, expected.back) << "side " << side << ", play shown " << shown;
    }
  }
}

// While a shot waits for its click the "Game" row is the line the player had as the play
// began: 11 points, not the 14 his three already gave him; once the shot is seen, 14.
TEST_F(PlayerCardTest, WhileTheShotAwaitsItsClickTheGameRowIsTheLineBeforeThePlay) {
  struct ShootView : GameView {
    bool waiting = true;
    bool ClickToShootShown() const override { return waiting; }
  } view;
  s->view = &view;
  const int position = 4;
  Game::CourtLineBefore& kept = s->game.CourtLinesBeforePlay[2][position];
  kept.Slot = 3;
  static_cast<StatLine&>(kept.Line) = SidePlayer(*s, 2, 3).Stats[2];
  StatLine& now = SidePlayer(*s, 2, 3).Stats[2];
  ++now.FieldGoalsMade;
  ++now.FieldGoalsAttempted;
  ++now.ThreesMade;
  ++now.ThreesAttempted;
  EXPECT_EQ(BuildPlayerCard(*s, 2, 3, 3, nullptr).statRows[2], " Game   20    6    3   1   2   11");
  view.waiting = false;
  EXPECT_EQ(BuildPlayerCard(*s, 2, 3, 3, nullptr).statRows[2], " Game   20    6    3   1   2   14");
  s->view = nullptr;
}

TEST_F(PlayerCardTest, ReplaySeasonWithoutGamesShowsTheLabelAlone) {
  const PlayerCardText card = BuildPlayerCard(*s, 2, 3, 3, nullptr);
  EXPECT_EQ(card.statRows[1], " Rep ");
  SidePlayer(*s, 2, 3).Stats[0].Games = 0;
  EXPECT_EQ(BuildPlayerCard(*s, 2, 3, 3, nullptr).statRows[0], " Real");
}

TEST_F(PlayerCardTest, AHoverChangesNeitherTheSalaryNorTheRecord) {
  PlayerRecord& p = SidePlayer(*s, 2, 3);
  p.Salary = 1234;
  p.PrimaryPosition = 7;  // the valuation would set a position outside 1..5 to 0
  const auto before = EncodeRecord(p);
  const PlayerCardText card = BuildPlayerCard(*s, 2, 3, 3, nullptr);
  EXPECT_FALSE(card.overall.empty());
  EXPECT_EQ(EncodeRecord(SidePlayer(*s, 2, 3)), before);
  EXPECT_EQ(SidePlayer(*s, 2, 3).Salary, 1234);
}

TEST_F(PlayerCardTest, WhoOpensThePopup) {
  // Code 7 of side 2 is the home player at court position 2.
  const MouseOverTarget t = ResolveMouseOverPlayer(*s, 7, 2);
  EXPECT_EQ(t.position, 2);
  EXPECT_EQ(t.slot, OnCourt(*s, 2, 2));
  EXPECT_EQ(ResolveMouseOverPlayer(*s, 3, 1).slot, OnCourt(*s, 1, 3));
  for (int code : {0, 11, -1}) EXPECT_EQ(ResolveMouseOverPlayer(*s, code, 1).slot, 0) << code;
  EXPECT_EQ(ResolveMouseOverPlayer(*s, 3, 0).slot, 0);
  // A position with nobody on it opens nothing.
  s->game.Side(1).OnCourtLineups[4] = 0;
  EXPECT_EQ(ResolveMouseOverPlayer(*s, 9, 1).slot, 0);

  s->game.GameState = "JUMPBALL-1";
  EXPECT_FALSE(OffenseLabelOpensPopup(*s, false));
  s->game.GameState = "DEADBALL";
  EXPECT_TRUE(OffenseLabelOpensPopup(*s, false));
  EXPECT_FALSE(OffenseLabelOpensPopup(*s, true));

  s->game.DefenseSide = 1;
  s->game.Side(1).CurrentMatchups = {0, 3, 1, 2, 5, 4};
  EXPECT_EQ(DefenderPopupCode(*s, 1), 3);
  EXPECT_EQ(DefenderPopupCode(*s, 5), 4);
  EXPECT_EQ(DefenderPopupCode(*s, 6), 0);

  MouseOverHold hold;
  EXPECT_FALSE(hold.KeepsOpen());
  hold.clickToShootWaiting = true;
  EXPECT_TRUE(hold.KeepsOpen());
  hold = {true, false};
  EXPECT_TRUE(hold.KeepsOpen());
}

// Writes encyclopedia records with the player's names and the given birth years and replay
// lines, names the file in the settings and builds the index.
void WriteEncyclopedia(Session& s, const std::vector<PlayerRecord>& records) {
  const std::string name = "CareerTest.enc";
  const fs::path path = DataRoot() / name;
  fs::remove(path);
  {
    RecordFile file(path, PlayerRecord::kFileLength);
    for (std::size_t i = 0; i < records.size(); ++i) file.Write(static_cast<long long>(i) + 1, records[i]);
  }
  s.settings.SettingsRecord.EncyclopediaNames[0] = name;
  s.settings.SettingsRecord.CurrentEncyclopedia = 1;
  ASSERT_EQ(LoadCareerSnapshots(s.settings, s.frontPage), "");
}

PlayerRecord EncyclopediaEntry(const char* first, const char* last, int season, int age, int games, int fgm, int threes,
                               int ftm) {
  PlayerRecord r;
  r.FirstName = first;
  r.LastName = last;
  r.SeasonYear = static_cast<std::int16_t>(season);
  r.Age = static_cast<std::uint8_t>(age);
  r.Stats[1].Games = static_cast<std::int16_t>(games);
  r.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(fgm);
  r.Stats[1].ThreesMade = static_cast<std::int16_t>(threes);
  r.Stats[1].FreeThrowsMade = static_cast<std::int16_t>(ftm);
  return r;
}

TEST_F(PlayerCardTest, CareerLineCountsEntriesBornWithinThreeYears) {
  s->league.RulesRecord.DisplayCareerStats = 1;
  // He was born in 1972 (1999 - 27). Three years out counts, four does not; other names never.
  WriteEncyclopedia(*s, {EncyclopediaEntry("Ansel", "Quarrington", 1990, 21, 10, 40, 5, 15),    // 1969: in
                         EncyclopediaEntry("ANSEL", "QUARRINGTON", 2000, 24, 20, 100, 0, 30),  // 1976: out
                         EncyclopediaEntry("Ansel", "Quarrington", 2001, 26, 10, 50, 5, 20),   // 1975: in
                         EncyclopediaEntry("Other", "Quarrington", 1999, 27, 50, 500, 0, 0)});
  CareerLineCache cache;
  // (2 x 90 + 10 + 35) / 20 = 11.25
  EXPECT_EQ(BuildPlayerCard(*s, 2, 3, 3, &cache).career, "Career Avg 11.3");
  // A player without encyclopedia data shows none after him.
  EXPECT_EQ(BuildPlayerCard(*s, 2, 1, 1, &cache).career, "");
  // The line is kept for the game: the file is not read again.
  fs::remove(DataRoot() / "CareerTest.enc");
  EXPECT_EQ(BuildPlayerCard(*s, 2, 3, 3, &cache).career, "Career Avg 11.3");
  // Hidden by the rules.
  s->league.RulesRecord.DisplayCareerStats = 0;
  CareerLineCache fresh;
  EXPECT_EQ(BuildPlayerCard(*s, 2, 3, 3, &fresh).career, "");
}

TEST_F(PlayerCardTest, ALastNameOverFifteenCharactersNeverMatches) {
  s->league.RulesRecord.DisplayCareerStats = 1;
  SidePlayer(*s, 2, 3).LastName = "Quarringtonsmyth";  // 16 characters
  WriteEncyclopedia(*s, {EncyclopediaEntry("Ansel", "Quarringtonsmyth", 1999, 27, 10, 40, 5, 15)});
  CareerLineCache cache;
  EXPECT_EQ(BuildPlayerCard(*s, 2, 3, 3, &cache).career, "");
}

}  // namespace
}  // namespace zo::test
