// The game screen's display models: scoreboard, information tabs, labels and caption, quick
// line-ups and the chat message.
#include <gtest/gtest.h>

#include <string>

#include "data/Cp1252.h"
#include "session/GameAccess.h"
#include "game/GameDisplay.h"
#include "game/plays/MatchupChoices.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// Checks the functions that turn a session into the texts, colours and flags of the game screen,
// without a window. Each test starts from the game built in SetUp, writes to its records, builds a
// model and compares the fields. A model is a snapshot, so it has to be built again after a change
// to the session. Several tests also check that building a model leaves stored settings and
// records alone; only MatchByPositionChosen and ApplyQuickLineup are expected here to write to the
// game.
class GameDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = MakeTestGame();
    // Entry 0 is blank because court positions count from 1 to 5, as do the line-up and matchup
    // arrays used below.
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    // This and the next two fields are the guards of BuildScoreboard. With other values it draws
    // nothing, so the scoreboard tests depend on them being reset here.
    s->game.SimulateToTarget = "NONE";
    s->game.QuickPlayMode = 0;
    s->game.PlayBeingShown = 0;
  }
  // Sides are 1 and 2, so the array is indexed by side directly; the cast only satisfies the
  // unsigned index.
  const ScoreboardSide& Side(const ScoreboardModel& m, int side) { return m.sides[static_cast<std::size_t>(side)]; }
  std::unique_ptr<Session> s;
};

TEST(ScoreboardTexts, GameClock) {
  // The clock counts tenths of a second. Without tenths the text has no single rounding rule: 605
  // goes up to 1:01, while 599 and 95 drop their fraction. The last half second shows :01, so that
  // :00 appears only when the time is really over.
  struct Case {
    int clock;
    const char* tenths;
    const char* plain;
  } cases[] = {{7200, "12:00", "12:00"}, {3070, "5:07", "5:07"}, {605, "1:00", "1:01"}, {599, "59.9", ":59"},
               {95, "09.5", ":09"},      {5, "00.5", ":01"},     {0, "00.0", ":00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreboardClockText(c.clock, true), c.tenths) << c.clock;
    EXPECT_EQ(ScoreboardClockText(c.clock, false), c.plain) << c.clock;
  }
}

TEST(ScoreboardTexts, ShotClockAndBonus) {
  EXPECT_EQ(ShotClockText(240), ":24");
  EXPECT_EQ(ShotClockText(100), ":10");
  // The shot clock drops its tenths, so 9.9 seconds already reads :09.
  EXPECT_EQ(ShotClockText(99), ":09");
  EXPECT_EQ(ShotClockText(0), ":00");
  struct Case {
    // The first limit counts once it is reached, the other two only once they are passed: with 5,
    // 6 and 8 the marks start at 5, 7 and 9 fouls. A limit of 0 is switched off and does not count
    // as reached from the start.
    int l1, l2, l3, fouls;
    const char* mark;
  } cases[] = {
      {5, 0, 0, 4, ""},           {5, 0, 0, 5, " BONUS "},    {5, 0, 0, 12, " BONUS "},
      {7, 10, 0, 6, ""},          {7, 10, 0, 7, " BONUS "},   {7, 10, 0, 10, " BONUS "},
      {7, 10, 0, 11, " BONUS+ "}, {7, 10, 0, 20, " BONUS+ "}, {5, 6, 8, 6, " BONUS "},
      {5, 6, 8, 7, " BONUS+ "},   {5, 6, 8, 8, " BONUS+ "},   {5, 6, 8, 9, " BONUS++ "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BonusText(c.fouls, c.l1, c.l2, c.l3), c.mark) << c.l1 << "," << c.l2 << "," << c.l3 << ": " << c.fouls;
}

TEST_F(GameDisplayTest, ScoreboardSidesAndCentre) {
  RulesRecord& rules = s->league.RulesRecord;
  rules.FoulLimit1 = 5;
  rules.FoulLimit2 = rules.FoulLimit3 = 0;
  rules.DisplayTenths = 1;
  rules.ShotClockSeconds = 24;
  Game& g = s->game;
  g.Side(1).GameScores = 54;
  g.Side(2).GameScores = 61;
  g.Side(1).TimeoutsLeft = 3;
  g.Side(1).TeamFouls = 5;
  // Adds the star behind the foul count and the tip text; the count of 5 itself stays as it is.
  g.Side(1).TwoMinuteFoulFlags = 1;
  g.Side(2).TeamFouls = 4;
  g.OffenseSide = 2;
  g.Period = 5;
  // One tenth under a minute: the clock turns red at 599 and is still in its normal colour at 600,
  // which is checked further down.
  g.GameClock = 599;
  g.ShotClock = 95;
  ScoreboardModel m = BuildScoreboard(*s);
  ASSERT_TRUE(m.drawn);
  EXPECT_EQ(Side(m, 1).points, "54");
  EXPECT_EQ(Side(m, 1).foulsText, "TO: 3    F: 5*");
  EXPECT_EQ(Side(m, 1).foulsTip, " Team Fouls Bumped - End Period Rule ");
  EXPECT_EQ(Side(m, 2).foulsTip, "");
  // The visitor's five fouls put the mark under the home team's points.
  EXPECT_EQ(Side(m, 2).bonus, " BONUS ");
  EXPECT_EQ(Side(m, 1).bonus, "");
  EXPECT_FALSE(Side(m, 1).hasBall);
  EXPECT_TRUE(Side(m, 2).hasBall);
  EXPECT_EQ(m.period, "5");
  EXPECT_EQ(m.clock, "59.9");
  EXPECT_TRUE(m.clockRed);
  EXPECT_EQ(m.shotClock, ":09");
  EXPECT_TRUE(m.shotClockShown);
  g.GameClock = 600;
  g.OffenseSide = 0;
  m = BuildScoreboard(*s);
  EXPECT_FALSE(m.clockRed);
  EXPECT_FALSE(Side(m, 1).hasBall || Side(m, 2).hasBall);
  // Less game time than shot-clock time switches the shot clock off.
  g.GameClock = 90;
  // The shot clock stands at 95, so with 90 left in the game it could no longer run out first.
  EXPECT_FALSE(BuildScoreboard(*s).shotClockShown);
}

TEST_F(GameDisplayTest, ScoreboardGuards) {
  s->game.SimulateToTarget = "END4";
  ScoreboardModel m = BuildScoreboard(*s);
  EXPECT_TRUE(m.zoomNotice);
  EXPECT_FALSE(m.drawn);
  s->game.SimulateToTarget = "NONE";
  // The three guards are not alike: a simulation to a target leaves a notice in place of the
  // scoreboard, while quick play and a play being shown leave neither.
  s->game.QuickPlayMode = 1;
  m = BuildScoreboard(*s);
  EXPECT_FALSE(m.drawn || m.zoomNotice);
  s->game.QuickPlayMode = 0;
  s->game.PlayBeingShown = 1;
  EXPECT_FALSE(BuildScoreboard(*s).drawn);
}

TEST_F(GameDisplayTest, ScoreboardNamesColoursAndFonts) {
  TeamRecord& visitor = SideTeam(*s, 1);
  TeamRecord& home = SideTeam(*s, 2);
  // The single letter after a blank at the end of a name is dropped on the scoreboard, both for
  // the city and for the nickname of the home team.
  visitor.City = "Lakeview C";
  visitor.Nickname = "Herons";
  home.City = "Riverton";
  home.Nickname = "Otters L";
  EXPECT_EQ(ScoreboardTeamName(*s, 1), "Lakeview");
  // Setting 2 mixes the two kinds of name: the visitors appear by city and the home team by
  // nickname. Setting 1 uses the nickname.
  s->settings.SettingsRecord.ScoreboardTeamNames = 2;
  EXPECT_EQ(ScoreboardTeamName(*s, 1), "Lakeview");
  EXPECT_EQ(ScoreboardTeamName(*s, 2), "Otters");
  s->settings.SettingsRecord.ScoreboardTeamNames = 1;
  EXPECT_EQ(ScoreboardTeamName(*s, 1), "Herons");

  // Equal road colours show the home colours reversed, and the team table keeps its own.
  visitor.ForeColor = 0x112233;
  visitor.BackColor = 0x445566;
  // Text and background of the same colour would be unreadable. The model then falls back on the
  // home pair with the two exchanged, so the home background 0x445566 becomes the text colour.
  visitor.AwayForeColor = visitor.AwayBackColor = 0x777777;
  visitor.AccentColor = 0x00AA00;
  s->settings.SettingsRecord.ScoreboardStyle = 0;
  ScoreboardModel m = BuildScoreboard(*s);
  EXPECT_EQ(Side(m, 1).fore, 0x445566);
  EXPECT_EQ(Side(m, 1).back, 0x112233);
  EXPECT_EQ(Side(m, 1).accent, 0x00AA00);
  EXPECT_EQ(Side(m, 1).fontName, "Arial");
  EXPECT_EQ(visitor.AwayForeColor, 0x777777);
  EXPECT_EQ(visitor.AwayBackColor, 0x777777);

  s->settings.SettingsRecord.ScoreboardStyle = 3;
  // Styles 3 and 4 bring their own fonts, and 3 also its own colours in place of the team's.
  m = BuildScoreboard(*s);
  EXPECT_EQ(Side(m, 2).fore, kWhite);
  EXPECT_EQ(Side(m, 2).back, kBlack);
  EXPECT_EQ(Side(m, 2).accent, kWhite);
  EXPECT_EQ(m.clockFontName, "Arial");
  s->settings.SettingsRecord.ScoreboardStyle = 4;
  m = BuildScoreboard(*s);
  EXPECT_EQ(Side(m, 1).fontName, "Terminal");
  EXPECT_EQ(m.clockFontName, "Terminal");
  s->settings.SettingsRecord.ScoreboardStyle = 1;
  // The trailing blank has to go, since the name is used to look up a font. This style takes the
  // font from the team's game plan and leaves the clock's font name empty, as the clock belongs to
  // neither team.
  s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[2])].FontName = "Georgia ";
  m = BuildScoreboard(*s);
  EXPECT_EQ(Side(m, 2).fontName, "Georgia");
  EXPECT_EQ(m.clockFontName, "");
}

TEST_F(GameDisplayTest, PossessionArrowOnlyUnderAlternatingPossession) {
  s->game.PossessionArrow = 2;
  s->league.RulesRecord.TiedBallRule = 0;
  // The arrow is already set to side 2, so this shows that the rule alone hides it.
  EXPECT_FALSE(Side(BuildScoreboard(*s), 2).possessionArrow);
  s->league.RulesRecord.TiedBallRule = 1;
  ScoreboardModel m = BuildScoreboard(*s);
  EXPECT_TRUE(Side(m, 2).possessionArrow);
  EXPECT_FALSE(Side(m, 1).possessionArrow);
  s->game.PossessionArrow = 0;
  m = BuildScoreboard(*s);
  EXPECT_FALSE(Side(m, 1).possessionArrow || Side(m, 2).possessionArrow);
}

TEST_F(GameDisplayTest, JumpBallPhotos) {
  // Capitals in the extension do not matter, but the name in front of it does: a single letter is
  // refused, and so is a leading 0 or underscore, while a leading 1 passes. A png file is refused
  // whatever its name.
  const std::pair<const char*, bool> names[] = {
      {"ab.jpg", true}, {"a.jpg", false}, {"Face.JPG", true}, {"face.png", false}, {"face.jpeg", true},
      {"0face.jpg", false}, {"_face.jpg", false}, {"1face.gif", true}, {"", false}, {"photo.bmp", true}};
  for (const auto& [name, accepted] : names) EXPECT_EQ(JumpBallPhotoNameAccepted(name), accepted) << name;
  // The ratio is height to width, so a height of 850 gives 850 / 1.25 = 680.
  s->league.PhotoAspectRatio = 1.25;
  for (int side = 1; side <= 2; ++side) {
    s->game.Side(side).JumpBallPlayers = 1;
    SidePlayer(*s, side, 1).PhotoFile = "face.jpg ";
  }
  const JumpBallPhoto wide1 = BuildJumpBallPhoto(*s, 1, 400, 16500, 9999);
  const JumpBallPhoto wide2 = BuildJumpBallPhoto(*s, 2, 400, 16500, 9999);
  EXPECT_TRUE(wide1.shown);
  EXPECT_EQ(wide1.height, 850);
  EXPECT_EQ(wide1.width, 680);
  EXPECT_EQ(wide2.height, 820);
  // One twip under 16500 switches both photos to the small heights. The two sides have separate
  // heights at either size, so they are checked apart.
  EXPECT_EQ(BuildJumpBallPhoto(*s, 1, 400, 16499, 9999).height, 610);
  EXPECT_EQ(BuildJumpBallPhoto(*s, 2, 400, 16499, 9999).height, 574);
  SidePlayer(*s, 2, 1).PhotoFile = "";
  EXPECT_FALSE(BuildJumpBallPhoto(*s, 2, 400, 16500, 9999).shown);
}

TEST_F(GameDisplayTest, StatsTab) {
  // Cleared for all 30 slots, because the tab adds up the whole roster and a leftover line of a
  // player on the bench would spoil the sums.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) SidePlayer(*s, side, slot).Stats[2] = StatLine{};
  StatLine& a = SidePlayer(*s, 1, 1).Stats[2];
  a.FieldGoalsMade = 5;
  a.FieldGoalsAttempted = 10;
  a.FreeThrowsMade = 3;
  a.FreeThrowsAttempted = 3;
  // A player off the court still counts.
  SidePlayer(*s, 1, 9).Stats[2].OffensiveRebounds = 2;
  s->league.RulesRecord.ThreePointShot = 1;
  StatsTabModel m = BuildStatsTab(*s);
  EXPECT_EQ(m.rowHeads[1], "Game Statistics");
  EXPECT_EQ(m.rowHeads[9], "Rebounds-Off");
  EXPECT_EQ(m.cells[1][2], "5-10");
  EXPECT_EQ(m.cells[1][3], ".500");
  // A perfect percentage needs the leading 1, whereas .500 is written without a zero.
  EXPECT_EQ(m.cells[1][7], "1.000");
  EXPECT_EQ(m.cells[1][9], "2");
  EXPECT_EQ(m.cells[2][2], "0-0");
  // No attempts must come out as .000 and not as a division by zero.
  EXPECT_EQ(m.cells[2][3], ".000");
  EXPECT_EQ(m.cells[2][4], "0-0");
  EXPECT_EQ(m.cells[1][15], "");
  s->league.RulesRecord.ThreePointShot = 0;
  m = BuildStatsTab(*s);
  for (int side = 1; side <= 2; ++side) {
    // Without the three-point rule both three-point rows show a dash, which keeps them apart from
    // a real 0-0.
    EXPECT_EQ(m.cells[static_cast<std::size_t>(side)][4], "-");
    EXPECT_EQ(m.cells[static_cast<std::size_t>(side)][5], "-");
  }
}

TEST_F(GameDisplayTest, ShownTabFallsBackToTeams) {
  s->settings.SettingsRecord.GameScreenTab = 3;
  EXPECT_EQ(ShownGameScreenTab(*s), 3);
  s->settings.SettingsRecord.GameScreenTab = 7;
  EXPECT_EQ(ShownGameScreenTab(*s), 0);
  // The fallback concerns only what is shown; the stored setting must keep its 7.
  EXPECT_EQ(s->settings.SettingsRecord.GameScreenTab, 7);
}

TEST_F(GameDisplayTest, TeamRatingsScaleToOneToTen) {
  // The scale is 5 + difference / divisor, rounded half to even and held to 1 to 10. So 5 / 2
  // gives 7.5 and shows 8, while 3 / 2 gives 6.5 and shows 6, the same as 1 / 2 with its 5.5.
  struct Case {
    double difference, divisor;
    int shown;
  } cases[] = {{30 - 25, 2, 8}, {29 - 25, 2, 7}, {19 - 18, 2, 6}, {21 - 18, 2, 6},
               {0, 1.5, 5},     {-40, 2, 1},     {40, 2, 10}};
  for (const Case& c : cases) EXPECT_EQ(ScaledRating(c.difference, c.divisor), c.shown) << c.difference;
  GameSide& gs = s->game.Side(1);
  // The offence rating is stored tenfold: 305 is 30.5, and 5 + (30.5 - 25) / 2 = 7.75 shows 8.
  for (const auto& [rating, shown] : {std::pair{300, "8 "}, {290, "7 "}, {305, "8 "}}) {
    gs.TeamOffenseRatings = static_cast<std::int16_t>(rating);
    EXPECT_EQ(BuildTeamsTab(*s, 1).values[0], shown) << rating;
  }
  gs.TeamInsideOffenseRatings = 19;
  gs.TeamFastbreakRatings = 18;
  TeamsTabModel m = BuildTeamsTab(*s, 1);
  EXPECT_EQ(m.values[1], "6 ");
  EXPECT_EQ(m.values[3], "5 ");
  gs.TeamInsideOffenseRatings = 21;
  EXPECT_EQ(BuildTeamsTab(*s, 1).values[1], "6 ");

  TeamRecord& team = SideTeam(*s, 1);
  // A team without games has no average; the points must read 0.0 instead of dividing by zero
  // games.
  team.Wins = team.Losses = 0;
  m = BuildTeamsTab(*s, 1);
  EXPECT_EQ(m.values[9], "0.0 ");
  EXPECT_EQ(m.values[11], "0 ");
  team.Wins = 3;
  team.Losses = 1;
  team.Stats[0] = StatLine{};
  // Points are 2 x 150 + 50 + 10 = 360, since a three already counts as a field goal and adds only
  // one more. Over 3 + 1 games that makes 90.0.
  team.Stats[0].FieldGoalsMade = 150;
  team.Stats[0].FreeThrowsMade = 50;
  team.Stats[0].ThreesMade = 10;
  // Hiding the real numbers blanks the rating at the top, but the scoring average and the record
  // stay visible.
  s->league.RulesRecord.HideRealStats = 1;
  m = BuildTeamsTab(*s, 1);
  EXPECT_EQ(m.heads[5], "Def-FG%");
  EXPECT_EQ(m.values[0], "");
  EXPECT_EQ(m.values[9], "90.0 ");
  EXPECT_EQ(m.values[11], "3 ");
  EXPECT_EQ(m.values[12], "1 ");
}

TEST_F(GameDisplayTest, PlayersTabFollowsTheBall) {
  PlayerRecord& p = SidePlayer(*s, 1, OnCourt(*s, 1, 1));
  p.ShortName = " Baker ";
  // Above the scale on purpose: the tab shows 10, which also keeps the column to its width.
  p.OutsideRating = 12;
  p.InsideRating = 7;
  p.DriveRating = 3;
  p.ThreeRating = 10;
  p.DefenseOutsideRating = 4;
  p.DefenseInsideRating = 5;
  p.ForceTurnoverRating = 6;
  s->game.OffenseSide = 1;
  s->game.DefenseSide = 2;
  PlayersTabModel m = BuildPlayersTab(*s, 1);
  EXPECT_EQ(m.ratingHead, " Out  In  Dr  3");
  EXPECT_EQ(m.rows[1][0], "PG");
  EXPECT_EQ(m.rows[1][1], "Baker");
  EXPECT_EQ(m.rows[1][2], "  10   7   3 10");
  // The same player appears with his defensive ratings once the other side has the ball, so the
  // headings and the row have to change together.
  s->game.OffenseSide = 2;
  s->game.DefenseSide = 1;
  m = BuildPlayersTab(*s, 1);
  EXPECT_EQ(m.ratingHead, " Out  In  To");
  EXPECT_EQ(m.rows[1][2], "   4   5   6");
  s->league.RulesRecord.HideRealStats = 1;
  EXPECT_EQ(BuildPlayersTab(*s, 1).rows[1][2], "");
}

TEST_F(GameDisplayTest, MatchupsMarkSwitchesAndShowZonesByPosition) {
  Game& g = s->game;
  g.GameState = "DEFENSE";
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.Side(2).CoachTypes = "H";
  g.Side(1).NarrationTeamNames = "Lakeview";
  g.Side(2).NarrationTeamNames = "Riverton";
  for (int p = 1; p <= 5; ++p) {
    SidePlayer(*s, 2, OnCourt(*s, 2, p)).ShortName = "D" + std::to_string(p);
    SidePlayer(*s, 2, OnCourt(*s, 2, p)).DefenseOutsideRating = static_cast<std::uint8_t>(p);
    SidePlayer(*s, 2, OnCourt(*s, 2, p)).DefenseInsideRating = static_cast<std::uint8_t>(p + 1);
    SidePlayer(*s, 1, OnCourt(*s, 1, p)).ShortName = "O" + std::to_string(p);
  }
  // Indexed by the attacker's position, with the defender's position as the value: defender 3
  // takes attacker 1 and defender 1 takes attacker 3. Entry 0 is unused.
  g.Side(2).DefensiveMatchups = {0, 3, 2, 1, 4, 5};
  g.Side(2).DefenseTypes = 0;
  MatchTabModel m = BuildMatchTab(*s);
  EXPECT_EQ(m.side, 2);
  EXPECT_TRUE(m.frameShown);
  EXPECT_EQ(m.offenseTeam, "Lakeview");
  EXPECT_EQ(m.offense[1], "PG O1");
  // The star marks a defender who is not on the man of his own position. The two numbers are his
  // outside and inside ratings, set above to p and p + 1.
  EXPECT_EQ(m.defense[1], "*SF D3 3/4");
  EXPECT_EQ(m.defense[2], "SG D2 2/3");
  EXPECT_EQ(m.defense[5], " C D5 5/6");
  EXPECT_TRUE(m.listEnabled);
  // A zone shows by-position matchups and leaves the side's own as they were.
  g.Side(2).DefenseTypes = 2;
  m = BuildMatchTab(*s);
  EXPECT_EQ(m.defense[1], "PG D1 1/2");
  EXPECT_FALSE(m.listEnabled);
  EXPECT_FALSE(m.suggestEnabled);
  EXPECT_TRUE(m.byPositionEnabled);
  // The zone's order is made up for display only. If it were written back, the coach's own
  // matchups would be lost on the return to man-to-man.
  EXPECT_EQ(g.Side(2).DefensiveMatchups[1], 3);
  // The defense call disables every control; hidden ratings show names only.
  g.Side(2).DefenseTypes = 0;
  g.GameState = "DEFENSE-CALL";
  s->league.RulesRecord.HideRealStats = 1;
  m = BuildMatchTab(*s);
  EXPECT_FALSE(m.listEnabled || m.byPositionEnabled || m.suggestEnabled || m.computerCheckShown);
  EXPECT_EQ(m.defense[1], "*SF D3");
  // A computer side shows "Not Available"; an empty attacker's position stands alone.
  g.Side(2).CoachTypes = "C";
  // 0 means nobody is on the court at this position, so the row has to do without a player record.
  g.Side(1).OnCourtLineups[4] = 0;
  m = BuildMatchTab(*s);
  EXPECT_FALSE(m.frameShown);
  EXPECT_EQ(m.offense[4], "PF");
}

TEST_F(GameDisplayTest, MatchByPositionSetsTheShownSide) {
  Game& g = s->game;
  g.GameState = "DEFENSE";
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.Side(2).DefensiveMatchups = {0, 3, 2, 1, 4, 5};
  g.Side(1).DefensiveMatchups = {0, 2, 1, 3, 4, 5};
  // The side is passed in, and only that side's matchups are reset; the check on side 1 shows that
  // its exchanged pair survives.
  MatchByPositionChosen(*s, MatchupSide(*s));
  EXPECT_EQ(g.Side(2).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(g.Side(1).DefensiveMatchups[1], 2);
}

TEST_F(GameDisplayTest, MatchSideByState) {
  Game& g = s->game;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  // The side depends on the state and not simply on who defends: OFFENSE gives the side with the
  // ball, FREETHROW-WAIT the defenders, and a number behind JUMPBALL names the side itself.
  const std::pair<const char*, int> cases[] = {{"OFFENSE", 2}, {"JUMPBALL", 2},   {"FREETHROW-WAIT", 1},
                                               {"JUMPBALL-1", 1}, {"JUMPBALL-2", 2}, {"GAMEOVER", 1}};
  for (const auto& [state, side] : cases) {
    g.GameState = state;
    EXPECT_EQ(MatchSide(*s), side) << state;
  }
  g.InternetHost = true;
  // The state is still GAMEOVER, which has just given side 1; in a hosted game the local side
  // takes precedence over it.
  g.LocalSide = 2;
  EXPECT_EQ(MatchSide(*s), 2);
}

TEST_F(GameDisplayTest, LabelsAndNotices) {
  Game& g = s->game;
  s->settings.SettingsRecord.DisplayTeamPace = 1;
  SideTeam(*s, 1).City = "Riverton";
  g.Side(1).OffensePaces = 3;
  PaceLabel pace = BuildPaceLabel(*s, 1);
  EXPECT_TRUE(pace.shown);
  EXPECT_EQ(pace.tip, " Riverton Pace: Fast");
  // Pace 2 is not worth a label, yet 6 is shown with the text Normal, so the text alone does not
  // tell whether the label appears.
  g.Side(1).OffensePaces = 2;
  EXPECT_FALSE(BuildPaceLabel(*s, 1).shown);
  g.Side(1).OffensePaces = 6;
  EXPECT_EQ(BuildPaceLabel(*s, 1).text, "Normal");
  s->settings.SettingsRecord.DisplayTeamPace = 0;
  EXPECT_FALSE(BuildPaceLabel(*s, 1).shown);

  g.OffenseSide = 1;
  g.GameState = "OFFENSE";
  g.InboundSpot = 0;
  EXPECT_FALSE(BuildDeadBallNotice(*s).shown);
  g.GameState = "FREETHROW-WAIT";
  DeadBallNotice n = BuildDeadBallNotice(*s);
  EXPECT_TRUE(n.shown);
  EXPECT_EQ(n.caption, "       Dead Ball       ");
  SideTeam(*s, 1).Abbreviation = "RVT";
  // The long description of spot 4 goes with the short team name, while the shorter one of spot 2
  // leaves room for the full name.
  g.InboundSpot = 4;
  EXPECT_EQ(BuildDeadBallNotice(*s).caption, "  RVT Inbounding: Backcourt (Baseline)  ");
  g.Side(1).NarrationTeamNames = "Riverton";
  g.InboundSpot = 2;
  EXPECT_EQ(BuildDeadBallNotice(*s).caption, "  Riverton Inbounding: Side Court  ");

  EXPECT_EQ(DefenseCaption(0, 2), " Defense:  Man (H-Press) ");
  EXPECT_EQ(DefenseCaption(3, 0), " Defense:  3-2 Zone ");
  g.Side(2).DefenseTypes = 2;
  s->league.RulesRecord.ZoneLegal = 0;
  EXPECT_EQ(ShownDefenseType(*s, 2), 0);
  // An illegal zone is shown as man-to-man but stays stored, so it returns as soon as the rule
  // allows it again.
  EXPECT_EQ(g.Side(2).DefenseTypes, 2);
  s->league.RulesRecord.ZoneLegal = 1;
  EXPECT_EQ(ShownDefenseType(*s, 2), 2);
}

TEST_F(GameDisplayTest, TheDefenseLabelsCaptionCornerAndColours) {
  Game& g = s->game;
  s->league.RulesRecord.ZoneLegal = 1;
  g.Side(1).DefenseTypes = 2;
  g.Side(1).DefensePressures = 4;
  g.Side(2).DefenseTypes = 0;
  g.Side(2).DefensePressures = 0;
  // The corner depends on both columns: bottom right needs the full court and the visitors on
  // defence, and the other three combinations stay at the left.
  struct Case {
    int court, defense;
    const char* caption;
    bool bottomRight;
  } cases[] = {
      {1, 1, " Defense:  2-3 Zone (F-Press) ", true},  // full court, visitors defend: bottom right
      {1, 2, " Defense:  Man ", false},
      {0, 1, " Defense:  2-3 Zone (F-Press) ", false},  // the half court: always bottom left
      {0, 2, " Defense:  Man ", false},
  };
  for (const Case& c : cases) {
    s->settings.SettingsRecord.CourtSize = static_cast<std::uint8_t>(c.court);
    g.DefenseSide = static_cast<std::int16_t>(c.defense);
    g.GameState = "OFFENSE";
    const DefenseLabelView v = BuildDefenseLabel(*s);
    EXPECT_TRUE(v.shown);
    EXPECT_EQ(v.caption, c.caption) << c.court << " " << c.defense;
    EXPECT_EQ(v.bottomRight, c.bottomRight) << c.court << " " << c.defense;
    // The colours are compared with those of the same side's pace label, so the two labels of a
    // team cannot drift apart.
    EXPECT_EQ(v.colors.fore, BuildPaceLabel(*s, c.defense).colors.fore);
    EXPECT_EQ(v.colors.back, BuildPaceLabel(*s, c.defense).colors.back);
    EXPECT_FALSE(v.keepCaption);
  }
  g.GameState = "FREETHROW";
  EXPECT_TRUE(BuildDefenseLabel(*s).keepCaption) << "a free throw keeps the label as it stood";
  // The state is still FREETHROW, so this also shows that the end of the game outweighs keeping
  // the label.
  g.GameOver = true;
  EXPECT_FALSE(BuildDefenseLabel(*s).shown);
}

TEST_F(GameDisplayTest, MenuMarks) {
  SettingsRecord& st = s->settings.SettingsRecord;
  st.CourtSize = 0;
  st.BallMovement = 1;
  st.VideoChalkboard = 0;
  // Set to the opposite of the next field, to prove that the photo mark comes from
  // UniformInsteadOfPhoto and not from this one.
  st.MenuUniformInsteadOfPhoto = 0;
  st.UniformInsteadOfPhoto = 1;
  st.PlayerFontHalfCourt = 3;
  // A game of two halves has no third or fourth period to zoom to.
  s->league.RulesRecord.PeriodsPerGame = 2;
  MenuMarks m = BuildMenuMarks(*s);
  EXPECT_EQ(m.courtSwitchCaption, "Switch To Full Court");
  EXPECT_EQ(m.animationCaption, "Ball Movement");
  EXPECT_TRUE(m.animationChecked);
  EXPECT_FALSE(m.fullCourtIconsEnabled);
  EXPECT_TRUE(m.uniformInsteadOfPhoto);
  EXPECT_EQ(m.iconSize, 3);
  EXPECT_FALSE(m.laterPeriodZoomsEnabled);
  // Runs through the whole menu: items 2, 3 and 10 to 16 depend on the later periods and are off
  // in a game of halves, the others stay on.
  for (int item = 0; item <= 16; ++item)
    EXPECT_EQ(ZoomItemEnabled(m, item), item < 2 || (item >= 4 && item <= 9)) << item;
  // Switching courts changes the source of three marks at once. The animation entry now follows
  // VideoChalkboard, which is 0, though BallMovement is still 1, and the icon size comes from the
  // full court's own font setting.
  st.CourtSize = 1;
  st.PlayerFontFullCourt = 1;
  s->league.RulesRecord.PeriodsPerGame = 4;
  m = BuildMenuMarks(*s);
  EXPECT_EQ(m.courtSwitchCaption, "Switch To Half Court");
  EXPECT_EQ(m.animationCaption, "Video Chalkboard");
  EXPECT_FALSE(m.animationChecked);
  EXPECT_TRUE(m.fullCourtIconsEnabled);
  EXPECT_EQ(m.iconSize, 1);
  EXPECT_TRUE(m.laterPeriodZoomsEnabled);
  EXPECT_TRUE(ZoomItemEnabled(m, 16));
}

TEST_F(GameDisplayTest, WindowCaptionAndSeries) {
  Game& g = s->game;
  // Months are counted from September as 1, which makes 3 November.
  g.SeasonMonth = 3;  // November
  g.GameDay = 3;
  g.GameYear = 2024;
  g.Side(1).NarrationTeamNames = "Lakeview";
  g.Side(2).NarrationTeamNames = "Riverton";
  TeamRecord& visitor = SideTeam(*s, 1);
  TeamRecord& home = SideTeam(*s, 2);
  visitor.Wins = 4;
  visitor.Losses = 2;
  home.Wins = 1;
  home.Losses = 5;
  home.ArenaName = "Otter Arena   ";
  home.City = "Riverton";
  const std::string ten(10, ' ');
  EXPECT_EQ(GameWindowCaption(*s),
            "November 3, 2024      Lakeview (4-2) vs Riverton (1-5)" + ten + "Otter Arena" + ten);
  g.NeutralCourt = true;
  EXPECT_TRUE(GameWindowCaption(*s).ends_with("(1-5)" + ten + "Neutral Court" + ten));
  g.NeutralCourt = false;

  // A playoff game with no series: no prefix, no standing, no records.
  g.PlayoffGame = true;
  League& league = s->league;
  // Series 0 means the game belongs to none. The caption then drops the win-loss records, as for
  // every playoff game, but also leaves out the prefix and the standing.
  league.PlayoffSeries = 0;
  EXPECT_EQ(GameWindowCaption(*s), "November 3, 2024      Lakeview vs Riverton" + ten + "Otter Arena" + ten);
  league.PlayoffBracket = 1;
  league.PlayoffSeries = 2;
  league.PlayoffRound = 1;
  league.Playoffs.WinsNeeded[1] = 4;
  // Ties the series' home team to the side now playing at home, so HomeWins belong to Riverton and
  // RoadWins to Lakeview.
  league.Playoffs.HomeTeams[1][2] = static_cast<std::int16_t>(s->SideTeams[2]);
  // Sets the wins, checks the prefix and returns what follows the last run of ten blanks, which is
  // the standing. It only works while there is a standing to show; otherwise the rest would be
  // empty.
  const auto standing = [&](int road, int homeWins) {
    league.Playoffs.RoadWins[1][2] = static_cast<std::uint8_t>(road);
    league.Playoffs.HomeWins[1][2] = static_cast<std::uint8_t>(homeWins);
    const std::string caption = GameWindowCaption(*s);
    EXPECT_TRUE(caption.starts_with("Playoff Game            November")) << caption;
    return caption.substr(caption.rfind(ten) + 10);
  };
  EXPECT_EQ(standing(0, 0), "Game One");
  EXPECT_EQ(standing(1, 1), "Series tied at one");
  // One win each is spelled out, two are written as a figure.
  EXPECT_EQ(standing(2, 2), "Series tied at 2");
  EXPECT_EQ(standing(1, 3), "Riverton leads the series 3 to 1");
  // A series decided by a single game has no standing, so the caption ends with the blanks behind
  // the arena name.
  league.Playoffs.WinsNeeded[1] = 1;
  EXPECT_TRUE(GameWindowCaption(*s).ends_with("Otter Arena" + ten));
}

TEST_F(GameDisplayTest, QuickLineups) {
  const int side = 1;
  for (int slot = 1; slot <= 30; ++slot) {
    PlayerRecord& p = SidePlayer(*s, side, slot);
    // Every slot is cleared first, so that only the players named below can be chosen and
    // positions without one come out as 0.
    p.DepthChart = {};
    p.SpecialLineups = {};
    p.Stats[2].PersonalFouls = 0;
  }
  // Two players share the highest depth at the point: the lower slot goes on.
  SidePlayer(*s, side, 7).DepthChart[0] = 9;
  SidePlayer(*s, side, 4).DepthChart[0] = 9;
  SidePlayer(*s, side, 2).DepthChart[0] = 3;
  // The best centre has fouled out.
  s->league.RulesRecord.FoulOutLimit = 6;
  SidePlayer(*s, side, 5).DepthChart[4] = 8;
  SidePlayer(*s, side, 5).Stats[2].PersonalFouls = 6;
  SidePlayer(*s, side, 9).DepthChart[4] = 2;
  // The highest at two positions plays both.
  SidePlayer(*s, side, 3).DepthChart[1] = 5;
  SidePlayer(*s, side, 3).DepthChart[2] = 5;
  // Read by position: slot 4 beats slot 7 at the point because the depths are equal, slot 3 plays
  // both positions 2 and 3, nobody is listed for position 4, and slot 9 replaces the centre with
  // six fouls. The depth chart counts from 0, the result from 1.
  EXPECT_EQ(QuickLineup(*s, side, 0), (std::array<std::int16_t, 6>{0, 4, 3, 3, 0, 9}));
  // A limit of 0 means nobody can foul out, so the centre with six fouls is available again.
  s->league.RulesRecord.FoulOutLimit = 0;
  EXPECT_EQ(QuickLineup(*s, side, 0)[5], 5);

  // A special line-up naming two for one position keeps the later slot.
  SidePlayer(*s, side, 2).SpecialLineups[2] = 3;
  // The opposite of the depth chart, where the lower slot wins a tie: here a later slot overwrites
  // an earlier one. Line-up 3 reads entry 2, since these entries count from 0.
  SidePlayer(*s, side, 8).SpecialLineups[2] = 3;
  SidePlayer(*s, side, 6).SpecialLineups[2] = 1;
  // He is the only one named for position 1 and he is inactive, so that position has to stay empty
  // in the line-up.
  SidePlayer(*s, side, 6).InactiveStatus = 99;
  SidePlayer(*s, side, 10).SpecialLineups[2] = 7;  // not a court position
  EXPECT_EQ(QuickLineup(*s, side, 3), (std::array<std::int16_t, 6>{0, 0, 0, 8, 0, 0}));
  ApplyQuickLineup(*s, side, 3);
  // Applying the line-up also writes the zeros, so a position without a named player is emptied
  // and does not keep the man who stood there.
  EXPECT_EQ(s->game.Side(side).OnCourtLineups, (std::array<std::int16_t, 6>{0, 0, 0, 8, 0, 0}));
  EXPECT_EQ(InactiveFlag(*s, side, 6), 1);
  EXPECT_EQ(QuickLineupCaption(3), "Three Point Lineup");

  s->game.PromptedSide = 1;
  s->game.ManualEntryMode = 1;
  // With manual entry the side asked for is taken as given; in a normal game the side being
  // prompted replaces it.
  EXPECT_EQ(QuickLineupSide(*s, 2), 2);
  s->game.ManualEntryMode = 0;
  EXPECT_EQ(QuickLineupSide(*s, 2), 1);
}

TEST_F(GameDisplayTest, ChatMessageIsEightyFiveCharacters) {
  SideTeam(*s, 1).Abbreviation = "RIV";
  s->game.LocalSide = 1;
  // Longer than the 61 characters that fit: 4 for CHAT, 16 blanks, 4 for the name with its bracket
  // and 61 of text make 85.
  const std::string typed(70, 'x');
  ChatLine chat = BuildChatLine(*s, typed + "   ");
  EXPECT_EQ(chat.listLine, "RIV>" + typed);  // the local list keeps it whole
  EXPECT_EQ(chat.message, "CHAT" + std::string(16, ' ') + "RIV>" + std::string(61, 'x'));
  // Nothing typed still gives a full message, padded with blanks, because the length has to be the
  // same each time.
  chat = BuildChatLine(*s, "");
  EXPECT_EQ(chat.message, "CHAT" + std::string(16, ' ') + "RIV>" + std::string(61, ' '));
  // Letters outside ASCII count one character each on the wire.
  chat = BuildChatLine(*s, std::string(30, ' ') + "\xC3\xA9t\xC3\xA9");
  // Measured after conversion, because each accented letter takes two bytes in UTF-8 and the
  // string itself is 87 bytes long. Cutting or padding by bytes would leave the converted message
  // two characters short.
  EXPECT_EQ(Utf8ToCp1252(chat.message).size(), 85u);
  EXPECT_EQ(chat.message.substr(20, 4), "RIV>");
}

}  // namespace
}  // namespace zo::test
