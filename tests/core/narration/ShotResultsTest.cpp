// How a shot ends: the make with the remarks after it, the miss, the foul told first, the
// events at the rim, the shot at the horn and the late lead and tie lines.
#include "OtherPlaysFixture.h"
#include "narration/ShotRemarks.h"

using namespace zo;
using namespace zo::test;

namespace {

struct ShotResults : OtherPlays {
  PlayerRecord& shooter = Player(2, 5);
  void SetUp() override {
    shooter.Stats[2].FieldGoalsMade = 4;  // 10 points in the game so far
    shooter.Stats[2].FreeThrowsMade = 2;
    shooter.Stats[2].FieldGoalsAttempted = 9;
    g.Player(2, 5).ShotLocationWords = "in the lane";
  }
};

TEST_F(ShotResults, ABuzzerBeaterThatWinsItFilesItsHighlight) {
  std::vector<std::string> highlights;
  s->services.AddHighlight = [&](Session&, std::string_view text) { highlights.emplace_back(text); };
  s->league.Phrases.MonthNames[7] = "March";
  g.SeasonMonth = 7;
  g.GameDay = 14;
  g.Period = 4;
  g.GameClock = 20;
  g.PlayTime = 20;
  g.PlayKind = "THREE";
  g.ResultCode = "G3";
  g.Side(2).GameScores = 80;  // the home side trails by two
  g.Side(1).GameScores = 82;
  g.Player(2, 5).ShotLocationWords = "beyond the arc";
  shooter.Stats[2].ThreesMade = 1;
  shooter.Stats[2].ThreesAttempted = 3;
  f.SwishShot = 1;

  Draws({{3, 10}});  // "at the buzzer"
  DescribeBuzzerBeater(*s);
  g.Lines.OpenLine();
  Draws({{2, 2}, {2, 20},                  // no beat before the result
         {1, 10},                          // "all net"
         {2, 3},                           // the spoken line: not "hits a three"
         {2, 3},                           // no "nice shot!"
         {1, 3}, {1, 5}, {1, 2},           // the home crowd: not enough threes yet
         {5, 5}});                         // the threes count
  rng.U(0.9f);
  Draws({{1, 5}, {1, 3},                   // the side's threes: too few to remark on
         {2, 2}, {4, 4}, {10, 10}, {900, 900}, {2, 2}, {1800, 1800}});
  DescribeMadeShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"at the buzzer  [snd 22]", "..", "all net (14)  [ev 3, sp 3, snd 9]"}));
  EXPECT_EQ(Spoken(*s, 3), "Dunmore scores from beyond the arc");
  EXPECT_EQ(highlights, (std::vector<std::string>{"Mar 14 ASH Idris Dunmore Buzzer Beater!"}));
  EXPECT_EQ(f.BuzzerShotNarrated, 1);
  EXPECT_EQ(BallPositions(*s), (Lines{"4:6"}));
}

TEST_F(ShotResults, AtTheHornOnlyAWinningOrLeadingBasketIsAHighlight) {
  int filed = 0;
  s->services.AddHighlight = [&](Session&, std::string_view) { ++filed; };
  g.Period = 4;
  g.PlayKind = "INSIDE";
  g.ResultCode = "G";
  g.Side(2).GameScores = 70;
  g.Side(1).GameScores = 60;  // already ahead
  Draws({{2, 10}});
  DescribeBuzzerBeater(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"at the horn  [snd 22]"}));
  EXPECT_EQ(filed, 0);

  g.PlayKind = "OFFREB";  // a put-back gets no buzzer line at all
  DescribeBuzzerBeater(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 1);
}

TEST_F(ShotResults, TheVisitorsEndAHomeStreakWithASeasonHighAfterADrought) {
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  p.BallHandlerSlot = 5;
  p.BallHandlerName = "Hollister";
  FreshLines(*s);
  g.ResultCode = "G";
  g.PlayKind = "INSIDE";
  PlayerRecord& hollister = Player(1, 5);
  hollister.Stats[2].FieldGoalsMade = 9;  // 22 points before this basket
  hollister.Stats[2].FieldGoalsAttempted = 14;
  hollister.Stats[2].FreeThrowsMade = 4;
  hollister.HighPoints[1] = 23;
  hollister.LastGamePoints = 0;
  g.Player(1, 5).ShotLocationWords = "in the paint";
  g.ScoringRunSide = 2;
  g.ScoringRunPoints = 12;
  g.Side(1).PreviousScoringDroughts = 3075;

  g.Lines.OpenLine();
  Draws({{2, 2}, {2, 20}, {5, 2000}, {50, 100},  // no beat, not pinned, not a layup
         {4, 10},                                // "good"
         {2, 15}, {2, 50},                       // no home shooter, no heave
         {2, 6},                                 // the spoken line
         {2, 3}, {1, 3}, {1, 5}, {1, 2},         // no "nice shot!", no home crowd for a two
         {2, 2}, {4, 4}, {1, 10},                // the home run ends
         {1, 2}, {3, 3}, {5, 10},                // ... and its crowd goes quiet
         {5, 10}, {8, 10},                       // a season high
         {900, 900}, {1, 2}, {1800, 1800}, {1, 10}});  // the drought
  DescribeMadeShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"good (24)  [ev 2, sp 2]", "ends a 12-0 streak for Ashbury",
                                  "finally silencing the Ashbury crowd", "season high 24 for Hollister",
                                  "snaps a 5:07 scoreless run for Port Calder"}));
  EXPECT_EQ(Spoken(*s, 1), "Hollister scores from in the paint");
}

TEST_F(ShotResults, AnAndOneGetsOnlyTheFirstRemarksAndTheShootersLastGameOnlyOnce) {
  g.ResultCode = "GF";
  g.PlayKind = "INSIDE";
  shooter.Stats[2].FieldGoalsMade = 0;  // a first basket after seven misses
  shooter.Stats[2].FieldGoalsAttempted = 7;
  shooter.Stats[2].FreeThrowsMade = 0;
  g.Lines.OpenLine();
  Draws({{2, 2}, {2, 20}, {10, 10}, {10, 10}, {10, 10},  // the foul is not told first
         {5, 2000}, {50, 100}, {4, 10}, {2, 15}, {2, 50}, {2, 6}, {2, 3}, {1, 3}, {1, 5}, {1, 2},
         {4, 10}});  // "finally made a shot"
  DescribeMadeShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"good (2)  [ev 2, sp 2]", "Dunmore finally made a shot (1/8)"}));

  // A made basket in the first half remarks on last game's big night, once a game.
  g.ResultCode = "G";
  shooter.Stats[2].FieldGoalsMade = 3;
  shooter.LastGamePoints = 35;
  shooter.LastOpponent = "Cresthaven     ";
  auto plainMake = [&] {
    FreshLines(*s);
    g.Lines.OpenLine();
    Draws({{2, 2}, {2, 20}, {5, 2000}, {50, 100}, {4, 10}, {2, 15}, {2, 50}, {2, 6}, {2, 3}, {1, 3}, {1, 5}, {1, 2}});
  };
  auto laterRemarks = [&] { Draws({{2, 2}, {4, 4}, {10, 10}, {900, 900}, {2, 2}, {1800, 1800}}); };
  plainMake();
  Draws({{6, 10}, {1, 3}, {4, 10}});  // torched
  laterRemarks();
  DescribeMadeShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"good (8)  [ev 2, sp 2]", "he torched Cresthaven for 35 last game"}));
  EXPECT_EQ(g.Player(2, 5).LastGameRemarked, 1);

  plainMake();
  laterRemarks();
  DescribeMadeShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"good (8)  [ev 2, sp 2]"}));
}

TEST_F(ShotResults, AFouledMissToldWhistleFirst) {
  g.ResultCode = "M3F";
  g.PlayKind = "THREE";
  g.Player(2, 5).ShotLocationWords = "beyond the arc";
  g.Lines.OpenLine();
  Draws({{1, 10}, {10, 10}, {10, 10},  // the whistle first on a three
         {1, 2}, {1, 10},              // "fouled him on the shot"
         {3, 10}});                    // "the shot is no good"
  DescribeMissedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Beckwith fouled him on the shot  [ev 11, snd 2]",
                                  "the shot is no good  [ev 220, sp 220, snd 7]"}));
  EXPECT_EQ(Spoken(*s, 2), "Dunmore missed from beyond the arc");
  EXPECT_EQ(f.FoulToldBeforeShot, 1);
  EXPECT_EQ(g.Narration.FouledTailSpoken, 1);
  EXPECT_EQ(BallPositions(*s), (Lines{"3:6"}));

  // With the foul already told and the 1-in-2 draw failing, the caller's line stays empty.
  FreshLines(*s);
  g.Play.Narration = {};
  g.Lines.OpenLine();
  Draws({{1, 10}, {10, 10}, {10, 10}, {2, 2}, {8, 10}});
  DescribeMissedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"  [ev 11]", "the shot doesn't fall  [ev 220, sp 220, snd 7]"}));
}

TEST_F(ShotResults, AMissOffTheGlassAndTheDefendersCredit) {
  g.ResultCode = "M";
  g.PlayKind = "INSIDE";
  g.Lines.OpenLine();
  Draws({{2, 2}, {2, 20},              // no beat
         {2, 10}, Ph(),                // around the rim
         {1, 2}, {1, 5}, Ph(),         // ... off the glass
         {6, 10},                      // "and out"
         {2, 5}, {1, 3}, {2, 5}, {1, 3},  // not human after all, not cold
         {1, 5}, {1, 4}, {3, 7},       // tough defense
         {1, 5}, {2, 20}});            // no begging
  DescribeMissedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"off the glass", "and out  [ev 220, sp 220]", "tough defense by Hollister"}));
  EXPECT_EQ(Spoken(*s, 2), "Dunmore missed from in the lane");
  EXPECT_EQ(p.BankShotNarrated, 1);
  EXPECT_EQ(BallPositions(*s), (Lines{"2:6"}));
}

TEST_F(ShotResults, BasketInterferenceTakesThePointsOffAndRestartsTheShotClock) {
  g.Lines.OpenLine();
  Draws({{1, 10}, Ph(), {1, 2}, {2, 5}, {3, 10}, {1, 10}});
  DescribeBasketInterference(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"off the rim", "and down", "there's a whistle  [snd 2]",
                                  "Ferrand is called for basket interference", "take the points off the board",
                                  "Port Calder ball  [side 1]"}));
  EXPECT_EQ(g.ShotClock, 240);
}

TEST_F(ShotResults, ABallStuckOnTheRimAlwaysCarriesTheWhistle) {
  f.WhistleSoundQueued = 1;
  g.Lines.OpenLine();
  Draws({{1, 20}, {4, 10}});
  DescribeBallStuckOnRim(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"no rebound on that shot", "it's pinned between the rim and backboard!  [snd 2]"}));
}

TEST_F(ShotResults, APinnedShotIsCalledGoaltendingAndEndsTheMake) {
  g.ResultCode = "G";
  g.PlayKind = "INSIDE";
  g.Lines.OpenLine();
  Draws({{2, 2}, {2, 20}, {1, 2000},  // pinned against the board
         {2, 2}, {1, 5}, {1, 3},      // by the defender at position 3
         {2, 2}, {1, 2}, Ph(),        // "blocked it against the board"
         {8, 10}, Ph()});             // "goaltending!"
  DescribeMadeShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"off the rim", "Stoddard blocked it against the board", "there's a whistle  [snd 2]",
                                  "goaltending!  [ev 2]"}));
  EXPECT_EQ(Spoken(*s, 4), "goaltending!");
  EXPECT_EQ(p.ShotAlreadyNarrated, 1);
  EXPECT_EQ(p.BlockerName, "Stoddard");
}

TEST_F(ShotResults, TheLateLeadAndTieLines) {
  g.Period = 4;
  g.GameClock = 14;
  DescribeGoAheadBasket(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"for the win!"}));
  EXPECT_EQ(f.ClutchShotRemarked, 1);

  FreshLines(*s);
  g.GameClock = 40;
  DescribeGoAheadBasket(*s);
  Draws({{1, 10}});
  DescribeTyingBasket(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"for the lead!", "..", "to tie it up!", ".."}));

  FreshLines(*s);
  g.Period = 2;
  DescribeGoAheadBasket(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"for the lead", ".."}));
}


// The assist credited is told: a play whose lines never name the passer names him after them.
TEST_F(ShotResults, AnAssistToAManTheLinesNeverNamedNamesHim) {
  struct Case {
    std::vector<const char*> before;
    Lines after;
  };
  const Case cases[] = {
      {{"Dunmore lays it up and in (12)"}, {"Dunmore lays it up and in (12)", "Tolliver with the assist"}},
      {{"Tolliver to Dunmore", "Dunmore lays it up and in (12)"}, {"Tolliver to Dunmore", "Dunmore lays it up and in (12)"}},
      // "Tolliverson" is another player.
      {{"Tolliverson screens", "and in (12)"}, {"Tolliverson screens", "and in (12)", "Tolliver with the assist"}},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    p.AssistedShot = true;
    p.AssisterSlot = 2;
    for (const char* line : c.before) g.Lines.OpenLine(line);
    NameUntoldAssister(*s);
    EXPECT_EQ(PlayLines(*s), c.after) << c.before.front();
  }
  // Told by his whole surname, he is named, unless his short name carries an initial or a
  // namesake on the court makes the short name the only name he goes by.
  const struct {
    const char* shortName;
    const char* namesakeSurname;  // of visitor slot 1, on the court
    Lines after;
  } surnames[] = {
      {"Tolliver-Gr", "Quennell", {"Tolliver-Grant to Dunmore"}},
      {"Tolliver-Gr", "Tolliver-Grant", {"Tolliver-Grant to Dunmore", "Tolliver-Gr with the assist"}},
      {"Tolliver-Grant,N", "Quennell", {"Tolliver-Grant to Dunmore", "Tolliver-Grant,N with the assist"}},
  };
  for (const auto& c : surnames) {
    FreshLines(*s);
    Player(2, 2).LastName = "Tolliver-Grant";
    Player(2, 2).ShortName = c.shortName;
    Player(1, 1).LastName = c.namesakeSurname;
    p.AssistedShot = true;
    p.AssisterSlot = 2;
    g.Lines.OpenLine("Tolliver-Grant to Dunmore");
    NameUntoldAssister(*s);
    EXPECT_EQ(PlayLines(*s), c.after) << c.shortName << " " << c.namesakeSurname;
  }
  // No assist credited: nothing to tell.
  FreshLines(*s);
  p.AssistedShot = false;
  g.Lines.OpenLine("Dunmore lays it up and in (12)");
  NameUntoldAssister(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore lays it up and in (12)"}));
}

}  // namespace
