// The redraw as a whole: its frame of steps, the entry tests, the geometry, the shot-kind gaps
// and the standard-set decision.
#include "CourtSceneFixture.h"

namespace zo::test {
namespace {

// Fixes the court geometry on a picture small enough to check by hand. The left and right marks
// mirror each other about the centre at 530, so each pair sums to the picture width: 60 + 1000,
// 100 + 960, 250 + 810 and 360 + 700 all give 1060. The lane edges lie 60 above and below the
// centre line at 280.
TEST_F(CourtSceneTest, GeometryOfA1060By560Court) {
  sizes.CourtPictureWidth = 1060;
  sizes.CourtPictureHeight = 560;
  sizes.BallWidth = 89;
  // A photo's width is its height divided by the aspect ratio: 900 / 1.5 = 600, and 451 / 1.5 =
  // 300.67, which rounds to 301.
  sizes.PhotoHeights[1] = 900;
  sizes.PhotoHeights[10] = 451;
  s->league.PhotoAspectRatio = 1.5;
  state.scene.Olab[1].Width = 333;  // as the previous redraw sized the label
  state.scene.Olab[1].Height = 222;
  const CourtScene scene = Build();
  EXPECT_EQ(scene.PlayerImage[1].Width, 600);  // the photos keep the league's proportions
  EXPECT_EQ(scene.PlayerImage[10].Width, 301);
  const CourtGeometry& c = state.values.Geometry;
  const std::pair<int, int> cases[] = {
      {c.CourtPictureWidth, 1060}, {c.CourtPictureHeight, 560}, {c.CourtHalfWidth, 530},
      {c.CourtLeftBaselineX, 60},  {c.CourtRightBaselineX, 1000}, {c.CourtLeftBasketX, 100},
      {c.CourtRightBasketX, 960},  {c.CourtLeftFreeThrowX, 250},  {c.CourtRightFreeThrowX, 810},
      {c.CourtCentreX, 530},       {c.CourtCentreY, 280},         {c.CourtLaneTopY, 220},
      {c.CourtLaneBottomY, 340},   {c.CourtLeftArcTopX, 360},     {c.CourtRightArcTopX, 700},
      {c.CourtCornerBottomY, 515}, {c.CourtLabelWidth, 333},      {c.CourtLabelHeight, 222},
      {c.BallRadius, 44},  // 44.5, halves to even
  };
  // The row number counts from 0, so "row 3" in a failure is CourtLeftBaselineX.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "row " << i;
}

// A scene is drawn first, then the game state is changed so that a further redraw would show. Each
// case must either hand that scene back unmoved as NotShown or draw a different one. A home coach
// of "C" is refused only while ViewComputerGames is 0; with "H" the court is drawn even then.
TEST_F(CourtSceneTest, EntryTestsLeaveTheCourtUntouched) {
  const CourtScene drawn = Build();
  ASSERT_EQ(drawn.Redraw, CourtRedraw::Drawn);
  game().GameState = "FREETHROW-WAIT";  // a redraw would move everybody

  struct Case {
    const char* simulateTo;
    const char* homeCoach;
    int viewComputerGames;
    CourtRedraw expected;
  };
  const Case cases[] = {
      {"END-OF-QUARTER", "H", 1, CourtRedraw::NotShown},
      {"NONE", "C", 0, CourtRedraw::NotShown},
      {"NONE", "C", 1, CourtRedraw::Drawn},
      {"NONE", "H", 0, CourtRedraw::Drawn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.simulateTo) + " " + c.homeCoach + " " + std::to_string(c.viewComputerGames));
    // Each case gets its own copy of the starting scene and values, so a case that draws does not
    // shift the start of the next one.
    CourtDisplayState fresh;
    fresh.scene = drawn;
    fresh.values = state.values;
    game().SimulateToTarget = c.simulateTo;
    game().Side(2).CoachTypes = c.homeCoach;
    settings().ViewComputerGames = static_cast<std::uint8_t>(c.viewComputerGames);
    CourtScene scene = BuildCourtScene(*s, sizes, fresh);
    EXPECT_EQ(scene.Redraw, c.expected);
    // Redraw takes part in the scene comparison, so it is levelled first and only the drawing is
    // compared. The Drawn cases must come out unequal, which also proves that the changed game
    // state has a visible effect.
    scene.Redraw = drawn.Redraw;
    EXPECT_EQ(scene == drawn, c.expected == CourtRedraw::NotShown);
  }
}

TEST_F(CourtSceneTest, ValuesOutOfRangeDrawWhatCanBeDrawn) {
  // No side on offence yet: nothing to draw.
  game().OffenseSide = 0;
  EXPECT_EQ(Build().Redraw, CourtRedraw::NotShown);
  game().OffenseSide = 1;
  // Lineups, matchups, positions and spots that name nobody are read as nobody; the redraw goes
  // to its end.
  game().Side(1).OnCourtLineups = {0, 1, 99, -4, 4, 31};
  game().Side(2).OnCourtLineups = {0, 1, 2, 0, 77, 5};
  // Position 1 is matched with 9 and position 2 with -1, neither of which is a court position from
  // 1 to 5.
  game().Side(2).CurrentMatchups = {0, 9, -1, 3, 4, 5};
  game().Play.BallHandlerPosition = 77;
  game().Play.BallHandlerSlot = 99;
  game().Play.PlayOptionHandler = 8;
  game().Play.PlayOptionPartner = 1;
  game().PlayFinished = 1;
  game().Play.LobReceiverPosition = 9;
  game().Play.PassOrigin[0] = 12;
  game().Play.InboundPasserPosition = 0;
  game().Player(1, 1).ShotSpots = 999;
  game().Player(1, 4).ShotSpots = -7;
  for (const char* st : {"OFFENSE", "DEFENSE-CALL", "FREETHROW-WAIT", "FASTBREAK", "OFFREB", "JUMPBALL-1", "JUMP",
                         "DEADBALL-OFFENSE"})
    for (int court : {0, 1}) {
      SCOPED_TRACE(std::string(st) + " court " + std::to_string(court));
      game().GameState = st;
      // Only the full-court OFFENSE pass gets an inbound spot, and with it an inbounds play; the
      // other fifteen passes run with both at 0.
      game().InboundSpot = court == 1 && std::string(st) == "OFFENSE" ? 2 : 0;
      game().Play.InboundsPlay = game().InboundSpot > 0 ? 1 : 0;
      const CourtScene scene = court == 1 ? BuildFull() : Build();
      EXPECT_EQ(scene.Redraw, CourtRedraw::Drawn);
    }
  // Nobody at offensive position 2; nobody guarding position 1.
  game().GameState = "OFFENSE";
  // The loop above ends on a full-court pass, so the half court is set again before the captions
  // are read.
  settings().CourtSize = 0;
  const CourtScene scene = Build();
  EXPECT_EQ(scene.Olab[2].Caption, "SG-\nOff 0");
  EXPECT_EQ(scene.Dlab[1].Caption, "  0/0");
}

// SkipCourtLayoutOnce is used up by the redraw that obeys it: the first build answers Unchanged
// and sets it back to 0, the second draws. The state is switched to free throws beforehand, so a
// skip that moved anything would show in the comparison.
TEST_F(CourtSceneTest, OneShotSkipLeavesTheCourtAndTheNextRedrawDraws) {
  const CourtScene drawn = Build();
  game().GameState = "FREETHROW-WAIT";
  state.values.SkipCourtLayoutOnce = 1;
  CourtScene skipped = Build();
  EXPECT_EQ(skipped.Redraw, CourtRedraw::Unchanged);
  EXPECT_EQ(state.values.SkipCourtLayoutOnce, 0);
  skipped.Redraw = CourtRedraw::Drawn;
  EXPECT_EQ(skipped, drawn);
  const CourtScene next = Build();
  EXPECT_EQ(next.Redraw, CourtRedraw::Drawn);
  EXPECT_NE(next.Olab[2].Top, drawn.Olab[2].Top);  // the free-throw set
}

// A shot kind of 0 is a gap that the display fills with one draw of its own: 1 gives kind 2 and 2
// gives kind 3. The chosen kind stays in the display state, not in the game, so later redraws do
// not make the player jump between spots.
TEST_F(CourtSceneTest, PlayerWithoutShotKindStandsOutsideOrBeyondTheArc) {
  struct Case {
    int draw;  // RandomNumber(2) of the display stream
    int kind;
  };
  for (const Case c : {Case{1, 2}, Case{2, 3}}) {
    SCOPED_TRACE(c.draw);
    // Clears the kind remembered from the case before; otherwise the second case would keep it and
    // leave its scripted draw unused.
    state = CourtDisplayState{};
    Kind(3) = 0;
    ScriptedRandom& draws = ScriptDisplayDraws();
    draws.N(c.draw, 2);
    CourtScene scene = Build();
    const auto& X = state.values.SetSpotX;
    const auto& Y = state.values.SetSpotY;
    EXPECT_EQ(scene.Olab[3].Left, X[static_cast<std::size_t>(c.kind)][3]);
    EXPECT_EQ(scene.Olab[3].Top, Y[static_cast<std::size_t>(c.kind)][3]);
    EXPECT_EQ(Kind(3), 0) << "the game keeps its own shot kinds";
    // The next redraw keeps the kind without drawing again.
    scene = Build();
    EXPECT_EQ(scene.Olab[3].Left, X[static_cast<std::size_t>(c.kind)][3]);
    // Two builds have run on a script of one draw, so the second one must have reused the
    // remembered kind.
    draws.ExpectAllUsed();
  }
  // Once the game gives him a kind, a later gap is drawn afresh.
  Kind(3) = 1;
  // This build sees a real kind and so drops the remembered one; without it the gap below would
  // still be filled from the earlier draw. The new draw of 1 then puts him on the spot of kind 2.
  Build();
  Kind(3) = 0;
  ScriptDisplayDraws().N(1, 2);
  const CourtScene scene = Build();
  EXPECT_EQ(scene.Olab[3].Left, state.values.SetSpotX[2][3]);
}

// StandardSetDisplay is 1 when the offence lines up in its set places instead of on the spots of
// its shot kinds. On the half court, inbound spots 1 and 3 bring the set by themselves, while spot
// 4 does so only under pressure 2 or 4. On the full court the OFFENSE rows give 0 even with the
// lock on or pressure 4.
TEST_F(CourtSceneTest, StandardSetByStateInboundAndPressure) {
  struct Case {
    int courtSize;
    const char* state;
    int inboundSpot, inboundsPlay, pressure, lock, moveUp;
    int expected;
  };
  const Case cases[] = {
      {0, "OFFENSE", 0, 0, 0, 0, 0, 0},
      {0, "OFFENSE", 4, 0, 0, 0, 0, 0},
      {0, "OFFENSE", 4, 0, 1, 0, 0, 0},
      {0, "OFFENSE", 4, 0, 2, 0, 0, 1},  // halfcourt pressure
      {0, "OFFENSE", 4, 0, 3, 0, 0, 0},
      {0, "OFFENSE", 4, 0, 4, 0, 0, 1},  // fullcourt pressure
      {0, "OFFENSE", 3, 0, 0, 0, 0, 1},
      {0, "OFFENSE", 1, 0, 0, 0, 0, 1},
      {0, "OFFENSE", 0, 0, 0, 1, 0, 1},
      {0, "OFFENSE", 0, 0, 0, 0, 1, 1},
      {0, "DEFENSE", 0, 0, 0, 0, 0, 1},
      {0, "TIMEOUT-DEFENSE", 0, 0, 0, 0, 0, 1},
      {0, "DEADBALL-OFFENSE", 0, 0, 0, 0, 0, 1},
      {0, "JUMPBALL-2", 0, 0, 0, 0, 0, 1},
      {0, "OFFREB", 0, 0, 0, 0, 0, 0},
      {0, "FASTBREAK", 0, 0, 0, 1, 1, 0},
      {0, "FREETHROW-SHOOT", 1, 0, 0, 1, 0, 0},
      {1, "OFFREB", 0, 0, 0, 1, 0, 1},
      {1, "OFFENSE", 0, 0, 0, 1, 0, 0},
      {1, "OFFENSE", 4, 0, 4, 0, 0, 0},
      {1, "DEFENSE", 2, 0, 0, 0, 0, 1},
      {1, "DEFENSE", 2, 1, 0, 0, 0, 0},  // the inbounds formation takes over
      {1, "DEFENSE", 0, 0, 0, 0, 0, 1},
  };
  // Each field a row names is written again on each pass, zeros included, so no row inherits a
  // setting from the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.courtSize) + " " + c.state + " spot " + std::to_string(c.inboundSpot) + " play " +
                 std::to_string(c.inboundsPlay) + " pressure " + std::to_string(c.pressure));
    game().GameState = c.state;
    game().InboundSpot = static_cast<std::int16_t>(c.inboundSpot);
    game().Play.InboundsPlay = static_cast<std::int16_t>(c.inboundsPlay);
    game().Side(2).DefensePressures = static_cast<std::int16_t>(c.pressure);
    game().MoveUpFlags[1] = static_cast<std::int16_t>(c.moveUp);
    settings().LockPlayerDisplays = static_cast<std::uint8_t>(c.lock);
    if (c.courtSize == 1)
      BuildFull();
    else
      Build();
    EXPECT_EQ(state.values.StandardSetDisplay, c.expected);
  }
  // The rebound of a fast-break shot: the offence sets up anew.
  settings().LockPlayerDisplays = 0;
  // The last row of the table left spot, inbounds play, pressure and move-up at 0, so only
  // ShownPlayState differs between the two builds below.
  game().GameState = "OFFREB";
  game().ShownPlayState = "FASTBREAK";
  Build();
  EXPECT_EQ(state.values.StandardSetDisplay, 1);
  game().ShownPlayState = "OFFENSE";
  Build();
  EXPECT_EQ(state.values.StandardSetDisplay, 0);
}

// With both sides set to 1 the redraw must take the defenders from side 2, yet it may not write
// that correction back into the game.
TEST_F(CourtSceneTest, DefendingSideEqualToTheOffenceIsTheOtherSide) {
  game().DefenseSide = 1;
  const CourtScene scene = Build();
  EXPECT_EQ(game().DefenseSide, 1) << "the game keeps its value";
  // The defender markers carry the home side's colours and players.
  EXPECT_EQ(scene.Dlab[1].BackColor, s->league.TeamTable[2].BackColor);
  EXPECT_NE(scene.Dlab[1].Caption.find(Trim(Defender(1).ShortName)), std::string::npos);
}

// Logs a step by adding its letter to a caption of the scene, so the caption spells the order in
// which the steps ran.
CourtStepExit Mark(CourtWork& w, char c) {
  w.scene.FreeThrowCaption += c;
  return CourtStepExit::Next();
}

// Traces the step runner: step 1 jumps to 4, which passes over step 2; step 4 goes on, the empty
// step 5 is skipped and step 6 runs. Its jump back to 5 ends the run, so step 7 never adds its
// letter and the log reads "adf".
TEST(CourtSteps, EmptyStepsArePassedOverAndJumpsOnlyGoForward) {
  auto s = MakeTestGame();
  CourtPictureSizes sizes;
  CourtDisplayState state;
  CourtWork w(*s, sizes, state, DefaultCourtServices());
  CourtStepTable steps{};
  // Value initialisation leaves the steps empty, so those not assigned below are the gaps the
  // runner has to pass over.
  steps[1] = [](CourtWork& w) { Mark(w, 'a'); return CourtStepExit::JumpTo(4); };
  steps[2] = [](CourtWork& w) { return Mark(w, 'b'); };
  steps[4] = [](CourtWork& w) { return Mark(w, 'd'); };
  steps[6] = [](CourtWork& w) { Mark(w, 'f'); return CourtStepExit::JumpTo(5); };
  steps[7] = [](CourtWork& w) { return Mark(w, 'g'); };
  RunCourtSteps(w, steps);
  EXPECT_EQ(state.scene.FreeThrowCaption, "adf");

  state.scene.FreeThrowCaption.clear();
  // Stop ends the run at step 4 although step 6 is still filled, so the log is one letter shorter
  // than before.
  steps[4] = [](CourtWork& w) { Mark(w, 'd'); return CourtStepExit::Stop(); };
  RunCourtSteps(w, steps);
  EXPECT_EQ(state.scene.FreeThrowCaption, "ad");
}

}  // namespace
}  // namespace zo::test
