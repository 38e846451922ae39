// Where the players stand: the half-court spots, the standard set, the defenders' gaps, the
// fast-break lanes and the free-throw set.
#include "CourtSceneFixture.h"

namespace zo::test {
namespace {

class CourtSpotsTest : public CourtSceneTest {
 protected:
  void SetUp() override {
    CourtSceneTest::SetUp();
    // Labels of 1000 by 300 twips as the previous redraw left them; a ball 60 twips across.
    state.scene.Olab[1].Width = 1000;
    state.scene.Olab[1].Height = 300;
  }
  std::pair<int, int> Spot(int kind, int position) const {
    return {state.values.SetSpotX[static_cast<std::size_t>(kind)][static_cast<std::size_t>(position)],
            state.values.SetSpotY[static_cast<std::size_t>(kind)][static_cast<std::size_t>(position)]};
  }
  static std::pair<int, int> At(const CourtLabel& l) { return {l.Left, l.Top}; }
};

TEST_F(CourtSpotsTest, HalfCourtSpotsOfA5000By4000Court) {
  Build();
  struct Case {
    int kind, position, x, y;
  };
  const Case cases[] = {
      {3, 1, 2000, 3350}, {2, 1, 2000, 2700}, {1, 1, 2000, 1900}, {2, 2, 3500, 2700}, {1, 2, 2800, 1370},
      {3, 2, 3940, 3220}, {2, 3, 700, 2300},  {1, 3, 1200, 1310}, {3, 3, 60, 3220},   {1, 4, 1150, 755},
      {3, 4, 60, 755},    {2, 4, 605, 755},   {1, 5, 2850, 755},  {3, 5, 3940, 755},  {2, 5, 3395, 755},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Spot(c.kind, c.position), std::make_pair(c.x, c.y)) << c.kind << "," << c.position;
  // Without the three-point shot the point guard's outside spot is his three-point spot.
  s->league.RulesRecord.ThreePointShot = 0;
  state.scene.Olab[1].Width = 1000;
  state.scene.Olab[1].Height = 300;
  Build();
  EXPECT_EQ(Spot(2, 1), std::make_pair(2000, 3350));
}

TEST_F(CourtSpotsTest, OffenceStandsOnTheSpotOfItsShotKind) {
  struct Case {
    const char* state;
    int lock, moveUp, offenseSide, reboundKind;
    std::array<int, 6> kinds;   // the players' shot kinds by court position
    std::array<int, 6> spots;   // the spot kind each stands on
    std::array<int, 6> shifts;  // x shift in twips
  };
  const Case cases[] = {
      {"OFFENSE", 0, 0, 1, 0, {0, 1, 3, 2, 3, 2}, {0, 1, 3, 2, 3, 2}, {}},
      {"OFFENSE", 0, 0, 1, 0, {0, 1, 9, -1, 3, 2}, {0, 1, 3, 3, 3, 2}, {}},  // no kind of 1..3: the three
      {"OFFENSE", 1, 0, 1, 0, {0, 1, 1, 1, 3, 2}, {0, 3, 2, 2, 1, 1}, {}},  // the standard set
      {"OFFREB", 0, 0, 1, 0, {0, 1, 1, 1, 1, 1}, {0, 1, 1, 3, 1, 1}, {}},   // the rebounder at 3, kind 0
      {"OFFREB", 0, 0, 1, 1, {0, 2, 2, 2, 2, 2}, {0, 2, 2, 1, 2, 2}, {}},
      {"OFFENSE", 0, 1, 1, 0, {0, 1, 3, 2, 3, 2}, {0, 3, 2, 2, 1, 1}, {0, 1650, 1650, 0, 0, 0}},
      {"OFFENSE", 0, 1, 2, 0, {0, 1, 3, 2, 3, 2}, {0, 3, 2, 2, 1, 1}, {0, -1650, -1650, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " lock " + std::to_string(c.lock) + " move-up " + std::to_string(c.moveUp) +
                 " side " + std::to_string(c.offenseSide));
    game().GameState = c.state;
    game().OffenseSide = static_cast<std::int16_t>(c.offenseSide);
    game().DefenseSide = static_cast<std::int16_t>(3 - c.offenseSide);
    game().MoveUpFlags[1] = static_cast<std::int16_t>(c.moveUp);
    game().Play.OffensiveReboundKind = static_cast<std::int16_t>(c.reboundKind);
    game().Play.BallHandlerSlot = 3;
    settings().LockPlayerDisplays = static_cast<std::uint8_t>(c.lock);
    for (int p = 1; p <= 5; ++p)
      game().Player(c.offenseSide, p).ShotKinds = static_cast<std::int16_t>(c.kinds[static_cast<std::size_t>(p)]);
    const CourtScene scene = Build();
    for (int p = 1; p <= 5; ++p) {
      const auto P = static_cast<std::size_t>(p);
      const auto [x, y] = Spot(c.spots[P], p);
      EXPECT_EQ(At(scene.Olab[P]), std::make_pair(x + c.shifts[P], y)) << "position " << p;
      EXPECT_EQ(scene.OlabShape[P].Left, scene.Olab[P].Left - 1);  // framed by a border of 2
      EXPECT_EQ(scene.OlabShape[P].Top, scene.Olab[P].Top - 1);
    }
  }
}

TEST_F(CourtSpotsTest, DefendersStandAboveTheirMenByTheCoverage) {
  struct Case {
    const char* state;
    int coverage, defenseType;
    double gap;  // in quarters of the defender label's height (153 / 4)
  };
  const Case cases[] = {
      {"OFFENSE", 1, 0, 1.9}, {"OFFENSE", 2, 0, 1.5},        {"OFFENSE", 3, 0, 1},
      {"OFFENSE", 4, 0, 0.1}, {"OFFENSE", 5, 3, 0},          {"DEFENSE-CALL", 6, 0, 0},
      {"OFFENSE", 7, 0, 1},   {"TIMEOUT-OFFENSE", 1, 0, 0},  {"OFFREB", 1, 0, 0},
      {"DEADBALL-DEFENSE", 2, 0, 0}, {"JUMPBALL-2", 2, 0, 0}, {"QUARTER-OFFENSE", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " coverage " + std::to_string(c.coverage));
    game().GameState = c.state;
    game().Side(2).DefenseTypes = static_cast<std::int16_t>(c.defenseType);
    game().Side(2).CurrentMatchups = {0, 0, -3, 3, 4, 5};  // no matchup: his own position
    OffenceGame(2).OutsideCoverages = static_cast<std::int16_t>(c.coverage);
    const CourtScene scene = Build();
    EXPECT_EQ(scene.Dlab[2].Left, scene.Olab[2].Left);
    EXPECT_EQ(scene.Dlab[2].Top, Twips(scene.OlabShape[2].Top - scene.DlabShape[2].Height - c.gap * 153 / 4 + 30));
  }
  // A defence type outside 0..99 leaves the defender labels where they stood.
  game().GameState = "OFFENSE";
  game().Side(2).DefenseTypes = 100;
  state.scene.Dlab[2].Left = 11;
  state.scene.Dlab[2].Top = 12;
  EXPECT_EQ(At(Build().Dlab[2]), std::make_pair(11, 12));
}

TEST_F(CourtSpotsTest, HalfCourtFastBreakLanes) {
  struct Case {
    std::array<int, 6> runs;  // by court position
    int attackers;
    std::array<std::pair<int, int>, 6> at;  // {0, 0}: not moved
  };
  // Lanes: centre 2000, right 3600, left 400; the row at 3520, raised 750.
  const Case cases[] = {
      {{0, 1, 1, 1, 1, 1}, 5, {{{0, 0}, {2000, 3520}, {3600, 2770}, {400, 3520}, {2000, 3520}, {3600, 3520}}}},
      {{0, 1, 1, 0, 1, 1}, 4, {{{0, 0}, {2000, 2770}, {3600, 3520}, {0, 0}, {400, 3520}, {2000, 3520}}}},
      {{0, 0, 1, 0, 1, 0}, 2, {{{0, 0}, {0, 0}, {2000, 3520}, {0, 0}, {3600, 3520}, {0, 0}}}},
      {{0, 0, 1, 0, 1, 0}, 5, {{{0, 0}, {0, 0}, {2000, 3520}, {0, 0}, {3600, 2770}, {0, 0}}}},  // by the count drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackers);
    game().GameState = "FASTBREAK";
    game().Play.FastbreakAttackers = static_cast<std::int16_t>(c.attackers);
    for (int p = 1; p <= 5; ++p) {
      const auto P = static_cast<std::size_t>(p);
      game().Play.FastbreakRunners[P] = static_cast<std::int16_t>(c.runs[P]);
      state.scene.Olab[P].Left = 7;
      state.scene.Olab[P].Top = 7;
    }
    state.scene.Olab[1].Width = 1000;
    state.scene.Olab[1].Height = 300;
    const CourtScene scene = Build();
    for (int p = 1; p <= 5; ++p) {
      const auto P = static_cast<std::size_t>(p);
      const auto expected = c.at[P] == std::make_pair(0, 0) ? std::make_pair(7, 7) : c.at[P];
      EXPECT_EQ(At(scene.Olab[P]), expected) << p;
      // The placement hid the players who do not run; the photo step shows all ten again.
      EXPECT_TRUE(scene.Olab[P].Visible) << p;
      if (c.runs[P] == 1) { EXPECT_EQ(scene.OlabShape[P].Left, expected.first - 1) << p; }
    }
  }
}

TEST_F(CourtSpotsTest, FastBreakDefendersBack) {
  // The lanes as the defenders fill them (the half-court redraw then lines them up in the middle).
  game().GameState = "FASTBREAK";
  game().Play.FastbreakBackDefenders = {};
  for (int slot : {1, 2, 4, 5}) game().Play.FastbreakBackDefenders[static_cast<std::size_t>(slot)] = 1;
  game().Play.FastbreakDefenders = 4;
  {
    CourtWork w = Work();
    w.values.Geometry.CourtLabelWidth = 1000;
    w.values.Geometry.CourtLabelHeight = 300;
    PlaceCourtPlayers(w);
  }
  // The row 3.5 label heights up (2950), the first back raised 2 heights.
  EXPECT_EQ(At(state.scene.Dlab[1]), std::make_pair(2000, 2350));
  EXPECT_EQ(At(state.scene.Dlab[2]), std::make_pair(3600, 2950));
  EXPECT_EQ(At(state.scene.Dlab[4]), std::make_pair(400, 2950));
  EXPECT_EQ(At(state.scene.Dlab[5]), std::make_pair(2000, 2950));

  // The whole redraw: the first back centred high, the next two lower left and right, the last
  // two near the edges; the others where they stood, shown again by the photo step.
  struct Case {
    std::array<int, 6> back;
    std::array<std::pair<int, int>, 6> at;
  };
  const Case cases[] = {
      {{0, 0, 1, 0, 1, 0}, {{{}, {}, {2000, 1603}, {}, {1000, 2003}, {}}}},
      {{0, 1, 1, 1, 1, 1}, {{{}, {2000, 1603}, {1000, 2003}, {3000, 2003}, {200, 2403}, {3800, 2403}}}},
  };
  for (const Case& c : cases) {
    for (int p = 1; p <= 5; ++p)
      game().Play.FastbreakBackDefenders[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(c.back[static_cast<std::size_t>(p)]);
    state.scene.Olab[1].Width = 1000;
    state.scene.Olab[1].Height = 300;
    const CourtScene scene = Build();
    for (int p = 1; p <= 5; ++p) {
      const auto P = static_cast<std::size_t>(p);
      EXPECT_TRUE(scene.Dlab[P].Visible) << p;
      if (c.back[P] == 1) { EXPECT_EQ(At(scene.Dlab[P]), c.at[P]) << p; }
    }
  }
}

TEST_F(CourtSpotsTest, HalfCourtFreeThrowSet) {
  game().GameState = "FREETHROW-WAIT";
  struct Case {
    int shooter, back;
    std::array<int, 3> lanes;  // positions on lane spots 1, 2, 3
    int keepBall;
  };
  for (const Case c : {Case{1, 2, {5, 4, 3}, 0}, Case{3, 1, {5, 4, 2}, 0}, Case{5, 1, {4, 3, 2}, 1}}) {
    SCOPED_TRACE(c.shooter);
    game().Play.BallHandlerSlot = static_cast<std::int16_t>(c.shooter);
    game().Play.KeepBallFreeThrows = static_cast<std::int16_t>(c.keepBall);
    state.scene.Olab[1].Width = 1000;
    state.scene.Olab[1].Height = 300;
    const CourtScene scene = Build();
    const auto S = static_cast<std::size_t>(c.shooter);
    // The shooter at the line of an 8115 by 6435 court drawing.
    EXPECT_EQ(At(scene.Olab[S]), std::make_pair(Twips(8115 / 2.0 - scene.Olab[1].Width / 2.0), 3830));
    EXPECT_EQ(At(scene.Olab[static_cast<std::size_t>(c.back)]), std::make_pair(2000, 3550));
    const std::pair<int, int> lane[] = {{5310, 770}, {1790, 770}, {5310, 1690}};
    for (int k = 0; k < 3; ++k) {
      const CourtLabel& o = scene.Olab[static_cast<std::size_t>(c.lanes[static_cast<std::size_t>(k)])];
      EXPECT_EQ(At(o), lane[k]) << "lane " << k + 1;
      EXPECT_EQ(scene.OlabShape[static_cast<std::size_t>(c.lanes[static_cast<std::size_t>(k)])].Left, o.Left - 1);
    }
    const std::pair<int, int> defenders[] = {{}, {3200, 3400}, {5310, 1480}, {1790, 1480}, {1790, 560}, {5310, 560}};
    for (int p = 1; p <= 5; ++p) {
      const auto P = static_cast<std::size_t>(p);
      EXPECT_EQ(At(scene.Dlab[P]), defenders[P]) << p;
      // A kept-ball free throw's set leaves the others out; the half court still shows all ten.
      EXPECT_TRUE(scene.Dlab[P].Visible) << p;
      EXPECT_TRUE(scene.Olab[P].Visible) << p;
    }
    // The ball over the shooter's label.
    const double r = state.values.Geometry.BallRadius;
    EXPECT_EQ(scene.ZoBall.Left, Twips(scene.Olab[S].Left + scene.Olab[S].Width / 2.0 - 0.4 * r));
    EXPECT_EQ(scene.ZoBall.Top, Twips(scene.Olab[S].Top - 0.4 * r));
  }
  // Without a shooter the set places nobody.
  const CourtScene before = state.scene;
  CourtWork w = Work();
  w.BallHandlerPosition = 0;
  PlaceCourtMarkers(w);
  EXPECT_EQ(state.scene, before);
}

}  // namespace
}  // namespace zo::test
