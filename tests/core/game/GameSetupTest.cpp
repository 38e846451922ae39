// The game teams window's controller: team lists, roster panels, scenario fields, Play's
// refusals and starts, games played at once, and teams taken from another league folder.
#include "game/setup/GameSetup.h"

#include <gtest/gtest.h>

#include <functional>

#include "session/Session.h"
#include "rosters/GameSides.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "rosters/TeamSave.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"

namespace zo::test {
namespace {

// Play's questions answered by the test: refusals are kept, the preferences step sets the
// coaches.
struct ScriptedPrompts : GameSetupPrompts {
  // The SetupFixture constructor points this at its own session before a test can call Play.
  // ShowGamePreferences dereferences it with no check for null.
  Session* s = nullptr;
  std::vector<std::string> told;
  // The first letter goes to side 1, the visitor, and the second to side 2, the home team: "HC"
  // gives the visitor "H" and the home side "C". The tests treat "C" as a computer coach.
  std::string coaches = "HC";
  int preferencesShown = 0;
  // Runs after the coaches are set and while Play is still under way, so a test can look at state
  // that Play puts back before it returns. Left empty, it is skipped.
  std::function<void()> duringPreferences;
  void Tell(const std::string& text) override { told.push_back(text); }
  void ShowGamePreferences() override {
    ++preferencesShown;
    ChooseCoaches(*s, coaches.substr(0, 1), coaches.substr(1, 1));
    if (duringPreferences) duringPreferences();
  }
};

// A headless league with the setup window already loaded and activated. The members are
// initialised in the order declared: s refers into games, and setup is built on s, so neither can
// be moved above what it uses.
struct SetupFixture {
  HeadlessGames games{TestLeagueOptions{}};
  Session& s = games.session();
  GameSetup setup{s};
  ScriptedPrompts prompts;

  // The game fields are written before Load and Activate because activation takes its caption and
  // scenario fields from them. A test that changes rules, mode or date afterwards has to call
  // Activate again to see the change.
  explicit SetupFixture(const char* mode = "E", int scenario = 0) {
    s.game.GameMode = mode;
    s.game.ScenarioGame = static_cast<std::int16_t>(scenario);
    // No date is kept from any earlier game. The tests of the October 1 default and of the missing
    // league date start from these zeros.
    s.game.GameDay = s.game.SeasonMonth = s.game.GameYear = 0;
    s.SideTeams = {};
    prompts.s = &s;
    setup.Load();
    setup.Activate();
  }
  // Gives the line as ClickTeam expects it, counted from 1. A team that isn't listed gives 0,
  // which ClickTeam takes as a click on no line, so that side ends up without a team.
  int LineOf(int side, int team) const {
    const auto& list = setup.TeamList(side);
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].team == team) return static_cast<int>(i) + 1;
    return 0;
  }
  // Looks up each line just before its click, since the two sides have lists of their own and the
  // same team can stand on different lines.
  void Choose(int visitor, int home) {
    setup.ClickTeam(1, LineOf(1, visitor));
    setup.ClickTeam(2, LineOf(2, home));
  }
  // Turns an index from 0 into one of the league's team numbers. An index past the list throws
  // from at() instead of reading a wrong number.
  int Team(int i) const { return games.league().teams.at(static_cast<std::size_t>(i)); }
};

// The measure is minutes divided by games plus one, and players from 5 to 55 are listed, highest
// first. Four of the seven players pass, so the panel has three heading lines and four player
// lines, seven in all.
TEST(GameSetup, RosterPanelGroupsPlayersByRealMinutesPerGamePlusOne) {
  Session s;
  s.league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  RosterBlock& block = s.Rosters[1];
  // Fills the first stats line, Stats[0], and leaves Stats[1] alone. Position 5 is the index of
  // "C" in the abbreviations set above.
  auto put = [&](int slot, int team, const char* first, const char* last, int games, int minutes) {
    PlayerRecord& p = block[slot];
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = first;
    p.LastName = last;
    p.PrimaryPosition = 5;
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
  };
  put(1, 4, "Nine", "Measure", 10, 99);    // 99 / 11 = 9
  put(2, 4, "Sixty", "Left Out", 0, 60);   // 60 / 1 = 60: above 55
  put(3, 4, "Four", "Left Out", 10, 54);   // 4: below 5
  put(4, 4, "Top", "Man", 10, 330);        // 30
  put(5, 9, "Other", "Team", 10, 330);     // another team's player in the block
  put(6, 4, "Also", "Nine", 9, 90);        // 9, after slot 1
  put(7, 4, "Fifty", "Five", 1, 111);      // 55: still listed
  PlayerRecord& top = block[4];
  // The averages divide by the 10 games, not by 11 as the grouping does: 55 rebounds give 5.5.
  // Points are 80 x 2 + 10 + 25 = 195, so 19.5; a three already counts among the field goals and
  // adds one point more.
  top.Stats[0].Rebounds = 55;
  top.Stats[0].Assists = 20;
  top.Stats[0].Steals = 3;
  top.Stats[0].Blocks = 0;
  top.Stats[0].FieldGoalsMade = 80;
  top.Stats[0].ThreesMade = 10;
  top.Stats[0].FreeThrowsMade = 25;
  top.Stats[1].Games = 0;  // replay line: no games yet, divided by 1
  top.Stats[1].Rebounds = 7;

  const std::vector<std::string> lines = RosterPanelLines(s, 1, 4, true);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[2], std::string(28, ' ') + "Reb   Ast    St    Bk   Avg");
  // Thirteen characters cover the position column and the first eight letters of the name. At 111
  // / 2 = 55 this player leads the list, ahead of Top Man's 30.
  EXPECT_EQ(lines[3].substr(0, 13), "  C  Fifty Fi");
  EXPECT_EQ(lines[4], "  C  Top Man                5.5   2.0   0.3   0.0  19.5");
  // Both players on these last two lines measure 9, so they share a group and keep the order of
  // their slots, 1 before 6.
  EXPECT_NE(lines[5].find("Nine Measure"), std::string::npos);
  EXPECT_NE(lines[6].find("Also Nine"), std::string::npos);
  // A league game shows the replay season's line.
  const std::vector<std::string> replay = RosterPanelLines(s, 1, 4, false);
  EXPECT_EQ(replay[4], "  C  Top Man                7.0   0.0   0.0   0.0   0.0");
}

// The record starts without wins or losses, so the first check shows that no "(0-0)" is added. The
// blanks around the city are trimmed, and the last check shows that the flag alone can hide a
// record that exists.
TEST(GameSetup, TeamCaptionShowsTheRecordOnlyInPlayedLeagueGames) {
  TeamRecord t;
  t.SeasonYear = 1996;
  t.City = "  Chicago   ";
  EXPECT_EQ(TeamCaption(t, true), "1996 Chicago");
  t.Wins = 12;
  t.Losses = 3;
  EXPECT_EQ(TeamCaption(t, true), "1996 Chicago  (12-3)");
  EXPECT_EQ(TeamCaption(t, false), "1996 Chicago");
}

TEST(GameSetup, ActivationFillsScenarioFieldsAndCaptionFromTheRules) {
  SetupFixture f("E", 1);
  // The fixture has already activated the window under the league's own rules, so the new values
  // show up only after the Activate below.
  f.s.league.RulesRecord.PeriodsPerGame = 4;
  f.s.league.RulesRecord.MinutesPerPeriod = 12;
  f.setup.Activate();
  EXPECT_EQ(f.setup.Caption(), "Choose teams for a scenario game.");
  EXPECT_TRUE(f.setup.ScenarioVisible());
  EXPECT_FALSE(f.setup.LeagueGameCover());
  // The list holds the four regular periods and one overtime, which is why its last entry is
  // period 5.
  ASSERT_EQ(f.setup.PeriodList().size(), 5u);
  EXPECT_EQ(f.setup.PeriodList().back(), "Period: 5");
  EXPECT_EQ(f.setup.MinutesText(), "12");
  // With no teams chosen the two possession entries use plain side names. Once teams are clicked,
  // the same entries carry the team captions.
  EXPECT_EQ(f.setup.SituationList(), (std::vector<std::string>{"Jump Ball", "Visitor Possession", "Home Possession"}));
  EXPECT_EQ(f.setup.CalendarYear(), f.s.league.TeamTable[1].SeasonYear);
  EXPECT_EQ(f.s.game.Side(1).CoachTypes, "H");

  // The same window goes on to a league game and then an exhibition without another Load, so the
  // caption and the two visibility flags must be worked out afresh at each activation.
  f.s.game.GameMode = "L";
  f.s.game.ScenarioGame = 0;
  f.setup.Activate();
  EXPECT_EQ(f.setup.Caption(), "Choose teams for an unscheduled league game.");
  EXPECT_TRUE(f.setup.LeagueGameCover());
  EXPECT_FALSE(f.setup.ScenarioVisible());
  f.s.game.GameMode = "E";
  f.setup.Activate();
  EXPECT_EQ(f.setup.Caption(), "Choose teams for an exhibition game.");
}

TEST(GameSetup, ScenarioFieldsClampAsTheyAreTyped) {
  SetupFixture f("E", 1);
  f.s.league.RulesRecord.MinutesPerPeriod = 12;
  struct Case {
    const char* typed;
    const char* minutes;
  };
  // With 12-minute periods, "13" comes down to 12 and "-3" goes up to 0. Text without a leading
  // number counts as 0 and is replaced, while "5a" reads as 5, is in range and stays as typed.
  for (const Case& c : {Case{"13", "12"}, Case{"0", "0"}, Case{"-3", "0"}, Case{"x", "0"}, Case{"7", "7"},
                        Case{"12", "12"}, Case{"5a", "5a"}}) {
    f.setup.SetMinutesText(c.typed);
    EXPECT_EQ(f.setup.MinutesText(), c.minutes) << c.typed;
  }
  // The minutes must be below the full period before seconds are tried. At 12 of 12 the seconds
  // would be forced to 0, and the 59 and 30 expected below could not come out.
  f.setup.SetMinutesText("7");
  for (const Case& c : {Case{"60", "59"}, Case{"-1", "0"}, Case{"59", "59"}, Case{"30", "30"}}) {
    // The loop reuses the Case type, so the field named minutes holds the seconds expected here.
    f.setup.SetSecondsText(c.typed);
    EXPECT_EQ(f.setup.SecondsText(), c.minutes) << c.typed;
  }
  // Minutes raised to the period length keep the seconds typed; editing them then forces 0.
  f.setup.SetMinutesText("12");
  EXPECT_EQ(f.setup.SecondsText(), "30");
  f.setup.SetSecondsText("45");
  EXPECT_EQ(f.setup.SecondsText(), "0");
  // Points are raised to 0 from below, but 101 passes unchanged, so the seconds' limit of 59 has
  // no counterpart at that size.
  f.setup.SetPointsText(1, "-5");
  EXPECT_EQ(f.setup.PointsText(1), "0");
  f.setup.SetPointsText(2, "101");
  EXPECT_EQ(f.setup.PointsText(2), "101");
  // Reading skips the leading blank and stops at the first character that is not a digit.
  EXPECT_EQ(ScenarioFieldValue(" 42abc"), 42);
}

TEST(GameSetup, PlayRefusesMissingTeamsSameLeagueTeamAndMissingLeagueDate) {
  {
    SetupFixture f("E");
    // Just the visitor is picked; the home side is still 0 from the fixture, which is enough for a
    // refusal.
    f.setup.ClickTeam(1, f.LineOf(1, f.Team(0)));
    EXPECT_EQ(f.setup.Play(f.prompts), PlayOutcome::Refused);
    EXPECT_EQ(f.prompts.told, std::vector<std::string>{kTwoTeamsMessage});
    // Teams are checked before the preferences step, so a refused start does not ask for coaches
    // or change them.
    EXPECT_EQ(f.prompts.preferencesShown, 0);
    // A click on no line clears the side's team.
    f.setup.ClickTeam(2, f.LineOf(2, f.Team(1)));
    f.setup.ClickTeam(2, 0);
    EXPECT_EQ(f.s.SideTeams[2], 0);
  }
  {
    SetupFixture f("L");
    // Two different teams leave the missing date as the sole reason to refuse.
    f.Choose(f.Team(0), f.Team(1));
    EXPECT_EQ(f.setup.Play(f.prompts), PlayOutcome::Refused);
    EXPECT_EQ(f.prompts.told, std::vector<std::string>{kNoDateMessage});
    f.setup.ClickDate(2011, 1, 15);
    // Season months count from September as 1, so January is 5, October is 2 and August is 12.
    EXPECT_EQ(f.s.game.SeasonMonth, 5);
    f.Choose(f.Team(0), f.Team(0));
    EXPECT_EQ(f.setup.Play(f.prompts), PlayOutcome::Refused);
    // The message about the date is still first in the list, so the newest one is checked at the
    // end.
    EXPECT_EQ(f.prompts.told.back(), kTwoDifferentTeamsMessage);
  }
  {
    // An exhibition takes the same team on both sides.
    SetupFixture f("E");
    f.Choose(f.Team(0), f.Team(0));
    EXPECT_EQ(f.setup.Play(f.prompts), PlayOutcome::GameScreen);
    EXPECT_TRUE(f.prompts.told.empty());
    // The window opened again with nothing picked: the last pair is not played again.
    f.setup.Cancel();
    f.setup.Activate();
    EXPECT_EQ(f.s.SideTeams[1], 0);
    EXPECT_EQ(f.s.SideTeams[2], 0);
    EXPECT_EQ(f.setup.Play(f.prompts), PlayOutcome::Refused);
    EXPECT_EQ(f.prompts.told, std::vector<std::string>{kTwoTeamsMessage});
  }
}

TEST(GameSetup, ExhibitionWithoutADateIsPlayedOnOctoberFirst) {
  SetupFixture f("E");
  // The year comes from the calendar although no day was clicked; the default supplies just the
  // month and the day.
  f.setup.SetCalendarYear(1999);
  f.Choose(f.Team(0), f.Team(1));
  ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::GameScreen);
  const Game& g = f.s.game;
  EXPECT_EQ(g.SeasonMonth, 2);
  EXPECT_EQ(g.GameMonth, 10);
  EXPECT_EQ(g.GameDay, 1);
  EXPECT_EQ(g.GameYear, 1999);
  EXPECT_EQ(g.GameRunning, 1);
  EXPECT_TRUE(g.GameSessionOpen);
  EXPECT_FALSE(g.CrossFolderExhibition);
  // A start that goes through shows the preferences exactly once.
  EXPECT_EQ(f.prompts.preferencesShown, 1);
  // A date clicked earlier is kept.
  SetupFixture dated("E");
  dated.setup.ClickDate(2010, 12, 25);
  dated.Choose(dated.Team(0), dated.Team(1));
  ASSERT_EQ(dated.setup.Play(dated.prompts), PlayOutcome::GameScreen);
  EXPECT_EQ(dated.s.game.GameMonth, 12);
  EXPECT_EQ(dated.s.game.GameDay, 25);
}

// The calendar opens at the date the game keeps (the last game's, else October 1), in its
// season year, one more after New Year; Play dates the game in that year.
TEST(GameSetup, CalendarOpensAtTheKeptDateInItsSeasonYear) {
  struct Case {
    int seasonMonth, day;
    int month, shownDay, yearsOn;
  };
  // The calendar month is the season month plus 8, less 12 when that passes 12: 5 gives 13, so
  // January, and 12 gives 20, so August. January to August fall in the year after the season year.
  // Zeros stand for no kept date and open on October 1.
  for (const Case c : {Case{0, 0, 10, 1, 0}, Case{3, 5, 11, 5, 0}, Case{4, 31, 12, 31, 0}, Case{5, 2, 1, 2, 1},
                       Case{8, 20, 4, 20, 1}, Case{12, 9, 8, 9, 1}}) {
    SCOPED_TRACE(c.seasonMonth);
    SetupFixture f("E");
    const int seasonYear = f.s.league.TeamTable[1].SeasonYear;
    f.s.game.SeasonMonth = static_cast<std::int16_t>(c.seasonMonth);
    f.s.game.GameDay = static_cast<std::int16_t>(c.day);
    // The fixture's own activation saw a cleared date, so the window has to be activated again to
    // open at the date set here.
    f.setup.Activate();
    EXPECT_EQ(f.setup.OpeningDay().month, c.month);
    EXPECT_EQ(f.setup.OpeningDay().day, c.shownDay);
    EXPECT_EQ(f.setup.OpeningDay().year, seasonYear + c.yearsOn);
    f.Choose(f.Team(0), f.Team(1));
    ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::GameScreen);
    // No date was clicked, so this year comes from the opening day alone, and the game of a
    // January case is dated one year after the season year.
    EXPECT_EQ(f.s.game.GameYear, seasonYear + c.yearsOn);
  }
}

TEST(GameSetup, ClickedTeamLabelsTakeRoadAndHomeColours) {
  SetupFixture f("L");
  // Taken before the clicks and compared with the entry afterwards. Equal addresses show that
  // picking a team leaves the table where it is, so references into it stay good.
  TeamRecord& visitor = f.s.league.TeamTable[static_cast<std::size_t>(f.Team(0))];
  f.Choose(f.Team(0), f.Team(1));
  const RosterPanel& v = f.setup.Roster(1);
  const TeamRecord& loaded = f.s.league.TeamTable[static_cast<std::size_t>(f.Team(0))];
  EXPECT_EQ(&visitor, &loaded);
  // The visitor takes the Away colours, and the colour of its label's text is also its panel's
  // background. The home label takes its text from BackColor, while the home panel's text takes
  // ForeColor.
  EXPECT_EQ(v.labelFore, loaded.AwayForeColor);
  EXPECT_EQ(v.labelBack, loaded.AwayBackColor);
  EXPECT_EQ(v.panelBack, loaded.AwayForeColor);
  const TeamRecord& home = f.s.league.TeamTable[static_cast<std::size_t>(f.Team(1))];
  EXPECT_EQ(f.setup.Roster(2).labelFore, home.BackColor);
  EXPECT_EQ(f.setup.Roster(2).panelFore, home.ForeColor);
  EXPECT_GT(v.lines.size(), 8u);  // a dozen players, most of them in the groups
  EXPECT_EQ(f.setup.SituationList()[1], v.caption + " Possession");
  EXPECT_EQ(f.setup.SituationList()[2], f.setup.Roster(2).caption + " Possession");
}

TEST(GameSetup, ScenarioStartsInThePeriodClockScoreAndSituationChosen) {
  struct Case {
    int situation;
    const char* state;
    int offense;
  };
  for (const Case& c : {Case{0, "JUMPBALL-1", 0}, Case{1, "OFFENSE", 1}, Case{2, "OFFENSE", 2}}) {
    SetupFixture f("E", 1);
    f.s.league.RulesRecord.PeriodsPerGame = 4;
    f.s.league.RulesRecord.ShotClockSeconds = 24;
    // Activated again so that the period list is built for four periods before the fifth entry is
    // picked.
    f.setup.Activate();
    f.Choose(f.Team(0), f.Team(1));
    // The index counts from 0, so it is one less than the period.
    f.setup.periodIndex = 4;  // "Period: 5", the first overtime
    f.setup.SetMinutesText("3");
    f.setup.SetSecondsText("25");
    f.setup.SetPointsText(1, "88");
    f.setup.SetPointsText(2, "90");
    f.setup.situationIndex = c.situation;
    // With two "H" coaches the game goes to the screen instead of being played at once, so the
    // starting clock and score can still be read untouched.
    f.prompts.coaches = "HH";
    ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::GameScreen);
    const Game& g = f.s.game;
    EXPECT_TRUE(g.GameStarted);
    EXPECT_EQ(g.Period, 5);
    // The clock runs in tenths of a second: 3 minutes are 1800 and 25 seconds are 250, 2050
    // together. The shot clock below uses the same unit, 24 seconds being 240.
    EXPECT_EQ(g.GameClock, 3 * 600 + 250);
    EXPECT_EQ(g.Side(1).GameScores, 88);
    EXPECT_EQ(g.Side(2).GameScores, 90);
    EXPECT_EQ(g.GameState, c.state);
    // After a jump ball nobody has the ball yet, so the sides and the shot clock are checked for
    // the two possession cases alone.
    if (c.offense) {
      EXPECT_EQ(g.OffenseSide, c.offense);
      // Sides are numbered 1 and 2, so 3 minus one side gives the other.
      EXPECT_EQ(g.DefenseSide, 3 - c.offense);
      EXPECT_EQ(g.ShotClock, 240);
    }
  }
}

TEST(GameSetup, UnwatchedComputerScenarioIsPlayedAtOnceFromItsStart) {
  SetupFixture f("E", 1);
  // Both this setting at 0 and two "C" coaches are needed for Play to finish the game itself.
  f.s.settings.SettingsRecord.ViewComputerGames = 0;
  f.Choose(f.Team(0), f.Team(1));
  f.setup.periodIndex = 3;
  f.setup.SetMinutesText("1");
  f.setup.SetPointsText(1, "70");
  f.setup.SetPointsText(2, "75");
  f.prompts.coaches = "CC";
  ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::PlayedAtOnce);
  const Game& g = f.s.game;
  EXPECT_TRUE(g.GameOver);
  // The scenario starts in period 4, but a tie at the end can carry it into overtime, so a later
  // period is accepted too.
  EXPECT_GE(g.Period, 4);
  // Points are only ever added to the scores entered, so neither side can finish below its start.
  EXPECT_GE(g.Side(1).GameScores, 70);
  EXPECT_GE(g.Side(2).GameScores, 75);
  // A minute and a bit of play, not a whole game.
  EXPECT_LT(g.Side(1).GameScores + g.Side(2).GameScores, 145 + 60);
}

TEST(GameSetup, WatchedComputerGameGoesToTheScreenUnstarted) {
  SetupFixture f("E");
  f.s.settings.SettingsRecord.ViewComputerGames = 1;
  f.Choose(f.Team(0), f.Team(1));
  f.prompts.coaches = "CC";
  ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::GameScreen);
  // Unlike a scenario, a plain game reaches the screen open and running but not yet started.
  EXPECT_FALSE(f.s.game.GameStarted);
  EXPECT_EQ(f.s.game.QuickPlayMode, 0);
  EXPECT_EQ(f.s.game.GameRunning, 1);
}

TEST(GameSetup, TwoUnwatchedComputerCoachesPlayAtOnceWithTheirChoicesCleared) {
  struct Case {
    const char* visitor;
    const char* home;
    int view;
    int quick;
  };
  for (const Case& c : {Case{"C", "C", 0, 1}, Case{"C", "C", 1, 0}, Case{"H", "C", 0, 0}, Case{"C", "H", 0, 0}}) {
    Session s;
    s.settings.SettingsRecord.ViewComputerGames = static_cast<std::uint8_t>(c.view);
    // Starts at 1 so that the cases expecting 0 prove ChooseCoaches resets the mode rather than
    // leaving it as it was.
    s.game.QuickPlayMode = 1;
    GameSide& side = s.game.Side(2);
    // These home-side choices are set to nonzero values to show which ones an instant game clears.
    // InsideCoverages is the exception: it must still be 4 in all four cases.
    side.StealFoulFlags = 1;
    side.QuickFoulChoices = 2;
    side.Players[3].InsideDoubleTeams = 1;
    side.Players[3].InsideCoverages = 4;
    ChooseCoaches(s, c.visitor, c.home);
    EXPECT_EQ(s.game.Side(1).CoachTypes, c.visitor);
    EXPECT_EQ(s.game.Side(2).CoachTypes, c.home);
    EXPECT_EQ(s.game.QuickPlayMode, c.quick) << c.visitor << c.home << c.view;
    EXPECT_EQ(side.StealFoulFlags, c.quick ? 0 : 1);
    EXPECT_EQ(side.QuickFoulChoices, c.quick ? 0 : 2);
    EXPECT_EQ(side.Players[3].InsideDoubleTeams, c.quick ? 0 : 1);
    EXPECT_EQ(side.Players[3].InsideCoverages, 4);
  }
}

TEST(GameSetup, UnscheduledLeagueGamePlayedAtOnceIsCounted) {
  SetupFixture f("L");
  // The counts checked below come from processing the results, so this step is set to the engine's
  // default before the game is played.
  f.s.services.ProcessGameResults = DefaultEngineServices().ProcessGameResults;
  f.s.settings.SettingsRecord.ViewComputerGames = 0;
  f.setup.ClickDate(2010, 11, 20);
  f.Choose(f.Team(0), f.Team(1));
  f.prompts.coaches = "CC";
  // If the outcome differs, the first message told is printed with the failure; the test for an
  // empty list keeps the lookup in range.
  ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::PlayedAtOnce) << (f.prompts.told.empty() ? "" : f.prompts.told[0]);
  EXPECT_TRUE(f.s.game.GameOver);
  EXPECT_TRUE(f.s.game.GameResultsProcessed);
  EXPECT_FALSE(f.s.game.ScheduledGame);
  // Reads the records back from the team file, so the result must have reached the disk and not
  // just the tables in memory.
  RecordFile teams(LeagueFile(f.s.league, kTeamFile), TeamRecord::kFileLength);
  const TeamRecord a = teams.Read<TeamRecord>(f.Team(0));
  const TeamRecord b = teams.Read<TeamRecord>(f.Team(1));
  EXPECT_EQ(a.Wins + a.Losses, 1);
  EXPECT_EQ(b.Wins + b.Losses, 1);
  // Each team has one game, and the two share a single win, so one won and the other lost.
  EXPECT_EQ(a.Wins + b.Wins, 1);
}

// A second league folder whose team of the same number has a city of its own.
TestLeague OtherFolderLeague(int team) {
  TestLeague other = BuildTestLeague(TestLeagueOptions{.seed = 5});
  RecordFile teams(other.folder / "ZOTEAMS", TeamRecord::kFileLength);
  // The whole record is read, changed and written back, so every field but the city keeps its
  // value. The given number must therefore exist in this league too.
  TeamRecord t = teams.Read<TeamRecord>(team);
  t.City = "Faraway";
  teams.Write(team, t);
  return other;
}

TEST(GameSetup, CrossFolderExhibitionKeepsEveryTeamFileAndItsOwnRecords) {
  SetupFixture f("E");
  f.s.settings.SettingsRecord.ViewComputerGames = 0;
  const int team = f.Team(0);
  const TestLeague other = OtherFolderLeague(team);
  // Both team files are copied byte for byte before the game, because comparing them whole at the
  // end also catches a change in a field nobody thought to check.
  const std::string ownTeams = LeagueFileBytes(f.games.league(), "ZOTEAMS");
  const std::string otherTeams = LeagueFileBytes(other, "ZOTEAMS");
  // A copy and not a reference: the table entry may hold another team's data while the game is on.
  const std::string ownCity = f.s.league.TeamTable[static_cast<std::size_t>(team)].City;

  // The visitor alone moves to the other folder; the home side stays with the active league.
  f.setup.ChangeFolder(1, other.folder.string());
  EXPECT_EQ(f.s.league.LeagueFolder, f.games.league().leagueFolder);  // the active league stays
  EXPECT_EQ(f.setup.Folder(1).back(), '/');
  f.Choose(team, team);  // the same number, one from each folder
  EXPECT_NE(f.setup.Roster(1).caption.find("Faraway"), std::string::npos);

  // Proves that the checks in the hook ran. Without it, a Play that skipped the preferences would
  // pass over them silently.
  bool checked = false;
  f.prompts.coaches = "CC";
  f.prompts.duringPreferences = [&] {
    checked = true;
    Session& s = f.s;
    EXPECT_TRUE(s.game.CrossFolderExhibition);
    // The two sides hold two records: the visitor's under a number the league does not use.
    ASSERT_NE(s.SideTeams[1], s.SideTeams[2]);
    // One number would mean one table entry, and then both sides would show the same city. The
    // visitor therefore needs an entry of its own while the home team keeps the league's.
    EXPECT_EQ(Trim(SideTeam(s, 1).City), "Faraway");
    EXPECT_EQ(SideTeam(s, 2).City, ownCity);
    EXPECT_GE(PlayersOfSide(s, 1), 5);
    // No save reaches the active league meanwhile.
    EXPECT_EQ(SaveTeam(s, 1, s.SideTeams[1]).status, SaveTeamResult::Status::RefusedCrossFolderGame);
    EXPECT_EQ(SaveTeam(s, 2, s.SideTeams[2]).status, SaveTeamResult::Status::RefusedCrossFolderGame);
  };
  ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::PlayedAtOnce);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(f.s.game.GameOver);
  EXPECT_EQ(LeagueFileBytes(f.games.league(), "ZOTEAMS"), ownTeams);
  EXPECT_EQ(LeagueFileBytes(other, "ZOTEAMS"), otherTeams);
  // The league's own tables are back once the game is over.
  EXPECT_FALSE(f.s.game.CrossFolderExhibition);
  EXPECT_EQ(f.s.league.TeamTable[static_cast<std::size_t>(team)].City, ownCity);
  // The visitor's borrowed number is still in SideTeams after the game, but its table entry must
  // no longer count as a team of the league.
  EXPECT_NE(f.s.league.TeamTable[static_cast<std::size_t>(f.s.SideTeams[1])].InLeague, 1);
}

TEST(GameSetup, SameFolderOnBothSidesIsNoCrossFolderGameAndCancelRestoresTheTables) {
  SetupFixture f("E");
  const int team = f.Team(1);
  const TestLeague other = OtherFolderLeague(team);
  const std::string ownCity = f.s.league.TeamTable[static_cast<std::size_t>(team)].City;
  f.setup.ChangeFolder(2, other.folder.string());
  f.setup.ClickTeam(2, f.LineOf(2, team));
  // The click alone has already put the other folder's team into the league's table, before any
  // Play. That is why Cancel has something to restore.
  EXPECT_EQ(Trim(f.s.league.TeamTable[static_cast<std::size_t>(team)].City), "Faraway");
  f.setup.Cancel();
  EXPECT_FALSE(f.s.game.GameSessionOpen);
  EXPECT_TRUE(f.s.app.RebuildNews);
  EXPECT_EQ(f.s.league.TeamTable[static_cast<std::size_t>(team)].City, ownCity);

  // A folder path given again with its slash is the same folder.
  SetupFixture same("E");
  same.setup.ChangeFolder(2, same.games.league().folder.string());
  same.Choose(same.Team(0), same.Team(1));
  ASSERT_EQ(same.setup.Play(same.prompts), PlayOutcome::GameScreen);
  // The flag follows from comparing the folders, not from ChangeFolder having been called.
  EXPECT_FALSE(same.s.game.CrossFolderExhibition);
}

// Both sides from one other folder: the league's tables hold that folder's teams all the same.
TEST(GameSetup, BothSidesFromAnotherFolderCountAsAGameOfOtherFoldersTeams) {
  SetupFixture f("E");
  f.s.settings.SettingsRecord.ViewComputerGames = 0;
  const int team = f.Team(0);
  const TestLeague other = OtherFolderLeague(team);
  const std::string ownTeams = LeagueFileBytes(f.games.league(), "ZOTEAMS");
  const std::string otherTeams = LeagueFileBytes(other, "ZOTEAMS");
  const std::string ownCity = f.s.league.TeamTable[static_cast<std::size_t>(team)].City;
  f.setup.ChangeFolder(1, other.folder.string());
  // The same folder is written once without and once with a closing slash, so the two sides must
  // be recognised as equal and yet as foreign to the league.
  f.setup.ChangeFolder(2, other.folder.string() + "/");
  f.Choose(team, f.Team(1));
  f.prompts.coaches = "CC";
  // Kept in a local because the flag is cleared again by the time Play returns from a game played
  // at once.
  bool crossFolder = false;
  f.prompts.duringPreferences = [&] { crossFolder = f.s.game.CrossFolderExhibition; };
  ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::PlayedAtOnce);
  EXPECT_TRUE(crossFolder);
  EXPECT_TRUE(f.setup.problem.empty());
  EXPECT_EQ(LeagueFileBytes(f.games.league(), "ZOTEAMS"), ownTeams);
  EXPECT_EQ(LeagueFileBytes(other, "ZOTEAMS"), otherTeams);
  EXPECT_EQ(f.s.league.TeamTable[static_cast<std::size_t>(team)].City, ownCity);
}

TEST(GameSetup, AFolderWithoutATeamFileListsNoTeam) {
  SetupFixture f("E");
  const std::filesystem::path empty = f.games.league().folder.parent_path() / "EmptyFolder";
  std::filesystem::create_directories(empty);
  // Set directly, so the 0 expected below shows that changing the folder drops a team picked from
  // the old one.
  f.s.SideTeams[1] = f.Team(0);
  f.setup.ChangeFolder(1, empty.string());
  EXPECT_TRUE(f.setup.TeamList(1).empty());
  EXPECT_EQ(f.s.SideTeams[1], 0);
  // Looking into a folder must not leave an empty team file behind.
  EXPECT_FALSE(std::filesystem::exists(empty / "ZOTEAMS"));
}

}  // namespace
}  // namespace zo::test

namespace zo::test {

// An exhibition writes no box file; its box views still draw from the session's box record,
// which must be this game's and not the league game's played before it.
TEST(GameSetup, AnExhibitionAfterALeagueGameLeavesItsOwnBoxRecord) {
  SetupFixture f("L");
  // The engine's full default services are set, so both games go through its own handling at the
  // end of a game.
  f.s.services = DefaultEngineServices();
  f.s.settings.SettingsRecord.ViewComputerGames = 0;
  f.s.settings.SettingsRecord.AutoBoxAfterGame = 0;
  f.setup.ClickDate(2010, 11, 20);
  f.Choose(f.Team(0), f.Team(1));
  f.prompts.coaches = "CC";
  ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::PlayedAtOnce);
  // The box must hold the league game first; otherwise the checks after the exhibition could pass
  // without anything having been replaced.
  ASSERT_EQ(f.s.box.GameBox.Teams[0], f.Team(0));

  f.s.game.GameMode = "E";
  f.setup.Load();
  f.setup.Activate();
  // Neither team played in the first game, so a leftover number from it can't pass for the right
  // one.
  f.Choose(f.Team(2), f.Team(3));
  ASSERT_EQ(f.setup.Play(f.prompts), PlayOutcome::PlayedAtOnce);
  const GameBoxRecord& box = f.s.box.GameBox;
  EXPECT_EQ(box.Teams[0], f.Team(2));
  EXPECT_EQ(box.Teams[1], f.Team(3));
  for (int side = 1; side <= 2; ++side) {
    // Sides count from 1 and the box's arrays from 0, hence the side - 1 throughout this loop.
    EXPECT_EQ(Trim(box.TeamAbbreviations[static_cast<std::size_t>(side - 1)]), Trim(Left(SideTeam(f.s, side).Abbreviation, 3)));
    EXPECT_EQ(box.PlayerIds[static_cast<std::size_t>(side - 1)][0], SidePlayer(f.s, side, 1).RecordNumber);
    EXPECT_EQ(box.FinalScores[static_cast<std::size_t>(side - 1)], f.s.game.Side(side).GameScores);
  }
  // An empty name shows that no box file belongs to this game, although the record in memory is
  // filled.
  EXPECT_EQ(f.s.game.BoxFileName, "");
}

}  // namespace zo::test
