#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/Injuries.h"
#include "engine/PlayCaches.h"
#include "engine/Stoppages.h"
#include "BranchFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

using LineList = std::vector<std::string>;

class InjuryStoppage : public BranchFixture {
 protected:
  void SetUp() override {
    BranchFixture::SetUp();
    s->league.RulesRecord.InjuryMode = 1;
  }
  // The injury check hurts `slot` of `side` for `games` games; a type of -1 leaves the injury
  // type as it was (a one-game injury draws none).
  void InjuryCheckHurts(int side, int slot, int games, int type) {
    s->services.CheckForInjury = [this, side, slot, games, type](Session& ss) {
      calls.push_back("CheckForInjury");
      PlayState& play = ss.game.Play;
      play.InjuryOnPlay = true;
      play.InjuredPlayerSide = static_cast<std::int16_t>(side);
      play.InjuredPlayerSlot = static_cast<std::int16_t>(slot);
      play.InjuryGamesOut = static_cast<std::int16_t>(games);
      if (type >= 0) play.InjuryType = static_cast<std::int16_t>(type);
    };
  }
  // The draws of the injury check's gates that let it go ahead, then its chance (n, hit).
  void InjuryCheckGoesAhead(int n = 45) { rng->N(10, 10).N(10, 10).N(10, 10).N(10, 10).N(1, n); }
};

TEST_F(InjuryStoppage, AShakenUpPlayerStaysIn) {
  s->league.RulesRecord.PartialGameInjuries = 1;
  rng->N(1, 30).N(3, 5);                                                   // offense's position 3
  rng->U(0.9f).N(2, 2).U(0.9f).N(2, 2).U(0.9f).N(10, 10).U(0.9f).N(10, 10).U(0.9f).N(10, 10);  // not spared
  rng->N(2, 10).N(2, 5);                                                   // " is down"
  rng->N(2, 10).N(5, 10).N(2, 13).N(2, 20).N(4, 10).N(2, 4);
  EXPECT_TRUE(InjuryStoppages(*s));
  EXPECT_EQ(Lines(), (LineList{FullName(2, 3) + " is down", "Injury timeout", "knee injury", "but he'll remain in the game"}));
  Game& g = game();
  EXPECT_EQ(g.ResultCode, "SHAKEN-UP");
  EXPECT_EQ(g.GameState, "DEADBALL-DEFENSE");
  EXPECT_EQ(g.InboundSpot, 2);
  EXPECT_EQ(g.Play.InjuredPlayerSlot, 3);
  for (int line = 1; line <= 4; ++line) EXPECT_EQ(g.Lines.LineSides[static_cast<std::size_t>(line)], 2) << line;
  EXPECT_TRUE(Called("ShowPlayByPlay"));
  EXPECT_FALSE(Called("ComputerSubstitutions"));
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 0);
  rng->ExpectAllUsed();

  // A rare injury name, and women visitors: "she".
  SetUp();
  s->league.RulesRecord.PartialGameInjuries = 1;
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].Sex = "W";
  rng->N(1, 30).N(3, 5);
  rng->U(0.9f).N(2, 2).U(0.9f).N(2, 2).U(0.9f).N(10, 10).U(0.9f).N(10, 10).U(0.9f).N(10, 10);
  rng->N(2, 10).N(2, 5);
  rng->N(1, 10).N(2, 10).N(1, 20).N(3, 10);  // "..", "he's shaken-up" replaced by a rare injury
  rng->N(7, 10).N(1, 4).N(1, 100);            // the outlook as a phrase (its variant), then "she"
  EXPECT_TRUE(InjuryStoppages(*s));
  EXPECT_EQ(Lines(), (LineList{FullName(2, 3) + " is down", "Injury timeout", "..", "stomach injury",
                            "but she'll remain in the game"}));
  rng->ExpectAllUsed();

  // The rare draw of 60 names no injury: the line stays as it was, never a bare " injury".
  SetUp();
  s->league.RulesRecord.PartialGameInjuries = 1;
  rng->N(1, 30).N(3, 5);
  rng->U(0.9f).N(2, 2).U(0.9f).N(2, 2).U(0.9f).N(10, 10).U(0.9f).N(10, 10).U(0.9f).N(10, 10);
  rng->N(2, 10).N(2, 5);
  rng->N(2, 10).N(5, 10).N(2, 13).N(1, 20).N(10, 10).N(4, 10).N(2, 4);
  EXPECT_TRUE(InjuryStoppages(*s));
  EXPECT_EQ(Lines(), (LineList{FullName(2, 3) + " is down", "Injury timeout", "knee injury", "but he'll remain in the game"}));
  rng->ExpectAllUsed();
}

TEST(RarerInjuryCode, OnlyANamedCodeReplacesTheInjury) {
  EXPECT_EQ(RarerInjuryCode(51, 2), 51);
  EXPECT_EQ(RarerInjuryCode(59, 2), 59);
  EXPECT_EQ(RarerInjuryCode(60, 2), 2);
}

TEST_F(InjuryStoppage, APartialGameInjuryNamesItsOwnInjury) {
  s->league.RulesRecord.PartialGameInjuries = 1;
  game().Play.InjuryType = 92;  // the last injury of the injury check
  game().Caches.Get().inGameInjuriesZero = {true, true, true};
  rng->N(2, 30);                                        // nobody shaken up
  rng->N(1, 50).N(2, 2).N(2, 2).N(2, 5).N(1, 2).N(2, 2);  // visitors' position 2
  rng->U(0.9f).N(2, 2).U(0.9f).N(2, 2).U(0.9f).N(10, 10).U(0.9f).N(10, 10).U(0.9f).N(10, 10);
  rng->N(1, 3).U(0.99f).N(5, 10);  // not spared
  rng->N(10, 25).N(1, 3);          // 20 ...
  rng->U(0.1f).N(1, 3).U(0.1f).N(1, 5).U(0.1f).N(1, 7).U(0.1f).N(1, 9).U(0.1f).N(1, 11);
  rng->U(0.9f).U(0.9f);
  rng->N(1, 3).U(0.1f).N(9, 10).U(0.25f);  // ... times 0.25 early in the game: 5
  rng->N(7, 13).N(2, 20);                  // a stinger
  rng->N(3, 10).N(2, 5);                   // " is injured"
  rng->N(1, 10).N(1, 7).N(2, 5).N(1, 10).N(2, 3).N(5, 10).N(1, 5);
  EXPECT_TRUE(InjuryStoppages(*s));
  EXPECT_EQ(Lines(), (LineList{FullName(1, 2) + " is injured", "Injury timeout", "stinger injury", "he's leaving the court",
                            "he'll be back"}));
  Game& g = game();
  EXPECT_EQ(g.Play.InjuryType, 7);
  EXPECT_EQ(g.Play.InjuryGamesOut, 0);
  EXPECT_EQ(g.Player(1, 2).InGameInjuries, 5);
  // The next play's reset must not take the visitors for all healthy.
  EXPECT_FALSE(g.Caches.Get().inGameInjuriesZero[1]);
  EXPECT_EQ(g.Side(1).OnCourtLineups[2], 0);
  EXPECT_EQ(g.ResultCode, "");
  EXPECT_EQ(g.GameState, "TIMEOUT-DEFENSE");
  EXPECT_LT(CallIndex("ShowPlayByPlay"), CallIndex("ComputerSubstitutions"));
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 1);
  rng->ExpectAllUsed();
}

TEST_F(InjuryStoppage, TheInjuryCheckTellsTheInjuryAndHowLongHeIsOut) {
  InjuryCheckHurts(2, 4, 20, 92);
  InjuryCheckGoesAhead();
  rng->N(4, 10).N(2, 5);  // " is hurt"
  rng->N(2, 10).N(1, 7).N(1, 2).N(20, 20).N(5, 30).N(6, 10).N(60, 60);
  rng->N(5, 10).N(30, 30).N(5, 10).N(1, 2).N(1, 10);
  rng->N(3, 3).N(6, 6).N(1, 3).N(10, 10).N(2, 3).N(1, 2);
  EXPECT_TRUE(InjuryStoppages(*s));
  EXPECT_EQ(Lines(), (LineList{FullName(2, 4) + " is hurt", "Injury timeout", "concussion injury", "..", "looks serious",
                            "he's being taken to the locker room", "he'll miss a few weeks"}));
  EXPECT_EQ(game().Play.StoppageTitle, "Injury");
  EXPECT_EQ(game().GameState, "TIMEOUT-DEFENSE");
  EXPECT_TRUE(Called("ComputerSubstitutions"));
  rng->ExpectAllUsed();

  // A one-game injury draws no type: the line never names the last injury's.
  SetUp();
  game().Play.InjuryType = 92;
  InjuryCheckHurts(2, 4, 0, -1);
  InjuryCheckGoesAhead();
  rng->N(4, 10).N(2, 5);
  rng->N(2, 10).N(1, 7).N(2, 2).N(20, 20).N(30, 30);
  rng->N(5, 10).N(30, 30).N(10, 10).N(2, 2);
  rng->N(1, 3).N(2, 3).N(3, 3).N(1, 2);
  EXPECT_TRUE(InjuryStoppages(*s));
  EXPECT_EQ(Lines(), (LineList{FullName(2, 4) + " is hurt", "Injury timeout", "shaken", "he's leaving the game",
                            "out for the game"}));
  rng->ExpectAllUsed();
}

TEST_F(InjuryStoppage, NoneOnADeadBallOrShortHanded) {
  const std::function<void(Game&)> cases[] = {
      [](Game& g) { g.InboundSpot = 2; },
      [](Game& g) { g.MoveUpFlags[1] = 1; },
      [](Game& g) { g.PreviousResultCode = "FTG"; },
      [](Game& g) { g.PlayKind = "BURN"; },
      [](Game& g) { g.GameClock = 49; },
      [](Game& g) { g.Side(1).AvailablePlayerCounts = 9; },
      [](Game& g) { g.GameState = "DEADBALL-DEFENSE"; },
      [](Game& g) { g.Lines.OpenLine("Lineups for the second half"); },
      [](Game& g) {
        g.Lines.OpenLine("Timeout");
        g.Lines.OpenLine("Lineup change for the visitors");
      },
  };
  int n = 0;
  for (const auto& change : cases) {
    SetUp();
    s->league.RulesRecord.PartialGameInjuries = 1;
    change(game());
    EXPECT_FALSE(InjuryStoppages(*s)) << n;
    EXPECT_EQ(rng->Drawn(), 0) << n;
    ++n;
  }
}

TEST_F(InjuryStoppage, TheInjuryCheckIsTriedOnlyWhenTheGameAllows) {
  struct Case {
    const char* name;
    std::function<void(Session&)> change;
    bool tried;
  };
  const Case cases[] = {
      {"a live half-court play", [](Session&) {}, true},
      {"the last minute", [](Session& ss) { ss.game.GameClock = 599; }, false},
      {"the first minute", [](Session& ss) { ss.game.GameClock = 6700; }, false},
      {"a playoff game in December", [](Session& ss) { ss.game.PlayoffGame = true, ss.game.SeasonMonth = 4; }, false},
      {"a playoff game in April", [](Session& ss) { ss.game.PlayoffGame = true, ss.game.SeasonMonth = 8; }, true},
      {"a game with injuries", [](Session& ss) { ss.game.InjuryNotes = "Smith-game , Jones-game , "; }, false},
      {"a late-game foul choice", [](Session& ss) { ss.game.Side(1).QuickFoulChoices = 1; }, false},
      {"the shot clock almost out", [](Session& ss) { ss.game.ShotClock = 79; }, false},
      {"injuries off", [](Session& ss) { ss.league.RulesRecord.InjuryMode = 0; }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    rng->ThenAlways(0.0f);  // every chance hits; only the gates hold the check back
    s->services.CheckForInjury = [this](Session&) { calls.push_back("CheckForInjury"); };
    c.change(*s);
    EXPECT_FALSE(InjuryStoppages(*s));
    EXPECT_EQ(Called("CheckForInjury"), c.tried) << c.name;
  }

  // The chance per play follows the era's shots per game: 4000 / attempts, at least 1 in 10.
  const std::pair<float, int> eras[] = {{85.0f, 47}, {88.4f, 45}, {500.0f, 10}};
  for (const auto& [fga, n] : eras) {
    SetUp();
    s->league.ProEraTable.Season(2020).Fga = fga;
    InjuryCheckGoesAhead(n);
    s->services.CheckForInjury = nullptr;
    EXPECT_FALSE(InjuryStoppages(*s));
    rng->ExpectAllUsed();
  }
}

class PrePlayStoppage : public BranchFixture {
 protected:
  void SetUp() override {
    BranchFixture::SetUp();
    game().Period = 2;
    game().GameClock = 3000;
  }
  // The technical-foul and delay checks find nothing.
  void NoTechnicalNoDelay() { rng->N(2, 50).N(2, 4).N(2, 3500); }
  void FightDraws(int a) {
    rng->N(1, 100).N(2, 5).N(10, 10).N(1, 3).N(1, 10).N(50, 100).N(10, 10).N(1, 10).N(1, 10);
    rng->N(a, 2).N(3, 3).N(3, 3).N(2, 7).N(1, 6).N(1, 6).N(2, 15).N(1, 9).N(1, 9);
  }
};

TEST_F(PrePlayStoppage, TwoShortTemperedPlayersFight) {
  game().WordsExchangedCount = 3;
  player(1, 2).SportsmanshipRating = 1;
  player(2, 4).SportsmanshipRating = 3;
  FightDraws(1);
  EXPECT_TRUE(PrePlayStoppages(*s));
  Game& g = game();
  EXPECT_EQ(g.GameState, "TIMEOUT-DEFENSE");
  EXPECT_EQ(g.Play.StoppageTitle, "Fight!");
  EXPECT_TRUE(g.Play.IncidentOnPlay);
  EXPECT_LT(CallIndex("CheckForFight"), CallIndex("ShowPlayByPlay"));
  EXPECT_LT(CallIndex("ShowPlayByPlay"), CallIndex("ComputerSubstitutions"));
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 1);
  rng->ExpectAllUsed();

  // The same draws between calm sides (lowest rating 5), or with the first draw missing: no fight.
  for (const int rating : {1, 5}) {
    SetUp();
    game().WordsExchangedCount = 3;
    player(1, 2).SportsmanshipRating = static_cast<std::uint8_t>(rating);
    player(2, 4).SportsmanshipRating = 3;
    FightDraws(rating == 1 ? 2 : 1);
    NoTechnicalNoDelay();
    EXPECT_FALSE(PrePlayStoppages(*s)) << rating;
    EXPECT_FALSE(Called("CheckForFight"));
    rng->ExpectAllUsed();
  }

  // Fewer than two exchanges of words since the last fight: none.
  SetUp();
  game().WordsExchangedCount = 1;
  rng->N(1, 100).N(1, 5);
  NoTechnicalNoDelay();
  EXPECT_FALSE(PrePlayStoppages(*s));
  rng->ExpectAllUsed();
}

TEST_F(PrePlayStoppage, ATechnicalForThePlayerWhoArgued) {
  Game& g = game();
  g.ComplainingPlayerSide = 1;
  g.ComplainingPlayerSlot = 1;
  player(1, 1).SportsmanshipRating = 1;
  g.Play.KeepBallFreeThrows = 1;
  rng->N(2, 100);                              // no fight
  rng->N(1, 50).N(2, 4).N(91, 100).N(10, 10).N(1, 100);
  rng->N(2, 10).N(2, 10).N(2, 10).N(2, 50).N(1, 10);  // his temper is below all three
  rng->N(1, 2).N(10, 10).N(1, 2).N(10, 10).N(1, 3).N(10, 10).N(1, 3).N(96, 100).U(0.5f);
  EXPECT_TRUE(PrePlayStoppages(*s));
  EXPECT_EQ(g.GameState, "TIMEOUT-DEFENSE");
  EXPECT_EQ(g.Play.StoppageTitle, "Technical!");
  EXPECT_EQ(g.Play.KeepBallFreeThrows, 0);
  EXPECT_EQ(g.ComplainingPlayerSlot, 0);
  EXPECT_TRUE(Called("CheckForTechnicalFoul"));
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 1);
  rng->ExpectAllUsed();

  // The same in the last two minutes of a period: no technical.
  SetUp();
  game().GameClock = 1100;
  game().ComplainingPlayerSide = 1;
  game().ComplainingPlayerSlot = 1;
  player(1, 1).SportsmanshipRating = 1;
  rng->N(2, 100).N(1, 50).N(2, 4).N(91, 100).N(10, 10).N(1, 100).N(1, 10);
  rng->N(1, 2).N(10, 10).N(1, 2).N(10, 10).N(1, 3).N(10, 10).N(1, 3).N(96, 100).U(0.5f);
  rng->N(2, 3500);
  EXPECT_FALSE(PrePlayStoppages(*s));
  EXPECT_FALSE(Called("CheckForTechnicalFoul"));
  rng->ExpectAllUsed();

  // A player of rating 0 on the court becomes the one who argues.
  SetUp();
  player(2, 3).SportsmanshipRating = 0;
  rng->N(2, 100).N(1, 50).N(1, 4).ThenAlways(0.99f);  // every other draw its highest number
  EXPECT_TRUE(PrePlayStoppages(*s));
  EXPECT_TRUE(Called("CheckForTechnicalFoul"));
  EXPECT_EQ(game().ComplainingPlayerSide, 2);
}

// The player who argues: a rating of 4 still loses his temper on the luckiest draws of the first
// test (1 in 6, and 4 below 5 and 5); from 5 on no draw can make him argue.
TEST_F(PrePlayStoppage, ArguingNeedsARatingBelowFive) {
  for (const int rating : {4, 5}) {
    SCOPED_TRACE(rating);
    SetUp();
    Game& g = game();
    g.ComplainingPlayerSide = 0;
    g.ComplainingPlayerSlot = 0;
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) player(side, OnCourt(*s, side, p)).SportsmanshipRating = 9;
    const int slot = OnCourt(*s, 2, 3);
    player(2, slot).SportsmanshipRating = static_cast<std::uint8_t>(rating);
    rng->N(2, 100).N(1, 50).N(1, 4);  // no fight; the search for who argues
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) {
        rng->N(side == 2 && p == 3 ? 1 : 2, 6).N(5, 5).N(5, 5);
        rng->N(2, 5).N(3, 3).N(3, 3).N(2, 3).N(2, 2).N(2, 2);
      }
    rng->ThenAlways(0.99f);  // the technical's own draws, or the delay's
    PrePlayStoppages(*s);
    if (rating < 5) {
      EXPECT_EQ(g.ComplainingPlayerSide, 2);
      EXPECT_TRUE(Called("CheckForTechnicalFoul"));
    } else {
      EXPECT_EQ(g.ComplainingPlayerSide, 0);
      EXPECT_EQ(g.ComplainingPlayerSlot, 0);
      EXPECT_FALSE(Called("CheckForTechnicalFoul"));
    }
  }
}

TEST_F(PrePlayStoppage, APowerFailureDelaysTheGameAndRestsEverybody) {
  game().Player(1, 3).PlayerEnergy = 85;
  game().Player(2, 7).FatigueTimes = 400;
  rng->N(2, 100);
  rng->N(2, 50).N(2, 4);
  rng->N(1, 3500).N(7, 10).N(2, 3).N(2, 3).N(2, 3).N(2, 3);
  EXPECT_TRUE(PrePlayStoppages(*s));
  EXPECT_EQ(Lines(), (LineList{"we have a delay", "..", "the power is out", "..", "..", "..", "..", "..",
                            "we're ready to go!"}));
  Game& g = game();
  EXPECT_EQ(g.Player(1, 3).PlayerEnergy, 100);
  EXPECT_EQ(g.Player(2, 7).FatigueTimes, 0);
  EXPECT_EQ(g.GameState, "TIMEOUT-DEFENSE");
  EXPECT_EQ(g.Play.LightsDelayFlag, 1);
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 1);
  rng->ExpectAllUsed();

  // Water on the court; the filler lines come one time in three.
  SetUp();
  rng->N(2, 100).N(2, 50).N(2, 4);
  rng->N(1, 3500).N(3, 10).N(8, 10).N(2, 100).N(1, 3).N(2, 3).N(2, 3).N(1, 3);
  EXPECT_TRUE(PrePlayStoppages(*s));
  EXPECT_EQ(Lines(), (LineList{"we have a delay", "water on the court", "..", "..", "..", "we're ready to go!"}));

  // Never while a simulate-to target is set.
  SetUp();
  game().SimulateToTarget = "END";
  rng->N(2, 100).N(2, 50).N(2, 4).N(1, 3500);
  EXPECT_FALSE(PrePlayStoppages(*s));
  rng->ExpectAllUsed();
}

TEST_F(PrePlayStoppage, AnIllegalDefenseCallComesFirst) {
  s->league.RulesRecord.IllegalDefense = 1;
  rng->N(10, 10).N(1, 50).N(1, 100).N(1, 150);
  EXPECT_TRUE(PrePlayStoppages(*s));
  Game& g = game();
  EXPECT_EQ(g.ResultCode, "ILLEGAL DEFENSE");
  EXPECT_EQ(g.Play.StoppageTitle, "Illegal Defense");
  EXPECT_EQ(g.PreviousGameState, "OFFENSE");
  EXPECT_LT(CallIndex("CheckForIllegalDefense"), CallIndex("ShowPlayByPlay"));
  EXPECT_EQ(g.Play.TimeoutCalledFlag, 1);
  rng->ExpectAllUsed();

  // Not while the defense plays for fouls (the fight check follows).
  SetUp();
  s->league.RulesRecord.IllegalDefense = 1;
  game().Side(2).StealFoulFlags = 1;
  rng->N(10, 10).N(1, 50).N(1, 100).N(2, 100);
  NoTechnicalNoDelay();
  EXPECT_FALSE(PrePlayStoppages(*s));
  rng->ExpectAllUsed();
}

// With every chance hitting, a live possession is stopped (by the delay at the latest); a
// restart or a dead ball is never, whichever check would come first.
TEST_F(PrePlayStoppage, OnlyALivePossessionIsStopped) {
  const std::pair<const char*, std::function<void(Game&)>> cases[] = {
      {"a live possession", [](Game&) {}},
      {"an inbound", [](Game& g) { g.InboundSpot = 1; }},
      {"a move-up", [](Game& g) { g.MoveUpFlags[1] = 1; }},
      {"a dead ball", [](Game& g) { g.GameState = "DEADBALL-DEFENSE"; }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    s->league.RulesRecord.IllegalDefense = 1;
    game().WordsExchangedCount = 5;
    rng->ThenAlways(0.0f);
    change(game());
    const bool live = std::string_view(name) == "a live possession";
    EXPECT_EQ(PrePlayStoppages(*s), live);
    EXPECT_EQ(Called("CheckForIllegalDefense"), live);  // the first check, when it may go ahead
    EXPECT_FALSE(Called("CheckForFight"));
    EXPECT_FALSE(Called("CheckForTechnicalFoul"));
    EXPECT_EQ(game().Play.TimeoutCalledFlag, live ? 1 : 0);
  }
}

class PreDrawStoppage : public BranchFixture {
 public:
  void SetUp() override {
    BranchFixture::SetUp();
    s->league.RulesRecord.ShotClockSeconds = 0;  // no shot-clock tests unless a case wants them
  }
  // No possession-ending test of the "no shot" step holds with 500 seconds to play.
  void NoShotDraws() {
    rng->N(5, 5).N(10, 10).N(3, 3).N(3, 3).N(10, 10).N(5, 5).N(10, 10).N(2, 2).N(10, 10).N(30, 30);
  }
  // The draws from the "no shot" step on when nothing stops the play.
  void NothingStopsFromNoShot() {
    NoShotDraws();
    rng->N(2, 50).N(2, 100).N(5, 10).N(2, 250);
  }
  // The check ends the play with `result`, or (for "") lets the draw go on; every draw used.
  void ExpectStop(const char* result) {
    EXPECT_EQ(PreDrawStoppages(*s), *result != '\0');
    EXPECT_EQ(game().ResultCode, result);
    rng->ExpectAllUsed();
  }
};

TEST_F(PreDrawStoppage, EachStoppageEndsTheDrawWithItsCode) {
  struct Case {
    const char* result;
    std::function<void(PreDrawStoppage&)> set;
  };
  const Case cases[] = {
      {"TO", [](PreDrawStoppage& t) { t.game().Play.PassTurnover = 1; }},
      {"PASS",
       [](PreDrawStoppage& t) {
         t.game().PlayKind = "DRIVE";
         t.rng->N(1, 10);
       }},
      {"PASS",  // a double-teamed inside player who passes well
       [](PreDrawStoppage& t) {
         t.game().Player(2, 5).InsideDoubleTeams = 1;
         t.player(2, 5).PassingRating = 8;
         t.rng->N(1, 2).N(8, 10).N(2, 2).N(7, 7);
       }},
      {"NOSHOT",
       [](PreDrawStoppage& t) {
         t.game().GameClock = 3;
         t.rng->N(5, 5).N(10, 10).N(3, 3).N(3, 3).N(10, 10).N(5, 5).N(10, 10);  // below 4 tenths
         t.rng->N(2, 2).N(10, 10).N(1, 20).N(30, 30);
       }},
      {"OB",
       [](PreDrawStoppage& t) {
         t.NoShotDraws();
         t.rng->N(1, 50);
       }},
      {"FORCED-TIMEOUT",
       [](PreDrawStoppage& t) {
         t.game().Side(2).TimeoutsLeft = 3;
         t.NoShotDraws();
         t.rng->N(2, 50).N(1, 100).N(5, 10);
       }},
      {"JUMPBALL",
       [](PreDrawStoppage& t) {
         t.NoShotDraws();
         t.rng->N(2, 50).N(2, 100).N(5, 10).N(1, 250);
       }},
      {"JUMPBALL",  // a college offense ties up the ball less often
       [](PreDrawStoppage& t) {
         SideTeam(*t.s, 2).TeamType = "C";
         t.NoShotDraws();
         t.rng->N(2, 50).N(2, 100).N(5, 10).N(1, 88);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(*this);
    EXPECT_TRUE(PreDrawStoppages(*s)) << c.result;
    EXPECT_EQ(game().ResultCode, c.result);
    rng->ExpectAllUsed();
  }

  // Nothing ends the possession: the counters are added and the draw goes on.
  SetUp();
  NothingStopsFromNoShot();
  EXPECT_FALSE(PreDrawStoppages(*s));
  EXPECT_EQ(game().Side(2).PlayKindCounts[1], 1);
  EXPECT_EQ(game().CourtFocus[0], 0);  // an instant game keeps no court focus
  rng->ExpectAllUsed();
}

TEST_F(PreDrawStoppage, TheShotClockRunsOut) {
  s->league.RulesRecord.ShotClockSeconds = 24;
  const std::pair<int, const char*> cases[] = {{0, "SHOTCLOCK"}, {-3, "SHOTCLOCK"}};
  for (const auto& [shotClock, result] : cases) {
    SetUp();
    s->league.RulesRecord.ShotClockSeconds = 24;
    game().ShotClock = static_cast<std::int16_t>(shotClock);
    rng->N(40, 40).N(40, 40).N(2, 100).N(2, 100).N(50, 50).N(40, 40).N(2, 10).N(10, 10).N(10, 10);
    rng->N(5, 5).N(2, 100).N(1, 1).N(2, 75).N(10, 10).N(2, 3);
    EXPECT_TRUE(PreDrawStoppages(*s));
    EXPECT_EQ(game().ResultCode, result);
    EXPECT_EQ(game().PlayTime, 0);  // an expired shot clock uses no time
    rng->ExpectAllUsed();
  }

  // A short shot clock that outlasts the period: the possession ends without a shot.
  SetUp();
  s->league.RulesRecord.ShotClockSeconds = 5;
  game().GameClock = 60;
  game().ShotClock = 70;
  rng->N(40, 40).N(40, 40).N(1, 100).N(2, 100).N(50, 50).N(40, 40).N(2, 10).N(10, 10).N(10, 10);
  rng->N(5, 5).N(2, 100).N(1, 1).N(2, 75).N(10, 10).N(2, 3);
  EXPECT_TRUE(PreDrawStoppages(*s));
  EXPECT_EQ(game().ResultCode, "NOSHOT");
  rng->ExpectAllUsed();
}

// An expired shot clock ends neither a fast break nor a put-back: the play goes on.
TEST_F(PreDrawStoppage, NoShotClockViolationOnABreakOrAPutBack) {
  for (const char* kind : {"FASTBREAK", "OFFREB"}) {
    SCOPED_TRACE(kind);
    SetUp();
    s->league.RulesRecord.ShotClockSeconds = 24;
    game().ShotClock = 0;
    game().PlayKind = kind;
    rng->N(40, 40).N(40, 40).N(2, 100).N(2, 100).N(50, 50).N(40, 40).N(2, 10).N(10, 10).N(10, 10);
    rng->N(5, 5).N(2, 100).N(1, 1).N(2, 75).N(10, 10).N(2, 3);
    NothingStopsFromNoShot();
    ExpectStop("");
  }
}

// A double team makes the handler look to pass only on its own kind of shot.
TEST_F(PreDrawStoppage, ADoubleTeamOnAnotherKindOfShotMakesNoPassOut) {
  const std::pair<const char*, std::int16_t GamePlayer::*> cases[] = {
      {"OUTSIDE", &GamePlayer::InsideDoubleTeams},
      {"THREE", &GamePlayer::OutsideDoubleTeams},
      {"INSIDE", &GamePlayer::ThreeDoubleTeams},
  };
  for (const auto& [kind, doubleTeam] : cases) {
    SCOPED_TRACE(kind);
    SetUp();
    game().PlayKind = kind;
    game().Player(2, 5).*doubleTeam = 1;
    NothingStopsFromNoShot();
    ExpectStop("");
  }
}

// A test that could still hold a tenth before its bound is made; at the bound its draws are
// only passed over (the same numbers asked for), and nothing stops the play.
TEST_F(PreDrawStoppage, ThePlayUsingItsPlayCallStopsUpToTheLastTenthBeforeTenSeconds) {
  const std::pair<int, const char*> cases[] = {{99, "SHOTCLOCK"}, {100, ""}};
  for (const auto& [shotClock, result] : cases) {
    SCOPED_TRACE(shotClock);
    SetUp();
    s->league.RulesRecord.ShotClockSeconds = 24;
    game().ShotClock = static_cast<std::int16_t>(shotClock);
    game().Play.UsePlayNow = 1;
    // The play call's test holds on its luckiest draws: 1 in 100, and 99 below 50 + 50.
    rng->N(40, 40).N(40, 40).N(2, 100).N(1, 100).N(50, 50).N(40, 40).N(2, 10).N(10, 10).N(10, 10);
    rng->N(5, 5).N(2, 100).N(1, 1).N(2, 75).N(10, 10).N(2, 3);
    if (*result == '\0') NothingStopsFromNoShot();
    ExpectStop(result);
  }
}

TEST_F(PreDrawStoppage, TheLastPossessionEndsWithoutAShotUpToTheLastTenthBeforeTwoSeconds) {
  const std::pair<int, const char*> cases[] = {{19, "NOSHOT"}, {20, ""}};
  for (const auto& [clock, result] : cases) {
    SCOPED_TRACE(clock);
    SetUp();
    game().GameClock = static_cast<std::int16_t>(clock);
    // The defense lost the ball just now, long after the offense did.
    game().Side(game().DefenseSide).LastPossessionClocks = 5;
    game().Side(game().OffenseSide).LastPossessionClocks = 999;
    if (*result != '\0') {
      // Only the last test holds: 19 below 10 + 10, and 5 below 10 + 20.
      rng->N(5, 5).N(10, 10).N(3, 3).N(3, 3).N(10, 10).N(5, 5).N(10, 10).N(2, 2).N(10, 10).N(20, 20).N(30, 30);
    } else {
      NothingStopsFromNoShot();
    }
    ExpectStop(result);
  }
}

TEST(UsageCounters, SeasonTotalsAreHeldAndTheGameCountsEveryPlay) {
  auto s = MakeTestGame();
  Game& g = s->game;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.PlayKind = "INSIDE";
  TeamRecord& offense = SideTeam(*s, 2);
  TeamRecord& defense = SideTeam(*s, 1);
  offense.OffensePlayCounts = {0, 32005, 7, 32003, 0, 0};
  g.Side(1).DefensePressures = 2;
  defense.DefensePressureCounts[2] = 32001;
  g.Side(1).HelpDefenses = 1;
  defense.DefenseHelpCounts[1] = 32001;
  g.Side(1).DefenseTypes = 3;
  // The offense's five: slot 1 set for a three with no coverage set yet, the rest for no shot.
  for (int slot = 1; slot <= 5; ++slot) g.Player(2, slot).ShotKinds = 0;
  g.Player(2, 1).ShotKinds = 3;
  g.Player(2, 1).ThreeCoverages = 0;
  s->Rosters[2][1].ThreeRating = 14;

  AddUsageCounters(*s);
  EXPECT_EQ(offense.OffensePlayCounts, (std::array<std::int16_t, 6>{0, 32001, 7, 32000, 0, 0}));
  EXPECT_EQ(g.Side(2).PlayKindCounts[1], 1);
  EXPECT_EQ(defense.DefensePressureCounts[2], 32001);
  EXPECT_EQ(defense.DefenseHelpCounts[1], 1);  // help totals start again
  EXPECT_EQ(defense.DefenseTypeCounts[3], 1);
  EXPECT_EQ(g.Side(1).PressureUsageCounts[2], 1);
  EXPECT_EQ(g.Side(1).HelpUsageCounts[1], 1);
  EXPECT_EQ(g.Side(1).DefenseTypeUsageCounts[3], 1);
  EXPECT_EQ(g.Player(2, 1).ThreeCoverages, 3);
  EXPECT_EQ(defense.CoverageCounts[2][10][2], 1);  // normal coverage, rating 10, three
  EXPECT_EQ(g.Side(1).CoverageUsageCounts[3][10][3], 1);

  // Holding the ball counts the defense but no play kind; a fast break no coverage; a burned
  // clock nothing.
  g.PlayKind = "HOLD BALL";
  AddUsageCounters(*s);
  EXPECT_EQ(offense.OffensePlayCounts[1], 32000);  // held at the limit, not counted
  EXPECT_EQ(g.Side(2).PlayKindCounts[1], 1);
  EXPECT_EQ(g.Side(1).PressureUsageCounts[2], 2);
  EXPECT_EQ(g.Side(1).CoverageUsageCounts[3][10][3], 2);
  g.PlayKind = "FASTBREAK";
  AddUsageCounters(*s);
  EXPECT_EQ(g.Side(2).PlayKindCounts[4], 1);
  EXPECT_EQ(g.Side(1).CoverageUsageCounts[3][10][3], 2);
  g.PlayKind = "BURN";
  const Game before = g;
  AddUsageCounters(*s);
  EXPECT_TRUE(g == before);
  EXPECT_EQ(g.Side(1).PressureUsageCounts[2], 3);
}

TEST(CalendarMonths, SeasonMonthsStartInSeptember) {
  EXPECT_EQ(CalendarMonth(1), 9);
  EXPECT_EQ(CalendarMonth(4), 12);
  EXPECT_EQ(CalendarMonth(5), 1);
  EXPECT_EQ(CalendarMonth(12), 8);
  EXPECT_EQ(CalendarMonth(0), 0);
}

}  // namespace
