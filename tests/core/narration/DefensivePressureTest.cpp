// The defense on the player with the ball.
#include <gtest/gtest.h>

#include <array>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

struct DefensivePressure : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& defender = SidePlayer(*s, 1, 5);

  void SetUp() override {
    g.Narration.CoverageWord = "LOOSE";  // left by an earlier play
    NarrationContext(*s).Open("Pryce passes to Dunmore");
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  // The coverage-word draws that leave a normal coverage at "N" (or at "GUARD" with `guard`).
  void PlainCoverage(bool guard = false) {
    rng.N(guard ? 1 : 5, 10).N(3, 3).N(3, 3).N(3, 3).N(2, 2).N(2, 2).N(3, 3).N(9, 10);
  }
};

TEST_F(DefensivePressure, SaysNothingLateOrWhereNoDefenseIsSet) {
  struct Case {
    const char* what;
    void (*set)(Session&);
  };
  const Case cases[] = {
      {"11.9 seconds left", [](Session& s) { s.game.GameClock = 119; }},
      {"4.9 on the shot clock", [](Session& s) { s.game.ShotClock = 49; }},
      {"the period ends during the play", [](Session& s) { s.game.PlayTime = 3000; }},
      {"a lob", [](Session& s) { s.game.Play.LobPlay = 1; }},
      {"a shot at the horn", [](Session& s) { s.game.Play.Narration.BuzzerShotNarrated = 1; }},
      {"the short style", [](Session& s) { s.settings.SettingsRecord.PlayByPlayStyle = 1; }},
      {"a drive", [](Session& s) { s.game.PlayKind = "DRIVE"; }},
      {"a fast break", [](Session& s) { s.game.PlayKind = "FASTBREAK"; }},
      {"a put-back", [](Session& s) { s.game.PlayKind = "OFFREB"; }},
      {"the poor shooter the defense fouls",
       [](Session& s) {
         s.game.Side(1).QuickFoulChoices = 3;
         s.game.PoorShooterSlot = 5;
       }},
      {"a defender of three letters", [](Session& s) { SidePlayer(s, 1, 5).ShortName = "Li  "; }},
      {"a ball handler off the court", [](Session& s) { s.game.Play.BallHandlerSlot = 9; }},
  };
  for (const Case& c : cases) {
    auto fresh = MakeNarrationGame();
    ScriptedRandom& none = ScriptRandom(*fresh);
    fresh->game.Narration.CoverageWord = "LOOSE";
    c.set(*fresh);
    DescribeDefensivePressure(*fresh);
    EXPECT_EQ(fresh->game.Lines.PlayByPlayLineCount, 0) << c.what;
    EXPECT_EQ(fresh->game.Narration.CoverageWord, "LOOSE") << c.what;
    EXPECT_EQ(none.Drawn(), 0) << c.what;
  }
  // At 12.0 seconds and 5.0 on the shot clock it runs.
  g.GameClock = 120;
  g.ShotClock = 50;
  g.PlayTime = 10;
  rng.ThenAlways(0.999f);
  DescribeDefensivePressure(*s);
  EXPECT_EQ(g.Narration.CoverageWord, "N");
}

// The coverage word's rules on an outside shot: a tight rule wins over a loose one, a loose one
// over the plain guard, and a loose word mostly turns back into the plain guard.
TEST(DefensivePressureWord, TheRulesAndWhichOneWins) {
  struct Case {
    const char* what;
    int coverage, rating, defenderCoverage;
    const char* result;
    // guard, loose, a, b, tight, p, q and the second guard draw, in the order drawn.
    std::array<int, 8> draws;
    const char* word;
  };
  const Case cases[] = {
      {"nothing", 3, 5, 0, "M", {5, 3, 3, 3, 2, 2, 3, 9}, "N"},
      {"the plain guard", 3, 5, 0, "M", {1, 3, 3, 3, 2, 2, 3, 9}, "GUARD"},
      {"loose coverage over the guard", 1, 5, 0, "M", {1, 3, 3, 3, 2, 2, 3, 9}, "LOOSE"},
      {"loose turned back into the guard", 1, 5, 0, "M", {5, 3, 3, 3, 2, 2, 3, 7}, "GUARD"},
      {"loose on a weak rating", 2, 1, 0, "M", {5, 2, 3, 1, 2, 2, 3, 10}, "LOOSE"},
      {"the rating one above the draw", 2, 2, 0, "M", {5, 2, 3, 1, 2, 2, 3, 10}, "N"},
      {"tight coverage over the guard", 5, 5, 0, "M", {1, 3, 3, 3, 1, 2, 3, 9}, "TIGHT"},
      {"tight on a strong rating", 5, 9, 0, "M", {5, 3, 3, 3, 2, 1, 2, 9}, "TIGHT"},
      {"the rating not above the draw", 5, 8, 0, "M", {5, 3, 3, 3, 2, 1, 2, 9}, "N"},
      {"the foul play's coverage over loose", 1, 5, 6, "F1", {1, 3, 3, 3, 2, 2, 3, 9}, "TIGHT"},
      {"loose coverage on a foul goes unsaid", 1, 5, 5, "F1", {1, 3, 3, 3, 2, 2, 3, 9}, "N"},
  };
  const int ranges[] = {10, 3, 3, 3, 2, 2, 3, 10};
  for (const Case& c : cases) {
    auto s = MakeNarrationGame();
    ScriptedRandom& rng = ScriptRandom(*s);
    Game& g = s->game;
    g.PlayKind = "OUTSIDE";
    g.ResultCode = c.result;
    g.Play.DefenderCoverage = c.defenderCoverage;
    g.Player(2, 5).OutsideCoverages = c.coverage;
    SidePlayer(*s, 1, 5).DefenseOutsideRating = c.rating;
    for (std::size_t i = 0; i < c.draws.size(); ++i) rng.N(c.draws[i], ranges[i]);
    rng.ThenAlways(0.999f);
    DescribeDefensivePressure(*s);
    EXPECT_EQ(g.Narration.CoverageWord, c.word) << c.what;
  }
}

TEST_F(DefensivePressure, ADoubleTeamCollapsesOnTheBallHandlerOnce) {
  g.Player(2, 5).InsideDoubleTeams = 1;
  PlainCoverage();
  rng.N(1, 20).N(2, 3);          // phrase 80
  rng.N(1, 3).N(2, 10);          // the line before names him: the defense collapses
  rng.N(1, 8).N(2, 30).N(2, 20).N(1, 5).N(2, 20);  // a passer: someone must be open
  rng.N(2, 3);
  rng.N(1, 4).N(1, 2).N(4, 4).N(1, 3).N(1, 2).N(4, 4);  // no remarks on the defender
  rng.N(2, 50);
  DescribeDefensivePressure(*s);
  EXPECT_EQ(PlayLines(*s),
            (Lines{"Pryce passes to Dunmore", "Port Calder is collapsing on him", "someone must be open"}));
  EXPECT_EQ(g.Narration.CoverageWord, "N");
  EXPECT_EQ(g.Play.Narration.DoubleTeamNarrated, 1);
  EXPECT_EQ(g.Play.Narration.NameShooterNext, 1);
  EXPECT_EQ(g.Play.Narration.CoverageRemarkMade, 0);

  // A second double team in the same play is not told.
  FreshLines(*s);
  PlainCoverage();
  DescribeDefensivePressure(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
}

TEST_F(DefensivePressure, AWeakDefenderInsideAndASizeMismatch) {
  g.PlayKind = "INSIDE";
  defender.DefenseInsideRating = 3;
  defender.DefenseOutsideRating = 6;
  g.Player(1, 5).PlayerHeights = 76;
  auto guardAndWeak = [&] {
    PlainCoverage(true);
    rng.N(8, 10);                            // "on him"
    rng.N(2, 3);                             // no squeak
    rng.N(1, 4).N(2, 2).N(4, 4);             // not a tough defender
    rng.N(3, 3).N(2, 2).N(4, 4).N(1, 20);    // a weak one (phrase 182) ...
    rng.N(1, 4).N(3, 5);                     // ... inside, in variant 3 of the phrase
  };
  guardAndWeak();
  rng.N(3, 3);  // 6 inches taller: not enough for a mismatch here
  rng.N(2, 50);
  DescribeDefensivePressure(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce passes to Dunmore", "Hollister on him", "p182v3 inside"}));
  EXPECT_EQ(g.Narration.CoverageWord, "GUARD");
  EXPECT_EQ(g.Play.Narration.CoverageRemarkMade, 1);
  EXPECT_EQ(g.Play.DefenderSlot, 5);

  FreshLines(*s);
  g.Play.Narration = {};
  guardAndWeak();
  rng.N(1, 3).N(1, 20);   // the mismatch (phrase 22) ...
  rng.N(1, 2).N(6, 10);   // ... towering over him, one draw not used
  rng.N(2, 50);
  DescribeDefensivePressure(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Hollister on him", "Dunmore towering over Hollister"}));
}

TEST_F(DefensivePressure, ATightDefenderOnAFoulPlayAndATrap) {
  g.PlayKind = "OUTSIDE";
  g.ResultCode = "F1";
  g.Play.DefenderCoverage = 6;
  g.Player(2, 5).OutsideCoverages = 6;
  defender.DefenseOutsideRating = 9;
  rng.N(5, 10).N(3, 3).N(3, 3).N(3, 3).N(2, 2).N(1, 2).N(3, 3).N(9, 10);  // foul coverage: "TIGHT"
  rng.N(9, 10).N(1, 20);                    // phrase 178
  rng.N(1, 2).N(2, 20).N(1, 3).N(1, 10);    // trying to foul him ... to hack him
  rng.N(2, 3);
  rng.N(1, 4).N(2, 2).N(4, 4).N(3, 20).N(2, 20);  // a tough defender (phrase 181 in variant 3)
  rng.N(1, 3).N(1, 2).N(4, 4);
  rng.N(1, 15).N(3, 10);                    // "he's trapped"
  DescribeDefensivePressure(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce passes to Dunmore", "Hollister is on him tight", "trying to hack him",
                                  " p181v3", "he's trapped"}));
  EXPECT_EQ(g.Narration.CoverageWord, "TIGHT");
}

}  // namespace
