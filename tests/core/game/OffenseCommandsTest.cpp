// The offense's commands, Continue and CPU on the game screen: guards, messages, the choices'
// draws and state changes, the opening ceremony and closing the window.
#include <filesystem>
#include <fstream>

#include "PlayChoiceFixture.h"
#include "data/FilmRecord.h"
#include "game/sounds/ActionSounds.h"
#include "data/NumText.h"
#include "support/ScopedDataRoot.h"

namespace zo::test {
namespace {

// ---- Drive, Fastbreak, Free Throw ----

TEST(DriveClicked, AsksAboutATimeoutUnderFiveSeconds) {
  struct Case {
    int clock;
    bool answer;
    bool asked;
    bool runs;
  };
  for (const Case c : {Case{49, true, true, true}, Case{49, false, true, false}, Case{50, false, false, true}}) {
    ControllerFixture f;
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.prompts.answer = c.answer;
    f.C().DriveClicked();
    EXPECT_EQ(!f.prompts.asked.empty(), c.asked) << c.clock;
    if (c.asked) {
      EXPECT_EQ(f.prompts.asked[0], "You May Need A Timeout To Complete This Play. Continue? | Confirm Choice.");
    }
    EXPECT_EQ(f.Logged("RunPlay"), c.runs) << c.clock;
    if (c.runs) {
      EXPECT_EQ(f.g.PlayKind, "DRIVE");
      EXPECT_EQ(f.g.Play.CalledShotFlag, 1);
      EXPECT_TRUE(f.DriverRan());
    }
  }
}

TEST(DriveClicked, RefusesAnInvalidLineupAndContinuesAtFreeThrows) {
  ControllerFixture bad;
  bad.g.Side(1).OnCourtLineups[4] = bad.g.Side(1).OnCourtLineups[2];  // one player at two places
  bad.C().DriveClicked();
  ASSERT_EQ(bad.prompts.told.size(), 1u);
  EXPECT_EQ(bad.prompts.told[0], "Invalid Lineup! | Invalid Lineup!");
  EXPECT_TRUE(bad.log.empty());

  ControllerFixture ft;
  ft.g.GameState = "FREETHROW-WAIT";
  ft.C().DriveClicked();
  EXPECT_EQ(ft.continues, 1);
  EXPECT_FALSE(ft.Logged("RunPlay"));
}

TEST(FastbreakClicked, RunsTheBreakWithTheShooterChoice) {
  ControllerFixture f;
  f.g.GameState = "FASTBREAK";
  f.C().FastbreakClicked();
  EXPECT_EQ(f.g.PlayKind, "FASTBREAK");
  EXPECT_EQ(f.log, (std::vector<std::string>{"FindShooter", "RunPlay"}));
  EXPECT_EQ(f.view.presenter.popupsHidden, 1);
  EXPECT_TRUE(f.DriverRan());
}

// A shooter or jumper on the bench is named, and the bench panel opens for him.
TEST(FreeThrowClicked, NamesThePlayerWhoMustBeInTheGame) {
  struct Case {
    const char* state;
    int clock;
    bool jumper;
    const char* told;
  };
  const Case cases[] = {
      {"FREETHROW-SHOOT", 6000, false, "Abe Benchley must be in the game! | Abe Benchley must be in the game!"},
      {"FREETHROW-WAIT", 6000, false, "Abe Benchley must be in the game! | Abe Benchley must be in the game!"},
      {"OFFENSE", 6000, true,
       "Abe Benchley must be in the game for the jump ball! | Abe Benchley must be in the game for the jump ball!"},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.g.GameState = c.state;
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.OffensePlayer(8).FirstName = " Abe ";
    f.OffensePlayer(8).LastName = "Benchley  ";
    if (c.jumper) f.g.Side(1).JumpBallPlayers = 8;
    else f.g.Play.BallHandlerSlot = 8;
    f.C().FreeThrowClicked(true);
    ASSERT_EQ(f.prompts.told.size(), 1u) << c.state;
    EXPECT_EQ(f.prompts.told[0], c.told);
    EXPECT_EQ(f.view.benchOpened, 1);
    EXPECT_FALSE(f.Logged("RunPlay"));
  }
  // On the court: the free throw runs, with the coach's intentional miss.
  ControllerFixture on;
  on.g.GameState = "FREETHROW-SHOOT";
  on.C().FreeThrowClicked(true);
  EXPECT_TRUE(on.prompts.told.empty());
  EXPECT_EQ(on.g.IntentionalMissFT, 1);
  EXPECT_TRUE(on.Logged("RunPlay"));
}

// The manual-entry panel's skip makes the next bench opening show nothing, once.
TEST(FreeThrowClicked, BenchSkippedOnceAfterManualEntry) {
  ControllerFixture f;
  f.g.GameState = "FREETHROW-SHOOT";
  f.g.Play.BallHandlerSlot = 8;
  f.g.SkipBenchScreenOnce = 1;
  f.C().FreeThrowClicked(false);
  EXPECT_EQ(f.view.benchOpened, 0);
  EXPECT_EQ(f.g.SkipBenchScreenOnce, 0);
  f.C().FreeThrowClicked(false);
  EXPECT_EQ(f.view.benchOpened, 1);
}

// ---- Pass ----

TEST(PassClicked, RefusalsAndQuestions) {
  struct Case {
    const char* name;
    std::function<void(ControllerFixture&)> set;
    const char* told;   // "" = none
    const char* asked;  // "" = none
  };
  const std::string risk =
      "Selecting RESET risks a turnover. BURN may be a better choice. Continue? | "
      "Selecting RESET risks a turnover. BURN may be a better choice. Continue?";
  const Case cases[] = {
      {"quick shot late", [](ControllerFixture& f) { f.g.Side(1).QuickShotFlags = 1, f.g.GameClock = 1199; },
       "You may not select RESET with the 'Quick Shot' option turned on! | ", ""},
      {"quick shot early", [](ControllerFixture& f) { f.g.Side(1).QuickShotFlags = 1, f.g.GameClock = 1200; }, "", ""},
      {"shot clock 1.5", [](ControllerFixture& f) { f.g.ShotClock = 15; },
       "You must select a play! | You must select a play!", ""},
      {"shot clock 1.6", [](ControllerFixture& f) { f.g.ShotClock = 16; }, "", ""},
      {"leading late", [](ControllerFixture& f) { f.g.Side(1).GameScores = 50, f.g.GameClock = 99; }, "",
       risk.c_str()},
      {"leading late on a break", [](ControllerFixture& f) {
         f.g.Side(1).GameScores = 50, f.g.GameClock = 99, f.g.GameState = "FASTBREAK";
       }, "", ""},
      {"tied late", [](ControllerFixture& f) { f.g.GameClock = 99; }, "", ""},
      {"under 3 seconds", [](ControllerFixture& f) { f.g.GameClock = 29; }, "",
       "You May Need A Timeout To Complete This Play. Continue? | Confirm Choice."},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.prompts.answer = false;
    c.set(f);
    f.g.Side(1).QuickShotFlags = f.g.Side(1).QuickShotFlags;
    if (*c.told == 0 && *c.asked == 0) {
      // Accepted: the reset runs (its draws scripted to use time).
      f.Draws({{10, 10}, {10, 10}, {120, 120}, {200, 200}, {100, 100}, {2, 2}});
    }
    f.C().PassClicked();
    EXPECT_EQ(f.prompts.told, *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(f.prompts.asked, *c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{}) << c.name;
    const bool ran = *c.told == 0 && *c.asked == 0;
    EXPECT_EQ(f.g.PossessionPassCounts[1], ran ? 1 : 0) << c.name;
    EXPECT_EQ(f.g.Play.BallPassedOut, 1) << c.name;
  }
}

TEST(PassChosen, ForcedShotWithTurnoverInDrawOrder) {
  ControllerFixture f;
  // A 30-second clock: the second and third draws may take the forced shot back.
  f.s.league.RulesRecord.ShotClockSeconds = 30;
  f.g.ShotClock = 300;
  f.Draws({{1, 10},              // forced on the first pass (at most 1)
           {5, 10},              // 30 >= 25 + 5: the take-back draws follow
           {1, 3},  {2, 2},      // not taken back (the second is not 1)
           {1, 120},             // 6000 is not below 151
           {50, 200}, {95, 100}, // the turnover gate opens
           {5, 100}});           // 5 % on the first pass: a turnover
  const PassResult result = PassChosen(f.s, f.r);
  f.rng.ExpectAllUsed();
  EXPECT_TRUE(result.forcedShot);
  EXPECT_EQ(f.g.Play.PassTurnover, 1);
  EXPECT_EQ(f.g.Play.PassFoul, 0);
  EXPECT_TRUE(f.Logged("RunPlay"));
  EXPECT_EQ(f.g.PossessionPassCounts[1], 1);
}

TEST(PassChosen, TakeBackAndLateClockKeepTheReset) {
  // Taken back: the first pass is at most the RandomNumber(3), the RandomNumber(2) is 1.
  ControllerFixture back;
  back.s.league.RulesRecord.ShotClockSeconds = 30;
  back.g.ShotClock = 300;
  back.Draws({{1, 10}, {5, 10}, {1, 3}, {1, 2}, {1, 120}, {50, 200}, {95, 100}, {1, 2}});
  EXPECT_FALSE(PassChosen(back.s, back.r).forcedShot);
  back.rng.ExpectAllUsed();
  EXPECT_EQ(back.g.PassCommandUsed, 1);  // the RandomNumber(2) in "OFFENSE"

  // Inside the last minute no reset is a shot, whatever the draws.
  ControllerFixture late;
  late.g.GameClock = 600;
  late.playTime = 50;
  late.Draws({{1, 10}, {10, 10}, {1, 120}, {1, 200}, {1, 100}, {2, 2}});
  EXPECT_FALSE(PassChosen(late.s, late.r).forcedShot);
  late.rng.ExpectAllUsed();
}

TEST(PassChosen, UsesTimeOrRunsThePeriodOut) {
  ControllerFixture time;
  time.Draws({{10, 10}, {10, 10}, {120, 120}, {200, 200}, {100, 100}, {2, 2}});
  time.C().PassClicked();
  time.rng.ExpectAllUsed();
  EXPECT_EQ(time.g.GameClock, 6000 - 50);
  EXPECT_EQ(time.g.GameState, "OFFENSE");
  EXPECT_EQ(time.g.Play.BallHandlerSlot, 0);
  EXPECT_EQ(time.g.Play.DefenseResponseDue, 1);
  EXPECT_EQ(time.g.AnimateOffensiveSet, 1);
  EXPECT_EQ(time.g.PasserPosition, 1);
  EXPECT_TRUE(time.view.Called("DisplayScoreboard"));  // after the driver
  EXPECT_EQ(time.g.PassCommandUsed, 0);

  // A tenth left after the play time leaves a play: the clock goes on.
  ControllerFixture tenth;
  tenth.g.GameClock = 700;
  tenth.playTime = 699;
  tenth.Draws({{10, 10}, {10, 10}, {120, 120}, {200, 200}, {100, 100}, {2, 2}});
  const PassResult goesOn = PassChosen(tenth.s, tenth.r);
  tenth.rng.ExpectAllUsed();
  EXPECT_FALSE(goesOn.periodEnded);
  EXPECT_EQ(tenth.log, (std::vector<std::string>{"CalculatePlayTime", "RunGameClock"}));

  // The play time takes the rest of the period: its end is told on its own.
  ControllerFixture end;
  end.g.GameClock = 700;
  end.playTime = 700;
  end.g.Lines.OpenLine();
  end.Draws({{10, 10}, {10, 10}, {120, 120}, {200, 200}, {100, 100}});
  const PassResult result = PassChosen(end.s, end.r);
  end.rng.ExpectAllUsed();
  EXPECT_TRUE(result.periodEnded);
  EXPECT_FALSE(result.scoreboardAfterDriver);
  EXPECT_EQ(end.log, (std::vector<std::string>{"CalculatePlayTime", "AnnounceEndOfPeriod", "ShowPlayByPlay",
                                               "RunGameClock"}));
  EXPECT_EQ(end.g.Lines.PlayByPlayLineCount, 0);
}

TEST(PassChosen, QuickFoulDefenseForcesTheShotAndTheFoul) {
  ControllerFixture f;
  f.g.Side(2).QuickFoulChoices = 1;
  f.g.Side(2).CoachTypes = "C";
  f.Draws({{10, 10}, {10, 10}, {120, 120}, {999, 1000}, {2, 2}, {10, 10}, {2, 2}, {10, 10}, {1, 200}, {96, 100}, {6, 100}});
  const PassResult result = PassChosen(f.s, f.r);
  f.rng.ExpectAllUsed();
  EXPECT_TRUE(result.forcedShot);
  EXPECT_EQ(f.g.Play.PassFoul, 1);
  EXPECT_EQ(f.g.Play.PassTurnover, 0);
  EXPECT_TRUE(f.Logged("DecideLateGameFoul"));
  EXPECT_EQ(f.g.CurrentSide, 2);
}

// ---- Burn, Hold, Last Shot ----

TEST(BurnClicked, ConfirmsOnlyUnderTwoSeconds) {
  struct Case {
    int shotClockSeconds, shotClock, gameClock;
    bool asked;
  };
  for (const Case c : {Case{24, 19, 6000, true}, Case{24, 20, 6000, false}, Case{0, 5, 6000, false},
                       Case{0, 5, 19, true}, Case{0, 5, 20, false}}) {
    ControllerFixture f;
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.g.GameClock = static_cast<std::int16_t>(c.gameClock);
    f.g.Side(2).CoachTypes = "C";
    f.C().BurnClicked();
    EXPECT_EQ(f.prompts.asked.size(), c.asked ? 1u : 0u) << c.shotClock << " " << c.gameClock;
    if (c.asked) {
      EXPECT_EQ(f.prompts.asked[0], "Burn time off the clock? | Burn time off the clock?");
    }
    EXPECT_EQ(f.g.PlayKind, "BURN");
    EXPECT_EQ(f.g.GameState, "DEFENSE-CALL");
    EXPECT_TRUE(f.Logged("DecideLateGameFoul"));
    EXPECT_FALSE(f.Logged("RunPlay"));
  }
}

TEST(HoldClicked, ListsTheOffenseForTheHold) {
  ControllerFixture f;
  f.OffensePlayer(3).FirstName = "Cy ";
  f.OffensePlayer(3).LastName = " Young";
  f.C().HoldClicked();
  EXPECT_TRUE(f.view.panelShown);
  EXPECT_EQ(f.view.panel.heading, " Select a player to hold the ball. ");
  EXPECT_EQ(f.view.panel.captions[3], "SF Cy Young");
  EXPECT_FALSE(f.view.panel.forceBoxShown);
  EXPECT_EQ(f.C().state().PendingCustomPlay, " - HOLD");
  EXPECT_EQ(f.g.ChosenPlayOption, kHoldBallOption);
}

TEST(LastShotOrNoFoulsClicked, SetsTheOffenseAndDefenseFlags) {
  ControllerFixture f;
  f.C().LastShotOrNoFoulsClicked(true, true);
  EXPECT_EQ(f.g.Side(1).LastShotFlags, 1);
  EXPECT_EQ(f.g.Side(2).NoFoulsFlags, 1);
  f.C().LastShotOrNoFoulsClicked(false, false);
  EXPECT_EQ(f.g.Side(1).LastShotFlags, 0);
  EXPECT_EQ(f.g.Side(2).NoFoulsFlags, 0);
}

// ---- the internet client ----

TEST(ClientCalls, SendTheCallInsteadOfRunning) {
  ControllerFixture drive;
  drive.MakeClient();
  drive.C().DriveClicked();
  EXPECT_EQ(drive.sent, std::vector<std::string>{"DRIVE"});
  EXPECT_FALSE(drive.view.PlayButtonEnabled(PlayButton::Drive));
  EXPECT_TRUE(drive.log.empty());

  ControllerFixture ready;
  ready.MakeClient();
  ready.g.GameState = "DEADBALL-OFFENSE";
  ready.g.RemoteHostSide = 2;
  ready.C().ContinueClicked();
  EXPECT_EQ(ready.sent, std::vector<std::string>{"READY"});
  EXPECT_FALSE(ready.view.PlayButtonEnabled(PlayButton::Continue));
  EXPECT_EQ(ready.view.green, std::vector<PlayButton>{PlayButton::Continue});
  EXPECT_EQ(ready.g.PromptedSide, 2);
  EXPECT_EQ(ready.g.GameState, "DEADBALL-OFFENSE");
}

// ---- Continue ----

TEST(ContinueChosen, StateTable) {
  struct Case {
    const char* from;
    const char* to;
    int prompted;  // 0 = unchanged (1)
    bool jumpBall;
    bool driver;
  };
  const Case cases[] = {
      {"DEADBALL-DEFENSE", "DEADBALL-OFFENSE", 0, false, true},
      {"DEADBALL-OFFENSE", "OFFENSE", 0, false, true},
      {"QUARTER-DEFENSE", "QUARTER-OFFENSE", 0, false, true},
      {"QUARTER-OFFENSE", "DEFENSE", 0, false, true},
      {"TIMEOUT-DEFENSE", "TIMEOUT-OFFENSE", 0, false, true},
      {"JUMPBALL-1", "JUMPBALL-2", 0, false, true},
      {"JUMPBALL", "JUMPBALL", 0, true, true},
      {"FREETHROW-WAIT", "FREETHROW-SHOOT", 2, false, true},
      {"DEFENSE", "OFFENSE", 2, false, true},
      {"OFFENSE", "OFFENSE", 2, false, true},
      {"DEFENSE-CALL", "DEFENSE-CALL", 0, false, false},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.g.GameStarted = true;
    f.g.OffenseSide = 2;
    f.g.DefenseSide = 1;
    f.g.GameState = c.from;
    OpeningFlags flags;
    EXPECT_EQ(ContinueChosen(f.s, flags, f.r), c.driver) << c.from;
    EXPECT_EQ(f.g.GameState, c.to) << c.from;
    EXPECT_EQ(f.g.PromptedSide, c.prompted == 0 ? 1 : c.prompted) << c.from;
    EXPECT_EQ(f.Logged("RunJumpBall"), c.jumpBall) << c.from;
  }
  // Before the tip any state not listed first plays the tip-off.
  ControllerFixture early;
  early.g.GameStarted = false;
  early.g.GameState = "DEFENSE";
  OpeningFlags flags;
  EXPECT_TRUE(ContinueChosen(early.s, flags, early.r));
  EXPECT_EQ(early.log, std::vector<std::string>{"RunJumpBall"});
}

TEST(ContinueChosen, TipOffThenTheStateItLeft) {
  ControllerFixture f;
  f.g.GameState = "JUMPBALL-2";
  f.g.OffenseSide = 2;
  f.r.RunJumpBall = [&f](Session&) {
    f.log.push_back("RunJumpBall");
    f.g.GameStarted = true;
    f.g.GameState = "DEFENSE";
  };
  OpeningFlags flags;
  EXPECT_TRUE(ContinueChosen(f.s, flags, f.r));
  EXPECT_EQ(f.g.GameState, "OFFENSE");
  EXPECT_EQ(f.g.PromptedSide, 2);
}

TEST(ContinueChosen, InboundPlayRunsByItself) {
  ControllerFixture f;
  f.g.GameStarted = true;
  f.g.GameState = "DEADBALL-OFFENSE";
  f.g.Play.InboundsPlay = 1;
  OpeningFlags flags;
  EXPECT_TRUE(ContinueChosen(f.s, flags, f.r));
  EXPECT_EQ(f.log, std::vector<std::string>{"RunPlay"});
  EXPECT_EQ(f.g.GameState, "DEADBALL-OFFENSE");
}

TEST(ContinueChosen, EndOfTimeoutReplansOneTimeInTenInQuickPlay) {
  struct Case {
    int period, clock, late, replan, range;
    bool replans;
  };
  for (const Case c : {Case{1, 3000, 300, 1, 10, true}, Case{1, 3000, 300, 2, 10, false},
                       Case{2, 500, 300, 1, 1, true}, Case{4, 700, 300, 1, 10, true}}) {
    ControllerFixture f;
    f.g.GameStarted = true;
    f.g.QuickPlayMode = 1;
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.Side(2).CoachTypes = "C";
    f.g.GameState = "TIMEOUT-OFFENSE";
    f.g.Play.AfterTimeout = 1;
    f.Draws({{c.late, 300}, {c.replan, c.range}});
    OpeningFlags flags;
    EXPECT_TRUE(ContinueChosen(f.s, flags, f.r));
    f.rng.ExpectAllUsed();
    EXPECT_EQ(f.g.GameState, "OFFENSE");
    EXPECT_EQ(f.g.Play.AfterTimeout, 0);
    EXPECT_EQ(f.Logged("SetComputerDefense"), c.replans) << c.period << " " << c.clock;
    EXPECT_TRUE(f.Logged("ComputerSubstitutions"));
    EXPECT_TRUE(f.view.PlayButtonEnabled(PlayButton::Timeout));
  }
}

// ---- the opening ceremony ----

// The controller's own Continue in place of the counting stand-in.
void UseOwnContinue(ControllerFixture& f) {
  f.C().links().ContinueChosen = [&f](Session&) { f.C().RunContinueChosen(); };
}

struct OpeningFixture : ControllerFixture {
  OpeningFixture() {
    UseOwnContinue(*this);
    g.GameState = "JUMPBALL-1";
    g.GameClock = 7200;
    g.Period = 1;
    g.GameStarted = false;
    g.OffenseSide = 2;
    g.DefenseSide = 1;
    g.PromptedSide = 1;
    g.Side(2).CoachTypes = "C";
    s.settings.SettingsRecord.NationalAnthem = 1;
    s.settings.SettingsRecord.Narrator = 1;
    s.settings.SettingsRecord.NarratorStartingLineups = 1;
    // The visitor's anthem is the first of the table's, the home team's the second; each has a
    // sound in the sounds folder.
    SideTeam(s, 1).AnthemIndex = 0;
    SideTeam(s, 2).AnthemIndex = 1;
    s.settings.SoundsFolder = test::FreshFolder("sounds").string();
    GiveAnthemSound(kUsaAnthemSound, "first anthem");
    GiveAnthemSound(kCanadaAnthemSound, "second anthem");
    // The line-up announcement draws its phrases from the game's stream.
    s.random = std::make_unique<SeededRandom>(1);
  }
  // A file for the anthem of `code` in a slot of its sound table.
  void GiveAnthemSound(int code, const std::string& name) {
    const int effect = code == kUsaAnthemSound ? 21 : 22;
    s.settings.SettingsRecord.SoundFile(effect, 3) = name;
    std::ofstream(std::filesystem::path(s.settings.SoundsFolder) / (name + ".mp3")) << "mp3";
  }
  void RemoveAnthemSound(const std::string& name) {
    std::filesystem::remove(std::filesystem::path(s.settings.SoundsFolder) / (name + ".mp3"));
  }
  int Announced() const {
    int n = 0;
    for (const std::string& call : view.calls) n += call == "SetPromptInverse  Starting Lineups.... ";
    return n;
  }
};

TEST(OpeningCeremony, TwoAnthemsThenTheLineupsOnce) {
  OpeningFixture f;
  f.C().ContinueClicked();
  EXPECT_EQ(f.view.presenter.sounds, std::vector<int>{kUsaAnthemSound});  // the visitor's anthem ends the click
  EXPECT_EQ(f.g.GameState, "JUMPBALL-1");
  f.C().ContinueClicked();
  EXPECT_EQ(f.view.presenter.sounds, (std::vector<int>{kUsaAnthemSound, kCanadaAnthemSound}));
  EXPECT_EQ(f.Announced(), 0);
  f.C().ContinueClicked();
  EXPECT_EQ(f.Announced(), 1);
  EXPECT_EQ(f.g.GameState, "JUMPBALL-2");
  EXPECT_NE(f.g.MessageText.find("starting lineups"), std::string::npos);
  f.C().ContinueClicked();
  EXPECT_EQ(f.Announced(), 1);  // once per game
  EXPECT_TRUE(f.Logged("RunJumpBall"));
  EXPECT_EQ(f.view.presenter.sounds.size(), 2u);
}

TEST(OpeningCeremony, OneSharedAnthem) {
  OpeningFixture f;
  SideTeam(f.s, 2).AnthemIndex = 0;
  f.C().ContinueClicked();
  EXPECT_EQ(f.view.presenter.sounds, std::vector<int>{kUsaAnthemSound});
  f.C().ContinueClicked();
  EXPECT_EQ(f.view.presenter.sounds.size(), 1u);
  EXPECT_EQ(f.Announced(), 1);
  EXPECT_EQ(f.g.GameState, "JUMPBALL-2");
}

// An anthem this copy has no sound for (none installed, or an anthem the table has no entry
// for) takes no Continue of its own: the game is one Continue nearer its start.
TEST(OpeningCeremony, AnAnthemWithoutASoundTakesNoContinue) {
  struct Case {
    const char* what;
    bool visitorsSound, homeSound;
    int homeAnthem;
    std::vector<int> played;  // by the first Continue, which plays at most one
    bool firstStartsTheCeremony;  // the first Continue goes on to the line-ups
  };
  const Case cases[] = {
      {"no anthem sound", false, false, 1, {}, true},
      {"the visitor's only", true, false, 1, {kUsaAnthemSound}, false},
      {"the home team's only", false, true, 1, {kCanadaAnthemSound}, false},
      {"an anthem the table has no entry for", false, true, 3, {}, true},
  };
  for (const Case& c : cases) {
    OpeningFixture f;
    if (!c.visitorsSound) f.RemoveAnthemSound("first anthem");
    if (!c.homeSound) f.RemoveAnthemSound("second anthem");
    SideTeam(f.s, 2).AnthemIndex = static_cast<std::uint8_t>(c.homeAnthem);
    f.C().ContinueClicked();
    EXPECT_EQ(f.view.presenter.sounds, c.played) << c.what;
    EXPECT_EQ(f.Announced(), c.firstStartsTheCeremony ? 1 : 0) << c.what;
    EXPECT_EQ(f.g.GameState, c.firstStartsTheCeremony ? "JUMPBALL-2" : "JUMPBALL-1") << c.what;
    // The next Continue plays no anthem the first did not.
    f.C().ContinueClicked();
    EXPECT_EQ(f.view.presenter.sounds, c.played) << c.what;
    EXPECT_EQ(f.Announced(), 1) << c.what;
  }
}

// "Long" line-ups come with the Continue that runs the tip-off's ceremony, not the first one.
TEST(OpeningCeremony, LongLineupsWaitForJumpBallTwo) {
  OpeningFixture f;
  f.s.settings.SettingsRecord.NationalAnthem = 0;
  f.s.settings.SettingsRecord.NarratorStartingLineups = 2;
  f.C().ContinueClicked();
  EXPECT_EQ(f.Announced(), 0);
  EXPECT_EQ(f.g.GameState, "JUMPBALL-2");
  f.C().ContinueClicked();
  EXPECT_EQ(f.Announced(), 1);
  EXPECT_TRUE(f.Logged("RunJumpBall"));
}

TEST(OpeningCeremony, NoAnthemAfterTheOpeningMomentOrWithoutFullCourts) {
  for (const int variant : {0, 1, 2}) {
    OpeningFixture f;
    f.s.settings.SettingsRecord.Narrator = 0;
    if (variant == 0) f.g.GameClock = 7199;
    if (variant == 1) f.g.Side(2).OnCourtLineups[5] = 0;
    if (variant == 2) f.g.Side(2).CoachTypes = "H";  // side 1 waits for a human home coach
    f.C().ComputerClicked();
    EXPECT_TRUE(f.view.presenter.sounds.empty()) << variant;
  }
}

// ---- roster limits ----

TEST(ContinueClicked, RosterLimitQuestion) {
  struct Case {
    int maxRoster, activeLimit;
    const char* asked;  // "" = none
  };
  const std::string city = "Alphaville";
  const Case cases[] = {
      {15, 0, ""},  // 12 players under a maximum of 15
      {30, 0, ""},  // 30 is no limit
      {10, 0, "Alphaville is 2 over the TOTAL roster limit!\n\nAllow? | Allow? (warns)"},
      {0, 9, "Alphaville is 3 over the ACTIVE roster limit!\n\nAllow? | Allow? (warns)"},
      {11, 8,
       "Alphaville is 1 over the TOTAL roster limit!\n\nAlphaville is 4 over the ACTIVE roster limit!\n\nAllow? | "
       "Allow? (warns)"},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    SideTeam(f.s, 1).City = city + "   ";
    f.s.league.RulesRecord.MaxRosterLimit = static_cast<std::uint8_t>(c.maxRoster);
    f.s.league.RulesRecord.ActiveRosterLimit = static_cast<std::uint8_t>(c.activeLimit);
    UseOwnContinue(f);
    f.g.GameState = "JUMPBALL-1";
    f.g.GameClock = 7200;
    f.prompts.answer = false;
    f.C().ContinueClicked();
    EXPECT_EQ(f.prompts.asked, *c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{})
        << c.maxRoster << " " << c.activeLimit;
    EXPECT_EQ(f.g.GameState, *c.asked ? "JUMPBALL-1" : "JUMPBALL-2");
  }
  // Yes lets the side play over the limit, and the question is not asked again.
  ControllerFixture yes;
  UseOwnContinue(yes);
  yes.s.league.RulesRecord.MaxRosterLimit = 10;
  yes.g.GameState = "JUMPBALL-1";
  yes.g.GameClock = 7200;
  yes.C().ContinueClicked();
  EXPECT_EQ(yes.g.Side(1).ActiveRosterLimitWaived, 1);
  EXPECT_EQ(yes.g.GameState, "JUMPBALL-2");
  yes.C().ContinueClicked();
  EXPECT_EQ(yes.prompts.asked.size(), 1u);
}

TEST(ContinueClicked, IgnoredWhenOverOrPausingAndBenchForInvalidLineup) {
  ControllerFixture over;
  over.g.GameOver = true;
  over.g.GameState = "DEADBALL-OFFENSE";
  over.C().ContinueClicked();
  EXPECT_EQ(over.g.GameState, "DEADBALL-OFFENSE");

  ControllerFixture bad;
  bad.g.GameState = "DEADBALL-OFFENSE";
  bad.g.Side(1).OnCourtLineups[2] = 0;
  bad.C().ContinueClicked();
  EXPECT_EQ(bad.prompts.told, std::vector<std::string>{"Invalid Lineup! | Invalid Lineup!"});
  EXPECT_EQ(bad.view.benchOpened, 1);
  EXPECT_EQ(bad.g.GameState, "DEADBALL-OFFENSE");
}

// A host's coach who changed the line-up on the bench panel sends it on Continue.
TEST(ContinueClicked, SendsTheLineupChangedOnTheBench) {
  ControllerFixture f;
  int lineups = 0;
  f.C().links().SendLineup = [&lineups](Session&) { ++lineups; };
  f.g.InternetHost = true;
  f.g.GameState = "DEADBALL-OFFENSE";
  f.view.benchShown = true;
  f.C().ContinueClicked();
  EXPECT_EQ(lineups, 1);
  EXPECT_FALSE(f.view.benchShown);
}

// ---- CPU ----

TEST(ComputerChosen, FastBreakResetDrawOrder) {
  struct Case {
    int lead, attackers, defenders, coin, margin, even;
    bool reset;
  };
  for (const Case c : {Case{0, 3, 3, 2, 20, 1, true}, Case{0, 3, 3, 2, 20, 2, false}, Case{0, 3, 2, 2, 20, 1, false},
                       Case{12, 3, 2, 1, 1, 10, true}, Case{11, 3, 2, 1, 1, 10, false}}) {
    ControllerFixture f;
    f.g.GameState = "FASTBREAK";
    f.g.Side(1).GameScores = static_cast<std::int16_t>(c.lead);
    f.g.Play.FastbreakAttackers = static_cast<std::int16_t>(c.attackers);
    f.g.Play.FastbreakDefenders = static_cast<std::int16_t>(c.defenders);
    f.Draws({{c.coin, 2}, {c.margin, 20}, {c.even, 10}});
    if (c.reset) f.Draws({{10, 10}, {10, 10}, {120, 120}, {200, 200}, {100, 100}});  // the reset uses time
    const PassResult result = ComputerChosen(f.s, f.r);
    f.rng.ExpectAllUsed();
    EXPECT_EQ(f.g.PossessionPassCounts[1], c.reset ? 1 : 0) << c.lead << " " << c.even;
    EXPECT_EQ(result.scoreboardAfterDriver, c.reset);
    EXPECT_EQ(f.Logged("RunPlay"), !c.reset);
  }
}

TEST(ComputerChosen, OffensiveReboundAndHalfCourt) {
  ControllerFixture reb;
  reb.g.GameState = "OFFREB";
  reb.Draws({{2, 3}, {1, 20}, {2, 30}});
  ComputerChosen(reb.s, reb.r);
  reb.rng.ExpectAllUsed();
  EXPECT_EQ(reb.g.PlayKind, "SHOOT");
  EXPECT_TRUE(reb.Logged("RunPlay"));

  for (const auto& [pick, kind] : std::vector<std::pair<int, const char*>>{{4, "INSIDE"}, {2, "THREE"}, {1, "OUTSIDE"}}) {
    ControllerFixture half;
    half.shooterPick = pick;
    ComputerChosen(half.s, half.r);
    EXPECT_EQ(half.g.PlayKind, kind);
    EXPECT_EQ(half.Logged("CalculateShotSelectionWeight"), std::string(kind) == "OUTSIDE");
    EXPECT_TRUE(half.view.Called("DisplayCourtPlayers"));
    EXPECT_TRUE(half.view.Called("PlaceBallWithHandler"));
  }
}

TEST(ComputerClicked, AtFreeThrowsContinuesOtherwiseRunsTheDriver) {
  ControllerFixture ft;
  ft.g.GameState = "FREETHROW-SHOOT";
  ft.C().ComputerClicked();
  EXPECT_EQ(ft.continues, 1);

  ControllerFixture client;
  client.MakeClient();
  client.C().ComputerClicked();
  EXPECT_EQ(client.sent, std::vector<std::string>{"COMPUTER"});
  EXPECT_FALSE(client.view.PlayButtonEnabled(PlayButton::Computer));
}

// ---- closing ----

TEST(CloseGameScreen, NoKeepsEverythingYesEndsTheSession) {
  ScopedDataRoot root;
  ControllerFixture f;
  const std::filesystem::path folder = root.Root() / "League";
  std::filesystem::create_directories(folder);
  f.s.league.LeagueFolder = folder.string() + "/";
  SideTeam(f.s, 1).City = "North/East ";
  SideTeam(f.s, 2).City = " ..Home";
  f.g.GameSessionOpen = true;
  f.g.Side(1).CoachTypes = "C";
  f.g.LocalSide = 1;
  f.g.InternetHost = true;
  f.g.GameRunning = 1;

  f.prompts.answer = false;
  EXPECT_FALSE(f.C().ConfirmClose());
  EXPECT_EQ(f.prompts.asked, std::vector<std::string>{"Are you sure? | End The Game In Progress? (warns)"});
  EXPECT_TRUE(f.g.GameSessionOpen);
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  int dropped = 0;
  f.C().links().CloseInternetGame = [&dropped](Session&) { ++dropped; };
  const CloseResult closed = f.C().EndGameSession();
  EXPECT_TRUE(closed.problem.empty()) << closed.problem;
  const std::filesystem::path film(closed.filmPath);
  EXPECT_EQ(film.parent_path(), folder);
  EXPECT_EQ(film.filename().string().find('/'), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(film));
  EXPECT_EQ(std::filesystem::file_size(film), 0u);  // no captured plays
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(f.g.GameSessionOpen);
  EXPECT_FALSE(f.g.InternetHost);
  EXPECT_EQ(f.g.LocalSide, 0);
  EXPECT_EQ(f.g.GameRunning, 0);
  EXPECT_EQ(f.g.Side(1).CoachTypes, "H");
  EXPECT_EQ(f.s.app.SkipNewsPaint, 1);
  EXPECT_TRUE(f.view.Called("TurnOffAllSounds"));
}

// The internet client's screen shows the host's game: closing it saves nothing and writes no
// film in the client's league, also once the host has gone (the session's end has cleared the
// client's flags and put its own teams back in its tables). The session's own close is what
// drops the connection.
TEST(CloseGameScreen, TheHostsGameOnTheClientLeavesNothingBehind) {
  for (const bool hostGone : {false, true}) {
    ScopedDataRoot root;
    ControllerFixture f;
    f.s.league.LeagueFolder = root.Root().string() + "/";
    SideTeam(f.s, 1).City = "Denver";
    SideTeam(f.s, 2).City = "Houston";
    f.g.FilmFrames.resize(2);
    f.g.FilmPlayCount = 1;
    f.MakeClient();
    f.C().MirrorHostGame();
    if (hostGone) {
      f.g.InternetClient = false;
      f.g.LocalSide = 0;
    }
    int closes = 0;
    f.s.app.CloseInternetGame = [&closes](Session&) { ++closes; };
    const CloseResult closed = f.C().EndGameSession();
    EXPECT_FALSE(closed.saved) << hostGone;
    EXPECT_TRUE(closed.filmPath.empty()) << hostGone;
    EXPECT_TRUE(std::filesystem::is_empty(root.Root())) << hostGone;
    EXPECT_EQ(closes, 1) << hostGone;
  }
}

TEST(CloseGameScreen, FilmFramesAndCrossFolderExhibition) {
  ScopedDataRoot root;
  ControllerFixture f;
  f.s.league.LeagueFolder = root.Root().string() + "/";
  SideTeam(f.s, 1).City = "Visitor";
  SideTeam(f.s, 2).City = "Home";
  f.g.FilmFrames.resize(3);
  f.g.FilmPlayCount = 2;
  const CloseResult closed = f.C().EndGameSession();
  EXPECT_EQ(std::filesystem::path(closed.filmPath).filename(), "Visitor @ Home.flm");
  ASSERT_EQ(std::filesystem::file_size(closed.filmPath), 2 * FilmRecord::kFileLength);
  std::ifstream in(closed.filmPath, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Every frame carries the format mark 2017 where its record keeps it.
  FilmRecord probe;
  FieldLayout layout;
  probe.Fields(layout);
  const auto at = static_cast<std::size_t>(layout.Offset("FormatMark"));
  for (std::size_t frame = 0; frame < 2; ++frame) {
    const std::size_t p = frame * FilmRecord::kFileLength + at;
    EXPECT_EQ(static_cast<unsigned char>(bytes[p]) | static_cast<unsigned char>(bytes[p + 1]) << 8, 2017);
  }

  ScopedDataRoot other;
  ControllerFixture cross;
  cross.s.league.LeagueFolder = other.Root().string() + "/";
  cross.g.CrossFolderExhibition = true;
  cross.prompts.answer = true;
  EXPECT_TRUE(cross.C().ConfirmClose());
  EXPECT_EQ(cross.prompts.told,
            std::vector<std::string>{"Exhibition games between teams from different folders can not be saved! | "});
  EXPECT_TRUE(cross.C().EndGameSession().filmPath.empty());
  EXPECT_TRUE(std::filesystem::is_empty(other.Root()));
}

}  // namespace
}  // namespace zo::test

namespace zo::test {
namespace {

TEST(OfferedButtons, ByTheStateADecisionWaitsIn) {
  using B = PlayButton;
  struct Case {
    const char* state;
    std::vector<PlayButton> offered;
  };
  const Case cases[] = {
      {"JUMPBALL-1", {B::Continue}},
      {"DEADBALL-OFFENSE", {B::Continue}},
      {"DEFENSE", {B::Continue}},
      {"FREETHROW-SHOOT", {B::FreeThrow, B::Continue, B::Computer}},
      {"OFFENSE", {B::Shoot, B::Drive, B::Pass, B::QuickPass, B::Timeout, B::Computer}},
      {"FASTBREAK", {B::Fastbreak, B::Pass, B::Computer}},
      {"OFFREB", {B::Shoot, B::Pass, B::Computer}},
      {"DEFENSE-CALL", {}},
  };
  for (const Case& c : cases) {
    ChoiceFixture f;
    f.g.GameState = c.state;
    DriverStop stop;
    stop.reason = DriverExit::HumanDecision;
    EXPECT_EQ(OfferedButtons(f.s, stop), c.offered) << c.state;
    stop.reason = DriverExit::GameOver;
    EXPECT_TRUE(OfferedButtons(f.s, stop).empty());
  }
}

}  // namespace
}  // namespace zo::test
