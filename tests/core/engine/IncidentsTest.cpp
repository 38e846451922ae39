#include "engine/Incidents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/IllegalDefense.h"
#include "engine/PlayerPickers.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

// Twelve players a side; the home team (side 2) has the ball. Narration phrases come from
// the built-in texts (each phrase draws its variant: one RandomNumber(100)).
class IncidentTest : public ::testing::Test {
 public:
  void SetUp() override {
    s = MakeTestGame();
    auto scripted = std::make_unique<ScriptedRandom>();
    rng = scripted.get();
    s->random = std::move(scripted);
    s->game.OffenseSide = 2;
    s->game.DefenseSide = 1;
    s->league.RulesRecord.TechnicalFreeThrows = 1;
    s->league.RulesRecord.TechnicalIsPersonalFoul = 1;
    // Free-throw rates: slot 4 of each side is the best shooter.
    for (int side : {1, 2})
      for (int slot = 1; slot <= 12; ++slot) {
        StatLine& real = SidePlayer(*s, side, slot).Stats[0];
        real.FreeThrowsAttempted = 100;
        real.FreeThrowsMade = static_cast<std::int16_t>(slot == 4 ? 90 : 70);
      }
  }
  std::string Short(int side, int slot) { return Trim(SidePlayer(*s, side, slot).ShortName); }
  std::string Last(int side, int slot) { return Trim(SidePlayer(*s, side, slot).LastName); }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int i = 1; i <= s->game.Lines.PlayByPlayLineCount; ++i) out.push_back(s->game.Lines.Text(i));
    return out;
  }
  void ExpectEjected(int side, int slot) {
    EXPECT_EQ(InactiveFlag(*s, side, slot), 1);
    EXPECT_EQ(s->game.Player(side, slot).EjectedFlags, 1);
    EXPECT_EQ(SidePlayer(*s, side, slot).Stats[1].Disqualifications, 1);
    EXPECT_EQ(SidePlayer(*s, side, slot).Stats[2].Technicals, 1);
    for (int p = 1; p <= 5; ++p) EXPECT_NE(OnCourt(*s, side, p), slot);
    EXPECT_TRUE(s->game.Play.IncidentOnPlay);
  }

  std::unique_ptr<Session> s;
  ScriptedRandom* rng = nullptr;
};

TEST_F(IncidentTest, TheIncidentPlayersAreTheShortTempered) {
  // Side 1: position 2 keeps his temper (a calm draw), position 3 loses it; side 2: position 5.
  rng->N(2, 5).N(2, 5).N(1, 10).N(1, 10).N(1, 3).N(2, 5).N(500, 1000);
  rng->N(3, 5).N(1, 5).N(10, 10).N(10, 10).N(1, 3).N(2, 5).N(500, 1000);
  rng->N(5, 5).N(1, 5).N(10, 10).N(10, 10).N(1, 3).N(2, 5).N(500, 1000);
  ChooseIncidentPlayers(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(s->game.Side(1).IncidentPlayerPositions, 3);
  EXPECT_EQ(s->game.Side(1).IncidentPlayerSlots, 3);
  EXPECT_EQ(s->game.Side(2).IncidentPlayerPositions, 5);

  // Calm players all round: after the bound the shortest temper on the court is chosen.
  for (int side : {1, 2})
    for (int p = 1; p <= 5; ++p) SidePlayer(*s, side, p).SportsmanshipRating = 10;
  SidePlayer(*s, 1, 4).SportsmanshipRating = 9;
  rng->ThenAlways(0.5f);
  ChooseIncidentPlayers(*s);
  EXPECT_EQ(s->game.Side(1).IncidentPlayerPositions, 4);
  EXPECT_EQ(s->game.Side(2).IncidentPlayerPositions, 1);
  EXPECT_EQ(rng->Drawn(), 21 + 2 * 7 * pickers::kMaxPickerRounds);
}

TEST_F(IncidentTest, NoFightWithoutElevenPlayersASide) {
  InactiveFlag(*s, 1, 11) = 1;
  InactiveFlag(*s, 1, 12) = 1;
  CheckForFight(*s);
  EXPECT_EQ(s->game.Lines.PlayByPlayLineCount, 0);
  EXPECT_FALSE(s->game.Play.IncidentOnPlay);
  EXPECT_EQ(rng->Drawn(), 0);
}

TEST_F(IncidentTest, APunchEjectsThePuncherAndTheOtherSideShootsAndKeepsTheBall) {
  s->game.Side(1).IncidentPlayerSlots = 3;
  s->game.Side(1).IncidentPlayerPositions = 3;
  rng->N(2, 6).N(2, 30);        // no suspension
  rng->N(3, 10);                // a punch
  rng->N(1, 2);                 // by side 1's incident player
  rng->N(8, 10).N(1, 100);      // "... threw a punch!"
  rng->N(2, 3).N(2, 3);         // no more lines about it
  rng->N(1, 100);               // "... is ejected"
  rng->N(1, 4);                 // the suspension mark (suspensions are off)
  CheckForFight(*s);
  rng->ExpectAllUsed();

  const std::string name = Short(1, 3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{name + " threw a punch!", name + " is ejected", "..",
                                                Short(2, 4) + " will shoot the technical"}));
  EXPECT_EQ(s->game.Lines.LineEventCodes[2], 81);
  ExpectEjected(1, 3);
  EXPECT_EQ(s->game.Play.EjectedPlayerSide, 1);
  EXPECT_EQ(s->game.Play.EjectedPlayerSlot, 3);
  EXPECT_EQ(s->game.EjectionNotes, name + " ,");
  const PlayState& play = s->game.Play;
  EXPECT_EQ(play.KeepBallFreeThrows, 1);
  EXPECT_EQ(play.KeepBallFreeThrowShooter, 4);
  EXPECT_EQ(play.KeepBallFreeThrowSide, 2);
  EXPECT_EQ(play.BallHandlerSlot, 4);
  EXPECT_EQ(s->game.GameState, "FREETHROW-WAIT");
  EXPECT_EQ(s->game.PlayKind, "SHOOT1");
  EXPECT_EQ(s->game.OffenseSide, 2);
  EXPECT_EQ(s->game.DefenseSide, 1);
}

TEST_F(IncidentTest, AFightEjectsBothWithTheirSuspensions) {
  s->league.RulesRecord.Suspensions = 1;
  s->game.WordsExchangedCount = 3;
  s->game.Side(1).AvailablePlayerCounts = 7;
  s->game.Side(2).AvailablePlayerCounts = 7;
  int exchanges = 0;
  s->services.DescribeExchangingWords = [&](Session&) { ++exchanges; };
  rng->N(1, 6).N(2, 3).N(2, 30);  // suspension 2, raised to 3
  rng->N(5, 10);                  // a fight
  rng->N(2, 5).N(1, 5).N(10, 10).N(10, 10).N(1, 3).N(2, 5).N(500, 1000);  // side 1: position 2
  rng->N(4, 5).N(1, 5).N(10, 10).N(10, 10).N(1, 3).N(2, 5).N(500, 1000);  // side 2: position 4
  rng->N(1, 100);                 // "there's a fight on the court!"
  rng->N(7, 10).N(1, 100);        // side 1: the punch line
  rng->N(4, 10);                  // side 2: looks hot
  rng->N(1, 100);                 // "order is being restored"
  rng->N(5, 10).N(2, 4);          // side 1: "... has been ejected", the mark
  rng->N(2, 10).N(1, 100).N(2, 4);  // side 2: "... is ejected", the mark
  for (int tries = 1; tries <= 7; ++tries) rng->N(1, 2);  // six players left: nobody joins in
  CheckForFight(*s);
  rng->ExpectAllUsed();

  EXPECT_EQ(exchanges, 1);
  EXPECT_EQ(s->game.WordsExchangedCount, 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"there's a fight on the court!", Last(1, 2) + " threw a punch!",
                                                Short(2, 4) + " looks hot!", "order is being restored",
                                                Short(1, 2) + " has been ejected", Short(2, 4) + " is ejected"}));
  EXPECT_EQ(s->game.Lines.LineSoundCodes[2], 51);
  ExpectEjected(1, 2);
  ExpectEjected(2, 4);
  EXPECT_EQ(SidePlayer(*s, 1, 2).SuspensionGames, 3);
  EXPECT_EQ(SidePlayer(*s, 2, 4).SuspensionGames, 3);
  EXPECT_EQ(s->game.EjectionNotes, Short(1, 2) + " (Suspension?), " + Short(2, 4) + " (Suspension?), ");
  EXPECT_EQ(s->game.Side(1).AvailablePlayerCounts, 6);
  EXPECT_EQ(s->game.Side(2).AvailablePlayerCounts, 6);
  EXPECT_EQ(s->game.GameState, "");  // no free throws
}

// With players to spare, a bench player who played in the game and loses his temper (or, one
// time in a thousand, anyone who played) joins the fight one time in ten and is ejected too.
TEST_F(IncidentTest, BenchPlayersWhoJoinTheFightAreEjectedToo) {
  s->league.RulesRecord.Suspensions = 1;
  for (int side = 1; side <= 2; ++side) s->game.Side(side).AvailablePlayerCounts = 9;
  s->services.DescribeExchangingWords = nullptr;
  for (const auto& [side, slot, temper] : {std::tuple{2, 8, 2}, std::tuple{2, 7, 10}, std::tuple{1, 10, 2},
                                           std::tuple{1, 11, 2}, std::tuple{1, 9, 2}}) {
    SidePlayer(*s, side, slot).SportsmanshipRating = static_cast<std::uint8_t>(temper);
    if (slot != 9) s->game.Player(side, slot).PlayingTimes = 600;  // slot 9 of the visitors has not played
  }
  rng->N(1, 6).N(2, 3).N(2, 30).N(5, 10);  // suspension 3, a fight
  rng->N(2, 5).N(1, 5).N(10, 10).N(10, 10).N(1, 3).N(2, 5).N(500, 1000);
  rng->N(4, 5).N(1, 5).N(10, 10).N(10, 10).N(1, 3).N(2, 5).N(500, 1000);
  rng->N(1, 100).N(7, 10).N(1, 100).N(4, 10).N(1, 100);
  rng->N(5, 10).N(2, 4).N(2, 10).N(1, 100).N(2, 4);  // the two fighters ejected
  auto temper = [this](int a) { rng->N(a, 5).N(10, 10).N(10, 10).N(1, 3).N(5, 5); };
  rng->N(2, 2).N(8, 30);
  temper(1);
  rng->N(500, 1000).N(1, 10).N(1, 100).N(2, 4);  // he joins in
  rng->N(1, 2).N(9, 30);
  temper(1);
  rng->N(500, 1000);  // he has not played: he stays on the bench
  rng->N(2, 2).N(7, 30);
  temper(1);
  rng->N(1, 1000).N(2, 10);  // calm, the wild draw: but not this time
  rng->N(2, 2).N(20, 30);
  temper(1);
  rng->N(500, 1000);  // nobody of the team in that slot
  rng->N(1, 2).N(10, 30);
  temper(1);
  rng->N(500, 1000).N(1, 10).N(1, 100).N(2, 4);  // he joins in
  rng->N(1, 2).N(11, 30);
  temper(1);
  rng->N(500, 1000).N(1, 10).N(1, 100).N(2, 4);  // and so does he: six left
  rng->N(1, 2);                                  // no more from a side with six
  CheckForFight(*s);
  rng->ExpectAllUsed();

  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], "and " + Short(2, 8) + " is ejected");
  EXPECT_EQ(lines[7], "and " + Short(1, 10) + " is ejected");
  EXPECT_EQ(lines[8], "and " + Short(1, 11) + " is ejected");
  for (const auto& [side, slot] : {std::pair{2, 8}, std::pair{1, 10}, std::pair{1, 11}}) {
    ExpectEjected(side, slot);
    EXPECT_EQ(SidePlayer(*s, side, slot).SuspensionGames, 3);
  }
  EXPECT_EQ(InactiveFlag(*s, 2, 7), 0);
  EXPECT_EQ(InactiveFlag(*s, 1, 9), 0);
  EXPECT_EQ(s->game.Side(1).AvailablePlayerCounts, 6);
  EXPECT_EQ(s->game.Side(2).AvailablePlayerCounts, 7);
  EXPECT_NE(s->game.EjectionNotes.find(Short(1, 11) + " (Suspension?), "), std::string::npos);
}

// Slot 2 of the visitors (on defense) argued the call.
class TechnicalTest : public IncidentTest {
 public:
  void SetUp() override {
    IncidentTest::SetUp();
    s->game.ComplainingPlayerSide = 1;
    s->game.ComplainingPlayerSlot = 2;
  }
  // No whistle, no argument, the call "<name> has been hit with a 'T'!", no remarks.
  void CallDraws() { rng->N(2, 3).N(2, 4).N(5, 10).N(2, 10).N(9, 9).N(2, 20).N(2, 4).N(1, 5); }
};

TEST_F(TechnicalTest, APlayerTechnicalAndItsFreeThrows) {
  struct Case {
    int freeThrows;
    const char* kind;
    const char* line;
  };
  for (const Case c : {Case{1, "SHOOT1", " will shoot the technical"}, Case{2, "SHOOT2", " will shoot two"}}) {
    SetUp();
    s->league.RulesRecord.TechnicalFreeThrows = static_cast<std::uint8_t>(c.freeThrows);
    CallDraws();
    CheckForTechnicalFoul(*s);
    rng->ExpectAllUsed();
    const std::string name = Short(1, 2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{name + " has been hit with a 'T'!", "..", Short(2, 4) + c.line}));
    EXPECT_EQ(s->game.Lines.LineEventCodes[1], 81);
    EXPECT_EQ(s->game.Lines.LineSoundCodes[1], 22);
    EXPECT_EQ(s->game.Lines.PlayByPlaySpeechLines[1], name + " has been hit with a 'T'!");
    EXPECT_EQ(SidePlayer(*s, 1, 2).Stats[2].Technicals, 1);
    EXPECT_EQ(s->game.Play.TechnicalPlayerSide, 1);
    EXPECT_EQ(s->game.Play.TechnicalPlayerSlot, 2);
    EXPECT_EQ(s->game.PlayKind, c.kind);
    EXPECT_EQ(s->game.GameState, "FREETHROW-WAIT");
    EXPECT_EQ(s->game.Play.BallHandlerSlot, 4);
    EXPECT_EQ(s->game.Play.KeepBallFreeThrowSide, 2);  // the offense keeps the ball
    EXPECT_EQ(s->game.OffenseSide, 2);
    EXPECT_EQ(s->game.TechnicalNotes, " " + name + ", ");
    EXPECT_EQ(InactiveFlag(*s, 1, 2), 0);
  }
}

TEST_F(TechnicalTest, WhereATechnicalIsAPersonalFoulItCanFoulHimOut) {
  s->league.RulesRecord.TechnicalIsPersonalFoul = 2;
  SidePlayer(*s, 1, 2).Stats[2].PersonalFouls = 5;
  s->game.GameEventCount = 7;
  s->game.GameEventLog[7].Detail = "R:Somebody   ";
  CallDraws();
  CheckForTechnicalFoul(*s);
  rng->ExpectAllUsed();
  const std::string name = Short(1, 2);
  EXPECT_EQ(SidePlayer(*s, 1, 2).Stats[2].PersonalFouls, 6);
  EXPECT_EQ(s->game.GameEventLog[7].Detail, "R:Somebody F:" + Last(1, 2));
  EXPECT_EQ(Lines(), (std::vector<std::string>{name + " has been hit with a 'T'!", name + " has been ejected!", "..",
                                                Short(2, 4) + " will shoot the technical"}));
  EXPECT_EQ(InactiveFlag(*s, 1, 2), 1);
  EXPECT_EQ(SidePlayer(*s, 1, 2).Stats[1].Disqualifications, 1);
}

// From his sixteenth technical of the season on, every even one is an ejection, a personal
// foul and a two-game suspension; a manual entry decides that itself.
TEST_F(TechnicalTest, AnEvenTechnicalFromTheSixteenthOnSuspendsAutomatically) {
  struct Case {
    int seasonTechnicals, manualEntry;
    bool suspended;
  };
  for (const Case c : {Case{16, 0, true}, Case{18, 0, true}, Case{17, 0, false}, Case{14, 0, false}, Case{16, 1, false}}) {
    SetUp();
    s->game.ManualEntryMode = static_cast<std::int16_t>(c.manualEntry);
    PlayerRecord& player = SidePlayer(*s, 1, 2);
    player.Stats[1].Technicals = static_cast<std::int16_t>(c.seasonTechnicals);
    player.SuspensionCount = 1;
    CallDraws();
    CheckForTechnicalFoul(*s);
    rng->ExpectAllUsed();
    const std::string name = Short(1, 2);
    std::vector<std::string> expected{name + " has been hit with a 'T'!",
                                      "technical number " + std::to_string(c.seasonTechnicals) + " on " + name};
    if (c.suspended) {
      expected.push_back(name + " has been ejected!");
      expected.push_back("and he'll receive an automatic suspension");
    }
    expected.push_back("..");
    expected.push_back(Short(2, 4) + " will shoot the technical");
    const std::string where = std::to_string(c.seasonTechnicals) + (c.manualEntry == 1 ? " manual" : "");
    EXPECT_EQ(Lines(), expected) << where;
    EXPECT_EQ(InactiveFlag(*s, 1, 2), c.suspended ? 1 : 0) << where;
    EXPECT_EQ(player.SuspensionGames, c.suspended ? 2 : 0) << where;
    EXPECT_EQ(player.SuspensionCount, c.suspended ? 2 : 1) << where;
    EXPECT_EQ(player.Stats[2].PersonalFouls, c.suspended ? 1 : 0) << where;
  }
}

TEST_F(TechnicalTest, AgainstTheOffenseTheOtherSideShootsAndTheOffenseKeepsTheBall) {
  s->game.ComplainingPlayerSide = 2;
  CallDraws();
  CheckForTechnicalFoul(*s);
  EXPECT_EQ(s->game.OffenseSide, 1);
  EXPECT_EQ(s->game.DefenseSide, 2);
  EXPECT_EQ(s->game.Play.BallHandlerSlot, 4);
  EXPECT_EQ(s->game.Play.KeepBallFreeThrowSide, 2);
}

TEST_F(TechnicalTest, TheCoachsSecondTechnicalSendsHimOff) {
  s->game.TechnicalPending = 1;
  const std::string coach = Trim(s->league.TeamTable[1].CoachName);
  for (int second : {0, 1}) {
    s->game.Side(1).TeamTechnicals = static_cast<std::int16_t>(second);
    CallDraws();
    if (second == 1) rng->N(5, 10);  // "and he's gone!"
    CheckForTechnicalFoul(*s);
    rng->ExpectAllUsed();
    std::vector<std::string> expected{coach + " has been hit with a 'T'!"};
    if (second == 1) expected.push_back("and he's gone!");
    expected.push_back("..");
    expected.push_back(Short(2, 4) + " will shoot the technical");
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(s->game.Side(1).TeamTechnicals, second + 1);
    EXPECT_EQ(SidePlayer(*s, 1, 2).Stats[2].Technicals, 0);  // nothing on the player
  }
  // With two technicals already only a manual entry still charges the coach.
  s->game.Side(1).TeamTechnicals = 2;
  CallDraws();
  CheckForTechnicalFoul(*s);
  EXPECT_EQ(Lines()[0], Short(1, 2) + " has been hit with a 'T'!");
}

TEST_F(TechnicalTest, TheSecondTechnicalOfTheGameEjectsWhereTheRulesSaySo) {
  s->league.RulesRecord.TechnicalEjection = 2;
  SidePlayer(*s, 1, 2).Stats[2].Technicals = 1;
  CallDraws();
  rng->N(2, 3);  // suspensions are off anyway
  CheckForTechnicalFoul(*s);
  rng->ExpectAllUsed();
  const std::string name = Short(1, 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{name + " has been hit with a 'T'!", "he'll be ejected from the game!",
                                                "..", Short(2, 4) + " will shoot the technical"}));
  EXPECT_EQ(s->game.Lines.LineEventCodes[2], 72);
  EXPECT_EQ(InactiveFlag(*s, 1, 2), 1);
  EXPECT_EQ(SidePlayer(*s, 1, 2).Stats[1].Disqualifications, 1);
  EXPECT_EQ(s->game.EjectionNotes, name + ", ");
}

TEST_F(TechnicalTest, WhenNobodyHasMadeAFreeThrowTheFirstPlayerOnTheCourtShoots) {
  for (int slot = 1; slot <= 12; ++slot) SidePlayer(*s, 2, slot).Stats[0].FreeThrowsMade = 0;
  s->game.Side(2).OnCourtLineups[1] = 0;  // position 1 is empty: position 2 shoots
  CallDraws();
  CheckForTechnicalFoul(*s);
  EXPECT_EQ(s->game.Play.BallHandlerSlot, 2);
  EXPECT_EQ(s->game.Play.KeepBallFreeThrowShooter, 2);
}

// The visitors (side 1) defend illegally; rule "One Warning".
class IllegalDefenseTest : public IncidentTest {
 public:
  void SetUp() override {
    IncidentTest::SetUp();
    s->league.RulesRecord.IllegalDefense = 1;
    s->game.GameClock = 80;
    s->game.ShotClock = 100;  // not a fresh possession: the set-up lines
    s->game.PlayKind = "INSIDE";
  }
  // The point guard with the ball, no pass line, the whistle.
  void SetUpDraws() { rng->N(3, 3).N(2, 4).N(1, 100).N(2, 2).N(1, 100); }
};

TEST_F(IllegalDefenseTest, TheFirstCallIsAWarningTheSecondATechnical) {
  const std::string city = Trim(s->league.TeamTable[1].City);
  const std::string guard = Last(2, 1);
  SetUpDraws();
  rng->N(2, 3);
  CheckForIllegalDefense(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(Lines(), (std::vector<std::string>{guard + " with the ball", "there's a whistle", "..",
                                                "illegal defense warning issued to " + city}));
  EXPECT_EQ(s->game.Lines.PlayByPlaySpeechCodes[4], 88);
  EXPECT_EQ(s->game.Lines.BallPosition(3), 1);
  EXPECT_EQ(s->game.GameState, "DEADBALL-DEFENSE");
  EXPECT_EQ(s->game.ShotClock, 80);  // the game clock is shorter than the shot clock
  EXPECT_EQ(s->game.Side(1).IllegalDefenseCounts, 1);

  SetUpDraws();
  rng->N(1, 100);
  CheckForIllegalDefense(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(Lines(), (std::vector<std::string>{guard + " with the ball", "there's a whistle", "..",
                                                "illegal defense called on " + city, "..",
                                                Short(2, 4) + " will shoot the technical"}));
  EXPECT_EQ(s->game.GameState, "FREETHROW-WAIT");
  EXPECT_EQ(s->game.PlayKind, "SHOOT1");
  EXPECT_EQ(s->game.Play.KeepBallFreeThrows, 1);
  EXPECT_EQ(s->game.Play.KeepBallFreeThrowSide, 2);
  EXPECT_EQ(s->game.Play.BallHandlerSlot, 4);
  EXPECT_EQ(s->game.TechnicalNotes, " " + city + " Illegal Defense, ");
}

TEST_F(IllegalDefenseTest, WithoutWarningsTheFirstCallIsATechnical) {
  s->league.RulesRecord.IllegalDefense = 2;
  s->league.RulesRecord.TechnicalFreeThrows = 2;
  SetUpDraws();
  rng->N(1, 100);
  CheckForIllegalDefense(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(s->game.PlayKind, "SHOOT2");
  EXPECT_EQ(Lines().back(), Short(2, 4) + " will shoot two");
}

TEST_F(IllegalDefenseTest, AFreshPossessionAgainstHelpIsBroughtUp) {
  s->game.ShotClock = 240;
  s->game.GameClock = 7000;
  s->game.Side(1).HelpDefenses = 1;
  int broughtUp = 0;
  s->services.DescribeBringBallUp = [&](Session& x) {
    ++broughtUp;
    x.game.Lines.OpenLine("bringing it up");
  };
  rng->N(2, 2).N(1, 100).N(2, 3);  // the help makes the coin irrelevant; the whistle; the warning
  CheckForIllegalDefense(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(broughtUp, 1);
  EXPECT_EQ(Lines().front(), "bringing it up");
  EXPECT_EQ(s->game.ShotClock, 240);
}

}  // namespace
}  // namespace zo::test
