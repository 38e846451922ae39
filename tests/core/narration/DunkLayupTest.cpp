// Kinds of shot: the dunk, the missed dunk, the layup, the tough shot, the spin.
#include "OtherPlaysFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

struct KindsOfShot : OtherPlays {};

TEST_F(KindsOfShot, AFullFormDunkByTheHomeNicknameEndsAsHisFavourite) {
  s->Rosters[2].PlayerNicknames[5] = "Big D";
  Player(2, 5).FavoriteShotIndex = 5;
  Player(2, 5).FavoriteShot = "tomahawk jam        ";
  Draws({{3, 5}, {2, 3},                 // neither short form
         Ph(), {2, 10}, {2, 10}, {2, 10}, {2, 4},
         {1, 5}, {2, 3}, {7, 20}, {2, 3},  // by his nickname: "with a ferocious dunk!"
         {1, 3}, {5, 10},                // then his favourite dunk
         {1, 3}});                       // no alley-oop
  DescribeDunk(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore with the tomahawk jam"}));
  EXPECT_EQ(f.ShotTypeText, "tomahawk jam");
  EXPECT_EQ(f.DunkLineIndex, 1);
  EXPECT_EQ(BallPositions(*s), (Lines{"2:6"}));

  // The nickname's line when no favourite follows.
  FreshLines(*s);
  f = {};
  Player(2, 5).FavoriteShotIndex = 0;
  Draws({{3, 5}, {2, 3}, Ph(), {2, 10}, {2, 10}, {2, 10}, {2, 4}, {1, 5}, {2, 3}, {7, 20}, {2, 3}, {1, 3}, {1, 3}});
  DescribeDunk(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Big D with a ferocious dunk!"}));
}

TEST_F(KindsOfShot, ABlockedDunkAndAMissedOneGetTheShortForms) {
  p.ShotBlocked = true;
  g.ResultCode = "M";
  Draws({{2, 5}, {4, 10}});
  DescribeDunk(*s);
  p.ShotBlocked = false;
  Draws({{1, 5}, {1, 10}});
  DescribeDunk(*s);
  Draws({{3, 20}, {1, 100}});
  DescribeMissedDunk(*s);
  // A blocked dunk is told as tried, never as one that went down.
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore tries the slam", "Dunmore with the dunk", "he blew the dunk!",
                                  "high off the rim"}));
}

TEST_F(KindsOfShot, AnAlleyOopFinish) {
  f.LobNarrated = 1;
  f.NameShooterNext = 1;
  Draws({{1, 5},                          // after a lob never the first short form
         {2, 3}, Ph(), {2, 10}, {2, 10}, {2, 10}, {2, 4}, {2, 5}, {2, 3},
         {2, 3},                          // no favourite dunk
         {1, 3}, {13, 15}, Ph()});        // the alley-oop finish: phrase 48 after the shooter's name
  DescribeDunk(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore dunks it!"}));
}

TEST_F(KindsOfShot, ASmallPlayerScoopsALayupAndNobodyOnALob) {
  struct Case {
    int inches, lob, a, b, c, how;
    const char* line;
  };
  const Case cases[] = {
      {69, 0, 1, 5, 2, 5, "Dunmore underhands it"},  // below 70 + b
      {82, 0, 1, 5, 2, 0, "Dunmore lays it up"},    // too tall
      {82, 0, 1, 5, 1, 1, "Dunmore scoops it"},     // the 1 in 30 for anyone
      {69, 1, 1, 5, 1, 0, "Dunmore lays it up"},    // a lob
  };
  for (const Case& c : cases) {
    Player(2, 5).HeightFeet = static_cast<std::uint8_t>(c.inches / 12);
    Player(2, 5).HeightInches = static_cast<std::uint8_t>(c.inches % 12);
    p.LobPlay = static_cast<std::int16_t>(c.lob);
    g.Lines.OpenLine();
    Draws({{8, 10}, {c.a, 5}, {c.b, 5}, {c.c, 30}});
    if (c.how != 0) Draws({{c.how, 10}});
    DescribeLayup(*s);
    EXPECT_EQ(g.Lines.CurrentText(), c.line) << c.inches;
  }
}

TEST_F(KindsOfShot, TheToughShotOnlyOnAHardJumper) {
  g.PlayKind = "OUTSIDE";
  p.TwoPointChance = 100;
  p.DefenderCoverage = 3;
  Draws({{200, 400}, {1, 3}, Ph()});
  DescribeToughShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"tough shot"}));
  EXPECT_EQ(f.ToughShotRemarked, 1);

  f.OpenJumperNarrated = 1;  // told as open
  Draws({{200, 400}, {3, 3}});
  DescribeToughShot(*s);
  EXPECT_EQ(f.ToughShotRemarked, 0);
  f.OpenJumperNarrated = 0;
  g.PlayKind = "INSIDE";
  Draws({{200, 400}, {3, 3}});
  DescribeToughShot(*s);
  f.BuzzerShotNarrated = 1;  // nothing after a shot at the horn, not even the draws
  DescribeToughShot(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 1);
}

TEST_F(KindsOfShot, ASpinIsToldOncePerPlay) {
  Draws({{2, 10}});
  DescribeSpinMove(*s);
  DescribeSpinMove(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore spins"}));
}

}  // namespace
